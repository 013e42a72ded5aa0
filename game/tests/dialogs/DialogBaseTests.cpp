// The dialog base on the board: its scale and place, the title bar, the
// session's hideables, the minimize button under the tutorial's control
// (tapped through the gesture engine) and the card picture.
#include "DialogWorld.h"

#include "BraskOptions.h"
#include "VURNBasicInfoDialog.h"
#include "VURNCivilCard.h"
#include "VURNGameConfirmDialog.h"
#include "VURNMilitaryCard.h"
#include "s3eScreenInsets.h"
#include "s3eWindow_internal.h"

#include <functional>
#include <string>

using DialogTest::DialogWorld;

namespace {

// Hangs a bare dialog of the given content size under the scene's root area, the area whose middle
// the placing tests compare with. It isn't shown yet: a test calls Show itself when it needs a
// visible dialog, while scale and place can be asked for without it.
Brask::Ptr<VURN::Dialog> MakeDialog(VURN::GameScene& scene, float width, float height) {
    Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
    dialog->SetSize(width, height);
    scene.GetRootArea()->Add(dialog);
    return dialog;
}

// Looks for the very same object, not an equal one, and answers false for an empty list.
bool IsHideable(VURN::GameSession& session, QOR::Component* component) {
    for (const auto& each : session.GetHideables())
        if (each.get() == component)
            return true;
    return false;
}

TEST(DialogBase, LowContentCountsAsSixHundredAndAFixedScaleStaysOne) {
    DialogWorld world;
    Brask::Ptr<VURN::Dialog> low = MakeDialog(*world.scene, 800, 500);
    Brask::Ptr<VURN::Dialog> six = MakeDialog(*world.scene, 800, 600);
    Brask::Ptr<VURN::Dialog> seven = MakeDialog(*world.scene, 800, 700);
    // Index 1 is the height. Without a title bar nothing is added to it, so 500 gives the minimum
    // of 600.
    EXPECT_FLOAT_EQ(600.0f, low->GetDialogTopOffsetAndHeight()[1]);
    for (auto& dialog : {low, six, seven})
        dialog->CenterDialog();
    EXPECT_FLOAT_EQ(six->GetY(), low->GetY()) << "placed as if 600 high";
    // Keeps the check above meaningful: if CenterDialog ignored the height, low and six would
    // agree as well.
    EXPECT_NE(six->GetY(), seven->GetY());
    // Far too high content shrinks, a fixed scale does not.
    Brask::Ptr<VURN::Dialog> tall = MakeDialog(*world.scene, 800, 2500);
    // 2500 can't fit on a surface 1536 high, so the factor has to drop below 1.
    EXPECT_LT(tall->CalculateScaleByScreenHeight(), 1.0f);
    // Set on the same dialog, so the content height is unchanged and only the flag can account for
    // the scale of 1.
    tall->fixedScale = true;
    EXPECT_FLOAT_EQ(1.0f, tall->CalculateScaleByScreenHeight());
}

// Safe-area insets are cut to a quarter of the surface before the dialog
// is placed by them (the board's surface is 2048 by 1536).
TEST(DialogBase, InsetsBeyondAQuarterOfTheSurfaceAreCutBeforeUse) {
    DialogWorld world;
    // Hands the insets to the window layer without naming a game or dialog. They stay in force
    // until the next call, so each step below sets all four again.
    auto useInsets = [](uint32 left, uint32 top, uint32 right, uint32 bottom) {
        s3eScreenInsetsCallbackData data{};
        data.screenInsets = {left, top, right, bottom};
        s3eScreenInsetsSet_internal(data);
    };
    struct Case {
        uint32 left, top, right, bottom;
        std::array<unsigned, 4> sanitized;
    };
    // On the 2048 by 1536 surface a quarter is 512 across and 384 down. The third row sits exactly
    // on these limits and passes unchanged; in the last one 513 and 385 are one too many and come
    // back as 512 and 384, just as 900 and 1000 do.
    const Case cases[] = {
        {0, 0, 0, 0, {0, 0, 0, 0}},
        {100, 50, 30, 20, {100, 50, 30, 20}},
        {512, 384, 512, 384, {512, 384, 512, 384}},
        {900, 1000, 513, 385, {512, 384, 512, 384}},
    };
    for (const Case& c : cases) {
        useInsets(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(c.sanitized, VURN::GetSanitizedInsets()) << c.left << " " << c.top;
    }

    // An oversized top inset places the dialog as a quarter of the height does.
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, 700);
    // 384 is the largest top inset that passes uncut. The 1400 further down must be cut to the
    // same 384, so both calls of CenterDialog have to end at one position.
    useInsets(0, 384, 0, 0);
    dialog->CenterDialog();
    const CIwFVec2 quarter(dialog->GetX(), dialog->GetY());
    useInsets(0, 1400, 0, 0);
    dialog->CenterDialog();
    EXPECT_FLOAT_EQ(quarter.x, dialog->GetX());
    EXPECT_FLOAT_EQ(quarter.y, dialog->GetY());
    // Gives the position without insets to compare with, and leaves zeros behind for whatever runs
    // next in this process.
    useInsets(0, 0, 0, 0);
    dialog->CenterDialog();
    EXPECT_LT(dialog->GetY(), quarter.y) << "without an inset the dialog stands higher, under the info bar";
}

TEST(DialogBase, ASurfaceWithoutHeightGivesScaleOneAndTheMiddleOfTheBoard) {
    DialogWorld world;
    // The height becomes 0 before the dialog exists. A scale worked out from it has nothing to
    // divide by, so 1 is expected even for content of 2000, and the place falls back to half the
    // root area's width and height.
    world.game->UseSurface(2048, 0);
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, 2000);
    EXPECT_FLOAT_EQ(1.0f, dialog->CalculateScaleByScreenHeight());
    dialog->CenterDialog();
    QOR::Component* root = world.scene->GetRootArea();
    EXPECT_FLOAT_EQ(root->GetWidth() / 2, dialog->GetX());
    EXPECT_FLOAT_EQ(root->GetHeight() / 2, dialog->GetY());
    // The values are read once more after Show, because a zero divided by zero would give a NaN,
    // which no ordinary comparison reports clearly.
    dialog->Show();
    EXPECT_FALSE(std::isnan(dialog->GetX()) || std::isnan(dialog->GetY()) || std::isnan(dialog->GetScaleX()));
}

