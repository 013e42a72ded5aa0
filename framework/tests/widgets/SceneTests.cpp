// Image buttons and the framework scene: gesture routing through the game
// object to buttons, widgets and the current state, dragging, and sizes.
#include "WidgetFixture.h"

#include "BraskGestureEngine.h"
#include "BraskGestureEvent.h"
#include "s3ePointer.h"
#include "BraskNetClient.h"
#include "QORButton.h"
#include "QORScene.h"

using Brask::Ptr;
using QOR::Button;
using QOR::Scene;

namespace {

// Keeps the ids of tapped buttons in the order they arrive, so a test can check with one
// comparison that a tap came, came once and came from the right button.
class TappedScene : public Scene {
public:
    void OnButtonTapped(int id) override { taps.push_back(id); }
    std::vector<int> taps;
};

// Leaves a game event of session 7 held back for resending, as a reconnect
// does, so that the client has an event the server has not returned.
void holdBackAnEvent(Brask::NetClient& client) {
    Brask::Ptr<Brask::Config> loaded = Brask::Config::LoadFromYamlString("data: {sessionID: 7}\n");
    // The cast below is unchecked, so the config has to be known to be a map first. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(loaded && loaded->IsMap());
    client.OnSessionLoaded(static_cast<Brask::ConfigMapping*>(loaded.get()));
    Brask::Ptr<Brask::BaseEvent> event(new Brask::BaseEvent(Brask::QOR_APP_2, 1));
    ASSERT_TRUE(client.SendGameEventToServer(event.get(), nullptr, false));
    client.ManageSentMessagesDuringReconnect();
}

// Each test starts with one main scene holding one button, id 7, placed so that the points (50,
// 30) and (60, 40) hit it. A gesture either takes the whole route through Send or is handed
// straight to the button, which leaves the game's lookup out of the check.
class Scenes : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        scene = new TappedScene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
        button = new Button(7);
        button->SetSize(100, 40);
        // A second Ptr is made from the raw pointer here and elsewhere. That works because the
        // count belongs to the object, so both Ptrs share it.
        scene->GetRootArea()->Add(Ptr<QOR::Component>(button.get()), 20, 20);
        // An update of zero time follows the adding of components, before gestures are looked up
        // by position. The tests that add more widgets do the same.
        scene->update(0);
    }
    void TearDown() override {
        // The reverse of SetUp: the button goes first, then the game's hold on the scene, then the
        // fixture's own, all before the base fixture is torn down.
        button = nullptr;
        game->ClearScenes();
        scene = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    // The engine's path: find the accepter through the game, then hand it the event.
    // Touches are looked up under their common name, as the engine does.
    bool Send(float x, float y, const Brask::GestureEvent& event) {
        const char* name = event.Is(Brask::TouchGestureEvent_ClassName) ? Brask::TouchGestureEvent_ClassName
                                                                        : event.GetQORClassName();
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(x, y, name);
        // False means either that no accepter was found or that the accepter refused the event, so
        // a test that expects false does not tell the two apart.
        return accepter && game->ProcessGesture(accepter, &event);
    }
    static Brask::TapGestureEvent Tap(float x, float y) {
        Brask::TapGestureEvent tap;
        tap.x = x;
        tap.y = y;
        return tap;
    }
    Ptr<TappedScene> scene;
    Ptr<Button> button;
};

// An event the server has not returned must not block a tap, while a loading session must.
TEST_F(Scenes, EnabledButtonTapReachesTheSceneEvenWithAnEventOutstanding) {
    holdBackAnEvent(*game->GetNetClient());
    // Stops the test if holdBackAnEvent failed half way, since its own assertions cannot.
    ASSERT_TRUE(game->GetNetClient()->IsSomeEventNotReturned());
    EXPECT_TRUE(Send(50, 30, Tap(50, 30)));
    EXPECT_EQ(scene->taps, std::vector<int>{7});
    game->GetNetClient()->CloseSession();

    session->SetIsLoading(true);
    EXPECT_FALSE(Send(50, 30, Tap(50, 30))) << "no gesture while the session loads";
    session->SetIsLoading(false);
    // Read after loading has ended: the one tap is that of the first Send, so the refused tap was
    // dropped and not kept for later.
    EXPECT_EQ(scene->taps.size(), 1u);
}

