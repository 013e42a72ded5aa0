// The session configuration record: its tree form and defaults, game types,
// card sets and hot-seat types, scenario permissions, flags, the seating
// shuffle, colour assignment and names from the game's text tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VURNCardsTestWorld.h"
#include "VURNSessionConfig.h"

using Brask::Ptr;
using VURN::ConfigPlayer;
using VURN::SessionConfig;
using VURNTest::YamlTree;

namespace {

// A failed save is reported by the EXPECT, but the helper still returns, since ASSERT cannot be
// used in a function with a return value. Comparing two trees as text covers nested nodes too, and
// a mismatch prints both in full.
std::string Yaml(const Brask::Config& tree) {
    Brask::String text;
    EXPECT_TRUE(tree.SaveAsYamlString(text));
    return text.c_str();
}

// The parsed tree is a temporary that lives until the load call has returned. A refused load marks
// the test as failed but still hands back the record, so callers can go on without a null check.
Ptr<SessionConfig> Loaded(const char* yaml, bool localise = false) {
    Ptr<SessionConfig> config(new SessionConfig());
    EXPECT_TRUE(config->LoadFromConfig(YamlTree(yaml).get(), localise));
    return config;
}

// A running game whose "common" and "challengeStrings" tables name colours
// and scenario opponents.
class WithTexts : public ::testing::Test {
protected:
    // Each colour gets two texts with a male and a female form. For "green" they are
    // "[g(Green|Greena)]" under "green" and "[g(Lord Green|Lady Green)]" under "green_ai". The two
    // forms differ, so a test can tell from the result which text and which gender were used.
    void SetUp() override {
        game = new VURNTest::CardsTestGame();
        for (const char* colour : {"green", "yellow", "blue", "red"}) {
            std::string name = colour;
            // Raises the first letter by its distance in the alphabet: 'g' - 'a' is 6, and 'A' + 6
            // is 'G'. This holds only for a lower-case ASCII first letter, which all four colours
            // have.
            name[0] = (char)(name[0] - 'a' + 'A');
            game->SetText("common", colour, ("[g(" + name + "|" + name + "a)]").c_str());
            game->SetText("common", (std::string(colour) + "_ai").c_str(),
                          ("[g(Lord " + name + "|Lady " + name + ")]").c_str());
        }
        game->SetText("challengeStrings", "caesar", "Gaius Julius");
    }
    // The tests never hand this game to a record, so a record has to find its texts through the
    // running game. The fixture therefore holds it for the whole test.
    Ptr<VURNTest::CardsTestGame> game;
};

// A record with every field away from its default.
Ptr<SessionConfig> FullRecord() {
    Ptr<SessionConfig> config(new SessionConfig());
    config->name = "Friday game";
    // One online player has a slot and one has none, so both shapes go through the tree.
    config->netPlayers = Brask::NetPlayersInfo::LoadFromConfig(
        YamlTree("[{userID: 7, login: ann, slot: {id: 2}}, {userID: 9, login: bob}]").get());
    // A negative seed shows that the sign is kept on the way through the tree.
    config->seed = -12345;
    config->sessionID = 991;
    config->gameType = VURN::GameSession::GTCampaign;
    config->version = 4002;
    config->numEventsSeen = 12;
    config->agesToPlay = 3;
    config->isOnline = true;
    config->areEventsResolvedBeforePlayerTurn = true;
    config->isColonizationSingleRounded = true;
    config->scenario = "gods_of_war";
    config->hotseatType = 2;
    config->cardSet = 3;
    config->isTutorial = true;
    config->tutorialPhase = "chapter3";
    // A boolean and a number side by side, since flags can carry either kind of value.
    config->flags = YamlTree("{allLeaders: true, extraRound: 2}");
    config->playerFlags = YamlTree("{startingLeader: LEADER_A}");
    // One player has flags of its own and the other has none. Their orders, 2 and 1, run against
    // their places in the list, so an order rebuilt from the position would show up as a
    // difference.
    config->AddConfigPlayer("Ann", false, Brask::GENDER_FEMALE, "avatars/common/08.png", Brask::COLOR_BLUE, true,
                            false, false, false, false, 2, YamlTree("{bonusCulture: 3}"));
    config->AddConfigPlayer("", true, Brask::GENDER_MALE, "", Brask::COLOR_GREEN, false, true, false, false, true, 1,
                            nullptr);
    return config;
}

// Equal texts prove that reading undoes writing only for the keys that are written. The direct
// checks that follow pin a few values on the copy itself, so a field missing from both texts
// cannot slip through there.
TEST(SessionConfigTree, EveryFieldSurvivesTheTreeForm) {
    Ptr<SessionConfig> original = FullRecord();
    Ptr<Brask::Config> tree = original->GetAsConfig();
    Ptr<SessionConfig> copy(new SessionConfig());
    ASSERT_TRUE(copy->LoadFromConfig(tree.get(), false));
    EXPECT_EQ(Yaml(*copy->GetAsConfig()), Yaml(*tree));
    EXPECT_EQ(copy->gameType, VURN::GameSession::GTCampaign);
    EXPECT_EQ(copy->seed, -12345);
    // FullRecord does not set this field. The expected value fits its scenario, as gods_of_war is
    // one of the identifiers that allow achievements.
    EXPECT_TRUE(copy->scenarioAllowsAchievements);
    ASSERT_EQ(copy->configPlayers.size(), 2u);
    EXPECT_EQ(copy->configPlayers[0]->GetFlagIntValue("bonusCulture"), 3);
    // The second player's switches in FullRecord amount to a computer opponent of level 2, and
    // that level has to be found again from what was stored.
    EXPECT_EQ(copy->configPlayers[1]->GetAILevel(), 2);
    // The online players come back exactly as they were read.
    EXPECT_EQ(Yaml(*copy->GetNetPlayersInfo()->GetAsConfig()), Yaml(*original->GetNetPlayersInfo()->GetAsConfig()));
    // Flag mappings are shared, not copied.
    EXPECT_EQ(copy->flags.get(), original->flags.get());
    // Record, tree and copy point to one mapping, so a flag changed in it through one record is
    // seen by the other. Code that needs independent flags has to make its own copy first.
    EXPECT_EQ(copy->playerFlags.get(), original->playerFlags.get());
}

TEST(SessionConfigTree, NewRecordWritesItsDefaults) {
    Ptr<SessionConfig> config(new SessionConfig());
    Ptr<Brask::Config> written = config->GetAsConfig();
    // This is a reference into the tree, so the tree is held in a variable of its own. Calling
    // AsMapping directly on the result of GetAsConfig would leave the reference dangling after
    // this statement.
    const Brask::ConfigMapping& tree = written->AsMapping();
    EXPECT_EQ(tree.GetValueAsString("gameType", ""), "GTUnknown");
    // The fallback passed here differs from the expected value, so a key that was not written
    // fails the check instead of passing by accident. The same goes for the game type above.
    EXPECT_EQ(tree.GetValueAsInt("agesToPlay", 0), 1);
    EXPECT_TRUE(tree.HasSeq("netPlayers"));
    EXPECT_EQ(tree["netPlayers"].GetSize(), 0);
    EXPECT_TRUE(tree.HasSeq("configPlayers"));
    // Missing flags are left out altogether, while the two player lists are written even when they
    // are empty.
    EXPECT_FALSE(tree.HasKey("flags"));
    EXPECT_FALSE(tree.HasKey("playerflags"));
    // One shared empty instance stands for missing online players.
    EXPECT_EQ(config->GetNetPlayersInfo().get(), Ptr<SessionConfig>(new SessionConfig())->GetNetPlayersInfo().get());
}

TEST(SessionConfigTree, StoredPlayerDefaults) {
    struct Case {
        const char* yaml;
        bool defaultNamed;
        const char* name;
        Brask::Color colour;
        Brask::Gender gender;
        int order;
    };
    // Without isDefaultName the name decides: none or an empty one gives true, "Ann" gives false.
    // A stored isDefaultName wins over that, so an empty name with false stays false. Only the
    // exact text "Male" gives a male player; "male" falls back to female. A missing colour gives
    // red, while the unknown number 99 gives no colour at all.
    const Case cases[] = {
        {"{}", true, "", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        {"{name: ''}", true, "", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        {"{name: Ann}", false, "Ann", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        {"{name: Bob, gender: Male, color: 2, order: 3}", false, "Bob", Brask::COLOR_BLUE, Brask::GENDER_MALE, 3},
        {"{name: Bob, gender: male}", false, "Bob", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        {"{name: Bob, gender: Female}", false, "Bob", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        // A default-named player forgets a stored name.
        {"{name: Cid, isDefaultName: true}", true, "", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        {"{name: '', isDefaultName: false}", false, "", Brask::COLOR_RED, Brask::GENDER_FEMALE, 0},
        // A number that is no colour of the engine is none.
        {"{name: Dee, color: 99}", false, "Dee", Brask::COLOR_NONE, Brask::GENDER_FEMALE, 0},
    };
    for (const Case& c : cases) {
        // Adds the row's YAML to each failure message, as the checks below would otherwise not say
        // which row they belong to.
        SCOPED_TRACE(c.yaml);
        Ptr<ConfigPlayer> player(new ConfigPlayer(YamlTree(c.yaml).get()));
        EXPECT_EQ(player->isDefaultName, c.defaultNamed);
        EXPECT_EQ(player->name, c.name);
        EXPECT_EQ(player->color, c.colour);
        EXPECT_EQ(player->gender, c.gender);
        EXPECT_EQ(player->order, c.order);
        // Without a flags key the pointer stays null; no empty mapping is made for it.
        EXPECT_FALSE(player->flags);
        EXPECT_EQ(player->GetAILevel(), -1);
    }
    // A node that is no mapping reads as an empty one.
    Ptr<ConfigPlayer> scalar(new ConfigPlayer(YamlTree("just text").get()));
    // The scalar gives the same name and default mark as the "{}" row, so its text is not taken
    // for a name.
    EXPECT_TRUE(scalar->isDefaultName);
    EXPECT_EQ(scalar->name, "");
}

// The stored "Ann" is already dropped when the record is loaded, so the name cannot come back
// through a save. The other fields of such a player are kept as they are.
TEST(SessionConfigTree, DefaultNamedPlayerIsWrittenWithoutName) {
    Ptr<SessionConfig> config = Loaded("{configPlayers: [{name: Ann, isDefaultName: true, gender: Male}]}");
    Ptr<Brask::Config> tree = config->GetAsConfig();
    const Brask::Config& written = (*tree)["configPlayers"][0];
    EXPECT_EQ(written["name"].AsString(), "");
    EXPECT_TRUE(written["isDefaultName"].AsBool());
    EXPECT_EQ(written["gender"].AsString(), "Male");
    // The input has no colour, so the red default is written, as its number 1.
    EXPECT_EQ(written["color"].AsInt(), 1);
}

TEST(SessionConfigTree, AiLevels) {
    struct Case {
        const char* yaml;
        int level;
    };
    // With two switches set, isAI2 wins over isAI0 and isAI1 wins over isAIA, so the switch of the
    // training opponent does not hide a numbered level. No switch at all reads as -1, which means
    // no computer player.
    const Case cases[] = {
        {"{isAI0: true}", 0}, {"{isAI1: true}", 1}, {"{isAI2: true}", 2}, {"{isAIA: true}", 3},
        {"{isAI0: true, isAI2: true}", 2}, {"{isAIA: true, isAI1: true}", 1}, {"{}", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        EXPECT_EQ(Ptr<ConfigPlayer>(new ConfigPlayer(YamlTree(c.yaml).get()))->GetAILevel(), c.level);
    }
    // Starts with two switches on. Setting level 0 must clear both, because a leftover isAI2 would
    // make the level read as 2.
    Ptr<ConfigPlayer> player(new ConfigPlayer(YamlTree("{isAI2: true, isAIA: true}").get()));
    for (int level : {0, 1, 2, 3, -1, 7}) {
        player->SetAiLevel(level);
        // A level outside 0 to 3 clears the switches instead of being refused. The -1 comes right
        // after level 3, so an unchanged player would still read as 3.
        EXPECT_EQ(player->GetAILevel(), level >= 0 && level <= 3 ? level : -1);
    }
}

TEST(SessionConfigTree, GameTypesByText) {
    struct Case {
        const char* text;
        int type;
        const char* written;
    };
    // The text has to match exactly: other letter case, a trailing space or an empty text all give
    // type 5. Since type 5 is written as "GTUnknown", a misspelt type is not kept through a save.
    const Case cases[] = {
        {"GTHotSeat", 0, "GTHotSeat"},   {"GTSinglePlayer", 1, "GTSinglePlayer"},
        {"GTMultiPlayer", 2, "GTMultiPlayer"}, {"GTTutorial", 3, "GTTutorial"},
        {"GTCampaign", 4, "GTCampaign"}, {"GTUnknown", 5, "GTUnknown"},
        {"gttutorial", 5, "GTUnknown"},  {"GTTUTORIAL", 5, "GTUnknown"},
        {"", 5, "GTUnknown"},            {"GTTutorial ", 5, "GTUnknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ptr<SessionConfig> config(new SessionConfig());
        config->SetGameTypeFromString(c.text);
        EXPECT_EQ(config->gameType, c.type);
        EXPECT_EQ(config->GetGameTypeAsString(), c.written);
    }
    Ptr<SessionConfig> config(new SessionConfig());
    // The field is a plain number and can hold a value with no name. Writing it must not reach
    // past the known names, so the numbers just outside both ends, 6 and -1, are tried too.
    for (int type : {6, 42, -1}) {
        config->gameType = type;
        EXPECT_EQ(config->GetGameTypeAsString(), "GTUnknown");
    }
}

TEST(SessionConfigTree, HotSeatTypeAndCardSetRanges) {
    struct Case {
        const char* yaml;
        int presetCardSet;
        int hotseat;
        int cardSet;
    };
    // The two fields treat bad input differently. An unusable or missing cardSet keeps what the
    // record had: 9 on top of a preset 2 leaves 2, and -3 on top of 4 leaves 4. A stored 0 is a
    // real choice and replaces the preset 3. A hotseatType of 7 or -1 ends as 0.
    const Case cases[] = {
        {"{hotseatType: 7}", 0, 0, 0},
        {"{hotseatType: 2, cardSet: 4}", 0, 2, 4},
        {"{hotseatType: -1, cardSet: 0}", 3, 0, 0},
        {"{cardSet: 9}", 2, 0, 2},
        {"{cardSet: 9}", 0, 0, 0},
        {"{}", 2, 0, 2},
        {"{cardSet: -3}", 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        Ptr<SessionConfig> config(new SessionConfig());
        // The preset has to be in place before the load, since the load falls back to it.
        config->cardSet = (uint8_t)c.presetCardSet;
        ASSERT_TRUE(config->LoadFromConfig(YamlTree(c.yaml).get(), false));
        EXPECT_EQ(config->hotseatType, c.hotseat);
        EXPECT_EQ(config->cardSet, c.cardSet);
    }
    // Values outside the ranges are written as 0.
    Ptr<SessionConfig> config(new SessionConfig());
    // Both fields are set directly, past the checks made on loading. Writing has no earlier value
    // to fall back to, so 9 and 200 both become 0.
    config->hotseatType = 9;
    config->cardSet = 200;
    Ptr<Brask::Config> written = config->GetAsConfig();
    const Brask::ConfigMapping& tree = written->AsMapping();
    // With -1 as the fallback, a missing key cannot pass for a written 0.
    EXPECT_EQ(tree.GetValueAsInt("hotseatType", -1), 0);
    EXPECT_EQ(tree.GetValueAsInt("cardSet", -1), 0);
}

TEST(SessionConfigAchievements, ScenarioIdentifiers) {
    struct Case {
        const char* scenario;
        bool allowed;
    };
    // The allowed rows either begin with "gods" or "time_travellers", or have "ai" as their second
    // and third letters, as in raiders, faith and maid_gods. An "ai" at the very start (ai_duel)
    // or further in (training_ai) is refused, and so is a known word that is not at the start
    // (old_gods). Letter case counts, so "Gods" and "RAIDERS" are refused.
    const Case cases[] = {
        {"raiders", true},           {"ai_duel", false},           {"training_ai", false},
        {"gods_of_war", true},       {"time_travellers_2", true},  {"old_gods", false},
        {"the_time_travellers", false}, {"faith", true},          {"maid_gods", true},
        {"Gods", false},             {"RAIDERS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        Ptr<SessionConfig> config = Loaded((std::string("{scenario: ") + c.scenario + "}").c_str());
        EXPECT_EQ(config->scenarioAllowsAchievements, c.allowed);
        // These records have no players, so the scenario alone decides and both answers have to
        // agree.
        EXPECT_EQ(config->WorksForAchievements(), c.allowed);
    }
    // No scenario never blocks achievements; a record without the key keeps
    // the permission it had and clears the identifier.
    Ptr<SessionConfig> plain = Loaded("{seed: 3}");
    EXPECT_TRUE(plain->WorksForAchievements());
    Ptr<SessionConfig> kept = Loaded("{scenario: gods_x}");
    ASSERT_TRUE(kept->LoadFromConfig(YamlTree("{seed: 4}").get(), false));
    EXPECT_EQ(kept->scenario, "");
    EXPECT_TRUE(kept->scenarioAllowsAchievements);
}

TEST(SessionConfigAchievements, OneTrainingOpponentBlocksThem) {
    // A level 2 opponent does not count as training. Only level 3, stored as isAIA, does, and the
    // same player is raised to it below.
    Ptr<SessionConfig> config = Loaded("{configPlayers: [{name: Ann}, {isAI2: true}]}");
    EXPECT_FALSE(config->ContainsTrainingAI());
    EXPECT_TRUE(config->WorksForAchievements());
    config->configPlayers[1]->SetAiLevel(3);
    EXPECT_TRUE(config->ContainsTrainingAI());
    EXPECT_FALSE(config->WorksForAchievements());
    // The scenario gods_1 would allow achievements by itself, so the refusal comes from the
    // opponent. Both conditions have to hold.
    Ptr<SessionConfig> scenario = Loaded("{scenario: gods_1, configPlayers: [{isAIA: true}]}");
    EXPECT_FALSE(scenario->WorksForAchievements());
}

TEST(SessionConfigFlags, AddFlagCreatesTheMappingOnceAndKeepsValues) {
    Ptr<SessionConfig> config(new SessionConfig());
    // With no mapping at all the three getters answer false, 0 and empty text, so callers need no
    // null check of their own.
    EXPECT_FALSE(config->HasFlag("allWonders"));
    EXPECT_EQ(config->GetFlagIntValue("allWonders"), 0);
    EXPECT_EQ(config->GetFlagStringValue("allWonders"), "");
    config->AddFlag("allWonders");
    config->AddFlag("allWonders");
    ASSERT_TRUE(config->flags);
    // The second AddFlag finds the key and adds nothing, so one entry is left.
    EXPECT_EQ(config->flags->GetSize(), 1);
    EXPECT_TRUE(config->HasFlag("allWonders"));
    EXPECT_TRUE((*config->flags)["allWonders"].AsBool());
    // An existing value is left as it is; a flags node of another kind is replaced.
    Ptr<SessionConfig> stored = Loaded("{flags: {extraRound: 2, startingLeader: LEADER_A}}");
    stored->AddFlag("extraRound");
    // AddFlag stores true for a new key. Doing that here would have replaced the 2.
    EXPECT_EQ(stored->GetFlagIntValue("extraRound"), 2);
    EXPECT_EQ(stored->GetFlagStringValue("startingLeader"), "LEADER_A");
    // The sequence holds "a" as an element, but an element is not a flag, so HasFlag says no.
    // After AddFlag the size is 1 and not 2, which shows that the sequence and its "b" are gone.
    Ptr<SessionConfig> odd = Loaded("{flags: [a, b]}");
    EXPECT_FALSE(odd->HasFlag("a"));
    odd->AddFlag("a");
    EXPECT_TRUE(odd->HasFlag("a"));
    EXPECT_EQ(odd->flags->GetSize(), 1);
}

TEST(SessionConfigLoad, AppendsBehindPlayersAlreadyThere) {
    // Loading does not empty the player list first. Loading twice into one record therefore adds
    // the players twice, and a caller that wants just the stored ones has to start from a new
    // record.
    Ptr<SessionConfig> config(new SessionConfig());
    config->AddConfigPlayer("Local", false, Brask::GENDER_MALE, "", Brask::COLOR_RED, true, false, false, false,
                            false, 0, nullptr);
    ASSERT_TRUE(config->LoadFromConfig(YamlTree("{configPlayers: [{name: A}, {name: B}]}").get(), false));
    ASSERT_EQ(config->configPlayers.size(), 3u);
    EXPECT_EQ(config->configPlayers[0]->name, "Local");
    EXPECT_EQ(config->configPlayers[1]->name, "A");
    EXPECT_EQ(config->configPlayers[2]->name, "B");
}

TEST(SessionConfigLoad, ReadsEveryListedPlayerAndRefusesOnlyANodeThatIsNoMapping) {
    Ptr<SessionConfig> config = Loaded("{seed: 5, configPlayers: [{name: A}]}");
    // A refused load leaves the record untouched: the seed is still 5 and the single player is
    // still there after both attempts.
    EXPECT_FALSE(config->LoadFromConfig(YamlTree("[1, 2]").get(), false));
    EXPECT_FALSE(config->LoadFromConfig(nullptr, false));
    EXPECT_EQ(config->seed, 5);
    ASSERT_EQ(config->configPlayers.size(), 1u);
    // The record keeps a table of any size: the game and the challenges
    // refuse one they cannot seat when they start from it.
    EXPECT_TRUE(config->LoadFromConfig(
        YamlTree("{seed: 9, configPlayers: [{name: 1}, {name: 2}, {name: 3}, {name: 4}, {name: 5}]}").get(), false));
    EXPECT_EQ(config->seed, 9);
    // The player from the first load and the five new ones make 6, with the old one in front. The
    // unquoted numbers in the YAML are read as text names.
    ASSERT_EQ(config->configPlayers.size(), 6u);
    EXPECT_EQ(config->configPlayers[0]->name, "A");
    EXPECT_EQ(config->configPlayers[5]->name, "5");
}

// Copies the names into standard strings, so that whole seatings can be compared by value and
// printed when they differ.
std::vector<std::string> Names(const SessionConfig& config) {
    std::vector<std::string> names;
    for (const auto& player : config.configPlayers)
        names.push_back(player->name.c_str());
    return names;
}

// The seating depends on nothing but the seed and the order of the list, so two records loaded
// from the same text must agree without exchanging their result.
TEST(SessionConfigShuffle, SameSeedAndListGiveTheSameSeating) {
    const char* yaml = "{seed: 20261214, configPlayers: [{name: A}, {name: B}, {name: C}, {name: D}]}";
    Ptr<SessionConfig> first = Loaded(yaml);
    Ptr<SessionConfig> second = Loaded(yaml);
    first->ShuffleConfigPlayers();
    second->ShuffleConfigPlayers();
    EXPECT_EQ(Names(*first), Names(*second));
    // Sorting one result shows that the shuffle only moves players: none is lost and none appears
    // twice.
    std::vector<std::string> sorted = Names(*first);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C", "D"}));
    // Orders are numbered from 1 in the new seating, so the player at index 0 gets order 1.
    for (size_t i = 0; i < first->configPlayers.size(); ++i)
        EXPECT_EQ(first->configPlayers[i]->order, (int)i + 1);
}

TEST(SessionConfigShuffle, FollowsTheSeededSwaps) {
    // Seed 1: the draws 0.5139, 0.1757, 0.3087 give the swaps (1,1), (2,0), (3,1).
    Ptr<SessionConfig> config = Loaded("{seed: 1, configPlayers: [{name: A}, {name: B}, {name: C}, {name: D}]}");
    // Place i swaps with the whole part of the draw times i + 1: 0.5139 * 2 gives 1, 0.1757 * 3
    // gives 0 and 0.3087 * 4 gives 1. From A B C D the first swap changes nothing, the second
    // gives C B A D and the third C D A B. Another generator or another order of swaps would seat
    // existing seeds differently.
    config->ShuffleConfigPlayers();
    EXPECT_EQ(Names(*config), (std::vector<std::string>{"C", "D", "A", "B"}));
    Ptr<SessionConfig> one = Loaded("{seed: 77, configPlayers: [{name: Solo, order: 9}]}");
    one->ShuffleConfigPlayers();
    // One player leaves nothing to swap, yet the stored order 9 is still renumbered to 1.
    EXPECT_EQ(one->configPlayers[0]->order, 1);
    Ptr<SessionConfig> none(new SessionConfig());
    none->ShuffleConfigPlayers();
    EXPECT_TRUE(none->configPlayers.empty());
}

std::vector<Brask::Color> Colours(const SessionConfig& config) {
    std::vector<Brask::Color> colours;
    for (const auto& player : config.configPlayers)
        colours.push_back(player->color);
    return colours;
}

TEST_F(WithTexts, ColoursSkipTheGivenOneAndRenameColourNamedPlayers) {
    // Three kinds of player: one with no name, one marked as default-named and one with a name of
    // her own. Only the first two may be renamed.
    const char* three = "{configPlayers: [{gender: Male}, {isDefaultName: true}, {name: Ann}]}";
    Ptr<SessionConfig> config = Loaded(three);
    // Colours are dealt in the order green, yellow, blue, red with the given one left out. Without
    // yellow the three players get green, blue and red.
    config->SetPlayersColorOther(Brask::COLOR_YELLOW);
    EXPECT_EQ(Colours(*config),
              (std::vector<Brask::Color>{Brask::COLOR_GREEN, Brask::COLOR_BLUE, Brask::COLOR_RED}));
    // Colour-named players take the new colour's name and become default-named.
    EXPECT_EQ(config->configPlayers[0]->name, "Green");
    EXPECT_TRUE(config->configPlayers[0]->isDefaultName);
    // This player has no stored gender and so counts as female, which picks the second form of the
    // blue text. The first player is male and gets the first form.
    EXPECT_EQ(config->configPlayers[1]->name, "Bluea");
    EXPECT_TRUE(config->configPlayers[1]->isDefaultName);
    EXPECT_EQ(config->configPlayers[2]->name, "Ann");
    EXPECT_FALSE(config->configPlayers[2]->isDefaultName);

    Ptr<SessionConfig> other = Loaded(three);
    // Orange is not among the four dealt colours, so nothing is skipped and the first three are
    // used.
    other->SetPlayersColorOther(Brask::COLOR_ORANGE);
    EXPECT_EQ(Colours(*other),
              (std::vector<Brask::Color>{Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_BLUE}));

    // Past the end of the colour list a player keeps the colour it had.
    Ptr<SessionConfig> four =
        Loaded("{configPlayers: [{name: A}, {name: B}, {name: C}, {name: D, color: 4}]}");
    // Without green only three colours are left for four players. The fourth keeps its stored
    // colour 4, which is yellow, although the first player has just been given yellow as well.
    four->SetPlayersColorOther(Brask::COLOR_GREEN);
    EXPECT_EQ(Colours(*four), (std::vector<Brask::Color>{Brask::COLOR_YELLOW, Brask::COLOR_BLUE,
                                                          Brask::COLOR_RED, Brask::COLOR_YELLOW}));
}

TEST_F(WithTexts, ColourNamesAndShownNames) {
    Ptr<ConfigPlayer> player(new ConfigPlayer(YamlTree("{name: Ann, color: 2, gender: Male}").get()));
    struct Case {
        const char* text;
        bool colourName;
    };
    // Empty text, the lower-case colour word and both gender forms of the colour's text count as
    // colour names. The player's own gender does not matter: "Reda" counts for this male player.
    // The match is exact, so "RED" and "Red " do not count, and neither does "orange", which has
    // no text here.
    const Case cases[] = {
        {"", true},     {"red", true},   {"green", true}, {"Red", true},  {"Reda", true},
        {"Yellowa", true}, {"Ann", false}, {"RED", false},  {"orange", false}, {"Red ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(player->IsColorName(c.text), c.colourName);
    }
    EXPECT_EQ(player->GetName(), "Ann");
    // "Blue" is a colour name, so GetName no longer shows it but builds the title from the
    // "blue_ai" text, in the form that fits the gender.
    player->name = "Blue";
    EXPECT_EQ(player->GetName(), "Lord Blue");
    player->gender = Brask::GENDER_FEMALE;
    player->color = Brask::COLOR_RED;
    // The stored name is still "Blue", but the title follows the current colour and gender.
    EXPECT_EQ(player->GetName(), "Lady Red");
    // A default-named player is a colour name whatever its text.
    player->name = "Ann";
    player->isDefaultName = true;
    EXPECT_TRUE(player->IsColorName("Ann"));
    EXPECT_EQ(player->GetName(), "Lady Red");
}

TEST_F(WithTexts, ScenarioOpponentsTakeTheirLocalisedNames) {
    // "caesar" is a key of the "challengeStrings" table. The second player has no name to look up
    // there.
    const char* yaml = "{scenario: rome_1, configPlayers: [{name: caesar}, {isDefaultName: true, color: 3}]}";
    Ptr<SessionConfig> localised = Loaded(yaml, true);
    EXPECT_EQ(localised->configPlayers[0]->name, "Gaius Julius");
    // Loading leaves a default-named player without a name. The shown one is built when asked for:
    // colour 3 is green and the missing gender reads as female, which gives "Lady Green".
    EXPECT_EQ(localised->configPlayers[1]->name, "");
    EXPECT_EQ(localised->configPlayers[1]->GetName(), "Lady Green");
    // Without the switch, or without a scenario, the stored name stays.
    EXPECT_EQ(Loaded(yaml, false)->configPlayers[0]->name, "caesar");
    EXPECT_EQ(Loaded("{configPlayers: [{name: caesar}]}", true)->configPlayers[0]->name, "caesar");
}

TEST(NetPlayers, StoredFormReadsBackAsTheSamePlayers) {
    // Three entries go in, but the bare 5 is skipped, so two players are stored.
    Ptr<Brask::Config> tree = YamlTree("[{userID: 7, login: ann, color: red}, 5, {userID: 9, is_ai: true}]");
    Ptr<Brask::NetPlayersInfo> info = Brask::NetPlayersInfo::LoadFromConfig(tree.get());
    // The scalar is no player; the stored form keeps the colour, not the
    // computer flag (a computer seat is known by its login).
    Ptr<Brask::Config> stored = info->GetAsConfig();
    ASSERT_EQ(stored->GetSize(), 2);
    // The stored form is compared with itself after another round, not with the input, because the
    // first reading already drops the scalar and writing drops the computer flag.
    EXPECT_EQ(Yaml(*Brask::NetPlayersInfo::LoadFromConfig(stored.get())->GetAsConfig()), Yaml(*stored));
    Ptr<Brask::NetPlayersInfo> again = Brask::NetPlayersInfo::LoadFromConfig(stored.get());
    // A reference into the object above, which has to stay alive while the players are looked at.
    const auto& players = again->GetPlayerInfos();
    EXPECT_EQ(players[0].login, Brask::String("ann"));
    EXPECT_EQ(players[0].color, Brask::Utils::GetStrAsColor("red"));
    EXPECT_FALSE(players[1].isAI);
    // Each call gives a new sequence.
    EXPECT_NE(info->GetAsConfig().get(), info->GetAsConfig().get());
    // A mapping or a scalar in place of the list gives an object with no players, not null, so the
    // result can be used without a check. The null case at the end behaves the same way.
    for (const char* other : {"{userID: 7}", "text"}) {
        Ptr<Brask::NetPlayersInfo> empty = Brask::NetPlayersInfo::LoadFromConfig(YamlTree(other).get());
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->GetAsConfig()->IsSeq());
        EXPECT_EQ(empty->GetAsConfig()->GetSize(), 0);
    }
    EXPECT_EQ(Brask::NetPlayersInfo::LoadFromConfig(nullptr)->GetAsConfig()->GetSize(), 0);
}

} // namespace
