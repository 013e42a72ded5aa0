// The continue dialog's chapter list drawn for real (OpenGL through Mesa's
// software renderer under SDL's offscreen driver) with the shipped English
// texts and the game's interface fonts; the frame is saved beside the test
// program as tutorial_chapters.png for a person to look at.
#include "PixelWorld.h"
#include "ProfileSaves.h"

#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskRenderer.h"
#include "QOREventSaver.h"
#include "VURNGame.h"
#include "VURNTestWorldBase.h"
#include "VURNTutorialChapterItem.h"
#include "VURNTutorialContinueDialog.h"
#include "ScenePixels.h"

#include <algorithm>
#include <array>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;
const CIwColour kClear(20, 60, 110, 255);

class ChapterListPixels : public WindowsTest::PixelWorld {
protected:
    ChapterListPixels() : PixelWorld(true) {} // the list clips in surface pixels
    void SetUp() override {
        PixelWorld::SetUp();
        if (HasFatalFailure())
            return;
        TutorialTest::SignIn(*game, {"Ann"});
        UseShippedCommonTexts();
    }
    void UseShippedCommonTexts() {
        Ptr<Brask::Config> table =
            VURNTest::YamlTree(VURNTest::ReadFile(std::string(TABLES_DIR) + "/common_strings_EN.yaml"));
        Ptr<QOR::StringManager> texts = game->GetCommonTexts();
        ASSERT_TRUE(table && table->IsMap() && texts);
        for (const auto& [key, value] : table->AsMap())
            texts->SetText(key.c_str(), value->AsString().c_str());
    }
    // The mean colour of a world rectangle.
    static Pixel Mean(float x0, float y0, float x1, float y1) {
        long sum[3] = {0, 0, 0};
        long count = 0;
        for (float y = y0; y < y1; y += kUnitsPerPixel)
            for (float x = x0; x < x1; x += kUnitsPerPixel, ++count) {
                const Pixel p = At(x, y);
                for (int i = 0; i < 3; ++i)
                    sum[i] += p[i];
            }
        return {int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)};
    }
};

TEST_F(ChapterListPixels, UnlockedRowsOnParchmentTheLastTwoLockedInGreyAndTheSelectedOneReadable) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (int chapter = 2; chapter <= 8; ++chapter)
        Brask::File::fileCreateEmpty(
            QOR::EventSaver().GetEventsFilePath(VURN::Game::GetTutorialChapterSaveFile(chapter)).c_str());
    Ptr<VURN::TutorialContinueDialog> dialog(new VURN::TutorialContinueDialog(scene.get(), 1800, 480, "continue_", true));
    scene->GetRootArea()->Add(dialog);
    dialog->SetPosition(1024, 768);
    dialog->SetVisible(true);
    dialog->ShowChapters();
    Frames(20);
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("tutorial_chapters.png");

    const auto& views = dialog->GetChapterList()->GetViews();
    ASSERT_TRUE(views.count(6) && views.count(8) && views.count(9));
    auto title = [](QOR::Component& row) {
        auto& item = static_cast<VURN::TutorialChapterItem&>(row);
        const CIwFVec2 a = item.GetChapterLabel()->GetWorldPos2(CIwFVec2(0, 0));
        return std::array<float, 4>{a.x, a.y, a.x + 500, a.y + item.GetChapterLabel()->GetHeight()};
    };
    auto plate = [](QOR::Component& row) {
        // A strip at the right end, past the title, where only the plate shows.
        const CIwFVec2 a = row.GetWorldPos2(CIwFVec2(row.GetWidth() - 90, 30));
        return Mean(a.x, a.y, a.x + 60, a.y + row.GetHeight() - 60);
    };
    const Pixel unlocked = plate(*views.at(6));
    const Pixel locked = plate(*views.at(9));
    auto saturation = [](const Pixel& p) { return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}); };
    EXPECT_GT(saturation(unlocked), saturation(locked) + 20) << "parchment against grey";
    EXPECT_NE(unlocked, Pixel({kClear.r, kClear.g, kClear.b})) << "the plate is drawn";

    // Dark letters on the unlocked title, faded ones on a locked title.
    auto darkLetters = [&](QOR::Component& row) {
        const std::array<float, 4> r = title(row);
        int count = 0;
        for (float y = r[1]; y < r[3]; y += kUnitsPerPixel)
            for (float x = r[0]; x < r[2]; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                count += p[0] + p[1] + p[2] < 120;
            }
        return count;
    };
    EXPECT_GT(darkLetters(*views.at(6)), 40) << "chapter 7's title";
    EXPECT_LT(darkLetters(*views.at(9)), darkLetters(*views.at(6)) / 4) << "chapter 10's title is faded";

    // The selected row (chapter 8, the last one saved) lies on a light
    // plate: its title is written in dark letters on it.
    ASSERT_TRUE(views.count(7));
    EXPECT_GT(darkLetters(*views.at(7)), 40) << "chapter 8's title on the selected plate";
    const Pixel selected = plate(*views.at(7));
    EXPECT_GT(selected[0] + selected[1] + selected[2], 450) << "the selected plate is light";
}

} // namespace
