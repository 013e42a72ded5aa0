// Packing images into single and multi-page atlases.
#include "RenderFixture.h"

#include "BraskAtlas.h"
#include "BraskImageData.h"
#include "BraskMultiAtlas.h"
#include "BraskTexture.h"

#include <vector>

using namespace Brask;

namespace {

class AtlasTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
    }
    ImageData image(int w, int h) {
        buffers.emplace_back((size_t)w * h * 4, 0xFF);
        return ImageData(w, h, w * 4, TF_R8G8B8A8, buffers.back().data());
    }
    static void expectRect(const RectT<int>& r, int x, int y, int w, int h) {
        EXPECT_EQ(r.x, x);
        EXPECT_EQ(r.y, y);
        EXPECT_EQ(r.width, w);
        EXPECT_EQ(r.height, h);
    }
    std::vector<std::vector<unsigned char>> buffers;
};

} // namespace

TEST_F(AtlasTest, MultiPageAtlasCentresTheImageInItsPaddedCell) {
    MultiAtlas atlas(1024, 1024, 3, TF_R8G8B8A8, 20, 20);
    RectT<int> out;
    Texture* page = nullptr;
    ASSERT_EQ(atlas.Add(image(30, 40), out, page), 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, atlas.GetTextures()[0].get());
    expectRect(out, 30, 30, 30, 40);
    const auto& free = atlas.GetFreeList();
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[0].x, 20);
    EXPECT_EQ(free[0].y, 80);
    EXPECT_EQ(free[0].width, 50);
    EXPECT_EQ(free[0].height, 924);
    EXPECT_EQ(free[1].x, 70);
    EXPECT_EQ(free[1].y, 20);
    EXPECT_EQ(free[1].width, 934);
    EXPECT_EQ(free[1].height, 984);
}

TEST_F(AtlasTest, MultiPageAtlasOpensPagesOnlyWhenNeeded) {
    MultiAtlas atlas(128, 128, 3, TF_R8G8B8A8, 0, 0);
    RectT<int> out;
    Texture* page = nullptr;
    EXPECT_EQ(atlas.Add(image(100, 60), out, page), 0);
    EXPECT_EQ(atlas.Add(image(100, 100), out, page), 1); // fits no free piece of page 0
    EXPECT_EQ(atlas.Add(image(50, 50), out, page), 0);   // page 0 still has room
    expectRect(out, 0, 60, 50, 50);
    EXPECT_EQ(page, atlas.GetTextures()[0].get());
    EXPECT_EQ(atlas.GetTextures().size(), 2u);
    // Larger than an empty page: refused, no page made.
    EXPECT_EQ(atlas.Add(image(129, 10), out, page), -1);
    EXPECT_EQ(atlas.GetTextures().size(), 2u);
}

TEST_F(AtlasTest, FreeListKeepsPiecesLongerThanTheMinimumSide) {
    struct Case {
        int imageWidth;
        size_t freeCount;
    };
    // 100 × 100 minus an image 50 high: the strip to its right is 4 or 3 wide.
    const Case cases[] = {{96, 2}, {97, 1}};
    for (const Case& c : cases) {
        Atlas2 atlas;
        atlas.Init(100, 100, 3);
        RectT<int> out;
        ASSERT_TRUE(atlas.Add(nullptr, image(c.imageWidth, 50), out, CIwVec2(0, 0)));
        EXPECT_EQ(atlas.freeList.size(), c.freeCount) << c.imageWidth;
        // With the shorter leftover below, the piece below spans the full width.
        expectRect(atlas.freeList.back(), 0, 50, 100, 50);
    }
}

TEST_F(AtlasTest, FreeListAtlasPadsAndRefusesWhatDoesNotFit) {
    Ptr<Texture> texture = Texture::CreateEmptyMutableTexture(64, 64, 0, TF_R8G8B8A8);
    Atlas2 atlas;
    atlas.Init(64, 64, 3);
    RectT<int> out;
    ASSERT_TRUE(atlas.Add(texture.get(), image(64, 10), out, CIwVec2(2, 2)));
    expectRect(out, 0, 2, 64, 10); // no horizontal padding for an image as wide as the texture
    ASSERT_TRUE(atlas.Add(texture.get(), image(10, 10), out, CIwVec2(2, 2)));
    expectRect(out, 2, 16, 10, 10);
    expectRect(atlas.bounds, 0, 2, 64, 24);
    EXPECT_FALSE(atlas.Add(texture.get(), image(70, 10), out, CIwVec2(0, 0)));
}

TEST_F(AtlasTest, TreeAtlasSplitsAlongTheLargerLeftover) {
    Ptr<Texture> texture = Texture::CreateEmptyMutableTexture(64, 64, 0, TF_R8G8B8A8);
    Atlas atlas;
    atlas.Init(64, 64);
    RectT<int> out;
    // Equal leftovers: a horizontal cut first.
    ASSERT_TRUE(atlas.Add(texture.get(), image(30, 30), out));
    expectRect(out, 0, 0, 30, 30);
    expectRect(atlas.root->left->rect, 0, 0, 64, 32);
    expectRect(atlas.root->right->rect, 0, 32, 64, 32);
    // As wide as the texture: no right gap.
    ASSERT_TRUE(atlas.Add(texture.get(), image(64, 20), out));
    expectRect(out, 0, 32, 64, 20);
    EXPECT_FALSE(atlas.Add(texture.get(), image(40, 40), out));

    AtlasNode leaf(nullptr, {0, 0, 10, 10});
    EXPECT_EQ(leaf.Insert(10, 10), &leaf);
    EXPECT_EQ(leaf.left, nullptr);
}
