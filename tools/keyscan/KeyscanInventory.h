// The key inventory: every key the program may ask a table for, with the
// kinds of values its text may use. Built from three sources: the keys
// the code names literally, the card identifiers of the catalogue (their
// names and texts), and an authored list of the keys that are computed at
// run time or named before the code that uses them exists.
//
// One entry per line, tab-separated: table, key, slots, origin.
//   slots: "-" for none, else a comma list of p (players), n (numbers),
//          f (floats), s (strings), b (flags), lp (player list),
//          ls (string list), and "plain" for a text that is pasted into
//          HTML and must hold no markup; "*" for a key whose slots only the
//          calling code knows (any kind may be filled).
//   origin: "code", "list", "catalogue", or "code+list".
#pragma once

#include "KeyscanSources.h"

#include <map>
#include <string>
#include <vector>

namespace Keyscan {

struct InventoryEntry {
    std::string table;
    std::string key;
    std::string slots = "*";
    std::string origin;
};

using Inventory = std::map<std::pair<std::string, std::string>, InventoryEntry>;

// Reads an authored list or a generated inventory; lines starting with "#"
// and empty lines are skipped. Malformed lines are reported in `errors`.
Inventory ReadInventory(const std::string& text, const char* origin, std::vector<std::string>& errors);

// The card identifiers of one catalogue file (a YAML list of cards).
std::vector<std::string> CatalogueIdentifiers(const std::string& path, std::string& error);

// Merges the sources into one inventory. Code keys whose call named no
// table are entered under every table of the list that holds them, else
// under "gameStrings".
Inventory BuildInventory(const std::vector<KeyUse>& uses, const Inventory& listed,
                         const std::vector<std::string>& civilIds, const std::vector<std::string>& militaryIds);

std::string FormatInventory(const Inventory& inventory);

} // namespace Keyscan
