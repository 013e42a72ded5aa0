// The watching windows drawn for real (OpenGL through Mesa's software
// renderer under SDL's offscreen driver) and saved beside the test program
// as PNG for a person to look at.
#include "PixelWorld.h"

#include "BraskOptions.h"
#include "TextLegibility.h"
#include "VURNSpectateInputWindow.h"

#include "VURNAvatar.h"
#include "VURNComponentsLoader.h"
#include "VURNGameEventsCivil.h"
#include "VURNReplayWindow.h"
#include "VURNRoundsSlider.h"
#include "VURNSettingsButton.h"
#include "VURNShowSpectaterWindowHelper.h"
#include "VURNSpectatorWindow.h"

#include <bgfx/bgfx.h>

using Brask::Ptr;

namespace {

// The tests share one order: run frames, call DrawScenes, save the PNG, then count pixels. The
// counts belong to the last draw, so a window changed afterwards has to be drawn again before it
// is checked.
class SpectatePixels : public WindowsTest::PixelWorld {
protected:
    // The opaque black of the clear is also the colour the Differing checks compare with; the two
    // must change together, or bare background would count as drawn.
    void DrawScenes() { ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255)); }
    // Pixels of a component's box near a colour.
    static int Near(QOR::Component& c, int r, int g, int b, int tolerance) {
        // Both corners go through the component's own transform, so the box follows its place on
        // screen. A component of zero width or height leaves the loops empty and gives 0.
        const CIwFVec2 from = c.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 to = c.GetWorldPosCenter2(CIwFVec2(c.GetWidth(), c.GetHeight()));
        int count = 0;
        for (float y = from.y; y < to.y; y += ScenePixels::kUnitsPerPixel)
            for (float x = from.x; x < to.x; x += ScenePixels::kUnitsPerPixel) {
                const ScenePixels::Pixel p = ScenePixels::At(x, y);
                // The tolerance applies to each channel by itself and includes its limit. For 255,
                // 228, 0 within 60, a pixel of 200, 170, 40 counts; 200, 160, 40 does not, its
                // green being 68 away.
                count += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
                         std::abs(p[2] - b) <= tolerance;
            }
        return count;
    }
};

TEST_F(SpectatePixels, ARunningFourSeatSessionWithAResignedPlayer) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // The value of resigned is quoted, so YAML yields a string holding a JSON list, not a
    // sequence. It names user 13, who sits in the third slot.
    Ptr<Brask::Config> answer = Brask::Config::LoadFromYamlString(
        "{sessionID: 9, sessionName: Evening League, seed: 3, state: 1,"
        " users: [{userID: 11, login: ann, color: red}, {userID: 12, login: bob, color: blue},"
        "         {userID: 13, login: cid, color: green}, {userID: 14, login: dee, color: yellow}],"
        " slots: [{name: a, user_id: 11}, {name: b, user_id: 12}, {name: c, user_id: 13}, {name: d, user_id: 14}],"
        " settings: {rules_events: boardgame, card_set: rebalanced, speed: asyncStandard, resigned: '[13]'}}");
    VURN::ShowSpectatorWindowHelper helper;
    Ptr<VURN::SpectatorWindow> window =
        helper.CreateAndShowSpectateWindow(Ptr<Brask::ConfigMapping>(&answer->AsMapping()));
    Frames(40);
    DrawScenes();
    SaveFrame("spectator_window.png");

    ASSERT_EQ(4u, window->GetAvatars().size());
    EXPECT_GT(Near(*window->GetStatusText(), 255, 228, 0, 60), 20) << "the running state in yellow";
    EXPECT_GT(Differing(*window->GetSlotsBackground(), CIwColour(0, 0, 0, 255), 20), 1000) << "the portraits' panel";
    // Index 2 is the resigned player's slot, kept in range by the size check above; 127 is half of
    // the full 255, rounded down.
    EXPECT_EQ(127, window->GetAvatars()[2]->GetColor().a);
    for (VURN::SettingsButton* button :
         {window->GetRulesButton(), window->GetCardSetButton(), window->GetSpeedButton()})
        EXPECT_GT(Differing(*button, CIwColour(0, 0, 0, 255), 20), 500);
}

TEST_F(SpectatePixels, TheReplayWindowWithTwelveRounds) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    std::vector<Ptr<Brask::BaseEvent>> events;
    // With the two players passed below, 22 ends of turn close 11 rounds, and the twelfth has
    // begun without an event of its own.
    for (int i = 0; i < 22; ++i)
        events.push_back(Ptr<Brask::BaseEvent>(new VURN::EventEndTurn()));
    Ptr<VURN::ReplayWindow> window(
        new VURN::ReplayWindow(new VURN::ComponentsLoader(), game->GetCommonTexts().get(), events, 2, 7));
    window->SetDrawLayerToAll(8);
    window->SetAnimLayerToAll(8);
    window->SetBackdrop(20, 20, 20, 50, true);
    window->SetUnmovableAndCentered();
    scene->GetRootArea()->Add(Ptr<QOR::Component>(window.get()));
    window->SetSize(2048, 650);
    window->OpenWindow(false);
    Frames(40);
    DrawScenes();
    SaveFrame("replay_window.png");

    ASSERT_EQ(12u, window->GetSlider()->GetLabels().size());
    EXPECT_GT(Differing(*window->GetSlider(), CIwColour(0, 0, 0, 255), 20), 1000) << "the slider is drawn";
    EXPECT_GT(Differing(*window->GetSendButton(), CIwColour(0, 0, 0, 255), 20), 500);
}

// The code input's hint, shown while nothing is typed, reads on the input
// at 4.5 : 1 or more in English and German. Saved as
// spectate_input_<language>.png.
TEST_F(SpectatePixels, TheCodeInputsHintReads) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        // Game and options both get the language before the window is made, so the window is built
        // in the language under test.
        game->ChangeLanguage(language);
        game->GetOptions()->SetLanguage(language, false);
        Ptr<VURN::SpectateInputWindow> window = game->ShowSpectateInputWindow();
        ASSERT_TRUE(window);
        Frames(40);
        DrawScenes();
        SaveFrame((std::string("spectate_input_") + language + ".png").c_str());
        QOR::UIInputBox& input = *window->GetSessionIdInput();
        // Any text in the box would take the hint's place, and the legibility check would then
        // judge the wrong letters.
        ASSERT_TRUE(input.GetText().isEmpty());
        ASSERT_NE(nullptr, input.GetHintLabel());
        EXPECT_TRUE(input.GetHintLabel()->IsVisible() && !input.GetHint().isEmpty()) << "the hint shows";
        // Each fault found becomes a failure of its own; an empty list passes.
        for (const std::string& fault : TextLegibility::Faults(input, {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
        // The window is closed and given frames to go, so the next language does not open over it.
        window->CloseWindow(false);
        Frames(5);
    }
    game->SetOptions(nullptr);
}

} // namespace
