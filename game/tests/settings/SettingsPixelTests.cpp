// The settings overlay drawn for real over a dark scene: the OpenGL back
// end through Mesa's software renderer under SDL's offscreen driver, with
// the game's own interface fonts; the frames are saved beside the test
// program as PNG.
#include "PixelWorld.h"

#include "BraskFile.h"
#include "BraskOptions.h"
#include "QORUIDropdown.h"
#include "QORUITextArea.h"
#include "VURNInterfaceFonts.h"
#include "QORStringManager.h"
#include "QORUIScrollList.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNButtonRound.h"
#include "VURNLabel.h"
#include "VURNLanguageItem.h"
#include "VURNSettingsScene.h"
#include "VURNSettingsTab.h"
#include "VURNSlider.h"
#include "VURNWindow.h"

#include <bgfx/bgfx.h>

#include <cstdlib>

using Brask::Ptr;

namespace {

using namespace ScenePixels;
const CIwColour kClear(12, 14, 22, 255);

class SettingsPixels : public WindowsTest::PixelWorld {
protected:
    SettingsPixels() : PixelWorld(true) {} // the language list is clipped
    void SetUp() override {
        PixelWorld::SetUp();
        if (HasFatalFailure())
            return;
        game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        Ptr<QOR::Area> dark(QOR::Area::CreateColor(kClear.r, kClear.g, kClear.b, 255));
        dark->SetSize(scene->GetRootArea()->GetWidth(), scene->GetRootArea()->GetHeight());
        scene->GetRootArea()->Add(dark, 0, 0);
        Frames(5);
        settings = VURN::SettingsScene::Show(scene.get(), true);
        Frames(40);
    }
    void TearDown() override {
        if (settings)
            game->RemoveScene(settings.get(), false);
        settings = nullptr;
        game->SetOptions(nullptr);
        PixelWorld::TearDown();
    }
    // The colour of the window's frame a little inside its top-left corner.
    CIwColour Paper() const {
        const CIwFVec2 at = settings->GetWindow()->GetWorldPosCenter2(CIwFVec2(200, 300));
        const Pixel p = At(at.x, at.y);
        return CIwColour(p[0], p[1], p[2], 255);
    }
    Ptr<VURN::SettingsScene> settings;
};

TEST_F(SettingsPixels, TheSoundTabShowsBothSlidersHalfWay) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    VURN::Slider& music = *settings->GetMusicSlider();
    VURN::Slider& sound = *settings->GetSoundSlider();
    ASSERT_EQ(50, music.GetProgress());
    ASSERT_EQ(50, sound.GetProgress());
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("settings_sound.png");

    const CIwColour paper = Paper();
    EXPECT_GT(paper.r + paper.g + paper.b, 3 * 100) << "the light window frame over the dark scene";
    EXPECT_GT(Differing(*settings->GetTabs()[0]->GetHeader(), paper, 40), 300) << "the active tab";
    for (VURN::Slider* slider : {&music, &sound}) {
        // The point sits half-way along the track, the fill runs up to it.
        const CIwFVec2 point = slider->GetSlidingPoint()->GetWorldPosOfCenter2();
        const CIwFVec2 trackLeft = slider->GetTrack()->GetWorldPos2(CIwFVec2(0, 0));
        const CIwFVec2 trackRight =
            slider->GetTrack()->GetWorldPos2(CIwFVec2(slider->GetTrack()->GetWidth(), slider->GetHeight()));
        EXPECT_NEAR((trackLeft.x + trackRight.x) * 0.5f, point.x, 1.0f);
        EXPECT_GT(Differing(*slider->GetSlidingPoint(), paper, 40), 150) << "the sliding point";
        EXPECT_GT(Differing(*slider->GetFill(), paper, 40), 150) << "the fill";
    }
    EXPECT_GT(Differing(*settings->GetNotifDropdown(), paper, 30), 300) << "the notification dropdown";
    EXPECT_GT(Differing(*settings->GetOkButton(0), paper, 30), 300) << "the OK button";
}

