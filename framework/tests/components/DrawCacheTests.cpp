// A subtree that draws what it drew before repeats its recorded output
// instead of drawing again: the frames it gives are exactly those of a full
// draw (every submission, vertex and index the same), and any change inside
// it, above it or in what it is drawn into shows on the very frame after
// the change.
#include "ComponentFixture.h"
#include "QORArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;

namespace {

// One submission as the device received it.
struct Submission {
    uint16_t view = 0, program = 0;
    uint32_t depth = 0;
    uint64_t state = 0;
    bool hasScissor = false;
    std::vector<uint16_t> scissor, textures;
    std::vector<float> transform;
    std::vector<uint8_t> vertices;
    std::vector<uint16_t> indices;
    bool operator==(const Submission&) const = default;
};

using Submissions = std::vector<Submission>;

Submissions LastFrame() {
    Submissions out;
    for (const bgfx::noop::RecordedDraw& draw : bgfx::noop::lastFrameDraws()) {
        Submission s;
        s.view = draw.view;
        s.program = draw.program.idx;
        s.depth = draw.depth;
        s.state = draw.state;
        s.hasScissor = draw.hasScissor;
        s.scissor.assign(draw.scissor, draw.scissor + 4);
        for (const bgfx::noop::RecordedTexture& t : draw.textures)
            s.textures.push_back(t.handle.idx);
        s.transform.assign(draw.transform, draw.transform + 16);
        s.vertices = draw.vertices;
        s.indices = draw.indices;
        out.push_back(std::move(s));
    }
    return out;
}

class DrawCache : public ComponentTest::TreeFixture {
public:
    using TreeFixture::root;

    void SetUp() override {
        TreeFixture::SetUp();
        Component::SetDrawCacheEnabled(true);
        red = SolidTexture(8, 8, CIwColour(200, 30, 30, 255));
        blue = SolidTexture(8, 8, CIwColour(30, 30, 200, 255));
        Build();
    }
    void TearDown() override {
        Component::SetDrawCacheEnabled(true);
        panelA = panelB = group = nullptr;
        leaf1 = leaf2 = leaf3 = nullptr;
        red = blue = nullptr;
        TreeFixture::TearDown();
    }

    // root > panelA > group > three leaves (a colour, a picture over it, a
    // 9-patch), and panelB of overlapping colours and pictures, so that the
    // frame needs several batches that must keep their order.
    void Build() {
        root->RemoveAllChildren();
        panelA = Ptr<Area>(Area::CreateColor(40, 40, 60, 255));
        panelA->SetSize(180, 130);
        root->Add(Ptr<Component>(panelA), 10, 10);
        group = new Component();
        group->SetSize(160, 100);
        panelA->Add(group, 10, 10);
        leaf1 = Ptr<Area>(Area::CreateColor(10, 200, 100, 255));
        leaf1->SetSize(20, 20);
        group->Add(Ptr<Component>(leaf1), 0, 0);
        leaf2 = Ptr<Area>(Area::CreateImage(red.get()));
        leaf2->SetSize(30, 30);
        group->Add(Ptr<Component>(leaf2), 10, 5);
        leaf3 = Ptr<Area>(Area::Create9Patch(blue.get(), 0.25f, 0.75f, 0.25f, 0.75f));
        leaf3->SetSize(40, 30);
        group->Add(Ptr<Component>(leaf3), 60, 0);
        panelB = Ptr<Area>(Area::CreateColor(60, 40, 40, 255));
        panelB->SetSize(150, 130);
        root->Add(Ptr<Component>(panelB), 200, 10);
        for (int i = 0; i < 6; ++i) {
            Ptr<Area> cell(i % 2 ? Area::CreateImage(i % 4 == 1 ? red.get() : blue.get())
                                 : Area::CreateColor(uint8_t(40 * i), 120, 200, 200));
            cell->SetSize(40, 40);
            panelB->Add(Ptr<Component>(cell), float(15 * i), float(10 * i));
        }
    }

    // A frame: the update, then the draw with the cache on or off.
    Submissions DrawFrame(bool cache, float ms = 16.0f) {
        Frame(root, ms);
        return DrawOnly(cache);
    }
    // The draw alone, as a second draw of the same frame.
    Submissions DrawOnly(bool cache) {
        Component::SetDrawCacheEnabled(cache);
        BeginFrame(CIwColour(0, 0, 0, 0));
        DrawTree(root, 0);
        Component::SetDrawCacheEnabled(true);
        return LastFrame();
    }
    // Frames until the whole tree repeats its record.
    void Settle() {
        for (int i = 0; i < 3; ++i)
            DrawFrame(true);
    }

