// The player's statistic modifiers, and the effect ids by which the ability table adds to them.
//
// A name that ends in U raises its statistic by that percentage and one that ends in D lowers it (for cooldowns,
// PSpeed, and most fire intervals, ASpeed, U shortens). Ratio is a plain percentage, _P ownership of a spell, ON a
// switch, Ran a chance in percent and Num an added amount, in hundredths of a second for times.
#pragma once

// clang-format off
#define SPELLTIDE_EFFECTS(X) \
  X(2, AllyUnitGlobal_StartAbilityNum) \
  /* Attack and magic in general */ \
  X(3, AllyUnitVar_AttackRatioU) \
  X(4, AllyUnitVar_AttackRatioD) \
  X(5, AllyUnitVar_DeathAttackRan) \
  X(6, AllyUnitVar_MagicAreaRatio) \
  X(7, AllyUnitVar_MagicSizeRatio) \
  X(8, AllyUnitVar_MagicCooltimeRatio) \
  X(9, AllyUnitVar_MagicDurationRatio) \
  X(10, AllyUnitVar_MagicCountRatio) \
  X(11, AllyUnitVar_ProjectileSpeedRatioU) \
  X(12, AllyUnitVar_ProjectileSpeedRatioD) \
  /* Life */ \
  X(20, AllyUnitVar_HpMaxRatioU) \
  X(21, AllyUnitVar_HpMaxRatioD) \
  X(22, AllyUnitVar_HitDamageRatioU) \
  X(23, AllyUnitVar_HitDamageRatioD) \
  X(24, AllyUnitVar_HpRegenRateNum) \
  /* Unit, mana, items, time and enemies */ \
  X(30, AllyUnitVar_MoveSpeedRatioU) \
  X(31, AllyUnitVar_MoveSpeedRatioD) \
  X(32, AllyUnitVar_UnitSizeRatioU) \
  X(33, AllyUnitVar_UnitSizeRatioD) \
  X(34, AllyUnitVar_VisionRatioU) \
  X(35, AllyUnitVar_VisionRatioD) \
  X(36, AllyUnitVar_HpRecoveryRatioU) \
  X(37, AllyUnitVar_HpRecoveryRatioD) \
  X(38, AllyUnitVar_ManaObtainRatioU) \
  X(39, AllyUnitVar_ManaObtainRatioD) \
  X(40, AllyUnitVar_ItemObtainAreaU) \
  X(41, AllyUnitVar_ItemObtainAreaD) \
  X(42, AllyUnitVar_PassON) \
  X(43, AllyUnitVar_TranscendenceON) \
  X(44, AllyUnitVar_EnemyManaObtainRatio) \
  X(45, AllyUnitVar_ManaBallObtainRatio) \
  X(46, AllyUnitVar_DivineTimeRatio) \
  X(47, AllyUnitVar_TimeSpeedRatio) \
  X(48, AllyUnitVar_EnemyTouchDeathON) \
  X(49, AllyUnitVar_AriseRatio) \
  X(50, AllyUnitVar_EnemyDeathTimeON) \
  X(51, AllyUnitVar_DeadlyBombON) \
  X(52, AllyUnitVar_TimeDamageON) \
  X(53, AllyUnitVar_OneHitDamageON) \
  X(54, AllyUnitVar_EnemyHpRatio) \
  X(55, AllyUnitVar_EnemyMoveSpeedRatio) \
  X(56, AllyUnitVar_PointBonusRatio) \
  X(57, AllyUnitVar_FreezeDamageRatio) \
  X(58, AllyUnitVar_AbilitySelectNum) \
  X(59, AllyUnitVar_ManaBallHpNum) \
  X(60, AllyUnitVar_LevelHpNum) \
  X(61, AllyUnitVar_ManaRepayNum) \
  X(62, AllyUnitVar_StopHpRegenRateNum) \
  X(63, AllyUnitVar_BombDivineTime) \
  X(64, AllyUnitVar_DeathdoorDamageRatio) \
  X(65, AllyUnitVar_TimeRecovery) \
  X(66, AllyUnitVar_StartArtifactLevel) \
  X(67, AllyUnitVar_MpRegenRateNum) \
  X(68, AllyUnitVar_SatanCondition) \
  X(69, AllyUnitVar_PandoraCoolTime) \
  X(70, AllyUnitVar_SpringCoolTime) \
  X(71, AllyUnitVar_HpBallCreateRanRatio) \
  X(72, AllyUnitVar_SuicideBombDamageRatio) \
  X(73, AllyUnitVar_DivineItemTimeRatio) \
  /* Magic bullet */ \
  X(120, AllyUnitVar_MagicBullet_P) \
  X(121, AllyUnitVar_MagicBulletDamageRatioU) \
  X(122, AllyUnitVar_MagicBulletDamageRatioD) \
  X(123, AllyUnitVar_MagicBulletNum) \
  X(124, AllyUnitVar_MagicBulletNumRatioU) \
  X(125, AllyUnitVar_MagicBulletNumRatioD) \
  X(126, AllyUnitVar_MagicBulletShotNum) \
  X(127, AllyUnitVar_MagicBulletASpeed) \
  X(128, AllyUnitVar_MagicBulletASpeedRatioU) \
  X(129, AllyUnitVar_MagicBulletASpeedRatioD) \
  X(130, AllyUnitVar_MagicBulletAccuracyRatioU) \
  X(131, AllyUnitVar_MagicBulletAccuracyRatioD) \
  X(132, AllyUnitVar_MagicBulletSizeRatioU) \
  X(133, AllyUnitVar_MagicBulletSizeRatioD) \
  X(134, AllyUnitVar_MagicBulletMSpeedRatioU) \
  X(135, AllyUnitVar_MagicBulletMSpeedRatioD) \
  X(136, AllyUnitVar_MagicBulletPierceNum) \
  X(137, AllyUnitVar_MagicBulletAdditionalFireRan) \
  X(138, AllyUnitVar_MagicBulletRandomRatio) \
  /* Fire bullet */ \
  X(150, AllyUnitVar_FireBullet_P) \
  X(151, AllyUnitVar_FireBulletAreaU) \
  X(152, AllyUnitVar_FireBulletAreaD) \
  /* Bomb */ \
  X(160, AllyUnitVar_Bomb_P) \
  X(161, AllyUnitVar_BombDamageRatioU) \
  X(162, AllyUnitVar_BombDamageRatioD) \
  X(163, AllyUnitVar_BombPierceNum) \
  X(164, AllyUnitVar_BombNum) \
  X(165, AllyUnitVar_BombNumRatioU) \
  X(166, AllyUnitVar_BombNumRatioD) \
  X(167, AllyUnitVar_BombAreaU) \
  X(168, AllyUnitVar_BombAreaD) \
  X(169, AllyUnitVar_BombSizeRatioU) \
  X(170, AllyUnitVar_BombSizeRatioD) \
  X(171, AllyUnitVar_BombMSpeedRatioU) \
  X(172, AllyUnitVar_BombMSpeedRatioD) \
  X(173, AllyUnitVar_BombPSpeedNum) \
  X(174, AllyUnitVar_BombPSpeedRatioU) \
  X(175, AllyUnitVar_BombPSpeedRatioD) \
  /* Thunder */ \
  X(190, AllyUnitVar_Thunder_P) \
  X(191, AllyUnitVar_ThunderDamageRatioU) \
  X(192, AllyUnitVar_ThunderDamageRatioD) \
  X(193, AllyUnitVar_ThunderNum) \
  X(194, AllyUnitVar_ThunderNumRatioU) \
  X(195, AllyUnitVar_ThunderNumRatioD) \
  X(196, AllyUnitVar_ThunderAreaU) \
  X(197, AllyUnitVar_ThunderAreaD) \
  X(198, AllyUnitVar_ThunderPSpeedNum) \
  X(199, AllyUnitVar_ThunderPSpeedRatioU) \
  X(200, AllyUnitVar_ThunderPSpeedRatioD) \
  /* Shield */ \
  X(210, AllyUnitVar_Shield_P) \
  X(211, AllyUnitVar_ShieldNum) \
  X(212, AllyUnitVar_ShieldPSpeedNum) \
  X(213, AllyUnitVar_ShieldPSpeedRatioU) \
  X(214, AllyUnitVar_ShieldPSpeedRatioD) \
  X(215, AllyUnitVar_ShieldproductNum) \
  X(216, AllyUnitVar_ShieldDTimeNum) \
  X(217, AllyUnitVar_ShieldHpRegenRateNum) \
  X(218, AllyUnitVar_ShieldAttackNum) \
  /* Tsunami */ \
  X(230, AllyUnitVar_Tsunami_P) \
  X(231, AllyUnitVar_TsunamiDamageRatioU) \
  X(232, AllyUnitVar_TsunamiDamageRatioD) \
  X(233, AllyUnitVar_TsunamiNum) \
  X(234, AllyUnitVar_TsunamiNumRatioU) \
  X(235, AllyUnitVar_TsunamiNumRatioD) \
  X(236, AllyUnitVar_TsunamiSizeRatioU) \
  X(237, AllyUnitVar_TsunamiSizeRatioD) \
  X(238, AllyUnitVar_TsunamiPSpeedNum) \
  X(239, AllyUnitVar_TsunamiPSpeedRatioU) \
  X(240, AllyUnitVar_TsunamiPSpeedRatioD) \
  /* Spirits */ \
  X(250, AllyUnitVar_Spirit_P) \
  X(251, AllyUnitVar_SpiritNum) \
  X(252, AllyUnitVar_SpiritDamageRatioU) \
  X(253, AllyUnitVar_SpiritDamageRatioD) \
  X(254, AllyUnitVar_SpiritBulletSizeRatioU) \
  X(255, AllyUnitVar_SpiritBulletSizeRatioD) \
  X(256, AllyUnitVar_SpiritBulletMSpeedRatioU) \
  X(257, AllyUnitVar_SpiritBulletMSpeedRatioD) \
  X(258, AllyUnitVar_SpiritASpeedNum) \
  X(259, AllyUnitVar_SpiritASpeedRatioU) \
  X(260, AllyUnitVar_SpiritASpeedRatioD) \
  X(261, AllyUnitVar_SpiritDSpeedRatioU) \
  X(262, AllyUnitVar_SpiritDSpeedRatioD) \
  /* Detonating the dead */ \
  X(270, AllyUnitVar_DetonateDeadRan) \
  X(271, AllyUnitVar_DetonateDeadDamageRatioU) \
  X(272, AllyUnitVar_DetonateDeadDamageRatioD) \
  X(273, AllyUnitVar_DetonateDeadAreaU) \
  X(274, AllyUnitVar_DetonateDeadAreaD) \
  /* Flame zone */ \
  X(280, AllyUnitVar_FlameZone_P) \
  X(281, AllyUnitVar_FlameZoneDamageRatioU) \
  X(282, AllyUnitVar_FlameZoneDamageRatioD) \
  X(283, AllyUnitVar_FlameZoneAreaU) \
  X(284, AllyUnitVar_FlameZoneAreaD) \
  X(285, AllyUnitVar_FlameZoneADelayRatioU) \
  X(286, AllyUnitVar_FlameZoneADelayRatioD) \
  /* Satellites */ \
  X(300, AllyUnitVar_Satellite_P) \
  X(301, AllyUnitVar_SatelliteDamageRatioU) \
  X(302, AllyUnitVar_SatelliteDamageRatioD) \
  X(303, AllyUnitVar_SatelliteNum) \
  X(304, AllyUnitVar_SatelliteSpeedRatioU) \
  X(305, AllyUnitVar_SatelliteSpeedRatioD) \
  X(306, AllyUnitVar_SatelliteSizeU) \
  X(307, AllyUnitVar_SatelliteSizeD) \
  X(308, AllyUnitVar_SatelliteExplosionAreaNum) \
  /* Meteor */ \
  X(320, AllyUnitVar_Meteor_P) \
  X(321, AllyUnitVar_MeteorDamageRatioU) \
  X(322, AllyUnitVar_MeteorDamageRatioD) \
  X(323, AllyUnitVar_MeteorNum) \
  X(324, AllyUnitVar_MeteorAreaU) \
  X(325, AllyUnitVar_MeteorAreaD) \
  X(326, AllyUnitVar_MeteorPSpeedNum) \
  X(327, AllyUnitVar_MeteorPSpeedRatioU) \
  X(328, AllyUnitVar_MeteorPSpeedRatioD) \
  X(329, AllyUnitVar_MeteorLandDamageRatioU) \
  X(330, AllyUnitVar_MeteorLandDamageRatioD) \
  X(331, AllyUnitVar_MeteorLandTimeRatioU) \
  X(332, AllyUnitVar_MeteorLandTimeRatioD) \
  X(333, AllyUnitVar_MeteorLandSizeRatioU) \
  X(334, AllyUnitVar_MeteorLandSizeRatioD) \
  /* Ghost */ \
  X(350, AllyUnitVar_Ghost_P) \
  X(351, AllyUnitVar_GhostTimeNum) \
  X(352, AllyUnitVar_GhostTimeRatioU) \
  X(353, AllyUnitVar_GhostTimeRatioD) \
  X(354, AllyUnitVar_GhostSpeedNum) \
  X(355, AllyUnitVar_GhostPSpeedNum) \
  X(356, AllyUnitVar_GhostPSpeedRatioU) \
  X(357, AllyUnitVar_GhostPSpeedRatioD) \
  X(358, AllyUnitVar_GhostExplosionAreaNum) \
  X(359, AllyUnitVar_GhostManaRatio) \
  /* Ice nova */ \
  X(370, AllyUnitVar_IceNova_P) \
  X(371, AllyUnitVar_IceNovaDamageRatioU) \
  X(372, AllyUnitVar_IceNovaDamageRatioD) \
  X(373, AllyUnitVar_IceNovaTimeRatioU) \
  X(374, AllyUnitVar_IceNovaTimeRatioD) \
  X(375, AllyUnitVar_IceNovaAreaU) \
  X(376, AllyUnitVar_IceNovaAreaD) \
  X(377, AllyUnitVar_IceNovaPSpeedNum) \
  X(378, AllyUnitVar_IceNovaPSpeedRatioU) \
  X(379, AllyUnitVar_IceNovaPSpeedRatioD) \
  X(380, AllyUnitVar_IceNovaDeathAttackRan) \
  /* Tornado */ \
  X(390, AllyUnitVar_Tornado_P) \
  X(391, AllyUnitVar_TornadoDamageRatioU) \
  X(392, AllyUnitVar_TornadoDamageRatioD) \
  X(393, AllyUnitVar_TornadoNum) \
  X(394, AllyUnitVar_TornadoTimeNum) \
  X(395, AllyUnitVar_TornadoTimeRatioU) \
  X(396, AllyUnitVar_TornadoTimeRatioD) \
  X(397, AllyUnitVar_TornadoSizeU) \
  X(398, AllyUnitVar_TornadoSizeD) \
  X(399, AllyUnitVar_TornadoSizeExpandU) \
  X(400, AllyUnitVar_TornadoSizeExpandD) \
  X(401, AllyUnitVar_TornadoADelayRatioU) \
  X(402, AllyUnitVar_TornadoADelayRatioD) \
  X(403, AllyUnitVar_TornadoMoveSpeedRatioU) \
  X(404, AllyUnitVar_TornadoMoveSpeedRatioD) \
  X(405, AllyUnitVar_TornadoPSpeedNum) \
  X(406, AllyUnitVar_TornadoPSpeedRatioU) \
  X(407, AllyUnitVar_TornadoPSpeedRatioD) \
  /* Electric */ \
  X(420, AllyUnitVar_Electric_P) \
  X(421, AllyUnitVar_ElectricDamageRatioU) \
  X(422, AllyUnitVar_ElectricDamageRatioD) \
  X(423, AllyUnitVar_ElectricAttackNum) \
  X(424, AllyUnitVar_ElectricNumMax) \
  X(425, AllyUnitVar_ElectricNumMin) \
  X(426, AllyUnitVar_ElectricNumRatioU) \
  X(427, AllyUnitVar_ElectricNumRatioD) \
  X(428, AllyUnitVar_ElectricSizeU) \
  X(429, AllyUnitVar_ElectricSizeD) \
  X(430, AllyUnitVar_ElectricPSpeedNum) \
  X(431, AllyUnitVar_ElectricPSpeedRatioU) \
  X(432, AllyUnitVar_ElectricPSpeedRatioD) \
  /* Armageddon */ \
  X(440, AllyUnitVar_Armageddon_P) \
  X(441, AllyUnitVar_ArmageddonDelayNum) \
  X(442, AllyUnitVar_ArmageddonPSpeedNum) \
  X(443, AllyUnitVar_ArmageddonPSpeedRatioU) \
  X(444, AllyUnitVar_ArmageddonPSpeedRatioD) \
  X(445, AllyUnitVar_ArmageddonHpRatioNum) \
  X(446, AllyUnitVar_ArmageddonManaObtainNum) \
  /* Incinerate */ \
  X(460, AllyUnitVar_Incinerate_P) \
  X(461, AllyUnitVar_IncinerateDamageRatioU) \
  X(462, AllyUnitVar_IncinerateDamageRatioD) \
  X(463, AllyUnitVar_IncinerateFireNum) \
  X(464, AllyUnitVar_IncinerateFireNumRatioU) \
  X(465, AllyUnitVar_IncinerateFireNumRatioD) \
  X(466, AllyUnitVar_IncinerateASpeedRatioU) \
  X(467, AllyUnitVar_IncinerateASpeedRatioD) \
  X(468, AllyUnitVar_IncinerateSizeU) \
  X(469, AllyUnitVar_IncinerateSizeD) \
  X(470, AllyUnitVar_IncinerateRangeRatio) \
  X(471, AllyUnitVar_IncineratePSpeedNum) \
  X(472, AllyUnitVar_IncineratePSpeedRatioU) \
  X(473, AllyUnitVar_IncineratePSpeedRatioD) \
  /* Energy bullet */ \
  X(480, AllyUnitVar_EnergyBullet_P) \
  X(481, AllyUnitVar_EnergyBulletDamageRatioU) \
  X(482, AllyUnitVar_EnergyBulletDamageRatioD) \
  X(483, AllyUnitVar_EnergyBulletSizeRatioU) \
  X(484, AllyUnitVar_EnergyBulletSizeRatioD) \
  X(485, AllyUnitVar_EnergyBulletFireNum) \
  X(486, AllyUnitVar_EnergyBulletFireNumRatioU) \
  X(487, AllyUnitVar_EnergyBulletFireNumRatioD) \
  X(488, AllyUnitVar_EnergyBulletTimeRatioU) \
  X(489, AllyUnitVar_EnergyBulletTimeRatioD) \
  X(490, AllyUnitVar_EnergyBulletMSpeedRatioU) \
  X(491, AllyUnitVar_EnergyBulletMSpeedRatioD) \
  X(492, AllyUnitVar_EnergyBulletPSpeedNum) \
  X(493, AllyUnitVar_EnergyBulletPSpeedRatioU) \
  X(494, AllyUnitVar_EnergyBulletPSpeedRatioD) \
  X(495, AllyUnitVar_EnergyBulletADelayRatioU) \
  X(496, AllyUnitVar_EnergyBulletADelayRatioD) \
  X(497, AllyUnitVar_EnergyBulletDSpeedRatioU) \
  X(498, AllyUnitVar_EnergyBulletDSpeedRatioD) \
  /* Blizzard */ \
  X(510, AllyUnitVar_Blizzard_P) \
  X(511, AllyUnitVar_BlizzardDamageRatioU) \
  X(512, AllyUnitVar_BlizzardDamageRatioD) \
  X(513, AllyUnitVar_BlizzardNum) \
  X(514, AllyUnitVar_BlizzardNumRatioU) \
  X(515, AllyUnitVar_BlizzardNumRatioD) \
  X(516, AllyUnitVar_BlizzardAreaU) \
  X(517, AllyUnitVar_BlizzardAreaD) \
  X(518, AllyUnitVar_BlizzardPSpeedNum) \
  X(519, AllyUnitVar_BlizzardPSpeedRatioU) \
  X(520, AllyUnitVar_BlizzardPSpeedRatioD) \
  X(521, AllyUnitVar_BlizzardASpeedRatioU) \
  X(522, AllyUnitVar_BlizzardASpeedRatioD) \
  /* Heat beam */ \
  X(530, AllyUnitVar_HeatBeam_P) \
  X(531, AllyUnitVar_HeatBeamDamageRatioU) \
  X(532, AllyUnitVar_HeatBeamDamageRatioD) \
  X(533, AllyUnitVar_HeatBeamAttackNum) \
  X(534, AllyUnitVar_HeatBeamTimeNum) \
  X(535, AllyUnitVar_HeatBeamTimeRatioU) \
  X(536, AllyUnitVar_HeatBeamTimeRatioD) \
  X(537, AllyUnitVar_HeatBeamSizeU) \
  X(538, AllyUnitVar_HeatBeamSizeD) \
  X(539, AllyUnitVar_HeatBeamSpeedRatioU) \
  X(540, AllyUnitVar_HeatBeamSpeedRatioD) \
  X(541, AllyUnitVar_HeatBeamPSpeedNum) \
  X(542, AllyUnitVar_HeatBeamPSpeedRatioU) \
  X(543, AllyUnitVar_HeatBeamPSpeedRatioD) \
  X(544, AllyUnitVar_HeatBeamPSpeedResetRan) \
  /* Ductility circle */ \
  X(550, AllyUnitVar_DuctilityCircle_P) \
  X(551, AllyUnitVar_DuctilityCircleEffectNum) \
  X(552, AllyUnitVar_DuctilityCircleTimeNum) \
  X(553, AllyUnitVar_DuctilityCircleTimeRatioU) \
  X(554, AllyUnitVar_DuctilityCircleTimeRatioD) \
  X(555, AllyUnitVar_DuctilityCirclePSpeedNum) \
  X(556, AllyUnitVar_DuctilityCirclePSpeedRatioU) \
  X(557, AllyUnitVar_DuctilityCirclePSpeedRatioD)
