/*
 * Tests the layered image resource from document to texture, along with the cache it leaves for
 * later starts. Documents come from PsdPack for well-formed input, or byte by byte from the
 * helpers below where a field must lie. The first Create of a document decodes it and writes an
 * index plus one PNG per accepted layer name to the ram drive; a later Create reads these instead.
 * Many tests therefore depend on which files exist at each start, and they delete, move or
 * overwrite them between calls. Pixels decoded from a document are blue first, those from the
 * cache red first, and rgbaPixels tells which.
 */
#include "BraskResPSD.h"
#include "EngineDriveFixture.h"
#include "ImageFixtures.h"
#include "PsdWriter.h"

#include <filesystem>

using namespace Brask;

namespace {

// A layer of solid colour.
PsdPack::Layer Solid(const std::string& name, int left, int top, int width, int height,
                     std::array<uint8_t, 4> rgba, bool withAlpha = true, uint8_t flags = 0) {
    PsdPack::Layer layer;
    layer.name = name;
    layer.left = left;
    layer.top = top;
    layer.width = width;
    layer.height = height;
    layer.withAlpha = withAlpha;
    layer.flags = flags;
    // Four bytes go in for each pixel even when withAlpha is false; the flag alone decides whether
    // the layer carries transparency.
    for (int i = 0; i < width * height; ++i)
        layer.rgba.insert(layer.rgba.end(), rgba.begin(), rgba.end());
    return layer;
}

// Big-endian bytes for documents made by hand.
struct Bytes {
    std::string data;
    Bytes& u8(unsigned v) { data.push_back(char(v)); return *this; }
    Bytes& u16(unsigned v) { return u8(v >> 8).u8(v & 0xFF); }
    Bytes& u32(uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
    Bytes& text(const std::string& t) { data += t; return *this; }
};

// A document header and sections up to the layer count; `version` and
// `depth` as given.
Bytes DocumentStart(unsigned count, unsigned version = 1, unsigned depth = 8, uint32_t width = 4, uint32_t height = 1) {
    Bytes b;
    // These fields make up the 26-byte header. Height comes before width in the file, the reverse
    // of the parameter order.
    b.text("8BPS").u16(version).u32(0).u16(0).u16(3).u32(height).u32(width).u16(depth).u16(3);
    // Four section lengths of 0, then the layer count at byte 26 + 16 = 42. The layer sections
    // also claim length 0 although records follow, and the tests still expect those layers to be
    // read.
    b.u32(0).u32(0).u32(0).u32(0).u16(count);
    return b;
}

// One layer record: rectangle, channels (id, length), blend, flags, name.
Bytes& LayerRecord(Bytes& b, int top, int left, int bottom, int right,
                   const std::vector<std::pair<int, uint32_t>>& channels, const std::string& name, unsigned flags = 0) {
    // The casts keep the bit pattern of negative edges, so -5 is stored as 0xFFFFFFFB.
    b.u32(uint32_t(top)).u32(uint32_t(left)).u32(uint32_t(bottom)).u32(uint32_t(right)).u16(unsigned(channels.size()));
    // Masking turns channel id -1, the transparency channel, into 0xFFFF. The length covers the
    // two compression bytes as well as the data behind them.
    for (auto [id, length] : channels)
        b.u16(unsigned(id) & 0xFFFF).u32(length);
    b.text("8BIMnorm").u8(255).u8(0).u8(flags).u8(0);
    // The extra data is two empty blocks, given by their four-byte lengths, then a length byte and
    // the name: 8 + 1 + 3 = 12 for "Row".
    b.u32(uint32_t(8 + 1 + name.size())).u32(0).u32(0).u8(unsigned(name.size())).text(name);
    return b;
}

class ResPSDTest : public EngineDriveTest {
protected:
    void writeDocument(const std::string& relative, const std::vector<PsdPack::Layer>& layers,
                       PsdPack::Compression compression = PsdPack::Compression::PackBits) {
        writeHost("rom/" + relative, PsdPack::WritePsd(32, 16, layers, compression));
    }
    // The pixels of a layer as red, green, blue, alpha.
    static std::array<int, 4> PixelOf(const ResPSD::Layer& layer, int x, int y) {
        // Rows are stepped by imageWidth, the width of the stored pixels, and not by the layer's
        // width.
        const unsigned char* p = layer.pixels.get() + (size_t(y) * size_t(layer.imageWidth) + size_t(x)) * 4;
        // Gives red first whichever way the layer stores its pixels, so the same expectation fits
        // a decoded and a cached layer.
        return layer.rgbaPixels ? std::array<int, 4>{p[0], p[1], p[2], p[3]} : std::array<int, 4>{p[2], p[1], p[0], p[3]};
    }
    // In a PNG the colour type is byte 25: 8 of signature, 8 of chunk length and type, 8 of width
    // and height, 1 of bit depth. A missing or short file gives -1.
    static int PngColourType(const std::string& bytes) { return bytes.size() > 25 ? bytes[25] : -1; }

