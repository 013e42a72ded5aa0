// Engine events: serialised and read back at the protocol versions that
// change their form, equality, the factory's registries, the event queue
// and the archive record.
#include "BraskBaseEventFactory.h"
#include "BraskBaseEventManager.h"
#include "BraskEventArchive.h"
#include "BraskEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace Brask;

namespace {

struct Stream {
    explicit Stream(int version, std::string initial = std::string()) : bytes(std::move(initial)) {
        serializer.formatter = &formatter;
        serializer.version = version;
        serializer.appId = 2;
    }
    SerializationResult write(BaseEvent& event) {
        serializer.writing = true;
        return event.Serialize(serializer);
    }
    SerializationResult read(BaseEvent& event) {
        serializer.writing = false;
        formatter.SeekToBegRead();
        return event.Serialize(serializer);
    }
    StringStream bytes;
    StringStreamBinFormatter formatter{&bytes};
    Serializer serializer;
};

class Events : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BraskBaseEvent::RegisterAllEvents(); }
};

// Fills every field with a value other than its initial one.
void fill(BaseEvent& event) {
    event.isLocallyProcessedImmediately = true;
    event.SetSendingPlayerID(3);
    event.SetUserID(77);
    if (auto* e = dynamic_cast<EventUserInSessionDidSomething*>(&event))
        e->sessionId = 4242;
    if (auto* e = dynamic_cast<EventPlayerReplacedByAI*>(&event))
        e->aiSetting = 2;
    if (auto* e = dynamic_cast<EventPlayerVote*>(&event))
        e->vote = 1;
    if (auto* e = dynamic_cast<PlayerReplacedEvent*>(&event)) {
        e->newUserID = 501;
        e->newUserName = "Ada";
        e->replacedUserID = 77;
    }
    if (auto* e = dynamic_cast<EventChatMessage*>(&event)) {
        e->kind = EventChatMessage::KIND_COMMAND;
        e->messageKey = "chat-hello";
        e->text = "/kick someone";
        e->senderUserID = 77;
        e->sessionId = 4242;
        e->senderName = "Bob";
        e->extraText = "extra";
    }
}

TEST_F(Events, EveryEngineEventRoundTripsAtEveryProtocolVersion) {
    const EventType types[] = {EVENT_TEST,          EVENT_USER_IN_SESSION_DID_SOMETHING, EVENT_PLAYER_QUIT,
                               EVENT_PLAYER_DISCONNECTED, EVENT_PLAYER_TIMED_OUT,      EVENT_PLAYER_REPLACED_BY_AI,
                               EVENT_PLAYER_VOTE,   EVENT_CHAT_MESSAGE,                EVENT_PLAYER_LEFT_SESSION,
                               EVENT_PLAYER_REPLACED};
    const int versions[] = {232, 233, 255, 256, 349, 350, 351};
    auto factory = BaseEventFactory::GetInstance();
    for (EventType type : types)
        for (int version : versions) {
            SCOPED_TRACE(testing::Message() << "type " << type << " version " << version);
            Ptr<BaseEvent> out = factory->CreateEvent(QOR_APP_2, type);
            ASSERT_TRUE(out);
            EXPECT_EQ(out->GetType(), type);
            fill(*out);
            Stream stream(version);
            ASSERT_EQ(stream.write(*out), SERIALIZATION_OK);
            Ptr<BaseEvent> in = factory->CreateEvent(QOR_APP_2, type);
            ASSERT_EQ(stream.read(*in), SERIALIZATION_OK);
            EXPECT_EQ(in->GetType(), type);
            EXPECT_TRUE(in->IsEqual(out.get()));
            EXPECT_EQ(in->GetSendingPlayerID(), out->GetSendingPlayerID());
            EXPECT_TRUE(in->isLocallyProcessedImmediately);
            if (version >= 256) {
                EXPECT_EQ(in->GetUserID(), 77);
            }
            if (auto* ai = dynamic_cast<EventPlayerReplacedByAI*>(in.get())) {
                EXPECT_EQ(ai->aiSetting, version >= 233 ? 2 : 0);
            }
            if (auto* chat = dynamic_cast<EventChatMessage*>(in.get())) {
                EXPECT_EQ(chat->text, "/kick someone");
                EXPECT_EQ(chat->senderName, "Bob");
                EXPECT_EQ(chat->extraText, "extra");
            }
            if (auto* r = dynamic_cast<PlayerReplacedEvent*>(in.get())) {
                EXPECT_EQ(r->newUserName, "Ada");
            }
            // Nothing is left over and nothing was missing.
            EXPECT_EQ(stream.formatter.GetRemainingRawSize(), 0);
        }
}