TEST_F(Scenes, ButtonStatesAndTouches) {
    Brask::TouchStartGestureEvent start;
    Brask::TouchEndGestureEvent end;
    start.x = end.x = 50;
    start.y = end.y = 30;

    // Activated survives a touch start and a touch end, although the button takes both and returns
    // true. The move to (500, 300), off the button, is refused and still puts the button back to
    // Normal, so a move away also ends the latch.
    button->SetActivated(true);
    EXPECT_TRUE(button->onTouchStart(0, 50, 30));
    EXPECT_EQ(button->GetState(), Button::Activated) << "a latched button ignores touches";
    EXPECT_TRUE(button->onTouchEnd(0, 50, 30));
    EXPECT_EQ(button->GetState(), Button::Activated);
    EXPECT_TRUE(button->onTap(50, 30));
    EXPECT_FALSE(button->onTouchMove(0, 500, 300));
    EXPECT_EQ(button->GetState(), Button::Normal);

    // The same two handlers, now reached through the game's lookup and from the Normal state,
    // where a touch does change the state.
    EXPECT_TRUE(Send(50, 30, start));
    EXPECT_EQ(button->GetState(), Button::Pressed);
    EXPECT_TRUE(Send(50, 30, end));
    EXPECT_EQ(button->GetState(), Button::Normal);

    button->SetDisabled(true);
    // Removes what the direct tap above may have left, so the list can show that a disabled button
    // adds nothing.
    scene->taps.clear();
    EXPECT_FALSE(button->onTap(50, 30));
    EXPECT_FALSE(button->onTouchStart(0, 50, 30));
    EXPECT_FALSE(button->onTouchMove(0, 50, 30));
    EXPECT_FALSE(button->onTouchEnd(0, 50, 30));
    EXPECT_FALSE(Send(50, 30, Tap(50, 30)));
    EXPECT_TRUE(scene->taps.empty());
}

TEST_F(Scenes, ButtonWithADeadSceneTellsTheCurrentOne) {
    {
        // The block holds the only Ptr to this scene, so the scene dies at its end. If the button
        // kept it alive, the tap would go there and the list of the main scene would stay empty.
        Ptr<TappedScene> gone(new TappedScene());
        button->SetScene(gone.get());
    }
    EXPECT_TRUE(button->onTap(50, 30));
    EXPECT_EQ(scene->taps, std::vector<int>{7});
}

TEST_F(Scenes, StateWithoutTextureDrawsTheNormalOneInItsOwnTint) {
    Ptr<Brask::Texture> normal = SolidTexture(4, 4, CIwColour(255, 255, 255, 255));
    button->SetupGraphicsState(Button::Normal, normal.get(), CIwColour(255, 255, 255, 255));
    // No texture of its own, but a tint that differs from the white of Normal. Had the tint come
    // from Normal along with the texture, the red and green checked below would be 255.
    button->SetupGraphicsState(Button::Pressed, nullptr, CIwColour(128, 64, 32, 255));
    button->SetState(Button::Pressed);
    std::vector<ComponentTest::Quad> quads = Draw(Ptr<QOR::Component>(button.get()));
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NE(quads[0].texture, UINT16_MAX) << "drawn with the normal texture";
    // The tolerance of 1 leaves room for rounding: 128 and 64 may come out as 127 and 63.
    EXPECT_NEAR(quads[0].Colour().r, 127, 1);
    EXPECT_NEAR(quads[0].Colour().g, 63, 1);

    // Without a texture in Normal the pressed state has nothing to fall back on, and no quad is
    // drawn at all.
    button->SetupGraphicsState(Button::Normal, nullptr, CIwColour(255, 255, 255, 255));
    EXPECT_TRUE(Draw(Ptr<QOR::Component>(button.get())).empty());
}

