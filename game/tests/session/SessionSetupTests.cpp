// Building a game from its configuration: fixed tables, seats of local,
// scenario, default and online games, colours, save names, the
// pass-and-play reload, the online description and the game scene.
#include "SessionWorld.h"

#include <algorithm>

#include "BraskEventManagers.h"
#include "QOROnlineSessionDescription.h"
#include "VURNCivil.h"
#include "VURNGameScene.h"
#include "VURNGameStats.h"
#include "VURNGraphStats.h"
#include "VURNInitGameState.h"
#include "VURNMilitary.h"
#include "VURNNextPlayerScene.h"

using Brask::Color;
using SessionTest::SessionWorld;
using SessionTest::Yaml;
using VURN::GameSession;

namespace {

constexpr Color R = Brask::COLOR_RED, G = Brask::COLOR_GREEN, B = Brask::COLOR_BLUE, Y = Brask::COLOR_YELLOW;

// One seat without a computer flag, held by this device, and one computer seat. The scene and
// online description tests start from it, and the statistics lines expected below depend on its
// two seats and their levels.
const char* const kTwoSeats = R"(
gameType: GTSinglePlayer
seed: 77
version: 351
configPlayers:
  - {name: Ann, gender: Female, color: 1, isThisPlayer: true}
  - {name: Bob, gender: Male, color: 2, isAI1: true}
)";

