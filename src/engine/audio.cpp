/*
 * Plays sound through the host's mixer, passing each clip through the resources first.
 */
#include "engine/audio.h"

#include "engine/host.h"

namespace spelltide {

void AudioSource::Play(const Clip* clip) {
  if (host().resources->Use(clip)) {
    host().mixer->Play(*this, *clip, volume_, loop_);
  } else {
    // An unusable clip silences the source, rather than leaving the previous clip playing.
    host().mixer->Stop(*this);
  }
}

void AudioSource::PlayOneShot(const Clip* clip) {
  if (host().resources->Use(clip)) host().mixer->PlayOneShot(*clip, volume_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  host().mixer->SetVolume(*this, volume);
}

void AudioSource::Sleep() { host().mixer->Stop(*this); }

}  // namespace spelltide
