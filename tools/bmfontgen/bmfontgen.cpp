// Renders the characters of a TrueType face into page images and writes a
// BMFont-style XML description beside them, optionally as distance fields:
//
//   bmfontgen <face.ttf> <pixel size> <out.fnt> [--sdf] [--chars TEXT]
//             [--range FIRST-LAST] [--page SIZE]
//
// The pages are "<out stem>_<n>.png" (white, coverage or distance in alpha).
// Without --chars or --range the printable ASCII characters are written.
#include "BraskAtlas.h"
#include "BraskFontFT.h"
#include "BraskImageData.h"
#include "ToolFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The parsed command line. When ParseArguments succeeds, codePoints is non-empty, sorted and free
// of duplicates, and pageSize lies between 16 and 4096.
struct Options {
    std::string face, out;
    int pixelSize = 0;
    bool sdf = false;
    int pageSize = 256;
    std::vector<uint32_t> codePoints;
};

// One rendered character. RenderGlyph fills the code point, the metrics and alpha; Pack then fills
// page, x and y. left and top place the image relative to the pen on the baseline, with top
// counted upwards, and alpha holds width * height bytes without row padding.
struct Bitmap {
    uint32_t codePoint = 0;
    int width = 0, height = 0, left = 0, top = 0, advance = 0;
    std::vector<unsigned char> alpha;
    int page = 0, x = 0, y = 0;
};

