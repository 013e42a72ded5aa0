// Arrows laid out from their destination and steered by their dragging
// component; billboards projected through their camera onto the plane.
#include "WidgetFixture.h"

#include "BraskBaseGame.h"
#include "QORArrow.h"
#include "QORBillboard.h"

#include <cmath>
#include <limits>

using Brask::Ptr;
using QOR::Area;
using QOR::Arrow;
using QOR::Billboard;
using QOR::Component;

namespace {

class Arrows : public WidgetTest::Fixture {};

TEST_F(Arrows, LengthAngleAndPartsFollowTheDestination) {
    struct Case {
        CIwFVec2 destination;
        float length;
    };
    // The length is the distance to the destination: 30, 40 gives 50 and -6, 8 gives 10. The zero
    // case checks that an arrow with no direction still gets a defined layout.
    for (const Case c : {Case{CIwFVec2(30, 40), 50}, Case{CIwFVec2(-6, 8), 10}, Case{CIwFVec2(0, 0), 0}}) {
        Ptr<Arrow> arrow(new Arrow(c.destination, "", ""));
        arrow->SetHeadSize(20, 24);
        EXPECT_FLOAT_EQ(arrow->GetWidth(), c.length);
        EXPECT_FLOAT_EQ(arrow->GetHeight(), 24) << "the larger of body and head";
        // Y grows downwards on the screen, so it is negated to get the angle.
        EXPECT_FLOAT_EQ(arrow->GetAngle(), std::atan2(-c.destination.y, c.destination.x));
        // The head's width is taken off without a lower limit: for length 50 the body is 30 wide,
        // but for length 10 it is -10, and for length 0 it is -20.
        EXPECT_FLOAT_EQ(arrow->GetBody()->GetWidth(), c.length - 20);
        EXPECT_FLOAT_EQ(arrow->GetHead()->GetX(), c.length - 20);
        // An offset of 2 inside the height of 24 corresponds to a body 20 high, since (24 - 20) /
        // 2 = 2.
        EXPECT_FLOAT_EQ(arrow->GetBody()->GetY(), 2) << "centred vertically";
        EXPECT_FLOAT_EQ(arrow->touchExtension[1], 10);
        EXPECT_FLOAT_EQ(arrow->touchExtension[3], 10);
    }
}

TEST_F(Arrows, ACentredArrowStartsHalfwayAndWidensItsParentsHitArea) {
    Ptr<Component> parent(new Component());
    Ptr<Arrow> arrow(new Arrow(CIwFVec2(30, -40), "", ""));
    parent->Add(Ptr<Component>(arrow.get()));
    // With the pivot in the middle, the parts shift right by half the length of 50, so the body
    // starts at 25 and the head at 25 + 50 - 20 = 55.
    arrow->SetPivot(0.5f, 0.5f);
    arrow->SetHeadSize(20, 20);
    EXPECT_FLOAT_EQ(arrow->GetBody()->GetX(), 25);
    EXPECT_FLOAT_EQ(arrow->GetHead()->GetX(), 25 + 50 - 20);
    EXPECT_FLOAT_EQ(arrow->touchExtension[2], 25 + 20);
    // The parent's hit area must cover a child that reaches outside it. The tip lies 40 above, and
    // the head's size of 20 is added as a margin.
    EXPECT_FLOAT_EQ(parent->touchExtension[1], 40 + 20) << "room above for a tip above";
    EXPECT_FLOAT_EQ(parent->touchExtension[2], 50 + 100);
    // The tip does not point down, so below there is only the margin of 20.
    EXPECT_FLOAT_EQ(parent->touchExtension[3], 20);
}

TEST_F(Arrows, TheDraggingComponentMovesTheTipAndOutlivesNothing) {
    Ptr<Area> root = Root();
    Ptr<Arrow> arrow(new Arrow(CIwFVec2(100, 0), "", ""));
    root->Add(Ptr<Component>(arrow.get()), 50, 60);
    EXPECT_FALSE(Ptr<Arrow>(new Arrow(CIwFVec2(1, 1), "", ""))->GetDraggingComponent(CIwFVec2(0, 0)))
        << "an arrow without a parent has nowhere to hold it";

    // The handle sits in a holder, which is added beside the arrow under the same parent and
    // placed at the arrow's position of 50, 60. The touched point 70, 80 therefore becomes the
    // offset 20, 20.
    Ptr<Arrow::DraggingComponent> handle = arrow->GetDraggingComponent(CIwFVec2(70, 80));
    ASSERT_TRUE(handle);
    Component* holder = handle->GetParent();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->GetParent(), root.get());
    EXPECT_FLOAT_EQ(holder->GetX(), 50);
    EXPECT_FLOAT_EQ(handle->offset.x, 20) << "the point in the holder's space";
    EXPECT_FLOAT_EQ(handle->offset.y, 20);
    // The position is added to the offset to give the new destination: 10 + 20 = 30 and -60 + 20 =
    // -40, which makes the arrow 50 long.
    handle->SetPosition(10, -60);
    EXPECT_FLOAT_EQ(arrow->GetDestination().x, 30);
    EXPECT_FLOAT_EQ(arrow->GetDestination().y, -40);
    EXPECT_FLOAT_EQ(arrow->GetWidth(), 50);

