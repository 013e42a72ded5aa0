// The framework's three event classes: their streams at the protocol
// versions around the control flag, identity, equality, creation by the
// factory and delivery to the session.
#include "QORAchievements.h"
#include "QORTestGame.h"

using namespace QORTest;
using Brask::Ptr;
using namespace std::string_literals;

namespace {

// Serialize works in both directions, and the third serializer field picks one: true writes, as
// here, and false reads, as in Read(). The version decides which fields take part.
std::string Write(Brask::BaseEvent& event, int version) {
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, version, true, 0};
    EXPECT_EQ(event.Serialize(serializer), Brask::SERIALIZATION_OK);
    return stream.str();
}

void Read(Brask::BaseEvent& event, const std::string& bytes, int version) {
    Brask::StringStream stream(bytes);
    Brask::StringStreamBinFormatter formatter(&stream);
    Brask::Serializer serializer{&formatter, version, false, 0};
    EXPECT_EQ(event.Serialize(serializer), Brask::SERIALIZATION_OK);
    // Nothing may be left over. A field that was written but not read would pass unnoticed if only
    // the values were compared.
    EXPECT_EQ(stream.remaining(), 0u);
}

template <typename T>
std::string Le(T value) {
    // The bytes are taken as they lie in memory, so the result is little-endian on a little-endian
    // machine. The type must be a plain one such as an integer.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The engine header of an event: type, immediate flag, sender, user id.
std::string Header(int32_t type, bool immediate, int32_t sender, int32_t user) {
    // This makes 4 + 1 + 4 + 4 = 13 bytes. It fits the versions from 256 on; below that the header
    // takes 9 bytes, as the achievement test shows.
    return Le(type) + std::string(1, immediate ? '\1' : '\0') + Le(sender) + Le(user);
}

// Which framework event types the factory knew before any test ran, that is
// before any game object was built or anything asked for registration.
std::vector<Brask::EventType> knownBeforeAnyTest;

class FrameworkEventsRegisteredAtStart : public testing::Environment {
public:
    // The test runner calls this after static initialisation and before the first test, so what it
    // finds can only come from registration at start-up. The types are tried in ascending order,
    // the order the comparison in the test expects.
    void SetUp() override {
        auto factory = Brask::BaseEventFactory::GetInstance();
        // Registered under id 0, that is for every application.
        for (Brask::EventType type : {200003, 200004, 200005})
            if (factory->IsRegistered(Brask::QOR_APP_1, type) && factory->IsRegistered(Brask::QOR_APP_2, type) &&
                factory->IsRegistered(Brask::QOR_APP_3, type))
                knownBeforeAnyTest.push_back(type);
    }
};

// Initialising this constant is what adds the environment in time, before the tests are run. The
// test framework takes ownership of the object and deletes it.
testing::Environment* const frameworkEventsRegisteredAtStart =
    testing::AddGlobalTestEnvironment(new FrameworkEventsRegisteredAtStart);

} // namespace

TEST(GameEvents, TheFactoryKnowsTheFrameworkEventsBeforeMain) {
    EXPECT_EQ(knownBeforeAnyTest, (std::vector<Brask::EventType>{200003, 200004, 200005}));
    // The events are already registered here, and asking once more must still report success.
    EXPECT_TRUE(QOR::BaseGameEvent::RegisterAllEvents()) << "every type got its factory";
}

TEST(GameEvents, ControlFlagTravelsFromVersion350On) {
    QOR::BaseGameEvent event;
    event.isControlEvent = true;
    event.SetSendingPlayerID(Brask::PlayerID(2));
    event.SetUserID(77);
    // At 349 the stream ends after the 13 bytes of the header. From 350 on one more byte follows,
    // holding the flag.
    EXPECT_EQ(Write(event, 349), Header(200003, false, 2, 77));
    EXPECT_EQ(Write(event, 350), Header(200003, false, 2, 77) + "\1");

    QOR::BaseGameEvent back;
    Read(back, Write(event, 350), 350);
    EXPECT_TRUE(back.isControlEvent);
    QOR::BaseGameEvent old;
    // Set to true beforehand, since a fresh event would not show whether reading leaves the field
    // alone or clears it.
    old.isControlEvent = true;
    Read(old, Write(event, 349), 349);
    EXPECT_TRUE(old.isControlEvent) << "not on the stream at 349: the field keeps its value";
}

