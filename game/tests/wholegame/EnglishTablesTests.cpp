// The shipped English string tables, loaded with the engine's own loader
// from "rom://": the keys that screens and rules rely on are there, every
// card of the catalogue has a name, and a whole headless game writes its
// log without a single missing key.
#include "WholeGameWorld.h"

#include "BraskPlayer.h"
#include "BraskStringManager.h"
#include "QORLogArea.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNTextTables.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

using VURN::HeadlessMatch;

const char* const kMissingText = "There is no string with key";

// A table's English file name.
std::string EnglishFile(const VURN::TextTable& table) { return std::string(VURN::FileStemOf(table)) + "EN.yaml"; }

class EnglishTables : public WholeGameTest::WholeGameWorld {
protected:
    void SetUp() override {
        WholeGameWorld::SetUp();
        // As the rom build does: files under lower-case names, since the
        // drive folds the paths it is asked for to lower case.
        std::filesystem::create_directories(host("rom/localization_strings"));
        for (const VURN::TextTable& table : VURN::kTextTables) {
            std::string lower = EnglishFile(table);
            for (char& c : lower)
                c = (char)std::tolower((unsigned char)c);
            std::filesystem::copy_file(std::string(TABLES_DIR) + "/" + EnglishFile(table),
                                       host("rom/localization_strings/" + lower).c_str(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Every table loaded into a new string manager, keyed by table name.
    std::map<std::string, Brask::Ptr<Brask::StringManager>> Load() {
        std::map<std::string, Brask::Ptr<Brask::StringManager>> loaded;
        for (const VURN::TextTable& table : VURN::kTextTables) {
            Brask::Ptr<Brask::StringManager> manager(new Brask::StringManager("EN"));
            manager->Init();
            const std::string path = std::string("rom://") + table.prefix + "EN.yaml";
            EXPECT_TRUE(manager->LoadFromYaml(path.c_str())) << path;
            loaded[table.name] = manager;
        }
        return loaded;
    }

    static bool Has(const Brask::Ptr<Brask::StringManager>& table, const Brask::String& key) {
        return table && table->GetText(key).find(kMissingText, true) < 0;
    }
};

TEST_F(EnglishTables, HoldTheKeysScreensAskForInTheirTables) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    const std::pair<const char*, const char*> kKeys[] = {
        {"gameStrings", "graph-stats-strength"},
        {"common", "tut_select_btn"},
        {"common", "continue_last_game_tutorial"},
        {"common", "loading_scene_text"},
        {"tutorialStrings", "tut-hint-gen"},
    };
    for (const auto& [table, key] : kKeys)
        EXPECT_TRUE(Has(tables[table], key)) << key << " in " << table;
    EXPECT_FALSE(Has(tables["common"], "graph-stats-strength")) << "a key of the game texts only";
}

TEST_F(EnglishTables, NameTheSeatColoursInEveryGender) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    const std::pair<const char*, const char*> kNames[] = {
        {"red", "Red"}, {"blue", "Blue"}, {"green", "Green"}, {"yellow", "Yellow"},
        {"red_ai", "Red Player"}, {"blue_ai", "Blue Player"}, {"green_ai", "Green Player"},
        {"yellow_ai", "Yellow Player"},
    };
    for (const auto& [key, text] : kNames)
        for (Brask::Gender gender : {Brask::GENDER_MALE, Brask::GENDER_FEMALE, Brask::GENDER_UNKNOWN})
            EXPECT_STREQ(text, tables["common"]->Msg(key, gender).c_str()) << key << " in gender " << gender;
}

TEST_F(EnglishTables, NameEveryCardOfTheCatalogueInTheTableOfItsKind) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    ASSERT_FALSE(loader->GetCivils().empty());
    for (const Brask::Ptr<VURN::Civil>& civil : loader->GetCivils())
        EXPECT_TRUE(Has(tables["civNames"], civil->GetIdentifier())) << civil->GetIdentifier().c_str();
    ASSERT_FALSE(loader->GetMilitaries().empty());
    for (const Brask::Ptr<VURN::Military>& military : loader->GetMilitaries())
        EXPECT_TRUE(Has(tables["milNames"], military->GetIdentifier())) << military->GetIdentifier().c_str();
}

// The card detail words a leader's ability only by its text: a leader
// without one would show a blank card.
TEST_F(EnglishTables, WordTheAbilityOfEveryLeader) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    int leaders = 0;
    for (const Brask::Ptr<VURN::Civil>& civil : loader->GetCivils()) {
        if (!civil->IsLeader())
            continue;
        ++leaders;
        const Brask::String text = tables["civTexts"]->Msg(civil->GetIdentifier(), 2);
        EXPECT_TRUE(Has(tables["civTexts"], civil->GetIdentifier()) && !text.isEmpty())
            << civil->GetIdentifier().c_str();
        EXPECT_LT(text.find("???", true), 0) << civil->GetIdentifier().c_str();
    }
    EXPECT_GT(leaders, 50);
}

