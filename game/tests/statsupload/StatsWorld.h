#pragma once
// The windows world (game object on the Noop renderer, rom tree, temporary
// "ram://") with an active profile "Ann" whose folder holds the statistics,
// the game's statistics uploader, and helpers to read and write that folder.
#include "BraskNetClient.h"
#include "QORProfiles.h"
#include "VURNCustomGameStat.h"
#include "VURNStatsUploader.h"
#include "WindowsWorld.h"

#include <fstream>
#include <iterator>
#include <string>

namespace StatsTest {

// A net client that reports itself connected (its socket goes to a closed
// loopback port; nothing is sent on it), or one in that state without a
// socket, which is not connected.
class ConnectedClient : public Brask::NetClient {
public:
    ConnectedClient(Brask::BaseGame* game, bool withSocket) : Brask::NetClient(game) {
        if (withSocket)
            webSocket = Brask::WebSocket("wss://127.0.0.1:9/");
        state = CONNECTED;
    }
};

class StatsGame : public WindowsTest::WindowsGame {
public:
    void Connect(bool withSocket = true) { netClient = new ConnectedClient(this, withSocket); }
};

class World : public WindowsTest::World {
protected:
    WindowsTest::WindowsGame* NewGame() override { return new StatsGame(); }

    void SetUp() override {
        WindowsTest::World::SetUp();
        profile = new QOR::Profile();
        profile->name = "Ann";
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
    }
    void TearDown() override {
        profile = nullptr;
        WindowsTest::World::TearDown();
    }

    StatsGame& Game() { return static_cast<StatsGame&>(*game); }
    // A new uploader for the active profile, as after a profile change.
    VURN::StatsUploader& Uploader() {
        if (!game->GetStatsUploader())
            game->RecreatStatsUploader();
        return *game->GetStatsUploader();
    }
    void SignInOnline() {
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = 77;
        profile->onlineAccount->loginServerIndex = 0;
    }

    // A path of the profile's folder on the host.
    std::filesystem::path Host(const std::string& inProfile) const {
        return root / "ram" / "profiles" / "ann" / inProfile;
    }
    void WriteHost(const std::string& inProfile, const std::string& bytes) const {
        std::filesystem::create_directories(Host(inProfile).parent_path());
        std::ofstream(Host(inProfile), std::ios::binary) << bytes;
    }
    std::string ReadHost(const std::string& inProfile) const {
        std::ifstream in(Host(inProfile), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool HostHas(const std::string& inProfile) const { return std::filesystem::exists(Host(inProfile)); }

    Brask::Ptr<QOR::Profile> profile;
};

} // namespace StatsTest
