// The colonisation bidding dialog: its layout (bidders from the turn
// player, panels by screen, the rules label and help), the panels' hands,
// the selector and its range, the strength tried out with units and the
// leader's bought strength, the gestures while bidding is off or watched
// by a spectator, and the results.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "ColonyDialogWorld.h"
#include "VURNAvatar.h"
#include "VURNColonisationDialog.h"
#include "VURNColonisationHelpDialog.h"
#include "VURNLabel.h"
#include "VURNPlayerMilitaryVis.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNRulesText.h"
#include "VURNTutorial.h"
#include "VURNUnitSlot.h"

#include <string>
#include <vector>

namespace ColonisationTest {
namespace {

using Brask::Ptr;
using VURN::ColonisationDialog;

// Fixture that owns a world of three seats unless a subclass asks for more, and the dialog the
// gesture helpers work on. Open returns a dialog without storing it, so a test must assign the
// result to the dialog member before it calls Tap or DragUp. Tests that only inspect a freshly
// built dialog use a local one and leave the member null.
class BiddingDialog : public ::testing::Test {
protected:
    explicit BiddingDialog(int seats = 3) : world(seats) {}

    // The rules are set in the world before the dialog is built, and the same flag goes to the
    // constructor, so that session and dialog agree on them. The colony on offer is the world's
    // own.
    Ptr<ColonisationDialog> Open(bool digital = false) {
        world.SetDigitalRules(digital);
        return world.Open(Ptr<ColonisationDialog>(new ColonisationDialog(
            world.scene.get(), digital, world.Colony())));
    }
    // Bidding for this device's player as the state enables it.
    void EnableBidding(ColonisationDialog& dialog, int low, int high) {
        // Shows the seat's own panel and the buttons first and fixes the range before bidding goes
        // on, so the dialog is not enabled with a range left from before. UpdateData comes last,
        // when the whole state is in place.
        dialog.SwitchViewToPlayer(&world.Seat(0));
        dialog.ShowButtons(true);
        dialog.SetBiddingRange(low, high);
        dialog.SetBiddingEnabled(true);
        dialog.UpdateData();
    }
    // Hands the tap straight to the dialog's ProcessGesture and returns that method's answer, so a
    // test can check whether the dialog handled the tap. It needs the dialog member to be set.
    bool Tap(QOR::Component* target) {
        Brask::TapGestureEvent tap;
        return dialog->ProcessGesture(target, &tap);
    }
    // A unit's drag as the scene hands it to the dialog: start on the slot,
    // end `dy` higher.
    void DragUp(QOR::Component* slot, float dy) {
        // The centre is read once, before the start gesture, so the end point is relative to where
        // the slot lay at first, even if the drag moves it. Y grows downwards: a `dy` of 400 ends
        // 400 above the centre, -300 ends 300 below it.
        const CIwFVec2 at = slot->GetWorldPosOfCenter2();
        Brask::DragStartGestureEvent start;
        start.x = at.x;
        start.y = at.y;
        dialog->ProcessGesture(slot, &start);
        Brask::DragEndGestureEvent end;
        end.x = at.x;
        end.y = at.y - dy;
        dialog->ProcessGesture(slot, &end);
    }
    static bool Usable(const VURN::Button& button) { return button.GetState() == VURN::Button::Normal; }
    // Only the first label found in the title bar counts. Without a label the result is an empty
    // string, so a search for a title in it fails as an ordinary expectation instead of reading
    // past the end of the vector.
    static std::string TitleText(const ColonisationDialog& d) {
        std::vector<Brask::Ptr<QOR::Component>> labels;
        d.GetTitleBar()->GetChildrenByType(QOR::BMLabel::CLASS_NAME, labels, true);
        return labels.empty() ? std::string() : std::string(static_cast<QOR::BMLabel*>(labels[0].get())->GetText());
    }

