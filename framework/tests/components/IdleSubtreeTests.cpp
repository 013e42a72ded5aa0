// Idle subtrees are skipped by the per-frame update, and nothing waits a
// frame for it: a change made deep inside an idle subtree is updated and
// drawn on the very next frame, an animation started there runs from that
// frame, and a component with its own per-frame work keeps being updated
// until the work is done.
#include "ComponentFixture.h"
#include "BraskCamera3D.h"
#include "QORArea.h"
#include "QORUIComponent.h"
#include "BraskGestureEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;

namespace {

// A colour area that counts its updates; a count-down started by Start
// is per-frame work.
class Counted : public Area {
public:
    Counted() : Area(255, 255, 255, 255) {}
    bool Update(float dt) override {
        ++updates;
        if (remainingMs > 0)
            remainingMs -= dt;
        return true;
    }
    void Start(float ms) {
        remainingMs = ms;
        MarkForUpdate();
    }
    int updates = 0;
    float remainingMs = 0;

protected:
    bool HasFrameWork() const override { return remainingMs > 0; }
};

class IdleSubtrees : public ComponentTest::TreeFixture {
public:
    void SetUp() override {
        TreeFixture::SetUp();
        Build();
    }
    // A fresh panel > box > leaf under the root, left idle by three frames.
    void Build() {
        if (panel)
            panel->RemoveFromParent();
        panel = root->Add(Ptr<Component>(new Component()), 10, 10);
        panel->SetSize(300, 300);
        box = panel->Add(Ptr<Component>(new Component()), 20, 20);
        box->SetSize(200, 200);
        leaf = new Counted();
        leaf->SetSize(10, 10);
        box->Add(Ptr<Component>(leaf), 5, 5);
        for (int i = 0; i < 3; ++i)
            Frame(root);
    }
    void TearDown() override {
        panel = box = nullptr;
        leaf = nullptr;
        TreeFixture::TearDown();
    }
    // The leaf's quad: the one with the leaf's size, by its top-left corner.
    static bool FindLeafQuad(const std::vector<ComponentTest::Quad>& quads, float& x, float& y) {
        for (const ComponentTest::Quad& q : quads)
            if (q.Right() - q.Left() == 10.0f && q.Bottom() - q.Top() == 10.0f) {
                x = q.Left();
                y = q.Top();
                return true;
            }
        return false;
    }

    void Stopped() { ++stopped; }

