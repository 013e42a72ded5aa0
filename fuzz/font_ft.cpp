// Outline fonts: the first byte chooses the pixel size (low 6 bits + 1),
// distance-field glyphs (bit 6) and, with bit 7, the file added in front of
// the others with a y offset of -3; the rest is the font file. The glyphs
// of printable ASCII are rendered, kerning asked and a text laid out.
#include "FuzzMedia.h"

#include "BraskFontFT.h"
#include "BraskResFontFT.h"

namespace {

// Fixed bitmap fonts in the text form FreeType reads: one-bit glyphs, one
// spanning two bytes a row, one without pixels.
const char* const kBitmapFont =
    "STARTFONT 2.1\nFONT -seed-fixed-medium-r-normal--8-80-75-75-c-60-iso10646-1\nSIZE 8 75 75\n"
    "FONTBOUNDINGBOX 13 8 0 -1\nSTARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\nENDPROPERTIES\nCHARS 3\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 5 7 0 0\nBITMAP\n20\n50\n88\nF8\n88\n88\n88\nENDCHAR\n"
    "STARTCHAR B\nENCODING 66\nSWIDTH 750 0\nDWIDTH 14 0\nBBX 13 7 0 0\nBITMAP\nF008\n8800\n8800\nF000\n8800\n"
    "8800\nF000\nENDCHAR\n"
    "STARTCHAR V\nENCODING 86\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 5 7 0 0\nENDCHAR\nENDFONT\n";

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    for (unsigned char options : {0x07, 0x47, 0x87}) // 8 pixels; distance field; in front
        fuzz::WriteSeed(folder, "fixed-" + std::to_string(options), std::string(1, (char)options) + kBitmapFont);
    // One whole outline font of the system's (the build takes its fonts
    // from the same package).
    const std::string mono = fuzz::ReadHostFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    if (!mono.empty())
        fuzz::WriteSeed(folder, "mono.ttf", std::string(1, '\x0F') + mono);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartMediaHarness(MakeSeeds);
    Brask::ResFontFT::InitLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1u << 20))
        return 0;
    const int pixelSize = (data[0] & 63) + 1;
    const bool distanceField = (data[0] & 64) != 0, inFront = (data[0] & 128) != 0;
    fuzz::WriteDriveFile("ram/fuzz.font", data + 1, size - 1);
    Brask::Ptr<Brask::ResFontFT> resource(Brask::ResFontFT::Create("fuzz", distanceField));
    if (inFront)
        resource->AddPriorityFont("ram://fuzz.font", pixelSize, -3);
    else
        resource->AddFont("ram://fuzz.font", pixelSize, 0);
    Brask::FontFT* font = resource->GetFont();
    for (int c = 32; c < 127; ++c) {
        const Brask::Glyph* glyph = font->GetGlyph(c);
        if (!glyph)
            continue;
        fuzz::Check(glyph->width >= 0 && glyph->height >= 0, "a glyph of negative size");
        fuzz::Check(!glyph->texture || (glyph->width > 0 && glyph->height > 0), "an image of no size");
    }
    for (const char* pair : {"AV", "VA", "To", "AA"})
        font->GetKerning(pair[0], pair[1]);
    fuzz::LayOutText(font);
    return 0;
}