    // Being a member, it outlives the resources that a test body holds in local pointers.
    ImageFixtures::NoopDevice device;
};

TEST_F(ResPSDTest, DecodesLayersAndWritesTheCacheBesideTheDocumentPath) {
    writeDocument("ui/menu.psd", {Solid("Play Button", 3, 4, 5, 2, {200, 100, 50, 128}),
                                  Solid("", 0, 0, 32, 16, {10, 20, 30, 255}, false),
                                  Solid("Hidden", 1, 1, 2, 2, {1, 2, 3, 4}, true, 2),
                                  Solid("Shown", 1, 1, 2, 2, {1, 2, 3, 4}, true, 8)});
    Ptr<ResPSD> psd(ResPSD::Create("rom://ui/menu.psd"));
    ASSERT_NE(nullptr, psd.get());
    EXPECT_STREQ("rom://ui/menu.psd", psd->GetName().c_str());
    EXPECT_EQ(32, psd->width);
    EXPECT_EQ(16, psd->height);
    EXPECT_EQ(3, psd->colorMode);
    ASSERT_EQ(4u, psd->layers.size());
    const ResPSD::Layer& play = *psd->layers[0];
    EXPECT_STREQ("Play Button", play.name.c_str()); // the document keeps the case
    EXPECT_EQ(3, play.left);
    EXPECT_EQ(4, play.top);
    EXPECT_EQ(5, play.width);
    EXPECT_EQ(2, play.height);
    EXPECT_EQ(4, play.channelCount);
    EXPECT_STREQ("norm", play.blendMode);
    EXPECT_EQ((std::array<int, 4>{200, 100, 50, 128}), PixelOf(play, 4, 1));
    const ResPSD::Layer& background = *psd->layers[1];
    EXPECT_STREQ("(background)", background.name.c_str());
    EXPECT_EQ((std::array<int, 4>{10, 20, 30, 255}), PixelOf(background, 31, 15)) << "no transparency: opaque";
    // Flag value 2 hides a layer, while 8, used by the next one, leaves it visible.
    EXPECT_FALSE(psd->layers[2]->visible);
    EXPECT_TRUE(psd->layers[3]->visible);

    // The cache goes to the writable drive only, one PNG per layer.
    EXPECT_TRUE(hostExists("ram/ui/menu.cache"));
    EXPECT_FALSE(hostExists("rom/ui/menu.cache"));
    // The layer's lower-case name follows "menu.cache" directly, with no separator, and then comes
    // the extension.
    EXPECT_EQ(PNG_COLOR_TYPE_RGB_ALPHA, PngColourType(readHost("ram/ui/menu.cacheplay button.png")));
    EXPECT_EQ(PNG_COLOR_TYPE_RGB, PngColourType(readHost("ram/ui/menu.cache(background).png")));
}

TEST_F(ResPSDTest, ASecondStartReadsTheCache) {
    writeDocument("ui/menu.psd", {Solid("Play Button", 3, 4, 5, 2, {200, 100, 50, 128}),
                                  Solid("Board", 0, 0, 6, 3, {9, 8, 7, 255}, false, 2)},
                  PsdPack::Compression::Raw);
    // Called for its side effect: this start decodes the document and writes the cache that the
    // second one reads.
    Ptr<ResPSD>(ResPSD::Create("rom://ui/menu.psd"));
    std::filesystem::remove(root / "rom/ui/menu.psd"); // the cache alone is enough now
    Ptr<ResPSD> cached(ResPSD::Create("rom://ui/menu.psd"));
    ASSERT_NE(nullptr, cached.get());
    EXPECT_STREQ("rom://ui/menu.psd", cached->GetName().c_str());
    ASSERT_EQ(2u, cached->layers.size());
    const ResPSD::Layer& play = *cached->layers[0];
    // Lower case, unlike the name after decoding, because the cache stores the name in the form
    // used for its image file.
    EXPECT_STREQ("play button", play.name.c_str());
    EXPECT_TRUE(play.rgbaPixels);
    EXPECT_EQ(5, play.imageWidth);
    EXPECT_EQ((std::array<int, 4>{200, 100, 50, 128}), PixelOf(play, 0, 0));
    const ResPSD::Layer& board = *cached->layers[1];
    EXPECT_EQ((std::array<int, 4>{9, 8, 7, 255}), PixelOf(board, 5, 2));
    EXPECT_FALSE(board.visible);
    EXPECT_EQ(2, board.flags);
    EXPECT_EQ(3, board.channelCount);

    int x = -1, y = -1;
    EXPECT_EQ(nullptr, cached->GetLayer("Play Button", &x, &y)) << "names are compared exactly";
    // A failed lookup leaves the position arguments as they were.
    EXPECT_EQ(-1, x);
    Texture* texture = cached->GetLayer("play button", &x, &y);
    ASSERT_NE(nullptr, texture);
    EXPECT_TRUE(texture->ref.isValid());
    EXPECT_EQ(3, x);
    EXPECT_EQ(4, y);
}

// Losing the cache must cost only time: the document is decoded again at each start, and no stray
// file appears anywhere below the root.
TEST_F(ResPSDTest, WithoutAWritableCacheTheDocumentIsDecodedAndNothingIsWritten) {
    struct Case {
        const char* what;
        bool removeDrive; // else the drive's folder lies below a plain file
    };
    for (const Case& c : {Case{"no writable drive", true}, Case{"a file where the folder should be", false}}) {
        SCOPED_TRACE(c.what);
        writeDocument("ui/menu.psd", {Solid("Play Button", 3, 4, 5, 2, {200, 100, 50, 128})});
        if (c.removeDrive) {
            ASSERT_EQ(S3E_RESULT_SUCCESS, s3eFileSetDrivePrefix("ram://", nullptr));
        } else {
            writeHost("blocker", "not a folder");
            // The prefix passes through a plain file, so no folder can be created there and writes
            // to the drive fail.
            ASSERT_EQ(S3E_RESULT_SUCCESS, s3eFileSetDrivePrefix("ram://", host("blocker/ram").c_str()));
        }
        // The second start would show a difference if the first had left something behind that is
        // read in place of the document.
        for (int start = 0; start < 2; ++start) {
            Ptr<ResPSD> psd(ResPSD::Create("rom://ui/menu.psd"));
            ASSERT_NE(nullptr, psd.get());
            ASSERT_EQ(1u, psd->layers.size());
            EXPECT_EQ((std::array<int, 4>{200, 100, 50, 128}), PixelOf(*psd->layers[0], 4, 1)) << "start " << start;
        }
        // Searches the whole root, not just ram, so a cache written to a wrong place is found as
        // well.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "menu.psd" || name == "blocker" || entry.is_directory()) << entry.path();
        }
        // Both steps undo the case for the next turn. Removing a blocker that was not made is no
        // error.
        std::filesystem::remove(root / "blocker");
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eFileSetDrivePrefix("ram://", host("ram").c_str()));
    }
}

