// The achievements checks of the resource lint: every achievement the code
// feeds by a literal name is defined in the achievements definitions, and
// every picture the definitions name exists.
#pragma once

#include "ReslintChecks.h"

#include <filesystem>
#include <set>
#include <string>

namespace Reslint {

// The "name" of every entry of the definitions list ("- name: x" or
// "- {name: x, ...}" lines).
std::set<std::string> AchievementNames(const std::filesystem::path& definitions, Findings& findings);

// The first string literal of every call whose function name holds
// "chiev" (AchieveNow, AddAchievement, GetAchievement, ...) or is
// "attempt", when it looks like an achievement name (lower case, digits,
// underscores, at least one underscore) and is not defined: one problem
// each, with its place. A function whose name holds "Triplet" feeds
// "triplet_" + its literal. Comments are skipped.
void CheckAchievementNames(const std::filesystem::path& file, const std::set<std::string>& names,
                           Findings& findings);

// Every "preImage" and "postImage" of the definitions names a picture of
// the rom tree under "achievements/images/" (the screen's folder); a
// missing one is a missing path with its place. The defaults the
// definitions leave out are the code's and checked with it.
void CheckAchievementImages(const std::filesystem::path& definitions, const RomIndex& index, Findings& findings);

} // namespace Reslint
