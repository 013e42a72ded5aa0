/*
 * Converts the profile cloud messages to and from config mappings, so that a profile's archive,
 * its record and the list of stored profiles can travel between device and server. For sending, a
 * message builds a fresh mapping; on receipt, Init fills a message that has content and ignores a
 * tree that is not a mapping. A profile record is attached by shared reference rather than rebuilt
 * field by field. The class names serve both for type checks by address and for registration.
 */
#include "QORProfileCloudMessages.h"

#include "BraskFile.h"
#include "BraskMessageFactory.h"
#include "QORMessageReading.h"

#include <utility>

namespace QOR {

using namespace MessageReading;

const char* const AskProfilesList::CLASS_NAME = "QOR_AskProfilesList";
const char* const ServerProfilesListMsg::CLASS_NAME = "QOR_ServerProfilesListMsg";
const char* const AskDownloadProfileMsg::CLASS_NAME = "QOR_AskDownloadProfileMsg";
const char* const DownloadProfileMsg::CLASS_NAME = "QOR_DownloadProfileMsg";
const char* const UploadProfileMsg::CLASS_NAME = "QOR_UploadProfileMsg";
const char* const UploadProfileAck::CLASS_NAME = "QOR_UploadProfileAck";
bool AskProfilesList::_registeredInMessageFactory = false;
bool ServerProfilesListMsg::_registeredInMessageFactory = false;
bool AskDownloadProfileMsg::_registeredInMessageFactory = false;
bool DownloadProfileMsg::_registeredInMessageFactory = false;
bool UploadProfileMsg::_registeredInMessageFactory = false;
bool UploadProfileAck::_registeredInMessageFactory = false;

namespace {

Brask::Ptr<Brask::ConfigMapping> NewMapping() { return Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping()); }

// Pointers are compared, not text, so callers must pass the class-name constants. A message
// answers to its own name and to the two base names; the name of a sibling message gives false.
bool IsCloudMessage(const char* className, const char* own) {
    return className == own || className == Brask::NetMessageObject_ClassName || className == Brask::NetMessage_ClassName;
}

} // namespace

// ---- one stored profile ----

void ServerProfileInfo::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* map = Mapping(tree);
    if (!map)
        return;
    // A missing key leaves its field alone, so a new object keeps empty text or 0 there.
    ReadString(*map, "name", name);
    ReadLLInt(*map, "time", time);
    ReadString(*map, "device", device);
}

Brask::Ptr<Brask::Config> ServerProfileInfo::CreateDataConfig() const {
    Brask::Ptr<Brask::ConfigMapping> map = NewMapping();
    map->AddScalar("name", name);
    map->AddScalar("time", (long long)time);
    map->AddScalar("device", device);
    return Brask::Ptr<Brask::Config>(map.get());
}

// ---- the list ----

bool AskProfilesList::Is(const char* className) const { return IsCloudMessage(className, CLASS_NAME); }

// The request has no fields; its type alone says what is asked.
Brask::Ptr<Brask::Config> AskProfilesList::CreateDataConfig(int) { return Brask::Ptr<Brask::Config>(NewMapping().get()); }

// Construction also takes over the session id and keep flag; the assignments below change the list
// alone.
ServerProfilesListMsg::ServerProfilesListMsg(const ServerProfilesListMsg& other)
    : Brask::NetMessageObject(other.sessionId, other.keep), list(other.list) {}

ServerProfilesListMsg::ServerProfilesListMsg(ServerProfilesListMsg&& other) noexcept
    : Brask::NetMessageObject(other.sessionId, other.keep) {
    // The new list is still empty, so the swap takes the entries without copying them and leaves
    // the source empty.
    list.swap(other.list);
}

ServerProfilesListMsg& ServerProfilesListMsg::operator=(const ServerProfilesListMsg& other) {
    if (this != &other)
        list = other.list;
    return *this;
}

ServerProfilesListMsg& ServerProfilesListMsg::operator=(ServerProfilesListMsg&& other) noexcept {
    // The source receives this message's old list, which lives on until the source is changed or
    // destroyed.
    list.swap(other.list);
    return *this;
}

bool ServerProfilesListMsg::Is(const char* className) const { return IsCloudMessage(className, CLASS_NAME); }

void ServerProfilesListMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* map = Mapping(tree);
    if (!map || !map->HasSeq("list"))
        return;
    // Entries are appended, so a second Init on the same message adds to the first list. An item
    // that is not a mapping still adds an empty entry: three items give three entries.
    for (const Brask::Ptr<Brask::Config>& item : map->GetValueAsSeq("list")) {
        ServerProfileInfo info;
        info.Init(item.get());
        list.push_back(std::move(info));
    }
}