TEST_F(ResPSDTest, LayerTexturesAreMadeOnceFromRedFirstPixels) {
    writeDocument("art/board.psd", {Solid("Title", 2, 3, 4, 4, {11, 22, 33, 44})});
    Ptr<ResPSD> psd(ResPSD::Create("rom://art/board.psd"));
    ASSERT_EQ(1u, psd->layers.size());
    // Decoding leaves the pixels blue first. The texture request below swaps them in place and
    // sets this flag, so a second swap must not happen.
    EXPECT_FALSE(psd->layers[0]->rgbaPixels);
    uint16_t slotsBefore = textureDataCount;
    Texture* first = psd->GetLayer("Title", nullptr, nullptr);
    ASSERT_NE(nullptr, first);
    TextureData* record = first->ref.resolvePtr();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(4, record->info.width);
    EXPECT_EQ(bgfx::TextureFormat::RGBA8, record->info.format);
    EXPECT_TRUE(psd->layers[0]->rgbaPixels);
    // Reads the raw bytes rather than going through PixelOf, which would hide the order being
    // tested.
    const unsigned char* p = psd->layers[0]->pixels.get();
    EXPECT_EQ((std::vector<int>{11, 22, 33, 44}), (std::vector<int>{p[0], p[1], p[2], p[3]}));
    uint16_t slotsAfter = textureDataCount;
    EXPECT_EQ(first, psd->GetLayer("Title", nullptr, nullptr));
    EXPECT_EQ(slotsAfter, textureDataCount) << "the second request makes nothing";
    EXPECT_LE(slotsBefore, slotsAfter);
    EXPECT_EQ(nullptr, psd->GetLayer("Nothing", nullptr, nullptr));
    psd->Cleanup();
    EXPECT_TRUE(psd->layers.empty());
}

