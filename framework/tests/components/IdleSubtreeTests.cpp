// Every component is updated on every frame, also inside a subtree that
// rests, and a rest costs nothing: a change made deep inside a resting
// subtree is updated and drawn on the very next frame, an animation started
// there runs from that frame, and a component with its own per-frame work
// keeps its tree from resting until the work is done.
#include "ComponentFixture.h"
#include "BraskCamera3D.h"
#include "QORArea.h"
#include "QORUIComponent.h"
#include "BraskGestureEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

TEST_F(IdleSubtrees, AnIdleSubtreeIsStillUpdatedAndAMoveDeepInsideIsDrawnTheSameFrame) {
    ASSERT_TRUE(panel->IsUpdateIdle());
    ASSERT_TRUE(leaf->IsUpdateIdle());
    const int updates = leaf->updates;
    for (int i = 0; i < 5; ++i)
        Frame(root);
    EXPECT_EQ(updates + 5, leaf->updates) << "a resting subtree is updated on every frame";
    EXPECT_TRUE(panel->IsUpdateIdle());

    leaf->SetPosition(50, 60);
    EXPECT_FALSE(panel->IsUpdateIdle()) << "the mark reaches the ancestors";
    float x = 0, y = 0;
    ASSERT_TRUE(FindLeafQuad(Draw(root), x, y));
    EXPECT_EQ(10 + 20 + 50, x);
    EXPECT_EQ(10 + 20 + 60, y);
    EXPECT_EQ(updates + 6, leaf->updates);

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

TEST_F(IdleSubtrees, OwnFrameWorkKeepsTheTreeAwakeUntilItIsDone) {
    leaf->Start(100); // seven frames of 16 ms
    int frames = 0;
    while (!panel->IsUpdateIdle() && frames < 20) {
        Frame(root);
        ++frames;
    }
    EXPECT_EQ(7, frames) << "the tree rests once the work is done";
    EXPECT_LE(leaf->remainingMs, 0);
    for (int i = 0; i < 5; ++i)
        Frame(root);
    EXPECT_TRUE(panel->IsUpdateIdle());
}

// What a resting tree holds still runs on the next frame: the per-frame
// hook of a class that keeps no count of its own work, and a stopped
// callback left pending on the component (the next warp calls it).
TEST_F(IdleSubtrees, ARestingTreeStillRunsEveryUpdateAndAPendingStoppedCallback) {
    struct Ticker : Component {
        bool Update(float) override {
            ++ticks;
            return true;
        }
        int ticks = 0;
    };
    Ptr<Ticker> ticker(new Ticker());
    box->Add(Ptr<Component>(ticker));
    for (int i = 0; i < 3; ++i)
        Frame(root);
    ASSERT_TRUE(panel->IsUpdateIdle());
    const int before = ticker->ticks;
    for (int i = 0; i < 10; ++i)
        Frame(root);
    EXPECT_EQ(before + 10, ticker->ticks);

    ASSERT_TRUE(leaf->IsUpdateIdle());
    leaf->animStoppedCallback = fastdelegate::MakeDelegate(this, &IdleSubtrees::Stopped);
    Frame(root);
    EXPECT_EQ(1, stopped);
    Frame(root);
    EXPECT_EQ(1, stopped) << "called once";
}

// Whatever keeps a component at work, it is updated on every frame inside
// a tree that was idle, and its ancestors stay awake for it.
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

// A component that records, in one shared list, the resets that reached it,
// as a widget does that restores its own look and then calls the base.
class ResetCounted : public Component {
public:
    explicit ResetCounted(std::vector<const ResetCounted*>& order) : order(order) {}
    void ResetUIState() override {
        order.push_back(this);
        Component::ResetUIState();
    }
    std::vector<const ResetCounted*>& order;
};

// The reset of a state change reaches every component below, in list order
// (depth first), whatever each one holds, and clears what they hold.
TEST(UIStateReset, ReachesEveryChildInListOrder) {
    std::vector<const ResetCounted*> order;
    Ptr<ResetCounted> top(new ResetCounted(order));
    ResetCounted* quiet = new ResetCounted(order);
    ResetCounted* path = new ResetCounted(order);
    top->Add(Ptr<Component>(quiet));
    top->Add(Ptr<Component>(path));
    ResetCounted* holder = new ResetCounted(order);
    path->Add(Ptr<Component>(holder));
    Ptr<Component> deep(new Component());
    holder->Add(deep);
    ResetCounted* last = new ResetCounted(order);
    deep->Add(Ptr<Component>(last));

    top->ResetUIState();
    const std::vector<const ResetCounted*> walk{top.get(), quiet, path, holder, last};
    EXPECT_EQ(walk, order) << "nothing held: every component is still reset";

    deep->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    deep->SetVisualState(Component::Highlighted, false);
    order.clear();
    top->ResetUIState();
    EXPECT_FALSE(deep->IsAcceptingEvent(Brask::TapGestureEvent_ClassName, 0, 0));
    EXPECT_EQ(0, deep->GetVisualStates());
    EXPECT_EQ(walk, order);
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
