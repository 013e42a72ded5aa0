// Entering an online session from the server's answer: the answer held and
// applied in the next frame, reloads of the running session, rebuilds from
// the events the client has, network events during a replay, the turn and
// info messages, chat, and what the game object does when the connection
// goes.
#include "OnlineLoadFixture.h"

#include "BraskDataModules.h"
#include "BraskEvents.h"
#include "BraskFile.h"
#include "BraskNetMessageConfig.h"
#include "QOREndTurnMessage.h"
#include "QORPuppetMasterMsg.h"
#include "QORProfile.h"
#include "QORProfiles.h"

using namespace OnlineLoadTest;

namespace {

// Answer's first argument is the id of its first event, and the amounts are chosen to equal the
// ids, so the expected lists can be read as ids 40 to 46. The id passed to LoadBinarySessionEvents
// is itself included: from 45 come 45 and 46.
TEST_F(Fixture, EventsOfAnAnswerStartAfterTheLastIdSeen) {
    std::vector<Ptr<AddEvent>> seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back(AddBy(40 + i, 1));
    Ptr<Brask::ConfigMapping> answer = Answer(40, seven);
    // A record that does not read is passed over.
    answer->GetValueAsSeq("events").push_back(Ptr<Brask::Config>(Brask::ConfigScalar::MakeString("\x01", 1)));
    // The four cases cover a start inside the list, one before its first id (all seven come back),
    // one just past its last id 46, and one far beyond it. The last two give an empty list rather
    // than an error.
    struct Case {
        int fromId;
        std::vector<int> amounts;
    } cases[] = {{45, {45, 46}}, {30, {40, 41, 42, 43, 44, 45, 46}}, {47, {}}, {1000, {}}};
    for (const Case& c : cases) {
        std::vector<Ptr<Brask::BaseEvent>> out;
        QOR::EventSession::LoadBinarySessionEvents(answer, c.fromId, out);
        EXPECT_EQ(Amounts(out), c.amounts) << c.fromId;
    }
    // An answer with no "events" key at all leaves the output list as it was, here empty.
    std::vector<Ptr<Brask::BaseEvent>> none;
    answer->Remove("events");
    QOR::EventSession::LoadBinarySessionEvents(answer, 0, none);
    EXPECT_TRUE(none.empty());
}

// Only the seed is taken out, yet the id and name that the answer carries are not taken over
// either: a description without a seed counts as no description at all. Code that reads one must
// therefore cope with session id 0 and null users.
TEST_F(Fixture, DescriptionWithoutSeedKeepsItsDefaults) {
    Ptr<Brask::ConfigMapping> data = Answer(0, {});
    data->Remove("seed");
    QOR::OnlineSessionDescription bare{Ptr<Brask::Config>(data.get())};
    EXPECT_EQ(bare.sessionId, 0);
    EXPECT_TRUE(bare.sessionName.isEmpty());
    EXPECT_TRUE(bare.spectating);
    EXPECT_EQ(bare.userEventsSeen, 0);
    EXPECT_EQ(bare.users, nullptr);
}

TEST_F(Fixture, AnswerGoesToTheDataHandlerAloneWhenOneIsSet) {
    game->StartWaitingForSessionLoad();
    ASSERT_TRUE(game->IsWaitingForSessionLoad());
    AnswerTaker taker;
    std::vector<Ptr<Brask::ConfigMapping>>& taken = taker.taken;
    game->SetSessionDataHandler(taker.Handler());
    Ptr<Brask::ConfigMapping> answer = Answer(0, {AddBy(3, 1)}, 50);
    game->SetLoadDataConfig(answer);
    Frame();
    ASSERT_EQ(taken.size(), 1u);
    // The handler receives the very object that was set, not a copy. The game has let go of its
    // own reference by the time the frame ends.
    EXPECT_EQ(taken[0], answer);
    EXPECT_EQ(game->GetLoadDataConfig(), nullptr);
    // With a handler set, the answer must not reach the running session: its counter stays at 0,
    // and both game and session go on waiting, because the wait was not for this kind of use of
    // the answer.
    EXPECT_EQ(QOR::GetEventSession().get(), running.get());
    EXPECT_EQ(running->counter, 0);
    EXPECT_TRUE(game->IsWaitingForSessionLoad());
    EXPECT_TRUE(running->IsWaitingForSessionLoad());
    // The handler was for that one answer.
    game->SetLoadDataConfig(answer);
    Frame();
    // Still one, as the second answer found no handler. A caller that wants another answer has to
    // set its handler again.
    EXPECT_EQ(taken.size(), 1u);
}

TEST_F(Fixture, ReloadTakesOnlyNewerAnswersAndTheirNewEvents) {
    Play({1, 2});
    ASSERT_EQ(running->counter, 3);
    ASSERT_EQ(client->GetLastSessionEventID(), 1);
    // An answer is applied (0) only if its stamp is strictly greater than the last one applied,
    // otherwise it is turned down (3). Stamp 0 fails against the initial 0, 100 passes and takes
    // the counter from 3 to 10, then both 100 again and 99 fail.
    struct Case {
        long long stamp;
        int result;
        int counter; // after the frames that follow
    } cases[] = {{0, 3, 3}, {100, 0, 10}, {100, 3, 10}, {99, 3, 10}};
    for (const Case& c : cases) {
        const int lastBefore = client->GetLastSessionEventID();
        // Ids 0 and 1 were seen: only 2 (the 7) is new.
        EXPECT_EQ(running->ProcessReloadSession(Answer(0, {AddBy(1, 1), AddBy(2, 1), AddBy(7, 1)}, c.stamp), false),
                  c.result)
            << c.stamp;
        // An answer that is turned down must not move the last seen event id, or the events it
        // brought would be skipped when a newer answer brings them again.
        if (c.result == 3) {
            EXPECT_EQ(client->GetLastSessionEventID(), lastBefore) << c.stamp;
        }
        // The frames run after refused answers too, so that an event wrongly queued by one of them
        // would show up in the counter.
        for (int i = 0; i < 4; ++i)
            Frame();
        EXPECT_EQ(running->counter, c.counter) << c.stamp;
    }
    EXPECT_EQ(client->GetLastSessionEventID(), 2);
    EXPECT_EQ(running->GetLastLoadTimestamp(), 100);
}

TEST_F(Fixture, ReloadConflictsWithHeldEventsOfThisDevicesSeats) {
    struct Case {
        int seat; // of the server's newer event
        // 0 means the reload was applied, 3 that it was not. The held event belongs to seat 0, so
        // a newer server event of seat 1 can stand beside it, while one of seat 0 contradicts it.
        int result;
    } cases[] = {{1, 0}, {0, 3}};
    // The stamp grows with each case (11, then 12), so a result of 3 can come only from the
    // conflict and not from an answer that is too old.
    long long stamp = 10;
    for (const Case& c : cases) {
        // Each case starts with no held events. The event sent next becomes a held one through
        // ManageSentMessagesDuringReconnect, which stands in for the client's reconnect.
        client->ClearEventMessagesToResend();
        running->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(5)), Brask::PlayerID(0));
        client->ManageSentMessagesDuringReconnect();
        ASSERT_FALSE(client->IsEventMessagesToResendEmpty());
        const int result = running->ProcessReloadSession(Answer(0, {AddBy(9, c.seat)}, ++stamp), true);
        EXPECT_EQ(result, c.result) << c.seat;
        // Applied: the held event goes out again; conflicting: it stays for the caller to drop.
        EXPECT_EQ(client->IsEventMessagesToResendEmpty(), c.result == 0) << c.seat;
        // The applied reload of the first case moved the last seen id on. Back at -1, the event
        // with id 0 in the next answer counts as new again; otherwise there would be nothing to
        // conflict with.
        client->SetLastSessionEventID(-1);
    }
}