TEST_F(ResPSDTest, AShippedCacheWinsOverAWritableCopy) {
    // Cache A shipped with the data, cache B left in the writable folder.
    writeDocument("ui/menu.psd", {Solid("Alpha", 0, 0, 2, 2, {1, 1, 1, 255})});
    Ptr<ResPSD>(ResPSD::Create("rom://ui/menu.psd"));
    // The index and the layer's image have to move together, since the index does not contain the
    // pixels.
    for (const char* file : {"menu.cache", "menu.cachealpha.png"})
        std::filesystem::rename(root / "ram/ui" / file, root / "rom/ui" / file);
    writeDocument("ui/menu.psd", {Solid("Beta", 0, 0, 2, 2, {2, 2, 2, 255})});
    // With the shipped cache out of sight and the ram copy already moved, the next start has to
    // decode Beta and write cache B.
    std::filesystem::rename(root / "rom/ui/menu.cache", root / "rom/ui/menu.away");
    Ptr<ResPSD>(ResPSD::Create("rom://ui/menu.psd"));
    std::filesystem::rename(root / "rom/ui/menu.away", root / "rom/ui/menu.cache");
    // Confirms the setup: from here on both caches exist, and they name different layers.
    ASSERT_TRUE(hostExists("ram/ui/menu.cache"));

    Ptr<ResPSD> psd(ResPSD::Create("rom://ui/menu.psd"));
    ASSERT_EQ(1u, psd->layers.size());
    // Alpha comes from the shipped cache; both the document and the writable copy say Beta.
    EXPECT_STREQ("alpha", psd->layers[0]->name.c_str());
    EXPECT_FALSE(hostExists("ram/ui/menu.cache")) << "the writable copy is deleted";
}

TEST_F(ResPSDTest, PackBitsRowsAndNegativeLayerCounts) {
    // One 4 x 1 layer, red channel only: -3, 7 repeats 7 four times; green
    // is 2, 1, 2, 3 (three literals) then 0, 4 (one more).
    Bytes red, green;
    // Compression 1, then the packed size of the single row, here 2 bytes. A control byte n from
    // -127 to -1 repeats the next byte 1 - n times, so 0xFD, or -3, gives four.
    red.u16(1).u16(2).u8(0xFD).u8(7);
    // A control byte n from 0 to 127 copies n + 1 bytes, so 2 takes three and 0 takes one. The row
    // size is 6, counting control bytes.
    green.u16(1).u16(6).u8(2).u8(1).u8(2).u8(3).u8(0).u8(4);
    // A negative count is a legal form in which the absolute value is the number of layers.
    Bytes doc = DocumentStart(0xFFFF); // -1: one layer
    LayerRecord(doc, 0, 0, 1, 4, {{0, uint32_t(red.data.size())}, {1, uint32_t(green.data.size())}}, "Row");
    doc.text(red.data).text(green.data);
    writeHost("rom/row.psd", doc.data);
    Ptr<ResPSD> psd(ResPSD::Create("rom://row.psd"));
    ASSERT_EQ(1u, psd->layers.size());
    const ResPSD::Layer& row = *psd->layers[0];
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(7, PixelOf(row, x, 0)[0]) << x;
        EXPECT_EQ(x + 1, PixelOf(row, x, 0)[1]) << x;
        EXPECT_EQ(255, PixelOf(row, x, 0)[3]) << "fewer than 4 channels: opaque";
    }

    // A count stored as 0xFFFD reads as 3 layers.
    std::string three = PsdPack::WritePsd(8, 8, {Solid("a", 0, 0, 1, 1, {}), Solid("b", 0, 0, 1, 1, {}),
                                                  Solid("c", 0, 0, 1, 1, {})},
                                          PsdPack::Compression::Raw);
    // Bytes 42 and 43 hold the count, behind the 26-byte header and four lengths. 0xFFFD is -3 as
    // a signed 16-bit value.
    three[42] = char(0xFF);
    three[43] = char(0xFD);
    writeHost("rom/three.psd", three);
    EXPECT_EQ(3u, Ptr<ResPSD>(ResPSD::Create("rom://three.psd"))->layers.size());
}