// Cuts the statistics text at its line breaks. Text after the last break is dropped, so a line is
// compared only once it is closed by a newline; an empty text gives an empty list.
std::vector<std::string> StatsLines(const VURN::GameStats& stats) {
    std::vector<std::string> lines;
    std::string text = stats.GetAsStr().c_str();
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace

// Requests are weighed together, not one by one. In the first case the second red is a duplicate,
// but blue further down is still free and stays with its seat, so the duplicate gets green from
// the pool. The cases fix the start of the pool as green, then yellow: four blues become blue,
// green, yellow, red. The result has one entry per request, and an empty request gives an empty
// result.
TEST(SessionTables, ColoursGrantFreeRequestsAndFillTheRestFromThePool) {
    struct Case {
        std::vector<Color> requested, granted;
    };
    const Case cases[] = {
        {{R, R, B}, {R, G, B}},
        {{G, Y, R, B}, {G, Y, R, B}},
        {{B, B, B, B}, {B, G, Y, R}},
        {{Brask::COLOR_CYAN, G}, {Y, G}},
        // A fifth request finds no colour left.
        {{R, R, R, R, R}, {R, G, Y, B, Brask::COLOR_NONE}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSession::GetPlayerColors(c.requested), c.granted);
}

TEST(SessionTables, NamesOfSpeedsCardSetsAndGameTypes) {
    // Two names share speed 1, so a speed number can't be turned back into a single name. Unknown
    // and empty names fall to 8, the same as "unlimited", and so does "LIVEBLITZ", because the
    // match is case-sensitive.
    const std::pair<const char*, int> speeds[] = {
        {"superBlitz", 0},    {"liveBlitz", 1},  {"debugFast", 1}, {"liveStandard", 2}, {"liveRelaxed", 3},
        {"asyncFaster", 4},   {"asyncMedium", 5}, {"asyncStandard", 6}, {"asyncLong", 7},
        {"unlimited", 8},     {"", 8},            {"LIVEBLITZ", 8},
    };
    for (const auto& [name, speed] : speeds)
        EXPECT_EQ(GameSession::GetSpeedFromString(name), speed) << name;
    EXPECT_STREQ(GameSession::GetLocKeyFromSpeed(0), "speed_live_superblitz");
    EXPECT_STREQ(GameSession::GetLocKeyFromSpeed(5), "speed_async_medium");
    EXPECT_STREQ(GameSession::GetLocKeyFromSpeed(8), "speed_endless");
    // A speed outside the table gets the key of speed 8 instead of reading past the table.
    EXPECT_STREQ(GameSession::GetLocKeyFromSpeed(-1), "speed_endless");

    // Numbers on both sides of the range, 4 and -1, fall back to the name of set 0.
    const std::pair<int, const char*> sets[] = {{0, "original"}, {1, "rebalanced"}, {2, "expansion"},
                                                {3, "mix"},      {4, "original"},   {-1, "original"}};
    for (const auto& [set, name] : sets)
        EXPECT_STREQ(GameSession::GetStringFromCardSet(set), name) << set;
    EXPECT_EQ(GameSession::GetCardSetFromString("mix"), 3);
    // An unknown name falls back to set 0 too, so a misspelt card set can't be told from
    // "original" by the result.
    EXPECT_EQ(GameSession::GetCardSetFromString("tradefair"), 0);

    // The index is the type number, so the order of this list matters. Type 5 has a name of its
    // own, "unknown", while 6 and 7 give an empty text and not a null pointer.
    const char* const types[] = {"hotseat", "singleplayer", "multiplayer", "tutorial", "campaign", "unknown", "", ""};
    for (int type = 0; type < 8; ++type)
        EXPECT_STREQ(GameSession::GetNameOfTypeGame(type), types[type]) << type;
}

// The scenario counts for type 4 alone: the hotseat case carries "rome" and still gets the name of
// its type. For type 4 letters, digits, underscore and hyphen pass, as in "rome_2-b", while an
// empty name or one with a slash falls back to "autosavecampaign". The result therefore stays a
// plain file name that can't point into another folder.
TEST(SessionTables, SaveNamesTakeOnlyPlainScenarioNames) {
    struct Case {
        int type;
        const char* scenario;
        const char* name;
    };
    const Case cases[] = {
        {1, "", "autosavesingleplayer"},   {0, "rome", "autosavehotseat"},
        {4, "", "autosavecampaign"},       {4, "rome_2-b", "rome_2-b"},
        {4, "../../etc", "autosavecampaign"}, {4, "a/b", "autosavecampaign"},
    };
    for (const Case& c : cases) {
        VURN::SessionConfig config;
        config.gameType = c.type;
        config.scenario = c.scenario;
        EXPECT_EQ(std::string(GameSession::GetSaveNameForConfig(config).c_str()), c.name) << c.scenario;
    }
}

TEST_F(SessionWorld, ConfiguredSeatsTakeNamesColoursComputersAndTheLocalSeat) {
    // The seat name "?3" is a reference: the scenario and the number after the question mark form
    // the key "sc-rome-player3". The text must be stored before the game starts, as the names are
    // settled while the seats are made.
    SetText("gameStrings", "sc-rome-player3", "Brutus");
    // The second seat has both "?2" and isDefaultName. The flag wins, so the name comes from the
    // text for colour 4, yellow, and no "sc-rome-player2" text is needed.
    SetText("common", "yellow_ai", "Yellow");
    Brask::Ptr<VURN::SessionConfig> config = Config(R"(
gameType: GTCampaign
scenario: rome
seed: 5
version: 351
configPlayers:
  - {name: "?3", gender: Female, color: 3, isThisPlayer: true}
  - {name: "?2", isDefaultName: true, gender: Male, color: 4, isAI2: true}
  - {name: Cato, gender: Male, color: 1, isAIA: true, isThisPlayer: true}
)");
    ASSERT_TRUE(session->StartGameFromSessionConfig(config));
    // The default-named seat is named by its colour's text.
    EXPECT_EQ(SeatNames(), (std::vector<std::string>{"Brutus", "Yellow", "Cato"}));
    EXPECT_EQ(SeatColors(), (std::vector<Color>{G, Y, R}));
    // A seat without a computer flag has level -1, isAI2 gives 2 and isAIA gives 3. The level is
    // what was configured; the difficulty checked next is what the computer plays with, and the
    // two differ for level 3.
    EXPECT_EQ(SeatLevels(), (std::vector<int>{-1, 2, 3}));
    EXPECT_EQ(session->GetVURNPlayer(1)->GetAI()->GetDifficulty(), 2);
    // The training opponent plays as the weakest level.
    EXPECT_EQ(session->GetVURNPlayer(2)->GetAI()->GetDifficulty(), 0);
    EXPECT_EQ(session->GetPlayer(0)->GetGender(), Brask::GENDER_FEMALE);
    // The later of two local seats wins.
    EXPECT_EQ(session->GetThisPlayer().get(), session->GetPlayer(2).get());
    // In a game on one device every seat is local, computers included. GetThisPlayer is a separate
    // notion and names one of them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((int)session->GetPlayer(i)->GetID(), i);
        EXPECT_TRUE(session->GetPlayer(i)->local);
    }
    // A campaign saves under its scenario name, by the same rule the save name table checks.
    EXPECT_EQ(std::string(session->GetEventSaver().GetSaveName().c_str()), "rome");
    EXPECT_TRUE(session->GetEventSaver().IsSavingEnabled());
    // The pointers are compared, not the contents: the session keeps the very object it was
    // started with, so a later change to either is seen through both.
    EXPECT_EQ(session->GetSessionConfig(), config.get());
    // Both generators of the game start from the configured seed, so a game can be repeated from
    // its configuration.
    EXPECT_EQ(game->GetRandom().GetSeed(), 5u);
    EXPECT_EQ(game->GetRandom2().GetSeed(), 5u);
    EXPECT_NE(dynamic_cast<Brask::SinglePlayerEventManager*>(session->GetEventManager()), nullptr);
    EXPECT_EQ(session->GetOriginalPlayers().size(), 3u);
}

TEST_F(SessionWorld, DefaultSeatsWhenNoPlayerIsConfigured) {
    // Called directly, without a configuration. The last seat made is the one with level -1; the
    // seats before it are computers of level 0.
    session->CreatePlayersSinglePlayer(3);
    EXPECT_EQ(SeatNames(), (std::vector<std::string>{"brandol", "Tiku", "Yuz"}));
    EXPECT_EQ(SeatLevels(), (std::vector<int>{0, 0, -1}));
    EXPECT_EQ(session->GetPlayer(1)->GetGender(), Brask::GENDER_FEMALE);
    EXPECT_EQ(std::string(session->GetVURNPlayer(2)->GetAvatar().c_str()), "avatars/common/10.png");

    // A configuration without players seats as many as it lists online.
    session->CleanUp();
    // There are no configPlayers here, so the length of netPlayers, 2, sets the number of seats.
    // The listed users give nothing else: the names are the first two default ones.
    Brask::Ptr<VURN::SessionConfig> config = Config(R"(
gameType: GTSinglePlayer
netPlayers: [{userID: 1}, {userID: 2}]
)");
    ASSERT_TRUE(session->StartGameFromSessionConfig(config));
    EXPECT_EQ(SeatNames(), (std::vector<std::string>{"brandol", "Tiku"}));
}

// Fewer than two or more than four seats must fail before anything is built. The three
// configurations cover one seat, five seats and no seats at all, the last having neither
// configPlayers nor netPlayers.
TEST_F(SessionWorld, ConfigurationsOutsideTwoToFourSeatsAreRefused) {
    Brask::Ptr<VURN::SessionConfig> one = Config("{gameType: GTSinglePlayer, configPlayers: [{name: A}]}");
    Brask::Ptr<VURN::SessionConfig> five(new VURN::SessionConfig());
    five->gameType = GameSession::GTSinglePlayer;
    for (int i = 0; i < 5; ++i)
        five->AddConfigPlayer("P", false, Brask::GENDER_MALE, "", R, false, false, false, false, false, i, nullptr);
    Brask::Ptr<VURN::SessionConfig> none = Config("{gameType: GTSinglePlayer}");
    // The same session is tried again without a clean-up in between, so a refusal that left
    // players or a scene behind would show here or spoil the next round.
    for (const Brask::Ptr<VURN::SessionConfig>& config : {one, five, none}) {
        EXPECT_FALSE(session->StartGameFromSessionConfig(config));
        EXPECT_EQ(session->GetPlayersCount(), 0);
        EXPECT_EQ(session->GetVURNGameScene(), nullptr);
    }
    // A null configuration is refused with false as well.
    EXPECT_FALSE(session->StartGameFromSessionConfig(nullptr));
}

TEST_F(SessionWorld, InitGameShowsTheSceneWhichEntersTheSetUpStateAndStartsTheStatistics) {
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(kTwoSeats)));
    Brask::Ptr<VURN::GameScene> scene = session->GetVURNGameScene();
    ASSERT_NE(scene, nullptr);
    // The statistics are written during the start, before the first frame: one START line and then
    // a PLAYER line for each seat. A PLAYER line ends with the seat's level, so Ann at seat 0
    // gives -1 and Bob at seat 1 gives 1.
    EXPECT_EQ(StatsLines(*session->GetStats()),
              (std::vector<std::string>{"0 0 -1 -1 START 300 2 0 0", "0 0 -1 0 PLAYER -1", "0 0 -1 1 PLAYER 1"}));
    EXPECT_EQ(session->GetGraphStats()->players.size(), 2u);
    // Starting builds the scene but enters no state yet; that waits for the first update of the
    // game.
    EXPECT_EQ(session->GetCurrentState(), nullptr);

    // A single frame must be enough both to make the scene the current one and to let it enter the
    // set-up state.
    Frame();
    EXPECT_EQ(game->getCurrentScene().get(), scene.get());
    Brask::Ptr<QOR::State> state = session->GetCurrentState();
    ASSERT_NE(state, nullptr);
    auto* setUp = dynamic_cast<GameSession::InitGameState*>(state.get());
    ASSERT_NE(setUp, nullptr);
    EXPECT_TRUE(setUp->WasEntered());
    EXPECT_EQ(session->GetStartingPlayer(), session->GetVURNPlayer(0));
}