// The remote control message is matched against the session of the answer still held, which is 7.
// The message for 9 is therefore not taken, the first one for 7 is, and a repeat is reported as
// not processed.
TEST_F(Fixture, RemoteControlArrivingBeforeTheAnswerMarksItsLoad) {
    game->StartWaitingForSessionLoad();
    game->SetLoadDataConfig(Answer(0, {AddBy(4, 1)}, 20));
    EXPECT_FALSE(game->ProcessNetMessage(QOR::PuppetMasterMsg(Brask::SessionId(9))));
    EXPECT_TRUE(game->ProcessNetMessage(QOR::PuppetMasterMsg(Brask::SessionId(7))));
    // One mark is enough.
    EXPECT_FALSE(game->ProcessNetMessage(QOR::PuppetMasterMsg(Brask::SessionId(7))));
    // The mark sits with the held answer. The running session's player changes only when the next
    // frame applies that answer.
    EXPECT_FALSE(running->GetPlayer(0)->puppetMaster);
    Frame();
    // Reloaded in place, under remote control.
    EXPECT_EQ(QOR::GetEventSession().get(), running.get());
    EXPECT_TRUE(running->GetPlayer(0)->puppetMaster);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(running->counter, 4);
}

TEST_F(Fixture, ConflictingReloadRebuildsFromSavedQueuedAndNewerServerEvents) {
    Play({1, 2});
    // A third event came in and waits in the queue.
    running->GetEventManager()->ProcessEventFromNetwork(Ptr<Brask::BaseEvent>(AddBy(3, 1).get()));
    // The event was handed straight to the event manager, so the client's last seen id is set by
    // hand to 2, the id of that third event.
    client->SetLastSessionEventID(2);
    game->StartWaitingForSessionLoad();
    // The server's list disagrees with the first three; only 4 and 5 are new.
    game->SetLoadDataConfig(Answer(0, {AddBy(90, 1), AddBy(91, 1), AddBy(92, 1), AddBy(4, 1), AddBy(5, 0)}));
    // This one frame gives up the running session and prepares its successor: until
    // ActiveNewSession is called there is no event session, so code running in between must expect
    // null.
    Frame();
    EXPECT_EQ(QOR::GetEventSession(), nullptr);
    ASSERT_TRUE(game->IsNewSessionPrepared());
    EXPECT_EQ(online->descriptions.size(), 1u);
    // The answer's five events have ids 0 to 4. With 2 as the last id seen, ids 3 and 4 are taken,
    // and the last seen id moves on to 4.
    EXPECT_EQ(client->GetLastSessionEventID(), 4);
    EXPECT_EQ(game->GetLoadDataConfig(), nullptr);
    EXPECT_FALSE(game->IsWaitingForSessionLoad());
    game->ActiveNewSession();
    game->SetNetUpdatesEnabled(true);
    // The cast is unchecked and relies on the game having built the prepared session as an
    // OnlineCounterSession.
    auto* rebuilt = static_cast<OnlineCounterSession*>(QOR::GetEventSession().get());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, running.get());
    EXPECT_EQ(rebuilt->GetSessionId(), Brask::SessionId(7));
    EXPECT_EQ(rebuilt->GetSessionName(), Brask::String("Seven"));
    FramesUntilLoaded();
    // Events 1 and 2 come from the saved log, 3 from the queue, 4 and 5 from the server. The
    // server's 90, 91 and 92 lose to what this client already had, and replaying the five gives 1
    // + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(Amounts(rebuilt->GetEventSaver().GetEvents()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rebuilt->counter, 15);
}