TEST_F(Events, UserIdFromTheSecondCopyFollowsTheStreamVersion) {
    struct Case {
        int version;
        int32_t first;  // in the "userID" section (from 256 on)
        int32_t second; // the copy after the session id
        int32_t expected;
    } cases[] = {
        {255, 0, 12, 12},    // no section: the copy restores it
        {255, 0, 0, -1},     // a copy below 1 is not taken
        {300, 40, 12, 12},   // the copy replaces the section's value
        {349, 40, 12, 12},
        {350, 40, 12, 40},   // newer streams drop the copy
        {400, 40, 12, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Write the stream by hand: base fields, session id, second copy.
        Stream stream(c.version);
        Serializer& s = stream.serializer;
        s.writing = true;
        int type = EVENT_PLAYER_QUIT, player = 1, session = 9, first = c.first, second = c.second;
        bool immediate = false;
        s.formatter->Transfer(type, true);
        s.formatter->Transfer(immediate, true);
        s.formatter->Transfer(player, true);
        if (c.version >= 256)
            s.formatter->Transfer(first, true);
        s.formatter->Transfer(session, true);
        s.formatter->Transfer(second, true);
        EventPlayerQuit event;
        ASSERT_EQ(stream.read(event), SERIALIZATION_OK);
        EXPECT_EQ(event.GetUserID(), c.expected);
        EXPECT_EQ(event.sessionId, 9);
    }
}

TEST_F(Events, TruncatedStreamsFailCleanly) {
    EventChatMessage chat;
    fill(chat);
    Stream full(350);
    ASSERT_EQ(full.write(chat), SERIALIZATION_OK);
    std::string bytes = full.bytes.str();
    for (size_t cut = 0; cut < bytes.size(); cut += 3) {
        Stream part(350, bytes.substr(0, cut));
        EventChatMessage in;
        EXPECT_NE(part.read(in), SERIALIZATION_OK) << "cut at " << cut;
    }
}

TEST_F(Events, EqualityIgnoresAppUserAndTime) {
    EventPlayerVote a, b;
    fill(a);
    fill(b);
    b.SetAppId(QOR_APP_3);
    b.SetUserID(a.GetUserID());
    b.SetTimestamp(123456);
    EXPECT_TRUE(a.IsEqual(&b));
    b.vote = 0;
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    EventPlayerQuit quit;
    EventPlayerTimedOut timedOut;
    EXPECT_FALSE(quit.IsEqual(&timedOut)); // types differ

    PlayerReplacedEvent r1, r2;
    r1.newUserID = r2.newUserID = 5;
    r1.replacedUserID = r2.replacedUserID = 6;
    r2.sessionId = 99; // not compared
    EXPECT_TRUE(r1.IsEqual(&r2));
}

// Little-endian bytes of the binary stream, built by hand.
struct Bytes {
    std::string out;
    Bytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char((uint32_t)v >> (8 * i) & 0xff);
        return *this;
    }
    Bytes& b(bool v) {
        out += char(v ? 1 : 0);
        return *this;
    }
    Bytes& str(const std::string& v) {
        i32((int32_t)v.size());
        out += v;
        return *this;
    }
};

TEST_F(Events, ChatMessageBytesAreTheSameFieldsAtEveryVersion) {
    EventChatMessage chat;
    fill(chat);
    for (int version : {255, 350, 351, 400}) {
        SCOPED_TRACE(version);
        Bytes expected;
        expected.i32(EVENT_CHAT_MESSAGE).b(true).i32(3);
        if (version >= 256)
            expected.i32(77); // the base event's user id
        expected.i32(EventChatMessage::KIND_COMMAND)
            .str("chat-hello")
            .str("/kick someone")
            .i32(77)
            .i32(4242)
            .str("Bob")
            .str("extra");
        Stream stream(version);
        ASSERT_EQ(stream.write(chat), SERIALIZATION_OK);
        EXPECT_EQ(stream.bytes.str(), expected.out);

        // A peer's bytes read back field by field, with nothing left over.
        Stream peer(version, expected.out);
        EventChatMessage in;
        ASSERT_EQ(peer.read(in), SERIALIZATION_OK);
        EXPECT_EQ(peer.formatter.GetRemainingRawSize(), 0);
        EXPECT_TRUE(in.IsEqual(&chat));
        EXPECT_EQ(in.messageKey, "chat-hello");
        EXPECT_EQ(in.senderUserID, 77);
        EXPECT_EQ(in.sessionId, 4242);
    }
}

