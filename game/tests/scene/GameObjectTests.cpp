// What the game object keeps for the board and the menus: the names of the
// saved games in the active profile's folder and the offline rulebook.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BraskConfig.h"
#include "BraskOptions.h"
#include "BraskResourceManager.h"
#include "QORProfiles.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace {

// Gives each test a game on a temporary folder of its own, with the ram and rom drives mapped to
// subfolders. The tests create files with the standard library and the game finds them through its
// drive paths, so both must agree on these two subfolders.
class GameObject : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it made back into the pattern, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/vurn-game-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "ram" / "saves");
        std::filesystem::create_directories(root / "rom");
        // The file layer and both drives must be ready before the game gets its options, whose
        // path already lies on the ram drive.
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", (root / "rom").c_str()), S3E_RESULT_SUCCESS);
        game = new VURN::Game();
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        // The save folder is relative and ends in a slash, since file names are joined straight
        // onto it: saves/ gives saves/pap_reload.config.
        settings->Set("savePath", "saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    }

    void TearDown() override {
        // The game is let go while the file layer is still up, and the folder is removed last,
        // when nothing uses the drives any more.
        game = nullptr;
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        // With an error code passed in, a failed clean-up does not throw out of the teardown.
        std::filesystem::remove_all(root, ignored);
    }

    void SignIn() {
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Ann";
        // From here on save paths start with profiles/Ann/ before the configured saves/ folder.
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
    }

    void Touch(const std::filesystem::path& path) {
        // An output stream does not create missing folders, so the parents come first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    std::filesystem::path root;
    Brask::Ptr<VURN::Game> game;
};

TEST_F(GameObject, AutosaveNamesFollowTheGameTypeAndTheFilesThere) {
    // Without a profile the two paths behave differently: an autosave has no name at all, while
    // the reload configuration falls back to the plain save folder.
    EXPECT_STREQ("", game->GetSaveFilePath(VURN::GameSession::GTSinglePlayer, true).c_str()) << "no profile";
    EXPECT_STREQ("saves/pap_reload.config", game->GetPapReloadConfigPath().c_str()) << "the folder without a profile";
    SignIn();
    EXPECT_STREQ("profiles/Ann/saves/autosavesingleplayer.events",
                 game->GetSaveFilePath(VURN::GameSession::GTSinglePlayer, true).c_str());
    EXPECT_STREQ("profiles/Ann/saves/autosavetutorial.info",
                 game->GetSaveFilePath(VURN::GameSession::GTTutorial, false).c_str());
    // The file is made under ann while the expected path says Ann. On a case-sensitive disk it is
    // found only because the file layer lowers the name; the path handed back keeps the profile's
    // spelling.
    Touch(root / "ram/profiles/ann/saves/autosavesingleplayer.info2");
    EXPECT_STREQ("profiles/Ann/saves/autosavesingleplayer.info2",
                 game->GetSaveFilePath(VURN::GameSession::GTSinglePlayer, false).c_str());
    // The info2 file from the step before is still there, so this shows the order of preference:
    // v2 before info2, and info when neither exists.
    Touch(root / "ram/profiles/ann/saves/autosavesingleplayer.v2");
    EXPECT_STREQ("profiles/Ann/saves/autosavesingleplayer.v2",
                 game->GetSaveFilePath(VURN::GameSession::GTSinglePlayer, false).c_str());
    EXPECT_STREQ("profiles/Ann/saves/autosave.events", game->GetSaveFilePath(9, true).c_str()) << "an unknown type";
    EXPECT_STREQ("profiles/Ann/saves/pap_reload.config", game->GetPapReloadConfigPath().c_str());
    EXPECT_STREQ("tut_chap12", VURN::Game::GetTutorialChapterSaveFile(12).c_str());
}

TEST_F(GameObject, TheRulebookPrefersTheLanguageThenADownloadThenEnglish) {
    // The files created below pile up and none is removed, so each new one must win over all those
    // before it: English on ram, then German on rom, then German on ram. With no file at all the
    // path is empty.
    EXPECT_STREQ("", game->GetRulebookPath().c_str());
    game->GetOptions()->SetLanguage("DE", false);
    Touch(root / "ram/rulebook/manual_en/index.html");
    EXPECT_STREQ("ram://rulebook/manual_en/index.html", game->GetRulebookPath().c_str());
    Touch(root / "rom/rulebook/manual_de/index.html");
    EXPECT_STREQ("rom://rulebook/manual_de/index.html", game->GetRulebookPath().c_str());
    Touch(root / "ram/rulebook/manual_de/index.html");
    EXPECT_STREQ("ram://rulebook/manual_de/index.html", game->GetRulebookPath().c_str());
}

TEST(MissingArt, IsLoggedOncePerPathAndKind) {
    // A report counts as new by kind and path together, so the same path as a texture is reported
    // again. The memory outlives a single call and is not reset here; the first line holds only
    // while nothing else in the same run has reported this atlas.
    EXPECT_TRUE(Brask::ResourceManager::ReportMissing("atlas", "Atlases/none.pack"));
    EXPECT_FALSE(Brask::ResourceManager::ReportMissing("atlas", "Atlases/none.pack"));
    EXPECT_TRUE(Brask::ResourceManager::ReportMissing("texture", "Atlases/none.pack"));
    EXPECT_TRUE(Brask::ResourceManager::ReportMissing("atlas", "Atlases/other.pack"));
}

} // namespace
