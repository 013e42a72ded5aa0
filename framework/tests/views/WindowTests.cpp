// Windows in a running scene (gestures found and routed as the engine does),
// dialogs and their answers, and a window shown as a scene of its own.
#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "QORScene.h"
#include "QORUIDialog.h"
#include "QORUIWindowScene.h"

#include <array>

using Brask::Ptr;
using QOR::UIConfirmDialog;
using QOR::UIWindow;
using WidgetTest::Recorder;

namespace {

using Events = std::vector<std::string>;

// These tests open and close windows inside a real scene that the game treats as its main one.
// Shown builds a window with a backdrop and opens it, Send routes a gesture through the game to
// whatever accepts it at that point, and Update advances the current scene by a number of
// milliseconds so that fades can be caught halfway. A shared recorder notes open, close and submit
// events in order. A fade is about half done after 125 ms and finished by 255 ms, which is where
// the tests take their steps. The last tests put the window into a scene of its own.
class Windows : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        scene = new QOR::Scene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
    }
    // The game's scenes are cleared while the scene and the recorder are still held here; these
    // references go next, and the base fixture last.
    void TearDown() override {
        game->ClearScenes();
        scene = nullptr;
        recorder = nullptr;
        ViewsTest::Fixture::TearDown();
    }
    // A window with a 200 x 100 panel centred over a colour backdrop.
    Ptr<UIWindow> Shown(UIWindow* made) {
        Ptr<UIWindow> window(made);
        scene->GetRootArea()->Add(Ptr<QOR::Component>(window.get()));
        // Set before the size, because with a backdrop SetSize changes the panel alone. In the
        // other order the 200 x 100 would first be applied to the window itself.
        window->SetBackdrop(0, 0, 0, 150, true);
        window->SetSize(200, 100);
        // Registered before opening so that the open event is recorded too; tests that do not want
        // it clear the recorder afterwards.
        Listen(*window);
        window->OpenWindow(false);
        Update(0);
        return window;
    }
    void Listen(QOR::UIComponent& widget) {
        for (const char* name : {QOR::UIWindowOpenEvent::CLASS_NAME, QOR::UIWindowCloseEvent::CLASS_NAME,
                                 QOR::UIDialogSubmitEvent::CLASS_NAME})
            widget.RegisterListener(name, recorder.get());
    }
    void Update(float ms) {
        Brask::AnimTimeline::updateRunCount();
        // Works on whichever scene is current, not on the fixture's member, so a test that brings
        // its own scene has to make it current first.
        game->getCurrentScene()->update(ms);
    }
    // The engine's path: the accepter under the point, then the event.
    template <typename Event> bool Send(float x, float y, const char* acceptedAs = nullptr) {
        Event event;
        event.x = x;
        event.y = y;
        // Start and end events of a drag are looked up under the common drag name, which the
        // caller passes as acceptedAs; a tap is found under its own name. The result is false when
        // nothing accepts the point as well as when the accepter does not handle the event.
        Brask::GestureAccepter* accepter =
            game->GetGestureAccepter(x, y, acceptedAs ? acceptedAs : event.GetQORClassName());
        return accepter && game->ProcessGesture(accepter, &event);
    }

    Ptr<QOR::Scene> scene;
    Ptr<Recorder> recorder{new Recorder()};
};

TEST_F(Windows, ATapOutsideClosesWithAFadeAndATapOnThePanelOnlyWhenAsked) {
    Ptr<UIWindow> window = Shown(new UIWindow(80, 80, 80, 255));
    window->closeOnTap = true;
    EXPECT_EQ(recorder->heard, Events{"UIWindowOpenEvent"});
    Send<Brask::TapGestureEvent>(200, 150);
    EXPECT_TRUE(window->IsShown()) << "a tap on the panel stops at the panel";

    // The point lies on the backdrop. The close event comes at once, when the fade starts, so a
    // listener hears it while the window is still visible.
    EXPECT_TRUE(Send<Brask::TapGestureEvent>(10, 10));
    EXPECT_EQ(recorder->heard, (Events{"UIWindowOpenEvent", "UIWindowCloseEvent"}));
    Update(125);
    EXPECT_TRUE(window->IsVisible()) << "still fading";
    EXPECT_NEAR(window->animValues.color.a, 128, 3);
    // Brings the total to 255 ms. The window is hidden only once the fade has run out, with its
    // alpha at exactly 0.
    Update(130);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(window->animValues.color.a, 0);

    window->OpenWindow(false);
    // Without this the panel takes the tap and keeps the window open, as the first tap showed.
    // Outside and inside taps are therefore governed by separate settings.
    window->CloseOnInsideGesture(true);
    EXPECT_TRUE(Send<Brask::TapGestureEvent>(200, 150));
    EXPECT_EQ(recorder->heard.back(), "UIWindowCloseEvent") << "now a tap on the panel closes it";
}

