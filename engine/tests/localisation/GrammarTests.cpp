// Translated tables choose their word forms through the template language:
// Czech has three count forms, German articles and adjectives follow the
// player's gender.
#include "BraskPlayer.h"
#include "BraskStringManager.h"
#include "EngineDriveFixture.h"

#include <string>

using namespace Brask;

namespace {

class GrammarTableTest : public EngineDriveTest {
protected:
    Ptr<StringManager> Load(const char* language, const char* fixture) {
        copyFixture(std::string("localisation/") + fixture, std::string("strings/") + fixture);
        Ptr<StringManager> store(new StringManager(language));
        EXPECT_TRUE(store->LoadFromYaml((std::string("rom://strings/") + fixture).c_str()));
        return store;
    }
};

std::string grammarText(const String& s) { return std::string(s.c_str(), (size_t)s.getLength()); }

TEST_F(GrammarTableTest, CzechCountsTakeTheirThreeForms) {
    Ptr<StringManager> czech = Load("CS", "cs_counts.yaml");
    struct Case {
        int count;
        const char* cards;
    };
    const Case cases[] = {
        {0, "Nezbývá žádná karta."}, {1, "Zbývá 1 karta."},  {3, "Zbývají 3 karty."},
        {4, "Zbývají 4 karty."},     {5, "Zbývá 5 karet."},  {22, "Zbývá 22 karet."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grammarText(czech->Msg("cards-left", c.count)), c.cards) << c.count;
    // Two counts in one text, each with its own form.
    EXPECT_EQ(grammarText(czech->Msg("rounds-played", 1, 3)), "Odehráno 1 kolo, zbývá 3 kola.");
    EXPECT_EQ(grammarText(czech->Msg("rounds-played", 5, 1)), "Odehráno 5 kol, zbývá 1 kolo.");
}

TEST_F(GrammarTableTest, GermanArticlesAndAdjectivesFollowThePlayersGender) {
    Ptr<StringManager> german = Load("DE", "de_players.yaml");
    Ptr<Player> jan(new Player()), eva(new Player()), volk(new Player());
    jan->SetName("Jan");
    jan->SetGender(GENDER_MALE);
    eva->SetName("Eva");
    eva->SetGender(GENDER_FEMALE);
    volk->SetName("Sparta");
    volk->SetGender(GENDER_UNKNOWN);
    struct Case {
        const Player* player;
        int points;
        const char* ruler;
    };
    const Case cases[] = {
        {jan.get(), 1, "Jan ist ein kluger Herrscher und gewinnt mit 1 Punkt."},
        {eva.get(), 7, "Eva ist eine kluge Herrscherin und gewinnt mit 7 Punkten."},
        {volk.get(), 2, "Sparta ist ein kluges Volk und gewinnt mit 2 Punkten."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grammarText(german->Msg("ruler", c.player, c.points)), c.ruler);
    // The possessive follows the first player and the noun (die Karte), the
    // article the second player, whose name it is.
    EXPECT_EQ(grammarText(german->Msg("plays", jan.get(), eva.get())),
              "Jan spielt seine letzte Karte; die Erste ist Eva.");
    EXPECT_EQ(grammarText(german->Msg("plays", eva.get(), jan.get())),
              "Eva spielt ihre letzte Karte; der Erste ist Jan.");
}

} // namespace