TEST_F(Fixture, AnswerForAnotherSessionOrWithErrorChangesNothingRunning) {
    game->StartWaitingForSessionLoad();
    Ptr<Brask::ConfigMapping> failed = Answer(0, {});
    failed->Set("error", "ErrDoesntExist");
    game->SetLoadDataConfig(failed);
    Frame();
    // The error is reported once, together with the id of the session it concerns, and the running
    // session is left in place.
    EXPECT_EQ(online->errors, (std::vector<std::string>{"7 ErrDoesntExist"}));
    EXPECT_EQ(QOR::GetEventSession().get(), running.get());
    EXPECT_FALSE(game->IsNewSessionPrepared());

    // Not waited for: the client reconnects instead of applying it.
    game->SetLoadDataConfig(Answer(0, {AddBy(1, 1)}, 500));
    Frame();
    EXPECT_EQ(QOR::GetEventSession().get(), running.get());
    // Stamp 500 would be new enough, so an unchanged 0 shows that the answer was not applied at
    // all.
    EXPECT_EQ(running->GetLastLoadTimestamp(), 0);
}

TEST_F(Fixture, NetworkEventsJoinTheLogWhileTheReplayHasEventsToGo) {
    QOR::EventSaver& log = running->GetEventSaver();
    log.AddEvent(Ptr<Brask::BaseEvent>(AddBy(1, 0).get()));
    log.LoadAllEvents();
    // LoadAllEvents turns the logged event into one still to be replayed. This pending count is
    // what decides where a network event goes.
    ASSERT_EQ(running->GetNotSentEventsNum(), 1);
    game->ProcessEventFromNetwork(Ptr<Brask::BaseEvent>(AddBy(2, 1).get()));
    // While a replay is pending, the new event is appended to the log and not to the queue, so it
    // is played after the older ones. Queued, it could be applied ahead of them.
    EXPECT_EQ(log.GetEventsNum(), 2);
    EXPECT_EQ(running->GetEventManager()->GetEventsCount(), 0u);
    EXPECT_EQ(running->counter, 0);
    // Neither event has touched the counter so far. With loading switched on, the frames replay
    // both from the log, 1 + 2 = 3.
    running->SetIsLoading(true);
    FramesUntilLoaded();
    EXPECT_EQ(running->counter, 3);
    // Once replayed, network events queue for the session.
    game->ProcessEventFromNetwork(Ptr<Brask::BaseEvent>(AddBy(4, 1).get()));
    EXPECT_EQ(running->GetEventManager()->GetEventsCount(), 1u);
}

