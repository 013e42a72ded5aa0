// Storing and reading session configuration files: the binary ".v2" file
// written atomically, the ".yaml" form read when there is no readable
// binary file, and missing, corrupt and unwritable files reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineDriveFixture.h"
#include "VURNCardsTestWorld.h"
#include "VURNSessionConfig.h"

using Brask::Ptr;
using VURN::SessionConfig;

namespace {

class SessionConfigFileTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        Brask::Config::Init2F();
    }
    // Puts raw bytes on the drive without going through SessionConfig, which is how the tests make
    // YAML forms and corrupt files.
    void write(const std::string& name, const std::string& bytes) { writeHost("ram/" + name, bytes); }
    bool exists(const std::string& name) const { return hostExists("ram/" + name); }
    // Turns the whole configuration into text, so one comparison of strings covers every stored
    // field at once.
    static std::string yaml(const SessionConfig& config) {
        Brask::String text;
        EXPECT_TRUE(config.GetAsConfig()->SaveAsYamlString(text));
        return text.c_str();
    }
    static Ptr<SessionConfig> sample() {
        Ptr<SessionConfig> config(new SessionConfig());
        config->seed = 77;
        config->version = 4002;
        config->cardSet = 2;
        config->SetGameTypeFromString("GTSinglePlayer");
        config->AddFlag("allWonders");
        config->AddConfigPlayer("Ann", false, Brask::GENDER_FEMALE, "avatars/common/08.png", Brask::COLOR_BLUE,
                                true, false, false, false, false, 1, nullptr);
        config->AddConfigPlayer("", true, Brask::GENDER_MALE, "", Brask::COLOR_GREEN, false, false, true, false,
                                false, 2, nullptr);
        return config;
    }
};

TEST_F(SessionConfigFileTest, BinaryFileRoundTripInItsFolder) {
    Ptr<SessionConfig> original = sample();
    ASSERT_TRUE(original->SaveToFile("ram://settings/config_custom"));
    // Callers pass the path without an ending; saving adds ".v2". The data first goes to a ".tmp"
    // file beside it, which must be gone after a successful save.
    EXPECT_TRUE(exists("settings/config_custom.v2"));
    EXPECT_FALSE(exists("settings/config_custom.v2.tmp"));
    Ptr<SessionConfig> loaded(new SessionConfig());
    ASSERT_TRUE(loaded->LoadFromFile("ram://settings/config_custom", false));
    EXPECT_EQ(yaml(*loaded), yaml(*original));
    // Saving again replaces the file.
    original->seed = 78;
    ASSERT_TRUE(original->SaveToFile("ram://settings/config_custom"));
    Ptr<SessionConfig> again(new SessionConfig());
    ASSERT_TRUE(again->LoadFromFile("ram://settings/config_custom", false));
    // Reading 78 and not 77 shows that the second save took the place of the existing file.
    EXPECT_EQ(again->seed, 78);
}

TEST_F(SessionConfigFileTest, YamlFormIsReadWhenThereIsNoBinaryFile) {
    write("scenarios/gods_1.yaml",
          "scenario: gods_1\nseed: 5\ngameType: GTCampaign\nagesToPlay: 3\n"
          "configPlayers:\n  - {name: Zeus, isAI1: true}\n  - {isDefaultName: true, color: 3}\n"
          "flags: {allLeaders: 1}\nplayerflags: {bonusCulture: 2}\n");
    Ptr<SessionConfig> config(new SessionConfig());
    ASSERT_TRUE(config->LoadFromFile("ram://scenarios/gods_1", false));
    EXPECT_EQ(config->scenario, "gods_1");
    EXPECT_EQ(config->gameType, VURN::GameSession::GTCampaign);
    EXPECT_EQ(config->agesToPlay, 3);
    ASSERT_EQ(config->configPlayers.size(), 2u);
    // The flag isAI1 in the text becomes level 1.
    EXPECT_EQ(config->configPlayers[0]->GetAILevel(), 1);
    EXPECT_TRUE(config->HasFlag("allLeaders"));
    EXPECT_EQ((*config->playerFlags)["bonusCulture"].AsInt(), 2);
    // Stored again it reads back the same from the binary file.
    ASSERT_TRUE(config->SaveToFile("ram://saves/gods_1"));
    Ptr<SessionConfig> stored(new SessionConfig());
    ASSERT_TRUE(stored->LoadFromFile("ram://saves/gods_1", false));
    // Both sides are compared as text, so a field that the YAML form can give but the binary form
    // loses would show here.
    EXPECT_EQ(yaml(*stored), yaml(*config));
}

TEST_F(SessionConfigFileTest, MissingAndCorruptFilesAreReportedAndChangeNothing) {
    Ptr<SessionConfig> config = sample();
    std::string before = yaml(*config);
    // The same object goes through four failed loads and is compared once at the end, so a load
    // that changed it before failing would be caught.
    EXPECT_FALSE(config->LoadFromFile("ram://nothing/here", false));
    // There is no "broken.yaml" to fall back on, so the unreadable binary file makes the whole
    // load fail.
    write("broken.v2", "not a configuration at all");
    EXPECT_FALSE(config->LoadFromFile("ram://broken", false));
    // This is valid YAML, but its root is a list and not a map, so it can't be a configuration.
    // The next file isn't valid YAML at all.
    write("list.yaml", "- 1\n- 2\n");
    EXPECT_FALSE(config->LoadFromFile("ram://list", false));
    write("bad.yaml", "{unclosed: [1, 2\n");
    EXPECT_FALSE(config->LoadFromFile("ram://bad", false));
    EXPECT_EQ(yaml(*config), before);
    // A corrupt binary file beside a readable YAML form: the YAML form is read.
    write("both.v2", "garbage");
    write("both.yaml", "seed: 4\n");
    Ptr<SessionConfig> fallback(new SessionConfig());
    EXPECT_TRUE(fallback->LoadFromFile("ram://both", false));
    EXPECT_EQ(fallback->seed, 4);
}

TEST_F(SessionConfigFileTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    Ptr<SessionConfig> config = sample();
    ASSERT_TRUE(config->SaveToFile("ram://keep"));
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(root / "ram" / "keep.v2.tmp");
    // A seed other than the stored 77 is needed to tell the old file from a new one after the
    // failed save.
    config->seed = 999;
    EXPECT_FALSE(config->SaveToFile("ram://keep"));
    Ptr<SessionConfig> loaded(new SessionConfig());
    ASSERT_TRUE(loaded->LoadFromFile("ram://keep", false));
    EXPECT_EQ(loaded->seed, 77);
    // A file standing where a folder of the path should be.
    write("blocked", "x");
    // "blocked" is a file, so no folder of that name can hold "config.v2"; the save must return
    // false.
    EXPECT_FALSE(config->SaveToFile("ram://blocked/config"));
}

} // namespace
