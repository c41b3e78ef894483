// Closing the battle, and the result screen.
#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "battle/rewards.h"
#include "database/gpgs_manager.h"
#include "database/texts.h"
#include "engine/random.h"
#include "sound_controls/sound_manager.h"

namespace spelltide {
namespace {

// Rows of the name table's battle interface column.
constexpr int kTimeLabel = 2, kKillsLabel = 3, kLevelLabel = 7, kPointsLabel = 8, kCoinsLabel = 9;

constexpr float kLongestRecord = 999999;

// Both rows are included. They point into the death name and death lines columns.
struct TitleBand {
  int first_row, last_row;
  Color color;
};

// The first is for a battle that reached none of the area's four thresholds.
constexpr TitleBand kTitleBands[] = {
    {0, 0, Black()},
    {1, 1, Color::Bytes(150, 100, 0)},
    {2, 3, Color::Bytes(150, 100, 0)},
    {4, 6, Color::Bytes(150, 200, 0)},
    {7, 10, {0, 1, 1}},
};

// Steps down from the highest threshold, so the area's thresholds must rise from left to right.
// With 60, 120, 180 and 240, a time of 130 goes from band 4 to 3 to 2 and stops, since 120 is
// reached. A time equal to a threshold counts as reaching it.
const TitleBand& BandFor(float seconds) {
  int band = std::size(col::kAreaResults);
  while (band > 0 && seconds < DB::Dictionary_Explain.Int(DB::Game_AreaID, col::kAreaResults[band - 1])) --band;
  return kTitleBands[band];
}

std::string Label(int row) { return DB::Label(col::kBattleInterface, row); }

}  // namespace

// Runs once a battle, however often it is called. The clock, the level steps and the spawners stop
// first, so that the figures below are final. AdvanceJournal must come before the save, which adds
// the rewards of the entries it lists, and before ShowNextJournalPage, which takes pages from that
// same list and goes on to the result screen or the ending when it is empty.
void C_Battle_Manager::End_Battle() {
  if (std::exchange(Battle_IsEndFade, true)) return;
  Script_SoundManager->PlaySound(Sound::UI, 2);
  Stop(&C_Battle_Manager::Play_Time);
  Stop(&C_Battle_Manager::EnemyLevelUp);
  StopSpawners();
  Battle_IsPlay = false;

  ChooseDeathTitle();
  RewardPoint += BattlePoints(Time_RewardPoint + Kill_RewardPoint, DB::AllyUnitVar_PointBonusRatio + BounsPointRate);
  RewardPoint_Practice = BattlePractice(RewardPoint);
  // Cell points join after the bonus and the practice are worked out: Play_ItemCellObtain has
  // already applied the point rate to them, and they earn no practice.
  RewardPoint += Reward_ItemCellPoint;
  DB::Game_Point += RewardPoint;
  ShowFigures();
  UpdateRecord();
  AdvanceJournal();

  SaveWithJournalRewards();
  Script_GPGSManager->AutoSaveLocalData_SaveReset();
  ShowNextJournalPage();
}

void C_Battle_Manager::ChooseDeathTitle() {
  const TitleBand& band = BandFor(DB::Game_DeathTime);
  // The upper bound of Random::Int is left out of the draw, hence the 1 added to reach the last
  // row.
  const int row = band.first_row == band.last_row ? band.first_row : Random::Int(band.first_row, band.last_row + 1);
  Text_DeathTitle->text = DB::Dictionary_Explain.Text(row, col::kDeathName);
  Text_DeathExplain->text = DB::Dictionary_Explain.Lines(row, col::kDeathLines);
  // Only kept here; Fade_OUT puts the colour on the text.
  ExplainColor_R = band.color.r;
  ExplainColor_G = band.color.g;
  ExplainColor_B = band.color.b;
  Obj_DeathExplainSlip->SetActive(band.color == Black());
}

void C_Battle_Manager::ShowFigures() {
  Text_DeathTime->text = fmt::format("{} {}", Label(kTimeLabel), Text_Time->text);
  Text_DeathCount->text = fmt::format("{} {}", Label(kKillsLabel), DB::Game_DeathMonsterNum);
  Text_DeathCharacterLv->text = fmt::format("{} : {}", Label(kLevelLabel), DB::AllyUnitGlobal_Level);
  ShowRewardPoint();
  if (Reward_ItemCellPoint >= 1) ShowCellPoint();
}

void C_Battle_Manager::ShowRewardPoint() {
  Text_DeathPoint->text = fmt::format("{} +{}", Label(kPointsLabel), RewardPoint);
}

void C_Battle_Manager::ShowCellPoint() {
  Text_DeathCellPoint->text = fmt::format("{} {}", Label(kCoinsLabel), Reward_ItemCellPoint);
}

// Raises the balance and the battle's total together, so the screen agrees with what was paid. It
// does not save: the journal and the ending do that right after calling it.
void C_Battle_Manager::AwardPoints(int points) {
  DB::Game_Point += points;
  RewardPoint += points;
  ShowRewardPoint();
}

void C_Battle_Manager::UpdateRecord() {
  int& best = DB::Array_AreaBestScoreNum.at(DB::Game_AreaID);
  // The record is in whole seconds: with a best of 90, a time of 90.4 passes the test but rounds
  // back to 90.
  if (DB::Game_DeathTime > best && DB::Game_DeathTime < kLongestRecord) best = RoundToInt(DB::Game_DeathTime);
  Text_AreaBestScore->text =
      fmt::format("-{} {} {}-", AreaName(DB::Game_AreaID), DB::Label(col::kBattleRecord, 1), RecordText(best));
}

Routine C_Battle_Manager::Fade_OUT() {
  Text_DeathExplain->color = {ExplainColor_R, ExplainColor_G, ExplainColor_B};
  Obj_FieldDeath->SetActive(true);
  Obj_Fade->SetActive(true);
  co_await Steps(30, Wait(kFadeStep), [this](int i) {
    Img_Fade->color = Black(i / 30.0f);
    Obj_FieldDeath->Get<Opacity>()->value = i / 30.0f;
  });
  Obj_ArmageddonGround_Destroy->SetActive(true);
  SetResultsPressable(true);
}

void C_Battle_Manager::SetResultsPressable(bool pressable) {
  for (Object* button : {Obj_ButtonEnd, Obj_ButtonAbilityShow_IN, Obj_ButtonArtifactShow_IN}) {
    SetPressable(button, pressable);
  }
}

}  // namespace spelltide