TEST(GameEvents, ReplacementRequestCarriesTwoValuesAtEveryVersion) {
    QOR::AskForReplacementEvent event;
    event.value1 = -5;
    event.value2 = 9;
    // The sender and user id were never set, so both are written as -1.
    EXPECT_EQ(Write(event, 349), Header(200005, false, -1, -1) + Le<int32_t>(-5) + Le<int32_t>(9));
    // The flag comes between the header and the values, giving 13 + 1 + 8 = 22 bytes. The s suffix
    // is needed: without it "\0" would be taken as an empty C string and the flag byte would be
    // lost.
    EXPECT_EQ(Write(event, 350), Header(200005, false, -1, -1) + "\0"s + Le<int32_t>(-5) + Le<int32_t>(9));
    QOR::AskForReplacementEvent back;
    Read(back, Write(event, 350), 350);
    EXPECT_EQ(back.value1, -5);
    EXPECT_EQ(back.value2, 9);
}

TEST(GameEvents, AchievementCarriesItsPlayerAndNoControlFlag) {
    QOR::AchievementEvent event;
    EXPECT_TRUE(event.isLocallyProcessedImmediately);
    event.playerID = Brask::PlayerID(1);
    // Everything behind the header is compared, not just the next four bytes, so an additional
    // control flag at 351 would make this fail.
    for (int version : {200, 349, 351})
        EXPECT_EQ(Write(event, version).substr(version >= 256 ? 13 : 9), Le<int32_t>(1)) << version;
    QOR::AchievementEvent back;
    Read(back, Write(event, 351), 351);
    EXPECT_EQ(back.playerID.id, 1);
}

TEST(GameEvents, IdentityAndEquality) {
    QOR::BaseGameEvent base;
    QOR::AchievementEvent achievement;
    QOR::AskForReplacementEvent ask;
    EXPECT_TRUE(ask.Is(QOR::BaseGameEvent_ClassName));
    EXPECT_TRUE(ask.Is(Brask::BaseEvent_ClassName));
    // An achievement event derives from the engine's event directly, not from the game event,
    // which is also why it has no control flag.
    EXPECT_FALSE(achievement.Is(QOR::BaseGameEvent_ClassName));
    EXPECT_TRUE(achievement.Is(Brask::BaseEvent_ClassName));
    EXPECT_FALSE(base.Is(QOR::AskForReplacementEvent_ClassName));

    QOR::BaseGameEvent control;
    control.isControlEvent = true;
    EXPECT_TRUE(base.IsEqual(&control)) << "the control flag is not compared";
    QOR::AskForReplacementEvent other;
    other.value2 = 1;
    EXPECT_FALSE(ask.IsEqual(&other));
    QOR::AchievementEvent someoneElse;
    someoneElse.playerID = Brask::PlayerID(3);
    EXPECT_FALSE(achievement.IsEqual(&someoneElse));
    // Events of different classes are unequal, even if one derives from the other.
    EXPECT_FALSE(base.IsEqual(&ask));
}

TEST(GameEvents, FactoryCreatesEachClassForEveryApplication) {
    RegisterTestEvents();
    auto factory = Brask::BaseEventFactory::GetInstance();
    struct Case {
        Brask::EventType type;
        const char* className;
    } cases[] = {{200003, QOR::BaseGameEvent_ClassName},
                 {200004, QOR::AchievementEvent_ClassName},
                 {200005, QOR::AskForReplacementEvent_ClassName}};
    for (const Case& c : cases) {
        Ptr<Brask::BaseEvent> event = factory->CreateEvent(Brask::QOR_APP_1, c.type);
        // Stops the test before a null event is dereferenced.
        ASSERT_TRUE(event) << c.type;
        EXPECT_EQ(event->GetQORClassName(), c.className);
        EXPECT_EQ(event->GetType(), c.type);
    }
    EXPECT_TRUE(QOR::BaseGameEvent::_registeredInEventFactory);
}

