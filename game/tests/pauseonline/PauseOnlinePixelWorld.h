#pragma once
// The pause menu's online world drawn for real: the OpenGL back end through
// Mesa's software renderer under SDL's offscreen driver, with the English
// texts and the common pictures; DrawAll saves the frame beside the test
// program for a person to look at.
#include "PauseOnlineWorld.h"

#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "VURNKeyTexts.h"

#include <string>

namespace PauseOnlineTest {

class PauseOnlineDrawn : public PauseOnline {
protected:
    void SetUp() override {
        frame.Open(ScenePixels::kWidth, ScenePixels::kHeight);
        if (HasFatalFailure())
            return;
        PauseOnline::SetUp();
        if (HasFatalFailure())
            return;
        VURNTest::UseEnglishTexts(*game);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
    }
    void TearDown() override {
        renderer = nullptr;
        PauseOnline::TearDown();
        frame.Close();
    }
    void DrawAll(const std::string& file) {
        Act();
        ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + file, ScenePixels::kWidth,
                                   ScenePixels::kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace PauseOnlineTest
