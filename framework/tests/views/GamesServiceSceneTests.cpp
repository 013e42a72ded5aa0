// The games-service popup hosted on a test game's scene stack and driven
// by taps at its components: one sign-in button until the service reports
// a signed-in player, then three; taps on the window are swallowed, a tap
// outside it or on the close button closes it with the fade; and the popup
// drawn for real on OpenGL, saved for a person to look at.
#include "ViewsFixture.h"

#include "BraskGestureEvent.h"
#include "GLFrameFixture.h"
#include "QORBMLabel.h"
#include "QORGamesServiceAdapter.h"
#include "QORGamesServiceScene.h"
#include "QORUITextButton.h"

using Brask::Ptr;
using QOR::GamesServiceScene;

namespace {

// A games service that exists and has a signed-in player.
class SignedInGamesService : public QOR::GamesServiceAdapter {
public:
    // In the initialiser the inner calls is the parameter, which hides the member of the same
    // name. signedIn is inherited, so it can only be set in the body.
    explicit SignedInGamesService(std::vector<std::string>& calls) : calls(calls) { signedIn = true; }
    bool IsAvailable() const override { return true; }
    void SignIn() override { calls.push_back("sign in"); }
    void SignOut() override { calls.push_back("sign out"); }
    void ShowAchievementsGui() const override { calls.push_back("achievements"); }
    void ShowLeaderboardGui(const char* name) const override { calls.push_back(std::string("board ") + name); }
    // Being a reference, it can be appended to even from the const methods above, and the test
    // reads the calls from its own vector.
    std::vector<std::string>& calls;
};

// The settings the main menu gives the popup.
GamesServiceScene::Setting MenuSetting(float rootWidth, const char* font = "fixed") {
    GamesServiceScene::Setting setting;
    setting.windowBackground = {QOR::Area::Bg9Patch, CIwColour{255, 255, 255, 255}, "common/frames/fancy_window.png",
                                0.3f, 0.7f, 0.3f, 0.7f};
    setting.closeButton.type = QOR::Area::BgImage;
    setting.closeButton.image = "common/close_frame.png";
    setting.closeWidth = setting.closeHeight = 100;
    setting.title.text = "Games service";
    setting.title.font = font;
    setting.title.textColour = CIwColour{51, 29, 11, 255};
    // Pointers to the setting's own members, so the loop below fills them in place. The order has
    // to match texts, as entry i of one belongs to entry i of the other.
    QOR::GamesServiceScene::Setting::TextArea* looks[] = {&setting.signIn, &setting.achievements, &setting.leaderboard,
                                                          &setting.signOut};
    const char* texts[] = {"Sign in", "Achievements", "Leaderboards", "Sign out"};
    for (int i = 0; i < 4; ++i) {
        looks[i]->text = texts[i];
        looks[i]->font = font;
        looks[i]->background = {QOR::Area::Bg9Patch, CIwColour{255, 255, 255, 255}, "common/frames/normal_but.png",
                                0.4f, 0.6f, 0.5f, 0.5f};
        looks[i]->textColour = CIwColour{233, 218, 189, 255};
    }
    setting.leaderboardName = "main";
    // Half of the root's width puts the popup in the middle: 1536 gives 768.
    setting.centreX = rootWidth * 0.5f;
    return setting;
}

class GamesServicePopup : public ViewsTest::Fixture {
protected:
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(1536, 2048);
    }
    // Takes the scenes off while the fixture's game still exists.
    void TearDown() override {
        game->ClearScenes();
        ViewsTest::Fixture::TearDown();
    }
    // Opens the popup and runs 30 frames of 16 ms, about half a second, so that it has finished
    // appearing before a test measures or taps it.
    Ptr<GamesServiceScene> Open() {
        Ptr<GamesServiceScene> scene(new GamesServiceScene(MenuSetting(1536)));
        game->AddScene(scene.get());
        Frames(30);
        return scene;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->update(16.0f);
    }
    // Compares addresses only. The tests hold their own Ptr to the popup, so they can still ask
    // after the game has let go of it.
    bool OnStack(Brask::BaseScene* scene) const {
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (game->GetScene(i) == scene)
                return true;
        return false;
    }
    // A tap as the gesture engine sends it, at screen coordinates.
    bool TapAt(float x, float y) {
        // False means that nothing at this point takes taps, or that the accepter found there
        // refused the event.
        Brask::TapGestureEvent tap;
        tap.x = x;
        tap.y = y;
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(x, y, Brask::TapGestureEvent_ClassName);
        return accepter && game->ProcessGesture(accepter, &tap);
    }
    // A press and release at the centre of the component.
    bool PushAt(QOR::Component* component) {
        // The centre is taken from the animated position, so the press lands where the button
        // currently is. It is worked out once, so the release hits the same point even if the
        // press moves or scales the button. The target is found by position, so a component lying
        // over the button would get the press instead.
        const CIwFVec2 at = component->GetAnimWorldPosCenter2(CIwFVec2(component->GetWidth() * 0.5f,
                                                                       component->GetHeight() * 0.5f));
        Brask::DragStartGestureEvent start;
        Brask::DragEndGestureEvent end;
        for (Brask::DragGestureEvent* event : {static_cast<Brask::DragGestureEvent*>(&start),
                                               static_cast<Brask::DragGestureEvent*>(&end)}) {
            event->x = at.x;
            event->y = at.y;
            Brask::GestureAccepter* accepter = game->GetGestureAccepter(at.x, at.y, Brask::DragGestureEvent_ClassName);
            if (!accepter || !game->ProcessGesture(accepter, event))
                return false;
        }
        return true;
    }
    // Half the width and height is the centre in the component's own coordinates, which is then
    // turned into a place on the screen.
    static CIwFVec2 CentreOf(QOR::Component* component) {
        return component->GetAnimWorldPosCenter2(CIwFVec2(component->GetWidth() * 0.5f, component->GetHeight() * 0.5f));
    }
};

