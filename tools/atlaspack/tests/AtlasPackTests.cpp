// The atlas packer: the same pictures give the same page bytes, every
// region lies on its page, and bad input is refused with a message and no
// file left behind.
#include "AtlasPacker.h"

#include "ToolFiles.h"
#include "ToolImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace AtlasPack;

namespace {

// Gives each test its own rom tree in a fresh temporary folder, filled with six pictures and
// removed afterwards, so no test sees pages built by another.
class AtlasPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array, since mkdtemp replaces the X's in place with the name it
        // chose.
        char pattern[] = "/tmp/atlaspack-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        rom = pattern;
        // A small set of differently sized pictures, each filled with its own colour.
        const struct {
            const char* path;
            int w, h;
        } pictures[] = {{"ui/a.png", 100, 40}, {"ui/b.png", 30, 90},  {"ui/c.png", 64, 64},
                        {"ui/d.png", 7, 200},  {"ui/e.png", 250, 3}, {"ui/sub/f.png", 12, 12}};
        for (size_t i = 0; i < std::size(pictures); ++i) {
            ToolImage::Image image(pictures[i].w, pictures[i].h);
            // Red rises and green falls with the index, so no two pictures share a colour and a
            // swapped region shows up in the pixel comparison.
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    image.set(x, y, float(i) / 8, 1 - float(i) / 8, 0.5f, 1);
            // The new folder is empty and nothing here creates "ui" or "ui/sub", so the test
            // relies on writePng making them.
            ASSERT_TRUE(ToolImage::writePng(rom / pictures[i].path, image));
        }
    }
    void TearDown() override { fs::remove_all(rom); }

    // Runs the parser and then each page in turn, stopping at the first failure. The rom folder
    // doubles as the cards folder, which is why Cards.yaml sits at its root.
    bool Build(const std::string& catalogue, std::string& error) {
        std::vector<PageEntry> pages;
        if (!ParseCatalogue(catalogue, pages, error))
            return false;
        for (const PageEntry& page : pages)
            if (!BuildPage(rom, rom, page, error))
                return false;
        return true;
    }
    std::string Read(const char* relative) {
        std::string text;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed read is
        // recorded and the test goes on with what was read.
        EXPECT_TRUE(ToolFiles::ReadFile((rom / relative).string(), text)) << relative;
        return text;
    }
    fs::path rom;
};

TEST_F(AtlasPackTest, SameInputGivesSameBytesAndEveryRegionLiesOnItsPage) {
    // The capitals in "Atlases/Set" and "F.png" check the lowering of names. The pattern finds the
    // five pictures directly in "ui", and the sixth needs its own line.
    const std::string catalogue = "page Atlases/Set png 512\n  ui/*.png\n  ui/sub/F.png\n";
    std::string error;
    ASSERT_TRUE(Build(catalogue, error)) << error;
    // Held in memory because the second build writes over the same two files.
    const std::string page = Read("atlases/set.png"), pack = Read("atlases/set.pack");
    ASSERT_TRUE(Build(catalogue, error)) << error;
    EXPECT_EQ(Read("atlases/set.png"), page);
    EXPECT_EQ(Read("atlases/set.pack"), pack);

    Picture sheet;
    ASSERT_TRUE(ReadPicture(rom / "atlases/set.png", sheet, error)) << error;
    std::vector<Region> regions;
    std::istringstream lines(pack);
    // Reads the description back by white space; the loop ends when no complete region is left.
    for (Region r; lines >> r.name >> r.x >> r.y >> r.width >> r.height;)
        regions.push_back(r);
    ASSERT_EQ(regions.size(), 6u) << pack;
    // Paths are sorted, and "ui/sub/f.png" comes after "ui/a.png" to "ui/e.png" because 's'
    // follows those letters.
    EXPECT_EQ(regions.back().name, "ui/sub/f.png") << "names are full lower-case rom paths";
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= sheet.width && r.y + r.height <= sheet.height) << r.name;
        for (size_t j = i + 1; j < regions.size(); ++j) {
            const Region& o = regions[j];
            // Two rectangles are apart when one ends before the other begins on at least one axis;
            // touching edges are allowed.
            EXPECT_TRUE(r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y ||
                        o.y + o.height <= r.y)
                << r.name << " overlaps " << o.name;
        }
        // The region shows its picture: its top-left pixel is the picture's colour.
        Picture source;
        ASSERT_TRUE(ReadPicture(rom / r.name, source, error));
        const unsigned char* on = &sheet.rgba[(size_t(r.y) * sheet.width + r.x) * 4];
        // Exact equality holds because PNG is lossless; a jpg page could differ slightly.
        EXPECT_TRUE(std::equal(on, on + 4, source.rgba.begin())) << r.name;
    }
}