    // An arrow has one handle at a time. Asking again detaches the earlier one with its holder, so
    // the root is left with the arrow and the new holder.
    Ptr<Arrow::DraggingComponent> second = arrow->GetDraggingComponent(CIwFVec2(0, 0));
    const float placed = second->GetX();
    EXPECT_FLOAT_EQ(placed, arrow->GetHead()->GetX()) << "at the head";
    EXPECT_EQ(handle->GetParent(), nullptr) << "the earlier handle and its holder left";
    EXPECT_EQ(root->GetChildren().size(), 2u);

    arrow->RemoveFromParent();
    // This was the last reference to the arrow, while the handle lives on through its own Ptr.
    // Moving it must then neither reach the freed arrow nor change the handle's position.
    arrow = nullptr;
    second->SetPosition(5, 5); // the arrow is gone: nothing to steer
    EXPECT_FLOAT_EQ(second->GetX(), placed) << "the handle itself never moves";
}

// Projects a point to (x + 100, y + 50) unless told it cannot, with a
// settable scale.
class TestCamera : public Brask::Camera {
public:
    TestCamera() : Brask::Camera(Brask::GetGame()->GetVirtualScreen()) {}
    void Update(float) override {}
    float GetScale(CIwFVec3, bool) const override { return scale; }
    void RecalculateMatrices(Brask::VirtualScreen&, bool) override {}
    CIwFVec2 WorldToScreenCoords(CIwFVec3 p, bool) override {
        // The depth plays no part in this projection. It is recorded so that tests can see which
        // depth the billboard passed in.
        lastZ = p.z;
        // An infinite coordinate is how the camera reports a point that it cannot project.
        if (unprojectable)
            return CIwFVec2(std::numeric_limits<float>::infinity(), 0);
        return CIwFVec2(p.x + 100, p.y + 50);
    }
    float scale = 1;
    bool unprojectable = false;
    float lastZ = 0;
};

class Billboards : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        plane = Root();
        // The plane is static and shared by all billboards. It must be set before a billboard is
        // added, or the billboard is refused.
        Billboard::_projectionPlane = Ptr<Component>(plane.get());
        world = Root();
        camera = new TestCamera();
        world->SetCamera(camera.get());
    }
    void TearDown() override {
        // A static pointer would outlive the test and keep this plane for the next one, so it is
        // cleared before the base fixture shuts down.
        Billboard::_projectionPlane = nullptr;
        plane = nullptr;
        world = nullptr;
        camera = nullptr;
        WidgetTest::Fixture::TearDown();
    }
    // The billboard goes into the world, while its container with the content goes onto the
    // projection plane. At 10, 20 the test camera projects it to 110, 70.
    Ptr<Billboard> Make(Billboard::ScalingBehavior behaviour) {
        Ptr<Area> content(Area::CreateColor(200, 0, 0, 255));
        content->SetSize(40, 20);
        Ptr<Billboard> billboard(new Billboard(Ptr<Component>(content.get()), behaviour));
        billboard->AddTo(Ptr<Component>(world.get()), 10, 20);
        return billboard;
    }

    Ptr<Area> plane;
    Ptr<Area> world;
    Ptr<TestCamera> camera;
};

TEST_F(Billboards, TheContentScalesByItsBehaviour) {
    struct Case {
        Billboard::ScalingBehavior behaviour;
        float projected;
        float scale;
    };
    // Halfway towards one turns 0.4 into (0.4 + 1) / 2 = 0.7 but leaves 1.5 alone, so only scales
    // below one are softened. The square root of 0.25 is 0.5, and without scaling the result is 1
    // whatever the camera says.
    const Case cases[] = {
        {Billboard::SCALE_PROJECTED, 0.4f, 0.4f},  {Billboard::SCALE_HALF_TOWARDS_ONE, 0.4f, 0.7f},
        {Billboard::SCALE_HALF_TOWARDS_ONE, 1.5f, 1.5f}, {Billboard::SCALE_SQRT, 0.25f, 0.5f},
        {Billboard::SCALE_NONE, 0.25f, 1},
    };
    for (const Case& c : cases) {
        Ptr<Billboard> billboard = Make(c.behaviour);
        camera->scale = c.projected;
        Frame(world);
        EXPECT_FLOAT_EQ(billboard->GetContainer()->GetScaleX(), c.scale) << c.behaviour;
        EXPECT_FLOAT_EQ(billboard->GetContainer()->GetScaleY(), c.scale) << c.behaviour;
        // The flip negates the horizontal scale only, on top of whatever the behaviour produced.
        billboard->flipX = true;
        Frame(world);
        EXPECT_FLOAT_EQ(billboard->GetContainer()->GetScaleX(), -c.scale) << "flipped";
        EXPECT_FLOAT_EQ(billboard->GetContainer()->GetScaleY(), c.scale);
        // Each pass removes its billboard, so the check after the loop finds the plane empty only
        // if every container left too.
        billboard->RemoveFromParent();
    }
    EXPECT_TRUE(plane->GetChildren().empty()) << "containers leave with their billboards";
}