TEST_F(Fixture, InfoMessagesWaitUntilAReplayIsNearItsEnd) {
    QOR::EventSaver& log = running->GetEventSaver();
    // Five pending events are one too many for an info message; SendInfoMsg refuses at 5 and
    // accepts at 4, which is reached below by replaying a single event.
    for (int i = 0; i < 5; ++i)
        log.AddEvent(Ptr<Brask::BaseEvent>(AddBy(1, 1).get()));
    log.LoadAllEvents();
    running->SetIsLoading(true);
    const size_t queued = client->GetOutgoingQueue().size();
    QOR::EndTurnMessage first(Brask::SessionId(7), 1, {Brask::UserId(10)});
    EXPECT_FALSE(running->SendInfoMsg(first));
    // A refused message is dropped and not kept for later: it appears neither among the outgoing
    // nor among the sent messages. The caller learns of it from the return value alone.
    EXPECT_EQ(client->GetOutgoingQueue().size() + client->GetSentMessages().size(), queued);
    log.SendEvent();
    ASSERT_EQ(running->GetNotSentEventsNum(), 4);
    QOR::EndTurnMessage second(Brask::SessionId(7), 1, {Brask::UserId(10)});
    EXPECT_TRUE(running->SendInfoMsg(second));
}

TEST_F(Fixture, TurnMessagesAndTimeParametersCarryTheirKeys) {
    Ptr<Brask::ConfigMapping> custom(new Brask::ConfigMapping());
    custom->Set("phase", 3);
    ASSERT_TRUE(running->SendStartTurnConfigEvent(2, {10, 11}, QOR::EventSession::TPT_LONG_TURN, custom.get(), true));
    ASSERT_TRUE(running->SendEndTurnConfigEvent(2, {10}, nullptr));
    running->SendGameTimeParametersConfigEvent();
    running->SendGameTimeParametersConfigEvent();
    // The number is the one the next time parameter message will carry. The two sent here took 1
    // and 2, and the turn messages before them used none.
    EXPECT_EQ(running->GetMessageNumber(), 3);

    std::vector<std::string> kinds;
    std::vector<Ptr<Brask::ConfigMapping>> data;
    for (const Ptr<Brask::NetMessage>& message : client->GetSentMessages()) {
        auto* config = dynamic_cast<Brask::NetMessageConfig*>(message.get());
        ASSERT_NE(config, nullptr);
        // Messages that carry a query are told apart by it, the others by their message id.
        kinds.push_back(config->GetQuery().isEmpty() ? config->GetMessageID().c_str() : config->GetQuery().c_str());
        // A message without a data map gets an empty one, so that data and kinds keep the same
        // index.
        data.push_back(config->GetData() && config->GetData()->IsMap()
                           ? Ptr<Brask::ConfigMapping>(&config->GetData()->AsMapping())
                           : Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping()));
        if (kinds.back() == "session_time_parameters") {
            // The kind has already been added, so the third message gives 3 - 2 = 1 and the fourth
            // 4 - 2 = 2.
            EXPECT_EQ(config->GetConfig()->GetValueAsInt("message_number", 0), (int)kinds.size() - 2);
        }
    }
    ASSERT_EQ(kinds, (std::vector<std::string>{"BRASK_StartTurnMessage", "BRASK_EndTurnMessage",
                                               "session_time_parameters", "session_time_parameters"}));
    EXPECT_EQ(data[0]->GetValueAsInt("time", 0), 1200);
    EXPECT_TRUE(data[0]->GetValueAsBool("reset_reserve", false));
    EXPECT_EQ(data[0]->GetValueAsInt("sessionID", 0), 7);
    ASSERT_TRUE(data[0]->HasMap("info_custom_data"));
    EXPECT_EQ(data[0]->GetValue("info_custom_data")->AsMapping().GetValueAsInt("phase", 0), 3);
    // The end of a turn carries no time at all, which differs from a time of 0; hence the check
    // for the key and not for its value.
    EXPECT_FALSE(data[1]->HasKey("time"));
    EXPECT_EQ(data[2]->GetValueAsInt("time_reserve", 0), 300);
    EXPECT_EQ(data[2]->GetValueAsInt("time_for_poll", 0), 300);
}

