// The statistics page drawn for real after three headless games recorded
// from the set-up screen: on this platform (no web view) the figures stand
// as text where the page goes. The frame is saved beside the test program
// as statistics_scene.png for a person to look at.
#include "PixelWorld.h"
#include "QORProfiles.h"
#include "QORUIDropdown.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "RecordedGames.h"
#include "TextLegibility.h"
#include "VURNSettingsDetailArea.h"
#include "VURNStatisticsScene.h"

#include <gtest/gtest.h>

namespace {

using namespace ScenePixels;

class StatisticsPixels : public WindowsTest::PixelWorld {
protected:
    // The games are played before the world's own game object exists: the
    // runner brings a game object of its own.
    WindowsTest::WindowsGame* NewGame() override {
        for (int32_t seed : {5, 6, 7})
            results.push_back(StatsTest::PlayRecordedGame(2, 0, seed));
        return new WindowsTest::WindowsGame();
    }
    void SetUp() override {
        WindowsTest::PixelWorld::SetUp();
        if (HasFatalFailure())
            return;
        Brask::Ptr<QOR::Profile> ann(new QOR::Profile());
        ann->name = "Ann";
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(ann.get(), true);
        game->SetProfiles(profiles);
        game->RecreatStatsUploader();
    }
    // Pixels of a world rectangle darker than `level` in every channel.
    static int Dark(float x0, float y0, float x1, float y1, int level) {
        int count = 0;
        for (float y = y0; y < y1; y += kUnitsPerPixel)
            for (float x = x0; x < x1; x += kUnitsPerPixel) {
                const Pixel p = At(x, y);
                count += p[0] < level && p[1] < level && p[2] < level;
            }
        return count;
    }

    std::vector<VURN::HeadlessMatch::Result> results;
};

TEST_F(StatisticsPixels, TheFiguresOfThreeGamesStandOnThePage) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (const VURN::HeadlessMatch::Result& result : results)
        ASSERT_EQ(result.outcome, VURN::HeadlessMatch::Outcome::Finished);
    Brask::Ptr<VURN::StatisticsScene> page(new VURN::StatisticsScene());
    VURN::StatisticsScene::Open(page, scene.get());
    Frames(30);
    Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    SaveFrame("statistics_scene.png");

    ASSERT_EQ(page->GetData()->gamesCounted, 3);
    QOR::UITextArea* figures = page->GetFiguresText();
    ASSERT_NE(figures, nullptr);
    const std::string shown = figures->GetText().c_str();
    EXPECT_NE(shown.find(": 3\n"), std::string::npos) << shown;

    // Dark letters on the parchment where the figures stand.
    const CIwFVec2 a = figures->GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = figures->GetWorldPosCenter2(CIwFVec2(figures->GetWidth(), figures->GetHeight()));
    EXPECT_GT(b.x - a.x, 1000) << "the page area spans the window";
    EXPECT_GT(Dark(a.x, a.y, b.x, b.y, 110), 2000) << "the figures are drawn";
    // The three filters and the back button are drawn above and below it.
    for (int i = 0; i < 3; ++i) {
        QOR::UIDropdown* dropdown = page->GetDropdown(i);
        ASSERT_NE(dropdown, nullptr);
        EXPECT_GT(Differing(*dropdown, CIwColour(0, 0, 0, 255), 40), 500) << "filter " << i;
    }
    ASSERT_NE(page->GetBackButton(), nullptr);
    EXPECT_GT(Differing(*page->GetBackButton(), CIwColour(0, 0, 0, 255), 40), 500);

    // The page and each filter's open list: every text inside its label and
    // the window, readable on what is behind it.
    const TextLegibility::Box canvas{0, 0, 2048, 1536};
    for (const std::string& fault : TextLegibility::Faults(*page->GetRootArea(), canvas))
        ADD_FAILURE() << "page: " << fault;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QOR::UIDropdown* dropdown = page->GetDropdown(i);
        dropdown->Open();
        Frames(30);
        Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        SaveFrame(("statistics_filter_" + std::to_string(i) + ".png").c_str());
        // A row is its title alone: no empty bar where a description's
        // separator would stand (the row reads the same at the bar's left
        // end, clear of the centred title, as beside it).
        int rows = 0;
        std::function<void(QOR::Component&)> look = [&](QOR::Component& c) {
            if (auto* row = dynamic_cast<VURN::SettingsDetailArea*>(&c); row && row->IsVisible()) {
                ++rows;
                QOR::Area& bar = *row->GetSeparator();
                const CIwFVec2 middle = bar.GetWorldPosCenter2(CIwFVec2(bar.GetWidth() * 0.03f, bar.GetHeight() * 0.5f));
                const CIwFVec2 left = bar.GetWorldPosCenter2(CIwFVec2(-bar.GetWidth() * 0.15f, bar.GetHeight() * 0.5f));
                const Pixel on = At(middle.x, middle.y), beside = At(left.x, left.y);
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(beside[ch], on[ch], 10) << "filter " << i << " row " << rows << " channel " << ch;
            }
            for (const auto& child : c.GetChildren())
                if (child)
                    look(*child);
        };
        look(*dropdown->GetList());
        EXPECT_GT(rows, 1) << "filter " << i;
        // The page behind the open list is covered on purpose: the list's own texts count.
        ASSERT_NE(dropdown->GetList(), nullptr);
        for (const std::string& fault : TextLegibility::Faults(*dropdown->GetList(), canvas))
            ADD_FAILURE() << "filter " << i << ": " << fault;
        dropdown->Close();
        Frames(30);
    }

    page->SetActive(false, nullptr);
    Frames(2);
    EXPECT_FALSE(scene->IsStopped()) << "the scene below plays again";
}

} // namespace