TEST_F(SessionWorld, OnlineSeatsAreOrderedAlikeOnEveryClient) {
    SetText("common", "online_ai02", "Computer II");
    // The signed-in user must be known before the game starts, as it decides which seat is local
    // and whose colour request comes first.
    SignIn(30);
    // Users 30 and 10 both ask for red to force a clash. The login "#AI02x" marks an online
    // computer: its number picks the text "online_ai02" for the seat's name, and the login itself
    // is not shown.
    const char* records[] = {"{userID: 30, login: me, color: red, isMale: false}",
                             "{userID: 10, login: '#AI02x', color: red}",
                             "{userID: 20, login: zed, color: blue}"};
    // Starts an online game with the records listed in the given order and returns the user ids by
    // seat. The clean-up comes first because the same session is started again and again. The
    // comma after the last record is allowed in a YAML flow list.
    auto start = [&](std::vector<int> order) {
        std::string yaml = "{gameType: GTMultiPlayer, isOnline: true, seed: 99, netPlayers: [";
        for (int i : order)
            yaml += std::string(records[i]) + ",";
        yaml += "]}";
        session->CleanUp();
        EXPECT_TRUE(session->StartGameFromSessionConfig(Config(yaml)));
        std::vector<int> users;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            users.push_back(session->GetPlayer(i)->userId);
        return users;
    };
    std::vector<int> seats = start({0, 1, 2});
    // The order depends on the records and the seed only, never on how the server listed them.
    EXPECT_EQ(start({2, 0, 1}), seats);
    EXPECT_EQ(start({1, 2, 0}), seats);
    ASSERT_EQ(seats.size(), 3u);
    // The heap pass over the seat-ordered records turns 10 20 30 into
    // 20 30 10; seed 99 then shuffles that to 10 30 20.
    EXPECT_EQ(seats, (std::vector<int>{10, 30, 20}));
    // Two and four seats with the same seed: the pass swaps two records,
    // and turns 10 20 30 40 into 20 30 40 10 before the shuffle.
    struct Case {
        std::vector<int> users, seats;
    };
    // These exact orders are part of the contract between clients. If the sort or the shuffle
    // changed, devices running different code would seat the same game differently, so a failure
    // here is more than a changed expectation.
    for (const Case& c : {Case{{10, 20}, {20, 10}}, Case{{10, 20, 30, 40}, {40, 30, 10, 20}}}) {
        std::string yaml = "{gameType: GTMultiPlayer, isOnline: true, seed: 99, netPlayers: [";
        for (int id : c.users)
            yaml += "{userID: " + std::to_string(id) + ", login: p" + std::to_string(id) + "},";
        session->CleanUp();
        EXPECT_TRUE(session->StartGameFromSessionConfig(Config(yaml + "]}")));
        std::vector<int> users;
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            users.push_back(session->GetPlayer(i)->userId);
        EXPECT_EQ(users, c.seats) << c.users.size() << " seats";
    }
    // The loop above left a game with four other seats in the session, so the three-seat game is
    // started again for the checks below.
    seats = start({0, 1, 2});

    for (int k = 0; k < 3; ++k) {
        VURN::Player* seat = session->GetVURNPlayer(k);
        // Seat ids count from 0 and the order counts from 1, so the first seat has id 0 and order
        // 1.
        EXPECT_EQ((int)seat->GetID(), k);
        EXPECT_EQ(seat->GetOrder(), k + 1);
        // Unlike in a game on one device, a seat is local here just for the signed-in user.
        EXPECT_EQ(seat->local, seat->userId == 30);
        if (seat->userId == 10) {
            EXPECT_EQ(std::string(seat->GetName().c_str()), "Computer II");
            EXPECT_TRUE(seat->IsOnlineAI());
        }
    }
    Brask::Ptr<Brask::Player> me = session->GetThisPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->userId, 30);
    EXPECT_EQ(me->GetGender(), Brask::GENDER_FEMALE);
    // The local seat's request is served first: red is its own, the other red goes green.
    for (int k = 0; k < 3; ++k) {
        // The seats run 10, 30, 20. Served in that order, user 10 would take red and the local
        // user 30 would lose it. With 30 served first, red goes to 30, blue to 20 as asked, and 10
        // gets green, the first free colour of the pool.
        VURN::Player* seat = session->GetVURNPlayer(k);
        const Color expected = seat->userId == 30 ? R : seat->userId == 20 ? B : G;
        EXPECT_EQ(seat->GetPlayerColor(), expected) << seat->userId;
    }
}

