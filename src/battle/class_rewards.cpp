// Science, the classes that it opens, and practice. All three are settled and saved as the result screen is left; the
// pages that follow only tell of it.
#include <fmt/format.h>

#include "abilities/ability_rows.h"
#include "battle/battle_manager.h"
#include "battle/rewards.h"
#include "database/gpgs_manager.h"
#include "engine/random.h"

namespace spelltide {
namespace {

constexpr int kScienceLabel = 11, kUnlocksLabel = 12;  // rows of the name table's battle interface column
constexpr int kMasteredLabel = 20;                     // and of its battle information column
constexpr int kFadeSteps = 20;

bool CanPractise(int class_id) { return class_id >= row::kFirstClass && class_id <= row::kLastClass; }

std::string DescribeClass(int class_id) {
  // The table's count is capped at the number of line columns, so a larger figure cannot ask for a
  // column that is not there.
  const int count = std::min<int>(DB::Dictionary_Ability.Int(class_id, col::kLineCount), std::size(col::kLines));
  std::string lines;
  for (int line = 1; line <= count; ++line) lines += EffectLine(class_id, line) + "\n";
  return lines;
}

}  // namespace

// The buttons go dead first, as a second press would settle the same points twice.
void C_Battle_Manager::Button_SceneMove() {
  SetResultsPressable(false);
  Start(&C_Battle_Manager::Fade_OUT_ScienceMove);
}

// The science page is skipped when there is no science to count or no class left to win, which
// includes the last one having just been won.
Routine C_Battle_Manager::Fade_OUT_ScienceMove() {
  const int science = SciencePoints(RewardPoint);
  AwardScience(science);
  AwardPractice();
  Script_GPGSManager->SaveLocalData();
  if (List_ApplyAbilityClassPossible.empty() || science < 1) {
    Button_RewardClass();
    co_return;
  }

  // The step is taken as a float, since whole numbers would cut the quotient: 15 / 20 has to give
  // 0.75, not 0.
  co_await Steps(kFadeSteps, Wait(kFadeStep),
                 [this](float i) { Obj_FieldDeath->Get<Opacity>()->value = (kFadeSteps - i) / kFadeSteps; });
  Obj_FieldScienceClass->SetActive(true);
  ShowScience(SciencePointNum_Past % DB::Game_SciencePointCost);
  Text_RewardPoint_Science->text = fmt::format("{} {} P", DB::Label(col::kBattleInterface, kScienceLabel), science);
  co_await FadeOut(*Img_Fade_ScienceClass, kFadeSteps);
  Obj_Fade_ScienceClass->SetActive(false);
  Obj_FieldDeath->SetActive(false);

  co_await CountUpScience(science);
  Obj_Button_RewardClass->SetActive(true);
}

// With a cost of 100, 80 points in hand and 130 earned, the total of 210 gives two unlocks and
// leaves 10. The old figure is kept because CountUpScience starts from it. Unlocks beyond the last
// class give nothing.
void C_Battle_Manager::AwardScience(int science) {
  SciencePointNum_Past = DB::Game_SciencePoint;
  const int total = DB::Game_SciencePoint + science;
  RewardLevelUp = total / DB::Game_SciencePointCost;
  DB::Game_SciencePoint = total % DB::Game_SciencePointCost;

  for (int id = row::kFirstClass; id <= row::kLastClass; ++id) {
    if (!Contains(DB::List_AbilityClassObtain, id)) List_ApplyAbilityClassPossible.push_back(id);
  }
  for (int unlock = 0; unlock < RewardLevelUp && !List_ApplyAbilityClassPossible.empty(); ++unlock) {
    const int id = Random::Pick(List_ApplyAbilityClassPossible);
    // Taken out at once, so the next unlock cannot draw the same class.
    RemoveFirst(List_ApplyAbilityClassPossible, id);
    List_ApplyAbilityClassReward.push_back(id);
    DB::List_AbilityClassObtain.push_back(id);
  }
}

// The old figure is kept for the practice page to count up from. The sum may pass
// kMasteredPractice, so readers compare with < or >= and not for equality.
void C_Battle_Manager::AwardPractice() {
  if (!CanPractise(DB::Game_BattleClassID)) return;
  int& practice = DB::Array_AbilityClassPractice[DB::Game_BattleClassID - row::kFirstClass];
  PracticePointNum_Past = practice;
  if (practice < kMasteredPractice) practice += RewardPoint_Practice;
}

void C_Battle_Manager::ShowScience(int points) {
  Img_ScienceBar_Front->fill_amount = static_cast<float>(points) / DB::Game_SciencePointCost;
  Text_SciencePoint->text = fmt::format("{}/{}", points, DB::Game_SciencePointCost);
}

// No step overshoots, and none is lost when the bar wraps, so it comes to rest on the figure that was saved.
Routine C_Battle_Manager::CountUpScience(int science) {
  // With a cost of 100, 80 in hand and 30 earned, twenty steps of 1 bring the bar to 100 and wrap
  // it to 0, then five steps of 2 end on 10, the figure that AwardScience stored.
  int bar = SciencePointNum_Past % DB::Game_SciencePointCost;
  for (int counted = 0, unlocks = 0; counted < science;) {
    const int step = std::min(science - bar > 50 ? 3 : science - bar > 20 ? 2 : 1, science - counted);
    counted += step;
    bar += step;
    if (bar >= DB::Game_SciencePointCost) {
      bar -= DB::Game_SciencePointCost;
      Text_ScienceLevelNum->text = fmt::format("{} : {}", DB::Label(col::kBattleInterface, kUnlocksLabel), ++unlocks);
    }
    ShowScience(bar);
    co_await Wait((counted - 1) / (science * 1000.0f));
  }
}

void C_Battle_Manager::Button_RewardClass() {
  Obj_Fade_RewardClass->SetActive(true);
  Obj_Button_RewardClass->SetActive(false);
  Start(&C_Battle_Manager::Fade_RewardClass);
}

// Button_RewardClass comes back here for each page: first the classes won, one at a time, then
// practice, then the main menu. Two classes and some practice make three pages, and the fourth
// pass leaves. CountUpPractice clears the practice points; without that the practice page would
// keep coming back.
Routine C_Battle_Manager::Fade_RewardClass() {
  co_await FadeIn(*Img_Fade_RewardClass, kFadeSteps);
  const bool class_won = !List_ApplyAbilityClassReward.empty();
  const bool practised = RewardPoint_Practice >= 1 && CanPractise(DB::Game_BattleClassID);
  if (!class_won && !practised) {
    DB::Scene_Moving(scene_name::kMainMenu);
    co_return;
  }

  Obj_FieldScienceClass->SetActive(false);
  Obj_FieldRewardClass->SetActive(class_won);
  Obj_FieldPracticeClass->SetActive(!class_won);
  class_won ? FillRewardPage() : FillPracticePage();
  co_await FadeOut(*Img_Fade_RewardClass, kFadeSteps);
  Obj_Fade_RewardClass->SetActive(false);
  if (!class_won) co_await CountUpPractice();
  Obj_Button_RewardClass->SetActive(true);
}

void C_Battle_Manager::FillRewardPage() {
  const int id = List_ApplyAbilityClassReward.front();
  // front() needs a filled list, which Fade_RewardClass has checked. Taking the class out is what
  // brings the next pass to the next one.
  List_ApplyAbilityClassReward.erase(List_ApplyAbilityClassReward.begin());
  Img_RewardClassPortrait->sprite = DB::SpriteList_AbilityPortrait[id];
  Text_RewardClassName->text = AbilityName(id);
  Text_RewardClassExplain->text = DescribeClass(id);
}

void C_Battle_Manager::FillPracticePage() {
  Img_PracticeClassPortrait->sprite = DB::SpriteList_AbilityPortrait[DB::Game_BattleClassID];
  Text_PracticeClassName->text = AbilityName(DB::Game_BattleClassID);
  ShowPractice();
}

void C_Battle_Manager::ShowPractice() {
  Img_PracticeBar_Front->fill_amount = static_cast<float>(PracticePointNum_Past) / kMasteredPractice;
  if (PracticePointNum_Past < kMasteredPractice) {
    Text_PracticePoint->text = fmt::format("{}%", PracticePointNum_Past);
  } else {
    Text_PracticePoint->text = DB::Label(col::kBattleInformation, kMasteredLabel);
    Text_PracticePoint->color = Img_PracticeBar_Front->color = kMasteredColor;
  }
}

// PracticePointNum_Past is itself the running figure, which ShowPractice reads. For a class
// already mastered the count stops at its first step.
Routine C_Battle_Manager::CountUpPractice() {
  const int earned = RewardPoint_Practice;
  for (int counted = 0; counted < earned; ++counted) {
    ++PracticePointNum_Past;
    ShowPractice();
    if (PracticePointNum_Past >= kMasteredPractice) break;
    // The waits grow from 0 towards a fiftieth of a second, so the count slows down.
    co_await Wait(counted / (earned * 50.0f));
  }
  RewardPoint_Practice = 0;
}

}  // namespace spelltide
