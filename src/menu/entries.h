// The components on the menu's numbered buttons. Each object is named with the number that it stands for, and its
// component hands that number to the controller.
#pragma once

#include "menu/main_menu.h"

namespace spelltide {

class MenuEntry : public Component {
 public:
  explicit MenuEntry(A_MainMenuInformation& menu) : menu_(menu) {}

 protected:
  A_MainMenuInformation& menu_;
};

class V_Select_Class final : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;

  static constexpr float kRestingScale = 0.55f;

  Image* Img_Portrait = nullptr;
  Text* Text_Name = nullptr;
  Object *Obj_Lock = nullptr, *Obj_Selected = nullptr;

  void Show(bool selected);
  void Button_SelectClass();
};

class A_Button_Research final : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;
  void Button_ResearchON() { menu_.Button_Research(object().number()); }
};

class A_Button_Experiment final : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;
  void Button_Experiment() { menu_.Button_Experiment(object().number()); }
};

class A_Button_JournalShow final : public MenuEntry {
 public:
  using MenuEntry::MenuEntry;
  void Button_JournalShow() { menu_.Button_JournalShow(&object(), object().number()); }
};

}  // namespace spelltide
