// The shared part of every game event: its header at each stream version,
// the lookup of players and cards, the list form and its bounds, and the
// arrival of events at a session with a batch queue.
#include "EventTestSupport.h"

#include "BraskSerializable.h"

using namespace VURNTest;

namespace {

// An undo as the framework stamps it on the way out.
Brask::Ptr<VURN::EventUndo> StampedUndo(VURN::Player* player) {
    // The stamped values differ from the defaults (-1, -1 and false) and from the acting player's
    // id, so a field dropped or swapped in the stream shows up in the checks.
    Brask::Ptr<VURN::EventUndo> undo(new VURN::EventUndo(player));
    undo->SetSendingPlayerID(3);
    undo->SetUserID(9);
    undo->isControlEvent = true;
    return undo;
}

} // namespace

TEST(GameEventHeader, EachStreamVersionCarriesOnlyItsOwnHeaderFields) {
    EventWorld world;
    struct Case {
        int version;
        // What the reader must hold afterwards, not what was written: the writer has user id 9 and
        // the control flag set each time, but at 255 neither is in the stream, so the reader keeps
        // -1 and false.
        int32_t userID;
        bool control;
        size_t bytes;
    };
    // type, immediate flag, sender, [user id from 256], [control flag from 350], acting player
    const Case cases[] = {{255, -1, false, 13}, {256, 9, false, 17}, {300, 9, false, 17}, {350, 9, true, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::string bytes = WriteEvent(*StampedUndo(world.Seat(1)), c.version);
        // 13 bytes are 4 for the type, 1 for the flag, 4 for the sender and 4 for the acting
        // player; the user id adds 4 and the control flag 1. The size is asserted because the copy
        // below steps back four bytes from the end.
        ASSERT_EQ(bytes.size(), c.bytes);
        VURN::EventUndo read;
        ASSERT_EQ(ReadInto(read, bytes, c.version), 0);
        EXPECT_EQ(read.GetType(), VURN::VURNGEvent::VURNETEventUndo);
        EXPECT_EQ(read.GetSendingPlayerID().id, 3);
        EXPECT_EQ(read.GetUserID(), c.userID);
        EXPECT_EQ(read.isControlEvent, c.control);
        EXPECT_EQ(read.actingPlayerID.id, 11);
        // The acting player is the last four bytes whatever the version.
        int32_t acting = 0;
        std::memcpy(&acting, bytes.data() + bytes.size() - 4, 4);
        EXPECT_EQ(acting, 11);
    }
}

TEST(GameEventHeader, ANewEventIsOfTheGameWithNoPlayerAndTheGameService) {
    VURN::EventRedo redo;
    EXPECT_EQ(redo.GetAppId(), Brask::QOR_APP_2);
    EXPECT_EQ(redo.GetType(), VURN::VURNGEvent::VURNETEventRedo);
    EXPECT_EQ(redo.actingPlayerID.id, -1);
    EXPECT_EQ(redo.GetSendingPlayerID().id, -1);
    EXPECT_STREQ(redo.GetMessageServiceType().c_str(), "VURNGame");
    EXPECT_STREQ(redo.GetQORClassName(), "BaseGameEvent");
    EXPECT_TRUE(redo.Is(QOR::BaseGameEvent_ClassName));
}

TEST(GameEventHeader, ATruncatedStreamFailsWithoutACrash) {
    EventWorld world;
    std::string bytes = WriteEvent(*StampedUndo(world.Seat(0)), 350);
    // At version 350 the undo takes 18 bytes, so lengths 0 to 17 are tried, cuts inside a field
    // included. Each length gets a fresh event, so nothing read earlier can hide a miss.
    for (size_t length = 0; length < bytes.size(); ++length) {
        VURN::EventUndo read;
        EXPECT_NE(ReadInto(read, bytes.substr(0, length), 350), 0) << length;
    }
}

TEST(GameEventLookup, PlayersAreFoundByIdInTheRunningGame) {
    EventWorld world;
    VURN::EventUndo undo(world.Seat(2));
    // GetPlayer goes from the stored id back to the seat: Seat(2) becomes 12 and is looked up in
    // the running game, which is why the world must be alive here. Seat n has id 10 + n in these
    // tests.
    EXPECT_EQ(undo.GetPlayer(), world.Seat(2));
    EXPECT_EQ(VURN::BaseGameEvent::GetPlayerByID(13), world.Seat(3));
    // No seat has the id, or there is none.
    EXPECT_EQ(VURN::BaseGameEvent::GetPlayerByID(99), nullptr);
    EXPECT_EQ(VURN::EventUndo().GetPlayer(), nullptr);
    EXPECT_EQ(VURN::EventUndo(nullptr).actingPlayerID.id, -1);
}

TEST(GameEventLookup, CardsAreFoundByIdentifierAndEmptyMeansNone) {
    EventWorld world;
    VURN::Civil* louvre = world.Civ("LOUVRE");
    // Without this check a missing card would make the lookup below compare null with null and
    // pass.
    ASSERT_NE(louvre, nullptr);
    EXPECT_EQ(VURN::BaseGameEvent::GetCivilByID("LOUVRE"), louvre);
    EXPECT_EQ(VURN::BaseGameEvent::GetCivilByID(""), nullptr);
    EXPECT_EQ(VURN::BaseGameEvent::GetCivilByID("NO_SUCH_CARD"), nullptr);
    EXPECT_EQ(VURN::BaseGameEvent::GetMilitaryByID(""), nullptr);
    EXPECT_STREQ(VURN::BaseGameEvent::CardID(louvre).c_str(), "LOUVRE");
    EXPECT_STREQ(VURN::BaseGameEvent::CardID((VURN::Civil*)nullptr).c_str(), "");
}

// ---- lists ----------------------------------------------------------------

namespace {

// A list's bytes with a stored count and `items` strings of one letter.
std::string StringList(int32_t count, int items) {
    // Count and items are set apart so that a count can promise more than follows: StringList(40,
    // 2) stores 40 and then two strings.
    Bytes bytes;
    bytes.I32(count);
    for (int i = 0; i < items; ++i)
        bytes.Str("U");
    return bytes.data;
}

int ReadStringList(const std::string& bytes, std::vector<Brask::String>& list) {
    ByteSerializer in(bytes, 350);
    return VURN::EventFields(in.serializer)(list).result;
}

} // namespace

TEST(GameEventLists, StoredCountsAreBoundedBeforeAnythingIsRead) {
    struct Case {
        int32_t count;
        int items;
        bool ok;
        size_t size;
    };
    const Case cases[] = {
        {0, 0, true, 0},          // an empty list
        {2, 2, true, 2},          //
        {64, 64, true, 64},       //
        {65, 65, true, 65},       // longer than any hand, still a valid list
        {16777217, 0, false, 0},  // beyond the engine's limit
        {-1, 0, false, 0},        // negative
        {40, 2, false, 0},        // claims more than the bytes hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The entry already there shows that a read replaces the list: count 2 must leave size 2,
        // not 3, and count 0 must empty it.
        std::vector<Brask::String> list{"KEPT"};
        int result = ReadStringList(StringList(c.count, c.items), list);
        EXPECT_EQ(result == Brask::SERIALIZATION_OK, c.ok);
        if (c.ok)
            EXPECT_EQ(list.size(), c.size);
        else
            EXPECT_EQ(result, Brask::SERIALIZATION_INVALID_DATA);
    }
}

TEST(GameEventLists, AnyListTheEngineCanHoldIsWrittenAndReadBack) {
    std::vector<int32_t> list(65, 1);
    // A last value unlike the others makes a final element that was shifted or overwritten
    // visible, which 65 equal numbers would not.
    list.back() = 7;
    ByteSerializer out(350);
    ASSERT_EQ(VURN::EventFields(out.serializer)(list).result, Brask::SERIALIZATION_OK);
    std::vector<int32_t> read;
    ByteSerializer in(out.stream.str(), 350);
    ASSERT_EQ(VURN::EventFields(in.serializer)(read).result, Brask::SERIALIZATION_OK);
    EXPECT_EQ(read, list);
}

// ---- arrival --------------------------------------------------------------

TEST(GameEventArrival, WithAnEmptyQueueTheInteractiveStateReceivesTheEvent) {
    EventWorld world;
    // Set beforehand so that the check after delivery proves that delivery clears it.
    world.session->SetAwaitingEcho(true);
    Brask::Ptr<VURN::EventUndo> undo(new VURN::EventUndo(world.Seat(0)));
    undo->Receive(world.session.get());
    ASSERT_EQ(world.state->received.size(), 1u);
    EXPECT_EQ(world.state->received[0].get(), undo.get());
    EXPECT_FALSE(world.session->IsAwaitingEcho());

    // With the state not interactive the next event is not handed over, so the count stays at 1.
    world.state->interactive = false;
    Brask::Ptr<VURN::EventRedo> redo(new VURN::EventRedo(world.Seat(0)));
    redo->Receive(world.session.get());
    EXPECT_EQ(world.state->received.size(), 1u);
    // A null session must be tolerated; coming back from the call is the whole check.
    redo->Receive(nullptr);
}

TEST(GameEventArrival, EchoesPopTheQueueOldestFirstAndAreNotAppliedAgain) {
    EventWorld world;
    Brask::Ptr<VURN::BaseGameEvent> sent[] = {new VURN::EventUndo(world.Seat(0)), new VURN::EventRedo(world.Seat(0)),
                                              new VURN::EventUndo(world.Seat(1))};
    for (auto& event : sent)
        world.session->Queue(event.get());
    world.session->SetAwaitingEcho(true);
    for (int i = 0; i < 3; ++i) {
        // The echo is a copy read back from the wire (the type too), stamped by the server.
        Brask::Ptr<VURN::BaseGameEvent> copy(new VURN::EventUndo());
        ASSERT_EQ(ReadInto(*copy, WriteEvent(*sent[i], 350), 350), 0);
        // The new sender must not spoil the match: the copy still counts as the echo of the oldest
        // queued event. The queue sizes run 2, 1, 0.
        copy->SetSendingPlayerID(12);
        copy->Receive(world.session.get());
        EXPECT_EQ(world.session->QueueSize(), 2u - i);
    }
    EXPECT_TRUE(world.state->received.empty());
    // The echoes leave the flag set, as they do not reach the state; the next event arrives at an
    // empty queue, is delivered and clears it.
    EXPECT_TRUE(world.session->IsAwaitingEcho());
    EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0);

    Brask::Ptr<VURN::EventRedo> next(new VURN::EventRedo(world.Seat(2)));
    next->Receive(world.session.get());
    ASSERT_EQ(world.state->received.size(), 1u);
    EXPECT_FALSE(world.session->IsAwaitingEcho());
}

