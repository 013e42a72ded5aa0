// The state folder: each part's JSON files, written whole and renamed into
// place when their text changed, read back at start.
#include "TestServerState.h"

#include "BraskString.h"
#include "TestServerLog.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace TestServer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffix = ".json";

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The key of a file of the part, or false for another part's file.
bool keyOfFile(const std::string& part, const std::string& file, std::string& key)
{
    // The part's main file carries the empty key: for a part called friends that is friends.json.
    if (file == part + kSuffix) {
        key.clear();
        return true;
    }
    const std::string head = part + "-";
    // The 5 is the length of the suffix. For the part sessions, sessions-12.json has 16
    // characters, 9 of them the head, which leaves 2 for the key 12. A name with nothing between
    // dash and suffix is refused, as the empty key belongs to the main file.
    if (file.size() <= head.size() + 5 || file.compare(0, head.size(), head) != 0 || !endsWith(file, kSuffix))
        return false;
    key = file.substr(head.size(), file.size() - head.size() - 5);
    return true;
}

bool readWhole(const fs::path& path, std::string& out)
{
    // Binary mode keeps the bytes as they are, because Save later compares this text with what it
    // would write.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes a neighbour file first and renames it over the target, so a failed write leaves the old
// file whole. A leftover .part file does not end in .json and is therefore skipped by Load.
bool writeAtomically(const fs::path& path, const std::string& text)
{
    const std::string temporary = path.string() + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The call stands before ok in both lines, so that the file is flushed and closed even after
    // an earlier step failed.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    return false;
}

} // namespace

// Parts must be registered before Load, which goes through the list once. No part name may be
// another's plus a dash and more: next to chat, the file of a part chat-log would also be taken as
// key log of chat.
void StateFolder::Keep(const std::string& part, StateSaver save, StateLoader load)
{
    parts.push_back(Part{part, std::move(save), std::move(load), {}});
}

std::string StateFolder::fileName(const Part& part, const std::string& key) const
{
    return key.empty() ? part.name + kSuffix : part.name + "-" + key + kSuffix;
}

bool StateFolder::Load(const std::string& where, std::string& error)
{
    std::error_code ec;
    fs::create_directories(where, ec);
    // The result of creating the folder is not checked by itself; what counts is whether a folder
    // is there now, be it new or old.
    if (!fs::is_directory(where, ec)) {
        error = "the state folder " + where + " cannot be made";
        return false;
    }
    std::vector<std::string> names;
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            names.push_back(it->path().filename().string());
    if (ec) {
        error = "the state folder " + where + " cannot be read: " + ec.message();
        return false;
    }
    for (Part& part : parts) {
        StateFiles files;
        std::string read; // the file names, for the error
        for (const std::string& name : names) {
            std::string key, text;
            if (!keyOfFile(part.name, name, key))
                continue;
            const fs::path path = fs::path(where) / name;
            if (!readWhole(path, text)) {
                error = "state file " + path.string() + " cannot be read";
                return false;
            }
            Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(text.c_str(), int(text.size()));
            if (!tree || !tree->IsMap()) {
                error = "state file " + path.string() + " is corrupt: not a JSON object";
                return false;
            }
            files[key] = tree;
            // Remembering the text as read lets the first Save leave unchanged files alone, and
            // lets it remove those the part no longer produces.
            part.written[name] = text;
            read += (read.empty() ? "" : ", ") + name;
        }
        // A part without files is not asked to load and keeps the values it started with.
        if (files.empty())
            continue;
        std::string why;
        if (!part.load(files, why)) {
            error = "state of " + part.name + " in " + where + " (" + read + ") is corrupt: " + why;
            return false;
        }
    }
    // Set only after every part has loaded. Until then Save does nothing, so a failed load cannot
    // lead to the files being overwritten with half-read state.
    folder = where;
    return true;
}

void StateFolder::Save()
{
    if (folder.empty())
        return;
    for (Part& part : parts) {
        StateFiles files;
        part.save(files);
        std::map<std::string, std::string> now;
        for (const auto& [key, tree] : files) {
            Brask::String text;
            if (!tree || !tree->SaveAsJsonString(text, true)) {
                Log("state of " + part.name + " (" + key + ") cannot be written as JSON");
                continue;
            }
            now[fileName(part, key)] = text.c_str();
        }
        for (const auto& [name, text] : now) {
            // A failed write leaves the remembered text as it was, so the next Save sees a
            // difference and tries again.
            auto old = part.written.find(name);
            if (old != part.written.end() && old->second == text)
                continue;
            if (writeAtomically(fs::path(folder) / name, text))
                part.written[name] = text;
            else
                Log("state file " + name + " cannot be written");
        }
        // Removes files whose key is gone: if sessions-12.json was written before and the part now
        // yields no key 12, it is deleted. Erasing returns the next iterator, which is why the
        // loop header does not advance.
        for (auto it = part.written.begin(); it != part.written.end();) {
            if (now.count(it->first)) {
                ++it;
                continue;
            }
            std::error_code ec;
            fs::remove(fs::path(folder) / it->first, ec);
            it = part.written.erase(it);
        }
    }
}

// The items of the sequence under `key` (none when the key is absent),
// each taken by `take`; false when the key holds no sequence or an item is
// refused.
template <typename T, typename Take>
bool StateSeq(const Brask::ConfigMapping& tree, const char* key, std::vector<T>& out, Take take)
{
    // The output is emptied even when the key is absent; after a refusal it may still hold the
    // items taken before the bad one.
    out.clear();
    if (!tree.HasKey(key))
        return true;
    if (!tree.HasSeq(key))
        return false;
    for (const Brask::Ptr<Brask::Config>& item : tree.GetValueAsSeq(key)) {
        if (!item || !take(*item, out))
            return false;
    }
    return true;
}

// The pointers belong to the tree, so the caller must keep it alive while using them.
bool StateList(const Brask::ConfigMapping& tree, const char* key, std::vector<Brask::ConfigMapping*>& out)
{
    return StateSeq(tree, key, out, [](Brask::Config& item, std::vector<Brask::ConfigMapping*>& list) {
        if (!item.IsMap())
            return false;
        list.push_back(&item.AsMapping());
        return true;
    });
}

bool StateInts(const Brask::ConfigMapping& tree, const char* key, std::vector<int>& out)
{
    return StateSeq(tree, key, out, [](Brask::Config& item, std::vector<int>& list) {
        // Any scalar passes and is converted by AsInt; only maps, sequences and empty items make
        // the list fail.
        if (!item.IsScalar())
            return false;
        list.push_back(item.AsInt());
        return true;
    });
}

Brask::Ptr<Brask::ConfigSequence> StateIntList(const std::vector<int>& ids)
{
    Brask::Ptr<Brask::ConfigSequence> list = new Brask::ConfigSequence();
    for (int id : ids)
        list->AddScalar(id);
    return list;
}

// The mapping returned is still owned by files. On null the error is already filled in, so a
// loader can simply return false.
Brask::ConfigMapping* StateTree(const StateFiles& files, const std::string& key, std::string& error)
{
    auto found = files.find(key);
    if (found == files.end() || !found->second || !found->second->IsMap()) {
        error = "the file " + (key.empty() ? std::string("of the part") : key) + " is missing";
        return nullptr;
    }
    return &found->second->AsMapping();
}

} // namespace TestServer