// Lengths, counts and sizes from the file may contradict its real content. Create must still
// return an object, holding no layers or just those that could be read.
TEST_F(ResPSDTest, HostileDocumentsGiveEmptyOrPartialResources) {
    // Close enough to the 32-bit limit that adding an offset of 16 or more wraps around to a small
    // number.
    uint32_t huge = 0xFFFFFFF0u;
    struct Case {
        const char* name;
        std::string bytes;
        // An upper bound, not an exact count: reading fewer layers is accepted too.
        size_t maxLayers;
    };
    std::vector<Case> cases = {
        {"empty file", "", 0},
        {"header only", DocumentStart(1).data.substr(0, 20), 0},
        {"version 2", DocumentStart(0, 2).data, 0},
        {"16 bits", DocumentStart(0, 1, 16).data, 0},
        {"width 0", DocumentStart(0, 1, 8, 0).data, 0},
        {"side past 16384", DocumentStart(0, 1, 8, 16385).data, 0},
        {"60,000 layers", DocumentStart(60000).data + std::string(1000, '\0'), 0},
        {"4,097 layers", DocumentStart(4097).data, 0},
        {"count past the end", DocumentStart(3).data, 0},
        {"colour mode data past the end", Bytes().text("8BPS").u16(1).u32(0).u16(0).u16(3).u32(1).u32(1).u16(8).u16(3)
                                                  .u32(huge).data, 0},
    };
    // Records that lie: channel lengths past the end, 57 channels, extra
    // data past the end, a negative rectangle, unknown channels and
    // compressions, a side past 16384 with almost no data.
    {
        Bytes b = DocumentStart(1);
        // Both channels claim almost 4 GB, while three bytes follow.
        LayerRecord(b, 0, 0, 1, 4, {{0, huge}, {-1, huge}}, "Long");
        b.u16(0).u8(1);
        cases.push_back({"channel lengths past the end", b.data, 1});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeHost("rom/bad.psd", c.bytes);
        // The cases share one document name, so a cache from the previous case would be read in
        // place of this one.
        std::filesystem::remove(root / "ram/bad.cache");
        Ptr<ResPSD> psd(ResPSD::Create("rom://bad.psd"));
        ASSERT_NE(nullptr, psd.get());
        EXPECT_LE(psd->layers.size(), c.maxLayers);
        // No result is checked here; the point is that a layer without usable pixels can be asked
        // for its texture and the call returns.
        for (Ptr<ResPSD::Layer>& layer : psd->layers)
            psd->GetLayerTexture(layer.get(), nullptr, nullptr);
    }

    // These cases pin the exact outcome. Too many channels drop the layer, while an impossible
    // rectangle or missing data keeps it without pixels. A layer of 16000 x 16000 would need
    // 1,024,000,000 bytes for pixels, against 10 bytes of channel data. In the case with unknown
    // parts, the channel lengths 4, 6 and 6 let the reader step over what it does not know, and
    // the red row still gives pixels.
    struct Record {
        const char* name;
        std::vector<std::pair<int, uint32_t>> channels;
        int bottom, right;
        std::string data;
        size_t layers;
        bool pixels;
    } records[] = {
        {"57 channels", std::vector<std::pair<int, uint32_t>>(57, {0, 2}), 1, 1, std::string(114, '\0'), 0, false},
        {"negative rectangle", {{0, 2}}, -5, -5, std::string(2, '\0'), 1, false},
        {"unknown channel and compression skipped", {{-2, 4}, {0, 6}, {1, 6}}, 1, 4,
         Bytes().u16(0).u16(0xFFFF).u16(0).text("\x01\x02\x03\x04").u16(2).text("zzzz").data, 1, true},
        {"side past 16384", {{0, 2}}, 1, 20000, std::string(2, '\0'), 1, false},
        {"huge layer, tiny data", {{0, 10}}, 16000, 16000, std::string(10, '\0'), 1, false},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.name);
        Bytes b = DocumentStart(1);
        LayerRecord(b, 0, 0, r.bottom, r.right, r.channels, "L");
        b.text(r.data);
        writeHost("rom/bad.psd", b.data);
        std::filesystem::remove(root / "ram/bad.cache");
        Ptr<ResPSD> psd(ResPSD::Create("rom://bad.psd"));
        ASSERT_NE(nullptr, psd.get());
        ASSERT_EQ(r.layers, psd->layers.size());
        if (r.layers) {
            EXPECT_EQ(r.pixels, psd->layers[0]->pixels != nullptr);
            // Asks for a texture even where pixels are null, and again just has to return.
            psd->GetLayer("L", nullptr, nullptr);
        }
    }
}