TEST_F(Scenes, CaptionOffsetKeepsOnlyOffsetsBelowHalfTheSize) {
    button->SetCaptionText("Build");
    // The button is 100 by 40, so the limits are 50 and 20, and each axis is judged alone: 60 is
    // dropped to 0, 10 is kept. The caption loses the offset on both sides, giving a width of 100
    // - 2 * 0 = 100 and a height of 40 - 2 * 10 = 20.
    button->SetCaptionOffset(60, 10);
    EXPECT_EQ(button->GetCaptionOffset().x, 0);
    EXPECT_EQ(button->GetCaptionOffset().y, 10);
    EXPECT_EQ(button->GetCaption()->GetWidth(), 100);
    EXPECT_EQ(button->GetCaption()->GetHeight(), 20);
}

TEST_F(Scenes, CaptionButtonFromTheHelperTakesItsTextSize) {
    Ptr<Button> made;
    QOR::ButtonUtils::CreateButtonHelper(scene->GetRootArea(), made, 3, "", "Trade", 0,
                                         CIwColour(255, 255, 255, 255), 200, 100, true, nullptr);
    ASSERT_TRUE(made);
    made->SetCaptionFont(sans);
    // The size is cleared first, so that the width found afterwards can only come from the text.
    made->SetSize(0, 0);
    made->AutoAdjustSize();
    EXPECT_FLOAT_EQ(made->GetWidth(), made->GetCaption()->GetTextWidth());
    // Without this the comparison above would also pass with both widths at 0.
    EXPECT_GT(made->GetWidth(), 0);
    EXPECT_EQ(made->GetLook(Button::Pressed).tint.r, 150);
}

TEST_F(Scenes, AHelperCaptionStartsWhiteAndTakesItsColourAtTheFirstStateChange) {
    Ptr<Button> made;
    QOR::ButtonUtils::CreateButtonHelper(scene->GetRootArea(), made, 4, "", "Trade", 0, CIwColour(10, 20, 30, 255),
                                         200, 100, false, nullptr);
    ASSERT_TRUE(made && made->GetCaption());
    // This has to be read before any touch. The touch start then sets the pressed grey of 150, and
    // only the touch end, back in Normal, brings the colour given to the helper.
    EXPECT_EQ(made->GetCaption()->GetTextColor(), CIwColour(255, 255, 255, 255));
    EXPECT_TRUE(made->onTouchStart(0, 200, 100));
    EXPECT_EQ(made->GetCaption()->GetTextColor(), CIwColour(150, 150, 150, 255));
    EXPECT_TRUE(made->onTouchEnd(0, 200, 100));
    EXPECT_EQ(made->GetCaption()->GetTextColor(), CIwColour(10, 20, 30, 255));
}

TEST_F(Scenes, TouchOnAnotherWidgetClearsTheFocusButMouseOverNever) {
    Ptr<WidgetTest::FocusWidget> focused(new WidgetTest::FocusWidget()), other(new WidgetTest::FocusWidget());
    scene->GetRootArea()->Add(Ptr<QOR::Component>(focused.get()), 200, 200);
    scene->GetRootArea()->Add(Ptr<QOR::Component>(other.get()), 300, 100);
    // The other widget refuses touches, so the result of Send is not checked below; only the focus
    // counts.
    other->AcceptTouch(false);
    scene->update(0);
    ASSERT_TRUE(focused->SetFocus(true));

    Brask::MouseoverGestureEvent over;
    // Handed to the scene directly, with the other widget as accepter, so the event surely arrives
    // and the focus is kept in spite of it.
    scene->ProcessGesture(other.get(), &over);
    EXPECT_TRUE(focused->IsFocused());
    Brask::TouchStartGestureEvent touch;
    touch.x = 320;
    touch.y = 120;
    Send(320, 120, touch);
    EXPECT_FALSE(focused->IsFocused());

    ASSERT_TRUE(focused->SetFocus(true));
    // Only the lookup is made and no event is processed after it, so it is the lookup itself that
    // clears the focus when it finds nothing.
    game->GetGestureAccepter(5, 290, Brask::TapGestureEvent_ClassName);
    EXPECT_FALSE(focused->IsFocused()) << "a tap on nothing clears the focus";
}

