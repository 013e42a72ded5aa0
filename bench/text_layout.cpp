// 1,000 rich paragraphs (coloured runs, an inline picture, a line break)
// built and wrapped into a 600-unit box by the text engine, beside the bare
// FreeType work of the same characters: a character-map lookup and a glyph
// load each. "vs_freetype" is the ratio of the two.
#include "BenchDevice.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "BraskTextSimple.h"

#include <benchmark/benchmark.h>
#include <bgfx/bgfx.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <string>
#include <vector>

using namespace Brask;

namespace {

constexpr int kParagraphs = 1000;
constexpr const char* kFace = "rom://fonts/dejavusans.ttf";

// The index picks each varying part by its own remainder. Paragraph 6 has Chiara, the library, the
// number 8, 1 culture, 6 resources and 6 happy faces. The remainders repeat together only after
// 13,860 paragraphs, so no two of the 1,000 are alike.
std::vector<std::string> MakeParagraphs() {
    const char* names[] = {"Ada", "Brecht", "Chiara", "Dmitri"};
    const char* things[] = {"a farm", "the library", "an iron mine", "a temple", "the theatre"};
    std::vector<std::string> out;
    for (int i = 0; i < kParagraphs; ++i) {
        std::string p = "<div c='ff8000'>" + std::string(names[i % 4]) + "</div> builds " + things[i % 5] +
                        " for " + std::to_string(2 + i % 7) +
                        " <img src='fonts/myriadnums_0.png' h='f' v='m'/> and gains <div c='30a0ff'>" +
                        std::to_string(i % 5) + " culture</div>;<br/>her neighbours trade " +
                        std::to_string(i % 11) + " resources over the year, and the happy faces rise to " +
                        std::to_string(i % 9) + ".";
        out.push_back(p);
    }
    return out;
}

// The characters the paragraphs show, markup and entities aside.
std::vector<uint32_t> VisibleCharacters(const std::vector<std::string>& paragraphs) {
    std::vector<uint32_t> out;
    for (const std::string& p : paragraphs) {
        bool inTag = false;
        // Works byte by byte, which is right while the paragraphs are plain ASCII; a multi-byte
        // character would count as several. The brackets themselves are dropped, so "</div> builds
        // " adds 8 characters.
        for (char c : p) {
            if (c == '<')
                inTag = true;
            else if (c == '>')
                inTag = false;
            else if (!inTag)
                out.push_back((unsigned char)c);
        }
    }
    return out;
}

// The base is built before the manager and outlives it. The font is a bare pointer found through
// the manager under the name given to Create, so it is used only while this object lives.
struct Device : BenchSupport::RomAndDevice {
    Device() {
        manager = new ResourceManager();
        ResFontFT* resource = ResFontFT::Create("bench", false);
        resource->AddFont(kFace, 28, 0);
        manager->Add(resource);
        font = ResourceManager::GetFont("#bench");
    }
    ~Device() {
        delete manager;
    }
    ResourceManager* manager;
    FontSimple* font;
};

// A new text box is made for each paragraph, so the time includes creating it and letting it go as
// well as the wrapping. The line total goes out through the pointer.
double LayoutSeconds(Device& device, const std::vector<std::string>& paragraphs, int* lines) {
    auto start = std::chrono::steady_clock::now();
    int total = 0;
    for (const std::string& p : paragraphs) {
        Ptr<TextSimple> box = new TextSimple();
        box->SetFont(device.font);
        box->SetSize(600, 400);
        box->SetMultiline(2);
        box->SetText(String(p.c_str()), TEXT_MODE_RICH);
        total += box->GetLinesCount();
    }
    *lines = total;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double FreeTypeSeconds(FT_Face face, const std::vector<uint32_t>& characters) {
    auto start = std::chrono::steady_clock::now();
    long advance = 0;
    for (uint32_t c : characters) {
        // A character the face lacks gives index 0, the missing-glyph shape, which is loaded and
        // timed like the others.
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0)
            advance += face->glyph->advance.x;
    }
    // Using the sum keeps the compiler from discarding the work whose time is taken.
    benchmark::DoNotOptimize(advance);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TextLayoutRichParagraphs(benchmark::State& state) {
    Device device;
    const std::vector<std::string> paragraphs = MakeParagraphs();
    const std::vector<uint32_t> characters = VisibleCharacters(paragraphs);
    int lines = 0;
    LayoutSeconds(device, paragraphs, &lines); // renders every glyph once

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    FT_New_Face(library, (std::string(VURN_ROM_DIR) + "/fonts/dejavusans.ttf").c_str(), 0, &face);
    // A width of 0 means the same as the height. The 28 matches the value given to AddFont, so
    // both sides work from the same face and size.
    FT_Set_Pixel_Sizes(face, 0, 28);
    double freeType = 0;
    // This baseline is taken outside the benchmark's own loop, so it is averaged over five passes
    // to steady it.
    for (int i = 0; i < 5; ++i)
        freeType += FreeTypeSeconds(face, characters);
    freeType /= 5;

    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += LayoutSeconds(device, paragraphs, &lines);
        ++runs;
    }
    // Both figures are mean seconds for one pass over all the paragraphs: 0.050 for layout against
    // 0.010 for FreeType would report 5.
    const double layout = total / double(runs);
    state.counters["vs_freetype"] = freeType > 0 ? layout / freeType : 0;
    state.counters["lines"] = lines;
    // The library divides a rate counter by the measured time, so the total over all runs is
    // passed, not one run's count.
    state.counters["chars_per_s"] =
        benchmark::Counter(double(runs) * double(characters.size()), benchmark::Counter::kIsRate);
    // The face goes first, because closing the library also frees any faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_TextLayoutRichParagraphs)->Unit(benchmark::kMillisecond);

} // namespace
