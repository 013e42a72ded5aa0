// The profile creation drawn for real over a dark scene: the OpenGL back
// end through Mesa's software renderer under SDL's offscreen driver, with
// the game's own interface fonts; the frame is saved beside the test
// program as PNG.
#include "PixelWorld.h"

#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "BraskRenderer.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "VURNProfileScene.h"
#include "VURNProfiles.h"

#include <bgfx/bgfx.h>

#include <cstdlib>
#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;
const CIwColour kClear(12, 14, 22, 255);

class ProfilePixels : public WindowsTest::PixelWorld {
protected:
    ProfilePixels() : PixelWorld(true) {} // the avatar's clipped picture
    void SetUp() override {
        PixelWorld::SetUp();
        if (!HasFatalFailure())
            game->SetProfiles(Ptr<QOR::Profiles>(new VURN::Profiles()));
    }
};

TEST_F(ProfilePixels, CreationWindowDrawsOverADarkScene) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> dark(QOR::Area::CreateColor(kClear.r, kClear.g, kClear.b, 255));
    dark->SetSize(2048, 1536);
    scene->GetRootArea()->Add(dark, 0, 0);
    Frames(5);
    Ptr<VURN::ProfileScene> screen(new VURN::ProfileScene(scene.get(), VURN::PVS_CREATE_NO_CANCEL));
    game->AddScene(screen.get());
    screen->SetSceneActive(true);
    Frames(60);
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("profile_create.png");

    const Pixel inside = At(1024, 768 - 100);
    EXPECT_GT(inside[0] + inside[1] + inside[2], 3 * 100) << "the light window frame over the dark scene";
    EXPECT_GT(Differing(*screen->GetTitleLabel(), CIwColour(inside[0], inside[1], inside[2], 255), 60), 200)
        << "the title";
    EXPECT_GT(Differing(*screen->GetNameInput(), kClear, 30), 2000) << "the name input";
    EXPECT_GT(Differing(*screen->GetConfirmButton(), kClear, 30), 2000) << "the confirm button";
    EXPECT_GT(Differing(*screen->GetAvatarChooser(), kClear, 30), 2000) << "the avatar chooser";
    game->RemoveScene(screen.get(), false);
}

// The account page of a profile with an account it has not linked: the
// profile's big avatar at the top of the window, drawn, clear of the two
// buttons under it, and every text inside the window and legible.
TEST_F(ProfilePixels, TheAccountPageDrawsTheBigAvatarAboveItsButtons) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<QOR::Area> dark(QOR::Area::CreateColor(kClear.r, kClear.g, kClear.b, 255));
    dark->SetSize(2048, 1536);
    scene->GetRootArea()->Add(dark, 0, 0);
    Ptr<QOR::Profile> kim = game->GetProfiles()->CreateEmptyProfileObject();
    kim->name = "Kim";
    kim->onlineAccount = new Brask::OnlineAccount();
    ASSERT_EQ(QOR::Profiles::RESULT_OK, game->GetProfiles()->AddProfile(kim.get(), true));
    Ptr<VURN::ProfileScene> screen(new VURN::ProfileScene(scene.get(), VURN::PVS_ACCOUNT_MANAGE));
    game->AddScene(screen.get());
    screen->SetSceneActive(true);
    Frames(60);
    ScenePixels::Draw(*game, *renderer, kClear);
    SaveFrame("profile_account_page.png");

    VURN::Avatar& avatar = *screen->GetBigAvatar();
    const TextLegibility::Box window = TextLegibility::WorldBox(*screen->GetWindow());
    const TextLegibility::Box portrait = TextLegibility::WorldBox(avatar);
    EXPECT_TRUE(TextLegibility::Inside(portrait, window));
    EXPECT_LT(portrait.y1, TextLegibility::WorldBox(*screen->GetSecondButton()).y0) << "above the buttons";
    EXPECT_GT(Differing(avatar, CIwColour(236, 221, 192, 255), 60), 2000) << "the avatar is drawn";
    for (const std::string& fault : TextLegibility::Faults(*screen->GetWindow(), window))
        ADD_FAILURE() << fault;
    game->RemoveScene(screen.get(), false);
}

