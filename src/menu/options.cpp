// The settings panel. Showing a setting also saves it.
#include <span>

#include "database/gpgs_manager.h"
#include "menu/display.h"
#include "menu/main_menu.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Multiplies only the first of the two volumes given to SetVolumes. With sound off both are 0,
// boost or not.
constexpr float kMusicBoost = 1.25f;

// A value that is none of the row's choices leaves the row as it is.
void Highlight(std::span<Text* const> choices, int chosen) {
  // std::ssize is signed, so a negative index compares correctly: a stored stick size of 0 arrives
  // here as -1 and is turned away.
  if (chosen < 0 || chosen >= std::ssize(choices)) return;
  for (Text* choice : choices) {
    const bool lit = choice == choices[chosen];
    menu::ShowChoice(choice->object(), lit, lit ? Color::Bytes(255, 255, 125) : Color::Bytes(100, 100, 100));
  }
}

}  // namespace

// The texts must stand in the order of the language codes, Korean first. Unlike the other Show
// functions this one does not save; ChangeLanguage does that itself.
void A_MainMenuInformation::Show_LanguageOption() {
  Highlight(std::array{Text_Language_Korea, Text_Language_English}, DB::Game_SystemLanguage - kKorean);
}

void A_MainMenuInformation::Show_SoundOption() {
  // The flag serves as the index, false for 0 and true for 1, which is why the OFF text comes
  // first. The volume is derived from the flag again each time.
  Highlight(std::array{Text_SoundOFF, Text_SoundON}, DB::Game_IsSound);
  DB::Game_SoundVolume = DB::Game_IsSound ? kSoundVolume : 0;
  Script_SoundManager->SetVolumes(DB::Game_SoundVolume * kMusicBoost, DB::Game_SoundVolume);
  Save();
}

void A_MainMenuInformation::Show_JoyStickFixOption() {
  const int fixed = DB::Game_JoyStickFix;
  Highlight(std::array{Text_JoyStickFixOFF, Text_JoyStickFixON}, fixed);
  // A stored value other than 0 or 1 leaves the cover alone, just as Highlight leaves the row.
  if (fixed == 0 || fixed == 1) Obj_JoyStickFixLimitGround->SetActive(fixed == 0);
  Save();
}

void A_MainMenuInformation::Show_JoyStickLocationOption() {
  // Locations are stored from 1 and the members count from 0, so location 3 lights members[2]. The
  // sizes below work the same way.
  Highlight(Text_JoyStickLocation.members, DB::Game_JoyStickLocation - 1);
  Save();
}

void A_MainMenuInformation::Show_JoyStickSizeOption() {
  Highlight(Text_JoyStickSize.members, DB::Game_JoyStickSize - 1);
  Save();
}

void A_MainMenuInformation::Button_Option_IN() { Open(Obj_FieldOption, Obj_ButtonFieldOption_IN); }

void A_MainMenuInformation::Button_Option_OUT() {
  Close(Obj_FieldOption, Obj_ButtonFieldOption_OUT);
  Save();
}

void A_MainMenuInformation::ChangeLanguage(int language) {
  // Choosing the current language again must not raise the cover or start the restart kind of
  // save.
  if (DB::Game_SystemLanguage == language) return;
  Obj_LimitGround->SetActive(true);
  DB::Game_SystemLanguage = language;
  Show_LanguageOption();
  Script_GPGSManager->SaveLocalData(CloudType::Restart);
}

void A_MainMenuInformation::Button_SoundON() {
  // The field is set first because Show_SoundOption takes everything it shows, applies and saves
  // from DB. The other setters follow the same order.
  DB::Game_IsSound = true;
  Show_SoundOption();
}

void A_MainMenuInformation::Button_SoundOFF() {
  DB::Game_IsSound = false;
  Show_SoundOption();
}

void A_MainMenuInformation::Button_JoyStickFixON() {
  DB::Game_JoyStickFix = 1;
  Show_JoyStickFixOption();
}

void A_MainMenuInformation::Button_JoyStickFixOFF() {
  DB::Game_JoyStickFix = 0;
  Show_JoyStickFixOption();
}

void A_MainMenuInformation::Button_JoyStickSize(int size) {
  DB::Game_JoyStickSize = size;
  Show_JoyStickSizeOption();
}

void A_MainMenuInformation::Button_JoyStickLocation(int location) {
  DB::Game_JoyStickLocation = location;
  Show_JoyStickLocationOption();
}

}  // namespace spelltide
