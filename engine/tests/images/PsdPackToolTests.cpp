// The psdpack tool: a YAML list of layer PNGs in, a document the layered
// image resource reads out.
#include "BraskResPSD.h"
#include "EngineDriveFixture.h"
#include "ImageFixtures.h"

#include <cstdlib>

using namespace Brask;

namespace {

// Runs the real tool as a separate process on files below the fixture's root, so its exit status
// and its output file are what the tests can judge.
class PsdPackTool : public EngineDriveTest {
protected:
    int run(const std::string& yaml, const std::string& out) {
        // The quotes keep a path with spaces in one argument, and the tool's error text is dropped
        // because the failing cases print it on purpose.
        std::string command = std::string(PSDPACK_PATH) + " '" + host(yaml) + "' '" + host(out) + "' 2>/dev/null";
        // The result is a wait status, not an exit code: 0 means a normal exit with 0, other
        // values need the W macros.
        return std::system(command.c_str());
    }
    ImageFixtures::NoopDevice device;
};

TEST_F(PsdPackTool, PacksNamedLayersAtTheirPositions) {
    std::filesystem::create_directories(root / "src");
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("src/play.png"), 3, 2, std::vector<uint8_t>(24, 0x80)));
    ASSERT_TRUE(ImageFixtures::WritePng(host("src/bg.png"), 4, 4, PNG_COLOR_TYPE_RGB, 8,
                                        std::vector<uint8_t>(48, 0x33)));
    // Both encodings must give the same layers, so the checks below are shared.
    for (const char* compression : {"raw", "packbits"}) {
        SCOPED_TRACE(compression);
        writeHost("src/menu.yaml", std::string("width: 40\nheight: 30\ncompression: ") + compression +
                                       "\nlayers:\n"
                                       "  - {name: Background, file: bg.png, x: 0, y: 0}\n"
                                       "  - {name: Play Button, file: play.png, x: 12, y: 7, hidden: true}\n");
        ASSERT_EQ(0, run("src/menu.yaml", "rom/menu.psd"));
        // A cache left by the first round would be read in place of the document packed in the
        // second.
        std::filesystem::remove(root / "ram/menu.cache");
        Ptr<ResPSD> psd(ResPSD::Create("rom://menu.psd"));
        ASSERT_NE(nullptr, psd.get());
        EXPECT_EQ(40, psd->width);
        ASSERT_EQ(2u, psd->layers.size());
        const ResPSD::Layer& bg = *psd->layers[0];
        EXPECT_STREQ("Background", bg.name.c_str());
        EXPECT_EQ(3, bg.channelCount) << "a PNG without alpha gives an opaque layer";
        EXPECT_EQ(0x33, bg.pixels[0]);
        // Pixels are held with four bytes even for a three-channel layer, so byte 3 exists and is
        // filled with 255.
        EXPECT_EQ(255, bg.pixels[3]);
        const ResPSD::Layer& play = *psd->layers[1];
        EXPECT_STREQ("Play Button", play.name.c_str());
        EXPECT_EQ(12, play.left);
        EXPECT_EQ(7, play.top);
        EXPECT_EQ(3, play.width);
        EXPECT_EQ(4, play.channelCount);
        EXPECT_FALSE(play.visible);
        EXPECT_EQ(0x80, play.pixels[3]);
    }
}

TEST_F(PsdPackTool, BadDescriptionsExitWithStatusOne) {
    std::filesystem::create_directories(root / "src");
    // A valid image, so that the case without a name fails for the name alone.
    ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("src/a.png"), 1, 1, {1, 2, 3, 4}));
    struct Case {
        const char* what;
        std::string yaml;
    } cases[] = {
        {"no size", "layers: []\n"},
        {"missing image", "width: 4\nheight: 4\nlayers:\n  - {name: A, file: none.png}\n"},
        {"not an image", "width: 4\nheight: 4\nlayers:\n  - {name: A, file: menu.yaml}\n"},
        {"no name", "width: 4\nheight: 4\nlayers:\n  - {file: a.png}\n"},
        {"bad compression", "width: 4\nheight: 4\ncompression: zip\nlayers: []\n"},
        {"not YAML", "{{{"},
    };
    for (const Case& c : cases) {
        writeHost("src/menu.yaml", c.yaml);
        int status = run("src/menu.yaml", "rom/out.psd");
        // A shell reports a crashed command as 128 plus the signal and a missing one as 127, so
        // status 1 means the tool itself refused the input.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.what;
        // The output name is shared by the cases, and a partly written document would count as a
        // failure too.
        EXPECT_FALSE(hostExists("rom/out.psd")) << c.what;
    }
}

} // namespace
