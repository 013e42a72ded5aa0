#pragma once
// A lobby world drawn for real (OpenGL through Mesa under SDL's offscreen
// driver) on the 4 : 3 frame that the legibility helper reads, in the
// language of the test's parameter ("EN", "DE", ...); frames are saved
// beside the test program.
#include "BraskOptions.h"
#include "BraskRenderer.h"
#include "ScenePixels.h"

#include <gtest/gtest.h>

#include <string>

namespace GameLobbyTest {

template <class Base> class LobbyFrameWorld : public Base, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        frame.Open(ScenePixels::kWidth, ScenePixels::kHeight);
        if (this->HasFatalFailure())
            return;
        Base::SetUp();
        this->UseSurface(ScenePixels::kWidth, ScenePixels::kHeight);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        this->game->LoadDefaultCommonResources();
        this->game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        this->game->ChangeLanguage(this->GetParam());
        this->game->GetOptions()->SetLanguage(this->GetParam(), false);
    }
    void TearDown() override {
        this->game->SetOptions(nullptr);
        renderer = nullptr;
        Base::TearDown();
        frame.Close();
    }
    // The lobby's animations played out, then the frame drawn and saved as
    // <stem>_<language>.png.
    void DrawAndSave(const std::string& stem) {
        this->Frames(30, 20);
        ScenePixels::DrawWindow(*this->game, *renderer, CIwColour(255, 0, 255, 255), ScenePixels::kWidth,
                                ScenePixels::kHeight);
        ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/" + stem + "_" + this->GetParam() + ".png",
                                   ScenePixels::kWidth, ScenePixels::kHeight, true);
    }

    ImageFixtures::GLOffscreen frame;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace GameLobbyTest
