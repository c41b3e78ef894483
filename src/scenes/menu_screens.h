// What the sources that lay out the main menu share.
#pragma once

#include "menu/main_menu.h"
#include "scenes/menu_scene.h"
#include "scenes/widgets.h"

namespace spelltide {

using Menu = A_MainMenuInformation;

// The player's points.
Text& AddBalance(Object& parent, std::string_view name, Vec2 at, Align align = Align::Centre);

// A button whose frame is lit while it is the chosen one of its row (see menu::ShowChoice).
Object& AddTab(Object& parent, std::string_view name, Vec2 at, Vec2 size, int font_size,
               std::function<void()> on_click);

// A group placed so that a child of it at `local` is seen at `seen`.
Object& AddAnchor(Object& parent, Vec2 seen, Vec2 local);

// Each adds its panels to `layer`, hidden, and wires them to the menu.
void BuildClassPanel(Menu& menu, Object& layer);
void BuildAreaPanel(Menu& menu, Object& layer);
void BuildAutoSavePanel(Menu& menu, Object& layer);
void BuildResearchPanel(Menu& menu, Object& layer);
void BuildExperimentPanel(Menu& menu, Object& layer);
void BuildJournalPanel(Menu& menu, Object& layer);
void BuildBookPanel(const MenuScene& scene);
void BuildOptionPanel(const MenuScene& scene);
void BuildRankPanel(const MenuScene& scene);

}  // namespace spelltide