TEST_F(AtlasPackTest, BadInputIsRefusedWithAMessageAndNoPageWritten) {
    // Each message is a part of the expected text, enough to tell which check refused the input.
    // The size cases include the gap: "ui/e.png" needs 250 + 2 pixels against 128, and "ui/d.png"
    // needs 200 + 2.
    const struct {
        const char* catalogue;
        const char* message;
    } cases[] = {
        {"page Atlases/Bad png 512\n  ui/missing.png\n", "missing picture ui/missing.png"},
        {"page Atlases/Bad png 512\n  nowhere/*.png\n", "nothing matches"},
        {"page Atlases/Bad png 128\n  ui/e.png\n", "larger than its page"},
        {"page Atlases/Bad png 128\n  ui/a.png\n  ui/c.png\n  ui/b.png\n  ui/d.png\n", "larger than its page"},
        {"page Atlases/Bad png 64\n  ui/*.png\n", "larger than its page"},
        {"page Atlases/Bad png 512\n  ../secret.png\n", "leaves the rom tree"},
        {"page Atlases/Bad png 512\n  /etc/x.png\n", "leaves the rom tree"},
        {"page Atlases/Bad png 512\n  c:/x.png\n", "leaves the rom tree"},
        {"page Atlases/Bad png 512\n  ui\\a.png\n", "leaves the rom tree"},
        {"page ../Bad png 512\n  ui/a.png\n", "expected \"page"},
        {"page Atlases/Bad gif 512\n  ui/a.png\n", "expected \"page"},
        {"ui/a.png\n", "expected a page"},
        {"page Atlases/Bad png 512\n  cards ../Cards.yaml 1 x/<id>.png\n", "leaves the rom tree"},
        {"page Atlases/Bad png 512\n  cards Cards.yaml 1 x/<id>.png\n", "cannot read the card list"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Build(c.catalogue, error)) << c.catalogue;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.catalogue << " gave: " << error;
        // The fixture does not create this folder, so its absence shows that the build stopped
        // before writing anything.
        EXPECT_FALSE(fs::exists(rom / "atlases")) << c.catalogue;
    }
}

TEST_F(AtlasPackTest, CardLinesTakeThePicturesOfTheCardsOfOneAge) {
    ToolImage::Image small(20, 20);
    for (const char* card : {"cards/farm.png", "cards/mine.png", "cards/lab.png"})
        ASSERT_TRUE(ToolImage::writePng(rom / card, small));
    // An empty list is put down first, so the write below has to replace an existing file.
    ASSERT_TRUE(ToolFiles::WriteFileAtomically((rom / "Cards.yaml").string(), "", 0));
    // FARM and LAB have age 1 and a picture, MINE has a picture but another age, and NOPIC has the
    // age but no picture and must be passed over without an error.
    const std::string list = "- id: FARM\n  age: 1\n- id: MINE\n  age: 2\n- id: LAB\n  age: 1\n- id: NOPIC\n  age: 1\n";
    ASSERT_TRUE(ToolFiles::WriteFileAtomically((rom / "Cards.yaml").string(), list.data(), list.size()));
    std::string error;
    // Two pictures of 20 take 22 x 22 each with the gap: too much for 32 x 32, so the page becomes
    // 64 x 32.
    ASSERT_TRUE(Build("page Atlases/Age1 png 256\n  cards Cards.yaml 1 cards/<id>.png\n", error)) << error;
    const std::string pack = Read("atlases/age1.pack");
    EXPECT_NE(pack.find("cards/farm.png"), std::string::npos) << pack;
    EXPECT_NE(pack.find("cards/lab.png"), std::string::npos) << pack;
    EXPECT_EQ(pack.find("cards/mine.png"), std::string::npos) << pack;
    // The list is readable but holds no card of age 4, so the failure comes from the empty result
    // and not from reading the file.
    EXPECT_FALSE(Build("page Atlases/Age4 png 256\n  cards Cards.yaml 4 cards/<id>.png\n", error));
    EXPECT_NE(error.find("no card picture"), std::string::npos) << error;
}

} // namespace
