// Where a military card is in the running game: which positions go
// together, the note composed from them, the icon column and the shade, in
// the big and the small form. String tables echo their keys.
#include <gtest/gtest.h>

#include "MilitaryFixture.h"

#include <string>

using Brask::Ptr;
using VURN::MilitaryCard;
using P = VURN::MilitaryCard::PositionInGame;

namespace {

// Builds cards from an identifier and a list of position numbers, and reads back their note, icon
// column and shade. The viewer is shared state: what a card tells of some positions depends on the
// seat last given to ViewAs, so a case that turns on the viewer must set the seat before the note
// or the icons are made.
class PositionNoteTest : public MilitaryTest::Fixture {
protected:
    // The note texts read as their keys.
    void SetUp() override {
        MilitaryTest::Fixture::SetUp();
        for (const char* key : {"note-past-event", "note-discard", "note-tactics-common", "note-red-table",
                                "note-blue-table", "note-yellow-table", "note-blue-event", "note-red-hand"})
            Game().SetText("gameStrings", key, key);
    }
    // LEGION is a tactic, PLUNDER_1 an aggression.
    Ptr<MilitaryCard> With(const char* id, std::initializer_list<int> positions) {
        // The positions go in one by one, in the order of the list, and AddPositionInGame leaves
        // out without a word one that does not fit those already there. A list that clashes with
        // itself therefore gives a card with fewer positions than were asked for.
        Ptr<MilitaryCard> card = Card(Mil(id));
        for (int p : positions)
            card->AddPositionInGame(P(p));
        return card;
    }
    void ViewAs(int seat) { vurn->SetThisPlayer(players[(size_t)seat].get()); }
    // The pictures of the icon column, slot by slot (the y of each icon).
    static std::vector<std::pair<Brask::Texture*, float>> Icons(const MilitaryCard& card) {
        // The order of the children is kept, so a comparison with an expected list checks the
        // stacking of icons that share a slot as well as their places.
        std::vector<std::pair<Brask::Texture*, float>> out;
        for (const auto& icon : card.GetPositionIcons()->GetChildren())
            out.push_back({TextureOf(icon), icon->GetY()});
        return out;
    }
};

// Checks the question and the act together: IsPosiblePositionInGame tells whether a position fits,
// and AddPositionInGame must then follow the same rule. The first loop builds a new card for each
// number, so that no earlier position is in the list.
TEST_F(PositionNoteTest, PositionsJoinTheListOnlyWhereTheyFitTogether) {
    // Into an empty list every position is accepted.
    for (int p = 0; p <= MilitaryCard::PIGRevealedByPlanning; ++p)
        EXPECT_TRUE(With("PLUNDER_1", {})->IsPosiblePositionInGame(P(p))) << p;
    // The numbers are values of PositionInGame. The labels of the later cases tell some of them: 5
    // to 8 are the tables of red, blue, green and yellow, 16 is a past event and 0 the discard.
    // The card's kind matters too: with 5 in the list, LEGION accepts 6 and PLUNDER_1 refuses it,
    // while a second 5 is refused even for LEGION.
    struct Case {
        const char* id;
        std::initializer_list<int> list;
        int asked;
        bool accepted;
    } cases[] = {
        {"PLUNDER_1", {5}, 6, false},       {"LEGION", {5}, 6, true},          {"LEGION", {5}, 5, false},
        {"LEGION", {5, 6}, 13, true},       {"PLUNDER_1", {5}, 13, false},  {"PLUNDER_1", {5}, 0, false},
        {"PLUNDER_1", {16}, 0, true},       {"PLUNDER_1", {16}, 17, false},    {"PLUNDER_1", {24}, 20, false},
        {"PLUNDER_1", {16}, 2, true},      {"PLUNDER_1", {15}, 10, true},     {"PLUNDER_1", {15}, 14, true},
        {"PLUNDER_1", {13}, 14, false},     {"PLUNDER_1", {21}, 8, true},      {"PLUNDER_1", {19}, 23, false},
        {"PLUNDER_1", {10}, 11, false},     {"PLUNDER_1", {22}, 1, true},      {"PLUNDER_1", {1}, 16, false},
    };
    for (const Case& c : cases) {
        Ptr<MilitaryCard> card = With(c.id, c.list);
        // Makes sure that With lost no position of the starting list; otherwise the answer below
        // would be about another list than the one in the table.
        ASSERT_EQ(card->GetPositionsInGame().size(), c.list.size()) << c.id;
        EXPECT_EQ(card->IsPosiblePositionInGame(P(c.asked)), c.accepted) << c.id << " asked " << c.asked;
        // Added even when refused, to show that a refusal leaves the list as it was. LEGION with
        // {5, 6} grows from 2 to 3 on 13, while PLUNDER_1 with {5} stays at 1 on 6.
        card->AddPositionInGame(P(c.asked));
        EXPECT_EQ(card->GetPositionsInGame().size(), c.list.size() + (c.accepted ? 1 : 0));
    }
}

// A note is a run of texts, each followed by a space, and a position may add none: {21, 8} gives
// the yellow table's text alone, and {16, 0} the past event's without the discard's. A future
// event, {15, 10}, is told to blue, whose event it is, and gives red an empty note.
TEST_F(PositionNoteTest, TheNoteTakesTheTextsOfThePositionsTheViewerMayKnow) {
    struct Case {
        const char* what;
        const char* id;
        std::initializer_list<int> list;
        int viewer; // seat 0 is red, seat 1 blue
        const char* note;
    } cases[] = {
        {"empty", "PLUNDER_1", {}, 0, ""},
        {"past event in the discard", "PLUNDER_1", {16, 0}, 0, "note-past-event "},
        {"common tactic of red and blue", "LEGION", {13, 5, 6}, 0,
         "note-tactics-common note-red-table note-blue-table "},
        {"war declared by yellow", "PLUNDER_1", {21, 8}, 0, "note-yellow-table "},
        {"blue's future event, blue views", "PLUNDER_1", {15, 10}, 1, "note-blue-event "},
        {"blue's future event, red views", "PLUNDER_1", {15, 10}, 0, ""},
        {"current and deck-free positions", "PLUNDER_1", {14, 22}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewAs(c.viewer);
        // The text is copied into a std::string so that EXPECT_EQ compares characters; two plain
        // char pointers would be compared by address.
        EXPECT_EQ(std::string(With(c.id, c.list)->GetNotePositionInGame().c_str()), c.note);
    }
}

// The label set by hand replaces the whole composed note. A refused position must not disturb it,
// while an accepted one brings the composed note back, even if that position adds no text of its
// own, as here.
TEST_F(PositionNoteTest, AnOverrideLastsUntilTheNextAcceptedPosition) {
    Ptr<MilitaryCard> card = With("PLUNDER_1", {21, 8});
    card->SetPositionIconAndLabel(nullptr, "seen by the leader");
    card->AddPositionInGame(MilitaryCard::PIGDeck); // refused: the override stays
    EXPECT_EQ(std::string(card->GetNotePositionInGame().c_str()), "seen by the leader");
    card->AddPositionInGame(MilitaryCard::PIGKnownByLeader);
    EXPECT_EQ(std::string(card->GetNotePositionInGame().c_str()), "note-yellow-table ");
}

TEST_F(PositionNoteTest, TheIconColumnShowsEachPositionInItsSlot) {
    struct Case {
        const char* what;
        const char* id;
        std::initializer_list<int> list;
        int viewer;
        // Slots are 140 apart. The tables {7, 8} of a tactic take two slots, at 0 and 140, but
        // with the common tactic, {13, 5, 6}, the three pictures lie on one another at 0.
        std::vector<std::pair<const char*, float>> icons; // picture, y
        bool shaded;
    } cases[] = {
        {"common tactic of red and blue, in one slot", "LEGION", {13, 5, 6}, 0,
         {{"Cards/icons/tactics_common.png", 0}, {"Cards/icons/tactics_common_red.png", 0},
          {"Cards/icons/tactics_common_blue.png", 0}},
         true},
        {"war declared by yellow", "PLUNDER_1", {21, 8}, 0, {{"Cards/icons/aggression_bg_yellow.png", 0}}, true},
        {"past event in the discard", "PLUNDER_1", {16, 0}, 0, {{"Cards/icons/event_past.png", 0}}, true},
        {"blue's future event, blue views", "PLUNDER_1", {15, 10}, 1, {{"GameScene/pie/bg.png", 0}}, false},
        {"blue's future event, red views", "PLUNDER_1", {15, 10}, 0, {}, false},
        {"red's hand", "PLUNDER_1", {1}, 0, {{"Cards/icons/hand_red.png", 0}}, true},
        {"green and yellow tables of a tactic", "LEGION", {7, 8}, 0,
         {{"Cards/icons/board_green.png", 0}, {"Cards/icons/board_yellow.png", 140}}, true},
        {"empty", "PLUNDER_1", {}, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewAs(c.viewer);
        std::vector<std::pair<Brask::Texture*, float>> want;
        // Textures are compared by address, so this relies on Named giving the very object that
        // the card uses for the same path.
        for (const auto& icon : c.icons)
            want.push_back({Named(icon.first), icon.second});
        Ptr<MilitaryCard> card = With(c.id, c.list);
        // List mode is set before the positions are shown, since the shade depends on it. An icon
        // does not imply a shade: blue sees the icon of his future event on an unshaded card.
        card->SetListMode(true);
        card->ShowPositionsInGame(true);
        EXPECT_EQ(card->GetFacing(), QOR::Card::FACE_UP);
        EXPECT_EQ(Icons(*card), want);
        EXPECT_EQ(OnFront(*card, card->GetPositionShade()), c.shaded);
        // The alpha is read only where a shade is expected, as the card may hold none otherwise.
        // 153 of 255 is 60 percent opaque.
        if (c.shaded) {
            EXPECT_EQ(card->GetPositionShade()->GetColor().a, 153);
        }
    }
    // The pie of a prepared event lies on its background.
    ViewAs(1);
    // The seat had to be set to blue again, because the last case of the loop left red as the
    // viewer, and for red the column of {15, 10} is empty and has no first child to look into.
    Brask::Texture* blue = Named("GameScene/pie/b_1-1.png");
    Ptr<MilitaryCard> pie = With("PLUNDER_1", {15, 10});
    pie->ShowPositionsInGame(false);
    const auto& layers = pie->GetPositionIcons()->GetChildren()[0]->GetChildren();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(TextureOf(layers[0]), blue);
}

TEST_F(PositionNoteTest, TheBigFormHangsTheColumnBelowTheCardWithTheNoteBesideIt) {
    Ptr<MilitaryCard> card = With("PLUNDER_1", {21, 8});
    card->SetBig();
    card->ShowPositionsInGame(true);
    // Measured after SetBig, as the places below are reckoned from the size of the big form.
    const float W = card->GetWidth(), H = card->GetHeight();
    const Ptr<QOR::Area> icons = card->GetPositionIcons();
    EXPECT_TRUE(OnFront(*card, icons));
    // An icon of 140 at scale 0.9 takes 126, and half of that, 63, is the offset from the card's
    // left and lower edges. The note starts at x 126, just past the column, and its x and width
    // add up to W - 60 * k.
    EXPECT_FLOAT_EQ(icons->GetX(), 140 * 0.9f / 2);
    EXPECT_FLOAT_EQ(icons->GetY(), H + 140 * 0.9f / 2);
    const Ptr<VURN::Label> note = card->GetPositionNoteLabel();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetParent(), card->GetFrontArea().get());
    EXPECT_FLOAT_EQ(note->GetX(), 0.9f * 140);
    EXPECT_FLOAT_EQ(note->GetY(), H);
    EXPECT_FLOAT_EQ(note->GetWidth(), W - 0.9f * 140 - 60 * k);

    // The small form: the icons on the card at scale 1, no note made.
    Ptr<MilitaryCard> small = With("PLUNDER_1", {21, 8});
    small->SetSmall();
    small->ShowPositionsInGame(true);
    EXPECT_FLOAT_EQ(small->GetPositionIcons()->GetX(), 3 * small->GetWidth() / 4);
    EXPECT_FLOAT_EQ(small->GetPositionIcons()->GetY(), small->GetHeight() / 3);
    // No label is made although the same argument, true, gave the big card one.
    EXPECT_EQ(small->GetPositionNoteLabel(), nullptr);

    // Hidden, the card keeps both; cleared, it drops them.
    card->HidePositionInGame();
    // Hiding takes the pieces off the card, and clearing then makes the card let go of them. The
    // local pointers keep the icons and the note alive, so their parents can still be read.
    EXPECT_EQ(icons->GetParent(), nullptr);
    EXPECT_EQ(note->GetParent(), nullptr);
    card->ClearPositionsInGame();
    EXPECT_EQ(card->GetPositionIcons(), nullptr);
    EXPECT_TRUE(card->GetPositionsInGame().empty());
}

// In list mode the small form keeps the shade in each case here, but the big form is choosier: it
// keeps it for a discarded card, a past event, or a pact on a table. So {19, 5} keeps it, while
// {19} alone and an aggression with {5} lose it. Outside list mode even the small form drops it.
TEST_F(PositionNoteTest, LayingTheFaceOutAgainKeepsTheShadeOnlyWhereTheListWantsIt) {
    // Each card is shown big, as built, then laid out in the form given.
    struct Case {
        const char* what;
        const char* id;
        std::initializer_list<int> list;
        bool listMode, toSmall, kept;
    } cases[] = {
        {"removed card, big", "PLUNDER_1", {20}, true, false, false},
        {"removed card, made small", "PLUNDER_1", {20}, true, true, true},
        {"on red's table, big", "PLUNDER_1", {5}, true, false, false},
        {"on red's table, made small", "PLUNDER_1", {5}, true, true, true},
        {"discarded, big", "PLUNDER_1", {0}, true, false, true},
        {"past event, big", "PLUNDER_1", {16}, true, false, true},
        {"past event in the discard, big", "PLUNDER_1", {16, 0}, true, false, true},
        {"pact on red's table, big", "OPEN_BORDERS_AGREEMENT", {19, 5}, true, false, true},
        {"pact off the tables, big", "OPEN_BORDERS_AGREEMENT", {19}, true, false, false},
        {"past event outside list mode, made small", "PLUNDER_1", {16}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<MilitaryCard> card = With(c.id, c.list);
        card->SetListMode(c.listMode);
        card->ShowPositionsInGame(false);
        // The shade must be there before the second layout in every case, so that its absence
        // afterwards can only come from that layout.
        ASSERT_TRUE(OnFront(*card, card->GetPositionShade()));
        if (c.toSmall)
            card->SetSmall();
        else
            card->SetBig();
        // Fetched anew, since the layout may have dropped the shade or put another in its place.
        const Ptr<QOR::Area> shade = card->GetPositionShade();
        EXPECT_EQ(shade != nullptr, c.kept);
        if (!c.kept)
            continue;
        // Over the whole face as laid out now, not under it.
        ASSERT_TRUE(OnFront(*card, shade));
        // The last child lies on top. The size is checked as well, because a shade still sized for
        // the big form would not fit the small face.
        EXPECT_EQ(card->GetFrontArea()->GetChildren().back().get(), shade.get());
        EXPECT_FLOAT_EQ(shade->GetWidth(), card->GetWidth());
        EXPECT_FLOAT_EQ(shade->GetHeight(), card->GetHeight());
    }

    // The leader's mark lies over the shade.
    Ptr<MilitaryCard> led = With("PLUNDER_1", {16});
    led->SetListMode(true);
    led->SetLeaderMarkShown(true);
    led->ShowPositionsInGame(false);
    led->SetSmall();
    const auto& front = led->GetFrontArea()->GetChildren();
    ASSERT_GE(front.size(), 2u);
    // With the mark as the last child, the shade is the one before it. The size check above keeps
    // the unsigned subtraction from wrapping round.
    EXPECT_EQ(front[front.size() - 2].get(), led->GetPositionShade().get());
}

// Three ways of undressing a card differ in what it still holds: RemoveAll only detaches the
// icons, the note and the shade, while ResetAllComponents and ChangeByMilitary make it forget the
// shade.
TEST_F(PositionNoteTest, TakingTheFaceOffTakesThePositionPiecesAndAResetDropsTheShade) {
    Ptr<MilitaryCard> card = With("PLUNDER_1", {21, 8});
    card->SetListMode(true);
    card->ShowPositionsInGame(true);
    const Ptr<QOR::Area> icons = card->GetPositionIcons(), shade = card->GetPositionShade();
    const Ptr<VURN::Label> note = card->GetPositionNoteLabel();
    ASSERT_TRUE(OnFront(*card, icons));
    ASSERT_TRUE(OnFront(*card, shade));
    ASSERT_NE(note, nullptr);
    ASSERT_EQ(note->GetParent(), card->GetFrontArea().get());

    // Off the card, still held.
    card->RemoveAll();
    EXPECT_EQ(icons->GetParent(), nullptr);
    EXPECT_EQ(note->GetParent(), nullptr);
    EXPECT_EQ(shade->GetParent(), nullptr);
    EXPECT_EQ(card->GetPositionIcons(), icons);
    EXPECT_EQ(card->GetPositionNoteLabel(), note);
    EXPECT_EQ(card->GetPositionShade(), shade);

    // A reset drops the shade; the icons and the note stay with the card.
    card->ShowPositionsInGame(true);
    // The positions were shown again first, because after RemoveAll the pieces were already off
    // the card and the reset would have had nothing to take down.
    card->ResetAllComponents();
    EXPECT_EQ(card->GetPositionShade(), nullptr);
    EXPECT_EQ(shade->GetParent(), nullptr);
    EXPECT_NE(card->GetPositionIcons(), nullptr);
    EXPECT_EQ(card->GetPositionNoteLabel(), note);

    // So does a change of definition.
    card->ShowPositionsInGame(true);
    ASSERT_NE(card->GetPositionShade(), nullptr);
    // The definition given is the one the card already has, so the shade goes even when nothing
    // about the card really changes.
    card->ChangeByMilitary(Ptr<VURN::Military>(Mil("PLUNDER_1")));
    EXPECT_EQ(card->GetPositionShade(), nullptr);
}

} // namespace