TEST_F(Billboards, AnUnprojectablePointHidesTheContentUntilItProjectsAgain) {
    Ptr<Billboard> billboard = Make(Billboard::SCALE_NONE);
    ASSERT_EQ(billboard->GetContainer()->GetParent(), plane.get());
    billboard->positionZ = 7;
    Frame(world);
    Frame(world); // the place set before the first frame shows from the second
    EXPECT_TRUE(billboard->GetContainer()->IsVisible());
    EXPECT_FLOAT_EQ(billboard->GetContainer()->GetX(), 110);
    EXPECT_FLOAT_EQ(billboard->GetContainer()->GetY(), 70);
    EXPECT_FLOAT_EQ(camera->lastZ, 7);

    camera->unprojectable = true;
    // Hiding takes effect within one frame, and the container is parked at -1, -1. Showing it
    // again below takes two, because a newly set place is used from the second frame on.
    Frame(world);
    EXPECT_FALSE(billboard->GetContainer()->IsVisible());
    EXPECT_FLOAT_EQ(billboard->GetContainer()->GetX(), -1);
    EXPECT_FLOAT_EQ(billboard->GetContainer()->GetY(), -1);

    camera->unprojectable = false;
    // The new place projects to 30 + 100 = 130 and 40 + 50 = 90, which shows that the position set
    // while hidden is not lost.
    billboard->SetPosition(30, 40);
    Frame(world);
    Frame(world);
    EXPECT_TRUE(billboard->GetContainer()->IsVisible());
    EXPECT_FLOAT_EQ(billboard->GetContainer()->GetX(), 130);
    EXPECT_FLOAT_EQ(billboard->GetContainer()->GetY(), 90);
}

TEST_F(Billboards, WithoutAProjectionPlaneABillboardIsRefused) {
    Billboard::_projectionPlane = nullptr;
    Ptr<Billboard> billboard(new Billboard(Ptr<Component>(new Component()), Billboard::SCALE_NONE));
    // AddTo gives up before anything is attached, so neither the billboard nor its container ends
    // up with a parent.
    billboard->AddTo(Ptr<Component>(world.get()));
    EXPECT_EQ(billboard->GetParent(), nullptr);
    EXPECT_EQ(billboard->GetContainer()->GetParent(), nullptr);
}

TEST_F(Billboards, ABillboardThatLeavesItsSceneLeavesNoContentOnTheScreen) {
    // Taken out of its tree by AddTo(null): the container is not put back.
    Ptr<Billboard> moved = Make(Billboard::SCALE_NONE);
    ASSERT_EQ(moved->GetContainer()->GetParent(), plane.get());
    moved->AddTo(Ptr<Component>());
    EXPECT_EQ(moved->GetParent(), nullptr);
    EXPECT_EQ(moved->GetContainer()->GetParent(), nullptr) << "left on the plane";

    // Destroyed with the tree it was in: its container leaves the plane too.
    Ptr<Billboard> held = Make(Billboard::SCALE_NONE);
    // This reference keeps the container alive after its billboard is destroyed, so that its
    // parent can still be checked.
    Ptr<Component> container(held->GetContainer());
    ASSERT_EQ(container->GetParent(), plane.get());
    held = nullptr;
    // With the local reference gone the tree holds the last one, so this call destroys the
    // billboard instead of just detaching it.
    world->RemoveAllChildren();
    EXPECT_EQ(container->GetParent(), nullptr) << "a dead billboard's content stays drawn";
    EXPECT_TRUE(plane->GetChildren().empty());
}

TEST_F(Billboards, TheDepthAnimatesThroughItsOwnChannel) {
    Ptr<Billboard> billboard = Make(Billboard::SCALE_NONE);
    billboard->BeginAnimation();
    // The value set between BeginAnimation and AddAnimationKeyframe becomes the target. The depth
    // then runs from 0 to 10 in one second, so 500 ms gives 5.
    billboard->positionZ = 10;
    billboard->AddAnimationKeyframe(1.0f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    Frame(world, 500);
    EXPECT_NEAR(billboard->animatedZ, 5, 0.01);
    Frame(world, 600);
    // These 600 ms carry the animation past its end, yet the camera still sees 5: a frame projects
    // with the depth left by the frame before. The two short frames that follow bring the final 10
    // to the camera.
    EXPECT_NEAR(camera->lastZ, 5, 0.01) << "the shown depth while the animation plays";
    Frame(world, 16);
    Frame(world, 16);
    EXPECT_FLOAT_EQ(camera->lastZ, 10);
    EXPECT_FLOAT_EQ(billboard->animatedZ, 10);
}

} // namespace