// The account form in English and German, with the inputs' hints showing,
// saved as profile_account_new_<language>.png for a person to look at.
TEST_F(ProfilePixels, TheAccountFormsHintsShowInEachLanguage) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        game->ChangeLanguage(language);
        game->GetOptions()->SetLanguage(language, false);
        Ptr<VURN::ProfileScene> screen(new VURN::ProfileScene(scene.get(), VURN::PVS_ACCOUNT_NEW));
        game->AddScene(screen.get());
        screen->SetSceneActive(true);
        Frames(60);
        ScenePixels::Draw(*game, *renderer, kClear);
        SaveFrame((std::string("profile_account_new_") + language + ".png").c_str());
        const Brask::String hint = game->GetCommonTexts()->GetText("prof_hint_create_login");
        EXPECT_EQ(hint, screen->GetNameInput()->GetHint());
        EXPECT_GT(Differing(*screen->GetNameInput(), kClear, 30), 2000) << "the login input";
        game->RemoveScene(screen.get(), false);
        Frames(2);
    }
    game->SetOptions(nullptr);
}

// Every input of the first-start dialog and of the account forms, empty,
// shows its hint, and the hint reads on the input's cream at 4.5 : 1 or
// more (lighter than typed text, never faint), in English and German.
TEST_F(ProfilePixels, EveryInputsHintShowsAndReads) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
    struct Form {
        const char* name;
        VURN::ProfileVisualizationStyle style;
    } const forms[] = {{"first start", VURN::PVS_CREATE_NO_CANCEL},
                       {"new account", VURN::PVS_ACCOUNT_NEW},
                       {"login", VURN::PVS_LOGIN}};
    for (const char* language : {"EN", "DE"}) {
        game->ChangeLanguage(language);
        game->GetOptions()->SetLanguage(language, false);
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(language) + " " + form.name);
            Ptr<VURN::ProfileScene> screen(new VURN::ProfileScene(scene.get(), form.style));
            game->AddScene(screen.get());
            screen->SetSceneActive(true);
            Frames(60);
            ScenePixels::Draw(*game, *renderer, kClear);
            SaveFrame((std::string("profile_hints_") + language + "_" + std::to_string(int(form.style)) + ".png")
                          .c_str());
            std::vector<VURN::LabelInput*> inputs{screen->GetNameInput()};
            if (form.style != VURN::PVS_CREATE_NO_CANCEL)
                inputs.push_back(screen->GetPasswordInput());
            if (form.style == VURN::PVS_ACCOUNT_NEW) {
                inputs.push_back(screen->GetEmailInput());
                inputs.push_back(screen->GetRepeatInput());
            }
            for (VURN::LabelInput* input : inputs) {
                ASSERT_NE(nullptr, input);
                QOR::BMLabel* hint = input->GetHintLabel();
                ASSERT_NE(nullptr, hint);
                SCOPED_TRACE(input->GetHint().c_str());
                if (!input->GetText().isEmpty())
                    continue; // a remembered login: its text, not the hint
                EXPECT_TRUE(input->IsVisible() && hint->IsVisible() && !input->GetHint().isEmpty())
                    << "the empty input shows its hint";
                for (const std::string& fault : TextLegibility::Faults(*input, {0, 0, 2048, 1536}))
                    ADD_FAILURE() << fault;
            }
            game->RemoveScene(screen.get(), false);
            Frames(2);
        }
    }
    game->SetOptions(nullptr);
}

// The avatar chooser's captions (the gender button and the colour
// button, in each seat colour) lie on their buttons and read against their
// wood.
TEST_F(ProfilePixels, TheAvatarChoosersCaptionsRead) {
    Ptr<QOR::Area> dark(QOR::Area::CreateColor(kClear.r, kClear.g, kClear.b, 255));
    dark->SetSize(2048, 1536);
    scene->GetRootArea()->Add(dark, 0, 0);
    Ptr<VURN::ProfileScene> screen(new VURN::ProfileScene(scene.get(), VURN::PVS_CREATE_NO_CANCEL));
    game->AddScene(screen.get());
    screen->SetSceneActive(true);
    Frames(60);
    for (Brask::Color colour : {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED, Brask::COLOR_BLUE}) {
        SCOPED_TRACE(int(colour));
        screen->GetAvatarChooser()->ChangeColor(colour);
        Frames(5);
        ScenePixels::Draw(*game, *renderer, kClear);
        SaveFrame(("profile_avatar_chooser_" + std::to_string(int(colour)) + ".png").c_str());
        for (const std::string& fault : TextLegibility::Faults(*screen->GetAvatarChooser(), {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
    }
    game->RemoveScene(screen.get(), false);
}

} // namespace
