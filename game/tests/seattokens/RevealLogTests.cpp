// The reveal log of a seat: entries under one line per round with a blank
// line between rounds, indentation, the window that shows the log, and the
// button that opens it.
#include "SeatTokensWorld.h"
#include "SeatWorld.h"

#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNGame.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

#include <string>
#include <vector>

namespace {

using SeatTokensTest::Ptr;
using SeatTokensTest::SeatTokensWorld;

// One log entry cut down to its text and indent, so that a whole log can be compared with an
// expected list in a single check.
struct Line {
    std::string text;
    int indent;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this printer by argument lookup, so it has to stay in the namespace of Line. An
// entry "Drew 2 cards" at level 1 prints as 'Drew 2 cards'@1.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << "'" << line.text << "'@" << line.indent;
}

std::vector<Line> Lines(const QOR::Log& log) {
    std::vector<Line> lines;
    for (const auto& entry : log.entries)
        lines.push_back({entry->text.c_str(), entry->indentLevel});
    return lines;
}

class RevealLog : public testing::Test {
protected:
    // The text has to be in place before the first entry, because the round line is built from it:
    // [n] becomes the round number, giving "Round 1".
    void SetUp() override {
        w.world.game->GetGTexts()->SetText("log-round-n", "Round [n]");
        w.world.session->SetRound(1);
    }
    VURN::Player& Seat() { return w.Seat(); }
    SeatTokensWorld w;
};

TEST_F(RevealLog, RoundsAreMarkedOnceWithABlankLineBetweenThem) {
    Seat().CreateZorrickLog();
    ASSERT_TRUE(Seat().HasZorrickLog());
    Seat().AddZorrickLogEntry("Hand of P0:");
    Seat().AddZorrickLogEntryIndented("Age I  Raid");
    // Round 1 already has its line from the first entry, so this call adds nothing.
    Seat().ZorrickLogAddRoundMark();
    // Round 2 is skipped on purpose of the check: a round without entries gets no line, and the
    // next entry brings the blank line and "Round 3" with it.
    w.world.session->SetRound(3);
    Seat().AddZorrickLogEntry("Drew 2 cards");

    // Plain entries, round lines and the blank line sit at level 1; the indented entry is one
    // deeper.
    const std::vector<Line> expected = {{"Round 1", 1},      {"Hand of P0:", 1}, {"Age I  Raid", 2},
                                        {"", 1},             {"Round 3", 1},     {"Drew 2 cards", 1}};
    EXPECT_EQ(Lines(*Seat().GetZorrickLog()), expected);
    // This is the number of the round, not a count of marks, which would be 2.
    EXPECT_EQ(Seat().GetZorrickLastMarkedRound(), 3);
    // The view shows every entry as it is added.
    EXPECT_EQ(Seat().GetZorrickLogArea()->GetEntriesCount(), 6);
    EXPECT_STREQ(Seat().GetZorrickLogArea()->GetEntryText(5).c_str(), "Drew 2 cards");
}

TEST_F(RevealLog, RemovedEntriesLeaveTheRoundMarkAlone) {
    Seat().CreateZorrickLog();
    Seat().AddZorrickLogEntry("first");
    // The count is 2 here, the round line and "first", so cutting from index 2 takes out "second"
    // and nothing else.
    const int before = Seat().GetZorrickLog()->GetEntriesCount();
    Seat().AddZorrickLogEntry("second");
    // Taking back what one change added keeps the round's line.
    Seat().GetZorrickLog()->RemoveEntriesFromIndex(before);
    // The seat still remembers round 1 as marked. Had the removal reset that, a second "Round 1"
    // would stand before this entry.
    Seat().AddZorrickLogEntry("again");
    const std::vector<Line> expected = {{"Round 1", 1}, {"first", 1}, {"again", 1}};
    EXPECT_EQ(Lines(*Seat().GetZorrickLog()), expected);
    EXPECT_EQ(Seat().GetZorrickLogArea()->GetEntriesCount(), 3);
}

TEST_F(RevealLog, TheWindowStartsHiddenAndOnlyAnExistingOneIsShown) {
    // No log exists yet, so the request must neither build a window nor be remembered: the window
    // is still hidden once the log is created below.
    Seat().SetZorrickLogVisible(true);
    EXPECT_FALSE(Seat().IsZorrickLogVisible());
    EXPECT_EQ(Seat().GetZorrickLogWindow(), nullptr);

    Seat().CreateZorrickLog();
    EXPECT_FALSE(Seat().IsZorrickLogVisible());
    Seat().SetZorrickLogVisible(true);
    EXPECT_TRUE(Seat().IsZorrickLogVisible());
    // Hiding a button that was never built hides the window all the same.
    Seat().SetZorrickButtonVisible(false);
    EXPECT_FALSE(Seat().IsZorrickLogVisible());
    EXPECT_EQ(Seat().GetZorrickButton(), nullptr);
}

} // namespace

// ---- the button under the leader's picture, on seats built as the game builds them ----

