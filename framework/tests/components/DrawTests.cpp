// Drawing a tree: what is drawn and where, layers and their inheritance,
// colours multiplied down the tree, clipping and particle effects.
#include "ComponentFixture.h"

#include "BraskParticleEffect.h"

using Brask::Ptr;
using ComponentTest::Quad;
using QOR::Area;
using QOR::Component;

namespace {

class ComponentDraw : public ComponentTest::Fixture {};

// The area is opaque white, so a quad's colour comes from the tints above it. x and y are in the
// parent's space. Callers may drop the result, because the parent keeps the child.
Ptr<Area> ColourArea(Ptr<Component> parent, float x, float y, float w, float h) {
    Ptr<Area> area(Area::CreateColor(255, 255, 255, 255));
    area->SetSize(w, h);
    parent->Add(Ptr<Component>(area), x, y);
    return area;
}

// An effect that stays alive and counts its frames and draws.
class Sparks : public Brask::ParticleEffect {
public:
    void update(float seconds) override { time += seconds; }
    void draw(Brask::Renderer*) override { ++draws; }
    // The limit is strict: after 500 ms the effect is still running, and after 600 ms more its
    // time is 1.1 and it counts as complete.
    bool isComplete() const override { return time > 1.0f; }
    float time = 0;
    int draws = 0;
};

} // namespace

TEST_F(ComponentDraw, ChildrenDrawInTheirParentsSpaceAndNothingWithoutSize) {
    Ptr<Area> root = Root();
    Ptr<Area> panel = ColourArea(root, 100, 50, 200, 100);
    ColourArea(panel, 10, 20, 30, 40);
    // Height alone is not enough: with width 0 neither this area nor its 10 x 10 child gives a
    // quad, so four areas make two quads.
    Ptr<Area> empty = ColourArea(panel, 0, 0, 0, 40);
    ColourArea(empty, 0, 0, 10, 10); // under a component of width 0: never drawn
    std::vector<Quad> quads = Draw(root);
    ASSERT_EQ(2u, quads.size());
    EXPECT_FLOAT_EQ(100, quads[0].Left());
    EXPECT_FLOAT_EQ(300, quads[0].Right());
    // Positions add down the tree: left is 100 + 10 = 110 and top is 50 + 20 = 70, then the size
    // 30 x 40 gives right 140 and bottom 110.
    EXPECT_FLOAT_EQ(110, quads[1].Left());
    EXPECT_FLOAT_EQ(70, quads[1].Top());
    EXPECT_FLOAT_EQ(140, quads[1].Right());
    EXPECT_FLOAT_EQ(110, quads[1].Bottom());

    panel->SetVisible(false);
    EXPECT_TRUE(Draw(root).empty()) << "a hidden child is skipped with its subtree";
}

TEST_F(ComponentDraw, LayersAreClampedInheritedAndShiftedWithTheSubtree) {
    Component c;
    // Pairs of the layer set and the layer stored. Values are held within -1 to 7, but
    // LAYER_INHERIT passes through unchanged, since clamping it would lose the mark that the layer
    // comes from the parent.
    const std::pair<int, int> clamps[] = {{12, 7}, {-5, -1}, {3, 3}, {Component::LAYER_INHERIT, Component::LAYER_INHERIT}};
    for (auto [set, stored] : clamps) {
        c.SetDrawLayer(set);
        EXPECT_EQ(stored, c.drawLayer) << set;
    }
    Ptr<Component> root(new Component());
    Ptr<Component> child = root->Add(Ptr<Component>(new Component()));
    EXPECT_EQ(0, child->GetDrawLayer(Component::LAYER_INHERIT));
    EXPECT_EQ(1, child->GetAnimLayer(Component::LAYER_INHERIT));
    EXPECT_EQ(5, child->GetDrawLayer(5)) << "the fallback comes before the ancestors";

    root->SetDrawLayer(2);
    // The root goes from 2 to 3. The child ends with a layer of its own, 3 + 1 = 4, so it no
    // longer inherits afterwards.
    root->UpperDrawLayer(1);
    EXPECT_EQ(3, root->drawLayer);
    EXPECT_EQ(4, child->drawLayer) << "the inheriting child takes the new layer, then moves once more";
    // 3 - 10 would be -7, which the clamp raises to -1.
    root->LowerDrawLayer(10);
    EXPECT_EQ(-1, root->drawLayer);
}

TEST_F(ComponentDraw, TheLayerAndTheSceneDepthMakeTheSortKey) {
    Ptr<Area> root = Root();
    Ptr<Area> low = ColourArea(root, 0, 0, 10, 10);
    Ptr<Area> high = ColourArea(root, 0, 0, 10, 10);
    high->SetDrawLayer(5);
    Ptr<Area> inheriting = ColourArea(high, 0, 0, 5, 5);
    std::vector<Quad> quads = Draw(root, 2);
    ASSERT_EQ(3u, quads.size());
    // Draw reads the key from the top byte of the recorded depth. The high hex digit is the scene
    // depth and the low one is the layer plus one, so layer 0 gives 1 and layer 5 gives 6.
    EXPECT_EQ(0x21, quads[0].sortKey) << "depth 2, layer 0";
    EXPECT_EQ(0x26, quads[1].sortKey) << "depth 2, layer 5";
    EXPECT_EQ(0x26, quads[2].sortKey) << "the child draws on its parent's layer";
}

