// The names of the tables' columns. docs/content.md says what each means.
#pragma once

#include <string_view>

namespace spelltide::col {

using Name = std::string_view;

// Unit table.
inline constexpr Name kMana = "마나량";
// The strings are looked up in the tables as they stand, spaces included, so a column renamed in a
// table has to be renamed here too.
inline constexpr Name kExplosionId = "폭발ID";
inline constexpr Name kAttack = "공격력";
inline constexpr Name kExplosionArea = "폭발력";
inline constexpr Name kHpMax = "최대 체력";
inline constexpr Name kMoveSpeed = "이동속도";
inline constexpr Name kUnitSize = "유닛크기";
// Index 0 is A and index 3 is D.
inline constexpr Name kSpecialEffects[] = {"특수능력A", "특수능력B", "특수능력C", "특수능력D"};

// Ability table.
inline constexpr Name kCount = "기술 개수";
// Read from one count row for a whole range of abilities: a count of 12 for a range starting at 1
// stands for the ids 1 to 12.
inline constexpr Name kName = "이름";
inline constexpr Name kNameColor = "이름 색깔";
// 0 puts a basic ability, a core or a characteristic option into the pools at the start of a run.
// For artifacts, 1, 2 and 3 select the pools C, B and A.
inline constexpr Name kRequiredLevel = "요구레벨";  // an artifact's grade, a subject's price
// A basic ability enters the offer pool once for each level: 5 gives five copies.
inline constexpr Name kMaxLevel = "최대레벨";
inline constexpr Name kKind = "유형";
// In the row of a characteristic option, this is the ability that the option belongs to, and it is
// what List_UnitAbilityCh stores.
inline constexpr Name kBaseAbility = "파생기술ID";
inline constexpr Name kCharacteristicId = "특성ID";
inline constexpr Name kCharacteristicLevels[] = {"특성A레벨", "특성B레벨", "특성C레벨"};
inline constexpr Name kStartAbilities[] = {"기술 습득01", "기술 습득02", "기술 습득03", "기술 습득04", "기술 습득05"};
// Runs in parallel with kEffectValues: index 2 names the third effect here and its value there.
// Lengthen or reorder both together.
inline constexpr Name kEffectIds[] = {"효과ID_01", "효과ID_02", "효과ID_03", "효과ID_04",
                                      "효과ID_05", "효과ID_06", "효과ID_07", "효과ID_08"};
inline constexpr Name kEffectValues[] = {"효과ID_01값", "효과ID_02값", "효과ID_03값", "효과ID_04값",
                                         "효과ID_05값", "효과ID_06값", "효과ID_07값", "효과ID_08값"};
// Not the same columns as kEffectValues, although the names look alike: these have no ID in them.
inline constexpr Name kIngredients[] = {"효과값01", "효과값02"};
inline constexpr Name kLineCount = "효과 설명줄 개수";
// Runs in parallel with kLineColors, so the line and the colour of one index belong together.
inline constexpr Name kLines[] = {"효과 설명줄01", "효과 설명줄02", "효과 설명줄03", "효과 설명줄04", "효과 설명줄05"};
inline constexpr Name kLineColors[] = {"설명줄01 색깔", "설명줄02 색깔", "설명줄03 색깔", "설명줄04 색깔",
                                       "설명줄05 색깔"};

// Explanation table.
inline constexpr Name kAreaName = "구역 이름";
inline constexpr Name kAreaRecord = "구역 기록";
// As in the other numbered groups, the index is one less than the number in the column's name.
inline constexpr Name kAreaLines[] = {"구역 설명줄01", "구역 설명줄02", "구역 설명줄03"};
inline constexpr Name kAreaEffect = "구역 효과";
inline constexpr Name kAreaResults[] = {"결과01", "결과02", "결과03", "결과04"};
inline constexpr Name kAreaPointRate = "구역 포인트 보상 배율";
inline constexpr Name kDeathName = "사망 이름";
inline constexpr Name kDeathLines[] = {"사망 설명줄01", "사망 설명줄02", "사망 설명줄03", "사망 설명줄04",
                                       "사망 설명줄05"};
inline constexpr Name kJournalCount = "일지개수";
inline constexpr Name kJournalName = "일지 이름";
// Thirteen lines, so the last index is 12.
inline constexpr Name kJournalLines[] = {"일지 설명줄01", "일지 설명줄02", "일지 설명줄03", "일지 설명줄04",
                                         "일지 설명줄05", "일지 설명줄06", "일지 설명줄07", "일지 설명줄08",
                                         "일지 설명줄09", "일지 설명줄10", "일지 설명줄11", "일지 설명줄12",
                                         "일지 설명줄13"};
inline constexpr Name kJournalArea = "일지 구역ID";
inline constexpr Name kJournalGoalKind = "일지 조건 유형";
inline constexpr Name kJournalGoalA = "일지 조건 값A";
inline constexpr Name kJournalGoalB = "일지 조건 값B";
inline constexpr Name kJournalRewardArea = "일지 보상 구역";
inline constexpr Name kJournalRewardPoints = "일지 보상 포인트";
// This name and the next differ only in their last word; swapping them would still find a column,
// but the wrong one.
inline constexpr Name kResearchPrice = "연구포인트 적용";
inline constexpr Name kResearchThreshold = "연구포인트 누적";

// Name table: one column for each group of screens.
inline constexpr Name kMainMenu = "메인 메뉴";
inline constexpr Name kAutoSave = "자동 저장";
inline constexpr Name kClassChoice = "학파선택";
inline constexpr Name kAreaChoice = "구역선택";
inline constexpr Name kResearch = "연구";
inline constexpr Name kExperiment = "실험체";
inline constexpr Name kOption = "설정";
// Rows 10 to 21 hold the cloud results in pairs, a title and then its explanation.
inline constexpr Name kCloud = "구글 클라우드";
inline constexpr Name kBook = "도감";
inline constexpr Name kJournal = "일지";
inline constexpr Name kExit = "게임종료";
// This and the next two begin with the same word and are separate columns, each with its own row
// numbers.
inline constexpr Name kBattleInterface = "전투 인터페이스";
inline constexpr Name kBattleInformation = "전투 정보";
inline constexpr Name kBattleRecord = "전투 기록";
inline constexpr Name kArtifactGrade = "아티팩트 등급";

}  // namespace spelltide::col

// Texts in cells that the rules test. They are the same in every language.
namespace spelltide::cell {

inline constexpr std::string_view kMagic = "마법";
inline constexpr std::string_view kSurvivalTime = "생존시간";
inline constexpr std::string_view kSurvivalCount = "생존횟수";
// The space is part of the text, unlike in the other three, which have none.
inline constexpr std::string_view kKillCount = "적 처치횟수";

}  // namespace spelltide::cell
