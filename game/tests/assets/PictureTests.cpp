// The generated pictures as the game uses them: the tutorial bubble as a
// nine-patch, the seat-colour markers, a picture found the same through its
// atlas page and as a loose file, and the layered pictures' layers.
#include "AssetFixture.h"
#include "BraskResPSD.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskUtils.h"

#include <png.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using PictureTest = AssetTest::Fixture;

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    const unsigned char* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
};

Rgba ReadPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Rgba out;
    if (!png_image_begin_read_from_file(&image, file.string().c_str()))
        return out;
    image.format = PNG_FORMAT_RGBA;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        out.width = int(image.width);
        out.height = int(image.height);
    }
    return out;
}

struct Piece {
    float left, top, width, height, u0, v0, u1, v1;
};

class BubbleTest : public PictureTest {
protected:
    // Draws the bubble as the tutorial does (split at 0.3 and 0.7 on both
    // axes) at the given size; the nine pieces in drawing order.
    std::vector<Piece> BubblePieces(float width, float height) {
        Brask::Ptr<QOR::Area> body(QOR::Area::Create9Patch("GameScene/Tutorial/Bubble.png", 0.3f, 0.7f, 0.3f, 0.7f));
        body->SetSize(width, height);
        std::vector<Piece> pieces;
        for (const ComponentTest::Quad& q : Draw(body))
            pieces.push_back(Piece{q.Left(), q.Top(), q.Right() - q.Left(), q.Bottom() - q.Top(), q.v[0].u, q.v[0].v,
                                   q.v[2].u, q.v[2].v});
        return pieces;
    }
};

TEST_F(BubbleTest, TheBubbleCornersAreNotStretched) {
    const Rgba picture = ReadPng(fs::path(VURN_ROM_DIR) / "gamescene/tutorial/bubble.png");
    ASSERT_GT(picture.width, 0);
    const std::vector<Piece> small = BubblePieces(240, 140);
    const std::vector<Piece> large = BubblePieces(400, 300); // the whole view: every piece is drawn
    ASSERT_EQ(small.size(), 9u);
    ASSERT_EQ(large.size(), 9u);
    // The corners (pieces 0, 2, 6, 8) show the same texels at one pixel per
    // texel in both sizes: their pixels are identical.
    for (int corner : {0, 2, 6, 8}) {
        const Piece& a = small[corner];
        const Piece& b = large[corner];
        EXPECT_FLOAT_EQ(a.width, picture.width * 0.3f) << corner;
        EXPECT_FLOAT_EQ(a.height, picture.height * 0.3f) << corner;
        EXPECT_FLOAT_EQ(a.width, b.width) << corner;
        EXPECT_FLOAT_EQ(a.height, b.height) << corner;
        EXPECT_FLOAT_EQ(a.u0, b.u0) << corner;
        EXPECT_FLOAT_EQ(a.v0, b.v0) << corner;
        EXPECT_FLOAT_EQ(a.u1, b.u1) << corner;
        EXPECT_FLOAT_EQ(a.v1, b.v1) << corner;
    }
    // What stretches holds no part of a rounded corner: along the stretched
    // axis the edge pieces repeat one row or column, so stretching them
    // changes nothing but their length.
    const int x0 = int(picture.width * 0.3f), x1 = int(picture.width * 0.7f);
    const int y0 = int(picture.height * 0.3f), y1 = int(picture.height * 0.7f);
    for (int y = 0; y < picture.height; ++y)
        for (int x = x0; x < x1; ++x)
            ASSERT_TRUE(std::equal(picture.At(x, y), picture.At(x, y) + 4, picture.At(x0, y)))
                << "top or bottom edge differs at " << x << ", " << y;
    for (int x = 0; x < picture.width; ++x)
        for (int y = y0; y < y1; ++y)
            ASSERT_TRUE(std::equal(picture.At(x, y), picture.At(x, y) + 4, picture.At(x, y0)))
                << "left or right edge differs at " << x << ", " << y;
}