TEST_F(ComponentDraw, ColoursMultiplyDownTheTreeAndFadeKeepsAlpha) {
    Ptr<Area> root = Root();
    Ptr<Component> parent = root->Add(Ptr<Component>(new Component()));
    parent->SetSize(100, 100);
    parent->SetColor(CIwColour(128, 128, 128, 255));
    Ptr<Component> child = parent->Add(Ptr<Component>(new Component()));
    child->SetSize(100, 100);
    child->SetColor(CIwColour(255, 255, 255, 128));
    Frame(root); // the set colours become the shown ones
    Component::DrawParams params;
    // The parent's result is handed on as the incoming colour, just as a draw passes it down. The
    // child then multiplies only its own colour in: rgb stays 128 and alpha becomes 128.
    params.color = parent->ApplyComponentColor(params.color);
    EXPECT_EQ(CIwColour(128, 128, 128, 128), child->ApplyComponentColor(params.color));
    child->SetVisualState(Component::Faded, false);
    // Fading takes rgb from 128 to 102, about four fifths, and leaves alpha at 128.
    EXPECT_EQ(CIwColour(102, 102, 102, 128), child->ApplyComponentColor(params.color));

    // Drawn: premultiplied on the way to the renderer.
    Ptr<Area> area = ColourArea(child, 0, 0, 10, 10);
    std::vector<Quad> quads = Draw(root);
    ASSERT_EQ(1u, quads.size());
    // Faded, times the area's white background (a shift by 8), premultiplied.
    const int rgb = (102 * 255 >> 8) * (128 * 255 >> 8) / 255;
    // Worked through: 102 * 255 >> 8 is 101 and 128 * 255 >> 8 is 127, so rgb is 101 * 127 / 255 =
    // 50 and alpha is 127. Each step rounds down, so the order of the operations matters to the
    // exact match.
    EXPECT_EQ(CIwColour(uint8_t(rgb), uint8_t(rgb), uint8_t(rgb), 127), quads[0].Colour());
}

TEST_F(ComponentDraw, AClipOutsideTheParentsClipHidesTheSubtree) {
    Ptr<Area> root = Root();
    Ptr<Area> window = ColourArea(root, 50, 50, 100, 100);
    window->SetClip(true, true);
    Ptr<Area> inside = ColourArea(window, 10, 10, 20, 20);
    Ptr<Area> outside = ColourArea(window, 200, 0, 50, 50);
    outside->clipEnabled = true;
    // The clip is in the area's own space. On screen it spans x 250 to 300, while the window ends
    // at x 150, so the two do not meet and the area's child is dropped with it.
    outside->clipRect = Brask::RectT<float>{0, 0, 50, 50};
    ColourArea(outside, 0, 0, 10, 10);
    std::vector<Quad> quads = Draw(root);
    ASSERT_EQ(2u, quads.size()) << "the window and its inside child only";
    for (const Quad& q : quads) {
        ASSERT_TRUE(q.hasScissor);
        EXPECT_EQ(50, q.scissor[0]);
        EXPECT_EQ(50, q.scissor[1]);
        // The scissor holds x, y, width and height, so this is the window's width of 100 and not
        // its right edge at 150. The inside child has no clip of its own and carries the window's.
        EXPECT_EQ(100, q.scissor[2]);
        EXPECT_EQ(100, q.scissor[3]);
    }
}

TEST_F(ComponentDraw, ParticleEffectsRunWithTheComponentAndNotWhileASaveLoads) {
    Ptr<Area> root = Root();
    Ptr<Area> torch = ColourArea(root, 10, 10, 10, 10);
    Ptr<Sparks> sparks(new Sparks());
    torch->AddEffect(Ptr<Brask::ParticleEffect>(sparks.get()));
    torch->GetParticleManager()->drawOrder = 6;
    Frame(root, 500);
    EXPECT_FLOAT_EQ(0.5f, sparks->time) << "advanced in seconds";
    // Draw first runs a frame of 0 ms, so the effect's time stays at 0.5 and it is still there to
    // be drawn once.
    Draw(root);
    EXPECT_EQ(1, sparks->draws);
    Frame(root, 600);
    EXPECT_FALSE(torch->GetParticleManager()->IsActive()) << "the finished effect is dropped";

    session->SetIsLoading(true);
    ASSERT_EQ(QOR::EventSession::LOADING_REPLAY, session->GetLoadingState());
    torch->AddEffect(Ptr<Brask::ParticleEffect>(new Sparks()));
    // The finished effect has already gone, so an empty list shows that the new one was not taken
    // in during loading.
    EXPECT_TRUE(torch->GetParticleManager()->GetEffects().empty());
    session->SetIsLoading(false);
}
