/*
 * Plays the game's clips through SDL_mixer. Without a device open_ stays false and nothing is
 * loaded or played. Effects are loaded at first use and kept by the clip's address, while the
 * music belongs to one source at a time. SDL's audio thread passes each finished buffer to Limit.
 */
#include "platform/sdl_mixer.h"

#include "engine/log.h"

namespace spelltide {
namespace {

using namespace mix;

constexpr int kBufferFrames = 1024;

// Level's results go straight to SDL_mixer as volumes, so the two scales must agree.
static_assert(kFullLevel == MIX_MAX_VOLUME);

}  // namespace

SdlMixer::SdlMixer() {
  // Mixed as floats, so that the sum may pass full scale on its way to the limiter.
  open_ = audio_ && Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
  if (!open_) {
    Log(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kVoices);
  Mix_SetPostMix(Limit, this);
}

SdlMixer::~SdlMixer() {
  // Sounds must be freed before the device closes, and the members' own destructors would run only
  // after it.
  music_.reset();
  effects_.clear();
  if (open_) Mix_CloseAudio();
}

void SdlMixer::PlayOneShot(const Clip& clip, float volume) {
  if (!open_ || Level(volume) == 0) return;
  const auto [entry, is_new] = effects_.try_emplace(&clip);
  Effect& effect = entry->second;
  // A failed load leaves an empty entry, so the file is not tried again.
  if (is_new) effect.samples.reset(Mix_LoadWAV(clip.file.c_str()));
  const Uint64 now = SDL_GetTicks64();
  if (!effect.samples || now - effect.last_started < kLeastGapMilliseconds) return;
  effect.last_started = now;
  Mix_VolumeChunk(effect.samples.get(), Level(volume));
  // With -1 SDL_mixer picks a free channel; when all are busy the sound is dropped.
  Mix_PlayChannel(-1, effect.samples.get(), 0);
}

void SdlMixer::Play(const AudioSource& source, const Clip& clip, float volume, bool loop) {
  if (!open_) return;
  music_.reset(Mix_LoadMUS(clip.file.c_str()));
  music_source_ = &source;
  SetVolume(source, volume);
  if (music_) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlMixer::SetVolume(const AudioSource& source, float volume) {
  // A source whose music has been replaced can no longer change its successor's volume.
  if (&source == music_source_) Mix_VolumeMusic(Level(volume));
}

void SdlMixer::Stop(const AudioSource& source) {
  if (&source != music_source_) return;
  music_.reset();
  music_source_ = nullptr;
}

void SdlMixer::Limit(void* mixer, Uint8* stream, int bytes) {
  static_cast<SdlMixer*>(mixer)->limiter_.Apply({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace spelltide
