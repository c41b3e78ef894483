// Where things lie in the tables.
#pragma once

namespace spelltide::row {

// Rows of the ability table whose col::kCount gives the size of a range.
inline constexpr int kBasicCount = 0;
inline constexpr int kCombinationCount = 1;
inline constexpr int kArtifactCount = 4;
inline constexpr int kCoreCount = 7;
inline constexpr int kOptionCount = 8;

// Ability table.
inline constexpr int kHealOffer = 9;
inline constexpr int kMagicBullet = 16;
inline constexpr int kArmageddon = 29;
inline constexpr int kLastBasic = 44;
inline constexpr int kFirstCombination = 46;
inline constexpr int kFirstClass = 91;
inline constexpr int kLastClass = 114;
inline constexpr int kMasteredClassOffset = 30;
inline constexpr int kFirstArtifact = 151;
inline constexpr int kResearchLevel1Offset = 240;  // plus the node, 1 to kResearchNodes
inline constexpr int kResearchLevel2Offset = 268;
inline constexpr int kResearchNodes = 24;
inline constexpr int kMaxNodeLevel = 2;
inline constexpr int kFirstCore = 301;
inline constexpr int kCombinationOffer = 349;
inline constexpr int kFirstBookItem = 351;
inline constexpr int kLastBookItem = 361;
inline constexpr int kSubjectOffset = 370;  // plus the subject, 1 to kSubjects
inline constexpr int kSubjects = 5;
inline constexpr int kFirstOption = 401;

// Explanation table.
inline constexpr int kAreas = 8;
inline constexpr int kFirstKillJournal = 41;
inline constexpr int kMaxResearchLevel = 30;  // research points on sale

}  // namespace spelltide::row