TEST_F(ResPSDTest, HostileCachesAndNamesStayInside) {
    // Layer names are file names as they are, in lower case; only a name
    // that could leave the cache's folder is refused.
    struct Named {
        const char* layer;
        const char* file; // null: refused
    } names[] = {
        {"Play Button-2_x", "play button-2_x"},
        {"(Background)", "(background)"},
        {"Odd.Name!", "odd.name!"},
        {"", ""},
        {"..", nullptr},
        {"../../Up/Out", nullptr},
        {"Up/Out", nullptr},
        {"/abs", nullptr},
        {"back\\slash", nullptr},
        {"c:x", nullptr},
        {"rom://x", nullptr},
    };
    for (const Named& n : names) {
        std::optional<String> file = ResPSD::LayerFileName(n.layer);
        // An empty name is accepted and gives an empty string, so refusal is told by the missing
        // value and not by the length.
        EXPECT_EQ(n.file != nullptr, file.has_value()) << n.layer;
        if (n.file && file) {
            EXPECT_STREQ(n.file, file->c_str()) << n.layer;
        }
    }
    // A refused layer keeps its pixels for this start, but no image file is
    // written, in the folder or out of it.
    writeDocument("ui/odd.psd", {Solid("../../Up/Out", 0, 0, 1, 1, {5, 5, 5, 255})});
    Ptr<ResPSD> psd(ResPSD::Create("rom://ui/odd.psd"));
    ASSERT_EQ(1u, psd->layers.size());
    EXPECT_NE(nullptr, psd->layers[0]->pixels);
    // These three paths are where the image could land: escaped from the folder, at the root, or
    // beside the index with the separators replaced.
    EXPECT_FALSE(hostExists("ram/up/out.png"));
    EXPECT_FALSE(hostExists("up/out.png"));
    EXPECT_FALSE(hostExists("ram/ui/odd.cache______up_out.png"));
    Ptr<ResPSD> reread(ResPSD::Create("rom://ui/odd.psd"));
    ASSERT_EQ(1u, reread->layers.size());
    // The index still lists the refused layer, but no image was stored for it, so this start from
    // the cache has the record without its pixels.
    EXPECT_EQ(nullptr, reread->layers[0]->pixels);
    EXPECT_EQ(nullptr, reread->GetLayer("../../up/out", nullptr, nullptr));

    // Damaged caches: whatever was read before the damage stays.
    std::string cache = readHost("ram/ui/odd.cache");
    struct Case {
        const char* name;
        std::string bytes;
        size_t layers;
    } cases[] = {
        {"version 2", std::string(1, '\x02') + cache.substr(1), 0},
        {"cut in the layer", cache.substr(0, cache.size() - 3), 0},
        {"cut in the header", cache.substr(0, 6), 0},
        {"layer count huge", cache.substr(0, 1 + 4 + 17 + 4 + 4 + 2) + std::string("\xFF\xFF\xFF\x7F", 4), 0},
        {"name length huge", std::string("\x01\xFF\xFF\xFF\x7F", 5), 0},
        {"whole", cache, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeHost("ram/ui/odd.cache", c.bytes);
        // The document is still in place, yet the damaged cases expect 0 layers: a cache that
        // exists is used as it is, with no return to decoding.
        Ptr<ResPSD> cached(ResPSD::Create("rom://ui/odd.psd"));
        ASSERT_NE(nullptr, cached.get());
        EXPECT_EQ(c.layers, cached->layers.size());
    }
    // A missing document without a cache is no resource at all.
    EXPECT_EQ(nullptr, ResPSD::Create("rom://ui/none.psd"));
    EXPECT_FALSE(hostExists("ram/ui/none.cache"));
}

} // namespace
