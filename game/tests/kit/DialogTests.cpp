// The kit's windows driven by taps: the confirm dialog's answers, the
// sub-scene's closing rules over its parent, the popup's modality.
#include "KitWorld.h"

#include "BraskGestureEvent.h"
#include "VURNBaseScene.h"
#include "VURNConfirmDialog.h"
#include "VURNSimplePopupMessage.h"

#include <vector>

using Brask::Ptr;

namespace {

// Puts dialogs, a sub-scene and a popup on the host scene and drives them with taps at world
// positions, mouse moves and hand-made gestures. A gesture reaches the host scene, which offers it
// to the function in kit->first before handling it itself; that function passes it to the window
// under test or records it. The fixtures build on each other: the sub-scene tests reuse this one
// and add a child scene whose activation pauses the host.
class Dialogs : public KitTest::World {
protected:
    // A confirm dialog shown and open on the host scene, offered every
    // gesture first.
    Ptr<VURN::ConfirmDialog> OpenDialog(float width, bool closeButton) {
        Ptr<VURN::ConfirmDialog> dialog(new VURN::ConfirmDialog(kit.get(), width, 600, nullptr, closeButton));
        kit->GetRootArea()->Add(dialog);
        dialog->SetPosition(1024, 768);
        dialog->SetVisible(true);
        dialog->open = true;
        // The handler keeps a plain pointer, so the caller must hold the returned dialog for as
        // long as gestures can arrive. World::TearDown clears the handler before it lets go of the
        // scene.
        VURN::ConfirmDialog* held = dialog.get();
        kit->first = [held](Brask::GestureAccepter* a, const Brask::GestureEvent* e) {
            // The open flag is tested first, so a closed dialog is passed over and the gesture
            // goes on to the host scene.
            return held->open && held->ProcessGesture(a, e);
        };
        Frames(5);
        return dialog;
    }
    void TapOn(QOR::Component& component) {
        const CIwFVec2 at = CentreOf(component);
        Tap(at.x, at.y);
    }
};

TEST_F(Dialogs, ConfirmButtonsWidenForWideDialogs) {
    struct Case {
        float width, button;
    };
    // 1799 and 1800 stand on either side of the width at which the buttons grow from 400 to 500,
    // so a shifted limit fails one of them.
    for (const Case& c : {Case{1799, 400}, Case{1800, 500}, Case{2000, 500}}) {
        VURN::ConfirmDialog dialog(kit.get(), c.width, 600, nullptr, true);
        EXPECT_FLOAT_EQ(c.button, dialog.GetYesButton()->GetWidth()) << c.width;
        EXPECT_FLOAT_EQ(c.button, dialog.GetNoButton()->GetWidth()) << c.width;
        // Both buttons keep 200 from their side of the dialog. At width 1800 the yes button starts
        // at 1800 - 500 - 200 = 1100 and ends at 1600, while the no button covers 200 to 700.
        EXPECT_FLOAT_EQ(c.width - c.button - 200, dialog.GetYesButton()->GetX()) << "yes on the right";
        EXPECT_FLOAT_EQ(200, dialog.GetNoButton()->GetX()) << "no on the left";
        EXPECT_FALSE(dialog.IsVisible());
        EXPECT_EQ(VURN::ConfirmDialog::Closed, dialog.answer);
    }
}

TEST_F(Dialogs, ConfirmButtonsTakeTheirTextsByPrefix) {
    VURN::ConfirmDialog plain(kit.get(), 1400, 400, nullptr, false);
    EXPECT_EQ(game->GetCommonTexts()->GetText("yes"), Brask::String(plain.GetYesButton()->GetLabel()->GetText()));
    EXPECT_EQ(game->GetCommonTexts()->GetText("no"), Brask::String(plain.GetNoButton()->GetLabel()->GetText()));
    // OnlyOK reuses the yes button with another text and takes the no button out of the dialog.
    // The no button still exists, so GetNoButton can be used afterwards, but it has no parent.
    plain.OnlyOK(true);
    EXPECT_EQ(game->GetCommonTexts()->GetText("ok"), Brask::String(plain.GetYesButton()->GetLabel()->GetText()));
    EXPECT_EQ(nullptr, plain.GetNoButton()->GetParent());
    plain.SetTextIdentifier("continue_last_game_hotseat");
    EXPECT_EQ(game->GetCommonTexts()->GetText("continue_last_game_hotseat"),
              Brask::String(plain.GetMessageLabel()->GetText()));
}

TEST_F(Dialogs, TapsRecordTheAnswer) {
    {
        Ptr<VURN::ConfirmDialog> dialog = OpenDialog(1800, true);
        // With OnlyOK the tap both records Yes and closes the dialog. With two buttons, as in the
        // next block, an answer is recorded and the dialog stays up.
        dialog->OnlyOK(true);
        TapOn(*dialog->GetYesButton());
        EXPECT_EQ(VURN::ConfirmDialog::Yes, dialog->answer);
        EXPECT_FALSE(dialog->IsVisible()) << "OK hides an OK-only dialog";
        EXPECT_FALSE(dialog->open);
        // Taken off the root so that the first dialog does not stay there with the second one,
        // which is put in the same place.
        dialog->RemoveFromParent();
    }
    {
        Ptr<VURN::ConfirmDialog> dialog = OpenDialog(1800, true);
        TapOn(*dialog->GetNoButton());
        EXPECT_EQ(VURN::ConfirmDialog::No, dialog->answer);
        EXPECT_TRUE(dialog->IsVisible()) << "the owner hides it";
        // The dialog is still open after No, so this tap reaches it as well, and the Closed answer
        // replaces the No. An owner has to read the answer before another tap can change it.
        TapOn(*dialog->GetCloseBtn());
        EXPECT_EQ(VURN::ConfirmDialog::Closed, dialog->answer);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_FALSE(dialog->open);
        dialog->RemoveFromParent();
    }
}

// The mouse moved over the open question, or over the margin around it,
// stops at the question: what lies under it is not hovered.
TEST_F(Dialogs, TheQuestionTakesTheMouseOverFromWhatLiesUnderIt) {
    Ptr<QOR::Area> under(new QOR::Area());
    under->SetSize(2048, 1536);
    // The area underneath accepts mouse-over too. Without that there would be nothing for the
    // dialog to shield, and the test would pass for the wrong reason.
    under->SetAcceptingEvent(Brask::MouseoverGestureEvent_ClassName, false);
    kit->GetRootArea()->Add(under, 0, 0);
    Ptr<VURN::ConfirmDialog> dialog = OpenDialog(1400, false);
    std::vector<Brask::GestureAccepter*> hovered;
    // This replaces the handler set by OpenDialog. It only notes who was offered the mouse-over
    // and returns false, so the host scene goes on handling the gesture as usual.
    kit->first = [&hovered](Brask::GestureAccepter* a, const Brask::GestureEvent* e) {
        if (e->Is(Brask::MouseoverGestureEvent_ClassName))
            hovered.push_back(a);
        return false;
    };
    const CIwFVec2 centre = CentreOf(*dialog);
    // The first two points lie inside the dialog. The third is 300 above the centre, half of the
    // height of 600, and another 150 beyond that, so it falls in the margin above the top edge.
    for (const CIwFVec2& at : {centre, CIwFVec2(centre.x + 40, centre.y + 10), CIwFVec2(centre.x, centre.y - 300 - 150)}) {
        Move(at.x, at.y);
        Frame();
    }
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(hovered.empty());
    for (Brask::GestureAccepter* each : hovered)
        EXPECT_EQ(static_cast<Brask::GestureAccepter*>(dialog.get()), each);
    // The handler refers to the local list, which is gone by the time TearDown runs, so it has to
    // be cleared here.
    kit->first = nullptr;
    dialog->RemoveFromParent();
}

// ProcessGesture is called directly, so the accepter argument alone says what was hit. Only a tap
// on a button counts: a drag on the no button, a tap on the message and a tap on a null accepter
// all return false and leave the answer at its starting value, Closed.
TEST_F(Dialogs, OtherGesturesLeaveTheAnswer) {
    VURN::ConfirmDialog dialog(kit.get(), 1400, 400, nullptr, true);
    Brask::TapGestureEvent tap;
    Brask::DragGestureEvent drag;
    EXPECT_FALSE(dialog.ProcessGesture(dialog.GetNoButton(), &drag));
    EXPECT_FALSE(dialog.ProcessGesture(dialog.GetMessageLabel(), &tap));
    EXPECT_FALSE(dialog.ProcessGesture(nullptr, &tap));
    EXPECT_EQ(VURN::ConfirmDialog::Closed, dialog.answer);
}

// Adds a child scene of the host, already active when a test starts. Its window covers x 600 to
// 1400 and y 400 to 1000, and the tap positions in the tests depend on those numbers.
class SubScene : public Dialogs {
protected:
    void SetUp() override {
        // The base goes first because it creates the game and the host scene that the next lines
        // use.
        Dialogs::SetUp();
        sub = new VURN::BaseScene(kit.get());
        game->AddScene(sub.get());
        sub->SetWindowSize(800, 600);
        sub->SetWindowPosition(600, 400);
        sub->SetSceneActive(true);
        Frames(40);
    }
    void TearDown() override {
        // The child leaves the game before the base TearDown, while the game still exists to
        // remove it from.
        if (sub)
            game->RemoveScene(sub.get(), false);
        sub = nullptr;
        Dialogs::TearDown();
    }
    Ptr<VURN::BaseScene> sub;
};

TEST_F(SubScene, ActivationPausesTheParent) {
    EXPECT_TRUE(sub->IsActive());
    EXPECT_TRUE(kit->IsPaused());
    EXPECT_TRUE(sub->GetDarkLayer()->IsVisible());
    EXPECT_TRUE(sub->GetWindow()->IsVisible());
    // The dark layer reaches 9000 past the 2048 wide screen on both sides: it starts at -9000 and
    // is 2048 + 18000 = 20048 wide.
    EXPECT_FLOAT_EQ(-9000, sub->GetDarkLayer()->GetX());
    EXPECT_FLOAT_EQ(2048 + 18000, sub->GetDarkLayer()->GetWidth());
    EXPECT_FALSE(sub->IsInputPaused());
    sub->SetSceneActive(false);
    EXPECT_TRUE(sub->IsPaused());
    sub->SetSceneActive(true);
    EXPECT_FALSE(sub->IsPaused()) << "shown again, it runs again";
}

TEST_F(SubScene, TapsOnOrOutsideTheWindowEdgeClose) {
    struct Case {
        const char* name;
        float x, y;
        bool closes;
    };
    // The edge itself counts as outside. The window starts at x 600 and ends at y 400 + 600 =
    // 1000, so taps exactly on those two values close it.
    const Case cases[] = {
        {"inside", 1000, 700, false},
        {"on the left edge", 600, 700, true},
        {"on the bottom edge", 1000, 1000, true},
        {"outside", 200, 200, true},
    };
    for (const Case& c : cases) {
        // A row that closes the scene leaves it inactive, so each row activates it again before
        // tapping.
        sub->SetSceneActive(true);
        Frames(30);
        Tap(c.x, c.y);
        EXPECT_EQ(!c.closes, sub->IsActive()) << c.name;
        EXPECT_EQ(!c.closes, kit->IsPaused()) << c.name << ": the parent resumes";
        EXPECT_EQ(!c.closes, sub->GetWindow()->IsVisible()) << c.name;
    }
}

// Without cancelling, both ways out are shut: the close button is hidden and a tap outside is
// ignored. Turning it off again restores the button, and the button then works.
TEST_F(SubScene, NoCancelLeavesOnlyNothing) {
    sub->SetNoCancel(true);
    EXPECT_FALSE(sub->GetWindow()->GetCloseBtn()->IsVisible());
    Tap(200, 200);
    EXPECT_TRUE(sub->IsActive()) << "a tap outside does nothing";
    sub->SetNoCancel(false);
    EXPECT_TRUE(sub->GetWindow()->GetCloseBtn()->IsVisible());
    const CIwFVec2 close = CentreOf(*sub->GetWindow()->GetCloseBtn());
    Tap(close.x, close.y);
    EXPECT_FALSE(sub->IsActive()) << "the close button closes";
}

TEST_F(SubScene, ADestroyedParentIsSkipped) {
    Ptr<KitTest::KitScene> parent(new KitTest::KitScene());
    Ptr<VURN::BaseScene> orphan(new VURN::BaseScene(parent.get()));
    game->AddScene(orphan.get());
    EXPECT_EQ(parent.get(), orphan->GetParentScene());
    // The child does not keep its parent alive. Once the last pointer here is dropped
    // GetParentScene returns null, and switching the child on and off must work with no parent to
    // pause or resume.
    parent = nullptr;
    EXPECT_EQ(nullptr, orphan->GetParentScene());
    orphan->SetSceneActive(true);
    orphan->SetSceneActive(false);
    EXPECT_TRUE(orphan->IsPaused());
    game->RemoveScene(orphan.get(), false);
}

TEST_F(Dialogs, ShownPopupTakesEverythingButMouseOver) {
    Ptr<VURN::SimplePopupMessage> popup(new VURN::SimplePopupMessage(kit.get(), "", 900, 300));
    kit->GetRootArea()->Add(popup, 1024, 768);
    VURN::SimplePopupMessage* held = popup.get();
    // Unlike the confirm dialog's handler, this one tests no flag: the popup decides by itself and
    // lets gestures through while it is hidden.
    kit->first = [held](Brask::GestureAccepter* a, const Brask::GestureEvent* e) { return held->ProcessGesture(a, e); };
    Brask::TapGestureEvent tap;
    Brask::MouseoverGestureEvent over;
    EXPECT_FALSE(popup->ProcessGesture(kit->GetRootArea(), &tap)) << "hidden";
    EXPECT_STREQ("", popup->GetMessageLabel()->GetText());
    EXPECT_EQ(kit.get(), popup->GetScene()) << "the scene whose keys OK answers";

    popup->SetText("Not in this version.");
    popup->Show();
    Frames(30);
    EXPECT_TRUE(popup->IsVisible());
    // The accepter is the host's root area, not a part of the popup, so this shows that the popup
    // takes taps meant for what lies around it.
    EXPECT_TRUE(popup->ProcessGesture(kit->GetRootArea(), &tap)) << "a tap outside is consumed";
    EXPECT_FALSE(popup->ProcessGesture(kit->GetRootArea(), &over)) << "mouse-over is not";
    Tap(100, 100);
    EXPECT_TRUE(popup->IsShown()) << "and does nothing";
    EXPECT_STREQ("Not in this version.", popup->GetMessageLabel()->GetText());

    const CIwFVec2 ok = CentreOf(*popup->GetOkButton());
    Tap(ok.x, ok.y);
    EXPECT_FALSE(popup->IsShown());
    // IsShown must turn false with the tap, but IsVisible is read only 30 frames later, which
    // leaves room for a hide that takes several frames.
    Frames(30);
    EXPECT_FALSE(popup->IsVisible());
}

} // namespace