// Every marker kind has a picture for each of the four seat colours and
// none for any other colour.
TEST_F(PictureTest, MarkersExistForTheFourSeatColoursOnly) {
    const struct {
        const char* prefix;
        const char* suffix;
    } kinds[] = {
        {"remainders/war/uncombined/war_", "_vs.png"},
        {"remainders/war/uncombined/war_vs_", ".png"},
        {"remainders/aggression/attacker_", ".png"},
        {"remainders/aggression/defender_", ".png"},
        {"gamescene/statsgraph/colonizations/colonization_bonus_", ".png"},
    };
    for (const auto& kind : kinds) {
        int found = 0;
        for (int colour = 1; colour <= 6; ++colour) {
            const std::string word = Brask::Utils::GetColorAsString(Brask::Color(colour)).c_str();
            const bool exists = fs::exists(fs::path(VURN_ROM_DIR) / (kind.prefix + word + kind.suffix));
            EXPECT_EQ(exists, colour <= 4) << kind.prefix << word << kind.suffix;
            found += exists;
        }
        EXPECT_EQ(found, 4) << kind.prefix;
    }
}

// A picture packed on an atlas page is found under its own path with the
// size it has as a loose file.
TEST_F(PictureTest, AnAtlasRegionHasTheSizeOfItsLooseFile) {
    Brask::Texture* loose = resources->GetTexture("common/button.png", true);
    ASSERT_NE(loose, nullptr);
    const int width = loose->getVirtualWidth(), height = loose->getVirtualHeight();
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 180);

    resources = std::make_unique<Brask::ResourceManager>();
    ASSERT_TRUE(Brask::TextureAtlasHelper::LoadAtlas("Atlases/common_ui1.pack", "Atlases/common_ui1.png", true, ""));
    // Loading the page registered the picture: no loose file was read.
    ASSERT_NE(resources->Get(Brask::ResourceManager::Hash("common/button.png"), "common/button.png"), nullptr);
    Brask::Texture* region = resources->GetTexture("Common/Button.png", true);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getVirtualWidth(), width);
    EXPECT_EQ(region->getVirtualHeight(), height);
}

} // namespace

namespace {

// The layered pictures that the game lays out by their layers: every
// landscape has the layers "0" to "6", the sky on top at the sky's height,
// and the rows from age A at the front (lowest) to the far hills (highest),
// so that the layers can move apart in depth; the final scoring panel has
// its base, its score disc, four leader slots and a ribbon per seat colour.
TEST_F(PictureTest, LayeredPicturesHoldTheLayersTheGameLaysOut) {
    for (const char* colour : {"red", "blue", "green", "yellow"}) {
        const std::string path = std::string("GameScene/landscapes/") + colour + ".psd";
        Brask::ResPSD* landscape = resources->GetPSD(path.c_str());
        ASSERT_NE(landscape, nullptr) << path;
        std::map<std::string, Brask::ResPSD::Layer*> byName;
        for (const auto& layer : landscape->layers)
            byName[layer->name.c_str()] = layer.get();
        ASSERT_EQ(byName.size(), 7u) << path;
        for (int n = 0; n <= 6; ++n)
            ASSERT_TRUE(byName.count(std::to_string(n))) << path << " lacks layer " << n;
        EXPECT_EQ(byName["6"]->top, 0) << path;
        EXPECT_EQ(byName["6"]->height, 428) << path;
        for (int n = 0; n < 5; ++n)
            EXPECT_GT(byName[std::to_string(n)]->top, byName[std::to_string(n + 1)]->top) << path << " layer " << n;
        EXPECT_TRUE(fs::exists(fs::path(VURN_ROM_DIR) / ("gamescene/landscapes/bottom_" + std::string(colour) + ".png")));
    }
    Brask::ResPSD* panel = resources->GetPSD("GameScene/final_scoring_panel.psd");
    ASSERT_NE(panel, nullptr);
    std::set<std::string> names;
    for (const auto& layer : panel->layers)
        names.insert(layer->name.c_str());
    for (const char* name : {"base", "circle", "avatar_1", "avatar_2", "avatar_3", "avatar_4", "red", "blue", "green", "yellow"})
        EXPECT_TRUE(names.count(name)) << "final scoring panel lacks " << name;
}

} // namespace
