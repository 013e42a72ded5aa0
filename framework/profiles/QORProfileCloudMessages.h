#pragma once
// The messages that carry copies of local profiles between the device and
// the game server: the list of the user's stored profiles, the download of
// one of them (its packed folder and record) and the upload of one, with
// its acknowledgement. Only the profiles cloud provider sends and reads them.
#include "BraskNetMessageObject.h"
#include "BraskString.h"

#include <cstdint>
#include <vector>

namespace QOR {

// One profile stored on the server, as the list gives it.
struct ServerProfileInfo {
    Brask::String name;
    int64_t time = 0;
    Brask::String device;

    // Keys only when present; anything but a mapping reads as empty.
    void Init(Brask::Config* tree);
    Brask::Ptr<Brask::Config> CreateDataConfig() const;
};

class AskProfilesList : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_AskProfilesList"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
};

class ServerProfilesListMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_ServerProfilesListMsg"
    static bool _registeredInMessageFactory;

    ServerProfilesListMsg() = default;
    ServerProfilesListMsg(const ServerProfilesListMsg& other);
    ServerProfilesListMsg(ServerProfilesListMsg&& other) noexcept;
    // Copying copies the list; moving swaps the two lists (a new message
    // starts empty, so it takes the source's list and leaves it none).
    ServerProfilesListMsg& operator=(const ServerProfilesListMsg& other);
    ServerProfilesListMsg& operator=(ServerProfilesListMsg&& other) noexcept;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Appends the items of "list"; a list that is no sequence adds none.
    void Init(Brask::Config* tree) override;
    // "list" is written also when empty.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::vector<ServerProfileInfo> list;
};

class AskDownloadProfileMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_AskDownloadProfileMsg"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String name;
};

class DownloadProfileMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_DownloadProfileMsg"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    // "conf" is left out when there is none.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String name;
    Brask::String file; // the zip archive's bytes
    Brask::Ptr<Brask::Config> conf; // the profile record, shared
};

class UploadProfileMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UploadProfileMsg"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    // "tm" as a 64-bit number; "conf" is left out when there is none.
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
    // The whole file, zero bytes included; false (and "file" unchanged)
    // when it cannot be read.
    bool SetFile(const char* path);

    Brask::String name;
    Brask::String device;
    Brask::String file;
    int64_t time = 0;
    Brask::Ptr<Brask::Config> conf;
};

class UploadProfileAck : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UploadProfileAck"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;
};

// Makes the six type names known to the message factory; more calls change nothing.
void RegisterProfileCloudMessages();

} // namespace QOR