    // Declared before the dialog on purpose to be kept: members are destroyed in reverse order, so
    // the fixture lets go of its dialog before the world and scene it was built on are gone.
    ColonyDialogWorld world;
    Ptr<ColonisationDialog> dialog;
};

// A fourth seat makes the order of the bidders wrap: with seat 1 on turn it runs 1, 2, 3 and then
// back to 0.
class FourPlayers : public BiddingDialog {
protected:
    FourPlayers() : BiddingDialog(4) {}
};

TEST_F(FourPlayers, TheBiddersStartWithTheTurnPlayerAndThePanelsLieOnOneAnother) {
    // Must come before Open, because the order expected below is counted from this seat.
    world.session->SetTurnPlayer(&world.Seat(1));
    dialog = Open();
    const int order[] = {1, 2, 3, 0};
    // One under another from the top, between the card and the panels.
    const float x = dialog->GetWidth() - 40 - dialog->GetPanelWidth();
    // The top expected for the next entry. It starts at 100 and then follows the entry just
    // checked: its bottom plus a gap of 20 scaled like the entry, so a bottom at 300 and a scale
    // of 0.5 would put the next top at 310.
    float below = 100;
    for (int i = 0; i < 4; ++i) {
        VURN::AvatarWithBid* entry = dialog->GetBidderAvatar(&world.Seat(order[i]));
        EXPECT_FLOAT_EQ(entry->GetY(), below) << i;
        below = entry->GetBottom() + 20 * entry->GetScaleY();
        EXPECT_GT(entry->GetLeft(), dialog->GetCardImage()->GetRight()) << i;
        EXPECT_LT(entry->GetRight(), x) << i;
    }
    // The panels share one position, so visibility alone decides which one the player sees. Seat 2
    // is neither the turn player nor this device's seat, so a panel shown by default would not
    // pass for the chosen one.
    dialog->SwitchViewToPlayer(&world.Seat(2));
    for (int seat = 0; seat < 4; ++seat) {
        QOR::Component* panel = dialog->GetPanel(&world.Seat(seat));
        EXPECT_FLOAT_EQ(panel->GetX(), x);
        EXPECT_FLOAT_EQ(panel->GetY(), 150);
        EXPECT_EQ(panel->IsVisible(), seat == 2) << seat;
    }
    // The other players' panels hold their unit display; this device's the
    // sacrifice picture, whose first unit display is the sacrificed one.
    EXPECT_NE(dialog->GetOtherPlayerMilitary(&world.Seat(2)), nullptr);
    EXPECT_EQ(dialog->GetOtherPlayerMilitary(&world.Seat(0)), dialog->GetSacrificedDisplay());
}

TEST_F(BiddingDialog, TheWidthAndThePanelsFollowTheScreensHeightRatio) {
    Brask::VirtualScreen* screen = world.game->GetVirtualScreen();
    // Kept because the loop changes the canvas height of the world's own screen; the last line
    // puts it back.
    const int height = screen->canvasHeight;
    // Cut down to a whole number before the margins come off: a virtual width of 2048.7 counts as
    // 2048, so the taller canvas expects a dialog 1828 wide.
    const float virtualWidth = float(int(screen->virtualWidth));
    const struct {
        int canvasHeight;
        float width;
        float panel;
    } cases[] = {{1300, virtualWidth - 20, 1200}, {1536, virtualWidth - 220, 1000}};
    // Dialog and panel shrink together. On the 1300 canvas the dialog gives up 20 and the panel is
    // 1200, on the 1536 canvas 220 and 1000, so in both cases the part beside the panel is the
    // virtual width less 1220.
    for (const auto& c : cases) {
        screen->canvasHeight = c.canvasHeight;
        // Built anew for each case after the height is set, and measured without being opened.
        Ptr<ColonisationDialog> d(new ColonisationDialog(world.scene.get(), false,
                                                         world.Colony()));
        EXPECT_FLOAT_EQ(d->GetWidth(), c.width) << c.canvasHeight;
        EXPECT_FLOAT_EQ(d->GetPanelWidth(), c.panel) << c.canvasHeight;
        EXPECT_FLOAT_EQ(d->GetPanel(&world.Seat(1))->GetWidth(), c.panel);
    }
    // A failed EXPECT does not leave the test, so the height is restored even when a size was
    // wrong.
    screen->canvasHeight = height;
}

TEST_F(BiddingDialog, ATutorialShowsNeitherTheRulesNorTheHelp) {
    for (bool tutorial : {false, true}) {
        world.SetDigitalRules(false);
        // A tutorial game is one with a tutorial attached.
        world.session->SetTutorial(tutorial ? new VURN::Tutorial(nullptr, world.session.get()) : nullptr);
        Ptr<ColonisationDialog> d(new ColonisationDialog(world.scene.get(), false,
                                                         world.Colony()));
        EXPECT_EQ(d->GetRulesLabel()->IsVisible(), !tutorial);
        EXPECT_EQ(d->GetHelpButton()->IsVisible(), !tutorial);
    }
    world.session->SetTutorial(nullptr);
}

// The own hand offers defence cards unless the leader lets any card go;
// another player's panel shows all his military cards.
TEST_F(BiddingDialog, TheHandsOfThePanels) {
    for (const char* leader : {"", "TRAVO_VOSKER"}) {
        // A new world for each leader keeps the cards dealt and the leader given in one pass out
        // of the other; the fixture's own world is not used here.
        ColonyDialogWorld fresh;
        for (int seat : {0, 1}) {
            fresh.DealAny(seat, "RAID_I");
            fresh.DealAny(seat, "BONUS_I");
        }
        if (*leader)
            fresh.GiveLeader(0, leader);
        Ptr<ColonisationDialog> d(new ColonisationDialog(fresh.scene.get(), false,
                                                         fresh.Colony()));
        // Both seats get the same two cards in this order, and the rows are compared in order too.
        // Without a leader the own hand is left with BONUS_I, while seat 1's panel shows both
        // cards in both passes.
        const std::vector<std::string> all{"RAID_I", "BONUS_I"};
        EXPECT_EQ(ColonyDialogWorld::Row(d->GetMyHand()),
                  *leader ? all : std::vector<std::string>{"BONUS_I"})
            << leader;
        std::vector<Brask::Ptr<QOR::Component>> hands;
        d->GetPanel(&fresh.Seat(1))->GetChildrenByType(QOR::PlayerHand::CLASS_NAME, hands, false);
        // Stops the test here when the panel holds no hand or several, since hands[0] is read
        // next.
        ASSERT_EQ(hands.size(), 1u);
        EXPECT_EQ(ColonyDialogWorld::Row(static_cast<QOR::PlayerHand*>(hands[0].get())), all);
    }
}

TEST_F(BiddingDialog, TheLeaderWithBoughtStrengthNarrowsTheTryOutHint) {
    float widths[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The two worlds differ only in the leader, so the difference in width is his doing: the
        // label without him must be 300 wider than the label with him.
        ColonyDialogWorld fresh;
        if (i == 1)
            fresh.GiveLeader(0, "KORDANNE");
        Ptr<ColonisationDialog> d(new ColonisationDialog(fresh.scene.get(), false,
                                                         fresh.Colony()));
        ASSERT_NE(d->GetTestUnitsLabel(), nullptr);
        widths[i] = d->GetTestUnitsLabel()->GetWidth();
    }
    EXPECT_FLOAT_EQ(widths[0] - widths[1], 300);
}

TEST_F(BiddingDialog, TheHelpIsKeptWhileOpenAndClosedWithTheDialog) {
    dialog = Open();
    EXPECT_EQ(dialog->GetHelpDialog(), nullptr);
    EXPECT_TRUE(Tap(dialog->GetHelpButton()));
    VURN::ColonisationHelpDialog* help = dialog->GetHelpDialog();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsShown());
    // The second tap comes while the help is still open. It must be handled, yet lead to the same
    // object and not to a second help on top of the first.
    EXPECT_TRUE(Tap(dialog->GetHelpButton()));
    EXPECT_EQ(dialog->GetHelpDialog(), help) << "opened again, the same help";
    // This reference keeps the help alive after the dialog has dropped its own, so that IsShown
    // can still be asked below.
    Ptr<VURN::ColonisationHelpDialog> held(help);
    dialog->Hide(false);
    EXPECT_EQ(dialog->GetHelpDialog(), nullptr);
    EXPECT_FALSE(held->IsShown());
}

TEST_F(BiddingDialog, TheSelectorShowsOnlyWhatTheRangeAllows) {
    dialog = Open();
    EnableBidding(*dialog, 3, 7);
    // With a range of 3 to 7, a bid of 0 can be raised but neither lowered nor confirmed. At 3,
    // the lowest real bid, Down is still offered, and at 7 Up disappears while the bid can be
    // confirmed.
    const struct {
        int bid;
        bool down, up, confirm;
    } cases[] = {{0, false, true, false}, {3, true, true, true}, {7, true, false, true}};
    for (const auto& c : cases) {
        dialog->SetMyBid(c.bid);
        EXPECT_EQ(dialog->GetDownButton()->IsVisible(), c.down) << c.bid;
        EXPECT_EQ(dialog->GetUpButton()->IsVisible(), c.up) << c.bid;
        EXPECT_EQ(Usable(*dialog->GetConfirmButton()), c.confirm) << c.bid;
    }
    // At the top Up changes nothing; at 0 Down neither.
    EXPECT_FALSE(Tap(dialog->GetUpButton()) && dialog->GetSelectedBid() != 7);
    // Holds whether or not the dialog reports the tap on Up as handled; what counts is that the
    // bid stays at the top of the range.
    EXPECT_EQ(dialog->GetSelectedBid(), 7);
    // The last case left the bid at 7, so a single step down gives 6, inside the range.
    EXPECT_TRUE(Tap(dialog->GetDownButton()));
    EXPECT_EQ(dialog->GetSelectedBid(), 6);
    dialog->SetBiddingEnabled(false);
    dialog->UpdateButtonsState();
    EXPECT_FALSE(dialog->GetUpButton()->IsVisible());
    EXPECT_FALSE(Usable(*dialog->GetConfirmButton()));
}

TEST_F(BiddingDialog, TheConfirmTextFollowsTheRules) {
    for (bool digital : {false, true}) {
        dialog = Open(digital);
        // No range is set and bidding is not enabled here: setting the bid is enough to change the
        // button's text. The 4 goes into the text of the rules in force.
        dialog->SetMyBid(4);
        EXPECT_STREQ(dialog->GetConfirmButton()->GetLabel()->GetText(),
                     VURN::GameText(digital ? "btn_bid_up_to" : "btn_bid", 4).c_str());
        dialog->Hide(true);
    }
}

TEST_F(BiddingDialog, LargeNumbersKeepTheirShrunkFont) {
    dialog = Open();
    VURN::Label* label = dialog->GetBidLabel();
    const struct {
        int bid;
        bool reset;
    } cases[] = {{25, false}, {5, true}};
    for (const auto& c : cases) {
        // The font is forced to 60 before each case, so keeping it and resetting it can be told
        // apart: 25 leaves it at 60, 5 brings it back to 120.
        label->SetFontSize2Scale(60);
        dialog->SetDisplayedBid(c.bid);
        EXPECT_EQ(label->GetFontSize2Scale(), c.reset ? 120 : 60) << c.bid;
        EXPECT_STREQ(label->GetText(), std::to_string(c.bid).c_str());
    }
}

TEST_F(BiddingDialog, UnitsTriedOutSetTheBidAndUpPutsThemBack) {
    world.InstallDigits();
    VURN::Civil* unit = world.GiveUnits(0, "inf", 5, 1);
    const int colonyStrength = world.Colony()->GetStrength();
    dialog = Open();
    EnableBidding(*dialog, 1, 9);
    VURN::Avatar* badge = dialog->GetAvatar(&world.Seat(0));
    // The unit has strength 5, inside the range of 1 to 9, so trying it out moves the selected bid
    // and its label to 5 without a tap on the selector.
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
    EXPECT_EQ(dialog->GetSelectedBid(), 5);
    EXPECT_STREQ(dialog->GetBidLabel()->GetText(), "5");
    EXPECT_FALSE(dialog->GetTestUnitsLabel()->IsVisible());
    // The remaining strength counts the colony's strength once a unit is tried out.
    EXPECT_EQ(dialog->GetRemainingStrength(),
              world.Image(0).CountStrengthRating(false, VURN::UCM_UNMARKED) + colonyStrength);
    EXPECT_EQ(world.BadgeNumber(*badge->GetStrengthBadge()), dialog->GetRemainingStrength());

    // Up counts on from the strength tried out, 5 to 6, and drops the trial as a whole: the
    // sacrificed display empties, the mark in the seat's image goes back to 0 and the badge shows
    // the full strength rating again.
    EXPECT_TRUE(Tap(dialog->GetUpButton()));
    EXPECT_EQ(dialog->GetSelectedBid(), 6);
    EXPECT_FALSE(dialog->GetSacrificedDisplay()->HasUnits());
    EXPECT_EQ(world.Image(0).GetCorrespondingSlot(unit)->markedWorkers, 0);
    EXPECT_EQ(world.BadgeNumber(*badge->GetStrengthBadge()), world.Image(0).strengthRating);
}

TEST_F(BiddingDialog, TheLeadersBoughtStrengthCountsOnlyWithAUnit) {
    VURN::Civil* unit = world.GiveUnits(0, "inf", 4, 1);
    world.GiveLeader(0, "KORDANNE");
    world.Image(0).resources = 3;
    dialog = Open();
    EnableBidding(*dialog, 1, 9);
    // Choosing 2 before any unit is tried out is remembered but adds nothing yet, so the test
    // strength stays 0. Once the unit of strength 4 joins, both count: 4 + 2 = 6, and the bid
    // follows.
    world.Tap(*dialog->GetKordaneButton(2));
    EXPECT_EQ(dialog->GetSelectedKordaneButton(), 2);
    EXPECT_EQ(dialog->GetTestStrength(), 0);
    dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
    EXPECT_EQ(dialog->GetTestStrength(), 6);
    EXPECT_EQ(dialog->GetSelectedBid(), 6);
}

// A unit dragged up is tried out only while this device's seat bids; with
// bidding off, or for a spectator, it stays put. The bidders' avatars
// switch the panel in every case.
TEST_F(BiddingDialog, UnitsAreDraggedOnlyWhileThisDevicesSeatBids) {
    VURN::Civil* unit = world.GiveUnits(0, "inf", 2, 2);
    const struct {
        const char* who;
        bool biddingOn, spectator, moves;
    } cases[] = {{"bidding", true, false, true}, {"bidding off", false, false, false}, {"spectator", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        dialog = Open();
        EnableBidding(*dialog, 1, 9);
        // EnableBidding has just switched bidding on, so the case's own setting must come after
        // it. The spectator case leaves it on, to show that watching alone is enough to stop the
        // drag.
        dialog->SetBiddingEnabled(c.biddingOn);
        world.session->SetSpectate(c.spectator);
        VURN::UnitSlot* slot = dialog->GetRemainingDisplay()->GetSlotByCivil(unit);
        ASSERT_NE(slot, nullptr);
        // Guards against a unit left over from the pass before, which would make the check after
        // the drag meaningless.
        ASSERT_FALSE(dialog->GetSacrificedDisplay()->HasUnits());
        DragUp(slot, 400);
        EXPECT_EQ(dialog->GetSacrificedDisplay()->HasUnits(), c.moves);
        // The mark is kept in the seat's image and not just in the dialog's display, so both are
        // checked.
        EXPECT_EQ(world.Image(0).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).markedWorkers, c.moves ? 1 : 0);
        world.Tap(*dialog->GetBidderAvatar(&world.Seat(1)));
        EXPECT_TRUE(dialog->GetPanel(&world.Seat(1))->IsVisible());
        EXPECT_FALSE(dialog->GetPanel(&world.Seat(0))->IsVisible());
        world.session->SetSpectate(false);
        // The marks live in the seat's image, which outlasts the dialog. Under the tabletop rules
        // used here hiding the dialog does not clear them, so without this reset the next pass
        // would start with a unit already sacrificed.
        dialog->ResetSacrificedUnitsAndCards();
        dialog->Hide(true);
        world.Settle();
    }
}

// The tutorial hears every unit drag of the dialog: its start, a drop on
// the sacrifice and a unit let go on its way back, which goes home.
TEST_F(BiddingDialog, TheTutorialHearsAUnitDraggedAndOneLetGoShort) {
    // Notes the name of each action in the order it arrives and answers 0. It does not call the
    // base class, so the tutorial's own handling of actions does not run in this test.
    struct Listening : VURN::Tutorial {
        using VURN::Tutorial::Tutorial;
        int CheckAction(Brask::String action, QOR::Component*) override {
            heard.emplace_back(action.c_str());
            return 0;
        }
        std::vector<std::string> heard;
    };
    VURN::Civil* unit = world.GiveUnits(0, "inf", 2, 2);
    Ptr<Listening> tutorial(new Listening(nullptr, world.session.get()));
    // Attached before the dialog is opened. The test keeps its own pointer of the derived type,
    // because the list of actions cannot be reached through the session's.
    world.session->SetTutorial(Ptr<VURN::Tutorial>(tutorial.get()));
    dialog = Open();
    EnableBidding(*dialog, 1, 9);
    VURN::UnitSlot* slot = dialog->GetRemainingDisplay()->GetSlotByCivil(unit);
    ASSERT_NE(slot, nullptr);
    DragUp(slot, -300); // downwards: let go short of the sacrifice
    EXPECT_FALSE(dialog->GetSacrificedDisplay()->HasUnits());
    // The whole list is compared, so an action too many, one missing or a wrong order fails as
    // well.
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"col-unit-drag-start", "col-unit-returned"}));
    // Emptied so that the second drag is judged by its own two actions.
    tutorial->heard.clear();
    DragUp(dialog->GetRemainingDisplay()->GetSlotByCivil(unit), 400);
    EXPECT_TRUE(dialog->GetSacrificedDisplay()->HasUnits());
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"col-unit-drag-start", "col-unit-dragged"}));
    world.session->SetTutorial(nullptr);
}