TEST_F(SessionWorld, OnlineSeatsWithSlotsFollowTheSlotIds) {
    // No record has user id -1, so no seat can match the signed-in account.
    SignIn(-1);
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(R"(
gameType: GTMultiPlayer
isOnline: true
netPlayers:
  - {userID: 5, login: e, slot: {id: 2}}
  - {userID: 6, login: f, slot: {id: 0}}
  - {userID: 7, login: g, slot: {id: 1}}
)")));
    // The slot ids 0, 1 and 2 belong to f, g and e, and that is the seat order, whatever the user
    // ids or the order of the list.
    EXPECT_EQ(SeatNames(), (std::vector<std::string>{"f", "g", "e"}));
    // Nobody at this device: no local seat.
    EXPECT_EQ(session->GetThisPlayer(), nullptr);
    // The online description installs the manager that talks to the server.
    session->InitializeOnlineSession(QOR::OnlineSessionDescription(Yaml("{seed: 1}")));
    EXPECT_NE(dynamic_cast<Brask::MultiPlayerEventManager*>(session->GetEventManager()), nullptr);
}

TEST_F(SessionWorld, PassAndPlayReloadResumesWithTheSeatWhoseTurnItIs) {
    const char* const reloadHotseat = R"(
gameType: GTHotSeat
hotseatType: 1
configPlayers:
  - {name: Ann, color: 3, isThisPlayer: true}
  - {name: Bob, color: 4}
)";
    // The seat to move is stored by its colour number: 4 is yellow, which is Bob. The count of
    // seen events is stored per colour as well, under a key ending in the colour's name.
    Brask::Ptr<Brask::Config> reload = Yaml("{turn_pl: 4, ev_seen_yellow: 17, leader: MOSES}");
    // The reload data must be on the drive before the game starts, because it is read during the
    // start.
    ASSERT_TRUE(reload->SaveAsBinaryFile("ram://saves/pap_reload.config", Brask::Config::COMPRESSION_LZ4));
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(reloadHotseat)));
    // The configuration marks Ann as the local seat, but the stored turn overrides that and Bob at
    // seat 1 resumes.
    EXPECT_EQ(session->GetThisPlayer().get(), session->GetPlayer(1).get());
    EXPECT_EQ(session->GetUserEventsSeen(), 17);
    VURN::NextPlayerScene* handOver = session->GetNextPlayerScene();
    ASSERT_NE(handOver, nullptr);
    EXPECT_TRUE(handOver->IsLoadingMode());
    EXPECT_EQ(std::string(handOver->leaderId.c_str()), "MOSES");
    EXPECT_EQ(handOver->GetPendingPlayer(), session->GetVURNPlayer(1));
    // The loading scene must stay up while the hand-over scene is in loading mode, with Bob still
    // pending.
    EXPECT_FALSE(game->IsAbleToHideLoadingScene());
    EXPECT_TRUE(session->ReloadInPassAndPlay());

    // A damaged file starts the reload data afresh; the game still starts.
    {
        FILE* file = fopen((root / "ram" / "saves" / "pap_reload.config").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        fputs("not a configuration", file);
        fclose(file);
    }
    session->CleanUp();
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(reloadHotseat)));
    ASSERT_NE(session->GetPassAndPlayReloadData(), nullptr);
    // The data exists but is empty, so no turn is stored and the local seat is again the
    // configured one, Ann at seat 0.
    EXPECT_EQ(session->GetPassAndPlayReloadData()->GetSize(), 0);
    EXPECT_EQ(session->GetThisPlayer().get(), session->GetPlayer(0).get());

    // Plain pass-and-play keeps no reload data.
    session->CleanUp();
    // Without a hotseatType the hand-over scene is still made, but there is no reload data.
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config("{gameType: GTHotSeat, configPlayers: [{name: A}, {name: B}]}")));
    EXPECT_NE(session->GetNextPlayerScene(), nullptr);
    EXPECT_EQ(session->GetPassAndPlayReloadData(), nullptr);
    EXPECT_FALSE(session->ReloadInPassAndPlay());
}