TEST_F(Fixture, ChatFollowsItsModeAndTravelsAsAnImmediateEvent) {
    // Mode 0 is off even with a profile that allows chat, mode 1 is on even without a profile, and
    // mode 2 follows the profile's chatEnabled and is off when there is no profile.
    struct Case {
        int mode;
        bool profile, profileChat;
        bool enabled;
    } cases[] = {{0, true, true, false},  {1, false, false, true}, {2, false, false, false},
                 {2, true, false, false}, {2, true, true, true}};
    for (const Case& c : cases) {
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        if (c.profile) {
            Ptr<QOR::Profile> profile(new QOR::Profile());
            profile->name = "Ann";
            profile->chatEnabled = c.profileChat;
            profiles->AddProfile(profile.get(), true);
        }
        // For the cases without a profile the game gets an empty list, which also removes the
        // profile of an earlier case.
        game->SetProfiles(profiles);
        running->SetChatMode(c.mode);
        EXPECT_EQ(running->IsChatEnabled(), c.enabled) << c.mode << c.profile << c.profileChat;
    }

    Ptr<QOR::Player> me(static_cast<QOR::Player*>(running->GetPlayer(0).get()));
    // Empty texts are dropped before anything is shown or queued. The last case of the loop left
    // chat enabled, so it is the empty text that stops them.
    running->SendFreeChatMsg("", me);
    running->SendPredefinedChatMsg("", me);
    EXPECT_EQ(running->chats, 0);
    running->SendPredefinedChatMsg("chat_hello", me);
    running->SendFreeChatMsg("hi <b>", me);
    running->SendChatCommand("/resign", me);
    // Shown at once, and on its way through the event stream.
    EXPECT_EQ(running->chats, 3);
    std::vector<Ptr<Brask::NetMessage>> events = Brask::NetClient::GetGameEventMessages(client->GetOutgoingQueue());
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Fixture, TurnElsewhereIsToldForThisGameOnlyAndNewsAreKept) {
    // A popup needs this game's id, 1, and a session on turn that is neither the running one, 7,
    // nor 0, which stands for none. Only the first case meets all three conditions.
    struct Case {
        int gameId, onTurn;
        bool told;
    } cases[] = {{1, 9, true}, {2, 9, false}, {1, 7, false}, {1, 0, false}};
    for (const Case& c : cases) {
        // Emptied for each case, as the popup of the first would otherwise be counted again in the
        // later ones.
        online->turnPopups.clear();
        Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
        data->Set("gameID", c.gameId);
        data->Set("on_turn_sessionID", c.onTurn);
        data->Set("on_turn_session_name", "Nine");
        data->Set("on_turn_count", 2);
        Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
        message->SetData(data.get());
        game->ProcessUserOnlineGamesInfo(message.get());
        EXPECT_EQ(online->turnPopups.size(), c.told ? 1u : 0u) << c.gameId << " " << c.onTurn;
    }
    // The summary counts for the signed-in user only.
    EXPECT_EQ(game->GetNumberOfGamesActiveUserIsOnTurn(), 0);

    EXPECT_EQ(game->GetUrlNewsData(), nullptr);
    Ptr<Brask::ConfigMapping> news(new Brask::ConfigMapping());
    news->Set("url", "https://example.org/news");
    Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
    message->SetData(news.get());
    game->ProcessUrlNewsData(message.get());
    Ptr<Brask::ConfigMapping> kept = game->GetUrlNewsData();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetValueAsString("url", ""), Brask::String("https://example.org/news"));
}

