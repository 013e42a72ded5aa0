// The attacker's target dialog: slot layout by the number of seats, the
// preselection of a single valid target, veiled seats that cannot be
// picked, the advantage texts, the olympics note, and the play it sends
// (fields as the computer opponent builds them, the commit flag by the
// card's kind) only for the seat this device drives.
#include <gtest/gtest.h>

#include <memory>

#include "AggressionWorld.h"
#include "VURNBuildingImageArea.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNCivilCard.h"
#include "VURNConcludedPact.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"

using AggressionTest::AggressionWorld;
using Brask::Ptr;

namespace {

constexpr const char* kSpy = "{id: SPY, age: 1, type: A}";

// Seat 0 attacks and all other seats are possible targets. With the ratings set here he leads each
// opponent 8 to 2. Tests that need another position change the player images after constructing
// the table and before calling Open, so the dialog is built from the changed values.
struct Table {
    explicit Table(int seats) : world(seats) {
        for (int i = 0; i < seats; ++i) {
            world.Image(i).strengthRating = 2;
            world.Image(i).sciencePoints = 3;
        }
        // Must follow the loop, which also gives seat 0 a strength of 2.
        world.Image(0).strengthRating = 8;
    }
    // The attacker (seat 0) plays that card from his hand.
    Ptr<VURN::ChooseOpponentDialog> Open(const char* card) {
        world.DealAny(0, card);
        VURN::HandManager* hand = world.Seat(0).GetHandManager();
        // Takes the last card of the military hand, so this relies on the card just dealt being at
        // the end. Cards dealt to seat 0 before Open keep the lower indices.
        played = hand->GetMilitaryCardOnIndex(hand->GetMilitaryCardsCount() - 1);
        Ptr<VURN::ChooseOpponentDialog> dialog(new VURN::ChooseOpponentDialog(played, &world.Seat(0)));
        world.scene->GetRootArea()->Add(dialog);
        dialog->CenterDialog();
        dialog->Show();
        // Settling comes before the dialog is returned, so callers measure positions and tap only
        // after it.
        world.Settle();
        return dialog;
    }
    AggressionWorld world;
    // Not owned here. Null until Open runs, and a second Open replaces it with the newer card.
    VURN::MilitaryCard* played = nullptr;
};

TEST(TargetDialog, SlotsStandByTheNumberOfSeatsAndASingleValidTargetIsPreselected) {
    const struct {
        int seats;
        float height;
        // One top per opponent, indexed by seat minus one because the attacker gets no entry.
        // Neighbouring slots are 250 apart: 135 and 385, or 25, 275 and 525.
        std::vector<float> tops;
    } cases[] = {{2, 820, {260}}, {3, 820, {135, 385}}, {4, 850, {25, 275, 525}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seats);
        Table table(c.seats);
        Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(kSpy);
        EXPECT_FLOAT_EQ(dialog->GetHeight(), c.height);
        for (int i = 1; i < c.seats; ++i) {
            ASSERT_NE(dialog->GetSlot(&table.world.Seat(i)), nullptr);
            EXPECT_FLOAT_EQ(dialog->GetSlot(&table.world.Seat(i))->GetY(), c.tops[size_t(i - 1)]);
            EXPECT_FLOAT_EQ(dialog->GetSlot(&table.world.Seat(i))->GetX(), 375);
        }
        // Two seats leave one opponent, who is valid at 2 against 8. With more seats nobody is
        // chosen yet, and the OK button must then be in some state other than Normal.
        const bool single = c.seats == 2;
        EXPECT_EQ(dialog->GetSelectedTarget(), single ? &table.world.Seat(1) : nullptr);
        EXPECT_EQ(dialog->GetOkButton()->GetState() == VURN::Button::Normal, single);
        EXPECT_EQ(dialog->GetNote(), nullptr);
    }
}

TEST(TargetDialog, AStrongerSeatIsVeiledAndCannotBePicked) {
    Table table(3);
    // One above the attacker's 8, while seat 1 stays at 2 and remains valid.
    table.world.Image(2).strengthRating = 9;
    Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(kSpy);
    EXPECT_FALSE(dialog->IsValidTarget(&table.world.Seat(2)));
    // The single valid one of two opponents is not preselected.
    EXPECT_EQ(dialog->GetSelectedTarget(), nullptr);
    // The veil is looked up as the slot's last child, so a component added to the slot after it
    // would break this check. Alpha 153 of 255 is 60 percent opaque.
    EXPECT_EQ(dialog->GetSlot(&table.world.Seat(2))->GetChildren().back()->GetColor().a, 153);
    // The veiled slot is tapped while nothing is selected, so a null selection shows the tap was
    // refused. The same tap on seat 1 then succeeds, which rules out taps simply not arriving.
    table.world.Tap(*dialog->GetSlot(&table.world.Seat(2)));
    EXPECT_EQ(dialog->GetSelectedTarget(), nullptr);
    table.world.Tap(*dialog->GetSlot(&table.world.Seat(1)));
    EXPECT_EQ(dialog->GetSelectedTarget(), &table.world.Seat(1));
    EXPECT_EQ(dialog->GetOkButton()->GetState(), VURN::Button::Normal);
}

TEST(TargetDialog, TheAdvantageIsSignedAndZeroHasNoSign) {
    const struct {
        int difference;
        const char* text;
    } cases[] = {{0, "0"}, {2, "+2"}, {-3, "-3"}, {1, "+1"}};
    for (const auto& c : cases) {
        // A fresh string for each case, because the function appends to what it is given.
        Brask::String text;
        VURN::ChooseOpponentDialog::AppendStrengthDiff(text, c.difference);
        EXPECT_STREQ(text.c_str(), c.text);
    }
    Table table(2);
    Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(kSpy);
    // The label shows attacker minus target: 8 - 2 gives "+6".
    EXPECT_STREQ(dialog->GetAdvantageLabel(&table.world.Seat(1))->GetText(), "+6");
}

TEST(TargetDialog, AnOlympicsLeaderAddsTheNoteBelowTheSlots) {
    Table table(3);
    // The flag is set on an opponent, not on the attacker, and that is enough to bring the note.
    table.world.Image(2).SetActiveVitramond(true);
    Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(kSpy);
    EXPECT_FLOAT_EQ(dialog->GetHeight(), 820 + 80);
    ASSERT_NE(dialog->GetNote(), nullptr);
    // First slot top 135, two slots of 250 each, then a gap of 30, which puts the note at 665.
    EXPECT_FLOAT_EQ(dialog->GetNote()->GetY(), 135 + 250 * 2 + 30);
}

// The first component under `root` of that type, or with that name.
template <typename T> T* TargetDialogFind(QOR::Component* root, const char* name = nullptr) {
    // Depth first: a child is tested before its own descendants, and its whole subtree before the
    // next sibling. The root itself is never tested, and a child of the right type but the wrong
    // name is still searched inside.
    for (const Ptr<QOR::Component>& child : root->GetChildren()) {
        T* hit = dynamic_cast<T*>(child.get());
        if (hit && (!name || child->GetName() == name))
            return hit;
        if (T* deeper = TargetDialogFind<T>(child.get(), name))
            return deeper;
    }
    return nullptr;
}

TEST(TargetDialog, ThePreviewShowsTheTargetsOwnBanksAndHisWondersAge) {
    {
        // His banks: the faces count his happiness, not nobody's.
        Table table(2);
        table.world.Image(1).freeWorkers = 2;
        Ptr<VURN::ChooseOpponentDialog> dialog = table.Open("{id: WAR_OVER_TERRITORY, age: 2, type: W}");
        // The search starts at seat 1's slot, so banks drawn elsewhere in the scene cannot satisfy
        // it.
        auto* banks = TargetDialogFind<VURN::TokenBanks>(dialog->GetSlot(&table.world.Seat(1)));
        ASSERT_NE(banks, nullptr);
        EXPECT_EQ(banks->GetOwner(), &table.world.Seat(1));
    }
    {
        // The wonder he builds, with its age beside it.
        Table table(2);
        // Held in a local so that the resource manager lives until the end of the block, past the
        // texture comparison.
        auto resources = std::make_unique<Brask::ResourceManager>();
        Brask::Texture* ageOne = MilitaryVisTest::InstallPicture("Cards/img/age1.png");
        VURN::Civil* wonderCard = VURN::BaseGameEvent::GetCivilByID("WONDER_A");
        Ptr<VURN::CivilCard> wonder(new VURN::CivilCard(Ptr<VURN::Civil>(wonderCard)));
        // The wonder goes into both the hand manager and the player image before it is started.
        // The index passed on is that of the last card in the image's hand, the one just added.
        table.world.Seat(1).GetHandManager()->AddCivilCard(wonder.get());
        table.world.Image(1).AddCivilToHand(wonderCard, false, -1);
        table.world.Seat(1).DoStartWonderFromHand(wonderCard, int(table.world.Image(1).civilHand.size()) - 1);
        Ptr<VURN::ChooseOpponentDialog> dialog = table.Open("{id: INFILTRATE, age: 3, type: A}");
        QOR::Component* slot = dialog->GetSlot(&table.world.Seat(1));
        auto* picture = TargetDialogFind<VURN::BuildingImageArea>(slot);
        auto* age = TargetDialogFind<QOR::Area>(slot, "ageArea");
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(age, nullptr);
        // Compared by pointer with the installed picture. The card played is of age 3, so finding
        // the age 1 picture shows that the badge follows the wonder and not the attack.
        EXPECT_EQ(age->GetTexture(), ageOne);
        EXPECT_FLOAT_EQ(age->GetHeight(), 50);
        EXPECT_FLOAT_EQ(age->GetX(), picture->GetRight());
        EXPECT_FLOAT_EQ(age->GetY(), age->GetParent()->GetHeight() * 0.5f);
    }
}

// A pact that bears on attacks and binds the opponent to the attacker
// shows its seal in his slot, not the pact's card; a pact of his with
// another seat, or one that does not bear on attacks, shows nothing.
TEST(TargetDialog, APactBindingTheTwoShowsItsSealBesideThePortrait) {
    Table table(3);
    auto resources = std::make_unique<Brask::ResourceManager>();
    Brask::Texture* outline = MilitaryVisTest::InstallPicture("Remainders/pact/outline.png");
    // Keeps the card definitions alive while the pacts are in use, since each pact is built from a
    // raw pointer to one.
    std::vector<Ptr<VURN::Military>> cards;
    auto conclude = [&](const char* id, int a, int b) {
        const std::string yaml = std::string("{id: ") + id + ", age: 2, type: P}";
        cards.emplace_back(new VURN::Military(*VURNTest::YamlTree(yaml.c_str())));
        Ptr<VURN::ConcludedPact> pact(new VURN::ConcludedPact(cards.back().get(), &table.world.Seat(a),
                                                              &table.world.Seat(b), &table.world.Seat(a)));
        // Both partners' lists hold the same pact object, not two copies.
        table.world.Image(a).pacts.push_back(pact);
        table.world.Image(b).pacts.push_back(pact);
    };
    // Seat 1 ends with two pacts and must show one seal, for the pact with the attacker. Seat 2
    // also has two and must show none: one is with seat 1, the other does not bear on attacks.
    conclude("PEACE_TREATY", 0, 1);
    conclude("MILITARY_ALLIANCE", 1, 2);
    conclude("TRADE_ROUTES_AGREEMENT", 0, 2);
    Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(kSpy);
    struct Seal {
        QOR::Component* seal;
        int count;
    };
    auto seals = [&](int seat) {
        Seal found{nullptr, 0};
        // Looks only at the slot's direct children, so a seal nested deeper would not be counted.
        for (const Ptr<QOR::Component>& child : dialog->GetSlot(&table.world.Seat(seat))->GetChildren()) {
            EXPECT_FALSE(child->Is(VURN::MilitaryCard::ClassName())) << "a pact's card in the slot of " << seat;
            auto* area = dynamic_cast<QOR::Area*>(child.get());
            if (area && area->GetTexture() == outline) {
                // Keeps the last match, which is unambiguous only because the caller first asserts
                // a count of one.
                found.seal = area;
                ++found.count;
            }
        }
        return found;
    };
    const Seal one = seals(1);
    ASSERT_EQ(one.count, 1);
    QOR::Component* portrait = TargetDialogFind<VURN::Avatar>(dialog->GetSlot(&table.world.Seat(1)));
    ASSERT_NE(portrait, nullptr);
    // The drawn size is checked, width times scale, so the texture's own dimensions do not matter.
    EXPECT_NEAR(one.seal->GetWidth() * one.seal->GetScaleX(), 133.33f, 0.01f);
    EXPECT_NEAR(one.seal->GetHeight() * one.seal->GetScaleY(), 133.33f, 0.01f);
    // The seal's right edge lines up with the portrait's right edge and their tops are level, so
    // it covers the portrait's upper right corner.
    EXPECT_FLOAT_EQ(one.seal->GetX(), portrait->GetRight() - 133.33f);
    EXPECT_FLOAT_EQ(one.seal->GetY(), portrait->GetY());
    EXPECT_EQ(seals(2).count, 0);
}

// The enslavement's preview draws the opponent's free workers, the
// discontented ones coloured, and never more tokens than free workers.
TEST(TargetDialog, TheEnslavementPreviewDrawsOnlyTheFreeWorkersTheDiscontentedColoured) {
    Ptr<VURN::Military> enslave(new VURN::Military(*VURNTest::YamlTree("{id: ENSLAVE_1, age: 1, type: A}")));
    // Written out in full because the preview is compared as an exact string, attributes and
    // spacing included.
    const std::string coloured = "<img src='GameScene/TokenYellow.png' h='f' c='F1730A' />";
    const std::string plain = VURN::ChooseOpponentDialog::FormatImage("GameScene/TokenYellow.png").c_str();
    const std::string none = VURN::ChooseOpponentDialog::FormatImage("GameScene/TokenYellowX.png").c_str();
    // Coloured tokens are the smaller of the two inputs and plain ones are the free workers left
    // over. With 1 free and 8 discontented, one coloured token is drawn and no plain one.
    const struct {
        int free, discontent;
        int coloured, plain;
    } cases[] = {{0, 2, 0, 0}, {3, 0, 0, 3}, {3, 1, 1, 2}, {1, 8, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free << " free, " << c.discontent << " discontented");
        Table table(2);
        VURN::PlayerImage& image = table.world.Image(1);
        // An empty yellow bank asks for 8 happy faces.
        image.freeWorkers = c.free;
        image.yellowBank = 0;
        // One discontented worker needs 7 faces and eight need 0. The assertion below confirms the
        // setup before the preview is judged.
        image.happyFaces = 8 - c.discontent;
        ASSERT_EQ(image.GetDiscontentWorkersCount(), c.discontent);
        const std::string text = VURN::ChooseOpponentDialog::PreviewText(enslave.get(), &table.world.Seat(1)).c_str();
        std::string expected;
        // Without free workers the preview is a single crossed token picture, not an empty text.
        if (c.free == 0)
            expected = none;
        // Order counts in the comparison: coloured tokens come before plain ones.
        for (int i = 0; i < c.coloured; ++i)
            expected += coloured;
        for (int i = 0; i < c.plain; ++i)
            expected += plain;
        EXPECT_EQ(text, expected);
    }
}

TEST(TargetDialog, TheConfirmedPlayIsTheComputersEventCommittedOnlyForAnAggressionItMustAnswer) {
    // Committed when the target may still hold with his cards (2 + 2 against 3).
    const struct {
        const char* card;
        int attack;
        bool committed;
    } cases[] = {{kSpy, 3, true}, {kSpy, 8, false}, {"WAR_I", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Table table(2);
        table.world.Image(0).strengthRating = c.attack;
        table.world.DealAny(1, "BONUS_I");
        // Dealt before the played card, which therefore sits at index 1. A play that reported
        // index 0 by default would be caught.
        table.world.DealAny(0, "BONUS_I");
        Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(c.card);
        table.world.session->SetOnline(true);
        // No slot is tapped first, because the only opponent is already preselected.
        table.world.Tap(*dialog->GetOkButton());
        // Committed plays go out at once; the others wait in the queue.
        std::vector<VURN::EventPlayAggressionOrWar*> sent = table.world.Sent<VURN::EventPlayAggressionOrWar>();
        const auto& queue = table.world.session->GetEventQueue();
        // Exactly one play must exist in the two places together. This also makes reading the
        // front of the queue below valid when nothing was sent.
        ASSERT_EQ(sent.size() + queue.size(), 1u);
        EXPECT_EQ(sent.size() == 1, c.committed);
        auto* mine = sent.empty() ? dynamic_cast<VURN::EventPlayAggressionOrWar*>(queue.front().get()) : sent[0];
        ASSERT_NE(mine, nullptr);
        // The computer opponent's play of the same card (index 1) on the same seat.
        VURN::Military* military = table.played->GetMilitary();
        // Built only as a reference for the fields and never sent.
        Ptr<VURN::EventPlayAggressionOrWar> ai(
            new VURN::EventPlayAggressionOrWar(&table.world.Seat(0), &table.world.Seat(1), military, 1));
        EXPECT_EQ(mine->GetType(), ai->GetType());
        EXPECT_EQ(mine->militaryCardID, ai->militaryCardID);
        EXPECT_EQ(mine->handIndex, ai->handIndex);
        EXPECT_EQ(mine->targetPlayerID, ai->targetPlayerID);
        EXPECT_EQ(mine->GetActingPlayerID(), ai->GetActingPlayerID());
        table.world.session->SetOnline(false);
    }
}

TEST(TargetDialog, OnlyTheSeatThisDeviceDrivesPlaysAndCancelSendsNothing) {
    Table table(2);
    Ptr<VURN::ChooseOpponentDialog> dialog = table.Open(kSpy);
    // The dialog belongs to seat 0, but the device now drives seat 1. Its OK button has a
    // preselected target, so the seat is what must stop the play.
    table.world.session->SetThisPlayer(&table.world.Seat(1));
    // Called after the switch so that an empty list of sent plays is not merely the result of a
    // dialog that ignores input.
    dialog->SetAcceptingEvents();
    table.world.Tap(*dialog->GetOkButton());
    EXPECT_TRUE(table.world.Sent<VURN::EventPlayAggressionOrWar>().empty());
    // The device drives the attacker again, so in the second half only the cancel button can
    // explain that nothing is sent.
    table.world.session->SetThisPlayer(&table.world.Seat(0));
    Ptr<VURN::ChooseOpponentDialog> again = table.Open(kSpy);
    table.world.Tap(*again->GetCancelButton());
    EXPECT_TRUE(table.world.Sent<VURN::EventPlayAggressionOrWar>().empty());
    // Either way of closing passes: removed from its parent, or still attached but hidden.
    EXPECT_EQ(again->GetParent() == nullptr || !again->IsShown(), true);
}

} // namespace