TEST_F(Scenes, DragKeepsTheFirstComponentAndScaleFactorFollowsTheShape) {
    Ptr<QOR::Component> first(new QOR::Component()), second(new QOR::Component());
    scene->GetRootArea()->Add(first, 10, 10);
    scene->GetRootArea()->Add(second, 100, 100);
    scene->update(0);
    scene->StartDrag(first, 15, 15);
    // A drag is already running, so this start is ignored. The first component was grabbed 5 right
    // of and 5 below its position, and that distance is kept: the pointer at (55, 35) puts it at
    // (50, 30).
    scene->StartDrag(second, 105, 105);
    EXPECT_EQ(scene->GetDraggedComponent(), first.get());
    scene->Drag(55, 35);
    EXPECT_FLOAT_EQ(first->GetX(), 50);
    EXPECT_FLOAT_EQ(first->GetY(), 30);
    // Ended with no drop target: the component stays a child of the root area.
    scene->EndDrag(nullptr);
    EXPECT_FALSE(scene->IsDragging());
    EXPECT_EQ(first->GetParent(), scene->GetRootArea());

    scene->GetRootArea()->SetSize(2048, 1536);
    // A root of 4:3 gets 1.2, twice the base factor of 0.6 that is used when there is no shape to
    // measure.
    EXPECT_FLOAT_EQ(scene->GetScaleFactor(), 1.2f);
    // Nothing to measure (no root yet, or one 0 wide): the base factor, not
    // a read through a null root or a division by zero.
    scene->GetRootArea()->SetSize(0, 1536);
    EXPECT_FLOAT_EQ(scene->GetScaleFactor(), 0.6f);
    EXPECT_FLOAT_EQ(Ptr<QOR::Scene>(new QOR::Scene())->GetScaleFactor(), 0.6f);
    // A copy, so the game's own screen stays as it was. The root area takes whole sizes, cut and
    // not rounded: 800.7 becomes 800.
    Brask::VirtualScreen screen = *game->GetVirtualScreen();
    screen.canvasWidth = 800.7f;
    screen.canvasHeight = 600.2f;
    scene->OnScreenSizeChanged(screen);
    EXPECT_EQ(scene->GetRootArea()->GetWidth(), 800);
    EXPECT_EQ(scene->GetRootArea()->GetHeight(), 600);
}

} // namespace

namespace {

// The engine takes its clock as a plain function pointer, which cannot carry state, so the time is
// a global.
uint64_t gClock = 1000;
uint64_t Clock() { return gClock; }

// A mouse click through the engine's gesture engine, whose dispatcher is
// the game object, reaches the button of the current scene.
TEST_F(Scenes, MouseClickThroughTheGestureEngineReachesTheButton) {
    Brask::GestureEngine engine;
    engine.init(false);
    engine.SetClock(&Clock);
    engine.addDispatcher(game->GetGestureDispatcher());
    s3ePointerEvent press{S3E_POINTER_BUTTON_SELECT, 1, 60, 40, 0};
    s3ePointerEvent release{S3E_POINTER_BUTTON_SELECT, 0, 60, 40, 0};
    Brask::GestureEngine::singleTouchButtonCB(&press, &engine);
    // Clock and update step move by the same 50, so both of the engine's sources of time agree.
    gClock += 50;
    engine.update(50);
    EXPECT_EQ(button->GetState(), Button::Pressed) << "the touch start pressed it";
    Brask::GestureEngine::singleTouchButtonCB(&release, &engine);
    // Twenty steps of 50 give the engine 1,000 after the release to settle on a tap. The exact
    // comparison below also fails if the click is reported twice.
    for (int i = 0; i < 20; ++i) {
        gClock += 50;
        engine.update(50);
    }
    EXPECT_EQ(scene->taps, std::vector<int>{7});
    EXPECT_EQ(button->GetState(), Button::Normal);
    // The dispatcher belongs to the game, which outlives this local engine, so it is taken out
    // before the engine is released.
    engine.removeDispatcher(game->GetGestureDispatcher());
    engine.release();
}

} // namespace
