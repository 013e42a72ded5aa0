#pragma once
// One computer of a player: the game object with the profile store, the
// achievements and the profile cloud provider, its own drive, and its own
// connection to the test server. Sends go into frames of that connection;
// the frames read are handed to the providers and their acknowledgements
// to the achievements, as the net client does.
#include "BraskBaseGame.h"
#include "BraskConfigLoader.h"
#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "QORAchievements.h"
#include "TestServerClient.h"
#include "TestServerFrames.h"
#include "VURNGame.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNProfilesCloudData.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace CloudOnline {

const char* const kDefinitions = R"(
- name: n_pacts
  points: 10
  objectivesCount: 5
- name: first_win
  points: 5
  objectivesCount: 1
)";

class OnlineAchievements : public QOR::Achievements {
public:
    bool IsConnectedToServer() const override { return connected; }
    void OnAchievementCompleted(QOR::Achievement* achievement) override { completed.push_back(achievement->GetName().c_str()); }
    bool connected = false;
    std::vector<std::string> completed; // the popups the game would show
};

class Heard : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        names.push_back(event->GetQORClassName());
    }
    size_t Count(const char* name) const { return (size_t)std::count(names.begin(), names.end(), name); }
    std::vector<std::string> names;
};

class Computer : public VURN::Game {
public:
    // A computer whose drive is `folder`, with one profile of that name, active.
    Computer(const std::filesystem::path& folder, const char* profileName) : folder(folder) {
        std::filesystem::create_directories(folder);
        Act();
        store = new VURN::Profiles();
        SetProfiles(store);
        Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->name = profileName;
        store->AddProfile(profile.get(), true);
        Brask::Ptr<Brask::Config> definitions = Brask::Config::LoadFromYamlString(kDefinitions);
        Brask::ConfigLoader::Save(definitions.get(), "ram://defs/achi", "");
        achievements = new OnlineAchievements();
        achievements->SetDefinitionsPath("ram://defs/achi");
        AddDataProvider(achievements.get());
        ResetAchievements();
        cloud = new VURN::ProfilesCloudData();
        AddDataProvider(cloud.get());
        cloud->RegisterListener(&heard);
        achievements->RegisterListener(&heard);
    }

    // The running game, on its own drive.
    void Act() {
        Brask::currentGame = this;
        s3eFileSetDrivePrefix("ram://", folder.c_str());
    }

    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short* outId, bool) override {
        sentTypes.push_back(message.GetQORClassName());
        if (message.Is(QOR::UploadProfileMsg::CLASS_NAME))
            uploads.push_back(static_cast<QOR::UploadProfileMsg&>(message));
        if (message.Is(QOR::SynchronizeAchievementsMsg::CLASS_NAME)) {
            std::vector<std::string> names;
            for (const QOR::AchievementBrief& brief : static_cast<QOR::SynchronizeAchievementsMsg&>(message).list)
                names.push_back(brief.name.c_str());
            syncUploads.push_back(names);
        }
        if (!socket || !TestServerFrames::SendTyped(*socket, message, protocol, accountNextId))
            return false;
        if (outId)
            *outId = accountNextId;
        mine.push_back(accountNextId++);
        return true;
    }

    // Connects as the account's user and tells the providers, as a sign-in does.
    bool SignIn(const std::string& user, int userId) {
        Act();
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        TestServerClient::Reply issued = TestServerClient::Control(
            server, "{\"command\":\"issue_token\",\"user\":" + TestServerClient::Quoted(user) +
                        ",\"login\":" + TestServerClient::Quoted(user) + ",\"userID\":" + std::to_string(userId) + "}");
        Brask::Ptr<Brask::Config> reply = Brask::Config::LoadFromJsonString(issued.body.c_str());
        if (issued.status != 200 || !reply || !reply->IsMap())
            return false;
        const std::string token = reply->AsMapping().GetValueAsString("token", "").c_str();
        // The account's devices share one sequence of message ids on the server.
        accountNextId = (uint16_t)(reply->AsMapping().GetValueAsInt("lastReceivedId", 0) + 1);
        protocol = server.protocol;
        mine.clear();
        connected = false;
        socket = std::make_unique<Brask::WebSocket>(server.GameUrl(token).c_str());
        if (!PollUntil([&] { return connected; }))
            return false;
        achievements->connected = true;
        account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = user.c_str();
        account->onlineState = Brask::BraskOnlineState::IN_LOBBY;
        GetActiveProfile()->onlineAccount = account;
        OnLoginNotifyProviders(account.get());
        return true;
    }
    void SignOut() {
        Act();
        socket.reset();
        achievements->connected = false;
        OnConnectionLost();
    }

    bool PollUntil(const std::function<bool()>& done, int ms = 8000) {
        return TestServerFrames::PollUntil(done, [&] { Act(); }, [&] { return socket && PollOnce(); }, ms);
    }
    // Reads for a moment, to see that nothing more comes.
    void Drain(int ms = 300) { PollUntil([] { return false; }, ms); }
    size_t Sent(const char* type) const { return (size_t)std::count(sentTypes.begin(), sentTypes.end(), type); }

    std::filesystem::path folder;
    Brask::Ptr<VURN::Profiles> store;
    Brask::Ptr<OnlineAchievements> achievements;
    Brask::Ptr<VURN::ProfilesCloudData> cloud;
    Brask::Ptr<Brask::OnlineAccount> account;
    Heard heard;
    std::vector<std::string> sentTypes;
    std::vector<QOR::UploadProfileMsg> uploads;
    std::vector<std::vector<std::string>> syncUploads; // the names of each synchronisation sent

private:
    bool PollOnce() {
        Brask::WebSocketEvent event = socket->Poll();
        if (event.GetEventType() == 1)
            return true;
        if (event.GetEventType() != 4)
            return false;
        uint16_t ack = 0;
        const bool read = TestServerFrames::ReadFrame(event, ack, [&](Brask::NetMessageConfig& config) {
            if (std::string(config.GetMessageID().c_str()) == "Brask_ClientConnectedMsg")
                connected = true;
            GetNetClient()->GetMessages().InvokeListeners(config);
        });
        if (!read)
            return true;
        // Every id of ours up to the acknowledged one was taken by the server.
        while (!mine.empty() && (int16_t)(uint16_t)(ack - mine.front()) >= 0) {
            achievements->OnAckMessage(mine.front());
            mine.erase(mine.begin());
        }
        return true;
    }

    std::unique_ptr<Brask::WebSocket> socket;
    int protocol = 350;
    std::vector<uint16_t> mine; // sent, not yet acknowledged
    bool connected = false;
    static inline uint16_t accountNextId = 1;
};

} // namespace CloudOnline
