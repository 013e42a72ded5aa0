// The checks of the resource lint. Each check adds what it finds to a
// Findings record; missing resources are kept by path with every place
// that names them, so the report groups them.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Reslint {

struct Findings {
    // Lower-case rom path -> "file:line" of each place naming it.
    std::map<std::string, std::vector<std::string>> missingPaths;
    std::vector<std::string> problems; // every other fault, one line each
    int Count() const { return int(missingPaths.size() + problems.size()); }
};

// What the rom tree holds: its files and the regions of its atlas pages,
// all lower case.
struct RomIndex {
    std::filesystem::path root;
    std::set<std::string> files;
    std::set<std::string> regions;
    bool Has(const std::string& path) const;
};

std::string Lower(std::string text);

// A path that stays inside its drive: relative, no "..", no backslash, no
// drive prefix.
bool IsSafePath(const std::string& path);

// Reads the rom tree's files and atlas regions; every region must lie
// inside its page picture (ROM/x.pack beside ROM/x.png or ROM/x.jpg).
RomIndex IndexRom(const std::filesystem::path& rom, Findings& findings);

// The inventory: "PATH KIND OWNER GENERATOR" lines ('#' comments), PATH
// possibly a family written with "{a,b}" choices and "{1..4}" ranges, in
// double quotes when it holds spaces.
// Entries of kind "runtime" are files the program writes itself; they are
// not looked for in the rom tree but let the code name them.
struct Inventory {
    std::vector<std::pair<std::string, std::string>> entries; // expanded path, "file:line"
    std::set<std::string> runtime;
};
bool ReadInventory(const std::filesystem::path& file, Inventory& inventory, Findings& findings);
std::vector<std::string> ExpandFamily(const std::string& pattern);

// The keys of every English string table (*EN.yaml) of a folder.
std::set<std::string> EnglishKeys(const std::filesystem::path& folder, Findings& findings);

// Component classes the code registers (Register...ComponentClass({"Name", ...}) and
// RegisterComponent("Name", ...)).
void CollectComponentClasses(const std::filesystem::path& file, std::set<std::string>& classes);

// The C++ sources of a folder, test folders left out.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder);

// Every resource path literal of a source file (comments skipped) must be
// in the rom tree or be a runtime file of the inventory; every key of
// GetText("key") must be a key of the English tables.
void CheckSource(const std::filesystem::path& file, const RomIndex& rom, const Inventory& inventory,
                 const std::set<std::string>& keys, Findings& findings);

// A layout: every class_name is a registered component class, every text
// key ("ltext", "ltitle") is in the English tables and every picture it names is in the rom tree.
void CheckLayout(const std::filesystem::path& file, const RomIndex& rom, const std::set<std::string>& classes,
                 const std::set<std::string>& keys, Findings& findings);

// Prints the findings: missing paths grouped by their top folder, each
// with the places naming it, then the other problems.
void Print(const Findings& findings);

} // namespace Reslint
