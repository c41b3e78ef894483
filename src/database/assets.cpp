/*
 * Fills the static lists of Assets by building resource names from patterns and numbers. Load
 * makes one numbered list, LoadFamily does so for each list of a family, and the methods of Assets
 * supply the patterns and ranges. No method here needs another to have run first. The ranges must
 * agree with the resources and with the array sizes in the header.
 */
#include "database/assets.h"

#include <fmt/format.h>

#include "database/rows.h"

namespace spelltide {
namespace {

constexpr int kLastId = 65;  // of bullets, explosions and sounds
constexpr int kLastUnit = 26;
constexpr int kLastLandType = 20;

// The position is the motion's number in Motions, which has room for exactly these ten. The
// spelling is part of the resource names, so it has to match them as it stands.
constexpr const char* kMotionNames[] = {"Motion_Nomal",  "Motion_MoveA",  "Motion_MoveB",   "Motion_MoveBx",
                                        "Motion_MoveAa", "Motion_MoveBa", "Motion_MoveBax", "Motion_MoveC",
                                        "Motion_MoveCx", "Motion_Nomalx"};

// `pattern` is the path below SpriteData/; {0} stands for the entry's number and {1} onward for `more`.
template <class... More>
SpriteList Load(const char* pattern, int first, int last, const More&... more) {
  SpriteList list;
  // Counting down lets the first Set size the list once for all entries. Numbers below `first`
  // stay null: a range of 1 to 5 gives a list of size 6 with nothing at 0.
  for (int i = last; i >= first; --i)
    list.Set(i, LoadSprite("SpriteData/" + fmt::format(fmt::runtime(pattern), i, more...)));
  return list;
}

// 0 gives A and 3 gives D; the index must stay within 0 to 25 to give a letter.
char Letter(int index) { return static_cast<char>('A' + index); }

// {1} is the list's number, and {2} its letter.
template <int First, int Last>
void LoadFamily(Family<SpriteList, First, Last>& lists, const char* pattern, int first, int last) {
  // Both forms of the list's number are passed each time, and a pattern uses the one it needs; the
  // formatter ignores the other.
  for (int k = First; k <= Last; ++k) lists[k] = Load(pattern, first, last, k, Letter(k));
}

}  // namespace

const Sprite* UiSprite(std::string_view name) { return LoadSprite("SpriteData/Sprite_UI/" + std::string(name)); }

// `last` is included. A frame number outside the list adds a null frame and does not shorten the
// animation.
Frames FramesOf(const SpriteList& list, int first, int last) {
  Frames frames;
  for (int frame = first; frame <= last; ++frame) frames.Add(list[frame]);
  return frames;
}

void Assets::LoadSounds() {
  // The category index is the value of Sound, so kSoundNames has to keep the order of that enum.
  // The first clip of category 0 is SoundData/Sound_BGM1.
  for (std::size_t category = 0; category < SoundLists.size(); ++category) {
    for (int n = 1; n <= kLastId; ++n) {
      SoundLists[category].Set(n, LoadClip(fmt::format("SoundData/Sound_{}{}", kSoundNames[category], n)));
    }
  }
}

void Assets::LoadEffectSprites() {
  const struct {
    // A reference, so that the loop below assigns to the static list itself, even through a const
    // entry.
    SpriteList& list;
    const char* pattern;
    int first, last;
  } lists[] = {
      {SpriteList_TitleImgFront, "Sprite_UI/TitleImgFront{}", 1, 5},
      {SpriteList_AreaPortrait, "Sprite_UI/AreaPortrait{}", 1, 10},
      {SpriteList_Item, "Sprite_UI/Item{}", 1, 14},
      {SpriteList_ThunderA, "Sprite_Explosion/ThunderA{}", 0, 5},
      {SpriteList_ThunderB, "Sprite_Explosion/ThunderB{}", 0, 5},
      {SpriteList_ThunderC, "Sprite_Explosion/ThunderC{}", 0, 5},
      {SpriteList_ThunderD, "Sprite_Explosion/ThunderD{}", 0, 5},
      {SpriteList_Orbital, "Sprite_Explosion/Orbital{}", 0, 15},
      {SpriteList_MeteorA, "Sprite_Explosion/MeteorA{}", 0, 19},
      {SpriteList_MeteorC, "Sprite_Explosion/MeteorC{}", 0, 19},
      {SpriteList_FlameZoneA, "Sprite_UI/FlameZone{}A", 0, 4},
      {SpriteList_FlameZoneB, "Sprite_UI/FlameZone{}B", 0, 4},
      {SpriteList_FlameZoneC, "Sprite_UI/FlameZone{}C", 0, 4},
      {SpriteList_FireRing, "Sprite_Explosion/FireRing{}", 0, 15},
      {SpriteList_TornadoA, "Sprite_UI/TornadoA{}", 0, 4},
      {SpriteList_TornadoB, "Sprite_UI/TornadoB{}", 0, 4},
      {SpriteList_TornadoC, "Sprite_UI/TornadoC{}", 0, 4},
      {SpriteList_Armageddon, "Sprite_Explosion/Armageddon{}", 0, 19},
      {SpriteList_BlizzardA, "Sprite_Explosion/BlizzardA{}", 0, 19},
      {SpriteList_BlizzardB, "Sprite_Explosion/BlizzardB{}", 0, 19},
      {SpriteList_DuctilityCircle, "Sprite_UI/DuctilityCircle{}", 0, 7},
  };
  for (const auto& [list, pattern, first, last] : lists) list = Load(pattern, first, last);

  // In these families the list is the frame and the entry is the id: frame 3 of bullet 12 is
  // Bullet12_03.
  LoadFamily(SpriteList_Bullet, "Sprite_Bullet/Bullet{0}_{1:02}", 1, kLastId);
  LoadFamily(SpriteList_Incinerate, "Sprite_Bullet/Incinerate{0}_{1:02}", 1, 15);
  LoadFamily(SpriteList_BulletHit, "Sprite_BulletHit/Bullet{0}Hit_{1:02}", 1, kLastId);
  LoadFamily(SpriteList_BulletSmoke, "Sprite_Bullet/BulletSmoke{0}_{1:02}", 1, kLastId);
  LoadFamily(SpriteList_Explosion, "Sprite_Explosion/Explosion{0}_{1:02}", 1, kLastId);
  LoadFamily(SpriteList_Shield, "Sprite_Status/Shield{0}_{1:02}", 1, 5);

  for (int kind = 1; kind <= 3; ++kind) Sprite_MeteorLand[kind] = UiSprite(fmt::format("MeteorLand{}", kind));
  // The fourth kind is lettered by frame, 4A to 4C, where the first three have one numbered
  // picture each.
  for (int frame = 0; frame < 3; ++frame)
    Sprite_MeteorLand04[frame] = UiSprite(fmt::format("MeteorLand4{}", Letter(frame)));
  Sprite_ArmageddonLandA = UiSprite("ArmageddonLandA");
}

void Assets::LoadPlayerLooks() {
  for (int look = 1; look <= row::kSubjects; ++look) {
    for (std::size_t motion = 0; motion < std::size(kMotionNames); ++motion) {
      // Look 3, motion 1, frame 2 is Unit3Motion_MoveA2. The look is the subject's number, so
      // row::kSubjects has to stay within the 1 to 5 that the dictionary holds.
      Dictionary_UnitAllyMotion[look][motion] = Load("Sprite_Unit/Unit{1}{2}{0}", 1, 3, look, kMotionNames[motion]);
    }
  }
}

void Assets::LoadCreatureSprites() {
  // Frames are letters here: frame 1 of unit 3 is Unit3Motion_MoveB.
  LoadFamily(SpriteList_UnitMotion_Move, "Sprite_Unit/Unit{0}Motion_Move{2}", 0, kLastUnit);
  for (int frame = 0; frame < 3; ++frame) {
    for (int unit = 0; unit <= kLastUnit; ++unit) {
      // The entry number is the variant, not the frame: frame 2, unit 7, variant 3 is
      // Unit7Motion_DeathC3. Units 0 to 26 fill the 27 places of the array, so a higher kLastUnit
      // needs a larger array.
      SpriteDict_UnitMotion_Death[frame][unit] =
          Load("Sprite_Unit/Unit{1}Motion_Death{2}{0}", 1, 4, unit, Letter(frame));
    }
  }
  SpriteList_VoidZoneMotion = Load("Sprite_UI/VoidZoneMotion{}", 1, 5);
  LoadFamily(SpriteList_UnitSpiritMotion, "Sprite_Unit/UnitSpirit{0}Motion{2}", 1, 8);
}

void Assets::LoadFieldAndPortraits() {
  SpriteList_Land = Load("Sprite_Land/Land{}", 0, kLastLandType);
  // The list is the decoration and the entry the land type: decoration 1 of land 5 is Land5DecoB.
  LoadFamily(SpriteList_LandDeco, "Sprite_Land/Land{0}Deco{2}", 0, kLastLandType);
  SpriteList_WeatherObj_RainA = Load("Sprite_UI/WeatherObj_RainA{}", 0, 20);
  SpriteList_AbilityPortrait = Load("Sprite_Ability/Ability{}Portrait", 0, 400);
  SpriteList_JournalPortrait = Load("Sprite_UI/Journal{}Portrait", 1, 79);
}

void Assets::LoadPictures(bool korean) {
  Sprite_Trans = LoadSprite("SpriteData/Sprite_Trans");
  for (int picture = 0; picture < 4; ++picture)
    Sprite_Ending[picture] = UiSprite(fmt::format("Print_Ending{}", Letter(picture)));
  // The language is settled at loading, so showing the other one takes another call. Page 1 is
  // Intro01_Kor or Intro01_Eng.
  for (int page = 1; page <= 3; ++page)
    Sprite_Intro[page] = UiSprite(fmt::format("Intro{:02}_{}", page, korean ? "Kor" : "Eng"));
}

}  // namespace spelltide
