// For an object that an animation removes when it ends.
#pragma once

#include "engine/object.h"

namespace spelltide {

class X_Animation : public Component {
 public:
  void AniDestroy() { object().Destroy(); }
};

}  // namespace spelltide