Brask::Ptr<Brask::Config> ServerProfilesListMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map = NewMapping();
    Brask::ConfigSequence* items = new Brask::ConfigSequence();
    // The mapping owns the sequence from here on, so the raw pointer stays valid while the entries
    // are added.
    map->Add("list", items);
    for (const ServerProfileInfo& info : list)
        items->Add(info.CreateDataConfig().get());
    return Brask::Ptr<Brask::Config>(map.get());
}

// ---- download ----

bool AskDownloadProfileMsg::Is(const char* className) const { return IsCloudMessage(className, CLASS_NAME); }

void AskDownloadProfileMsg::Init(Brask::Config* tree) {
    if (const Brask::ConfigMapping* map = Mapping(tree))
        ReadString(*map, "name", name);
}

Brask::Ptr<Brask::Config> AskDownloadProfileMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map = NewMapping();
    map->AddScalar("name", name);
    return Brask::Ptr<Brask::Config>(map.get());
}

bool DownloadProfileMsg::Is(const char* className) const { return IsCloudMessage(className, CLASS_NAME); }

void DownloadProfileMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* map = Mapping(tree);
    if (!map)
        return;
    ReadString(*map, "file", file);
    ReadString(*map, "name", name);
    // The record node is shared with the received tree, so it can outlive that tree, and a change
    // made through one shows in the other.
    if (map->HasKey("conf"))
        conf = map->GetValue("conf");
}

Brask::Ptr<Brask::Config> DownloadProfileMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map = NewMapping();
    map->AddScalar("file", file);
    map->AddScalar("name", name);
    if (conf)
        map->Add("conf", conf.get());
    return Brask::Ptr<Brask::Config>(map.get());
}

// ---- upload ----

bool UploadProfileMsg::Is(const char* className) const { return IsCloudMessage(className, CLASS_NAME); }

void UploadProfileMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* map = Mapping(tree);
    if (!map)
        return;
    ReadString(*map, "file", file);
    ReadString(*map, "name", name);
    ReadString(*map, "device", device);
    // The key is "tm" here but "time" in a list entry; reader and writer must keep each spelling.
    ReadLLInt(*map, "tm", time);
    if (map->HasKey("conf"))
        conf = map->GetValue("conf");
}

Brask::Ptr<Brask::Config> UploadProfileMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> map = NewMapping();
    map->AddScalar("file", file);
    map->AddScalar("name", name);
    map->AddScalar("device", device);
    map->AddScalar("tm", (long long)time);
    if (conf)
        map->Add("conf", conf.get());
    return Brask::Ptr<Brask::Config>(map.get());
}

bool UploadProfileMsg::SetFile(const char* path) {
    Brask::File source;
    if (!path || !source.open(path, "rb", true))
        return false;
    const int size = source.getFileSize();
    if (size < 0)
        return false;
    // The bytes go into a local string first, so a failed read leaves the previous content of the
    // message in place.
    Brask::String bytes;
    char* buffer = bytes.setLength((unsigned long)size);
    // An empty file skips the read and succeeds with an empty string; for a 10-byte file the
    // string is sized to 10 and read into directly.
    if (size > 0 && !source.read(buffer, size))
        return false;
    file = std::move(bytes);
    return true;
}

bool UploadProfileAck::Is(const char* className) const { return IsCloudMessage(className, CLASS_NAME); }

// An acknowledgement carries nothing but its type.
Brask::Ptr<Brask::Config> UploadProfileAck::CreateDataConfig(int) { return Brask::Ptr<Brask::Config>(NewMapping().get()); }

void RegisterProfileCloudMessages() {
    using Brask::RegisterMessageClass;
    // Registration takes the same constants that Is and GetQORClassName use, so a new message type
    // needs its line here as well as its constant.
    RegisterMessageClass<AskProfilesList>(AskProfilesList::CLASS_NAME);
    RegisterMessageClass<ServerProfilesListMsg>(ServerProfilesListMsg::CLASS_NAME);
    RegisterMessageClass<AskDownloadProfileMsg>(AskDownloadProfileMsg::CLASS_NAME);
    RegisterMessageClass<DownloadProfileMsg>(DownloadProfileMsg::CLASS_NAME);
    RegisterMessageClass<UploadProfileMsg>(UploadProfileMsg::CLASS_NAME);
    RegisterMessageClass<UploadProfileAck>(UploadProfileAck::CLASS_NAME);
}

} // namespace QOR
