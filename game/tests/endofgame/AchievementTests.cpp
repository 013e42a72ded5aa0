// What a finished game grants this device's player: the game finished and
// won, by mode and number of players, the victories of a kind, triplets,
// collections and counters, each only where the kind of game allows it.
#include "EndOfGameWorld.h"
#include "VURNCivilCard.h"
#include "VURNHandManager.h"
#include "VURNPlayer.h"

using namespace EndOfGameTest;

namespace {

// Setup defines these keys and Granted reads them back, so a grant under a key that is not listed
// here goes unnoticed.
const std::vector<const char*> kKeys = {
    "finish_pass_and_play", "finish_game", "win_game", "win_game_modes", "win_game_numbers",
    "first_scoring_victory", "first_victory_with_beatings", "first_victory_with_exp", "triplet_french", "triplet_russian",
    "feat_all_wonders", "feat_all_wonders_exp", "feat_game_score", "feat_game_difference", "feat_no_culture"};

// A test calls Setup, arranges what the game should contain, has the session evaluate the
// achievements and compares Granted with what it expects. A test that runs several games calls
// Next between them.
class EndOfGameAchievements : public EndOfGameWorld {
protected:
    // Every known achievement with its progress, best attempt and objectives
    // met, for the ones the game touched.
    std::map<std::string, std::string> Granted() {
        // Each value reads progress/best, then the objectives met, each after a space: a win
        // between two gives win_game_numbers "1/1 2er", and a score of 30 gives feat_game_score
        // "0/30", no progress with a best attempt of 30.
        std::map<std::string, std::string> out;
        for (const char* key : kKeys) {
            // The pointer is used unchecked below, so every key must have been defined, as Setup
            // does.
            QOR::Achievement* a = achievements->GetAchievement(key);
            std::string objectives;
            for (const char* objective : {"digital", "tabletop", "2er", "3er", "4er", "PYRAMIDS", "COLOSSUS"})
                if (a->HasObjective(objective))
                    objectives += std::string(" ") + objective;
            // One of the three is enough, so a best attempt without progress still shows. An empty
            // map means that nothing was granted.
            if (a->GetProgress() || a->GetBestCompletedObjectivesCount() || !objectives.empty())
                out[key] = std::to_string(a->GetProgress()) + "/" + std::to_string(a->GetBestCompletedObjectivesCount()) + objectives;
        }
        return out;
    }

    // The scores are by seat, seat 0 first, and there must be at least one for each seat because
    // they are indexed unchecked.
    void Setup(int seats, std::vector<int> culture) {
        StartGame({.seats = seats});
        Achievements({});
        for (const char* key : kKeys)
            achievements->AddAchievement(new QOR::Achievement(key, 1000));
        for (int seat = 0; seat < seats; ++seat)
            SetCulture(seat, culture[(size_t)seat]);
    }

