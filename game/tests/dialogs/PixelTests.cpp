// The end-of-age dialog with its log drawn for real over the darkened
// board: the OpenGL back end through Mesa's software renderer under SDL's
// offscreen driver, read back and saved beside the test program as
// end_of_age.png for a person to look at.
#include "GameScenePixels.h"
#include "VURNAvatar.h"
#include "VURNCaptionManager.h"
#include "VURNPlayer.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNTheDictatorDialog.h"

#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

class DialogPixels : public GameScenePixels {};

TEST_F(DialogPixels, TheEndOfAgeDialogWithItsLogOverTheDarkenedBoard) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // A light stand-in for the board, to see the darkening over it.
    Ptr<QOR::Area> board(QOR::Area::CreateColor(200, 190, 170, 255));
    board->SetSize(2048, 1536);
    scene->GetRootArea()->Add(Ptr<QOR::Component>(board.get()), 0, 0);
    Ptr<VURN::EndOfAgeDialog> dialog(new VURN::EndOfAgeDialog(
        2, "Ann loses the leader Tossiverno: the age is over.\nBen loses the unfinished wonder Colossus."));
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    Frames(200);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/end_of_age.png", kWidth, kHeight, true);

    // The board's corner is darkened, not hidden.
    const Pixel corner = At(20, 1500);
    EXPECT_LT(corner[0], 200 - 30) << "darkened";
    EXPECT_GT(corner[0], 40) << "still seen";

    // The header's numeral and word: gold letters in the header's middle.
    QOR::Area* header = dialog->GetHeader();
    const CIwFVec2 centre = header->GetWorldPosOfCenter2();
    const float halfW = header->GetWidth() * header->GetScaleX() * dialog->GetScaleX() / 2;
    const float halfH = header->GetHeight() * header->GetScaleY() * dialog->GetScaleY() / 2;
    const int gold = Count(centre.x - halfW / 2, centre.y - halfH, centre.x + halfW / 2, centre.y + halfH,
                           [](const Pixel& p) { return p[0] > 180 && p[1] > 140 && p[2] < 150 && p[0] > p[2] + 60; });
    EXPECT_GT(gold, 100) << "the gold lettering is drawn";

    // The log box below the header holds light letters on its dark frame.
    QOR::Area* box = dialog->GetLogBox();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->IsVisible());
    const CIwFVec2 top = box->GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 bottom = box->GetWorldPos2(CIwFVec2(box->GetWidth(), box->GetHeight()));
    EXPECT_GT(Count(top.x, top.y, bottom.x, bottom.y, [](const Pixel& p) { return p[0] > 170 && p[1] > 150; }), 50)
        << "the log's text is drawn";
}

// The dictator's notice: the avatar above the title bar and the log of
// what was taken, no frame around them. Saved as dictator_notice.png.
TEST_F(DialogPixels, TheDictatorsNoticeShowsTheAvatarTitleAndLog) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    Ptr<VURN::Player> dictator(new VURN::Player(session.get()));
    dictator->SetName("Ann");
    Ptr<VURN::TheDictatorDialog> dialog(new VURN::TheDictatorDialog(
        dictator.get(), "All others are weaker.<br/>Ben is weaker by 2 and pays 1 food and 1 resource."));
    scene->GetRootArea()->Add(dialog);
    dialog->Show();
    Frames(200);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/dictator_notice.png", kWidth, kHeight, true);

    QOR::Area* box = dialog->GetTextBox();
    const CIwFVec2 top = box->GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 bottom = box->GetWorldPos2(CIwFVec2(box->GetWidth(), box->GetHeight()));
    EXPECT_GT(Count(top.x, top.y, bottom.x, bottom.y, [](const Pixel& p) { return p[0] > 170 && p[1] > 150; }), 50)
        << "the log's text is drawn";
    // A seat without a picture still shows the avatar's gold frame.
    VURN::Avatar* avatar = dialog->GetAvatar();
    const CIwFVec2 corner = avatar->GetWorldPos2(CIwFVec2(0, 0));
    const CIwFVec2 far = avatar->GetWorldPos2(CIwFVec2(avatar->GetWidth(), avatar->GetHeight()));
    EXPECT_GT(Count(corner.x, corner.y, far.x, far.y,
                    [](const Pixel& p) { return p[0] > 150 && p[1] > 110 && p[2] < p[0]; }),
              100)
        << "the avatar's frame is drawn";
}

// A phase caption halfway through its entrance: the gold lettering of its
// picture over the board's middle. Saved as phase_caption.png.
TEST_F(DialogPixels, APhaseCaptionShowsItsGoldLettering) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    ASSERT_NE(nullptr, scene->GetCaptionManager());
    Ptr<VURN::Caption> caption = scene->GetCaptionManager()->AddCaption("Politics");
    ASSERT_NE(nullptr, caption->GetTexture()) << "the caption's picture exists";
    Frames(40);
    DrawScene();
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/phase_caption.png", kWidth, kHeight, true);
    const CIwFVec2 centre = caption->GetWorldPosOfCenter2();
    EXPECT_GT(Count(centre.x - 200, centre.y - 60, centre.x + 200, centre.y + 60,
                    [](const Pixel& p) { return p[0] > 200 && p[1] > 160 && p[2] < 150; }),
              300)
        << "the gold letters are drawn";
}

} // namespace
