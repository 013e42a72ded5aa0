// The reveal log of a seat: entries under one line per round with a blank
// line between rounds, indentation, and the window that shows the log.
#include "SeatTokensWorld.h"

#include "QORLog.h"
#include "QORLogArea.h"
#include "VURNGame.h"
#include "VURNPlayer.h"

#include <string>
#include <vector>

namespace {

using SeatTokensTest::Ptr;
using SeatTokensTest::SeatTokensWorld;

struct Line {
    std::string text;
    int indent;
    bool operator==(const Line&) const = default;
};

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
    void SetUp() override {
        Ptr<Brask::StringManager> texts(new Brask::StringManager("EN"));
        texts->SetText("log-round-n", "Round [n]");
        w.world.game->SetStringTable("gameStrings", texts);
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
    Seat().ZorrickLogAddRoundMark();
    w.world.session->SetRound(3);
    Seat().AddZorrickLogEntry("Drew 2 cards");

    const std::vector<Line> expected = {{"Round 1", 1},      {"Hand of P0:", 1}, {"Age I  Raid", 2},
                                        {"", 1},             {"Round 3", 1},     {"Drew 2 cards", 1}};
    EXPECT_EQ(Lines(*Seat().GetZorrickLog()), expected);
    EXPECT_EQ(Seat().GetZorrickLastMarkedRound(), 3);
    // The view shows every entry as it is added.
    EXPECT_EQ(Seat().GetZorrickLogArea()->GetEntriesCount(), 6);
    EXPECT_STREQ(Seat().GetZorrickLogArea()->GetEntryText(5).c_str(), "Drew 2 cards");
}

TEST_F(RevealLog, RemovedEntriesLeaveTheRoundMarkAlone) {
    Seat().CreateZorrickLog();
    Seat().AddZorrickLogEntry("first");
    const int before = Seat().GetZorrickLog()->GetEntriesCount();
    Seat().AddZorrickLogEntry("second");
    // Taking back what one change added keeps the round's line.
    Seat().GetZorrickLog()->RemoveEntriesFromIndex(before);
    Seat().AddZorrickLogEntry("again");
    const std::vector<Line> expected = {{"Round 1", 1}, {"first", 1}, {"again", 1}};
    EXPECT_EQ(Lines(*Seat().GetZorrickLog()), expected);
    EXPECT_EQ(Seat().GetZorrickLogArea()->GetEntriesCount(), 3);
}

TEST_F(RevealLog, TheWindowStartsHiddenAndOnlyAnExistingOneIsShown) {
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
