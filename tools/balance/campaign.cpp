// From an empty save to the ending, by taps alone: fight in the newest area, then spend what was won.
#include <fmt/format.h>

#include "balance/reports.h"
#include "database/database.h"
#include "driver/errands.h"
#include "menu/main_menu.h"

namespace spelltide {
namespace {

constexpr int kMostBattles = 80;
constexpr int kEarlyBattles = 15;
constexpr int kSpecialArea = A_MainMenuInformation::kSpecialArea;
constexpr int kSpecialAreaFee = A_MainMenuInformation::kSpecialAreaFee;

struct Campaign {
  std::array<float, row::kAreas> cleared{};  // the battle, from 1, that met each area's goal; 0 if none did
  float hours = 0, research = 0;
  float rewarded = 0;  // how many of the early battles were followed by a purchase, a class or an area
};

int Holdings() {
  return DB::Game_ResearchLevel + DB::Game_AreaMaxNum + DB::Game_ApplyExperimentID +
         static_cast<int>(DB::List_AbilityClassObtain.size());
}

int NextResearchPrice() { return DB::Dictionary_Explain.Int(DB::Game_ResearchLevel + 1, col::kResearchPrice); }

void BuyResearch(HeadlessGame& game) {
  const int node = kResearchOrder[DB::Game_ResearchLevel / 2];
  for (const char* button : {"Obj_ButtonFieldResearch_IN", "Obj_ButtonResearchPurchase_IN",
                             "Obj_ButtonResearchPurchase_Select", "Obj_ButtonResearchPurchase_OUT"}) {
    game.Press(button);
  }
  game.Press(fmt::format("Obj_FieldResearch/{}", node));
  game.Press("Obj_ButtonResearch_Select");
  game.Press("Obj_ButtonFieldResearch_OUT");
}

void BuySubject(HeadlessGame& game, int subject) {
  game.Press("Obj_ButtonFieldExperiment_IN");
  game.Press(fmt::format("Obj_FieldExperiment/{}", subject));
  for (const char* button :
       {"Obj_ButtonExperiment_Sale", "Obj_ButtonExperiment_Select", "Obj_ButtonFieldExperiment_OUT"}) {
    game.Press(button);
  }
}

// Research, but the next subject once it costs no more than two research points; the fee is kept back when it is due.
void Spend(HeadlessGame& game) {
  game.TryPress("Obj_ButtonFieldArea_OUT");
  game.TryPress("Obj_ButtonFieldClass_OUT");
  for (;;) {
    const int purse = DB::Game_Point - (DB::Game_AreaMaxNum == kSpecialArea ? kSpecialAreaFee : 0);
    const int subject = DB::Game_ApplyExperimentID + 1;
    const int price = subject <= row::kSubjects
                          ? DB::Dictionary_Ability.Int(row::kSubjectOffset + subject, col::kRequiredLevel)
                          : INT_MAX;
    const bool researches = DB::Game_ResearchLevel < 2 * std::ssize(kResearchOrder) && price > 2 * NextResearchPrice();
    if (purse < (researches ? NextResearchPrice() : price)) return;
    researches ? BuyResearch(game) : BuySubject(game, subject);
  }
}

// It keeps to one class for five battles, then tries the newest.
Campaign Crusade(HeadlessGame& game) {
  Campaign seen;
  int class_id = row::kFirstClass;
  for (int battle = 1; battle <= kMostBattles && DB::Game_JournalLevel == 0; ++battle) {
    const int holdings = Holdings(), newest = DB::Game_AreaMaxNum;
    const int area = newest - (newest == kSpecialArea && DB::Game_Point < kSpecialAreaFee);
    StartBattle(game, class_id, area);
    seen.hours += PlayOut(game).life / 60;
    FinishBattle(game);
    Spend(game);
    if (DB::Game_AreaMaxNum > newest || DB::Game_JournalLevel > 0) seen.cleared[area - 1] = battle;
    seen.rewarded += battle <= kEarlyBattles && Holdings() > holdings;
    if (battle % 5 == 0) class_id = DB::List_AbilityClassObtain.back();
  }
  seen.research = DB::Game_ResearchLevel;
  return seen;
}

}  // namespace

void ReportCampaign(const Workers& workers) {
  const std::vector<Campaign> all = workers.ForEachSeed(Crusade);
  fmt::print("the battle that cleared areas 1 to 8   hours  research  rewarded of the first {}\n", kEarlyBattles);
  for (const Campaign& one : all) {
    fmt::print("{:4.0f} {:11.1f} {:9} {:9}\n", fmt::join(one.cleared, ""), one.hours, one.research, one.rewarded);
  }
  const auto ending = [](const Campaign& one) { return one.cleared.back() > 0 ? one.cleared.back() : INFINITY; };
  fmt::print("battles to the ending: median {}, most {}\n", Median(all, ending), Quantile(all, ending, 1));
}

}  // namespace spelltide
