/*
 * Gives the session tests a game they can start, step and look into without a display or real save
 * folder. SetUp makes a new temporary folder for each test, maps the ram drive to it, and then
 * builds the game and its session on top. A test usually stores texts or signs in first, turns
 * YAML into a configuration, starts the session with it and reads the seats back as plain lists.
 * TearDown takes it apart in reverse order, so nothing carries over to the next test.
 */
#pragma once
// A headless game object over temporary drives (saves go to ram://saves/)
// with a fresh game session made current; configurations are built from
// YAML texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BraskBaseGame.h"
#include "BraskStringManager.h"
#include "QORProfiles.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace SessionTest {

inline Brask::Ptr<Brask::Config> Yaml(const std::string& text) {
    return Brask::Config::LoadFromYamlString(text.c_str(), (int)text.size());
}

class SessionWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vurn-session-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "ram" / "saves");
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        // The file system is started on its own here, so its device flag is set by hand; TearDown
        // clears it again.
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);

        game = new VURN::Game();
        game->SetHeadless(true);
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("savePath", "ram://saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    }

    // GoogleTest calls this even when an assertion in SetUp failed, hence the null checks. The
    // session goes before the game it was built with, and the game before the file system.
    void TearDown() override {
        if (session)
            session->CleanUp();
        session = nullptr;
        if (game)
            game->changeGameSession(nullptr, true);
        game = nullptr;
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        // With an error code the removal reports trouble there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void SetText(const char* table, const char* key, const char* text) {
        // The table as loaded (empty without its file), then the text.
        Brask::Ptr<Brask::StringManager> store = game->GetStringManager(table);
        // A failed assertion leaves just this helper; the test is marked failed but runs on.
        ASSERT_TRUE(store) << table;
        store->SetText(key, text);
    }

    // The profile signed in online as `userId`.
    void SignIn(int32_t userId) {
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->onlineAccount = new Brask::OnlineAccount();
        profile->onlineAccount->userId = userId;
        profile->name = "Ann";
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
    }

    // A configuration read from its YAML tree form.
    static Brask::Ptr<VURN::SessionConfig> Config(const std::string& yaml) {
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        Brask::Ptr<Brask::Config> tree = Yaml(yaml);
        // A text that can't be read or loaded fails the test and prints the YAML, yet the object
        // is still returned, so callers don't get null.
        EXPECT_TRUE(tree && config->LoadFromConfig(tree.get(), false)) << yaml;
        return config;
    }

    std::vector<std::string> SeatNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            names.push_back(session->GetPlayer(i)->GetName().c_str());
        return names;
    }

    std::vector<int> SeatLevels() const {
        std::vector<int> levels;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            levels.push_back(session->GetVURNPlayer(i)->GetAILevel());
        return levels;
    }

    std::vector<Brask::Color> SeatColors() const {
        std::vector<Brask::Color> colors;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            colors.push_back(session->GetVURNPlayer(i)->GetPlayerColor());
        return colors;
    }

    // Advances the game by one update; 16 milliseconds is about one frame at 60 per second.
    void Frame(float ms = 16.0f) { game->update(ms); }

    std::filesystem::path root;
    Brask::Ptr<VURN::Game> game;
    Brask::Ptr<VURN::GameSession> session;
};

} // namespace SessionTest