TEST_F(EnglishTables, TheTutorialHintNamesThePlayer) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    Brask::Ptr<Brask::Player> ana(new Brask::Player());
    ana->SetName("Ana");
    ana->SetGender(Brask::GENDER_FEMALE);
    const Brask::String text =
        tables["tutorialStrings"]->Msg("tut-hint-gen", static_cast<const Brask::BraskPlayerI*>(ana.get()),
                                       Brask::String("Guide"));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_LT(text.find("???", true), 0) << text.c_str();
    EXPECT_LT(text.find(kMissingText, true), 0) << text.c_str();
    EXPECT_GE(text.find("Ana", true), 0) << text.c_str();
}

// The caption under the end of age's big "AGE I" (II, III; III again when
// the last age runs out) tells something of its own: it does not say the
// age drawn above it again.
TEST_F(EnglishTables, TheEndOfAgeCaptionsDoNotRepeatTheAgeAboveThem) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    const char* const kDrawn[] = {"I", "II", "III", "III"};
    std::set<std::string> captions;
    for (int age = 1; age <= 4; ++age) {
        const std::string key = "label-age-" + std::to_string(age);
        ASSERT_TRUE(Has(tables["gameStrings"], key.c_str())) << key;
        const std::string caption = tables["gameStrings"]->GetText(key.c_str()).c_str();
        EXPECT_FALSE(caption.empty()) << key;
        const std::regex drawn(std::string("\\bage ") + kDrawn[age - 1] + "\\b", std::regex::icase);
        EXPECT_FALSE(std::regex_search(caption, drawn)) << key << " repeats the age drawn above it: " << caption;
        captions.insert(caption);
    }
    EXPECT_EQ(captions.size(), 4u) << "each age has its own caption";
}

// The rules suite's two-seat game: the game object reads the shipped
// tables itself.
TEST_F(EnglishTables, AHeadlessTwoSeatGameLogsNoMissingKeyOrSlot) {
    HeadlessMatch::Result result;
    const std::vector<std::string> log = WholeGameTest::PlayForItsLog(Game(2, 0, 101), result);
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << WholeGameTest::Account(result);
    ASSERT_GT(log.size(), 100u);
    // A missing key, or a slot the text names but the call does not fill.
    WholeGameTest::ExpectNoMissingKeyOrSlot(log);
}

} // namespace

namespace {

// Texts that take a count agree with it in number, as a person reads them.
TEST_F(EnglishTables, CountedTextsAgreeWithTheirCount) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    const Brask::Ptr<Brask::StringManager>& game = tables["gameStrings"];
    ASSERT_TRUE(game);
    struct Row {
        const char* key;
        int count;
        const char* text;
    };
    const Row rows[] = {
        {"warning-details-uprising-nofree1", 1, "So 1 discontent worker means an uprising."},
        {"warning-details-uprising-nofree1", 2, "So 2 discontent workers mean an uprising."},
        {"ab-politics-aggression-show-no", 1, "Attack (your opponent cannot be attacked)"},
        {"ab-politics-aggression-show-no", 3, "Attack (none of your 3 opponents can be attacked)"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(row.text, game->Msg(row.key, row.count).c_str()) << row.key << " " << row.count;
}

// The profile editor is titled as such and its button says what it does.
TEST_F(EnglishTables, TheProfileEditorSaysWhatItIs) {
    std::map<std::string, Brask::Ptr<Brask::StringManager>> tables = Load();
    EXPECT_STREQ("Edit profile", tables["common"]->GetText("prof_update_profile").c_str());
    EXPECT_STREQ("Save changes", tables["common"]->GetText("prof_update_profile_confirm").c_str());
}

} // namespace