TEST_F(GamesServicePopup, NotSignedInItOffersOneSignInButtonAndATapOutsideClosesItWithTheFade) {
    // No games service was added in this test, so the popup takes the player as not signed in.
    Ptr<GamesServiceScene> scene = Open();
    ASSERT_NE(scene->GetButton(GamesServiceScene::SIGN_IN), nullptr);
    for (auto id : {GamesServiceScene::ACHIEVEMENTS, GamesServiceScene::LEADERBOARD, GamesServiceScene::SIGN_OUT})
        EXPECT_EQ(scene->GetButton(id), nullptr) << id;
    EXPECT_EQ(scene->GetWindow()->GetWidth(), GamesServiceScene::WINDOW_WIDTH);
    // Full opacity shows that the opening frames were enough for the window to appear.
    EXPECT_EQ(scene->GetWindow()->GetColor().a, 255);

    // A tap on the window itself is swallowed.
    const CIwFVec2 window = CentreOf(scene->GetWindow());
    // True means that something took the tap; the frames that follow give a close the time to show
    // itself, and none may start.
    EXPECT_TRUE(TapAt(window.x, window.y - 300));
    Frames(5);
    EXPECT_FALSE(scene->IsClosing());

    // Outside the window: the popup fades and shrinks, then leaves.
    EXPECT_TRUE(TapAt(40, 40));
    EXPECT_TRUE(scene->IsClosing());
    Frames(10);
    EXPECT_TRUE(OnStack(scene.get())) << "still fading";
    // After 10 frames, or 160 ms, the colour already reads 0 while the popup is still fading, so
    // this is the value the fade is heading for and not the one being drawn.
    EXPECT_EQ(scene->GetWindow()->GetColor().a, 0) << "fading to transparent";
    // 40 more frames bring the time since the tap to 800 ms, by when the scene must have been
    // removed.
    Frames(40);
    EXPECT_FALSE(OnStack(scene.get()));
}

