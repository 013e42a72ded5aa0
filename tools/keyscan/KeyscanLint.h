// The checks of the string tables against the code and the inventory.
#pragma once

#include "KeyscanInventory.h"
#include "KeyscanSources.h"
#include "KeyscanTables.h"

#include <string>
#include <vector>

namespace Keyscan {

struct LintReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool Passed() const { return errors.empty(); }
};

// Every code key in the table its call names (any table when it names
// none), every inventory key in its table, no key twice in a file, every
// text converting with the slots of its entry without an error mark and
// with its markup closed, plain texts without markup; table keys that
// neither the code nor the inventory names are warnings.
LintReport Lint(const std::vector<Table>& tables, const std::vector<KeyUse>& uses, const Inventory& inventory);

// One language's tables against the English ones (both in the order of
// ReadTables): every English key there with the same slots (SlotMismatches),
// every text converting cleanly with its entry's slots, no key the English
// table lacks. A table file that is not there is a warning: the game shows
// that table in English.
LintReport LintTranslation(const std::vector<Table>& english, const std::vector<Table>& translated,
                           const std::string& language, const Inventory& inventory);

// The problems of one text: what converting it with the slot kinds
// given ("*" all, "-" none) leaves as error marks, and unclosed markup.
std::vector<std::string> TextProblems(const std::string& text, const std::string& slots);

} // namespace Keyscan
