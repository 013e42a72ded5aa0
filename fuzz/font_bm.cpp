// Bitmap-font descriptions: the input is a BMFont XML description read from
// the fonts folder, beside a 64 x 32 page picture "page.png"; its glyphs
// and kerning are asked for and a text laid out with it.
#include "FuzzMedia.h"

#include "BraskResFontBM.h"

namespace {

// The glyphs 65 and 86 are 'A' and 'V', the first pair asked for kerning below. After an 'A' the
// pen moves 11 - 2 = 9, and the 'V' is drawn from 8 because of its own offset of -1. The space
// (32) has no pixels but still advances by 5.
const char* const kDescription =
    "<?xml version=\"1.0\"?><font><info face=\"seed\" size=\"16\"/>"
    "<common lineHeight=\"20\" base=\"15\" scaleW=\"64\" scaleH=\"32\" pages=\"1\"/>"
    "<pages><page id=\"0\" file=\"page.png\"/></pages><chars count=\"3\">"
    "<char id=\"65\" x=\"0\" y=\"0\" width=\"10\" height=\"14\" xoffset=\"0\" yoffset=\"1\" xadvance=\"11\" page=\"0\"/>"
    "<char id=\"86\" x=\"10\" y=\"0\" width=\"10\" height=\"14\" xoffset=\"-1\" yoffset=\"1\" xadvance=\"10\" page=\"0\"/>"
    "<char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"5\" page=\"0\"/>"
    "</chars><kernings count=\"1\"><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings></font>";

// Leaves out the XML declaration, the picture scale, the glyph offsets and the kernings, so a
// reader has to cope without them.
const char* const kSingle =
    "<font><info size=\"8\" sdf=\"1\"/><common lineHeight=\"9\" base=\"7\"/><pages><page id=\"0\" file=\"page.png\"/>"
    "</pages><chars><char id=\"66\" width=\"5\" height=\"7\" xadvance=\"6\" page=\"0\"/></chars></font>";

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    fuzz::WriteSeed(folder, "two-glyphs.fnt", kDescription);
    fuzz::WriteSeed(folder, "single.fnt", kSingle);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartMediaHarness(MakeSeeds);
    const std::string page = fuzz::GradientPng(64, 32);
    fuzz::Check(!page.empty(), "the page picture cannot be written");
    // Written once for all inputs. The name must stay the one the seeds give as their page file,
    // and 64 x 32 matches scaleW and scaleH.
    fuzz::WriteDriveFile("rom/fonts/page.png", page.data(), page.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    fuzz::WriteDriveFile("rom/fonts/fuzz.fnt", data, size);
    Brask::Ptr<Brask::ResFontBM> resource(Brask::ResFontBM::Create("rom://fonts/fuzz.fnt"));
    // A description that gives no resource or no font is an accepted outcome, not a failure.
    Brask::FontSimple* font = resource ? resource->GetFont(nullptr, 0) : nullptr;
    if (!font)
        return 0;
    for (int c = 32; c < 127; ++c) {
        const Brask::Glyph* glyph = font->GetGlyph(c);
        if (glyph)
            fuzz::Check(glyph->codePoint == c, "a glyph under another code point");
    }
    // The amounts are not compared with anything; the calls only exercise the lookup.
    for (const char* pair : {"AV", "VA", "To"})
        font->GetKerning(pair[0], pair[1]);
    fuzz::LayOutText(font);
    return 0;
}