namespace {

// Two seats are needed because the button belongs to the revealed seat while the right to see it
// depends on who is looking.
class RevealLogButton : public testing::Test {
protected:
    void SetUp() override {
        // The first seat has had the leader who reveals; the second is revealed.
        looker = &w.AddSeat(0, "startingLeader: ULVEN_ZORRICK");
        looker->ApplyFlags();
        revealed = &w.AddSeat(1);
        w.session->SetZoomedPlayer(revealed);
    }
    SeatTest::SeatWorld w;
    VURN::Player* looker = nullptr;
    VURN::Player* revealed = nullptr;
};

TEST_F(RevealLogButton, SitsUnderTheLeaderBesideTheHandsAndIsBuiltOnce) {
    VURN::HandManager& hands = *revealed->GetHandManager();
    // Showing the button also creates the log when the seat has none, but leaves its window
    // closed.
    revealed->SetZorrickButtonVisible(true);
    VURN::ButtonRound* button = revealed->GetZorrickButton();
    QOR::Area* picture = revealed->GetZorrickPicture();
    ASSERT_TRUE(button && picture);
    EXPECT_TRUE(revealed->HasZorrickLog());
    EXPECT_FALSE(revealed->IsZorrickLogVisible());
    EXPECT_EQ(picture->GetParent(), revealed->GetPlayerDesk());
    EXPECT_EQ(button->GetParent(), picture);

    // The height as drawn: the button is scaled, so the raw height would put the expected
    // positions off.
    const float bh = button->GetHeight() * button->GetScaleY();
    EXPECT_LE(button->GetScaleY(), 0.67f);
    EXPECT_FLOAT_EQ(picture->GetX(), hands.GetRight());
    // The term with the pivot goes from the hands' own y to their vertical middle: half the height
    // for a pivot of 0, nothing for 0.5. A quarter of the drawn button height is then taken off.
    EXPECT_FLOAT_EQ(picture->GetY(),
                    hands.GetY() + (0.5f - hands.GetPivot().y) * hands.GetHeight() - 0.25f * bh);
    EXPECT_FLOAT_EQ(button->GetY(), picture->GetHeight() - 0.5f * bh);
    // The button takes taps up to the top of the picture.
    EXPECT_FLOAT_EQ(button->touchExtension[1] * button->GetScaleY(), button->GetY());

    // The window is opened first so that hiding the button has something to close.
    revealed->SetZorrickLogVisible(true);
    revealed->SetZorrickButtonVisible(false);
    EXPECT_FALSE(picture->IsVisible());
    EXPECT_FALSE(revealed->IsZorrickLogVisible());
    revealed->SetZorrickButtonVisible(true);
    // The same pointer shows that the second call reuses the button.
    EXPECT_EQ(revealed->GetZorrickButton(), button);
    EXPECT_TRUE(picture->IsVisible());
}

TEST_F(RevealLogButton, MovesOverTheMilitaryHandWhenItWouldPassTheControls) {
    VURN::HandManager& hands = *revealed->GetHandManager();
    VURN::InGameControlArea* controls = w.scene->GetControlArea();
    ASSERT_NE(controls, nullptr);
    // Puts the hands' right end 10 units past the controls. With controls at 600 and a scaled
    // width of 200, the hands go to 410 and end at 610.
    hands.SetPosition(controls->GetX() - hands.GetWidth() * hands.GetScaleX() + 10, hands.GetY());
    revealed->SetZorrickButtonVisible(true);
    EXPECT_FLOAT_EQ(revealed->GetZorrickPicture()->GetX(), hands.GetMilitaryHand()->GetX());
}

TEST_F(RevealLogButton, ATapTogglesTheWindowAndDropsTheEmphasisedMilitaryCard) {
    Ptr<VURN::MilitaryCard> card = w.MilCard("RAID_1");
    VURN::HandManager& hands = *revealed->GetHandManager();
    hands.AddMilitaryCard(card.get());
    // The card must already be in the hand, where it is the sole card and so gets index 0.
    hands.GetMilitaryHand()->EmphasizeCard(Ptr<QOR::Card>(card.get()));
    ASSERT_EQ(hands.GetMilitaryHand()->GetEmphasizedIndex(), 0);
    revealed->SetZorrickButtonVisible(true);

    revealed->ToggleZorrickLog();
    EXPECT_TRUE(revealed->IsZorrickLogVisible());
    // An index of -1 means that no card is emphasised.
    EXPECT_EQ(hands.GetMilitaryHand()->GetEmphasizedIndex(), -1);
    revealed->ToggleZorrickLog();
    EXPECT_FALSE(revealed->IsZorrickLogVisible());
}

TEST_F(RevealLogButton, ZoomingShowsTheButtonOnlyToAPlayerWhoHadTheLeader) {
    // Zooming does not create a log by itself, unlike a direct call to show the button, so the log
    // is made here.
    revealed->CreateZorrickLog();
    w.session->SetThisPlayer(looker);
    w.scene->DoZoomInPlayer(revealed);
    ASSERT_NE(revealed->GetZorrickPicture(), nullptr);
    EXPECT_TRUE(revealed->GetZorrickPicture()->IsVisible());

    revealed->SetZorrickLogVisible(true);
    // The same seat is now seen by a player who did not have the leader. Zooming must take away
    // both the picture and the window left open above.
    w.session->SetThisPlayer(revealed);
    w.scene->DoZoomInPlayer(revealed);
    EXPECT_FALSE(revealed->GetZorrickPicture()->IsVisible());
    EXPECT_FALSE(revealed->IsZorrickLogVisible());

    // A seat without a log never shows the button.
    w.session->SetThisPlayer(looker);
    // This player had the leader, so the missing log is what keeps the button from being built.
    w.scene->DoZoomInPlayer(looker);
    EXPECT_EQ(looker->GetZorrickButton(), nullptr);
}

} // namespace
