// The profiles an account keeps on the game server: the list, the download
// of one stored profile (its archive and record) and the upload of one,
// stored under its name and acknowledged. Also the scripted "overwrite" of
// the next achievement synchronisation answer.
#include "TestServer.h"

#include "TestServerLog.h"

#include <map>
#include <memory>

namespace TestServer {

namespace {

// An upload larger than this is refused, as a real server would.
constexpr int kMaxUploadBytes = 8 << 20;

struct StoredProfile {
    Brask::String file;
    Brask::Ptr<Brask::Config> conf;
    long long time = 0;
    Brask::String device;
};

struct ProfilesBook {
    // user name -> stored name -> profile, in name order
    std::map<std::string, std::map<std::string, StoredProfile>> profiles;
};

Brask::ConfigMapping* dataOf(Brask::ConfigMapping& message)
{
    return message.HasMap("data") ? &message.GetValue("data")->AsMapping() : nullptr;
}

void answerList(Server& server, ProfilesBook& book, User& user)
{
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    answer->Add("list", list);
    for (const auto& [name, stored] : book.profiles[user.name]) {
        Brask::Ptr<Brask::ConfigMapping> entry = new Brask::ConfigMapping();
        entry->Set("name", name.c_str());
        entry->Set("time", stored.time);
        entry->Set("device", stored.device);
        list->Add(entry.get());
    }
    server.SendTyped(user, "QOR_ServerProfilesListMsg", answer.get());
}

void answerDownload(Server& server, ProfilesBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = dataOf(message);
    const std::string name = data ? data->GetValueAsString("name", "").c_str() : "";
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("name", name.c_str());
    auto& stored = book.profiles[user.name];
    auto found = stored.find(name);
    if (found == stored.end()) {
        // An empty archive: the client refuses it and reports a failure.
        Log("profile '" + name + "' of " + user.name + " asked for but not stored");
        answer->Set("file", "");
    } else {
        answer->Set("file", found->second.file);
        if (found->second.conf)
            answer->Add("conf", found->second.conf.get());
    }
    server.SendTyped(user, "QOR_DownloadProfileMsg", answer.get());
}

void takeUpload(Server& server, ProfilesBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = dataOf(message);
    if (!data)
        return;
    const std::string name = data->GetValueAsString("name", "").c_str();
    const Brask::String file = data->GetValueAsString("file", "");
    if (name.empty() || file.getLength() > kMaxUploadBytes) {
        Log("profile upload of " + user.name + " refused: " +
            (name.empty() ? std::string("no name") : std::to_string(file.getLength()) + " bytes"));
        return;
    }
    StoredProfile& stored = book.profiles[user.name][name];
    stored.file = file;
    stored.conf = data->HasKey("conf") ? data->GetValue("conf") : nullptr;
    stored.time = data->GetValueAsLLInt("tm", 0);
    stored.device = data->GetValueAsString("device", "");
    Log("profile '" + name + "' of " + user.name + " stored (" + std::to_string(file.getLength()) + " bytes)");
    server.SendTyped(user, "QOR_UploadProfileAck", Brask::Ptr<Brask::Config>(new Brask::ConfigMapping()));
}

// {"user", "name"}: the stored record and archive size, for tests.
HttpAnswer storedProfile(ProfilesBook& book, Server& server, Brask::ConfigMapping& command)
{
    const std::string userName = command.GetValueAsString("user", "").c_str();
    User* user = server.FindUser(userName);
    if (!user)
        return ErrorAnswer(404, "unknown user " + userName);
    auto& stored = book.profiles[user->name];
    auto found = stored.find(command.GetValueAsString("name", "").c_str());
    if (found == stored.end())
        return ErrorAnswer(404, "no such profile");
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("ok", true);
    answer->Set("fileBytes", found->second.file.getLength());
    answer->Set("time", found->second.time);
    answer->Set("device", found->second.device);
    if (found->second.conf)
        answer->Add("conf", found->second.conf.get());
    return JsonAnswer(*answer);
}

} // namespace

void InstallProfileFeatures(Server& server)
{
    auto book = std::make_shared<ProfilesBook>();
    server.OnMessage("QOR_AskProfilesList", [&server, book](User& user, Brask::ConfigMapping&) {
        answerList(server, *book, user);
    });
    server.OnMessage("QOR_AskDownloadProfileMsg", [&server, book](User& user, Brask::ConfigMapping& message) {
        answerDownload(server, *book, user, message);
    });
    server.OnMessage("QOR_UploadProfileMsg", [&server, book](User& user, Brask::ConfigMapping& message) {
        takeUpload(server, *book, user, message);
    });
    server.OnControl("stored_profile", [&server, book](Brask::ConfigMapping& command) {
        return storedProfile(*book, server, command);
    });
    // {"user", "on"}: the next synchronisation answer asks for everything.
    server.OnControl("achievement_overwrite", [&server](Brask::ConfigMapping& command) {
        User* user = server.FindUser(command.GetValueAsString("user", "").c_str());
        if (!user)
            return ErrorAnswer(404, "unknown user");
        user->state->Set("achievementOverwrite", command.GetValueAsBool("on", true));
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        answer->Set("ok", true);
        return JsonAnswer(*answer);
    });
}

} // namespace TestServer