TEST_F(GamesServicePopup, SignedInItOffersTheServiceAndSignsOut) {
    std::vector<std::string> calls;
    // The service has to be in place before the popup is opened, for it to offer the signed-in
    // buttons.
    game->GetGameSocialServices().AddService(new SignedInGamesService(calls));
    Ptr<GamesServiceScene> scene = Open();
    EXPECT_EQ(scene->GetButton(GamesServiceScene::SIGN_IN), nullptr);
    // Screen y grows downwards, so each centre must lie strictly below the previous one; starting
    // at 0 also puts the first button below the top edge.
    float lastY = 0;
    for (auto id : {GamesServiceScene::ACHIEVEMENTS, GamesServiceScene::LEADERBOARD, GamesServiceScene::SIGN_OUT}) {
        QOR::UITextButton* button = scene->GetButton(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_GT(CentreOf(button).y, lastY) << "top to bottom";
        lastY = CentreOf(button).y;
    }
    // The order of the pushes matters: the first two leave the popup open, while signing out
    // closes it and so comes last.
    EXPECT_TRUE(PushAt(scene->GetButton(GamesServiceScene::ACHIEVEMENTS)));
    EXPECT_TRUE(PushAt(scene->GetButton(GamesServiceScene::LEADERBOARD)));
    EXPECT_FALSE(scene->IsClosing()) << "the popup stays";
    EXPECT_TRUE(PushAt(scene->GetButton(GamesServiceScene::SIGN_OUT)));
    // Comparing the whole list proves that each push reached the service exactly once and in
    // order. "main" is the leaderboard name from the popup's setting.
    EXPECT_EQ(calls, (std::vector<std::string>{"achievements", "board main", "sign out"}));
    EXPECT_TRUE(scene->IsClosing());
}

TEST_F(GamesServicePopup, TheTitleHasItsFixedFrameAndTheClassesTheirNames) {
    Ptr<GamesServiceScene> scene = Open();
    ASSERT_NE(scene->GetTitle(), nullptr);
    // MenuSetting gives the title no size, so these numbers come from the popup itself.
    EXPECT_EQ(scene->GetTitle()->GetWidth(), 800) << "not the text areas' default 600 x 200";
    EXPECT_EQ(scene->GetTitle()->GetHeight(), 100);
    const QOR::GamesServiceAdapter first;
    const QOR::GamesServiceAdapter2 second;
    // The class names are strings of their own and differ from the C++ type names. Is() looks
    // types up by such strings, and the second adapter answers to the first one's name too.
    EXPECT_STREQ(scene->GetQORClassName(), "GooglePlayScene");
    EXPECT_STREQ(first.GetQORClassName(), "GooglePlayServices");
    EXPECT_STREQ(second.GetQORClassName(), "GooglePlayServices2");
    EXPECT_TRUE(second.Is("GooglePlayServices"));
}

TEST_F(GamesServicePopup, TheCloseButtonTakesTapsNearItsPicture) {
    Ptr<GamesServiceScene> scene = Open();
    QOR::Area* close = scene->GetCloseButton();
    ASSERT_NE(close, nullptr);
    // The picture reaches 50 from its centre, so a tap 100 away is 50 past its edge, still short
    // of the 110 where the margin ends.
    const CIwFVec2 centre = CentreOf(close);
    // 50 + 60 from the centre of the 100-wide picture: inside the margin.
    EXPECT_TRUE(TapAt(centre.x + 100, centre.y));
    EXPECT_TRUE(scene->IsClosing());
}

// Uses the same game fixture wrapped in one that really renders, so the tests can read back
// pixels.
class GamesServicePixels : public ComponentTest::GLFrameFixture<ViewsTest::Fixture> {
protected:
    void TearDown() override {
        game->ClearScenes();
        ComponentTest::GLFrameFixture<ViewsTest::Fixture>::TearDown();
    }
};

TEST_F(GamesServicePixels, ThePopupDrawsItsWindowOverTheDimmedScreen) {
    // The pixel checks mean something only with a real renderer, so the test stops here if another
    // one is active.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    game->UseScreen(1536, 2048);
    Ptr<GamesServiceScene> scene(new GamesServiceScene(MenuSetting(1536, "#sans")));
    game->AddScene(scene.get());
    QOR::Area* root = scene->GetRootArea();
    ASSERT_NE(root, nullptr);
    // The 1536 x 2048 screen squeezed into the 400 x 300 frame.
    root->SetScaleXY(400.0f / 1536, 300.0f / 2048);
    Ptr<QOR::Component> tree(root);
    // 40 frames of 50 ms are two seconds, enough for the opening animation to end before the
    // picture is taken.
    for (int i = 0; i < 40; ++i)
        Frame(tree, 50);
    // A strong red behind the popup makes the dimming measurable: in the corners it has to fall
    // from 200 to below 60.
    BeginFrame(CIwColour(200, 40, 40, 255));
    DrawTree(tree, 0);
    SaveFrame("views_games_service_popup.png");
    for (const auto& corner : {At(5, 5), At(395, 295)})
        EXPECT_LT(corner[0], 60) << "the red clear colour is dimmed";
    // The middle of the frame, where the screen's (768, 1024) lands after scaling. Green and blue
    // are 40 in the clear colour, so a dimmed background alone would have all three channels below
    // 60; one brighter channel shows that the window was drawn.
    const ComponentTest::Pixel middle = At(200, 150);
    EXPECT_FALSE(middle[0] < 60 && middle[1] < 60 && middle[2] < 60) << "the window is drawn in the middle";
}

} // namespace