TEST(DialogBase, ATitleBarRaisesTheTopAndANewTitleReplacesTheOldBar) {
    DialogWorld world;
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 1000, 700);
    dialog->CreateTitle("First", false);
    // This pointer keeps the first bar alive after its replacement. It allows the parent to be
    // read below, and it means the new bar can't reuse the old address, so comparing the two
    // pointers proves something.
    Brask::Ptr<QOR::Area> first(dialog->GetTitleBar());
    const std::array<float, 2> block = dialog->GetDialogTopOffsetAndHeight();
    // Only a lower bound is checked for the top offset, while the height must be exact: 700 of
    // content and 152 of title bar make 852.
    EXPECT_GE(block[0], 152.0f);
    EXPECT_FLOAT_EQ(700.0f + 152.0f, block[1]);

    dialog->CreateTitle("Second, a longer title", true);
    EXPECT_NE(first.get(), dialog->GetTitleBar());
    EXPECT_EQ(nullptr, first->GetParent()) << "the old bar is no longer drawn";
    int bars = 0;
    // Adds one for a child that is the current or the first bar. An old bar left in place would
    // give 2, a new one that was not added would give 0.
    for (const auto& child : dialog->GetChildren())
        bars += child.get() == dialog->GetTitleBar() || child.get() == first.get();
    EXPECT_EQ(1, bars);
}

