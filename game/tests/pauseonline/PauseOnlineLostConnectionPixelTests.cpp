// The lost connection on A's board drawn for real (OpenGL through Mesa's
// software renderer under SDL's offscreen driver), in English and German,
// saved beside the test program for a person to look at:
// lost_connection_panel_XX.png (the panel over the ended turn, whose info
// line says the turn waits to be sent) and
// lost_connection_strip_XX.png (the status strip once the panel is put away).
#include "PauseOnlinePixelWorld.h"

#include "TextLegibility.h"

#include <string>

namespace {

class LostConnectionPixels : public PauseOnlineTest::PauseOnlineDrawn {
protected:
    void SetUp() override {
        PauseOnlineDrawn::SetUp();
        if (!HasFatalFailure())
            game->SetUpReconnectOverlay();
    }
    // Every text of the overlay inside its frame and readable on what is behind it.
    void ExpectReadable(QOR::ReconnectScene& overlay, const char* what) {
        for (const std::string& fault : TextLegibility::Faults(*overlay.GetRootArea(), {0, 0, 2048, 1536}))
            ADD_FAILURE() << what << ": " << fault;
    }
};

} // namespace

TEST_F(LostConnectionPixels, ThePanelInEnglishAndGerman) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const int x = Running(true, "Bronze Age");
    ASSERT_GT(x, 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    ASSERT_TRUE(OwnTurnBegun());
    ASSERT_NO_FATAL_FAILURE(ServerGone());
    ASSERT_NO_FATAL_FAILURE(EndTurn());
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(VURNTest::UseTexts(*game, language));
        // A new overlay takes the texts of the language.
        game->HideConnectionScene(false);
        LoopFrame();
        game->ShowConnectionScene(true, false);
        QOR::ReconnectScene& overlay = *game->GetConnectionScene();
        ASSERT_TRUE(FramesUntil([&] { return overlay.IsInfoShown(); }, overlay.GetSettings().lostAfter + 100));
        for (int i = 0; i < 40; ++i)
            LoopFrame();
        DrawAll(std::string("lost_connection_panel_") + language + ".png");
        ExpectReadable(overlay, "panel");
        // Behind it, the info line tells of the ended turn that waits.
        QOR::BMLabel* line = Board()->GetInfoLabel();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(std::string(line->GetText()),
                  game->GetStringManager("gameStrings")->GetText("hint-turn-ended-unsent").c_str());
        Key(s3eKeyEsc);
        EXPECT_TRUE(overlay.IsInfoShown()) << "the back key goes no further than the panel";
    }
}

// A board that waits for nothing shows the status strip.
TEST_F(LostConnectionPixels, TheStripInEnglishAndGerman) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const int x = Running(false, "Bronze Age");
    ASSERT_GT(x, 0);
    ASSERT_NO_FATAL_FAILURE(Play(x));
    ASSERT_NO_FATAL_FAILURE(ServerGone());
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(VURNTest::UseTexts(*game, language));
        game->HideConnectionScene(false);
        LoopFrame();
        game->ShowConnectionScene(false, false);
        ASSERT_TRUE(FramesUntil([&] { return game->GetConnectionScene() &&
                                             game->GetConnectionScene()->IsLostConnectionShown(); }, 3000));
        QOR::ReconnectScene& overlay = *game->GetConnectionScene();
        for (int i = 0; i < 40; ++i)
            LoopFrame();
        DrawAll(std::string("lost_connection_strip_") + language + ".png");
        ExpectReadable(overlay, "strip");
    }
}