    // gtest calls SetUp and TearDown once for a test, so a loop over several games renews the
    // world by hand. Ending with SetUp leaves a world for gtest's own last TearDown.
    void Next() {
        achievements = nullptr;
        TearDown();
        SetUp();
    }
};

TEST_F(EndOfGameAchievements, TheKindOfGameDecidesWhatCounts) {
    using Grants = std::map<std::string, std::string>;
    // The cases are built before the first game exists. Their lambdas capture this and not the
    // session or the config, so that arrange reaches the game Setup has just started.
    struct Case {
        const char* name;
        int seats;
        std::vector<int> culture;
        std::function<void()> arrange;
        Grants granted;
    };
    // Seat 0 wins 30 to 20: the best attempt is 30 for the score and 30 - 20 = 10 for the
    // difference.
    const Grants won = {{"finish_game", "1/1"},         {"win_game", "1/1"},        {"win_game_modes", "1/1 tabletop"},
                        {"win_game_numbers", "1/1 2er"}, {"feat_game_score", "0/30"}, {"feat_game_difference", "0/10"},
                        {"feat_no_culture", "1/1"}};
    const Case cases[] = {
        {"pass and play grants only its own", 2, {30, 20},
         [this] { config->gameType = GameSession::GTHotSeat; }, {{"finish_pass_and_play", "1/1"}}},
        // Finished at the table by two players still in the game, not by
        // one left after the others resigned.
        {"pass and play left to one", 2, {30, 20},
         [this] {
             config->gameType = GameSession::GTHotSeat;
             session->ResignPlayer(Seat(1));
             Frame();
         },
         {}},
        {"a plain win", 2, {30, 20}, [] {}, won},
        {"behind: finished, not won", 2, {20, 30}, [] {}, {{"finish_game", "1/1"}}},
        {"a tie for first is a win by nothing", 2, {30, 30}, [] {},
         {{"finish_game", "1/1"}, {"win_game", "1/1"}, {"win_game_modes", "1/1 tabletop"},
          {"win_game_numbers", "1/1 2er"}, {"feat_game_score", "0/30"}, {"feat_no_culture", "1/1"}}},
        {"a spectator gets nothing", 2, {30, 20}, [this] { session->SetSpectate(true); }, {}},
        {"a resigned local player gets nothing", 3, {30, 20, 10},
         [this] {
             session->ResignPlayer(Seat(0));
             Frame();
         },
         {}},
        {"the last before scoring wins with three left", 3, {30, 20, 10},
         [this] { Seat(0)->RegisterFeat("lastBeforeScoring"); },
         {{"finish_game", "1/1"}, {"win_game", "1/1"}, {"win_game_modes", "1/1 tabletop"},
          {"win_game_numbers", "1/1 3er"}, {"first_scoring_victory", "1/1"}, {"feat_game_score", "0/30"},
          {"feat_game_difference", "0/10"}, {"feat_no_culture", "1/1"}}},
        {"the last before scoring needs three left", 2, {30, 20},
         [this] { Seat(0)->RegisterFeat("lastBeforeScoring"); }, won},
        {"a mix scenario: collections, no triplets", 2, {30, 20},
         [this] {
             config->scenario = "mix_rome";
             Seat(0)->RegisterFeat("savette");
             // The ravaged card counts under the plain name PYRAMIDS, for both all-wonders keys.
             Seat(0)->GetPlayerImage()->finishedWonders.push_back(Civ("PYRAMIDS_RAVAGED"));
         },
         {{"finish_game", "1/1"}, {"win_game", "1/1"}, {"win_game_modes", "1/1 tabletop"},
          {"win_game_numbers", "1/1 2er"}, {"feat_all_wonders", "1/1 PYRAMIDS"},
          {"feat_all_wonders_exp", "1/1 PYRAMIDS"}}},
        {"the training opponent allows the single steps only", 2, {30, 20},
         [this] {
             config->configPlayers[1]->isTrainingAI = true;
             // The feat and the wonder are given so that their absence from the result means
             // something: no triplet and no all-wonders key may appear, and the score, difference
             // and no-culture entries of the plain win are missing as well.
             Seat(0)->RegisterFeat("savette");
             Seat(0)->GetPlayerImage()->finishedWonders.push_back(Civ("COLOSSUS"));
         },
         {{"finish_game", "1/1"}, {"win_game", "1/1"}, {"win_game_modes", "1/1 tabletop"},
          {"win_game_numbers", "1/1 2er"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setup(c.seats, c.culture);
        c.arrange();
        session->EndOfGameAchievements();
        // The whole map is compared, so a grant too many fails like one too few. EXPECT lets a
        // failed case go on to Next and the remaining cases.
        EXPECT_EQ(Granted(), c.granted);
        Next();
    }
}

TEST_F(EndOfGameAchievements, AResignedOpponentCountsForTheNumberButNotForTheVictory) {
    Setup(4, {30, 20, 80, 10});
    // Seat 2 has the highest score, 80, but resigns, so seat 0 wins with 30, while the game still
    // counts as one of four players.
    session->ResignPlayer(Seat(2));
    ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    // The run to this phase may change scores, so seat 0's is put back to 30 just before the
    // evaluation.
    Seat(0)->GetPlayerImage()->culturePoints = 30;
    session->EndOfGameAchievements();
    EXPECT_EQ(Granted()["win_game"], "1/1");
    EXPECT_EQ(Granted()["win_game_numbers"], "1/1 4er");
}

// The expansion victory asks for an expansion leader and an expansion
// wonder of every age; one leader of any age is not enough.
TEST_F(EndOfGameAchievements, TheExpansionVictoryNeedsALeaderAndAWonderOfEveryAge) {
    // The rows differ in their leaders alone. All get the same four wonders, so the leaders decide
    // the result.
    const struct {
        const char* name;
        std::vector<const char*> leaders;
        bool granted;
    } rows[] = {
        {"one expansion leader", {"ORVEL_HALDECK"}, false},
        {"three ages of leaders", {"ORVEL_HALDECK", "KORDANNE", "BRISANDE"}, false},
        {"a leader of every age", {"ORVEL_HALDECK", "KORDANNE", "BRISANDE", "LUSANE_LUDRAN"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Setup(2, {30, 20});
        for (const char* id : row.leaders) {
            Brask::Ptr<VURN::CivilCard> card = loader->CreateCivilCard(Civ(id));
            Seat(0)->GetHandManager()->AddCivilCard(card.get());
            Seat(0)->GetPlayerImage()->AddCivilToHand(card->GetCivil(), false, -1);
            Seat(0)->DoPlayLeader(card.get());
        }
        for (const char* id : {"ACROPOLIS", "MACHU_PICCHU", "LOUVRE", "MANHATTAN_PROJECT"})
            Seat(0)->GetPlayerImage()->finishedWonders.push_back(Civ(id));
        // Leaders replaced by a later one still count here. Without this check a leader that
        // failed to play would look like a rightly refused victory.
        ASSERT_EQ(Seat(0)->GetLeadersOnceInPlay().size(), row.leaders.size());
        session->EndOfGameAchievements();
        EXPECT_EQ(Granted().count("first_victory_with_exp"), row.granted ? 1u : 0u);
        Next();
    }
}

TEST_F(EndOfGameAchievements, TripletsCountTheConditionsMet) {
    Setup(2, {30, 20});
    Seat(0)->RegisterFeat("savette");
    Seat(0)->RegisterFeat("genialEiffel");
    Seat(0)->GetPlayerImage()->finishedWonders.push_back(Civ("KREMLIN"));
    session->EndOfGameAchievements();
    // Two conditions met raise the best attempt to 2, while the progress stays 0.
    EXPECT_EQ(Granted()["triplet_french"], "0/2");
    EXPECT_EQ(Granted()["triplet_russian"], "0/1");
}

TEST_F(EndOfGameAchievements, MissingDefinitionsAreSkipped) {
    // Setup is not used because it defines every key. Granted is not used either, because it
    // expects every key to be defined.
    StartGame({.seats = 2});
    SetCulture(0, 30);
    Achievements({"win_game"});
    session->EndOfGameAchievements();
    EXPECT_EQ(achievements->GetAchievement("win_game")->GetProgress(), 1);
}

} // namespace