// The caption's letters reach down to the foot of its box, and the
// dropdown's outline stands a pixel above its own: right under the caption
// it would cover the letters' lower edge. Paper shows between them.
TEST_F(SettingsPixels, TheNotificationCaptionStandsWholeAboveItsDropdown) {
    QOR::UIDropdown& notif = *settings->GetNotifDropdown();
    QOR::Component* caption = nullptr;
    for (const Ptr<QOR::Component>& child : notif.GetParent()->GetChildren())
        if (child->Is(QOR::UITextArea::CLASS_NAME) &&
            static_cast<QOR::UITextArea*>(child.get())->GetText() == game->GetCommonTexts()->GetText("setting-notify"))
            caption = child.get();
    ASSERT_NE(nullptr, caption);
    ScenePixels::Draw(*game, *renderer, kClear);
    const CIwColour paper = Paper();
    // Both have their pivot at their centre.
    const float w = caption->GetWidth(), h = caption->GetHeight();
    const CIwFVec2 from = caption->GetWorldPos2(CIwFVec2(-0.5f * w, -0.5f * h));
    const CIwFVec2 to = caption->GetWorldPos2(CIwFVec2(0.5f * w, 0.5f * h));
    const float dropdownTop = notif.GetWorldPos2(CIwFVec2(0, -0.5f * notif.GetHeight())).y;
    float lowestInk = -1;
    // The dropdown's own outline stands a pixel above its box.
    for (float y = from.y; y < dropdownTop - 2 * kUnitsPerPixel; y += kUnitsPerPixel)
        for (float x = from.x; x < to.x; x += kUnitsPerPixel) {
            const Pixel p = At(x, y);
            if (std::abs(p[0] - paper.r) + std::abs(p[1] - paper.g) + std::abs(p[2] - paper.b) > 90)
                lowestInk = y;
        }
    ASSERT_GT(lowestInk, from.y) << "the caption is drawn";
    EXPECT_LT(lowestInk, dropdownTop - 3 * kUnitsPerPixel) << "paper between the caption's letters and the dropdown";
}

TEST_F(SettingsPixels, TheLanguageTabWritesEachNameInItsOwnScript) {
    settings->ShowLanguageSettings();
    Frames(20);
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("settings_language.png");
    const auto& views = settings->GetLanguageList()->GetViews();
    ASSERT_GE(views.size(), 5u);
    // Pixels of the names' ink in each name: Czech always; Chinese when
    // the script face was installed (without it its glyphs stay empty).
    const CIwColour ink(66, 45, 27, 255);
    std::vector<int> rows = {1};
    if (Brask::File::fileExists(VURN::kScriptFontFile))
        rows.push_back(3);
    for (int row : rows) {
        QOR::UITextArea& name = *static_cast<VURN::LanguageItem&>(*views.at(row)).GetName();
        const CIwFVec2 a = name.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = name.GetWorldPosCenter2(CIwFVec2(name.GetWidth(), name.GetHeight()));
        const int total = int((b.x - a.x) / kUnitsPerPixel) * int((b.y - a.y) / kUnitsPerPixel);
        EXPECT_GT(total - Differing(a.x, a.y, b.x, b.y, ink, 50), 20) << "the name of row " << row;
    }
}

// Every tab at 1280 x 800 (the frame's 4 : 3 shape here): each text lies
// inside its label and the window, and reads against what is behind it.
TEST_F(SettingsPixels, EveryTabsTextsLieInsideTheWindowAndRead) {
    struct Tab {
        const char* name;
        void (VURN::SettingsScene::*show)();
    };
    const Tab tabs[] = {{"sound", &VURN::SettingsScene::ShowSoundSettings},
                        {"language", &VURN::SettingsScene::ShowLanguageSettings},
                        {"speed", &VURN::SettingsScene::ShowGameSpeedSettings},
                        {"graphics", &VURN::SettingsScene::ShowGraphicsSettings}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.name);
        ((*settings).*tab.show)();
        Frames(30);
        ScenePixels::Draw(*game, *renderer, kClear);
        SaveFrame((std::string("settings_legibility_") + tab.name + ".png").c_str());
        const TextLegibility::Box window = TextLegibility::WorldBox(*settings->GetWindow());
        for (const std::string& fault : TextLegibility::Faults(*settings->GetRootArea(), window))
            ADD_FAILURE() << fault;
    }
    // The frame rate's line stays on one line under its slider.
    EXPECT_EQ(1, settings->GetFpsLabel()->GetLinesCount()) << settings->GetFpsLabel()->GetText();
}

} // namespace
