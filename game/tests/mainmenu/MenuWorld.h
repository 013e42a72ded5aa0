#pragma once
// The main menu as the game's main scene at 2048 x 1536, for the profile
// "ann" whose saves live in "profiles/ann/saves/" on "ram://", with the
// texts equal to their keys and the usage events recorded. Driven as a
// person drives it: taps and swipes through the gesture engine, keys
// through the game's keyboard handling.
#include "AvatarWorld.h"

#include "BraskFile.h"
#include "QOREventSaver.h"
#include "RecordingAnalytics.h"
#include "VURNGameEvent.h"
#include "VURNGameSession.h"
#include "VURNKeyTexts.h"
#include "VURNMenuScene1.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNSessionConfig.h"
#include "s3eKeyboard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace MenuTest {

// Remembers the saves it is asked to load instead of loading them.
class MenuGame : public WindowsTest::WindowsGame {
public:
    bool LoadGameFromFile(const Brask::String& name) override {
        loaded.emplace_back(name.c_str());
        return true;
    }
    void SendClientOnlineState(Brask::BraskOnlineState::OnlineState state,
                               Brask::Ptr<Brask::ConfigMapping> data) override {
        onlineStates.push_back(int(state));
        WindowsTest::WindowsGame::SendClientOnlineState(state, data);
    }
    void CheckForConnectedAccounts() override {
        ++accountLookups;
        WindowsTest::WindowsGame::CheckForConnectedAccounts();
    }
    std::vector<std::string> loaded;
    std::vector<int> onlineStates;
    int accountLookups = 0;
};

class MenuWorld : public AvatarTest::World {
protected:
    WindowsTest::WindowsGame* NewGame() override { return new MenuGame(); }

    void SetUp() override {
        AvatarTest::World::SetUp();
        VURNTest::UseKeysAsTexts(*game);
        game->GetAnalytics().SetInterface(&events);
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("version", WindowsTest::kConfigVersion);
        settings->Set("savePath", "saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        profile = new VURN::Profile();
        profile->name = "ann";
        profile->gender = Brask::GENDER_FEMALE;
        profile->favouriteColor = Brask::COLOR_RED;
        Brask::Ptr<QOR::Profiles> store(new VURN::Profiles());
        store->AddProfile(profile.get(), true);
        game->SetProfiles(store);
        saves = root / "ram" / "profiles" / "ann" / "saves";
        std::filesystem::create_directories(saves);
        SeenNewsVersion(1000000);
    }
    void TearDown() override {
        menu = nullptr;
        game->GetAnalytics().SetInterface(nullptr);
        profile = nullptr;
        AvatarTest::World::TearDown();
    }

    // The menu takes the host scene's place, as the start-up opens it.
    void OpenMenu() {
        game->RemoveScene(scene.get(), false);
        menu = VURN::MenuScene1::Create();
        game->SetMainScene(menu.get());
        game->AddScene(menu.get());
        Frames(10);
    }
    // The version whose news the player has seen; 0 removes the record.
    void SeenNewsVersion(int version) {
        if (version == 0) {
            Brask::File::fileDelete("seenNews.yaml");
            return;
        }
        Brask::Ptr<Brask::ConfigMapping> seen(new Brask::ConfigMapping());
        seen->Set("version", version);
        ASSERT_TRUE(seen->SaveAsFile("seenNews.yaml", Brask::Config::COMPRESSION_NONE));
    }
    MenuGame& Game() const { return static_cast<MenuGame&>(*game); }

    void TapOn(QOR::Component* component) {
        ASSERT_NE(nullptr, component);
        const CIwFVec2 at = CentreOf(*component);
        Tap(at.x, at.y);
    }
    // A quick stroke over three frames, then the page animation's time.
    void Swipe(float x, float y, float dx, float dy) {
        Button(true, x, y);
        Frame(16);
        Move(x + dx / 2, y + dy / 2);
        Frame(16);
        Move(x + dx, y + dy);
        Frame(16);
        Button(false, x + dx, y + dy);
        Frames(40);
    }
    void Key(s3eKey code) {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{code, pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(40);
    }
    bool Logged(const std::string& code) const {
        return std::find(events.events.begin(), events.events.end(), code) != events.events.end();
    }

    // The autosave of a game type: its session information with `players`
    // seats and an event log of `count` events; either may be left out.
    void Autosave(int type, int players, int count, bool info = true, bool log = true) {
        const Brask::String name = Brask::String("autosave") + VURN::GameSession::GetNameOfTypeGame(type);
        if (info) {
            VURN::SessionConfig config;
            for (int i = 0; i < players; ++i)
                config.AddConfigPlayer(Brask::String::Format("p%d", i), false, Brask::GENDER_MALE,
                                       "avatars/common/01.png", Brask::Color(i + 1), i == 0, false, false, i > 0,
                                       false, i + 1, nullptr);
            config.gameType = type;
            ASSERT_TRUE(config.SaveToFile(QOR::EventSaver().GetFilePath(name).c_str()));
        }
        if (log) {
            QOR::EventSaver saver;
            for (int i = 0; i < count; ++i)
                saver.AddEvent(Brask::Ptr<Brask::BaseEvent>(new VURN::EventUndo()));
            ASSERT_TRUE(saver.SaveEvents(name));
        }
    }
    bool Saved(const std::string& file) const { return std::filesystem::exists(saves / file); }

    QORTest::RecordingAnalytics events;
    Brask::Ptr<VURN::Profile> profile;
    Brask::Ptr<VURN::MenuScene1> menu;
    std::filesystem::path saves;
};

} // namespace MenuTest
