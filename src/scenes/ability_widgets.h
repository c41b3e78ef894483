// The sheets and panels that show abilities and artifacts, shared by the battle and the menu's collection book.
#pragma once

#include "engine/object.h"

namespace spelltide {

class V_Ability_Manager;
class V_Artifact_Manager;
class V_ArtifactShow;
class V_SoundManager;
struct MenuScene;

inline constexpr Vec2 kAbilitySheetSize{640, 208};
inline constexpr Vec2 kArtifactSheetSize{176, 220};

// A copy starts inactive: name it, then activate it, and its X_Select_Ability fills it.
Template AbilitySheetTemplate(V_Ability_Manager* abilities);

// A copy starts inactive: name it with the artifact's id, call Start_Artifact of its X_Select_Artifact, activate it.
Template ArtifactSheetTemplate(V_Artifact_Manager* artifacts, V_ArtifactShow* artifact_show);

// The read-only detail of an artifact, Obj_FieldArtifactDetailB: hidden, the last child of `parent`, and wired to both
// managers.
Object& AddArtifactDetail(Object& parent, V_Artifact_Manager& artifacts, V_ArtifactShow& artifact_show);

// Wires the menu's ability and artifact managers, with the fade into a battle and, over every panel, the collection
// book's artifact detail. Runs after the menu's own screens have been built.
void BuildMenuAbilities(const MenuScene& menu);

}  // namespace spelltide