// clang-format on

namespace spelltide {

// Holds one static float for each row of the list, so the values belong to the program and not to
// an object: code reads and writes them as AllyModifiers::name, and no instance is needed. Zero,
// the starting value, means that nothing has been added. That initializer runs once per program
// start, so a change of scene or a new battle does not bring the zeros back; whatever starts
// afresh has to write them. To add a modifier, add a row with a free id: the member here and its
// entry in kEffects both follow from it.
struct AllyModifiers {
// Takes the name and ignores the id, which matters only to kEffects. X(24,
// AllyUnitVar_HpRegenRateNum) becomes `static inline float AllyUnitVar_HpRegenRateNum = 0;`. The
// semicolon belongs in this macro because the rows have no separator between them. `inline` lets
// every source file that includes the header share one variable, without a definition elsewhere.
// Two rows with the same name would declare a member twice and fail to compile, but two rows with
// the same id go unnoticed here.
#define SPELLTIDE_DECLARE(id, name) static inline float name = 0;
  // The whole list expands on this one line, as its rows are joined by backslashes. That is why
  // its headings are block comments: a line comment would swallow every row after it. The last row
  // has no backslash and so ends the macro; a row added behind it needs one put on the row before.
  // A raising and a lowering modifier are separate members, so adding 20 to
  // AllyUnitVar_AttackRatioU leaves AllyUnitVar_AttackRatioD as it was.
  SPELLTIDE_EFFECTS(SPELLTIDE_DECLARE)
#undef SPELLTIDE_DECLARE
};

// Ties an id to the variable that it stands for, so that code holding only a number from a table
// can reach the right modifier without a switch over all of them. The members are filled by
// position in kEffects, so their order here must match the braces there. Copying an Effect is
// cheap and copies no value: both copies point to the same modifier.
struct Effect {
  // Not an index. The ids run from 2 to 557 in ascending order with gaps between the groups: 12 is
  // followed by 20, which therefore sits at index 11 of kEffects. They must agree with the ids in
  // the ability table, so giving a row another number changes which abilities reach it, while
  // moving a row within the list and keeping its number does not.
  int id;
  // The member's own name as a string literal, made by the # operator, so it changes along with
  // the row when that is renamed. It lives as long as the program and must not be freed.
  const char* name;
  // Points to the live variable in AllyModifiers and owns nothing. As the members are static,
  // their address is an ordinary float pointer and not a pointer to member, so no object is needed
  // to use it. The float is not const even where the Effect is: after `*effect->field += 5`, every
  // reader of that modifier sees the new value.
  float* field;
};

// The second expansion of the same list, which keeps members and table from drifting apart. X(24,
// AllyUnitVar_HpRegenRateNum) becomes {24, "AllyUnitVar_HpRegenRateNum",
// &AllyModifiers::AllyUnitVar_HpRegenRateNum}, and the comma after the last entry is allowed. The
// table can be constexpr although the modifiers change during play, because it holds their
// addresses, which are fixed, and not their values. The array takes its length from the list, and
// its entries stand in the list's order.
inline constexpr Effect kEffects[] = {
#define SPELLTIDE_LIST(id, name) {id, #name, &AllyModifiers::name},
    SPELLTIDE_EFFECTS(SPELLTIDE_LIST)
#undef SPELLTIDE_LIST
};

// Null for an id that names no modifier.
constexpr const Effect* FindEffect(int id) {
  // Compares one entry after another, since the gaps rule out using the id as an index. Id 20
  // passes the eleven entries from 2 to 12 and matches the twelfth; an unknown id costs a walk
  // through the whole table. Code that applies the same effect often can look it up once and keep
  // the pointer. The search does not depend on the order of the rows.
  for (const Effect& effect : kEffects) {
    // The loop variable must stay a reference: the address returned is then that of the entry in
    // kEffects, which lasts as long as the program, while the address of a copy would dangle as
    // soon as the function returned. The first match wins, so if two rows had the same id, the
    // later modifier could not be reached through this function, and the compiler would not
    // complain.
    if (effect.id == id) return &effect;
  }
  // Reached by an id below 2, above 557 or in a gap, such as 13 or 100. A caller must test for
  // null before it uses `field` or `name`. As the function is constexpr, such a lookup can also be
  // checked at compile time, for instance with a static_assert that an id is still free before a
  // row takes it.
  return nullptr;
}

}  // namespace spelltide
