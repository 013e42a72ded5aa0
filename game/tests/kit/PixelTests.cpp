// The kit drawn for real: the OpenGL back end through Mesa's software
// renderer under SDL's offscreen driver, with the game's own interface
// fonts; the frames are saved beside the test program as PNG.
#include "PixelWorld.h"

#include "BraskRenderer.h"
#include "VURNBaseScene.h"
#include "VURNButtonRound.h"
#include "VURNButtonWithCost.h"
#include "VURNConfirmDialog.h"
#include "VURNFancyLabel.h"
#include "VURNLabel.h"
#include "VURNLabelInput.h"
#include "ScenePixels.h"

#include <bgfx/bgfx.h>
#include <bx/math.h>

#include <array>

using Brask::Ptr;

namespace {

using namespace ScenePixels;
// Draws kit components with a real back end and counts pixels that differ from a known background
// colour, after saving the frame as a picture. Each test adds components to the scene's root, runs
// some frames so that they are laid out, draws, saves and only then measures. This clear colour is
// both what the screen is wiped with and what components lying directly on it are compared
// against, so the two cannot drift apart.
const CIwColour kClear(20, 60, 110, 255);

class KitPixels : public WindowsTest::PixelWorld {
protected:
    void DrawScenes() {
        ScenePixels::Draw(*game, *renderer, kClear);
    }
    QOR::Area* Root() { return scene->GetRootArea(); }
};

TEST_F(KitPixels, TitlesAndButtonTextsDrawAndMissingPicturesDoNot) {
    // The pixel counts need a back end that really draws, so the test stops here if another one
    // was chosen.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // The same colour is passed to the count for the title below, so only the letters on the card
    // stand out. Change both together.
    Ptr<QOR::Area> card(QOR::Area::CreateColor(240, 230, 210, 255));
    card->SetSize(400, 300);
    Root()->Add(card, 100, 100);
    Ptr<VURN::Label> title(new VURN::Label("Agriculture", 200, 60, VURN::Label::STYLE_CARD_TITLE, 360, 80));
    card->Add(title);
    Ptr<VURN::ButtonRound> button(new VURN::ButtonRound(Brask::String("Continue"), 400, 123, VURN::ButtonRound::Standard));
    Root()->Add(button, 700, 100);
    Ptr<QOR::Area> missing(QOR::Area::CreateImage("common/kit_never_drawn.png"));
    missing->SetBgType(QOR::Area::BgImage);
    missing->SetSize(300, 300);
    Root()->Add(missing, 1300, 100);
    Frames(10);
    DrawScenes();
    SaveFrame("kit_texts.png");

    EXPECT_GT(Differing(*title, CIwColour(240, 230, 210, 255), 60), 40) << "the card title's letters";
    QOR::BMLabel& label = *button->GetLabel();
    // The label's two opposite corners are taken in world units. The loop steps one pixel at a
    // time between them and divides by kUnitsPerPixel to find the pixel to read.
    const CIwFVec2 a = label.GetWorldPosCenter2(CIwFVec2(0, 0));
    const CIwFVec2 b = label.GetWorldPosCenter2(CIwFVec2(label.GetWidth(), label.GetHeight()));
    // The light letters on the wood.
    int light = 0;
    for (float y = a.y; y < b.y; y += kUnitsPerPixel)
        for (float x = a.x; x < b.x; x += kUnitsPerPixel)
            light += ImageFixtures::ReadGLPixel(int(x / kUnitsPerPixel), int(y / kUnitsPerPixel), kHeight)[0] > 200;
    EXPECT_GT(light, 40) << "the round button's text";
    // The tolerance is only 2 here and the expected count is zero, so even a faint placeholder
    // drawn for the missing picture would fail.
    EXPECT_EQ(0, Differing(*missing, kClear, 2)) << "a missing picture leaves the clear colour";
}

// Buttons in their states, a banner, an input field and a confirm dialog
// over a darkened part of the screen, saved for a person to look at.
TEST_F(KitPixels, KitSheet) {
    // There are three states but four names: the last column has no entry here and is pushed
    // through the automatic call instead, which is why the loop tests i < 3.
    const VURN::Button::State states[] = {VURN::Button::Normal, VURN::Button::Pushed, VURN::Button::Disabled};
    const char* const names[] = {"Normal", "Pushed", "Disabled", "Pushed auto"};
    std::vector<Ptr<QOR::Component>> keep;
    for (int i = 0; i < 4; ++i) {
        Ptr<VURN::ButtonRound> round(new VURN::ButtonRound(Brask::String(names[i]), 420, 110, VURN::ButtonRound::Standard));
        Root()->Add(round, 60 + 490.0f * float(i), 40);
        Ptr<VURN::ButtonWithCost> cost(new VURN::ButtonWithCost());
        cost->SetSize(460, 130);
        cost->SetCost("3");
        cost->SetText(names[i]);
        // The width is asked for after the cost has been set, so that it is measured for that
        // text.
        cost->SetCostWidth(cost->GetCostRequiredWidth());
        Root()->Add(cost, 50 + 490.0f * float(i), 190);
        if (i < 3) {
            round->SetState(states[i]);
            cost->SetState(states[i]);
        } else {
            // The return to normal is set far off, so that this column is still pushed when the
            // sheet is drawn some 50 frames later.
            round->SetPushedAutoWithReturnToNormal(100000);
            cost->SetPushedAutoWithReturnToNormal(100000);
        }
        keep.push_back(round);
        keep.push_back(cost);
    }
    Ptr<VURN::ButtonRound> secondary(new VURN::ButtonRound(Brask::String("Secondary"), 420, 110, VURN::ButtonRound::Secondary));
    Root()->Add(secondary, 60, 360);
    Ptr<VURN::FancyLabel> banner(new VURN::FancyLabel(800, 128));
    banner->SetText("Age of Antiquity");
    Root()->Add(banner, 620, 350);
    Ptr<VURN::LabelInput> input(new VURN::LabelInput("Your name", 1560, 360, 420, 100));
    Root()->Add(input);
    Ptr<VURN::Label> heading(new VURN::Label("Settings", 60, 520, VURN::Label::STYLE_NICE, 900, 150));
    heading->SetColor(236, 221, 192, 255);
    Root()->Add(heading);

    Frames(10); // laid out before the sub-scene pauses this scene
    Ptr<VURN::BaseScene> sub(new VURN::BaseScene(scene.get()));
    game->AddScene(sub.get());
    sub->SetWindowSize(10, 10);
    sub->GetWindow()->SetVisible(false);
    sub->SetSceneActive(true);
    // Activating a sub-scene shows its window, so hiding it beforehand is not enough. Only the
    // dark layer and the dialog are wanted in the picture.
    sub->GetWindow()->SetVisible(false);
    // The layer is moved after the activation and covers y 760 to 760 + 776 = 1536, the lower part
    // of the screen. The components above it keep their true colours and can be measured against
    // the clear colour.
    sub->GetDarkLayer()->SetPosition(0, 760);
    sub->GetDarkLayer()->SetSize(2048, 776);
    Ptr<VURN::ConfirmDialog> dialog(new VURN::ConfirmDialog(scene.get(), 1400, 620, nullptr, true));
    dialog->SetText("Do you want to continue your last game against the computer?");
    // The dialog goes into the sub-scene's root, because the scene below is paused by now and the
    // dialog belongs above the dark layer.
    sub->GetRootArea()->Add(dialog);
    dialog->SetPosition(1024, 1130);
    dialog->SetVisible(true);
    Frames(40);
    DrawScenes();
    SaveFrame("kit_sheet.png");

    EXPECT_GT(Differing(*banner, kClear, 30), 1000) << "the banner";
    EXPECT_GT(Differing(*input, kClear, 30), 1000) << "the input field";
    // The question lies on the dialog's own light background, so it is compared with that colour
    // and not with the clear colour.
    EXPECT_GT(Differing(*dialog->GetMessageLabel(), CIwColour(237, 222, 191, 255), 80), 100) << "the question";
    game->RemoveScene(sub.get(), false);
}

} // namespace
