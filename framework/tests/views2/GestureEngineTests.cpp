// A scroll view in a scene, driven by mouse input through the engine's
// gesture engine (whose dispatcher is the game object), in frames of 16 ms.
#include "ScrollViewFixture.h"

#include "BraskGestureEngine.h"
#include "QORScene.h"
#include "s3ePointer.h"

using Brask::Ptr;
using QOR::ScrollView;
using View = ScrollViewTest::Clocked<ScrollView>;

namespace {

// Kept at file level because the engine takes a plain function as its clock. It is not reset
// between tests, so time only moves forward.
uint64_t gClock = 10000;
uint64_t Clock() { return gClock; }

class EngineScrolling : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        scene = new QOR::Scene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
        view = new View();
        scene->GetRootArea()->Add(Ptr<QOR::Component>(view.get()), 0, 0);
        view->SetSize(200, 200);
        content = new QOR::Area(QOR::Area::BgColor);
        content->SetSize(200, 10000);
        view->SetScrolledComponent(content.get());
        scene->update(0);
        engine.init(false);
        engine.SetClock(&Clock);
        engine.addDispatcher(game->GetGestureDispatcher());
    }
    // Undoes SetUp: the dispatcher leaves the engine before the engine is released, and the view
    // and content references go before the scenes are cleared.
    void TearDown() override {
        engine.removeDispatcher(game->GetGestureDispatcher());
        engine.release();
        content = nullptr;
        view = nullptr;
        game->ClearScenes();
        scene = nullptr;
        ViewsTest::Fixture::TearDown();
    }
    // Moves the clock before either update, so the engine and the view read the same time within a
    // frame. The clock advances by whole milliseconds only.
    void Tick(float ms = 16) {
        gClock += uint64_t(ms);
        view->now = gClock;
        engine.update(ms);
        scene->update(ms);
    }
    void Button(bool pressed, int x, int y) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, x, y, 0};
        // Calls the engine's pointer callback directly, with the engine as its user data.
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
    void Move(int x, int y) {
        s3ePointerMotionEvent e{x, y, 0};
        Brask::GestureEngine::singleTouchMotionCB(&e, &engine);
    }

    Brask::GestureEngine engine;
    Ptr<QOR::Scene> scene;
    Ptr<View> view;
    Ptr<QOR::Area> content;
};

TEST_F(EngineScrolling, ASwipeDragsThenFlings) {
    // Tick sets the view's time only after the press, so it has to be set here first.
    view->now = gClock;
    Button(true, 100, 180);
    Tick();
    // The moves come 16, 32 and 48 ms after the press and the release at 64 ms; 180 - 132 = 48 is
    // scrolled in full.
    for (int y : {164, 148, 132}) {
        Move(100, y);
        Tick();
    }
    EXPECT_FLOAT_EQ(48, view->GetScrollOffset().y) << "the content follows the finger";
    Button(false, 100, 132);
    Tick();
    // 48 units over the 64 ms from the press to the release: 750 units per second.
    EXPECT_EQ(ScrollView::Animating, view->GetState()) << "released at 750 units per second";
    // 60 frames of 16 ms give the fling 960 ms to come to rest.
    for (int i = 0; i < 60; ++i)
        Tick();
    EXPECT_EQ(ScrollView::Idle, view->GetState());
    EXPECT_GT(view->GetScrollOffset().y, 48 + 100) << "the fling carries the content on";
}

} // namespace