    Ptr<Component> panel, box;
    Ptr<Counted> leaf;
    int stopped = 0;
};

TEST_F(IdleSubtrees, AnIdleSubtreeIsSkippedAndAMoveDeepInsideIsDrawnTheSameFrame) {
    ASSERT_TRUE(panel->IsUpdateIdle());
    ASSERT_TRUE(leaf->IsUpdateIdle());
    const int updates = leaf->updates;
    for (int i = 0; i < 5; ++i)
        Frame(root);
    EXPECT_EQ(updates, leaf->updates) << "an idle subtree is not updated";

    leaf->SetPosition(50, 60);
    EXPECT_FALSE(panel->IsUpdateIdle()) << "the mark reaches the ancestors";
    float x = 0, y = 0;
    ASSERT_TRUE(FindLeafQuad(Draw(root), x, y));
    EXPECT_EQ(10 + 20 + 50, x);
    EXPECT_EQ(10 + 20 + 60, y);
    EXPECT_EQ(updates + 1, leaf->updates);

    Frame(root);
    EXPECT_TRUE(panel->IsUpdateIdle()) << "idle again once the change is shown";
}

// Each change to the leaf of an idle tree shows after one frame.
TEST_F(IdleSubtrees, EveryKindOfChangeTakesEffectOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(IdleSubtrees&)> change;
        std::function<bool(IdleSubtrees&)> shown;
    };
    const Case cases[] = {
        {"colour", [](IdleSubtrees& t) { t.leaf->SetColor(CIwColour(9, 8, 7, 255)); },
         [](IdleSubtrees& t) { return t.leaf->animValues.color == CIwColour(9, 8, 7, 255); }},
        {"size", [](IdleSubtrees& t) { t.leaf->SetSize(30, 40); },
         [](IdleSubtrees& t) { return t.leaf->animValues.Get(Component::HEIGHT) == 40.0f; }},
        {"angle", [](IdleSubtrees& t) { t.leaf->SetAngle(0.5f); },
         [](IdleSubtrees& t) { return t.leaf->animValues.Get(Component::ANGLE) == 0.5f; }},
        {"hidden", [](IdleSubtrees& t) { t.leaf->SetVisible(false); },
         [](IdleSubtrees& t) { return !t.leaf->HasFlag(Component::FLAG_COMMITTED_VISIBLE); }},
        {"removed", [](IdleSubtrees& t) { t.leaf->SafeRemoveFromParent(); },
         [](IdleSubtrees& t) { return t.box->GetChildren().empty() && !t.leaf->GetParent(); }},
        {"new child placed",
         [](IdleSubtrees& t) { t.leaf->Add(Ptr<Component>(new Component()), 3, 4); },
         [](IdleSubtrees& t) { return t.leaf->GetChildren()[0]->animValues.Get(Component::Y) == 4.0f; }},
        {"moved to another idle parent", [](IdleSubtrees& t) { t.leaf->AddTo(t.panel, 70, 80); },
         [](IdleSubtrees& t) { return t.leaf->animValues.Get(Component::X) == 70.0f; }},
        {"animated move",
         [](IdleSubtrees& t) {
             t.leaf->BeginAnimation();
             t.leaf->SetPosition(105, 5);
             t.leaf->CommitAnimation(0.32f, Brask::ANIM_EASE_LINEAR);
         },
         [](IdleSubtrees& t) {
             const float shown = t.leaf->animValues.Get(Component::X);
             return shown > 5.0f && shown < 105.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        ASSERT_TRUE(panel->IsUpdateIdle());
        c.change(*this);
        EXPECT_FALSE(c.shown(*this)) << "not shown before the frame";
        Frame(root);
        EXPECT_TRUE(c.shown(*this));
    }
}

TEST_F(IdleSubtrees, AnAnimationStartedInsideAnIdleTreeRunsToItsEndOnTime) {
    leaf->BeginAnimation();
    leaf->SetPosition(105, 5);
    leaf->CommitAnimation(0.32f, Brask::ANIM_EASE_LINEAR);
    leaf->SetAnimationStoppedCallback(fastdelegate::MakeDelegate(this, &IdleSubtrees::Stopped), nullptr);
    // 320 ms in frames of 16 ms: twenty frames, each one showing progress.
    float last = leaf->animValues.Get(Component::X);
    int frames = 0;
    while (stopped == 0 && frames < 40) {
        Frame(root);
        ++frames;
        EXPECT_GE(leaf->animValues.Get(Component::X), last);
        last = leaf->animValues.Get(Component::X);
    }
    EXPECT_EQ(1, stopped);
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 21);
    EXPECT_EQ(105.0f, leaf->animValues.Get(Component::X));
    Frame(root);
    Frame(root);
    EXPECT_TRUE(panel->IsUpdateIdle()) << "idle once the animation is over";
}

TEST_F(IdleSubtrees, OwnFrameWorkKeepsTheComponentUpdatedUntilItIsDone) {
    const int before = leaf->updates;
    leaf->Start(100); // seven frames of 16 ms
    for (int i = 0; i < 12; ++i)
        Frame(root);
    EXPECT_EQ(before + 7, leaf->updates);
    EXPECT_LE(leaf->remainingMs, 0);
    EXPECT_TRUE(panel->IsUpdateIdle());
}

// The skip must never cost an update the full walk would make: whatever
// keeps a component at work, it is updated on every frame inside a tree
// that was idle, and its ancestors stay awake for it.
TEST_F(IdleSubtrees, EveryComponentAtWorkInsideAnIdleTreeIsUpdatedOnEveryFrame) {
    // Always at work, as particles, skeletons and scroll lists are.
    struct AlwaysWorking : Counted {
    protected:
        bool HasFrameWork() const override { return true; }
    };
    struct Case {
        const char* name;
        std::function<Counted*(IdleSubtrees&)> start;
    };
    const Case cases[] = {
        {"added with its own work",
         [](IdleSubtrees& t) {
             Counted* c = new AlwaysWorking();
             t.box->Add(Ptr<Component>(c), 0, 0);
             return c;
         }},
        {"flashing", [](IdleSubtrees& t) { t.leaf->SetVisualState(Component::Flashing, false); return t.leaf.get(); }},
        {"pulsing", [](IdleSubtrees& t) { t.leaf->SetVisualState(Component::Pulsing, false); return t.leaf.get(); }},
        {"with particles", [](IdleSubtrees& t) { t.leaf->GetParticleManager(); return t.leaf.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        ASSERT_TRUE(panel->IsUpdateIdle());
        Counted* worker = c.start(*this);
        const int before = worker->updates;
        for (int i = 0; i < 10; ++i) {
            Frame(root);
            EXPECT_FALSE(panel->IsUpdateIdle()) << "frame " << i;
        }
        EXPECT_EQ(before + 10, worker->updates);
    }
}

TEST_F(IdleSubtrees, AChangeMadeByAChildsUpdateToItsParentIsNotLost) {
    // The leaf moves its parent while being updated: the parent's own
    // update has already run, so the parent must stay awake for the next.
    struct Mover : Counted {
        bool Update(float dt) override {
            if (moveParent) {
                moveParent = false;
                GetParent()->SetPosition(33, 44);
            }
            return Counted::Update(dt);
        }
        bool moveParent = false;
    };
    Ptr<Mover> mover(new Mover());
    box->Add(Ptr<Component>(mover), 0, 0);
    for (int i = 0; i < 3; ++i)
        Frame(root);
    mover->moveParent = true;
    mover->MarkForUpdate();
    Frame(root);
    EXPECT_FALSE(box->IsUpdateIdle());
    Frame(root);
    EXPECT_EQ(33.0f, box->animValues.Get(Component::X));
}

// A card's own orbit camera at rest lets its tree rest; a tilt started on the
// camera alone wakes the tree and runs to its end; a dropped component no
// longer hears from the camera.
TEST_F(IdleSubtrees, AnOwnCameraAtRestLetsTheTreeRestAndItsAnimationWakesIt) {
    Ptr<Brask::Camera3D> camera(new Brask::Camera3D(game->GetVirtualScreen()));
    leaf->SetCamera(camera.get());
    for (int i = 0; i < 3; ++i)
        Frame(root);
    EXPECT_TRUE(panel->IsUpdateIdle()) << "a camera at rest is no work";

    camera->BeginAnimation(false);
    camera->logical.theta = 40;
    camera->CommitAnimation(0.16f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    EXPECT_FALSE(panel->IsUpdateIdle()) << "the camera's change reaches the ancestors";
    Frame(root);
    EXPECT_GT(camera->current.theta, 0.0f) << "the tilt shows from the next frame";
    for (int i = 0; i < 20 && !panel->IsUpdateIdle(); ++i)
        Frame(root);
    EXPECT_EQ(40.0f, camera->current.theta);
    EXPECT_TRUE(panel->IsUpdateIdle());

    leaf->SetCamera(nullptr);
    leaf->RemoveFromParent();
    leaf = nullptr;
    Frame(root);
    Frame(root);
    ASSERT_TRUE(panel->IsUpdateIdle());
    camera->SetDirty();
    EXPECT_TRUE(panel->IsUpdateIdle()) << "the camera's hook left with its component";
}

// A component that counts the resets that reached it.
class ResetCounted : public Component {
public:
    void ClearAcceptingEvent() override {
        ++resets;
        Component::ClearAcceptingEvent();
    }
    int resets = 0;
};

// The reset of a state change walks down only to components that hold
// gesture names, visual states or widgets, and clears them all.
TEST(UIStateReset, ReachesEveryHolderAndSkipsTheRest) {
    Ptr<ResetCounted> top(new ResetCounted());
    ResetCounted* quiet = new ResetCounted();
    ResetCounted* path = new ResetCounted();
    top->Add(Ptr<Component>(quiet));
    top->Add(Ptr<Component>(path));
    ResetCounted* holder = new ResetCounted();
    path->Add(Ptr<Component>(holder));
    Ptr<Component> deep(new Component());
    holder->Add(deep);

    top->ResetUIState();
    EXPECT_EQ(1, top->resets);
    EXPECT_EQ(0, quiet->resets + path->resets + holder->resets) << "nothing held: no walk below the root";

    deep->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    deep->SetVisualState(Component::Highlighted, false);
    top->ResetUIState();
    EXPECT_FALSE(deep->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    EXPECT_EQ(0, deep->GetVisualStates());
    EXPECT_EQ(1, path->resets);
    EXPECT_EQ(1, holder->resets);
    EXPECT_EQ(0, quiet->resets) << "a sibling that held nothing is skipped";
    top->ResetUIState();
    EXPECT_EQ(1, holder->resets) << "once cleared, the subtree is skipped again";

    // A subtree that took a gesture name while detached is reached once added.
    Ptr<Component> loose(new Component());
    Ptr<Component> looseChild(new Component());
    loose->Add(looseChild);
    looseChild->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    quiet->Add(loose);
    top->ResetUIState();
    EXPECT_FALSE(looseChild->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    EXPECT_EQ(1, quiet->resets);
}

TEST(UIStateReset, WidgetsAreResetEveryTime) {
    Ptr<Component> top(new Component());
    Ptr<Component> box(new Component());
    top->Add(box);
    QOR::UIComponent* widget = new QOR::UIComponent();
    box->Add(Ptr<Component>(widget));
    for (int round = 0; round < 2; ++round) {
        widget->Enable();
        top->ResetUIState();
        EXPECT_FALSE(widget->IsEnabled()) << "round " << round;
    }
}

} // namespace
