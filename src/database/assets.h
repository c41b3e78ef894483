// The sprites and sound clips that rules refer to by number. The loading screen fills these lists once a start-up.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/numbers.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"

namespace spelltide {

// Resources by number. A number outside the list gives null, which draws and plays nothing.
template <class T>
class Numbered {
 public:
  const T* operator[](int number) const { return number >= 0 && number < size() ? entries_[number] : nullptr; }
  int size() const { return static_cast<int>(entries_.size()); }
  void Set(int number, const T* entry) {
    if (number >= size()) entries_.resize(number + 1);
    entries_[number] = entry;
  }

 private:
  std::vector<const T*> entries_;
};

using SpriteList = Numbered<Sprite>;
using SoundList = Numbered<Clip>;
using Motions = std::array<SpriteList, 10>;  // a player look: [motion][frame 1..3]

// A sprite of the interface kit, such as "Card" or "IconPause".
const Sprite* UiSprite(std::string_view name);

// Entries `first` to `last` of a list that is one animation.
Frames FramesOf(const SpriteList& list, int first, int last);

// Frames `first` to `last` of the animation `id`, from lists kept as [frame][id].
template <int First, int Last>
Frames FramesOf(const Family<SpriteList, First, Last>& lists, int id, int first, int last) {
  Frames frames;
  for (int frame = first; frame <= last; ++frame) frames.Add(lists[frame][id]);
  return frames;
}

enum class Sound { BGM, UI, BulletFire, BulletHit, Explosion, Death, Blood, Etc };
inline constexpr const char* kSoundNames[] = {"BGM",       "UI",    "BulletFire", "BulletHit",
                                              "Explosion", "Death", "Blood",      "Etc"};

struct Assets {
  static inline std::array<SoundList, std::size(kSoundNames)> SoundLists;  // by Sound; a clip knows its length

  // [frame][id]
  static inline Family<SpriteList, 1, 4> SpriteList_Bullet;
  static inline Family<SpriteList, 1, 5> SpriteList_BulletFire;  // no spell has a muzzle flash, so these stay empty
  static inline Family<SpriteList, 1, 10> SpriteList_BulletHit;
  static inline Family<SpriteList, 1, 4> SpriteList_BulletSmoke;
  static inline Family<SpriteList, 1, 15> SpriteList_Explosion;
  static inline Family<SpriteList, 0, 10> SpriteList_Incinerate;
  static inline Family<SpriteList, 1, 4> SpriteList_Shield;  // the id is the number of charges

  // [frame]
  static inline SpriteList SpriteList_ThunderA, SpriteList_ThunderB, SpriteList_ThunderC, SpriteList_ThunderD;
  static inline SpriteList SpriteList_Orbital, SpriteList_FireRing, SpriteList_Armageddon, SpriteList_DuctilityCircle;
  static inline SpriteList SpriteList_FlameZoneA, SpriteList_FlameZoneB, SpriteList_FlameZoneC;
  static inline SpriteList SpriteList_MeteorA, SpriteList_MeteorC, SpriteList_BlizzardA, SpriteList_BlizzardB;
  static inline SpriteList SpriteList_TornadoA, SpriteList_TornadoB, SpriteList_TornadoC;
  static inline SpriteList SpriteList_VoidZoneMotion, SpriteList_WeatherObj_RainA, SpriteList_TitleImgFront;

  // Lettered frames count from 0 for A.
  static inline Family<SpriteList, 0, 5> SpriteList_UnitMotion_Move;  // [frame][unit id]
  static inline std::array<std::array<SpriteList, 27>, 3>
      SpriteDict_UnitMotion_Death;                                     // [frame][unit id][variant 1..4]
  static inline Family<SpriteList, 0, 4> SpriteList_UnitSpiritMotion;  // [frame][look]
  static inline Family<SpriteList, 0, 3> SpriteList_LandDeco;          // [decoration][land type]
  static inline Family<Motions, 1, 5> Dictionary_UnitAllyMotion;       // [subject]
  static inline Motions Dictionary_ApplyUnitAllyMotion;                // this battle's look

  // [id]
  static inline SpriteList SpriteList_Land, SpriteList_Item;
  static inline SpriteList SpriteList_AreaPortrait, SpriteList_AbilityPortrait, SpriteList_JournalPortrait;

  static inline const Sprite* Sprite_Trans = nullptr;
  static inline const Sprite* Sprite_ArmageddonLandA = nullptr;
  static inline Family<const Sprite*, 1, 3> Sprite_Intro;
  static inline Family<const Sprite*, 0, 3> Sprite_Ending;
  static inline Family<const Sprite*, 1, 3> Sprite_MeteorLand;
  static inline Family<const Sprite*, 0, 2> Sprite_MeteorLand04;  // lava

  static void LoadSounds();
  static void LoadEffectSprites();
  static void LoadPlayerLooks();
  static void LoadCreatureSprites();
  static void LoadFieldAndPortraits();
  static void LoadPictures(bool korean);
};

}  // namespace spelltide