// Collects the encoded bytes in the string that EncodePng registers as the io pointer, so main
// gets the whole file in memory and can write it in one call.
void PngAppend(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void PngFlush(png_structp) {}
// libpng requires an error handler that does not return, so this jumps back to the setjmp in
// EncodePng. The message is dropped; main reports the failed page by its file name.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// White RGBA whose alpha is the given plane.
bool EncodePng(const std::vector<unsigned char>& alpha, int size, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    std::vector<unsigned char> row(size_t(size) * 4);
    png_set_write_fn(png, &out, PngAppend, PngFlush);
    png_set_IHDR(png, info, png_uint_32(size), png_uint_32(size), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &row[size_t(x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha[size_t(y) * size + x];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Decodes UTF-8 into code points. The lead byte gives both the number of bytes that follow and the
// mask for its own payload bits: for E2 82 AC, extra is 2 and c goes from 0x02 to 0x82 to 0x20AC.
void AppendUtf8(const char* text, std::vector<uint32_t>& out) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    while (*s) {
        uint32_t c = *s;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
        ++s;
        // The terminating zero is not a continuation byte, so a sequence cut short at the end of
        // the text stops here instead of reading past it.
        for (; extra > 0 && (*s & 0xC0) == 0x80; --extra, ++s)
            c = (c << 6) | (*s & 0x3F);
        out.push_back(c);
    }
}

// --chars and --range add to one list, so they can be repeated and mixed. An unknown option, or
// one whose value is missing, fails the whole parse.
bool ParseArguments(int argc, char** argv, Options& options) {
    if (argc < 4)
        return false;
    options.face = argv[1];
    options.pixelSize = std::atoi(argv[2]);
    options.out = argv[3];
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sdf") {
            options.sdf = true;
        } else if (arg == "--chars" && i + 1 < argc) {
            AppendUtf8(argv[++i], options.codePoints);
        } else if (arg == "--range" && i + 1 < argc) {
            unsigned first = 0, last = 0;
            // The upper limit also bounds the loop below, so c cannot wrap around. 65-70 adds six
            // code points; 70-65 is refused.
            if (std::sscanf(argv[++i], "%u-%u", &first, &last) != 2 || first > last || last > 0x10FFFF)
                return false;
            for (unsigned c = first; c <= last; ++c)
                options.codePoints.push_back(c);
        } else if (arg == "--page" && i + 1 < argc) {
            options.pageSize = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    // Runs after the whole command line has been read, so the default set applies only if no
    // option supplied a character.
    if (options.codePoints.empty())
        for (uint32_t c = 32; c < 127; ++c)
            options.codePoints.push_back(c);
    // std::unique removes only adjacent duplicates, so the sort must come first. Otherwise a
    // character named by both --chars and --range could be packed and listed twice.
    std::sort(options.codePoints.begin(), options.codePoints.end());
    options.codePoints.erase(std::unique(options.codePoints.begin(), options.codePoints.end()),
                             options.codePoints.end());
    // atoi gives 0 for text that is not a number, so such a size is refused here together with
    // zero and negative ones.
    return options.pixelSize > 0 && options.pageSize >= 16 && options.pageSize <= 4096;
}

// The glyph's coverage, grown into a distance field when asked for (with
// the same margin and mapping as the outline fonts' distance-field glyphs).
bool RenderGlyph(FT_Face face, uint32_t codePoint, bool sdf, Bitmap& out) {
    // Index 0 is the face's missing-glyph image, so a character the face lacks is refused rather
    // than drawn as an empty box.
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.codePoint = codePoint;
    // FreeType advances are in 1/64 pixel: 832 >> 6 gives 13.
    out.advance = int(slot->advance.x >> 6);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.alpha.assign(size_t(out.width) * out.height, 0);
    // FreeType rows are pitch bytes apart, which can be more than the width, so they are copied
    // one by one into the tightly packed plane.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.alpha[size_t(y) * out.width], bitmap.buffer + y * bitmap.pitch, size_t(out.width));
    if (!sdf || out.width == 0 || out.height == 0)
        return true;
    // The margin is a fifth of each dimension, rounded, and is added on both sides: a 20 x 30
    // glyph gets margins of 4 and 6 and becomes 28 x 42.
    const int mx = int(out.width * 0.2f + 0.5f), my = int(out.height * 0.2f + 0.5f);
    const int w = out.width + 2 * mx, h = out.height + 2 * my;
    std::vector<float> field(size_t(w) * h, 0.0f);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            field[size_t(y + my) * w + x + mx] = out.alpha[size_t(y) * out.width + x] / 255.0f;
    Brask::FontFT::FontFTInternal::make_distance_mapd(field.data(), unsigned(w), unsigned(h));
    out.alpha.resize(field.size());
    // The field was overwritten in place and is inverted here: 0 becomes alpha 255 and 1 becomes
    // alpha 0.
    for (size_t i = 0; i < field.size(); ++i)
        out.alpha[i] = (unsigned char)int((1.0f - field[i]) * 255.0f);
    // The image grew on every side, so its corner moves left and up by the margin; top counts
    // upwards and therefore increases. The advance stays as it was, or the margin would spread the
    // text.
    out.left -= mx;
    out.top += my;
    out.width = w;
    out.height = h;
    return true;
}

// Places every glyph on a page, opening pages as needed; a glyph larger
// than an empty page is left out. The number of pages.
int Pack(std::vector<Bitmap>& glyphs, int pageSize) {
    Brask::Atlas2 atlas;
    atlas.Init(pageSize, pageSize, 3);
    int page = 0;
    bool pageUsed = false;
    std::vector<Bitmap> kept;
    for (Bitmap& glyph : glyphs) {
        // An empty image, such as a space, needs no room on a page. It is kept with page, x and y
        // at 0 so that its advance still reaches the description.
        if (glyph.width == 0 || glyph.height == 0) {
            kept.push_back(std::move(glyph));
            continue;
        }
        Brask::ImageData image(glyph.width, glyph.height, glyph.width, Brask::TF_A8, glyph.alpha.data());
        Brask::RectT<int> out;
        bool placed = atlas.Add(nullptr, image, out, CIwVec2(1, 1));
        // A refusal on a page that already holds glyphs may only mean that the page is full, so
        // the glyph gets a second try on a fresh one. Earlier pages are not tried again, because
        // the single atlas is reinitialised for each page.
        if (!placed && pageUsed) {
            atlas.Init(pageSize, pageSize, 3);
            ++page;
            placed = atlas.Add(nullptr, image, out, CIwVec2(1, 1));
        }
        if (!placed) {
            std::fprintf(stderr, "bmfontgen: U+%04X (%d x %d) is larger than a page; left out\n", glyph.codePoint,
                         glyph.width, glyph.height);
            continue;
        }
        pageUsed = true;
        glyph.page = page;
        glyph.x = out.x;
        glyph.y = out.y;
        kept.push_back(std::move(glyph));
    }
    // From here on main composes, counts and kerns only the glyphs that were placed or are blank.
    glyphs = std::move(kept);
    return page + 1;
}

// The folder is cut off first, so a dot in a folder name is not taken for the extension:
// fonts.v2/title.big.fnt gives title.big.
std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A bare file name gives the current folder. A file directly under the root gives an empty string,
// which still forms a correct path once main appends the slash.
std::string Folder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "usage: bmfontgen <face.ttf> <pixel size> <out.fnt> [--sdf] [--chars TEXT] "
                             "[--range FIRST-LAST] [--page SIZE]\n");
        return 2;
    }
    // FT_New_Memory_Face does not copy the data, so this buffer must stay alive and unchanged
    // until FT_Done_Face.
    std::string faceData;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (!ToolFiles::ReadFile(options.face, faceData) || FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(faceData.data()), FT_Long(faceData.size()), 0,
                           &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(options.pixelSize)) != 0) {
        std::fprintf(stderr, "bmfontgen: cannot open the face %s\n", options.face.c_str());
        return 1;
    }
    std::vector<Bitmap> glyphs;
    for (uint32_t codePoint : options.codePoints) {
        Bitmap glyph;
        // A character that cannot be rendered is reported and skipped; it does not fail the run.
        if (RenderGlyph(face, codePoint, options.sdf, glyph))
            glyphs.push_back(std::move(glyph));
        else
            std::fprintf(stderr, "bmfontgen: the face has no U+%04X\n", codePoint);
    }
    const int pages = Pack(glyphs, options.pageSize);
    const int lineHeight = int(face->size->metrics.height >> 6);
    const int base = int(face->size->metrics.ascender >> 6);

    const std::string stem = Stem(options.out), folder = Folder(options.out);
    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n";
    char line[256];
    std::snprintf(line, sizeof line, "  <info face=\"%s\" size=\"%d\"%s/>\n", face->family_name ? face->family_name : "",
                  options.pixelSize, options.sdf ? " sdf=\"1\"" : "");
    xml += line;
    std::snprintf(line, sizeof line, "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"%d\"/>\n",
                  lineHeight, base, options.pageSize, options.pageSize, pages);
    xml += line;
    xml += "  <pages>\n";
    for (int page = 0; page < pages; ++page) {
        const std::string file = stem + "_" + std::to_string(page) + ".png";
        std::vector<unsigned char> plane(size_t(options.pageSize) * options.pageSize, 0);
        for (const Bitmap& glyph : glyphs)
            if (glyph.page == page)
                for (int y = 0; y < glyph.height; ++y)
                    std::memcpy(&plane[size_t(glyph.y + y) * options.pageSize + glyph.x],
                                &glyph.alpha[size_t(y) * glyph.width], size_t(glyph.width));
        std::string png;
        // The pages are written before the description, so a failure here returns without touching
        // the .fnt file.
        if (!EncodePng(plane, options.pageSize, png) ||
            !ToolFiles::WriteFileAtomically(folder + "/" + file, png.data(), png.size())) {
            std::fprintf(stderr, "bmfontgen: cannot write %s/%s\n", folder.c_str(), file.c_str());
            return 1;
        }
        // The name goes in without its folder, since the pages lie beside the description.
        std::snprintf(line, sizeof line, "    <page id=\"%d\" file=\"%s\"/>\n", page, file.c_str());
        xml += line;
    }
    xml += "  </pages>\n";
    std::snprintf(line, sizeof line, "  <chars count=\"%zu\">\n", glyphs.size());
    xml += line;
    for (const Bitmap& g : glyphs) {
        // yoffset runs down from the top of the line, while top runs up from the baseline, hence
        // base - top: with a base of 30 and a top of 22 the image starts 8 pixels down.
        std::snprintf(line, sizeof line,
                      "    <char id=\"%u\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"%d\" yoffset=\"%d\" "
                      "xadvance=\"%d\" page=\"%d\" chnl=\"15\"/>\n",
                      g.codePoint, g.x, g.y, g.width, g.height, g.left, base - g.top, g.advance, g.page);
        xml += line;
    }
    xml += "  </chars>\n";
    // Gathered apart from xml because the count has to be written before the entries.
    std::string kernings;
    int kerningCount = 0;
    if (FT_HAS_KERNING(face)) {
        for (const Bitmap& first : glyphs) {
            // Kerning depends on the order of the two characters, so both orders of each pair are
            // looked up: 95 glyphs mean 9025 pairs.
            for (const Bitmap& second : glyphs) {
                FT_Vector kern{};
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, first.codePoint),
                                   FT_Get_Char_Index(face, second.codePoint), FT_KERNING_DEFAULT, &kern) != 0 ||
                    (kern.x >> 6) == 0)
                    continue;
                std::snprintf(line, sizeof line, "    <kerning first=\"%u\" second=\"%u\" amount=\"%ld\"/>\n",
                              first.codePoint, second.codePoint, long(kern.x >> 6));
                kernings += line;
                ++kerningCount;
            }
        }
    }
    if (kerningCount) {
        std::snprintf(line, sizeof line, "  <kernings count=\"%d\">\n", kerningCount);
        xml += line + kernings + "  </kernings>\n";
    }
    xml += "</font>\n";
    // The face belongs to the library, so it is released first; faceData is still alive at this
    // point.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ToolFiles::WriteFileAtomically(options.out, xml.data(), xml.size())) {
        std::fprintf(stderr, "bmfontgen: cannot write %s\n", options.out.c_str());
        return 1;
    }
    return 0;
}
