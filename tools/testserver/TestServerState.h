#pragma once
// The state folder (--state DIR): what a real server keeps in its database,
// written as it changes and read back at start, so that a restart can be
// tested. Each feature keeps a part: its files are JSON trees named
// "<part>.json" (key "") or "<part>-<key>.json". Every file is written whole
// to a temporary file and renamed over the old one, only when its text
// changed; a file whose key is no longer given is removed.
#include "BraskConfig.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TestServer {

using StateFiles = std::map<std::string, Brask::Ptr<Brask::Config>>;
// Fills the part's files from the state in memory.
using StateSaver = std::function<void(StateFiles& files)>;
// Takes the part's files as read at start (none when the part was never
// written); false, with the reason in `error`, when they do not make sense.
using StateLoader = std::function<bool(const StateFiles& files, std::string& error)>;

class StateFolder {
public:
    void Keep(const std::string& part, StateSaver save, StateLoader load);
    // Reads every part from `folder`, made when missing. False, with the
    // file and the reason in `error`, when a file cannot be read or taken.
    bool Load(const std::string& folder, std::string& error);
    // Writes what changed since the last call; failures are logged.
    void Save();
    bool Active() const { return !folder.empty(); }

private:
    struct Part {
        std::string name;
        StateSaver save;
        StateLoader load;
        std::map<std::string, std::string> written; // file name -> text on disk
    };
    std::string fileName(const Part& part, const std::string& key) const;
    std::string folder;
    std::vector<Part> parts;
};

// Reading helpers for the loaders: the tree's mapping entries of `key`
// (a sequence of mappings), false when the key holds anything else.
bool StateList(const Brask::ConfigMapping& tree, const char* key, std::vector<Brask::ConfigMapping*>& out);
// The numbers of `key` (a sequence of scalars), false when it holds anything
// else; and a sequence of numbers to write.
bool StateInts(const Brask::ConfigMapping& tree, const char* key, std::vector<int>& out);
Brask::Ptr<Brask::ConfigSequence> StateIntList(const std::vector<int>& ids);
// The file's tree as a mapping, or null with `error` set.
Brask::ConfigMapping* StateTree(const StateFiles& files, const std::string& key, std::string& error);

} // namespace TestServer
