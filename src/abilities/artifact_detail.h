// An artifact in full: the one that a chest offers, or one that has been pressed.
#pragma once

#include <array>

#include "engine/text.h"
#include "engine/ui.h"

namespace spelltide {

struct ArtifactDetail {
  Object* Obj_Panel = nullptr;
  Text* Text_Name = nullptr;
  Text* Text_Grade = nullptr;
  Text* Text_Effect = nullptr;
  Image* Img_Portrait = nullptr;
  std::array<Image*, 3> Img_Accent{};  // take the grade's hue

  // Fills the panel and shows it.
  void Show_ArtifactDetail(int PArtifactID) const;
  void Hide() const { Obj_Panel->SetActive(false); }
};

}  // namespace spelltide