    Ptr<Brask::Texture> red, blue;
    Ptr<Area> panelA, panelB, leaf1, leaf2, leaf3;
    Ptr<Component> group;
};

TEST_F(DrawCache, AnUnchangedTreeRepeatsItsRecordAndGivesTheSameFrame) {
    const Submissions full = DrawFrame(false);
    ASSERT_GT(full.size(), 2u) << "the overlapping pictures need batches of their own";
    Settle();
    const Submissions repeated = DrawFrame(true);
    EXPECT_EQ(renderer->lastVertexCount, renderer->lastReplayedDraws * 4) << "every quad came from a record";
    EXPECT_TRUE(repeated == full);
    EXPECT_TRUE(DrawOnly(false) == full);
}

struct ChangeCase {
    const char* name;
    std::function<void(DrawCache&)> change;
};

// Changes in and above the cached subtrees.
std::vector<ChangeCase> ChangeCases() {
    return {
        {"leaf colour", [](DrawCache& t) { t.leaf1->SetColor(CIwColour(255, 0, 0, 128)); }},
        {"leaf background", [](DrawCache& t) { t.leaf1->SetBgColor(1, 2, 3, 255); }},
        {"field written and marked",
         [](DrawCache& t) {
             t.leaf1->bgColor = CIwColour(9, 9, 9, 255);
             t.leaf1->MarkDrawChanged();
         }},
        {"leaf position", [](DrawCache& t) { t.leaf2->SetPosition(40, 50); }},
        {"leaf size", [](DrawCache& t) { t.leaf1->SetSize(25, 26); }},
        {"leaf pivot", [](DrawCache& t) { t.leaf2->SetPivot(0.5f, 0.5f); }},
        {"leaf hidden", [](DrawCache& t) { t.leaf3->SetVisible(false); }},
        {"leaf clipped",
         [](DrawCache& t) {
             t.leaf3->clipRect = Brask::RectT<float>{0, 0, 12, 10};
             t.leaf3->SetClip(true, false);
         }},
        {"leaf highlighted", [](DrawCache& t) { t.leaf1->SetVisualState(Component::Highlighted, false); }},
        {"leaf layer", [](DrawCache& t) { t.leaf1->SetDrawLayer(3); }},
        {"leaf picture", [](DrawCache& t) { t.leaf2->SetTexture(t.blue.get()); }},
        {"picture coordinates", [](DrawCache& t) { t.leaf2->SetImageUVs(0, 0.5f, 0, 0.5f); }},
        {"patch cuts", [](DrawCache& t) { t.leaf3->Set9PatchUV(0.1f, 0.9f, 0.4f, 0.6f); }},
        {"child order", [](DrawCache& t) { t.group->MoveSubcomponentDown(Ptr<Component>(t.leaf1)); }},
        {"child removed", [](DrawCache& t) { t.leaf1->RemoveFromParent(); }},
        {"child added",
         [](DrawCache& t) { t.group->Add(Ptr<Component>(Area::CreateColor(250, 250, 0, 255)), 5, 5)->SetSize(9, 9); }},
        {"leaf moved to another panel", [](DrawCache& t) { t.leaf1->AddTo(Ptr<Component>(t.panelB), 5, 5); }},
        {"parent moved", [](DrawCache& t) { t.group->SetPosition(20, 30); }},
        {"grandparent scaled", [](DrawCache& t) { t.panelA->SetScaleXY(0.5f, 0.75f); }},
        {"grandparent turned", [](DrawCache& t) { t.panelA->SetAngle(0.3f); }},
        {"root colour", [](DrawCache& t) { t.root->SetColor(CIwColour(128, 128, 128, 200)); }},
        {"root moved", [](DrawCache& t) { t.root->SetPosition(7, 3); }},
        // A mark on a component already marked still reaches the ancestors
        // whose marks a draw cleared meanwhile (the hidden leaf was not drawn),
        // and a marked component's new parent.
        {"hidden leaf changed and shown",
         [](DrawCache& t) {
             t.leaf1->SetVisible(false);
             t.Settle();
             t.leaf1->SetColor(CIwColour(255, 0, 0, 200));
             t.leaf1->SetVisible(true);
         }},
        {"marked leaf moved to another panel",
         [](DrawCache& t) {
             t.leaf2->SetColor(CIwColour(0, 255, 0, 200));
             t.leaf2->AddTo(Ptr<Component>(t.panelB), 5, 5);
         }},
    };
}

// Each change in or above the cached subtree shows on the frame after it,
// exactly as a full draw shows it, and the records made again after it
// repeat the new frame.
TEST_F(DrawCache, EveryChangeShowsOnTheNextFrameAsAFullDrawShowsIt) {
    for (const ChangeCase& c : ChangeCases()) {
        SCOPED_TRACE(c.name);
        Build();
        Settle();
        const Submissions before = DrawFrame(true);
        ASSERT_GT(renderer->lastReplayedDraws, 0u) << "the tree repeats its record before the change";
        c.change(*this);
        const Submissions changed = DrawFrame(true);
        EXPECT_FALSE(changed == before) << "the change shows";
        EXPECT_TRUE(changed == DrawOnly(false)) << "as a full draw shows it";
        // Recorded again and repeated.
        uint32_t repeated = 0;
        for (int i = 0; i < 3; ++i) {
            const Submissions again = DrawFrame(true);
            repeated = renderer->lastReplayedDraws;
            EXPECT_TRUE(again == DrawOnly(false)) << "frame " << i << " after the change";
        }
        EXPECT_GT(repeated, 0u) << "the changed tree repeats again";
    }
}

// A change made after the update draws as a full draw does on the draw that
// follows, with no update to mark anything on its way (some changes only
// show once the update has taken them in).
TEST_F(DrawCache, AChangeMadeAfterTheUpdateDrawsAsAFullDrawDoes) {
    for (const ChangeCase& c : ChangeCases()) {
        SCOPED_TRACE(c.name);
        Build();
        Settle();
        DrawFrame(true);
        c.change(*this);
        const Submissions changed = DrawOnly(true);
        EXPECT_TRUE(changed == DrawOnly(false));
    }
}

// While one leaf animates, the unchanged siblings on its path repeat their
// output as records, so that only the path down to the leaf draws live;
// every frame, and every other change made meanwhile, is exactly what a
// full draw gives.
TEST_F(DrawCache, OnlyThePathToAnAnimatingLeafDrawsLive) {
    auto animateOneLeaf = [this] {
        Ptr<Area> pulsing(Area::CreateColor(250, 120, 0, 255));
        pulsing->SetSize(12, 12);
        group->Add(Ptr<Component>(pulsing), 120, 70);
        pulsing->SetVisualState(Component::Pulsing, false);
        // A third panel, so that the root's unchanged panels form a run too.
        Ptr<Area> panelC(Area::CreateColor(30, 90, 30, 255));
        panelC->SetSize(60, 40);
        root->Add(Ptr<Component>(panelC), 10, 150);
        for (int i = 0; i < 2; ++i)
            panelC->Add(Ptr<Component>(Area::CreateImage(i ? red.get() : blue.get())), float(20 * i), 5)
                ->SetSize(15, 15);
    };
    animateOneLeaf();
    Settle();
    Submissions last;
    int moved = 0;
    for (int i = 0; i < 6; ++i) {
        const Submissions frame = DrawFrame(true);
        const uint32_t live = renderer->lastVertexCount - renderer->lastReplayedDraws * 4;
        EXPECT_LE(live, 8u) << "frame " << i << ": only panelA's own quad and the animating leaf draw live";
        EXPECT_TRUE(frame == DrawOnly(false)) << "frame " << i;
        moved += frame == last ? 0 : 1;
        last = frame;
    }
    EXPECT_GT(moved, 3) << "the leaf keeps animating";
    for (const ChangeCase& c : ChangeCases()) {
        SCOPED_TRACE(c.name);
        Build();
        animateOneLeaf();
        Settle();
        DrawFrame(true);
        c.change(*this);
        for (int i = 0; i < 3; ++i) {
            const Submissions frame = DrawFrame(true);
            EXPECT_TRUE(frame == DrawOnly(false)) << "frame " << i << " after the change";
        }
    }
}

TEST_F(DrawCache, AnAnimatedMoveInsideACachedSubtreeShowsEveryStep) {
    Settle();
    leaf1->BeginAnimation();
    leaf1->SetPosition(100, 60);
    leaf1->CommitAnimation(0.16f, Brask::ANIM_EASE_LINEAR);
    Submissions last = DrawFrame(true);
    for (int i = 0; i < 14; ++i) {
        const Submissions now = DrawFrame(true);
        if (i < 8) {
            EXPECT_FALSE(now == last) << "step " << i << " moves";
        }
        EXPECT_TRUE(now == DrawOnly(false)) << "step " << i;
        last = now;
    }
    EXPECT_EQ(100.0f, leaf1->animValues.Get(Component::X));
}

// What the tree is drawn into is checked on entry: another projection, view
// size or starting state draws again.
TEST_F(DrawCache, ARecordIsRepeatedOnlyIntoWhatItWasDrawnInto) {
    struct Case {
        const char* name;
        std::function<void(Brask::Renderer&)> change;
        bool shows; // false: the frame drawn into it need not differ
    };
    const Case cases[] = {
        {"projection",
         [](Brask::Renderer& r) {
             float matrix[16];
             bx::mtxOrtho(matrix, 0, 200, 150, 0, -1, 1, 0, true);
             r.currentState.SetProjViewTransform(matrix);
         },
         true},
        {"view size", [](Brask::Renderer& r) { r.viewport[2] = 150; }, false},
        {"blend mode", [](Brask::Renderer& r) { r.currentState.blendMode = Brask::Video::BlendAdd; }, true},
        {"offset", [](Brask::Renderer& r) { r.currentState.SetOffset(3, 4); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settle();
        auto drawInto = [&](bool cache) {
            Component::SetDrawCacheEnabled(cache);
            BeginFrame(CIwColour(0, 0, 0, 0));
            c.change(*renderer);
            DrawTree(root, 0);
            Component::SetDrawCacheEnabled(true);
            return LastFrame();
        };
        Frame(root);
        const Submissions cached = drawInto(true);
        EXPECT_TRUE(cached == drawInto(false));
        if (c.shows) {
            EXPECT_FALSE(cached == DrawOnly(false)) << "the entry change shows";
        }
        // Back to the usual entry: the old records no longer match either.
        EXPECT_TRUE(DrawFrame(true) == DrawOnly(false));
    }
}

// The parameters handed down are part of the entry too.
TEST_F(DrawCache, ADifferentDepthOrColourHandedDownDrawsAgain) {
    Settle();
    auto drawWith = [&](bool cache, int depth, CIwColour colour) {
        Component::SetDrawCacheEnabled(cache);
        BeginFrame(CIwColour(0, 0, 0, 0));
        Component::DrawParams params;
        params.renderer = renderer.get();
        params.depth = depth;
        params.color = colour;
        root->DrawStatic(params);
        renderer->End();
        bgfx::frame();
        Component::SetDrawCacheEnabled(true);
        return LastFrame();
    };
    for (int i = 0; i < 3; ++i)
        drawWith(true, 0, CIwColour(255, 255, 255, 255));
    const Submissions deeper = drawWith(true, 2, CIwColour(255, 255, 255, 255));
    EXPECT_TRUE(deeper == drawWith(false, 2, CIwColour(255, 255, 255, 255)));
    const Submissions tinted = drawWith(true, 0, CIwColour(100, 255, 255, 255));
    EXPECT_TRUE(tinted == drawWith(false, 0, CIwColour(100, 255, 255, 255)));
}

// A widget of its own drawing is never part of a record: its subtree, and
// every one holding it, draws every frame, while the plain subtrees beside
// it still repeat theirs.
TEST_F(DrawCache, ASubtreeHoldingACustomDrawDrawsEveryFrame) {
    struct Ticking : Component {
        void DrawContent(DrawParams params) override {
            ++draws;
            params.renderer->currentState.SetTexture(nullptr, nullptr);
            params.renderer->currentState.SetColor(CIwColour(uint8_t(draws * 10), 0, 0, 255), true);
            params.renderer->DrawQuad(cornerQuad, nullptr, nullptr, false);
        }
        int draws = 0;
    };
    Ptr<Ticking> ticking(new Ticking());
    ticking->SetSize(10, 10);
    group->Add(Ptr<Component>(ticking), 100, 80);
    Settle();
    const int before = ticking->draws;
    const Submissions frame = DrawFrame(true);
    EXPECT_EQ(before + 1, ticking->draws) << "drawn on every frame";
    EXPECT_GT(renderer->lastReplayedDraws, 0u) << "panelB still repeats its record";
    EXPECT_LT(renderer->lastReplayedDraws * 4, renderer->lastVertexCount);
    EXPECT_FALSE(frame.empty());
    const Submissions a = DrawFrame(true);
    const Submissions b = DrawFrame(true);
    EXPECT_FALSE(a == b) << "its colour changes every frame";
}

} // namespace
