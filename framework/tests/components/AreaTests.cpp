// Backgrounds of areas: image and colour quads, the 3-patch and 9-patch
// geometry, sizes taken from images, and the alpha mask.
#include "ComponentFixture.h"

using Brask::Ptr;
using ComponentTest::Quad;
using QOR::Area;
using QOR::Component;

namespace {

class AreaDraw : public ComponentTest::Fixture {
protected:
    // The column widths and row heights of a patch area's pieces.
    static void Grid(const std::vector<Quad>& quads, std::vector<float>& cols, std::vector<float>& rows) {
        // The vectors are refilled from scratch. The first quad must be the top left piece: quads
        // sharing its top edge give the column widths, those sharing its left edge the row
        // heights. The list must not be empty, which the caller checks before the call.
        cols.clear();
        rows.clear();
        for (const Quad& q : quads) {
            if (q.Top() == quads[0].Top())
                cols.push_back(q.Right() - q.Left());
            if (q.Left() == quads[0].Left())
                rows.push_back(q.Bottom() - q.Top());
        }
    }
};

} // namespace

TEST_F(AreaDraw, PatchGeometryKeepsTheCapsAndStretchesTheMiddle) {
    Ptr<Brask::Texture> texture = SolidTexture(90, 90, CIwColour(255, 255, 255, 255));
    Ptr<Brask::Texture> strip = SolidTexture(90, 30, CIwColour(255, 255, 255, 255));
    struct Case {
        const char* what;
        bool nine;
        float w, h, cornerMax;
        std::vector<float> cols, rows;
        // The y scale comes before the x scale here, the other way round than in SetPatchScale, so
        // a case can set y alone: the trailing 0 is a y scale of 0, and "1, -1" mirrors x.
        float patchScaleY = 1, patchScaleX = 1;
    };
    // Cuts at one and two thirds of 90 pixels give caps of 30, so 300 leaves 300 - 60 = 240 for
    // the middle. At 40 the two caps share the width, 20 each, and the middle shrinks to 0. The 30
    // pixel high strip drawn 60 high doubles its caps to 60, leaving 180.
    const Case cases[] = {
        {"9-patch at 300 x 200", true, 300, 200, -1, {30, 240, 30}, {30, 140, 30}},
        {"9-patch too small", true, 40, 40, -1, {20, 0, 20}, {20, 0, 20}},
        {"corners bounded", true, 300, 200, 10, {10, 280, 10}, {10, 180, 10}},
        {"3-patch follows the height", false, 300, 60, -1, {60, 180, 60}, {60}},
        // Caps of no height bound nothing: the width alone scales them.
        {"3-patch of caps without height", false, 300, 60, -1, {150, 0, 150}, {60}, 0},
        {"3-patch of mirrored caps", false, 300, 60, -1, {150, 0, 150}, {60}, 1, -1},
    };
    for (const Case& c : cases) {
        Ptr<Area> root = Root();
        Ptr<Area> area(c.nine ? Area::Create9Patch(texture.get(), 1 / 3.0f, 2 / 3.0f, 1 / 3.0f, 2 / 3.0f)
                              : Area::Create3Patch(strip.get(), 1 / 3.0f, 2 / 3.0f));
        area->SetSize(c.w, c.h);
        area->SetPatchCornerMax(c.cornerMax);
        // A scale of 0 or below gives no usable cap height, and the caps then take half of the
        // width each: 150 and 150.
        area->SetPatchScale(c.patchScaleX, c.patchScaleY);
        root->Add(Ptr<Component>(area), 10, 10);
        std::vector<Quad> quads = Draw(root);
        // Pieces of zero width or height are still emitted, so the count does not depend on the
        // size of the area.
        ASSERT_EQ(c.nine ? 9u : 3u, quads.size()) << c.what;
        std::vector<float> cols, rows;
        Grid(quads, cols, rows);
        ASSERT_EQ(c.cols.size(), cols.size()) << c.what;
        ASSERT_EQ(c.rows.size(), rows.size()) << c.what;
        for (size_t i = 0; i < cols.size(); ++i)
            EXPECT_NEAR(c.cols[i], cols[i], 1e-3) << c.what << ", column " << i;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_NEAR(c.rows[i], rows[i], 1e-3) << c.what << ", row " << i;
        EXPECT_FLOAT_EQ(10, quads[0].Left()) << c.what;
        EXPECT_NEAR(1 / 3.0f, quads[0].v[1].u, 1e-5) << c.what << ": the first column ends at the first cut";
        // A 3-patch is cut only across its width, so its pieces span the full texture height and v
        // runs to 1; a 9-patch piece in the first row ends at the first cut.
        EXPECT_FLOAT_EQ(c.nine ? 1 / 3.0f : 1.0f, quads[0].v[2].v) << c.what;
    }
}

