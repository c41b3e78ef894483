// The three pages of the first run, and the title's flicker.
#include "engine/random.h"
#include "menu/main_menu.h"

namespace spelltide {
namespace {

constexpr int kIntroPages = 3;

}  // namespace

void A_MainMenuInformation::Start_Intro() {
  ShowTexts();  // the back key can bring up the quit dialog before the menu is built
  Obj_ButtonIntro->SetActive(true);
  Start(&A_MainMenuInformation::Play_IntroPage, 1);
}

void A_MainMenuInformation::ButtonClick_Intro() {
  // IntroNum counts from 0 and pages from 1, so page IntroNum + 1 is on show. With three pages,
  // the press at IntroNum 2 ends the intro.
  if (IntroNum + 1 == kIntroPages) return Start(&A_MainMenuInformation::Play_IntroEnd);
  ++IntroNum;
  Start(&A_MainMenuInformation::Play_IntroPage, IntroNum + 1);
}

Routine A_MainMenuInformation::Play_IntroPage(int page) {
  // Off during the fades, so that a press cannot start another page over this one.
  SetPressable(Obj_ButtonIntro, false);
  // Before the first page there is no picture to fade out.
  if (page > 1) co_await FadeOut(*Img_Intro, 40);
  Img_Intro->sprite = DB::Sprite_Intro[page];
  co_await FadeIn(*Img_Intro, 40);
  Obj_FadeIntro_Back->SetActive(true);
  SetPressable(Obj_ButtonIntro, true);
}

Routine A_MainMenuInformation::Play_IntroEnd() {
  SetPressable(Obj_ButtonIntro, false);
  DB::Game_IsIntro = true;
  Save();
  // Builds the menu while the last page still covers it; the fade then uncovers it.
  MainMenuInformation();
  Obj_FadeIntro_Back->SetActive(false);
  co_await FadeOut(*Img_Intro, 60);
  Obj_ButtonIntro->SetActive(false);
}

Routine A_MainMenuInformation::Play_TitleImgFront() {
  for (int shown = 0;;) {
    shown = Random::Another(3, shown);
    Img_TitleFront->sprite = DB::SpriteList_TitleImgFront[shown];
    co_await Wait(0.15f);
  }
}

Routine A_MainMenuInformation::Play_TitleImgBack() {
  constexpr int kHalfCycle = 40;
  // The opacity falls from 1 at step 0 to 0.8 at step 40 and rises again until step 79 wraps to 0:
  // 80 steps of 0.03 seconds, or 2.4 seconds a cycle.
  for (int step = 1;; step = (step + 1) % (2 * kHalfCycle)) {
    Img_TitleBack->color.a = 0.8f + 0.005f * std::abs(kHalfCycle - step);
    co_await Wait(0.03f);
  }
}

}  // namespace spelltide
