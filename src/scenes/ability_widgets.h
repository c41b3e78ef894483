// The sheets and panels that show abilities and artifacts, shared by the battle and the menu's collection book.
#pragma once

#include "abilities/artifact_detail.h"
#include "abilities/artifact_sheet.h"
#include "scenes/widgets.h"

namespace spelltide {

class V_Ability_Manager;
class V_Artifact_Manager;
class V_ArtifactShow;

inline constexpr Vec2 kAbilitySheetSize{640, 208};
inline constexpr Vec2 kArtifactSheetSize{176, 220};

// A copy starts inactive: name it, then activate it, and its X_Select_Ability fills it.
Template AbilitySheetTemplate(V_Ability_Manager* abilities);
// The same for a characteristic option: upright, four to a screen.
Template OptionSheetTemplate(V_Ability_Manager* abilities);

// A copy starts inactive: name it with the artifact's id, call Start_Artifact of its X_Select_Artifact, activate it.
Template ArtifactSheetTemplate(V_Artifact_Manager* artifacts, V_ArtifactShow* artifact_show);

// The six equipment slots, in two rows around `at`.
EquipmentSheets AddEquipment(Object& parent, Vec2 at, V_Artifact_Manager* artifacts, V_ArtifactShow* artifact_show);

// A portrait in a ring before a halo, all `size` across but for the halo.
struct PortraitRing {
  Image* halo;
  Image* ring;
  Image* portrait;
};
PortraitRing AddPortraitRing(Object& parent, std::string_view portrait_name, Vec2 at, float size, Color hue = {});

// An artifact's portrait at `y` with its texts below, named after `stem`. `screen` is what showing it activates.
ArtifactDetail AddArtifactDescription(Object& screen, const std::string& stem, float y);
// The same in a dialog, which has room for buttons at kArtifactDialogButtonY.
inline constexpr float kArtifactDialogButtonY = -215;
ArtifactDetail AddArtifactDialog(Object& parent, const std::string& stem);

// The read-only detail of an artifact, Obj_FieldArtifactDetailB: hidden, and the last child of `parent`.
Object& AddArtifactDetail(Object& parent, V_ArtifactShow& artifact_show);

}  // namespace spelltide
