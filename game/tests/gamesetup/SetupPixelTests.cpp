// The set-up of a game against the computer drawn for real (OpenGL through
// Mesa under SDL's offscreen driver): two seats taken and the player window
// open for seat 3. The frame is saved beside the test program as PNG for a
// person to look at.
#include "SetupWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "TextLegibility.h"

#include <gtest/gtest.h>

#include <string>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

class SetupPixels : public SetupTest::SetupWorld {
protected:
    void SetUp() override {
        frame.Open(kWidth, kHeight);
        if (HasFatalFailure())
            return;
        SetupTest::SetupWorld::SetUp();
        UseSurface(kWidth, kHeight); // clipped pictures (the avatars) need the frame's own size
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        Ptr<QOR::Area> back = QOR::Area::CreateColor(40, 36, 32, 255);
        back->SetSize(2048, 1536);
        scene->GetRootArea()->Add(back);
    }
    void TearDown() override {
        renderer = nullptr;
        SetupTest::SetupWorld::TearDown();
        frame.Close();
    }
    static bool White(const Pixel& p) { return p[0] > 250 && p[1] > 250 && p[2] > 250; }
    // Pixels of a component's rectangle that are pure white.
    static int WhitePixels(QOR::Component& c) {
        const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        int count = 0;
        for (float y = a.y; y < b.y; y += kUnitsPerPixel)
            for (float x = a.x; x < b.x; x += kUnitsPerPixel)
                count += White(At(x, y)) ? 1 : 0;
        return count;
    }
    static int Pixels(QOR::Component& c) {
        const float w = c.GetWidth() * c.GetWorldScaleX() / kUnitsPerPixel;
        const float h = c.GetHeight() * c.GetWorldScaleY() / kUnitsPerPixel;
        return int(w * h);
    }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
};

TEST_F(SetupPixels, TheCustomGameSetUpWithThePlayerWindowOpen) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    Frames(40);
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/gamesetup_seats.png", kWidth, kHeight, true);
    for (QOR::Component* each : std::initializer_list<QOR::Component*>{
             setup->GetPlayersArea(), setup->GetStartButton(), setup->GetRulesDropdown(), setup->GetCardSetDropdown(),
             SeatOf(1).GetAvatar(), SeatOf(2).GetAvatar(), &SeatOf(3)})
        EXPECT_LT(WhitePixels(*each), Pixels(*each) / 4) << each->GetQORClassName();

    VURN::MenuPlayerSettingView& view = Open(3);
    TapOn(*view.GetAiLevel1Button());
    Frames(40);
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/gamesetup_custom.png", kWidth, kHeight, true);

    // Every picture of the window exists: none is drawn as a white box.
    for (QOR::Component* each : std::initializer_list<QOR::Component*>{
             view.GetBackground(), view.GetTrainingAIButton(), view.GetAiLevel1Button(), view.GetNoneButton(),
             view.GetAiInfoPanel()})
        EXPECT_LT(WhitePixels(*each), Pixels(*each) / 4) << each->GetQORClassName();
    // The panel shows the level's title in its own ink.
    EXPECT_STREQ("Medium", view.GetAiTitleLabel()->GetText());
    // The selected level glows: the ring just outside its disc is brighter
    // than the same place beside the unselected training button.
    auto brightness = [](QOR::Component& c) {
        const CIwFVec2 left = c.GetWorldPosCenter2(CIwFVec2(0, c.GetHeight() * 0.5f));
        const CIwFVec2 right = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight() * 0.5f));
        const Pixel p = At(left.x + (right.x - left.x) * 0.93f, left.y);
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(brightness(*view.GetAiLevel1Button()), brightness(*view.GetTrainingAIButton()));
}

// The level marks lie inside their buttons' discs, all at one size (in
// the fonts the program draws with).
TEST_F(SetupPixels, TheLevelMarksFitTheirButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    VURN::MenuPlayerSettingView& view = Open(3);
    int size = -1;
    for (VURN::Button* button : {view.GetTrainingAIButton(), view.GetAiLevel0Button(), view.GetAiLevel1Button(),
                                 view.GetAiLevel2Button()}) {
        QOR::BMLabel* mark = button->GetLabel();
        ASSERT_NE(nullptr, mark);
        const float disc = button->GetWidth() * 92.0f / 128.0f;
        EXPECT_GT(mark->GetTextWidth(), disc * 0.2f) << mark->GetText() << " is written";
        EXPECT_LE(mark->GetTextWidth(), disc * 0.8f) << mark->GetText();
        EXPECT_LE(mark->GetTextHeight(), disc) << mark->GetText();
        if (size < 0)
            size = mark->GetFontSize2Scale();
        EXPECT_EQ(size, mark->GetFontSize2Scale()) << mark->GetText();
    }
}

} // namespace

namespace {

// The player window with the training opponent chosen: its title, text
// and the note that training games earn nothing read on the panel's paper.
TEST_F(SetupPixels, TheTrainingOpponentsNoteReadsOnItsPanel) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Show(VURN::SVSCustomGame);
    TapOn(*setup->GetTrainingInfoDialog()->GetYesButton());
    Frames(40);
    VURN::MenuPlayerSettingView& view = Open(3);
    TapOn(*view.GetTrainingAIButton());
    Frames(40);
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/gamesetup_training.png", kWidth, kHeight, true);
    int texts = 0;
    for (const auto& child : view.GetAiInfoPanel()->GetChildren())
        texts += dynamic_cast<QOR::BMLabel*>(child.get()) != nullptr;
    EXPECT_EQ(3, texts) << "title, text and note";
    for (const std::string& fault : TextLegibility::Faults(*view.GetAiInfoPanel(), {0, 0, 2048, 1536}))
        ADD_FAILURE() << fault;
}

} // namespace