TEST_F(Events, ChatEchoIsRecognisedByKind) {
    EventChatMessage sent;
    sent.kind = EventChatMessage::KIND_TEXT;
    sent.text = "hello dumbhead";
    sent.senderName = "Bob";
    sent.senderUserID = 7;
    sent.sessionId = 3;

    // The server censored the text on the way: still the echo, either way round.
    EventChatMessage echo(sent);
    echo.text = "***";
    EXPECT_TRUE(sent.IsEqual(&echo));
    EXPECT_TRUE(echo.IsEqual(&sent));
    echo.text = "hello ***";
    EXPECT_TRUE(sent.IsEqual(&echo));

    // Without "***" the texts must match.
    EventChatMessage other(sent);
    other.text = "hello there";
    EXPECT_FALSE(sent.IsEqual(&other));
    other.text = "hello dumbhead";
    EXPECT_TRUE(sent.IsEqual(&other));
    other.text = "**";
    EXPECT_FALSE(sent.IsEqual(&other));

    // A censored text of another sender or session is not the echo.
    struct Mismatch {
        const char* what;
        std::function<void(EventChatMessage&)> change;
    } mismatches[] = {
        {"sender id", [](EventChatMessage& e) { e.senderUserID = 8; }},
        {"sender name", [](EventChatMessage& e) { e.senderName = "Ann"; }},
        {"session", [](EventChatMessage& e) { e.sessionId = 4; }},
        {"kind", [](EventChatMessage& e) { e.kind = EventChatMessage::KIND_COMMAND; }},
    };
    for (const Mismatch& m : mismatches) {
        SCOPED_TRACE(m.what);
        EventChatMessage censored(sent);
        censored.text = "***";
        m.change(censored);
        EXPECT_FALSE(sent.IsEqual(&censored));
    }

    // Predefined messages compare their keys, not their texts.
    EventChatMessage p1, p2;
    p1.kind = p2.kind = EventChatMessage::KIND_PREDEFINED;
    p1.messageKey = p2.messageKey = "chat-gg";
    p1.text = "a";
    p2.text = "b";
    EXPECT_TRUE(p1.IsEqual(&p2));
    p2.messageKey = "chat-hi";
    EXPECT_FALSE(p1.IsEqual(&p2));

    // Commands compare their extra text.
    EventChatMessage c1, c2;
    c1.kind = c2.kind = EventChatMessage::KIND_COMMAND;
    c1.text = "/a";
    c2.text = "/b";
    EXPECT_TRUE(c1.IsEqual(&c2));
    c2.extraText = "x";
    EXPECT_FALSE(c1.IsEqual(&c2));
}

BaseEvent* makeTest() { return new EventTest(); }
BaseEvent* makeOther() { return new EventPlayerQuit(); }

