// Sound through SDL_mixer: one streamed piece of music and up to 100 one-shots, behind a limiter so that a crowded
// battle gets dense and does not clip. With no sound device it stays silent.
#pragma once

#include <SDL_mixer.h>

#include <unordered_map>

#include "engine/audio.h"
#include "platform/mix_rules.h"
#include "platform/sdl.h"

namespace spelltide {

class SdlMixer final : public Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;

  void PlayOneShot(const Clip& clip, float volume) override;
  void Play(const AudioSource& source, const Clip& clip, float volume, bool loop) override;
  void SetVolume(const AudioSource& source, float volume) override;
  void Stop(const AudioSource& source) override;

 private:
  struct Effect {
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
    Uint64 last_started = 0;
  };

  static void Limit(void* mixer, Uint8* stream, int bytes);

  Subsystem audio_{SDL_INIT_AUDIO};
  bool open_ = false;
  std::unordered_map<const Clip*, Effect> effects_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  const AudioSource* music_source_ = nullptr;
  mix::Limiter limiter_;  // touched only by the audio thread
};

}  // namespace spelltide
