// Text boxes over a temporary rom:// folder that holds the fixed-metric
// bitmap font of the build (every advance 12 font units, size 20) and any
// pictures a test writes, with a resource manager and the Noop device.
#pragma once

#include "../images/ImageFixtures.h"
#include "../render/RenderFixture.h"
#include "BraskResourceManager.h"
#include "BraskTextMarkup.h"
#include "BraskTextSimple.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class TextTest : public RenderTest {
protected:
    static constexpr int kAdvance = 12;

    void SetUp() override {
        RenderTest::SetUp();
        useEmptyRom();
        std::filesystem::create_directories(host("rom/fonts"));
        for (const char* file : {"fixed.fnt", "fixed_0.png"})
            std::filesystem::copy_file(std::filesystem::path(VURN_TEST_FONTS_DIR) / file, host("rom/fonts/") + file);
        startNoop();
        manager = std::make_unique<Brask::ResourceManager>();
        font = Brask::ResourceManager::GetFont("fonts/fixed.fnt");
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        boxes.clear();
        manager.reset();
        RenderTest::TearDown();
    }
    // The drawing tests need the shader variants in the temporary rom.
    void copyShaders() {
        std::filesystem::copy(std::filesystem::path(VURN_ROM_DIR) / "shaders", host("rom/shaders"),
                              std::filesystem::copy_options::recursive);
    }
    // A picture of one colour in the temporary rom.
    // The file module looks paths up in lower case, as the build writes rom.
    void writePicture(std::string relative, int width, int height, CIwColour colour) {
        for (char& c : relative)
            c = (char)std::tolower((unsigned char)c);
        std::vector<uint8_t> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        std::filesystem::create_directories(std::filesystem::path(host("rom/" + relative)).parent_path());
        ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host("rom/" + relative), width, height, pixels));
    }
    Brask::TextSimple* box(const std::string& text, Brask::TextMode mode = Brask::TEXT_MODE_PLAIN,
                           float width = 1000, int multiline = 0) {
        Brask::TextSimple* b = new Brask::TextSimple();
        boxes.push_back(b);
        b->SetFont(font);
        b->SetSize(width, 200);
        b->SetMultiline(multiline);
        b->SetText(Brask::String(text.c_str()), mode);
        return b;
    }
    static std::vector<const Brask::Symbol*> symbols(Brask::TextSimple* b) {
        std::vector<const Brask::Symbol*> out;
        if (Brask::text::Node* root = b->GetRootNode())
            root->GetSymbols(out);
        return out;
    }
    // The laid-out characters line by line (grouped by their baselines), as
    // UTF-8 of their code points ("?" stands for anything outside ASCII).
    static std::vector<std::string> lines(Brask::TextSimple* b) {
        std::map<int, std::string> rows;
        for (const Brask::Symbol* s : symbols(b))
            rows[s->y - s->glyph->yOffset] += s->codePoint < 128 ? (char)s->codePoint : '?';
        std::vector<std::string> out;
        for (auto& [baseline, text] : rows)
            out.push_back(text);
        return out;
    }

    std::unique_ptr<Brask::ResourceManager> manager;
    Brask::FontSimple* font = nullptr;
    std::vector<Brask::Ptr<Brask::TextSimple>> boxes;
};