TEST_F(SessionWorld, OnlineDescriptionSetsSpeedCardSetAndFrameworkFields) {
    ASSERT_TRUE(session->StartGameFromSessionConfig(Config(kTwoSeats)));
    struct Case {
        const char* yaml;
        int speed, cardSet, ignore;
        bool kind2;
    };
    // The cases run on one session, so their order counts. An empty settings map gives speed 8,
    // card set 0 and ignore count 0; the unknown set "bogus" also gives 0. The last case has no
    // settings at all: speed and card set are back at 8 and 0, while the ignore count reads 3, as
    // in the case before it.
    const Case cases[] = {
        {"{seed: 1, users: [], settings: {}}", 8, 0, 0, false},
        {"{seed: 1, users: [], settings: {speed: debugFast, card_set: expansion}}", 1, 2, 0, false},
        {"{seed: 1, users: [], settings: {speed: asyncLong, card_set: bogus, inconsistency_ignore_cnt: 3}}", 7, 0, 3,
         false},
        {"{seed: 1, state: 2, users: []}", 8, 0, 3, true},
    };
    for (const Case& c : cases) {
        session->InitializeOnlineSession(QOR::OnlineSessionDescription(Yaml(c.yaml)));
        EXPECT_EQ(session->GetSpeed(), c.speed) << c.yaml;
        EXPECT_EQ(session->GetSessionConfig()->cardSet, c.cardSet) << c.yaml;
        EXPECT_EQ(session->GetInconsistencyIgnoreCount(), c.ignore) << c.yaml;
        EXPECT_EQ(session->IsOnlineDescriptionKind2(), c.kind2) << c.yaml;
    }
    // The last case left speed 8, so a game without a time limit counts as asynchronous.
    EXPECT_TRUE(session->IsAsync());

    session->InitializeOnlineSession(
        QOR::OnlineSessionDescription(Yaml("{seed: 4, sessionID: 812, sessionName: Duel, user_events_seen: 9}")));
    EXPECT_EQ((int)session->GetSessionId().id, 812);
    EXPECT_EQ(std::string(session->GetSessionName().c_str()), "Duel");
    EXPECT_EQ(session->GetUserEventsSeen(), 9);
}

