// The session-info file a saved game keeps beside its event log, the
// settings an online game publishes to the lobby, and the list of online
// sessions whose automatic reload has been tried.
#include "BraskSerializer.h"
#include "SessionWorld.h"
#include "BraskConfigLoader.h"
#include "VURNCivil.h"

using TurnsTest::SessionWorld;
using VURN::GameSession;

namespace {

// Turns a configuration into text so that two of them can be compared whole. It sees only what
// GetAsConfig puts out, which is why the round-trip test also asks the loaded object some
// questions directly.
std::string yamlOf(const VURN::SessionConfig& config) {
    Brask::String text;
    EXPECT_TRUE(config.GetAsConfig()->SaveAsYamlString(text));
    return text.c_str();
}

class SessionInfoTest : public SessionWorld {
protected:
    // A configuration with every key of the file set away from its default.
    void FillEveryKey() {
        config->scenario = "";
        config->name = "Friday table";
        // One entry in the sequence, which is the size of 1 the round-trip test expects from the
        // loaded net players.
        Brask::Ptr<Brask::Config> net = Brask::Config::LoadFromYamlString(
            "- {userID: 7, type: 1, login: ann, avatar: a.png, email: a@b.c, isMale: false, slot: {id: 2}}\n");
        config->netPlayers = Brask::NetPlayersInfo::LoadFromConfig(net.get());
        config->seed = 4242;
        config->sessionID = 5150;
        config->gameType = GameSession::GTMultiPlayer;
        config->version = 301;
        config->numEventsSeen = 40;
        config->agesToPlay = 3;
        config->isOnline = true;
        config->areEventsResolvedBeforePlayerTurn = true;
        config->isColonizationSingleRounded = true;
        config->isTutorial = true;
        config->tutorialPhase = "chapter3";
        config->hotseatType = 2;
        config->cardSet = 3;
        config->AddFlag("allWonders");
        config->playerFlags = Brask::Config::LoadFromYamlString("bonusCulture: 2\n");
        config->AddConfigPlayer("Ann", false, Brask::GENDER_FEMALE, "avatars/08.png", Brask::COLOR_BLUE, true, false,
                                false, false, false, 1, Brask::Config::LoadFromYamlString("bonusScience: 1\n"));
        // Bot has to stay the second player, because EveryKeyRoundTrips asks configPlayers[1] for
        // its AI level.
        config->AddConfigPlayer("Bot", false, Brask::GENDER_MALE, "", Brask::COLOR_RED, false, true, false, false,
                                false, 2, nullptr);
    }
    // The path has no extension: saving under "autosavemultiplayer" creates
    // "autosavemultiplayer.v2", and the loader is given the bare name and finds the file itself.
    Brask::String InfoPath(const char* name) { return session->GetEventSaver().GetFilePath(name); }
};

TEST_F(SessionInfoTest, EveryKeyRoundTrips) {
    FillEveryKey();
    ASSERT_TRUE(session->SaveSessionInfoToFile("autosavemultiplayer"));
    EXPECT_TRUE(hostExists("ram/autosavemultiplayer.v2"));
    Brask::Ptr<VURN::SessionConfig> loaded = GameSession::LoadSessionConfigFromFile(InfoPath("autosavemultiplayer"));
    ASSERT_TRUE(loaded);
    // Comparing the whole text covers every key FillEveryKey sets, so a key added there is checked
    // here without a new assertion.
    EXPECT_EQ(yamlOf(*loaded), yamlOf(*config));
    EXPECT_EQ(loaded->configPlayers[1]->GetAILevel(), 3);
    EXPECT_EQ(loaded->GetNetPlayersInfo()->GetAsConfig()->GetSize(), 1);
}

TEST_F(SessionInfoTest, NamesCardSetsAndGameTypesComeBackAsTheGameReadsThem) {
    // The second argument marks the name as a default one. Such a name is not kept: "Green" is
    // stored as an empty string and comes back empty with isDefaultName set.
    config->AddConfigPlayer("Green", true, Brask::GENDER_MALE, "", Brask::COLOR_GREEN, false, false, true, false,
                            false, 1, nullptr);
    config->cardSet = 4;
    config->gameType = GameSession::GTUnknown;
    ASSERT_TRUE(session->SaveSessionInfoToFile("autosaveunknown"));

    // Opens the file without the session's own loader, so that the stored form itself is checked.
    // The game type must be there as the word "GTUnknown", not as a number, and the compression
    // named here has to match the one used for saving.
    Brask::Ptr<Brask::Config> stored = Brask::ConfigLoader::Load(InfoPath("autosaveunknown").c_str(), "",
                                                                  Brask::Config::COMPRESSION_ZLIB_TWOFISH);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["gameType"].AsString(), "GTUnknown");
    EXPECT_EQ((*stored)["configPlayers"][0]["name"].AsString(), "");