TEST_F(Events, FactoryRegistriesAndDuplicates) {
    auto factory = BaseEventFactory::GetInstance();
    // Engine events serve every application but not id 0 itself.
    EXPECT_TRUE(factory->CreateEvent(QOR_APP_2, EVENT_TEST));
    EXPECT_FALSE(factory->CreateEvent(QOR_APP_ENGINE, EVENT_TEST));
    EXPECT_EQ(factory->CreateEvent(QOR_APP_1, EVENT_TEST)->GetAppId(), QOR_APP_1);
    EXPECT_TRUE(EventChatMessage::_registeredInEventFactory);

    // A second registration is refused and keeps the first creator.
    EXPECT_FALSE(factory->RegisterEvent(QOR_APP_2, EVENT_TEST, makeOther));
    EXPECT_EQ(factory->CreateEvent(QOR_APP_2, EVENT_TEST)->GetType(), EVENT_TEST);

    const EventType fresh = 499001;
    EXPECT_TRUE(factory->RegisterEvent(QOR_APP_3, fresh, makeTest));
    EXPECT_FALSE(factory->RegisterEvent(QOR_APP_3, fresh, makeTest));
    EXPECT_TRUE(factory->CreateEvent(QOR_APP_3, fresh));
    EXPECT_FALSE(factory->CreateEvent(QOR_APP_2, fresh));
    // Id 0 stops at the first registry that already has the type; the ones
    // before it keep the new entry.
    EXPECT_FALSE(factory->RegisterEvent(QOR_APP_ENGINE, fresh, makeTest));
    EXPECT_TRUE(factory->IsRegistered(QOR_APP_1, fresh));
    EXPECT_TRUE(factory->IsRegistered(QOR_APP_2, fresh));
    EXPECT_FALSE(factory->CreateEvent((QORApp)7, EVENT_TEST));
}

class QueueManager : public BaseEventManager {
public:
    void ProcessEvent(Ptr<BaseEvent> e) override { AddEvent(e); }
    void ProcessEventFromNetwork(Ptr<BaseEvent> e) override { AddEvent(e); }
    void LoadEvent(Ptr<BaseEvent> e) override { AddEvent(e); }
};

TEST_F(Events, ManagerIsFirstInFirstOut) {
    Ptr<QueueManager> manager(new QueueManager());
    Ptr<BaseEvent> events[3] = {new EventTest(), new EventPlayerQuit(), new EventChatMessage()};
    for (auto& e : events)
        manager->ProcessEvent(e);
    EXPECT_EQ(manager->TakeEventFromStack(5).get(), nullptr);
    EXPECT_EQ(manager->GetEventsCount(), 3u);
    EXPECT_EQ(manager->GetEventFromStack(1).get(), events[1].get());
    EXPECT_EQ(manager->TakeEventFromStack(1).get(), events[1].get());
    EXPECT_EQ(manager->TakeEventFromStack().get(), events[0].get());
    EXPECT_EQ(manager->TakeEventFromStack().get(), events[2].get());
    EXPECT_EQ(manager->TakeEventFromStack().get(), nullptr);
}

TEST_F(Events, ArchiveRecordRoundTripAndRefusals) {
    Ptr<EventChatMessage> chat(new EventChatMessage());
    fill(*chat);
    Stream stream(350);
    stream.serializer.writing = true;
    SessionId session(31);
    ASSERT_EQ(SaveEventToArchive(chat.get(), stream.serializer, 1700000000000LL, session), SERIALIZATION_OK);
    EXPECT_EQ(chat->GetTimestamp(), 1700000000000LL);

    stream.formatter.SeekToBegRead();
    stream.serializer.writing = false;
    long long stamp = 0;
    SessionId readSession;
    Ptr<BaseEvent> back = LoadEventFromArchive(stream.serializer, &stamp, &readSession);
    ASSERT_TRUE(back);
    EXPECT_EQ(stamp, 1700000000000LL);
    EXPECT_EQ(readSession.id, 31);
    EXPECT_EQ(back->GetTimestamp(), 1700000000000LL);
    EXPECT_TRUE(back->IsEqual(chat.get()));

    // An event without type is refused; an unknown type reads as nothing.
    EventTest untyped;
    untyped.SetType(-1);
    Stream refused(350);
    EXPECT_EQ(SaveEventToArchive(&untyped, refused.serializer, 0, session), SERIALIZATION_INVALID_DATA);

    EventTest unknown;
    unknown.SetType(123);
    Stream s2(350);
    ASSERT_EQ(SaveEventToArchive(&unknown, s2.serializer, 0, session), SERIALIZATION_OK);
    EXPECT_GT(unknown.GetTimestamp(), 0); // stamped with the current time
    s2.formatter.SeekToBegRead();
    s2.serializer.writing = false;
    EXPECT_FALSE(LoadEventFromArchive(s2.serializer, nullptr, nullptr));
}