TEST(DialogBase, TheSessionListsAShownDialogAsHideableUnlessToldOtherwise) {
    DialogWorld world;
    VURN::GameSession& session = *world.session;
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, 600);
    dialog->Show();
    EXPECT_TRUE(IsHideable(session, dialog.get()));
    // No frame runs between this call and the check, so the entry has to leave the list within
    // Hide itself.
    dialog->Hide(false);
    EXPECT_FALSE(IsHideable(session, dialog.get()));

    dialog->Show();
    dialog->SetClosedWithEsc(false);
    EXPECT_FALSE(IsHideable(session, dialog.get())) << "removed at once";
    // A later hide leaves the list alone: whatever is listed stays.
    session.AddHideable(dialog.get());
    dialog->Hide(false);
    EXPECT_TRUE(IsHideable(session, dialog.get()));
    // Takes out the entry made by hand. Left in, it would be found by the last check, which is
    // about what Show does.
    session.RemoveHideable(dialog.get());
    dialog->Show();
    EXPECT_FALSE(IsHideable(session, dialog.get())) << "not listed while Esc does not close it";
}

TEST(DialogBase, TheMinimizeButtonObeysTheTutorial) {
    struct Case {
        const char* name;
        bool tutorial;
        bool refuse;
        bool waitForTap;
        bool staysShown;
        int phaseAfter;
    };
    // The refusing tutorial answers 1 to "close-dialog", so the dialog stays and no step moves on.
    // The waiting one has a delay of 60000 ms queued; the tap ends that queue, which calls
    // NextPhase and makes the phase 1, and the button doesn't get the tap.
    const Case cases[] = {
        {"no tutorial: it hides", false, false, false, false, 0},
        {"the tutorial allows: it hides", true, false, false, false, 0},
        {"the tutorial refuses: it stays", true, true, false, true, 0},
        {"the tutorial waits for a tap: the tap is its", true, false, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tutorial flag is fixed when the world is built, so each case needs its own. The
        // phase also starts at 0 again.
        DialogWorld world(c.tutorial);
        Brask::Ptr<DialogTest::GateTutorial> tutorial;
        if (c.tutorial) {
            tutorial = world.StartTutorial(c.waitForTap);
            tutorial->refuseClose = c.refuse;
        }
        Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 800, 600);
        dialog->Show();
        // A tap aims at the button's centre as it is at that moment, so the grow animation must be
        // over first. Settle takes 1000 ms, far less than the queued 60000, so the delay can't run
        // out by itself.
        world.Settle();
        world.Tap(*dialog->GetMinimizeButton());
        EXPECT_EQ(c.staysShown, dialog->IsShown());
        if (tutorial) {
            EXPECT_EQ(c.phaseAfter, tutorial->phase);
        }
        // The tutorial was built on this world's scene and session, so it is taken off the session
        // before the world is torn down.
        world.session->SetTutorial(nullptr);
    }
}