class GameEventDelivery : public SessionTest {
protected:
    Ptr<QOR::Achievements> achievements;
    // The base set-up comes first because it provides the `game` to which the achievements are
    // then added.
    void SetUp() override {
        SessionTest::SetUp();
        achievements = new QOR::Achievements();
        game->AddDataProvider(achievements.get());
    }
};

// ProcessEvent bypasses the queue. An event waiting in the queue is held back until the state is
// interactive, but one handed over directly at the wrong moment is lost.
TEST_F(GameEventDelivery, GameEventReachesOnlyAnInteractiveState) {
    Ptr<AddEvent> event = Add(4);
    session->ProcessEvent(Ptr<Brask::BaseEvent>(event.get()));
    EXPECT_EQ(session->applied, 1);
    session->SetState(Ptr<QOR::State>(new DealState(session.get())), false);
    session->ProcessEvent(Ptr<Brask::BaseEvent>(Add(4).get()));
    EXPECT_EQ(session->applied, 1) << "dropped without a call to the state";
}

TEST_F(GameEventDelivery, AchievementsOfThisDeviceAreCountedOnlyDuringReplay) {
    // Builds an achievement event for the given seat and processes it at once, without the queue.
    auto achieved = [&](int player) {
        Ptr<QOR::AchievementEvent> event(new QOR::AchievementEvent(Brask::QOR_APP_1));
        event->playerID = Brask::PlayerID(player);
        session->ProcessEvent(Ptr<Brask::BaseEvent>(event.get()));
    };
    achieved(0);
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 0) << "live: nothing";
    session->SetIsLoading(true);
    achieved(1);
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 0) << "another seat: nothing";
    achieved(0);
    achieved(0);
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 2);
    // The count covers an unbroken run of achievement events, so a single game event between them
    // sets it back to 0.
    session->ProcessEvent(Ptr<Brask::BaseEvent>(Add(1).get()));
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 0) << "any other event resets the count";
    session->SetThisPlayer(nullptr);
    achieved(0);
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 0) << "a device without a seat: another seat's call";
    // Neither seat 9 nor a seat for this device exists, and the two missing players compare as
    // equal. Seat 0 in the case before does exist and so differs from none.
    achieved(9);
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 1) << "no such seat and no seat here: the same, counted";
}

// A call is recorded in the log once; while the log replays nothing counts,
// and after it as many calls as the replay met are swallowed.
TEST_F(GameEventDelivery, AchievementCallsAreLoggedOnceAndNeverCountedTwice) {
    Ptr<QOR::Achievement> wars(new QOR::Achievement("n_wars", 10));
    achievements->AddAchievement(wars);
    // The log is compared with its earlier length, so the test does not depend on what the set-up
    // may have logged.
    const int logged = Current()->GetEventsNum();
    wars->SetProgress(2);
    Frame();
    EXPECT_EQ(wars->GetProgress(), 2);
    EXPECT_EQ(Current()->GetEventsNum(), logged + 1) << "the call went into the log";

    Current()->SetIsLoading(true);
    wars->SetProgress(5);
    EXPECT_EQ(wars->GetProgress(), 2) << "a replay counts nothing";
    Current()->SetIsLoading(false);

    // Says that the replay met two calls. The next two, for 5 and 6, each use up one and leave the
    // progress at 2; with the count at 0 the call for 7 takes effect.
    achievements->SetLoadedAchievementCalls(2);
    wars->SetProgress(5);
    wars->SetProgress(6);
    EXPECT_EQ(wars->GetProgress(), 2) << "two calls met in the replay are swallowed";
    EXPECT_EQ(achievements->GetLoadedAchievementCalls(), 0);
    wars->SetProgress(7);
    EXPECT_EQ(wars->GetProgress(), 7);
}
