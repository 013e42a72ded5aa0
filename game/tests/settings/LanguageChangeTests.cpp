// A language chosen in the settings shows on the screens built after the
// change; a screen already built keeps the texts it was built with.
#include "SettingsWorld.h"

#include "QORUITextArea.h"
#include "VURNLabel.h"

#include <filesystem>
#include <fstream>

using SettingsTest::World;

namespace {

// The build's rom tree seen through links, with a German common table of a
// few texts in place of the shipped one.
class NextScreenLanguage : public World {
protected:
    void SetUp() override {
        World::SetUp();
        namespace fs = std::filesystem;
        const fs::path rom(VURN_ROM_DIR);
        const fs::path overlay = root / "rom_de";
        fs::create_directories(overlay / "localization_strings");
        for (const fs::directory_entry& entry : fs::directory_iterator(rom))
            if (entry.path().filename() != "localization_strings")
                fs::create_directory_symlink(entry.path(), overlay / entry.path().filename());
        // The German common table is this test's own: never written through
        // a link into the build's tree.
        for (const fs::directory_entry& entry : fs::directory_iterator(rom / "localization_strings"))
            if (entry.path().filename() != "common_strings_de.yaml")
                fs::create_symlink(entry.path(), overlay / "localization_strings" / entry.path().filename());
        std::ofstream(overlay / "localization_strings" / "common_strings_de.yaml")
            << "setting_tab_sounds: \"Klang\"\nsetting_tab_language: \"Sprache\"\n"
               "setting_tab_speed: \"Tempo\"\nsetting_tab_grahics: \"Grafik\"\n";
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", overlay.string().c_str()), S3E_RESULT_SUCCESS);
    }

    std::vector<std::string> TabTitles() const {
        std::vector<std::string> titles;
        for (size_t i = 0; i < settings->GetTabs().size(); ++i)
            titles.push_back(settings->GetTabs()[i]->GetHeader()->GetText().c_str());
        return titles;
    }
};

TEST_F(NextScreenLanguage, DeutschChosenInTheSettingsShowsOnTheNextScreen) {
    Open(true);
    const std::vector<std::string> english = {"Sounds", "Language", "Speed", "Graphics"};
    ASSERT_EQ(english, TabTitles());
    OpenTab(1);
    TapOn(settings->GetLanguageList()->GetViews().at(2).get());
    ASSERT_EQ("DE", std::string(settings->GetPendingLanguage().c_str()));
    TapOn(settings->GetOkButton(1));
    ASSERT_STREQ("DE", game->GetOptions()->GetLanguage().c_str());
    EXPECT_EQ(english, TabTitles()) << "the screen built before the change keeps its texts";

    game->RemoveScene(settings.get(), false);
    settings = nullptr;
    Open(true);
    const std::vector<std::string> german = {"Klang", "Sprache", "Tempo", "Grafik"};
    EXPECT_EQ(german, TabTitles()) << "the next screen reads the German table";
}

} // namespace