// Hears whether each close came from a tap on the window.
class CloseFlags : public Brask::RefCount, public Brask::RemoveSoftLinks, public QOR::UIListener {
public:
    bool ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) override {
        // The class check comes before the cast because the same method receives whatever other
        // events the listener is registered for. Returning false leaves the event unconsumed.
        if (event && event->Is(QOR::UIWindowCloseEvent::CLASS_NAME))
            byTap.push_back(static_cast<const QOR::UIWindowCloseEvent*>(event)->closedByTap);
        return false;
    }
    // The listener has several bases, so a pointer to the interface cannot simply be reread as
    // another base. These two overrides let the compiler do the conversion from the full type.
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override { return this; }
    std::vector<bool> byTap;
};

TEST_F(Windows, TheCloseEventTellsWhetherATapOnTheWindowClosedIt) {
    Ptr<UIWindow> window = Shown(new UIWindow(80, 80, 80, 255));
    window->closeOnTap = true;
    Ptr<CloseFlags> flags(new CloseFlags());
    window->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, flags.get());
    EXPECT_TRUE(Send<Brask::TapGestureEvent>(10, 10));
    window->OpenWindow(false);
    QOR::UIButtonEvent pushed;
    // Hands the window a push with its own close button as the sender, which is how the window
    // recognises it. No tap on the window is involved, so the flag must be false.
    window->ProcessGesture(window->GetCloseButton(), &pushed);
    window->OpenWindow(false);
    // Closed by its owner from code. The window was reopened before this and the previous close,
    // since closing is what produces the event.
    window->CloseWindow(false);
    EXPECT_EQ(flags->byTap, (std::vector<bool>{true, false, false})) << "a tap, the close button, the owner";
}

TEST_F(Windows, NothingBehindAnOpenWindowSeesTouchesOrDrags) {
    Ptr<QOR::UITextButton> behind(new QOR::UITextButton("Build", 90, 90, 90, 255, QOR::UITextArea::FIT_NONE, nullptr));
    behind->SetSize(400, 300);
    // Added before the window, so it lies below it, and it is large enough to cover the points
    // used here. Without the window it would take these drags itself.
    scene->GetRootArea()->Add(Ptr<QOR::Component>(behind.get()));
    behind->RegisterListener(QOR::UIButtonDetailedEvent::CLASS_NAME, recorder.get());
    Ptr<UIWindow> window = Shown(new UIWindow(80, 80, 80, 255));
    recorder->heard.clear();
    EXPECT_TRUE(Send<Brask::DragStartGestureEvent>(10, 150, Brask::DragGestureEvent_ClassName)) << "the backdrop";
    EXPECT_TRUE(Send<Brask::DragEndGestureEvent>(10, 150, Brask::DragGestureEvent_ClassName));
    EXPECT_TRUE(Send<Brask::TouchStartGestureEvent>(10, 150, Brask::TouchGestureEvent_ClassName));
    // The cast gives both sides the same pointer type, so the check compares accepters and not
    // addresses of different bases.
    EXPECT_EQ(game->GetGestureAccepter(200, 150, Brask::DragGestureEvent_ClassName),
              static_cast<Brask::GestureAccepter*>(window->GetPanel()))
        << "the panel takes what falls on it";
    EXPECT_TRUE(recorder->heard.empty()) << "the button behind was never pressed";
    EXPECT_FALSE(behind->pressed);
    Brask::SwipeGestureEvent swipe;
    // Sent straight to the window, since the question is what it returns and not how the event is
    // routed.
    EXPECT_FALSE(window->ProcessGesture(&swipe)) << "swipes are accepted but not consumed";
}

TEST_F(Windows, SizesWithAndWithoutABackdrop) {
    Ptr<QOR::Area> parent(new QOR::Area());
    parent->SetSize(1024, 768);
    struct Case {
        float backdropW, backdropH, expectW, expectH;
    };
    // One dimension that is not positive discards both: in the second row the height of 600 is
    // dropped together with the -5, and the window takes the parent's 1024 x 768. The third row
    // has two usable values and keeps them.
    for (const Case& c : {Case{0, 0, 1024, 768}, Case{-5, 600, 1024, 768}, Case{800, 600, 800, 600}}) {
        Ptr<UIWindow> window(new UIWindow());
        window->SetBackdropSize(c.backdropW, c.backdropH);
        window->SetBackdrop(0, 0, 0, 150, false);
        // The parent is joined last, so the window has to pick up the parent's size at this moment
        // rather than when the backdrop was set.
        parent->Add(Ptr<QOR::Component>(window.get()));
        EXPECT_FLOAT_EQ(window->GetWidth(), c.expectW) << c.backdropW;
        EXPECT_FLOAT_EQ(window->GetHeight(), c.expectH) << c.backdropW;
        window->SetSize(400, 300);
        EXPECT_FLOAT_EQ(window->GetWidth(), c.expectW) << "with a backdrop only the panel changes";
        EXPECT_FLOAT_EQ(window->GetPanel()->GetWidth(), 400);
    }
    Ptr<UIWindow> bare(new UIWindow());
    parent->Add(Ptr<QOR::Component>(bare.get()));
    // With no backdrop the window is as large as its panel, so one call sets both.
    bare->SetSize(400, 300);
    EXPECT_FLOAT_EQ(bare->GetWidth(), 400);
    EXPECT_FLOAT_EQ(bare->GetHeight(), 300);
    EXPECT_FLOAT_EQ(bare->GetPanel()->GetHeight(), 300);
}