// In the tutorial's step that teaches the unit drag, the demonstration
// stops when a unit is picked up and starts again when it is taken back.
TEST_F(BiddingDialog, ATutorialShowsTheUnitDragAgainWhenTheUnitIsTakenBack) {
    constexpr int kDragUnitStep = 141;
    VURN::Civil* unit = world.GiveUnits(0, "inf", 2, 2);
    const struct {
        const char* drop;
        float dy;
        bool sacrificed, demoAgain;
    } cases[] = {{"higher", 400, true, false}, {"lower", -400, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        // A new tutorial for each case, so the demonstration flags of one drop cannot carry over
        // to the next. Its phase is set before the dialog opens and the drag begins.
        Ptr<VURN::Tutorial> tutorial(new VURN::Tutorial(nullptr, world.session.get()));
        tutorial->SetPhase(kDragUnitStep);
        world.session->SetTutorial(tutorial);
        dialog = Open();
        EnableBidding(*dialog, 1, 9);
        VURN::UnitSlot* slot = dialog->GetRemainingDisplay()->GetSlotByCivil(unit);
        ASSERT_NE(slot, nullptr);
        DragUp(slot, c.dy);
        EXPECT_EQ(dialog->GetSacrificedDisplay()->HasUnits(), c.sacrificed);
        EXPECT_EQ(world.Image(0).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).markedWorkers, c.sacrificed ? 1 : 0);
        // Only one unit is marked by the drop, so the slot in the remaining display stays filled
        // in both cases.
        EXPECT_EQ(dialog->GetRemainingDisplay()->GetSlotByCivil(unit)->HasUnits(), true);
        // The two flags are opposites here: after the drop on the sacrifice the demonstration is
        // stopping and not active, after the drop lower down it is active and not stopping.
        EXPECT_EQ(tutorial->demoStopping, !c.demoAgain) << "picked up it stops, taken back it starts again";
        EXPECT_EQ(tutorial->demoActive, c.demoAgain);
        dialog->ResetSacrificedUnitsAndCards();
        dialog->Hide(true);
        world.Settle();
        world.session->SetTutorial(nullptr);
    }
}