// The news file is the binary form without compression, whatever its ".yaml"
// ending says, and it stays so across a session load.
TEST_F(Fixture, NewsAreKeptInTheUncompressedBinaryForm) {
    Ptr<Brask::Config> news = Brask::Config::LoadFromYamlString("{url: 'https://example.org/news', items: [{id: 3, title: 'Age II'}]}");
    ASSERT_TRUE(news && news->IsMap());
    Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
    message->SetData(news.get());
    game->ProcessUrlNewsData(message.get());
    // A whole session load runs between writing the news and reading the file, to show that the
    // load does not rewrite it in another form.
    game->StartWaitingForSessionLoad();
    game->SetLoadDataConfig(Answer(0, {AddBy(3, 1)}, 50));
    Frame();

    Brask::String expected;
    ASSERT_TRUE(news->SaveAsBinaryString(expected, Brask::Config::COMPRESSION_NONE));
    Brask::File file;
    ASSERT_TRUE(file.open("urlNewsData.yaml", "rb", true));
    // Binary data may hold zero bytes, so both strings are built with an explicit length; built
    // from a bare char pointer they would end at the first zero and the comparison would cover
    // only part of the file.
    std::string bytes(size_t(file.getFileSize()), '\0');
    ASSERT_TRUE(file.read(bytes.data(), int(bytes.size())));
    EXPECT_EQ(bytes, std::string(expected.c_str(), size_t(expected.getLength())));

    // The bytes being right is not enough: the game must also read them back. Comparing both trees
    // as JSON covers the nested items list as well as the url.
    Ptr<Brask::ConfigMapping> kept = game->GetUrlNewsData();
    ASSERT_NE(kept, nullptr);
    Brask::String keptJson, sentJson;
    kept->SaveAsJsonString(keptJson, false);
    news->SaveAsJsonString(sentJson, false);
    EXPECT_STREQ(keptJson.c_str(), sentJson.c_str());
}

// ---- the connection going -------------------------------------------------------

std::vector<std::string> gHeard;

