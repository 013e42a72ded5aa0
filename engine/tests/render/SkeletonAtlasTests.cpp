// The skeletal runtime's text atlases: regions are kept only when they lie
// inside their page.
#include "EngineDriveFixture.h"
#include "SpineRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every page is a 64 x 32 picture.
class PageSizes : public spine::TextureLoader {
public:
    void load(spine::AtlasPage& page, const spine::String&) override {
        page.width = 64;
        page.height = 32;
    }
    void unload(void*) override {}
};

class SkeletonAtlas : public EngineDriveTest {};

} // namespace

TEST_F(SkeletonAtlas, RegionsOutsideTheirPageAreRefused) {
    const struct {
        const char* line;
        bool kept;
    } cases[] = {
        {"whole 0 0 64 32", true},
        {"corner 32 16 32 16", true},
        {"upright 0 0 8 32", true},
        {"turned 0 0 32 8 rotate", true}, // rotated: 8 wide and 32 high on the page
        {"overflowing 2147483647 0 1 1", false},
        {"right 60 0 8 8", false},
        {"bottom 0 30 4 4", false},
        {"left -1 0 4 4", false},
        {"negative 0 0 -4 4", false},
        {"turnedTooHigh 0 0 40 8 rotate", false},
        {"huge 0 0 2147483647 2147483647", false},
    };
    std::string text = "page bird.png\n";
    for (const auto& c : cases)
        text += std::string(c.line) + "\n";
    writeHost("ram/bird.atlas", text);
    PageSizes pages;
    spine::Atlas atlas("ram://bird.atlas", &pages);
    for (const auto& c : cases) {
        const std::string name = std::string(c.line).substr(0, std::string(c.line).find(' '));
        EXPECT_EQ(c.kept, atlas.findRegion(name) != nullptr) << c.line;
    }
    const spine::AtlasRegion* corner = atlas.findRegion("corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_FLOAT_EQ(0.5f, corner->u);
    EXPECT_FLOAT_EQ(1.0f, corner->u2);
    EXPECT_FLOAT_EQ(1.0f, corner->v2);
}

TEST_F(SkeletonAtlas, APageWithoutAPictureHoldsRegionsToTheLargestPage) {
    const int side = spine::Atlas::kMaxPageSide;
    writeHost("ram/bare.atlas", "page bare.png\nfits " + std::to_string(side - 10) + " 0 10 1\nwide " +
                                    std::to_string(side - 10) + " 0 11 1\n");
    spine::Atlas atlas("ram://bare.atlas", nullptr);
    EXPECT_NE(atlas.findRegion("fits"), nullptr);
    EXPECT_EQ(atlas.findRegion("wide"), nullptr);
}