TEST(GameEventArrival, AnotherEventWaitsForTheQueueAndIsRecorded) {
    EventWorld world;
    Brask::Ptr<VURN::EventUndo> queued(new VURN::EventUndo(world.Seat(0)));
    world.session->Queue(queued.get());
    // Same type, another player: not the echo.
    Brask::Ptr<VURN::EventUndo> other(new VURN::EventUndo(world.Seat(1)));
    // The queued event belongs to player 10 and this one to player 11, so nothing is popped or
    // applied: the event is held until the queue is empty, and the mismatch is counted once.
    other->Receive(world.session.get());
    EXPECT_EQ(world.session->QueueSize(), 1u);
    EXPECT_EQ(world.session->GetHeldEventCount(), 1u);
    EXPECT_TRUE(world.state->received.empty());
    ASSERT_EQ(world.session->GetConsistencyFailureCount(), 1);
    EXPECT_STREQ(world.session->GetConsistencyMessages()[0].c_str(),
                 "VURNETEventUndo arrived while VURNETEventUndo awaited its echo");

    // A separate object with the same type and player is enough for a match. It empties the queue,
    // which releases the held event to the state; the echo itself is not delivered.
    Brask::Ptr<VURN::EventUndo> echo(new VURN::EventUndo(world.Seat(0)));
    echo->Receive(world.session.get());
    EXPECT_EQ(world.session->QueueSize(), 0u);
    EXPECT_EQ(world.session->GetHeldEventCount(), 0u);
    ASSERT_EQ(world.state->received.size(), 1u);
    EXPECT_EQ(world.state->received[0].get(), other.get());
}