TEST_F(AreaDraw, ColourAndImageBackgrounds) {
    Ptr<Area> root = Root();
    Ptr<Area> plain(Area::CreateColor(255, 255, 255, 255));
    plain->SetSize(10, 10);
    root->Add(Ptr<Component>(plain));
    std::vector<Quad> quads = Draw(root);
    ASSERT_EQ(1u, quads.size());
    // White times white, shifted down by 8 bits, then premultiplied.
    EXPECT_EQ(CIwColour(253, 253, 253, 254), quads[0].Colour());

    Ptr<Brask::Texture> picture = SolidTexture(64, 32, CIwColour(0, 0, 255, 255));
    Ptr<Area> image(Area::CreateImage(picture.get()));
    EXPECT_FLOAT_EQ(64, image->GetWidth()) << "sized to the image";
    EXPECT_FLOAT_EQ(32, image->GetHeight());
    EXPECT_FLOAT_EQ(2, image->GetImageRatio());
    // Only the creation takes the size from the image. A later texture change leaves the layout
    // alone, even with a much smaller picture.
    image->SetTexture(SolidTexture(8, 8, CIwColour(0, 0, 0, 255)).get());
    EXPECT_FLOAT_EQ(64, image->GetWidth()) << "a new texture keeps the size";
    image->SetTexture(picture.get());
    image->SetSize(100, 100);
    // The width of 100 is kept and the height follows from the 64 x 32 picture: 100 / 2 = 50.
    image->SetSizeByImageRatio(false);
    EXPECT_FLOAT_EQ(50, image->GetHeight());
    // The arguments are both u limits first and then both v limits, so this shows the middle half
    // across and the upper half down.
    image->SetImageUVs(0.25f, 0.75f, 0, 0.5f);
    root->Add(Ptr<Component>(image), 100, 0);
    quads = Draw(root);
    // Children draw in the order they were added, so quad 0 is the plain area and quad 1 the
    // image.
    ASSERT_EQ(2u, quads.size());
    EXPECT_FLOAT_EQ(0.25f, quads[1].v[0].u);
    EXPECT_FLOAT_EQ(0.75f, quads[1].v[2].u);
    EXPECT_FLOAT_EQ(0.5f, quads[1].v[2].v);

    Ptr<Area> coloured(Area::CreateColor(0, 0, 0, 255));
    coloured->SetTexture(picture.get());
    EXPECT_FLOAT_EQ(1, coloured->GetImageRatio()) << "only an image background has a ratio";
    // The setting names a new type but no image. SetBg must then change the type and leave the
    // texture set above in place.
    Area::BgSetting setting;
    setting.type = Area::Bg9Patch;
    coloured->SetBg(setting);
    EXPECT_EQ(picture.get(), coloured->GetTexture()) << "an empty image keeps the texture";
    EXPECT_EQ(Area::Bg9Patch, coloured->GetBgType());
}

TEST_F(AreaDraw, TheMaskCoversTheBackgroundOnly) {
    Ptr<Area> root = Root();
    Ptr<Area> masked(Area::CreateColor(255, 0, 0, 255));
    masked->SetSize(50, 50);
    root->Add(Ptr<Component>(masked));
    Ptr<Area> child(Area::CreateColor(0, 255, 0, 255));
    child->SetSize(10, 10);
    masked->Add(Ptr<Component>(child));
    Ptr<Area> mask(Area::CreateImage(SolidTexture(8, 8, CIwColour(255, 255, 255, 255)).get()));
    root->Add(Ptr<Component>(mask));
    masked->SetMask(mask.get());
    // Giving the area a mask and switching masking on are separate calls, and both are made before
    // the state is checked.
    masked->SetMaskingEnabled(true);
    EXPECT_FALSE(mask->IsVisible()) << "the mask is not drawn itself";

    renderer->Cleanup();
    // The drawing is done by hand here instead of through Draw, as the test calls DrawStatic on
    // the masked area itself with its own parameters.
    renderer->Begin(nullptr);
    Component::DrawParams params;
    params.renderer = renderer.get();
    // Records whether a mask texture is in the renderer's state at the moment a child draws its
    // content. It writes through a pointer to a flag of the test, so the flag must outlive the
    // drawing.
    struct Probe : Area {
        explicit Probe(bool* seen) : Area(BgColor), seen(seen) {}
        void DrawContent(DrawParams p) override { *seen = p.renderer->currentState.maskTexture.isValid(); }
        bool* seen;
    };
    // The flag starts as true, so the check fails if the probe is never drawn.
    bool childSawMask = true;
    masked->Add(Ptr<Component>(new Probe(&childSawMask)))->SetSize(5, 5);
    Frame(root, 0);
    masked->DrawStatic(params);
    renderer->End();
    EXPECT_FALSE(childSawMask) << "children draw without the mask";
    Brask::RenderState state;
    // Asks for the background's own state directly: the mask missing from the children has to be
    // present here, or the first check would also pass with masking that does nothing.
    EXPECT_TRUE(masked->PrepareMasking(state));
    EXPECT_TRUE(state.maskTexture.isValid()) << "the background is drawn through the mask";
}

// A plain colour whose alpha is zero once tinted leaves every pixel as it
// was: it is not drawn at all (a full-screen one would cost a screen of
// pixels for nothing); the least alpha that shows is drawn.
TEST_F(AreaDraw, AColourWithoutAlphaIsNotDrawn) {
    // The tint is an opaque white, so the drawn alpha is the colour's alpha x 255 shifted down by
    // 8 bits. Alpha 1 gives 255 >> 8 = 0 and no quad; alpha 2 gives 510 >> 8 = 1 and is drawn,
    // even though its colour is black.
    const struct Case {
        CIwColour colour;
        size_t quads;
    } cases[] = {
        {CIwColour(0, 0, 0, 0), 0},
        {CIwColour(255, 255, 255, 0), 0},
        {CIwColour(255, 255, 255, 1), 0}, // 255 x 1 shifted down by 8 bits
        {CIwColour(0, 0, 0, 2), 1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh root, so the quad count belongs to this one area.
        Ptr<Area> root = Root();
        Ptr<Area> plain(Area::CreateColor(c.colour.r, c.colour.g, c.colour.b, c.colour.a));
        plain->SetSize(100, 100);
        root->Add(Ptr<Component>(plain));
        EXPECT_EQ(c.quads, Draw(root).size()) << "alpha " << int(c.colour.a);
    }
}