// Closing a dialog refreshes the board as the game session does: what the
// tutorial points at pulses again and the acting computer's thinking icon
// shows, whichever dialog closes and however.
TEST(DialogBase, ClosingADialogPutsBackTheTutorialsPulseAndTheThinkingIcon) {
    // Each row pairs a way to build a dialog with a way to close it. The dialog comes from make
    // without a parent; the loop adds and shows it.
    struct Case {
        const char* name;
        std::function<Brask::Ptr<VURN::Dialog>()> make;
        std::function<void(DialogWorld&, VURN::Dialog&)> close;
    };
    const Case cases[] = {
        {"the base, by its minimize button",
         [] {
             Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
             dialog->SetSize(800, 600);
             return dialog;
         },
         [](DialogWorld& world, VURN::Dialog& dialog) { world.Tap(*dialog.GetMinimizeButton()); }},
        {"an information dialog, by OK",
         [] { return Brask::Ptr<VURN::Dialog>(new VURN::BasicInfoDialog("", 1000, 700)); },
         [](DialogWorld& world, VURN::Dialog& dialog) {
             // The cast is unchecked and holds only because make in this same row builds a
             // BasicInfoDialog. Keep the two together when rows change.
             world.Tap(*static_cast<VURN::BasicInfoDialog&>(dialog).GetOkButton());
         }},
        {"a question, by its owner",
         [] {
             return Brask::Ptr<VURN::Dialog>(
                 new VURN::GameConfirmDialog("resign", "resign-confirmation-title", "resign-confirmation",
                                             "resign-yes", "resign-no"));
         },
         [](DialogWorld&, VURN::Dialog& dialog) { dialog.Hide(true); }},
    };
    for (const Case& c : cases)
        for (bool inTutorial : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (inTutorial ? ", in the tutorial" : ""));
            DialogWorld world(inTutorial);
            world.session->UseScene(world.scene.get()); // the board whose icons the session refreshes
            Brask::Ptr<QOR::Area> target(new QOR::Area());
            target->SetSize(100, 100);
            world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(target.get()), 300, 300);
            Brask::Ptr<DialogTest::GateTutorial> tutorial;
            if (inTutorial) {
                tutorial = world.StartTutorial(false);
                tutorial->SetComponentPulsing(target.get());
                // Fixes the starting point: the target pulses before a dialog appears.
                ASSERT_TRUE(target->HasVisualState(QOR::Component::Pulsing));
            }
            // Seat 1 is the opponent, since DialogWorld makes seat 0 this player. It must be both
            // a computer player and active to count as the one who thinks.
            world.players[1]->CreateAI(1);
            world.players[1]->active = true;
            // There is no icon yet, so one found after the close must have been made in between.
            ASSERT_EQ(nullptr, world.scene->GetAIIcon(world.players[1].get()));

            Brask::Ptr<VURN::Dialog> dialog = c.make();
            world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(dialog.get()));
            dialog->Show();
            world.Settle();
            c.close(world, *dialog);
            EXPECT_FALSE(dialog->IsShown());
            if (inTutorial) {
                EXPECT_TRUE(target->HasVisualState(QOR::Component::Pulsing)) << "the tutorial's pulse";
            }
            VURN::GameScene::AIIcon* icon = world.scene->GetAIIcon(world.players[1].get());
            EXPECT_NE(nullptr, icon) << "the thinking icon";
            // EXPECT_NE lets the test run on, so a missing icon is caught here before it is used.
            // In the tutorial only the icon's existence is checked, not whether it is visible.
            if (icon && !inTutorial) {
                EXPECT_TRUE(icon->GetPicture()->IsVisible()) << "the opponent thinks";
            }
            world.session->SetTutorial(nullptr);
            world.session->UseScene(nullptr);
        }
}

TEST(DialogBase, ACardPictureReplacesTheLastAndACopyKeepsItsExtras) {
    DialogWorld world;
    Brask::Ptr<VURN::Dialog> dialog = MakeDialog(*world.scene, 1000, 800);
    dialog->PlaceCivilCard(world.loader->TouchCertainCivil("FARM_I"), 10, 20, 400);
    // Held so that the first picture can still be asked for its parent after the second one has
    // replaced it.
    Brask::Ptr<VURN::MyCard> civil(dialog->GetCardImage());
    ASSERT_NE(nullptr, civil);
    // The last argument is the height as drawn. The card keeps its own size and is scaled, so the
    // product is compared, with 0.01 left for rounding.
    EXPECT_NEAR(400.0f, civil->GetHeight() * civil->GetScaleY(), 0.01f);
    EXPECT_TRUE(civil->IsFaceUp());
    EXPECT_EQ(dialog.get(), civil->GetParent());

    Brask::Ptr<VURN::MilitaryCard> source(new VURN::MilitaryCard(world.loader->TouchCertainMilitary("PACT_I")));
    source->SetExtraText("kept");
    dialog->UpdateCardImageByMilitryCard(source.get(), 30, 40, 300);
    auto* copy = dynamic_cast<VURN::MilitaryCard*>(dialog->GetCardImage());
    ASSERT_NE(nullptr, copy);
    // The dialog shows a card of its own, so the caller's card is not moved into it. The extra
    // text, set on the source alone, must have been carried over.
    EXPECT_NE(source.get(), copy);
    EXPECT_STREQ("kept", copy->GetExtraText().c_str());
    EXPECT_EQ(nullptr, civil->GetParent()) << "the earlier picture left";
    EXPECT_FLOAT_EQ(30.0f, copy->GetX());
}

} // namespace