// The seed opens the description: without one the given session id 3 is ignored and the id stays
// 0. The users open the spectating flag: without them it stays true even though the text says
// false. With a seed but no stored count, userEventsSeen is -1, which tells it from the 0 of a
// description that wasn't read.
TEST(OnlineSessionDescription, ReadsOnlyWhatTheSeedAndUsersAllow) {
    QOR::OnlineSessionDescription bare(Yaml("{sessionID: 3, users: []}"));
    EXPECT_EQ(bare.sessionId, 0);
    EXPECT_EQ(bare.userEventsSeen, 0);
    EXPECT_TRUE(bare.spectating);
    EXPECT_EQ(bare.users, nullptr);

    QOR::OnlineSessionDescription noUsers(Yaml("{seed: 8, spectating: false}"));
    EXPECT_EQ(std::string(noUsers.sessionName.c_str()), "Multiplayer Session");
    EXPECT_EQ(noUsers.userEventsSeen, -1);
    EXPECT_TRUE(noUsers.spectating);

    QOR::OnlineSessionDescription full(
        Yaml("{seed: 8, users: [{userID: 1}], spectating: false, spectating_finished: true, settings: {a: 1},"
             " slots: [{}], puppetMaster: true}"));
    EXPECT_FALSE(full.spectating);
    EXPECT_TRUE(full.spectatingFinished);
    ASSERT_NE(full.settings, nullptr);
    EXPECT_TRUE(full.settings->HasKey("a"));
    EXPECT_NE(full.slots, nullptr);
    EXPECT_TRUE(full.puppetMaster);
    // A list at the root has no keys to read, so the fields keep their defaults.
    QOR::OnlineSessionDescription notAMap(Yaml("[1, 2]"));
    EXPECT_EQ(notAMap.seed, 0);
}

