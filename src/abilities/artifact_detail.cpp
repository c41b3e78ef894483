/*
 * Composes an artifact's panel from its table row. Every effect line opens a colour tag, which is
 * closed by the separator before the next line or at the very end, so the tags stay balanced for
 * any number of lines.
 */
#include "abilities/artifact_detail.h"

#include "abilities/ability_rows.h"
#include "database/database.h"
#include "database/texts.h"

namespace spelltide {
namespace {

constexpr Family<std::string_view, 1, 3> kGradeColors{{"E3E3E3", "1BA9E3", "E3851B"}};
constexpr std::string_view kOmittedLine = "XXXXX";

std::string GradeText(int id) {
  const int grade = DB::Dictionary_Ability.Int(id, col::kRequiredLevel);
  // A row whose grade is not 1 to 3 shows no grade.
  if (grade < kGradeColors.kFirst || grade > kGradeColors.kLast) return "";
  return Colored(kGradeColors[grade], DB::Label(col::kArtifactGrade, grade));
}

// Lines 1 and 2 share the first row, and lines 3 to 5 the second. A comma takes the colour of the line before it.
std::string EffectText(int id) {
  const Table& table = DB::Dictionary_Ability;
  const int lines = std::min<int>(table.Int(id, col::kLineCount), std::size(col::kLines));
  std::string text;
  for (int line = 1; line <= lines; ++line) {
    if (line == 2 && table.Text(id, col::kLines[line - 1]) == kOmittedLine) continue;
    if (line > 1) text += line == 3 ? "</color>\n" : ", </color>";
    text += OpenEffectLine(id, line);
  }
  return lines > 0 ? text + "</color>" : text;
}

}  // namespace

void ArtifactDetail::Show_ArtifactDetail(int PArtifactID) const {
  Text_Name->text = Tagged(DB::Dictionary_Ability.Text(PArtifactID, col::kNameColor), AbilityName(PArtifactID));
  Text_Grade->text = GradeText(PArtifactID);
  Text_Effect->text = EffectText(PArtifactID);
  Img_Portrait->sprite = DB::SpriteList_AbilityPortrait[PArtifactID];
  for (Image* accent : Img_Accent) accent->color = AbilityHue(PArtifactID).WithAlpha(accent->color.a);
  Obj_Panel->SetActive(true);
}

}  // namespace spelltide