// Writes like the byte formatter and notes every section name asked for.
class SectionNames : public StringStreamBinFormatter {
public:
    using StringStreamBinFormatter::StringStreamBinFormatter;
    SerializationResult OpenSection(const char* name) override {
        names.emplace_back(name);
        return SERIALIZATION_OK;
    }
    std::vector<std::string> names;
};

template <typename T>
std::string LittleEndian(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

TEST_F(Events, ArchiveRecordFollowsTheSerializersDirectionWithoutSectionNames) {
    Ptr<EventChatMessage> chat(new EventChatMessage());
    fill(*chat);
    StringStream bytes;
    SectionNames names(&bytes);
    Serializer writer{&names, 350, true, 2};
    SessionId session(31);
    ASSERT_EQ(SaveEventToArchive(chat.get(), writer, 5000, session), SERIALIZATION_OK);
    EXPECT_EQ(chat->GetTimestamp(), 5000);
    ASSERT_FALSE(names.names.empty());
    EXPECT_EQ(names.names.front(), "type") << "the first name is the event's own";
    for (const char* header : {"timestamp", "gameSessionId"})
        EXPECT_EQ(std::count(names.names.begin(), names.names.end(), header), 0) << header;

    // Records saved before, with the names the byte formatter never wrote,
    // have the same bytes.
    Stream own(350);
    ASSERT_EQ(own.write(*chat), SERIALIZATION_OK);
    const std::string earlier = LittleEndian<int64_t>(5000) + LittleEndian<int32_t>(31) +
                                LittleEndian<int32_t>(EVENT_CHAT_MESSAGE) + own.bytes.str();
    EXPECT_EQ(bytes.str(), earlier);

    // Read back both ways: by the factory, and into an event of the class.
    for (bool intoEvent : {false, true}) {
        SCOPED_TRACE(intoEvent ? "into an event" : "through the factory");
        Stream in(350, earlier);
        in.serializer.writing = false;
        in.formatter.SeekToBegRead();
        long long stamp = 0;
        SessionId read(0);
        Ptr<BaseEvent> back;
        if (intoEvent) {
            back = new EventChatMessage();
            ASSERT_EQ(SaveEventToArchive(back.get(), in.serializer, 0, read), SERIALIZATION_OK);
            stamp = back->GetTimestamp();
        } else {
            back = LoadEventFromArchive(in.serializer, &stamp, &read);
            ASSERT_TRUE(back);
        }
        EXPECT_EQ(stamp, 5000);
        EXPECT_EQ(read.id, 31);
        EXPECT_TRUE(back->IsEqual(chat.get()));
        EXPECT_EQ(in.formatter.GetRemainingRawSize(), 0) << "the whole record read";
        EXPECT_EQ(in.bytes.str(), earlier) << "nothing written while reading";
    }

    // Reading a record of another type into an event fails.
    Stream other(350, earlier);
    other.serializer.writing = false;
    other.formatter.SeekToBegRead();
    EventPlayerQuit quit;
    SessionId ignored;
    EXPECT_EQ(SaveEventToArchive(&quit, other.serializer, 0, ignored), SERIALIZATION_INVALID_DATA);
}

TEST_F(Events, ArchiveRecordWhoseTwoTypesDifferIsRefused) {
    // A presence event's record whose header names it, but whose own type
    // field names the chat message.
    EventPlayerQuit quit;
    fill(quit);
    Stream stream(351);
    stream.serializer.writing = true;
    SessionId session(31);
    ASSERT_EQ(SaveEventToArchive(&quit, stream.serializer, 1700000000000LL, session), SERIALIZATION_OK);
    std::string bytes = stream.bytes.str();
    const size_t ownType = 8 + 4 + 4; // after the time stamp, session id and header type
    int32_t chat = EVENT_CHAT_MESSAGE;
    bytes.replace(ownType, 4, reinterpret_cast<const char*>(&chat), 4);

    Stream forged(351, bytes);
    forged.serializer.writing = false;
    forged.formatter.SeekToBegRead();
    EXPECT_FALSE(LoadEventFromArchive(forged.serializer, nullptr, nullptr));

    Stream intact(351, stream.bytes.str());
    intact.serializer.writing = false;
    intact.formatter.SeekToBegRead();
    Ptr<BaseEvent> back = LoadEventFromArchive(intact.serializer, nullptr, nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetType(), EVENT_PLAYER_QUIT);
}

} // namespace
