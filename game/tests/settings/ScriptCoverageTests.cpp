// Every character the Chinese and Korean tables write has a glyph in the
// faces those languages draw with (the interface's face, then the script
// face added behind it), so no text of theirs shows a box.
#include "EngineDriveFixture.h"

#include "BraskFile.h"
#include "BraskFontFT.h"
#include "BraskResFontFT.h"
#include "VURNInterfaceFonts.h"
#include "s3eFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace ScriptCoverageTest {

// The code points of a UTF-8 text above ASCII.
std::set<int> WideCodePoints(const std::string& text) {
    std::set<int> points;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = (unsigned char)text[i];
        // The lead byte gives the sequence length: 0xE6 is below 0xF0, so 3 bytes. The text must
        // be valid UTF-8, since each step has to land on the next lead byte.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (length > 1 && i + length <= text.size()) {
            // The mask drops the length bits, then each following byte adds six: E6 96 87 gives
            // 0x6, 0x196, then 0x6587 (文).
            int point = c & (0xFF >> (length + 1));
            for (int k = 1; k < length; ++k)
                point = (point << 6) | ((unsigned char)text[i + k] & 0x3F);
            points.insert(point);
        }
        // A sequence cut off by the end of the text is not recorded, but this step still passes
        // the end and stops the loop.
        i += length;
    }
    return points;
}

class ScriptCoverage : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR), S3E_RESULT_SUCCESS);
        ASSERT_TRUE(Brask::ResFontFT::InitLibrary());
    }
    void TearDown() override {
        // The test's faces are locals of its body, so they are gone before the library is freed.
        Brask::ResFontFT::FreeLibrary();
        EngineDriveTest::TearDown();
    }
};

TEST_F(ScriptCoverage, EveryCharacterOfTheChineseAndKoreanTablesHasAGlyph) {
    if (!Brask::File::fileExists(VURN::kScriptFontFile))
        GTEST_SKIP() << "the script face is not installed (scripts/setup.sh installs it)";
    Brask::FontFT::FontFTInternal script(VURN::kScriptFontFile, 32, 0, false);
    for (const char* language : {"ZH", "KO"}) {
        SCOPED_TRACE(language);
        std::set<int> points;
        int tables = 0;
        for (const auto& entry : std::filesystem::directory_iterator(TABLES_DIR)) {
            const std::string name = entry.path().filename().string();
            // "_ZH.yaml" is 8 characters; without the size check a shorter name would wrap size()
            // - 8 around and compare would throw.
            if (name.size() < 8 || name.compare(name.size() - 8, 8, std::string("_") + language + ".yaml") != 0)
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::set<int> found = WideCodePoints(text.str());
            points.insert(found.begin(), found.end());
            ++tables;
        }
        // A language without tables is passed over, not failed.
        if (tables == 0)
            continue;
        // Guards against an empty pass: with few or no code points the glyph checks below would
        // prove little.
        EXPECT_GT(points.size(), 500u) << "the tables are written in the script";
        // Each interface face, with the script face behind it.
        for (const VURN::InterfaceFont& font : VURN::DefaultInterfaceFonts()) {
            Brask::FontFT::FontFTInternal face(font.file, 32, 0, false);
            int missing = 0;
            // The count rises only when both faces lack the point; with 25 missing, ten are listed
            // and the check below reports 25.
            for (int point : points)
                if (!face.HasCodePoint(point) && !script.HasCodePoint(point) && ++missing <= 10)
                    ADD_FAILURE() << font.key << ": no glyph for U+" << std::hex << point << std::dec;
            EXPECT_EQ(0, missing) << font.key;
        }
    }
}

} // namespace ScriptCoverageTest
