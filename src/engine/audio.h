// Audio sources: each plays one lasting clip, and any number of one-shots, at its volume.
#pragma once

#include "engine/object.h"
#include "engine/resources.h"

namespace spelltide {

class AudioSource;

class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual void PlayOneShot(const Clip& clip, float volume) = 0;
  // Replaces what `source` was playing.
  virtual void Play(const AudioSource& source, const Clip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(const AudioSource& source, float volume) = 0;
  virtual void Stop(const AudioSource& source) = 0;
};

class AudioSource final : public Component {
 public:
  explicit AudioSource(bool loop = false) : loop_(loop) {}

  // A null or absent clip plays nothing. The lasting clip ends with the scene; one-shots play out.
  void Play(const Clip* clip);
  void PlayOneShot(const Clip* clip);

  float volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void Sleep() override;

  bool loop_;
  float volume_ = 1;
};

}  // namespace spelltide