TEST_F(BiddingDialog, TheResultsNameTheWinnerAndLightHisEntry) {
    // A bid of 3 reads "3+" under the digital rules and "3" under the tabletop rules. When nobody
    // wins there is no label to compare, hence the null.
    const struct {
        bool digital;
        int winner; // -1: nobody
        const char* title;
        const char* winnerLabel;
    } cases[] = {{false, -1, "dt_colonization_result_pass", nullptr},
                 {true, 1, "dt_colonization_result", "3+"},
                 {false, 1, "dt_colonization_result", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        dialog = Open(c.digital);
        // Before the results, the bids are hidden under the digital rules and visible under the
        // tabletop rules; after the switch below they show under both.
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(dialog->GetBidderAvatar(&world.Seat(seat))->GetBidLabel()->IsVisible(), !c.digital);
        // Null stands for an auction nobody won. It is passed on to the results as it is, so the
        // bid, the status and the label are touched only when there is a winner.
        VURN::Player* winner = c.winner < 0 ? nullptr : &world.Seat(c.winner);
        if (winner) {
            dialog->SetPlayerBid(winner, 3);
            dialog->SetPlayerBidStatus(winner, VURN::AvatarWithBid::BSBid);
        }
        dialog->SwitchToShowResultsMode(winner);
        EXPECT_NE(TitleText(*dialog).find(VURN::GameText(c.title, static_cast<Brask::BraskPlayerI*>(winner)).c_str()),
                  std::string::npos);
        EXPECT_FLOAT_EQ(dialog->GetTitleBar()->GetY(), -120);
        EXPECT_TRUE(dialog->GetOkButton()->IsVisible());
        EXPECT_FALSE(dialog->GetConfirmButton()->IsVisible());
        EXPECT_FALSE(dialog->GetUpButton()->IsVisible());
        EXPECT_FALSE(dialog->closedWithEsc);
        for (int seat = 0; seat < 3; ++seat) {
            VURN::AvatarWithBid* entry = dialog->GetBidderAvatar(&world.Seat(seat));
            EXPECT_TRUE(entry->GetBidLabel()->IsVisible()) << "every bid shows";
            // The alpha of the entry's background tells the winner, 192, from the others, 50. With
            // a winner of -1 no seat matches, so the three entries must stay at 50.
            EXPECT_EQ(entry->GetBackground()->GetBgColor().a, seat == c.winner ? 192 : 50) << seat;
        }
        if (winner) {
            EXPECT_STREQ(dialog->GetBidderAvatar(winner)->GetBidLabel()->GetText(), c.winnerLabel);
        }
        // This device's panel shows units and hand like the others now.
        EXPECT_NE(dialog->GetOtherPlayerMilitary(&world.Seat(0)), dialog->GetSacrificedDisplay());
        EXPECT_NE(dialog->GetOtherPlayerMilitary(&world.Seat(0)), nullptr);
        // OK closes the dialog itself, so the next case can open its own without a call to Hide.
        world.Tap(*dialog->GetOkButton());
        EXPECT_FALSE(dialog->IsShown());
    }
}


// Units tried out while bidding become the winner's first choice only under
// the tabletop rules; under the digital rules closing the dialog clears them.
TEST_F(BiddingDialog, TriedOutUnitsOutliveTheDialogOnlyUnderTheTabletopRules) {
    VURN::Civil* unit = world.GiveUnits(0, "inf", 2, 2);
    for (bool digital : {false, true}) {
        SCOPED_TRACE(digital);
        dialog = Open(digital);
        EnableBidding(*dialog, 1, 9);
        dialog->AddColonisingUnitAndCheckAndResolveArmies(unit);
        ASSERT_EQ(world.Image(0).GetCorrespondingSlot(unit)->markedWorkers, 1);
        dialog->Hide(true);
        world.Settle();
        EXPECT_EQ(world.Image(0).GetCorrespondingSlot(unit)->markedWorkers, digital ? 0 : 1);
        // The tabletop pass runs first and leaves one unit marked. Without this reset the digital
        // pass would start from that mark and its count of 1 would no longer come from its own
        // unit.
        world.Image(0).ResetUnitsMarkedToSacrificeAndUsedCards();
    }
}

// The help comes up by itself once, when the rules differ from those of the
// profile's last auction; never in a tutorial.
TEST_F(BiddingDialog, TheHelpOpensByItselfOnceUnderRulesNewToTheProfile) {
    Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
    profile->name = "Kim";
    world.game->SetProfiles(Brask::Ptr<QOR::Profiles>(new VURN::Profiles()));
    world.game->GetProfiles()->AddProfile(profile.get(), true);
    // The profile must be the active one, or the rules written to it below would have no bearing
    // on the dialog.
    ASSERT_EQ(world.game->GetActiveVURNProfile(), profile);
    // The help is expected when the two rules differ and no tutorial is attached: tabletop then
    // digital opens it, digital then digital does not, and the last case differs in rules but is
    // held back by the tutorial.
    const struct {
        bool lastDigital, digital, tutorial, opens;
    } cases[] = {{false, true, false, true}, {true, true, false, false}, {true, false, false, true},
                 {false, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lastDigital << c.digital << c.tutorial);
        profile->lastColonisationDigital = c.lastDigital;
        world.SetDigitalRules(c.digital);
        world.session->SetTutorial(c.tutorial ? new VURN::Tutorial(nullptr, world.session.get()) : nullptr);
        // Built as the state builds it: bidding off until the seat may bid.
        dialog = new ColonisationDialog(world.scene.get(), c.digital, world.Colony());
        dialog->SetBiddingEnabled(false);
        // Opened through the world and not through the fixture's Open, because bidding has to be
        // off before the dialog is shown.
        world.Open(dialog);
        EXPECT_EQ(dialog->GetHelpDialog(), nullptr) << "not while bidding is off";
        EnableBidding(*dialog, 1, 5);
        EXPECT_EQ(dialog->GetHelpDialog() != nullptr, c.opens);
        if (VURN::ColonisationHelpDialog* help = dialog->GetHelpDialog())
            help->Hide(true);
        dialog->Hide(false);
        // The same dialog is shown and enabled a second time, to prove that it remembers having
        // offered the help. The next case builds a new dialog, which may offer it again.
        dialog->Show();
        dialog->SetBiddingEnabled(true);
        EXPECT_EQ(dialog->GetHelpDialog(), nullptr) << "once per dialog";
        dialog->Hide(true);
        world.session->SetTutorial(nullptr);
    }
}

} // namespace
} // namespace ColonisationTest
