/*
 * Gives each scene-building step listed here an empty weak definition, so that the program links
 * even where a step has no other body. An ordinary definition with the same signature takes its
 * place at link time.
 */
#include "scenes/battle_scene.h"
#include "scenes/menu_scene.h"

namespace spelltide {

[[gnu::weak]] void BuildPlayer(const BattleScene&) {}
[[gnu::weak]] void BuildJoystick(const BattleScene&) {}
[[gnu::weak]] void BuildEnemyTemplates(const BattleScene&) {}
[[gnu::weak]] void BuildAttackTemplates(const BattleScene&) {}
[[gnu::weak]] void BuildChoices(const BattleScene&) {}
[[gnu::weak]] void BuildBattlefield(const BattleScene&) {}
[[gnu::weak]] void BuildBattleInterface(const BattleScene&) {}
[[gnu::weak]] void BuildResults(const BattleScene&) {}
[[gnu::weak]] void BuildAdvertising(const BattleScene&) {}
[[gnu::weak]] void BuildFlameZone(const BattleScene&, Object&) {}
[[gnu::weak]] void BuildHarmfulDecoration(const BattleScene&, Object&) {}
[[gnu::weak]] void BuildMenuScreens(const MenuScene&) {}
// Gives way to the full definition in service_screens.cpp when both are linked.
[[gnu::weak]] void BuildServiceScreens(const MenuScene&) {}

}  // namespace spelltide
