/*
 * Plays clips by category and keeps crowded battles from piling up too many at once. PlaySound
 * sends music and interface sounds straight to their sources; other clips start a routine only
 * while their category's counter is below its limit. That routine holds its place in the count for
 * the clip's length.
 */
#include "sound_controls/sound_manager.h"

#include "battle/battle_manager.h"

namespace spelltide {
namespace {

// The pointer is null for music and the interface, so PlaySound must handle those two before it
// looks at a limit.
struct Limit {
  int* sounding;
  int most;
};

// By Sound; music and the interface have no limit.
constexpr Limit kLimits[] = {
    {},
    {},
    {&C_Battle_Manager::SoundEffectLimitNum_BulletFire, 20},
    {&C_Battle_Manager::SoundEffectLimitNum_BulletHit, 15},
    {&C_Battle_Manager::SoundEffectLimitNum_Explosion, 15},
    {&C_Battle_Manager::SoundEffectLimitNum_Death, 15},
    {&C_Battle_Manager::SoundEffectLimitNum_Blood, 15},
    {&C_Battle_Manager::SoundEffectLimitNum_Etc, 15},
};

// Counts a clip for as long as its routine lives, so that one cut short by a scene change is given back too.
class Sounding {
 public:
  // Raises the caller's counter and binds to that same counter, so the destructor lowers the right
  // one.
  explicit Sounding(int& count) : count_(++count) {}
  ~Sounding() { --count_; }

 private:
  int& count_;
};

}  // namespace

void V_SoundManager::PlaySound(Sound SoundType, int SoundNum) {
  const int category = static_cast<int>(SoundType);
  const Clip* clip = DB::SoundLists[category][SoundNum];
  if (SoundType == Sound::BGM) {
    Audio_BGM->Play(clip);
  } else if (SoundType == Sound::UI) {
    Audio_Effect[category]->PlayOneShot(clip);
  } else if (clip && *kLimits[category].sounding < kLimits[category].most) {
    Start(&V_SoundManager::PlaySound_Effect, SoundType, clip);
  }
}

Routine V_SoundManager::PlaySound_Effect(Sound category, const Clip* clip) {
  const Sounding sounding(*kLimits[static_cast<int>(category)].sounding);
  Audio_Effect[static_cast<int>(category)]->PlayOneShot(clip);
  co_await Wait(clip->seconds);
}

void V_SoundManager::SetVolumes(float music, float effects) {
  Audio_BGM->SetVolume(music);
  for (AudioSource* source : Audio_Effect) source->SetVolume(effects);
}

// The click sounds even when there is no button to scale.
Routine V_SoundManager::ButtonClickEffect(Object* Transform_Button, ClickDip dip) {
  PlaySound(Sound::UI, 1);
  if (!Transform_Button) co_return;
  Transform_Button->SetScale(dip.pressed);
  co_await WaitRealtime(dip.seconds);
  Transform_Button->SetScale(dip.rest);
}

}  // namespace spelltide