TEST_F(Windows, RemoveOnCloseLeavesAfterTheFadeOrAtTheNextUpdate) {
    Ptr<UIWindow> faded = Shown(new UIWindow(80, 80, 80, 255));
    faded->removeOnClose = true;
    faded->CloseWindow(true);
    Update(200);
    EXPECT_NE(faded->GetParent(), nullptr) << "still fading";
    // The fade is over after 300 ms in total, and the extra update of 0 ms gives the removal a
    // chance to happen, as it may wait for the update after the fade.
    Update(100);
    Update(0);
    EXPECT_EQ(faded->GetParent(), nullptr);

    Ptr<UIWindow> sudden = Shown(new UIWindow(80, 80, 80, 255));
    sudden->removeOnClose = true;
    // Even without a fade the window stays in its parent until the next update, so code still
    // running after the close call finds it in place.
    sudden->CloseWindow(false);
    EXPECT_NE(sudden->GetParent(), nullptr);
    Update(0);
    EXPECT_EQ(sudden->GetParent(), nullptr);
}

// ---- Dialogs ----

TEST_F(Windows, AnAnswerClosesFirstThenSubmitsWithTheAnswerSet) {
    Ptr<UIConfirmDialog> dialog(new UIConfirmDialog(150, 150, 150, 255));
    std::vector<std::array<bool, 2>> flags; // submitted, confirmed, at each event
    // Records the flags as they stand inside each event, which is the point of the test: the
    // answer must be readable already when the close event arrives. Opening the dialog triggers
    // this as well, so both lists are cleared below.
    recorder->onEvent = [&] { flags.push_back({dialog->submitted, dialog->confirmed}); };
    Shown(dialog.get());
    EXPECT_FALSE(dialog->GetCloseButton()->IsVisible());
    EXPECT_EQ(dialog->GetYesButton()->GetText(), "Yes");
    recorder->heard.clear();
    flags.clear();

    dialog->GetNoButton()->SimulateTap();
    EXPECT_EQ(recorder->heard, (Events{"UIWindowCloseEvent", "UIDialogSubmitEvent"}));
    // Two entries, one per event. In both, submitted is true and confirmed is false, the answer
    // No.
    EXPECT_EQ(flags, (std::vector<std::array<bool, 2>>{{true, false}, {true, false}}));

    dialog->OpenWindow(true);
    EXPECT_TRUE(dialog->submitted) << "a reopened confirmation keeps submitted from its last answer";
    EXPECT_FALSE(dialog->confirmed) << "only the answer is cleared";
    dialog->GetYesButton()->SimulateTap();
    EXPECT_TRUE(dialog->submitted);
    EXPECT_TRUE(dialog->confirmed);

    dialog->OpenWindow(false);
    recorder->heard.clear();
    // Answers from code with the same result as a tap on Yes: close first, then submit, with the
    // answer set.
    dialog->CloseAndInvoke(true);
    EXPECT_EQ(recorder->heard, (Events{"UIWindowCloseEvent", "UIDialogSubmitEvent"}));
    EXPECT_TRUE(dialog->confirmed);

    Ptr<QOR::UIDialog> plain(new QOR::UIDialog());
    Shown(plain.get());
    plain->GetSubmitButton()->SimulateTap();
    EXPECT_TRUE(plain->submitted);
    plain->OpenWindow(false);
    // A plain dialog clears submitted when it opens again, unlike the confirmation above.
    EXPECT_FALSE(plain->submitted);
}

