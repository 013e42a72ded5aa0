// The search's seat lookup by session index: the game's own seats, seats
// of a derived class and seats of another class, and indices outside.
#include <gtest/gtest.h>

#include "AIWorld.h"
#include "QORPlayer.h"
#include "VURNAISeats.h"

namespace {

class SeatLookupTest : public AITest::AIWorld {};

// A seat of a class derived from the game's: the general cast finds it.
class DerivedSeat : public VURN::Player {
public:
    explicit DerivedSeat(Brask::GameSession* session) : VURN::Player(session) {}
};

TEST_F(SeatLookupTest, AnswersTheGamesSeatAtEachIndexAndNothingElse) {
    StartPosition({.seats = 3, .age = 2, .difficulty = 2});
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(session->GetVURNPlayer(i), nullptr);
        EXPECT_EQ(VURN::SeatAt(*session, i), session->GetVURNPlayer(i));
    }
    const int count = session->GetPlayersCount();
    Brask::Ptr<VURN::Player> derived(new DerivedSeat(session.get()));
    Brask::Ptr<QOR::Player> other(new QOR::Player(session.get()));
    // Seats of their own ids: a session refuses an id it has.
    derived->SetID(Brask::PlayerID(count));
    other->SetID(Brask::PlayerID(count + 1));
    ASSERT_TRUE(session->AddPlayer(derived.get()));
    ASSERT_TRUE(session->AddPlayer(other.get()));

    struct Case {
        const char* name;
        int index;
        VURN::Player* seat;
    };
    const Case cases[] = {
        {"a seat of a derived class", count, derived.get()},
        {"a seat of another class", count + 1, nullptr},
        {"before the first index", -1, nullptr},
        {"past the last index", count + 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VURN::SeatAt(*session, c.index), c.seat);
        EXPECT_EQ(VURN::SeatAt(*session, c.index), session->GetVURNPlayer(c.index));
    }
    session->RemovePlayer(other.get());
    session->RemovePlayer(derived.get());
}

} // namespace
