// Chinese and Korean drawn for real with the language set: the game's label
// font and the title font the language selects draw every character as its
// own glyph, not as a box or a question mark; the numbers bitmap font holds
// only the glyphs of its pages. The frames are saved beside the test program
// as PNG.
#include "PixelWorld.h"

#include "BraskFile.h"
#include "BraskOptions.h"
#include "VURNInterfaceFonts.h"
#include "VURNLabel.h"

#include <bgfx/bgfx.h>

#include <algorithm>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

using namespace ScenePixels;
const CIwColour kNight(12, 14, 22, 255);
constexpr float kCell = 150; // world units per character

class ScriptPixels : public WindowsTest::PixelWorld {
protected:
    void SetUp() override {
        PixelWorld::SetUp();
        if (HasFatalFailure())
            return;
        game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        Ptr<QOR::Area> dark(QOR::Area::CreateColor(kNight.r, kNight.g, kNight.b, 255));
        dark->SetSize(scene->GetRootArea()->GetWidth(), scene->GetRootArea()->GetHeight());
        scene->GetRootArea()->Add(dark, 0, 0);
    }
    void TearDown() override {
        game->SetOptions(nullptr);
        PixelWorld::TearDown();
    }

    // The ink of a label as a grid of its pixels: true where the text drew.
    static std::vector<bool> Ink(QOR::Component& label) {
        const CIwFVec2 a = label.GetWorldPosCenter2(CIwFVec2(0, 0));
        std::vector<bool> ink;
        for (float y = 0; y < label.GetHeight(); y += kUnitsPerPixel)
            for (float x = 0; x < label.GetWidth(); x += kUnitsPerPixel) {
                const Pixel p = At(a.x + x, a.y + y);
                ink.push_back(std::max({std::abs(p[0] - kNight.r), std::abs(p[1] - kNight.g),
                                        std::abs(p[2] - kNight.b)}) > 80);
            }
        return ink;
    }
    static int Count(const std::vector<bool>& ink) { return (int)std::count(ink.begin(), ink.end(), true); }
    static int Apart(const std::vector<bool>& a, const std::vector<bool>& b) {
        int apart = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            apart += a[i] != b[i];
        return apart;
    }
};

TEST_F(ScriptPixels, ChineseAndKoreanDrawEveryCharacterInEachFontOfTheLanguage) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    if (!Brask::File::fileExists(VURN::kScriptFontFile))
        GTEST_SKIP() << "the script face is not installed (scripts/setup.sh installs it)";
    struct Script {
        const char* language;
        std::vector<const char*> characters;
    };
    // The last character is one no face has: what a missing glyph draws.
    const Script scripts[] = {
        {"ZH", {"文", "明", "科", "学", "时", "代", "\xCD\xB8"}},
        {"KO", {"문", "명", "과", "학", "시", "대", "\xCD\xB8"}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.language);
        game->GetOptions()->SetLanguage(script.language, false);
        const std::string titleFont = game->GetBenguiatFontByLang().c_str();
        EXPECT_EQ("#merri", titleFont);
        // Numbers are all the game writes with its bitmap font: it has no
        // glyph of the scripts.
        Brask::FontSimple* numbers = Brask::ResourceManager::GetFont("fonts/myriadNums.fnt");
        ASSERT_NE(nullptr, numbers);
        EXPECT_NE(nullptr, numbers->GetGlyph('7'));
        const int held = numbers->GetGlyphCount();
        for (const char* character : script.characters)
            EXPECT_EQ(nullptr, numbers->GetGlyph(Brask::String(character).codepointAt(0))) << character;
        EXPECT_EQ(held, numbers->GetGlyphCount()) << "asking added nothing";
        // The label's own font and the language's title font.
        const std::vector<std::string> fonts = {"", titleFont};
        std::vector<std::vector<Ptr<VURN::Label>>> rows;
        for (size_t row = 0; row < fonts.size(); ++row) {
            rows.emplace_back();
            for (size_t i = 0; i < script.characters.size(); ++i) {
                Ptr<VURN::Label> label(new VURN::Label(script.characters[i], 0, 0, VURN::Label::STYLE_WHITE, kCell,
                                                       kCell));
                if (!fonts[row].empty())
                    label->SetFont(fonts[row].c_str());
                label->SetFontScaleToHeight(kCell * 0.8f);
                scene->GetRootArea()->Add(label, 100 + kCell * 1.2f * (float)i, 150 + kCell * 1.4f * (float)row);
                rows.back().push_back(label);
            }
        }
        Frames(5);
        ScenePixels::Draw(*game, *renderer, kNight);
        SaveFrame((std::string("script_") + script.language + ".png").c_str());

        for (size_t row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE(fonts[row].empty() ? std::string("label font") : fonts[row]);
            std::vector<std::vector<bool>> inks;
            for (const Ptr<VURN::Label>& label : rows[row])
                inks.push_back(Ink(*label));
            const std::vector<bool>& missing = inks.back();
            for (size_t i = 0; i + 1 < inks.size(); ++i) {
                const int ink = Count(inks[i]);
                EXPECT_GT(ink, 100) << script.characters[i] << " drew";
                EXPECT_GT(Apart(inks[i], missing), ink / 4) << script.characters[i] << " is drawn as a missing glyph";
                for (size_t j = 0; j < i; ++j)
                    EXPECT_GT(Apart(inks[i], inks[j]), ink / 4)
                        << script.characters[i] << " and " << script.characters[j] << " drew alike (a box?)";
            }
        }
        for (auto& row : rows)
            for (Ptr<VURN::Label>& label : row)
                label->RemoveFromParent();
    }
}

} // namespace