TEST_F(Windows, TheTextDialogArrangesTextAndAnswersForItsSize) {
    Ptr<QOR::UIConfirmDialogText> dialog(new QOR::UIConfirmDialogText("Declare war?"));
    dialog->SetSize(600, 400);
    QOR::UITextArea* text = dialog->GetTextArea();
    EXPECT_EQ(text->GetParent(), dialog->GetPanel());
    struct Case {
        const char* what;
        QOR::Component* c;
        float x, y, w, h;
    };
    // Positions are relative to the 600 x 400 panel with a margin of 20. Yes starts at 600 - 20 -
    // 200 = 380, both buttons at 400 - 20 - 100 = 280, and the text fills 600 - 40 = 560 by 280 -
    // 20 = 260 above them.
    for (const Case& c : {Case{"text", text, 20, 20, 560, 260}, Case{"yes", dialog->GetYesButton(), 380, 280, 200, 100},
                          Case{"no", dialog->GetNoButton(), 20, 280, 200, 100}}) {
        EXPECT_FLOAT_EQ(c.c->GetX(), c.x) << c.what;
        EXPECT_FLOAT_EQ(c.c->GetY(), c.y) << c.what;
        EXPECT_FLOAT_EQ(c.c->GetWidth(), c.w) << c.what;
        EXPECT_FLOAT_EQ(c.c->GetHeight(), c.h) << c.what;
    }
    EXPECT_EQ(text->GetTextLabel()->GetMultiline(), Brask::TextStyle::WRAP_AT_BREAKS);

    dialog->InitUI();
    QOR::UITextButton* yes = dialog->GetYesButton();
    EXPECT_EQ(yes->GetTextfitType(), QOR::UITextArea::FIT_SHRINK_TEXT);
    EXPECT_EQ(yes->GetBgColor().r, 180);
    // Sets the field directly, without a gesture, so UpdateUIState has to be called to bring the
    // look into line with it.
    yes->pressed = true;
    yes->UpdateUIState();
    EXPECT_EQ(yes->GetBgColor().r, 255) << "whitens while pressed";
}

// ---- A window as a scene ----

TEST_F(Windows, AWindowSceneLeavesWithItsWindowOrTheBackButton) {
    Ptr<UIConfirmDialog> dialog(new UIConfirmDialog(150, 150, 150, 255));
    dialog->SetSize(200, 100);
    Listen(*dialog);
    Ptr<QOR::UIWindowScene> shown(new QOR::UIWindowScene(dialog.get(), false));
    // Counted with the fixture's own scene already on the stack, so returning to this number means
    // that just the added scene has gone.
    const unsigned before = game->GetScenesCount();
    game->AddScene(shown.get());
    EXPECT_EQ(dialog->GetParent(), shown->GetRootArea());
    EXPECT_TRUE(dialog->IsShown());
    // The close event takes the scene off the stack in the middle of the answer, before the submit
    // event is sent. The counted pointers held here keep the dialog and its scene alive through
    // that.
    dialog->GetYesButton()->SimulateTap();
    EXPECT_EQ(recorder->heard, (Events{"UIWindowOpenEvent", "UIWindowCloseEvent", "UIDialogSubmitEvent"}))
        << "the other listeners still hear the answer";
    EXPECT_EQ(game->GetScenesCount(), before) << "the close event took the scene off the stack";

    Ptr<UIWindow> window(new UIWindow(80, 80, 80, 255));
    Listen(*window);
    recorder->heard.clear();
    Ptr<QOR::UIWindowScene> other(new QOR::UIWindowScene(window.get(), false));
    game->AddScene(other.get());
    // Leaves by removing the scene and not by closing the window, so a listener waiting for a
    // close event hears nothing on this path.
    EXPECT_TRUE(other->OnBackButtonTapped());
    EXPECT_EQ(game->GetScenesCount(), before);
    EXPECT_EQ(recorder->heard, Events{"UIWindowOpenEvent"}) << "no close event on the back button";

    Ptr<QOR::UIWindowScene> empty(new QOR::UIWindowScene(nullptr, true));
    game->AddScene(empty.get());
    EXPECT_EQ(game->GetScenesCount(), before) << "a scene without a window removes itself";
}

TEST_F(Windows, AnAnimatedWindowSceneFadesItsWindowIn) {
    for (bool animated : {true, false}) {
        Ptr<UIWindow> window(new UIWindow(80, 80, 80, 255));
        // Starts from invisible so that both variants have something to change: the animated one
        // passes half alpha at 125 ms, the other must already be at 255.
        window->SetAlpha(0);
        Ptr<QOR::UIWindowScene> shown(new QOR::UIWindowScene(window.get(), animated));
        game->AddScene(shown.get());
        game->SetMainScene(shown.get());
        Update(125);
        if (animated)
            EXPECT_NEAR(window->animValues.color.a, 128, 3);
        else
            EXPECT_EQ(window->animValues.color.a, 255);
        Update(150);
        EXPECT_EQ(window->animValues.color.a, 255) << animated;
        // Takes this scene off the game's stack before the next round adds its own.
        shown->CloseScene();
    }
}

} // namespace