    Brask::Ptr<VURN::SessionConfig> loaded = GameSession::LoadSessionConfigFromFile(InfoPath("autosaveunknown"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->cardSet, 4);
    EXPECT_EQ(loaded->gameType, GameSession::GTUnknown);
    ASSERT_EQ(loaded->configPlayers.size(), 1u);
    EXPECT_TRUE(loaded->configPlayers[0]->isDefaultName);
    EXPECT_EQ(loaded->configPlayers[0]->name, "");
}

// The older form is the YAML text written as one serialized string, in a file with the bare name.
// No .v2 file exists in this test, so the loader has to fall back to the older one.
TEST_F(SessionInfoTest, TheOlderFormWithoutExtensionIsRead) {
    FillEveryKey();
    Brask::String yaml;
    ASSERT_TRUE(config->GetAsConfig()->SaveAsYamlString(yaml));
    Brask::BitStream stream;
    // The serializer writes through the formatter, and the formatter into the stream, so all three
    // must stay alive until the bytes are copied out below.
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer writer;
    writer.formatter = &formatter;
    ASSERT_EQ(Brask::Serializable<Brask::String>::Serialize(yaml, writer), Brask::SERIALIZATION_OK);
    // The length is passed explicitly because serialized data may contain zero bytes, at which a
    // plain C string would end.
    writeHost("ram/autosavehotseat",
              std::string((const char*)stream.GetData(), (size_t)stream.GetNumberOfBytesUsed()));

    Brask::Ptr<VURN::SessionConfig> loaded = GameSession::LoadSessionConfigFromFile(InfoPath("autosavehotseat"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(yamlOf(*loaded), yamlOf(*config));
}

TEST_F(SessionInfoTest, MissingCorruptOrUnwritableFilesAreFailures) {
    // The loader reports each failure as a null pointer, so callers have to test the result before
    // using it.
    EXPECT_FALSE(GameSession::LoadSessionConfigFromFile(InfoPath("nothing")));

    // Two bytes that are not text and 32 characters make up the 34.
    writeHost("ram/broken.v2", std::string("\x01\x02garbage that is no configuration", 34));
    EXPECT_FALSE(GameSession::LoadSessionConfigFromFile(InfoPath("broken")));
    // A legacy file that claims more text than it holds.
    writeHost("ram/short", std::string("\xff\xff\x00\x00yaml", 8));
    EXPECT_FALSE(GameSession::LoadSessionConfigFromFile(InfoPath("short")));

    // A plain file where the save folder should be.
    writeHost("ram/saves", "not a folder");
    EXPECT_FALSE(session->SaveSessionInfoToFile("saves/autosavehotseat"));
    // This session never went through StartFromConfig, so it has no configuration to save and must
    // answer false.
    Brask::Ptr<GameSession> empty(new GameSession(game.get()));
    EXPECT_FALSE(empty->SaveSessionInfoToFile("autosavehotseat"));
}

// ---- online session settings ---------------------------------------------------

class SessionSettingsTest : public SessionWorld {
protected:
    // The base set-up comes first because it creates the session and the lobby that the other
    // steps use. Seat 0, user 101, becomes the turn player, on which the remapping of situations
    // depends.
    void SetUp() override {
        SessionWorld::SetUp();
        AddSeats(3);
        GoOnline();
        session->SetTurnPlayer(seats[0].get());
    }
    // Returned by reference so that a test can clear the record between steps.
    std::vector<std::pair<std::string, std::string>>& writes() { return lobby->writes; }
};

TEST_F(SessionSettingsTest, SituationIsRemappedForTheTurnPlayerAndWrittenOnlyWhenItChanges) {
    struct Case {
        int situation;
        int seat; // -1: no acting player
        const char* written; // nullptr: nothing
    };
    // The rows run in order on one session, and each is judged against the situation the row
    // before left behind. The 3 of the turn player writes nothing only because the 6 before it
    // already became 1; after the 6 of seat 1 it would have written "1". Moving a row therefore
    // changes what the next one must expect.
    const Case cases[] = {
        {7, 0, "0"},     // a war resolved at the start of the turn is the turn's first choice
        {0, 0, nullptr}, // the same situation again
        {6, 1, "6"},     // another seat's situation stands as it is
        {6, 0, "1"},     // the turn player's evaluation becomes 1
        {3, 0, nullptr}, // ... and so does a sacrifice: still 1
        {2, -1, "2"},
    };
    for (const Case& c : cases) {
        // Clears the record only. The session still remembers the last situation it wrote, which
        // is what the rows that write nothing rely on.
        writes().clear();
        // The test for a negative seat has to come before the index, since -1 cast to size_t would
        // be a huge number.
        session->UpdateGameSituation(c.situation, c.seat < 0 ? nullptr : seats[(size_t)c.seat].get());
        if (c.written) {
            ASSERT_EQ(writes().size(), 1u) << c.situation;
            EXPECT_EQ(writes()[0], std::make_pair(std::string("situation"), std::string(c.written)));
        } else {
            EXPECT_TRUE(writes().empty()) << c.situation;
        }
    }
}

TEST_F(SessionSettingsTest, NothingIsWrittenWhileReplayingOfflineOrWithAMoveToTakeBack) {
    session->SetLoadingState(QOR::EventSession::LOADING_REPLAY);
    session->UpdateGameSituation(7, seats[0].get());
    session->UpdateTurnPlayerInSessionSettings(seats[0].get());
    session->UpdateLeadersInSessionSettings();
    session->UpdateAgeInSessionSettings();
    EXPECT_TRUE(writes().empty());
    // A suppressed update must not be remembered either. If it were, the same situation arriving
    // after the replay would look unchanged and never reach the lobby.
    EXPECT_EQ(session->GetGameSituation(), GameSession::kNoGameSituation);

    // Loading is ended first, so that being offline is the only reason left for writing nothing.
    session->SetLoadingState(QOR::EventSession::LOADING_NONE);
    session->SetOnline(false);
    session->UpdateAgeInSessionSettings();
    EXPECT_TRUE(writes().empty());
}

TEST_F(SessionSettingsTest, TurnPlayerAgeAndLeadersAreWrittenThroughTheLobby) {
    // Setting the age publishes nothing by itself: the three writes counted below come from the
    // three Update calls.
    session->SetCurrentAge(2);
    session->UpdateTurnPlayerInSessionSettings(seats[1].get());
    session->UpdateAgeInSessionSettings();

    Brask::Ptr<VURN::Civil> leader(new VURN::Civil(*Brask::Config::LoadFromYamlString("id: CORVAN_QUARVIN\n")));
    seats[1]->GetPlayerImage()->leader = leader.get();
    session->UpdateLeadersInSessionSettings();
    // Takes the leader off the seat once it has been published, so that the seat does not keep
    // hold of this test's own card.
    seats[1]->GetPlayerImage()->leader = nullptr;

    ASSERT_EQ(writes().size(), 3u);
    // Players are published by user id, not by seat index: seat 1 is user 101 + 1 = 102.
    EXPECT_EQ(writes()[0], std::make_pair(std::string("turn_player"), std::string("102")));
    EXPECT_EQ(writes()[1], std::make_pair(std::string("age"), std::string("2")));
    EXPECT_EQ(writes()[2].first, "leaders");
    // Each seat has an entry, and a seat without a leader has an empty string. The text is
    // compared exactly, so the order of the keys and the lack of spaces count too.
    EXPECT_EQ(writes()[2].second, R"({"101":"","102":"CORVAN_QUARVIN","103":""})");
    // The lobby's record of the session holds what was published.
    Brask::Ptr<QOR::MultiplayerSession> record = lobby->GetSession(Brask::SessionId(5150));
    // The recording lobby hands each write on to the real one, and GoOnline has filed a session
    // under 5150, so the record can be looked up here.
    ASSERT_TRUE(record && record->GetSettings());
    EXPECT_EQ(record->GetSettings()->GetValueAsString("age", ""), "2");
}

// ---- reload attempts -------------------------------------------------------------

class ReloadAttemptsTest : public SessionWorld {
protected:
    // The spelling of the file name is the one the session uses on the drive and must be kept to
    // find its list.
    std::string file() { return readHost("ram/reload_attemps.yaml"); }
    // Gives -1 when the file is missing or is not a sequence, so that this cannot be mistaken for
    // an empty list, which gives 0.
    int entries() {
        Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString(Brask::String(file().c_str()));
        return list && list->IsSeq() ? list->GetSize() : -1;
    }
};

TEST_F(ReloadAttemptsTest, ASessionIsListedOnceAndRemovalOfAnAbsentOneLeavesTheFile) {
    session->SetSessionId(Brask::SessionId(77));
    EXPECT_FALSE(session->IsOnReloadAttemptsList());
    session->AddToReloadAttemptsList();
    session->AddToReloadAttemptsList();
    EXPECT_TRUE(session->IsOnReloadAttemptsList());
    EXPECT_EQ(entries(), 1);

    // Another run of the game reads the list back.
    Brask::Ptr<GameSession> other(new GameSession(game.get()));
    // Id 78 was never added, while 77 is in the file. The second session must tell them apart from
    // what it reads.
    other->SetSessionId(Brask::SessionId(78));
    EXPECT_FALSE(other->IsOnReloadAttemptsList());
    const std::string before = file();
    other->RemoveFromReloadAttemptsList();
    // Compares the text of the file, not just the number of entries, so a removal that finds
    // nothing must leave the content as it was.
    EXPECT_EQ(file(), before);

    session->RemoveFromReloadAttemptsList();
    EXPECT_FALSE(session->IsOnReloadAttemptsList());
    // Removing the last id leaves an empty sequence behind: a deleted file would give -1 here.
    EXPECT_EQ(entries(), 0);
}

TEST_F(ReloadAttemptsTest, TheListKeepsEveryIdAndSurvivesAHostileFile) {
    // The mapping and the nested list are no ids and must be passed over without ending the
    // reading: 3 stands after both and still has to be found.
    writeHost("ram/reload_attemps.yaml", "[1, {a: b}, [2], 3, text]\n");
    session->SetSessionId(Brask::SessionId(3));
    EXPECT_TRUE(session->IsOnReloadAttemptsList());

    // However many sessions follow, none listed before is dropped: it would
    // be reloaded automatically a second time.
    constexpr int kMany = 100;
    Brask::Ptr<GameSession> filler(new GameSession(game.get()));
    // Adds the ids 100 to 199 one at a time, each call extending the file the previous one left.
    // With the three scalars from the old file that makes 103 entries.
    for (int id = 100; id < 100 + kMany; ++id) {
        filler->SetSessionId(Brask::SessionId(id));
        filler->AddToReloadAttemptsList();
    }
    // The old file's three scalars ("text" reads as 0) stay too.
    EXPECT_EQ(entries(), 3 + kMany);
    Brask::Ptr<GameSession> reader(new GameSession(game.get()));
    // Checks both ends of the list: 1 is the oldest entry and 100 + 100 - 1 = 199 the newest. The
    // 2 stood only inside the nested list, so it does not count as listed.
    const std::pair<int, bool> listed[] = {{1, true}, {2, false}, {3, true}, {100, true}, {100 + kMany - 1, true}};
    for (auto [id, expected] : listed) {
        reader->SetSessionId(Brask::SessionId(id));
        EXPECT_EQ(reader->IsOnReloadAttemptsList(), expected) << id;
    }
    // No temporary file may be left beside the list after all these writes.
    EXPECT_FALSE(hostExists("ram/reload_attemps.yaml.tmp"));
}

} // namespace