// Providers and scene write to the same list, gHeard, so the order of calls across different
// objects can be checked in one comparison.
class HearingProvider : public Brask::NetMessagesDataProvider {
public:
    explicit HearingProvider(const char* name) : name(name) {}
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
    void RegisterMessages(Brask::NetMessages&) override {}
    bool ProcessNetMessage(const Brask::NetMessage&) override { return false; }
    void OnConnectionLost() override { gHeard.push_back(name + " lost"); }
    void OnlineAccountRemoved(const Ptr<Brask::OnlineAccount>& account) override {
        gHeard.push_back(name + " account removed");
        // The base class still does its own handling of the removed account; the override only
        // notes the call first.
        Brask::NetMessagesDataProvider::OnlineAccountRemoved(account);
    }
    std::string name;
};

class HearingScene : public Brask::BaseScene {
public:
    void OnConnectionLost() override { gHeard.push_back("scene lost"); }
};

TEST_F(Fixture, LostConnectionReachesScenesAndProvidersBeforeTheAccountGoes) {
    gHeard.clear();
    Ptr<HearingProvider> first(new HearingProvider("first")), second(new HearingProvider("second"));
    game->AddDataProvider(first.get());
    game->AddDataProvider(second.get());
    Ptr<HearingScene> scene(new HearingScene());
    game->AddScene(scene.get());
    // The wait and the remote control mark are set beforehand because losing the connection has to
    // clear both.
    game->StartWaitingForSessionLoad();
    running->GetPlayer(0)->puppetMaster = true;
    game->OnConnectionLost();
    // All listeners hear of the loss before any account is removed, so a provider can still use
    // the account in OnConnectionLost. Providers come in the order they were added, ahead of the
    // scenes.
    EXPECT_EQ(gHeard, (std::vector<std::string>{"first lost", "second lost", "scene lost", "first account removed",
                                                "second account removed"}));
    EXPECT_FALSE(game->IsWaitingForSessionLoad());
    EXPECT_FALSE(running->GetPlayer(0)->puppetMaster);
    // What was added to the game is taken out again, so that it does not keep these objects after
    // the test.
    game->RemoveScene(scene.get(), false);
    game->EraseDataProvider(first.get());
    game->EraseDataProvider(second.get());
}

TEST_F(Fixture, PushLoadsOnlyAnotherSessionAndOneAtATime) {
    Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    Ptr<QOR::Profile> profile(new QOR::Profile());
    profile->name = "Ann";
    profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
    profiles->AddProfile(profile.get(), true);
    game->SetProfiles(profiles);
    // Session 7 is already running, so a push for it starts nothing.
    game->LoadSessionFromPush(Brask::SessionId(7));
    EXPECT_FALSE(game->IsLoadingByPush());
    game->LoadSessionFromPush(Brask::SessionId(9));
    game->LoadSessionFromPush(Brask::SessionId(12));
    // The push for 12 is ignored and not queued, because the load of 9 is still under way.
    EXPECT_EQ(online->pushLoads, (std::vector<int>{9}));
    // The pushed session is handed out only when the argument is true; with false the answer is
    // -1, no session.
    EXPECT_EQ(game->GetCurrentSessionIDAfterLogin(true), Brask::SessionId(9));
    EXPECT_EQ(game->GetCurrentSessionIDAfterLogin(false), Brask::SessionId(-1));
    // Offline nothing goes out: the request is made when the client connects.
    EXPECT_TRUE(client->GetOutgoingQueue().empty());
    EXPECT_TRUE(client->GetSentMessages().empty());
    game->OnConnectionLost();
    // Losing the connection does not end the push load, so the session is still known at the next
    // login.
    EXPECT_EQ(game->GetCurrentSessionIDAfterLogin(true), Brask::SessionId(9));
    // A pause ends the push load: the next push is taken.
    game->OnPauseMethod();
    EXPECT_FALSE(game->IsLoadingByPush());
    game->LoadSessionFromPush(Brask::SessionId(12));
    EXPECT_EQ(online->pushLoads, (std::vector<int>{9, 12}));
}

} // namespace
