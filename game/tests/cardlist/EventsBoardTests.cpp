// The events board of the deck overview: which events show their face,
// the badges and notes of who played them, the rows, and what the card
// browser receives for each card.
#include "CardListWorld.h"

#include <set>
#include <string>

namespace {

using CardListTest::CardListWorld;
using VURN::CardListScene;
using VURN::MilitaryCard;

// The picture names of a badge's slices.
std::vector<std::string> Slices(const QOR::Area* pin) {
    // A card without a badge has a null pin and gives an empty list. Otherwise the names come in
    // the order of the children, which the comparisons rely on.
    std::vector<std::string> names;
    if (!pin)
        return names;
    for (const auto& child : pin->GetChildren())
        names.push_back(child->GetName().c_str());
    return names;
}

// What the overview shows for one event. The pin is borrowed from the list's entry and is not kept
// alive by this struct.
struct Shown {
    bool faceUp;
    const QOR::Area* pin;
    std::string note;
};

// The card is looked up by its place in the overview's list, and that same place is used for its
// pin and its note. The three lists must therefore stay parallel, with an empty entry for a card
// that has no badge.
Shown ShownOf(CardListWorld& world, const MilitaryCard& card) {
    const int i = world.ShownAt(card);
    EXPECT_GE(i, 0) << card.GetIdentifier().c_str();
    if (i < 0)
        return {false, nullptr, ""};
    const auto& list = *world.list;
    EXPECT_EQ(list.GetEventPins().size(), list.GetMilitaryShowList().size()) << "one pin entry per card";
    const MilitaryCard& overviewCard = *list.GetMilitaryShowList()[(size_t)i];
    // The bounds checks turn a short pin or note list into an empty value, so the test fails on a
    // comparison and does not read past the end.
    return {overviewCard.GetFacing() == QOR::Card::FACE_UP,
            i < (int)list.GetEventPins().size() ? list.GetEventPins()[(size_t)i].get() : nullptr,
            i < (int)list.GetEventNotes().size() ? list.GetEventNotes()[(size_t)i].c_str() : ""};
}

TEST(EventsBoard, FacesBadgesAndNotesFollowWhoPlayedTheEvent) {
    CardListWorld world;
    world.game->GetGTexts()->SetText("note-by-player", "Played by [p]");
    // The name contains markup so that the note shows whether it was escaped.
    world.Seat(1).SetName("<b>Bo");
    // The arguments are the event's age and the seat that played it, with -1 for nobody. Seat 0 is
    // this device's player and has the red badge, seat 1 the blue one.
    const auto ownFuture = world.Future(1, 0);
    const auto otherFuture = world.Future(2, 1);
    const auto ownCurrent = world.Current(2, 0);
    // The card nobody played lies between two played ones, so a badge list that skipped it would
    // hand the later card a wrong badge.
    const auto anonymous = world.Current(0, -1);
    const auto otherCurrent = world.Current(1, 1);
    const auto pastA = world.Past(0, -1);
    world.Open(0);

    const Shown own = ShownOf(world, *ownFuture);
    EXPECT_TRUE(own.faceUp);
    EXPECT_EQ(Slices(own.pin), std::vector<std::string>{"GameScene/pie/r_1-1.png"});
    EXPECT_NE(own.note.find("Played by"), std::string::npos) << own.note;
    EXPECT_TRUE(ShownOf(world, *ownCurrent).faceUp);

    const Shown future = ShownOf(world, *otherFuture);
    EXPECT_FALSE(future.faceUp);
    EXPECT_EQ(Slices(future.pin), std::vector<std::string>{"GameScene/pie/b_1-1.png"});
    EXPECT_NE(future.note.find("&lt;b&gt;Bo"), std::string::npos) << "names are escaped: " << future.note;
    EXPECT_EQ(future.note.find("<b>Bo"), std::string::npos) << future.note;

    const Shown nobody = ShownOf(world, *anonymous);
    EXPECT_FALSE(nobody.faceUp);
    EXPECT_EQ(nobody.pin, nullptr);
    EXPECT_EQ(nobody.note, "");
    EXPECT_TRUE(ShownOf(world, *pastA).faceUp) << "past events are known to all";

    // The card after the unplayed one keeps its own badge: blue's age-I event.
    const Shown after = ShownOf(world, *otherCurrent);
    EXPECT_FALSE(after.faceUp);
    EXPECT_EQ(Slices(after.pin), std::vector<std::string>{"GameScene/pie/b_1-1.png"});
}

TEST(EventsBoard, ASpectatorSeesEveryEventFaceDown) {
    CardListWorld world;
    const auto own = world.Current(1, 0);
    const auto past = world.Past(1, 2);
    // The player is removed before the overview opens. Seat 0's own event and the past event, both
    // kinds that a player sees face up, then stay face down.
    world.session->SetThisPlayer(nullptr);
    world.Open(0);
    EXPECT_FALSE(ShownOf(world, *own).faceUp);
    EXPECT_FALSE(ShownOf(world, *past).faceUp);
    EXPECT_EQ(world.list->GetTopEventCard(), nullptr);
}

TEST(EventsBoard, OtherPlayersEventsOfAnAgeShareOneBadge) {
    CardListWorld world;
    world.game->GetGTexts()->SetText("note-by-players", "Played by [vecP(, | and )]");
    const auto blue = world.Current(2, 1);
    const auto green = world.Current(2, 2);
    const auto mine = world.Current(2, 0);
    world.Open(0);
    const Shown shared = ShownOf(world, *blue);
    // Two players share the circle: blue's picture is the full circle (1-1), and green's half
    // (1-2) follows it. With one player only the full circle is there, as for the own event below.
    EXPECT_EQ(Slices(shared.pin), (std::vector<std::string>{"GameScene/pie/b_1-1.png", "GameScene/pie/g_1-2.png"}));
    EXPECT_NE(shared.note.find("P1"), std::string::npos) << shared.note;
    EXPECT_NE(shared.note.find("P2"), std::string::npos) << shared.note;
    EXPECT_EQ(shared.note.find("P0"), std::string::npos) << "the own event does not count: " << shared.note;
    EXPECT_EQ(Slices(ShownOf(world, *mine).pin), std::vector<std::string>{"GameScene/pie/r_1-1.png"});
    (void)green;
}

TEST(EventsBoard, SliceEndingsNameDrawnPictures) {
    // The ending is the drawn fraction nearest to share/total, in lowest terms. 4/6 becomes 2-3;
    // 7/8 (0.875) has no picture and takes 5-6 (0.833); 4/7 (0.571) takes 3-5 (0.6).
    struct Case {
        int share, total;
        const char* ending;
    } cases[] = {{1, 2, "1-2.png"}, {2, 3, "2-3.png"}, {2, 4, "1-2.png"}, {3, 4, "3-4.png"}, {4, 5, "4-5.png"},
                 {2, 6, "1-3.png"}, {3, 6, "1-2.png"}, {4, 6, "2-3.png"}, {5, 6, "5-6.png"}, {7, 8, "5-6.png"},
                 {1, 9, "1-6.png"}, {4, 7, "3-5.png"}, {7, 7, "1-1.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CardListScene::GetPieEnding(c.share, c.total).c_str()), c.ending)
            << c.share << "/" << c.total;
}

TEST(EventsBoard, FourPlayersFillRowsOfSixAndBlocksContinueToTheRight) {
    CardListWorld world;
    std::vector<Brask::Ptr<MilitaryCard>> future;
    for (int i = 0; i < 8; ++i)
        future.push_back(world.Future(1, 1));
    world.Open(0);
    // Sets keep each coordinate once, so their sizes are the numbers of rows and columns. Eight
    // cards at six to a row fill one row and put two in the next.
    std::set<float> rows;
    std::set<float> columns;
    int shown = 0;
    for (const auto& card : world.list->GetMilitaryShowList())
        if (card->HasPositionInGame(MilitaryCard::PIGEventFuture)) {
            ++shown;
            rows.insert(card->GetY());
            columns.insert(card->GetX());
        }
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(columns.size(), 6u) << "at most 4 + 0 + 2 cards in a row";
}

// On a short screen two rows fill a block; a third block must not cover the second.
TEST(EventsBoard, EveryWrappedBlockStandsRightOfTheLastOne) {
    CardListWorld world;
    for (int i = 0; i < 25; ++i)
        world.Future(1 + i % 2, 1);
    CardListScene& list = world.Open(0);
    // The new size takes effect with the layout that ShowSelected does, so it has to be set first.
    list.GetContentArea()->SetSize(2048, 700);
    list.ShowSelected();
    // Two rows of six make a block of 12, so 25 cards need 6 + 6 + 1 columns. Were the third block
    // laid over the second, its card would share an x and only 12 would remain.
    std::set<float> columns;
    for (const auto& card : list.GetMilitaryShowList())
        columns.insert(card->GetX());
    EXPECT_EQ(list.GetMilitaryShowList().size(), 25u);
    // 12 + 12 + 1: the lone card of the third block has a column of its own.
    EXPECT_EQ(columns.size(), 13u) << "no block stands on another";
}

TEST(EventsBoard, TheBrowserReadsFutureArrowCurrentArrowPast) {
    CardListWorld world;
    std::vector<Brask::Ptr<MilitaryCard>> cards;
    for (int i = 0; i < 3; ++i)
        cards.push_back(world.Future(1, 1));
    for (int i = 0; i < 2; ++i)
        cards.push_back(world.Current(1, 2));
    for (int i = 0; i < 3; ++i)
        cards.push_back(world.Past(1, 3));
    CardListScene& list = world.Open(0);
    ASSERT_EQ(list.GetPastThisCycleCount(), 3);
    // The overview has its own order, so the place of the first future event is looked up instead
    // of taken as 0.
    const int tapped = world.ShownAt(*cards[0]);
    ASSERT_GE(tapped, 0);
    world.TapCentreOf(*list.GetMilitaryShowList()[(size_t)tapped]);
    VURN::CardShowScene* browser = list.GetCardShowScene();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->IsActive());
    std::string strip;
    for (const auto& child : browser->GetScrollArea()->GetCanvas()->GetChildren()) {
        auto* card = dynamic_cast<MilitaryCard*>(child.get());
        // A child that is no card must be an arrow by name. Anything else becomes "?" and spoils
        // the expected string.
        if (!card) {
            strip += child->GetName() == "arrow" ? "A" : "?";
            continue;
        }
        // Each card adds the letter of its position in the game, so the three future, two current
        // and three past events read FFF, CC and PPP with an arrow between the groups.
        strip += card->HasPositionInGame(MilitaryCard::PIGEventFuture)    ? "F"
                 : card->HasPositionInGame(MilitaryCard::PIGEventCurrent) ? "C"
                 : card->HasPositionInGame(MilitaryCard::PIGEventPast)    ? "P"
                                                                           : "?";
    }
    EXPECT_EQ(strip, "FFFACCAPPP");
    // Closing gives the overview its cards back, all small again.
    browser->SetSceneActive(false);
    for (const auto& card : list.GetMilitaryShowList())
        EXPECT_TRUE(card->IsSmall());
}

} // namespace
