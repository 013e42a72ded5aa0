// The shipped tables of the translated languages, read by the engine's own
// loader from "rom://": a whole headless game logs every line in the
// language without a missing key or an unfilled slot, Czech counts take
// their three forms, German articles follow the player's gender and a lost
// challenge names the players of its game.
#include "WholeGameWorld.h"

#include "BraskOptions.h"
#include "BraskPlayer.h"
#include "BraskStringManager.h"
#include "QORLogArea.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNTextTables.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

// Named after the file: the suite's sources are compiled in batches.
namespace TranslatedTablesTest {

using VURN::HeadlessMatch;

std::string FileOf(const VURN::TextTable& table, const std::string& language) {
    return std::string(VURN::FileStemOf(table)) + language + ".yaml";
}

const char* const kShipped[] = {"EN", "CS", "DE", "ES", "ZH", "KO"};

class ShippedTables : public WholeGameTest::WholeGameWorld {
protected:
    void SetUp() override {
        WholeGameWorld::SetUp();
        // As the rom build does: lower-case file names.
        std::filesystem::create_directories(host("rom/localization_strings"));
        for (const VURN::TextTable& table : VURN::kTextTables)
            for (const std::string language : kShipped) {
                std::string lower = FileOf(table, language);
                for (char& c : lower)
                    c = (char)std::tolower((unsigned char)c);
                std::filesystem::copy_file(std::string(TABLES_DIR) + "/" + FileOf(table, language),
                                           host("rom/localization_strings/" + lower).c_str(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
    }
    Brask::Ptr<Brask::StringManager> Load(const char* table, const char* language) {
        for (const VURN::TextTable& each : VURN::kTextTables) {
            if (std::string(each.name) != table)
                continue;
            Brask::Ptr<Brask::StringManager> manager(new Brask::StringManager(language));
            manager->Init();
            const std::string path = std::string("rom://") + each.prefix + language + ".yaml";
            EXPECT_TRUE(manager->LoadFromYaml(path.c_str())) << path;
            return manager;
        }
        ADD_FAILURE() << "no table " << table;
        return nullptr;
    }
};

class TranslatedTables : public ShippedTables, public ::testing::WithParamInterface<const char*> {};

// The two-seat game of the English tables' test, its language switched as
// the settings switch it once the game is under way.
TEST_P(TranslatedTables, AHeadlessTwoSeatGameLogsNoMissingKeyOrSlot) {
    const std::string language = GetParam();
    HeadlessMatch::Options options = Game(2, 0, 101);
    options.onEventApplied = [&](VURN::GameSession&, int eventNumber) {
        auto* game = static_cast<VURN::Game*>(Brask::GetGame());
        if (eventNumber != 1 || !game)
            return;
        game->LoadOptions("options");
        game->SetAndSaveLanguage(language.c_str());
    };
    HeadlessMatch::Result result;
    const std::vector<std::string> log = WholeGameTest::PlayForItsLog(options, result);
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << WholeGameTest::Account(result);
    ASSERT_GT(log.size(), 100u);
    // The game's own words: cards are named by the language's names.
    Brask::Ptr<Brask::StringManager> names = Load("civNames", language.c_str());
    Brask::Ptr<Brask::StringManager> english = Load("civNames", "EN");
    int named = 0;
    for (const Brask::Ptr<VURN::Civil>& civil : loader->GetCivils()) {
        const std::string name = names->GetText(civil->GetIdentifier()).c_str();
        if (name == english->GetText(civil->GetIdentifier()).c_str())
            continue;
        for (const std::string& line : log)
            if (line.find(name) != std::string::npos) {
                ++named;
                break;
            }
    }
    EXPECT_GT(named, 5) << "translated card names in the log";
    WholeGameTest::ExpectNoMissingKeyOrSlot(log);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslatedTables, ::testing::Values("CS", "DE", "ES", "ZH", "KO"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A card count the log shows: one form for 1, one for 2 to 4, one from 5.
TEST_F(ShippedTables, CzechCardCountsTakeTheirThreeForms) {
    Brask::Ptr<Brask::StringManager> game = Load("gameStrings", "CS");
    ASSERT_TRUE(game);
    Brask::Ptr<Brask::Player> jan(new Brask::Player());
    jan->SetName("Jan");
    jan->SetGender(Brask::GENDER_MALE);
    const Brask::BraskPlayerI* who = jan.get();
    struct Row {
        int count;
        const char* text;
    };
    const Row rows[] = {
        {1, "Jan odhazuje 1 vojenskou kartu."},
        {3, "Jan odhazuje 3 vojenské karty."},
        {5, "Jan odhazuje 5 vojenských karet."},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(row.text, game->Msg("log-discard-military", who, row.count).c_str()) << row.count;
}

// A player named in a German text takes the article of his or her gender.
TEST_F(ShippedTables, GermanArticlesFollowThePlayersGender) {
    Brask::Ptr<Brask::StringManager> game = Load("gameStrings", "DE");
    ASSERT_TRUE(game);
    struct Row {
        const char* name;
        Brask::Gender gender;
        const char* text;
    };
    const Row rows[] = {
        {"Jan", Brask::GENDER_MALE, "Der Diktator Jan ist schwächer als Eva."},
        {"Eva", Brask::GENDER_FEMALE, "Die Diktatorin Eva ist schwächer als Eva."},
    };
    for (const Row& row : rows) {
        Brask::Ptr<Brask::Player> player(new Brask::Player());
        player->SetName(row.name);
        player->SetGender(row.gender);
        EXPECT_STREQ(row.text, game->Msg("scenario-dictator-some-strong", static_cast<const Brask::BraskPlayerI*>(
                                                                                 player.get()),
                                         Brask::String("Eva"))
                                   .c_str())
            << row.name;
    }
}

// A lost challenge's line names how many players its game had, in every
// language, in the form of that count and of the player's gender.
TEST_F(ShippedTables, ALostChallengeNamesThePlayersOfItsGame) {
    struct Row {
        const char* language;
        const char* name;
        Brask::Gender gender;
        int players;
        const char* text;
    };
    const Row rows[] = {
        {"EN", "Jan", Brask::GENDER_MALE, 2, "Jan did not win this time in a game of 2 players."},
        {"EN", "Eva", Brask::GENDER_FEMALE, 4, "Eva did not win this time in a game of 4 players."},
        {"DE", "Jan", Brask::GENDER_MALE, 3, "Jan hat diesmal in einer Partie mit 3 Spielern nicht gewonnen."},
        {"ES", "Jan", Brask::GENDER_MALE, 2, "Jan no ha ganado esta vez en una partida de 2 jugadores."},
        {"CS", "Jan", Brask::GENDER_MALE, 2, "Jan tentokrát ve hře pro 2 hráče nevyhrál."},
        {"CS", "Eva", Brask::GENDER_FEMALE, 4, "Eva tentokrát ve hře pro 4 hráče nevyhrála."},
        {"KO", "Jan", Brask::GENDER_MALE, 3, "Jan 님은 이번 3인 게임에서 이기지 못했습니다."},
        {"ZH", "Jan", Brask::GENDER_MALE, 2, "Jan这次在2人对局中没能获胜。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        Brask::Ptr<Brask::StringManager> common = Load("common", row.language);
        ASSERT_TRUE(common);
        Brask::Ptr<Brask::Player> player(new Brask::Player());
        player->SetName(row.name);
        player->SetGender(row.gender);
        EXPECT_STREQ(row.text, common->Msg("chresult_loss_sorry", static_cast<const Brask::BraskPlayerI*>(player.get()),
                                           row.players)
                                   .c_str());
    }
}

// The lobby's lines about a game name it by its name, which is most often
// the default one ("Game of ann"): the line around it does not say "game"
// a second time, in any language.
TEST_F(ShippedTables, TheLobbyLinesAboutAGameOfDefaultNameSayGameOnce) {
    struct Row {
        const char* language;
        const char* game; // the language's word for a game, lower case
    };
    const Row rows[] = {{"EN", "game"}, {"CS", "hra"},  {"DE", "partie"},
                        {"ES", "partida"}, {"ZH", "对局"}, {"KO", "게임"}};
    auto count = [](std::string text, const std::string& word) {
        for (char& c : text)
            c = (char)std::tolower((unsigned char)c);
        int found = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
            ++found;
        return found;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        Brask::Ptr<Brask::StringManager> lobby = Load("lobbyStrings", row.language);
        ASSERT_TRUE(lobby);
        const Brask::String name = lobby->Msg("create_default_name", Brask::String("ann"));
        ASSERT_EQ(1, count(name.c_str(), row.game)) << name.c_str();
        const std::string started = lobby->Msg("info_SessionStarted", name).c_str();
        const std::string won = lobby->Msg("info_SessionFinished", name, Brask::String("bob")).c_str();
        EXPECT_EQ(1, count(started, row.game)) << started;
        EXPECT_EQ(1, count(won, row.game)) << won;
    }
}

} // namespace TranslatedTablesTest