// A passed check leaves no trace. Failures outside loading are joined with a line break tag, in
// the order they happened.
TEST_F(SessionWorld, FailedChecksAreCountedAndJoined) {
    session->ConsistencyCheck(true, "fine");
    session->ConsistencyCheck(false, "first");
    session->ConsistencyCheck(false, "second");
    EXPECT_EQ(std::string(session->GetConsistencyMessageText().c_str()), "first<br />second");
    EXPECT_EQ(session->GetConsistencyFailureCount(), 2);
    // While loading a failure replaces the text.
    session->SetIsLoading(true);
    session->ConsistencyCheck(false, "replayed");
    // The text starts over, but the count goes on from 2 to 3.
    EXPECT_EQ(std::string(session->GetConsistencyMessageText().c_str()), "replayed");
    EXPECT_EQ(session->GetConsistencyFailureCount(), 3);
    // No event ran after the last failure, so the event number remembered with it still equals the
    // current one.
    EXPECT_EQ(session->GetFailedAtEventCount(), session->GetEventsNum());
}

TEST_F(SessionWorld, ClearingAnAgeKeepsTheOrderOfTheOtherCardsInPlay) {
    std::vector<Brask::Ptr<VURN::Civil>> civils;
    std::vector<Brask::Ptr<VURN::Military>> militaries;
    // The age to be cleared from the civils, 1, stands first, in the middle and last, so removal
    // is tried at both ends and between cards that stay.
    for (int age : {1, 0, 1, 2, 1}) {
        const std::string node = "{id: C" + std::to_string(civils.size()) + ", age: " + std::to_string(age) + "}";
        civils.push_back(new VURN::Civil(*Yaml(node)));
        militaries.push_back(new VURN::Military(*Yaml(node)));
        session->AddCivilToGame(civils.back().get());
        session->AddMilitaryToGame(militaries.back().get());
    }
    session->ClearCivilsFromGame(1);
    session->ClearMilitariesFromGame(0);
    // The ages were 1, 0, 1, 2, 1. Clearing 1 removes the cards at 0, 2 and 4 and leaves 1 and 3
    // in their old order. The militaries are cleared of age 0 and lose just the card at 1, which
    // shows the two lists are kept apart.
    EXPECT_EQ(session->GetCivilsInGame(), (std::vector<VURN::Civil*>{civils[1].get(), civils[3].get()}));
    EXPECT_EQ(session->GetMilitariesInGame(),
              (std::vector<VURN::Military*>{militaries[0].get(), militaries[2].get(), militaries[3].get(),
                                            militaries[4].get()}));
    // No card has age 3, so nothing is removed.
    session->ClearCivilsFromGame(3);
    EXPECT_EQ(session->GetCivilsInGame().size(), 2u);
}

TEST_F(SessionWorld, ConfiguredPlayersAreShuffledByTheSeedAlone) {
    // Builds a new configuration for every call, so equal results for equal seeds can't come from
    // state left in a shared object. The target already holds one player, which must survive the
    // shuffle.
    auto shuffled = [&](int seed) {
        Brask::Ptr<VURN::SessionConfig> config =
            Config("{seed: " + std::to_string(seed) +
                   ", configPlayers: [{name: A}, {name: B}, {name: C}, {name: D}]}");
        session->SetSessionConfig(config);
        std::vector<Brask::Ptr<VURN::ConfigPlayer>> target{new VURN::ConfigPlayer()};
        target[0]->name = "kept";
        session->ShuffleConfigPlayers(*config, target);
        std::vector<std::string> names;
        for (const auto& player : target)
            names.push_back(player->name.c_str());
        return names;
    };
    const std::vector<std::string> first = shuffled(7);
    EXPECT_EQ(shuffled(7), first);
    // Every player once, the one already there among them.
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C", "D", "kept"}));
    bool anotherOrder = false;
    // Another seed may by chance give the same order, since five players have just 120. One
    // differing order among seeds 8 to 19 is enough.
    for (int seed = 8; seed < 20 && !anotherOrder; ++seed)
        anotherOrder = shuffled(seed) != first;
    EXPECT_TRUE(anotherOrder);
}
