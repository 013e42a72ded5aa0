// The online pause menu drawn for real: the OpenGL back end through Mesa's
// software renderer under SDL's offscreen driver, read back and saved
// beside the test program as pause_sessions.png (the list of three other
// games, the played one on the separator) and pause_load_session.png (the
// load dialog of one of them) for a person to look at.
#include "PauseOnlinePixelWorld.h"

#include "VURNSessionDetail.h"

#include <cstdlib>
#include <string>

namespace {

using ScenePixels::At;

class PauseOnlinePixels : public PauseOnlineTest::PauseOnlineDrawn {
protected:
    // Pixels of the component's world rectangle that pass the test.
    template <typename Test> static int Count(QOR::Component& component, Test test) {
        const CIwFVec2 centre = component.GetWorldPosOfCenter2();
        const float w = component.GetWidth() * component.GetScaleX() / 2;
        const float h = component.GetHeight() * component.GetScaleY() / 2;
        int count = 0;
        for (float y = centre.y - h; y < centre.y + h; y += ScenePixels::kUnitsPerPixel)
            for (float x = centre.x - w; x < centre.x + w; x += ScenePixels::kUnitsPerPixel)
                count += test(At(x, y)) ? 1 : 0;
        return count;
    }
    static bool Blue(const ScenePixels::Pixel& p) { return p[2] > p[0] + 60; }
    static bool Red(const ScenePixels::Pixel& p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
    static bool Brown(const ScenePixels::Pixel& p) { return p[0] > p[1] && p[1] > p[2] && p[0] > 60 && p[0] < 200; }
};

} // namespace

TEST_F(PauseOnlinePixels, ThreeOtherGamesAndTheLoadDialogOfOne) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const int x = Running(true, "Bronze Age");
    const int y = Running(false, "Iron Crown");
    Running(false, "Silk Road");
    Running(false, "Granite Pact");
    ASSERT_NO_FATAL_FAILURE(Play(x));
    VURN::PauseScene& pause = *Pause();
    OpenPauseMenu();
    for (int i = 0; i < 40; ++i)
        LoopFrame();
    DrawAll("pause_sessions.png");
    EXPECT_EQ(ListedIds().size(), 3u);
    ASSERT_NE(pause.GetSessionItem(), nullptr);
    EXPECT_GT(Count(*pause.GetSessionItem(), Blue), 100) << "the played game's card on the separator: your turn";
    QOR::LobbyList& list = *pause.GetRunningSessionsList();
    for (const auto& [index, view] : list.GetViews())
        if (view->IsVisible() && view->GetHeight() > 0) {
            EXPECT_GT(Count(*view, Red), 30) << "the seats of the card of row " << index;
        }

    ClickRow(y);
    VURN::LoadingSessionDialog* dialog = pause.GetLoadingSessionDialog();
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 40; ++i)
        LoopFrame();
    QOR::UITextButton& load = *dialog->GetSubmitButton();
    const int brownBefore = Count(load, Brown);
    DrawAll("pause_load_session.png");
    const int area = int(load.GetWidth() * load.GetHeight() / (ScenePixels::kUnitsPerPixel * ScenePixels::kUnitsPerPixel));
    EXPECT_GT(Count(load, Brown), area / 2) << "the dialog's Load Game button is drawn over the menu";
    EXPECT_LT(brownBefore, Count(load, Brown));
    // The session's panel hides the board: its inside, left of the settings
    // and above the seats, is the panel picture's fill.
    VURN::VURNSessionDetail& detail = *dialog->GetSessionDetail();
    const ScenePixels::Pixel fill = ScenePixels::PicturePixel(VURN_ROM_DIR, "lobby/basic_frame.png", 150, 150);
    int filled = 0, points = 0;
    for (float x = 30; x < 80; x += 10)
        for (float y = 0.3f; y < 0.45f; y += 0.05f, ++points) {
            const CIwFVec2 at = detail.GetWorldPosCenter2(CIwFVec2(x, y * detail.GetHeight()));
            const ScenePixels::Pixel p = At(at.x, at.y);
            filled += std::abs(p[0] - fill[0]) < 12 && std::abs(p[1] - fill[1]) < 12 && std::abs(p[2] - fill[2]) < 12;
        }
    EXPECT_EQ(filled, points) << "fill " << fill[0] << "," << fill[1] << "," << fill[2];
}
