// The view of the equipped artifacts.
#pragma once

#include "engine/behaviour.h"

namespace spelltide {

class V_ArtifactShow : public Behaviour {
 public:
  Object* Obj_FieldArtifactShow = nullptr;

  void Button_ArtifactShow_IN() {}
  void Button_ArtifactShow_IN_Death() {}
  void Button_ArtifactShow_OUT() {}

  Object* Obj_ButtonArtifactShow_IN = nullptr;
  Object* Obj_ButtonArtifactShow_IN_Death = nullptr;
};

}  // namespace spelltide
