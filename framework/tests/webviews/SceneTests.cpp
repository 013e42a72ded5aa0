// The web-view scene and the news scene over the recording back end, and
// every web-view class on a device without web views.
#include "GLFrameFixture.h"
#include "NamedResource.h"
#include "WebViewFixture.h"

#include "QORUrlNewsScene.h"
#include "QORWebView.h"
#include "QORWebViewArea.h"
#include "QORWebViewScene.h"

using Brask::Ptr;
using QOR::UrlNewsScene;
using QOR::WebViewScene;

namespace {

// Reaches the scene the game is asked to change to.
struct OpenGame : Brask::BaseGame {
    // The member is named through the derived struct, which is how C++ grants access to a
    // protected member, but the pointer's type belongs to BaseGame. It can therefore be applied to
    // the running game, which need not be an OpenGame.
    static constexpr Ptr<Brask::BaseScene> Brask::BaseGame::*kNextScene = &OpenGame::nextMainScene;
};

using TestResources::NamedResource;

struct CloseCounter {
    void OnClose() { ++closes; }
    int closes = 0;
};

// Scenes made here share one close counter, so a test that builds several scenes counts the closes
// of all of them together.
class WebScenes : public WebViewTest::Fixture {
protected:
    // The scene gets the counter's close delegate and has its resources loaded, so the caller can
    // show a page at once. Loading also makes the web-view resource group the current one, which
    // the group test relies on.
    Ptr<WebViewScene> MakeScene() {
        Ptr<WebViewScene> scene(new WebViewScene(fastdelegate::MakeDelegate(&counter, &CloseCounter::OnClose)));
        scene->loadResources();
        return scene;
    }
    // The delegates hold this object's address. As a fixture member it outlives every scene that a
    // test keeps in a local Ptr.
    CloseCounter counter;
};

} // namespace

TEST_F(WebScenes, AFailedPageShowsTheNoConnectionPageOnce) {
    Ptr<WebViewScene> scene = MakeScene();
    QOR::WebViewInset inset;
    // Each side is taken off the 1920 x 1080 screen: the width is 1920 - 10 - 30 = 1880 and the
    // height 1080 - 20 - 40 = 1020, with the corner at 10, 20.
    inset.left = 10, inset.top = 20, inset.right = 30, inset.bottom = 40;
    scene->ShowWebView("https://news.example/", inset);
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"create 1", "navigate 1 https://news.example/",
                                                        "show 1 10 20 1880 1020"}));
    backEnd->calls.clear();
    webviewtest::RecordingWebView::Fail(backEnd->Last());
    // Fail only queues the event. The scene reacts when the queue is dispatched, so without this
    // step no fallback would be recorded.
    Deliver();
    EXPECT_EQ(backEnd->calls, std::vector<std::string>{"navigate 1 rom://no_connection.html"});
    // The failure page fails too: nothing more is loaded.
    webviewtest::RecordingWebView::Fail(backEnd->Last());
    Deliver();
    // The calls were not cleared after the first failure, so the single entry is the fallback
    // already seen above and the second failure added none.
    EXPECT_EQ(backEnd->Calls("navigate").size(), 1u);

    // A new page from the program may fall back again.
    scene->ShowWebView("https://news.example/2", inset);
    webviewtest::RecordingWebView::Fail(backEnd->Last());
    Deliver();
    // By now the list holds the first fallback, the second page and the second fallback, so only
    // the last entry is compared. The id is still 1 because the same native view serves every
    // page.
    EXPECT_EQ(backEnd->Calls("navigate").back(), "navigate 1 rom://no_connection.html");
}

TEST_F(WebScenes, LeavingReleasesItsOwnGroupAndTabOrderButNotTheDefaultGroup) {
    // What the scene below keeps in the default group.
    resources->SetCurrentGroup(Brask::RG_DEFAULT);
    // The group that is current when a resource is added decides where it belongs. This one must
    // go in before the scene is made, since making the scene switches the group.
    ASSERT_TRUE(resources->Add(new NamedResource("menu/below.png")));
    Ptr<WebViewScene> scene = MakeScene();
    EXPECT_EQ(resources->GetCurrentGroup(), QOR::RG_WEBVIEW.GetId());
    ASSERT_TRUE(resources->Add(new NamedResource("webview/own.png")));
    Ptr<WidgetTest::FocusWidget> field(new WidgetTest::FocusWidget());
    // The tab order is kept per root component, here the scene, so leaving has to drop the list
    // filed under it.
    Manager().RegisterForTab(field.get(), scene.get());

    scene->releaseResources();
    const unsigned below = Brask::ResourceManager::Hash("menu/below.png");
    const unsigned own = Brask::ResourceManager::Hash("webview/own.png");
    // The lookup runs after the release and must still succeed for the default group, while the
    // scene's own picture is gone and its group has no keys left.
    EXPECT_NE(resources->Get(below, "menu/below.png"), nullptr) << "the scenes below keep their pictures";
    EXPECT_EQ(resources->Get(own, "webview/own.png"), nullptr);
    EXPECT_TRUE(resources->GetGroupKeys(QOR::RG_WEBVIEW.GetId()).empty());
    EXPECT_EQ(resources->GetCurrentGroup(), Brask::RG_DEFAULT);
    EXPECT_TRUE(Manager().GetTabList(scene.get()).empty());
}

TEST_F(WebScenes, BackPressedTwiceClosesOnce) {
    Ptr<WebViewScene> scene = MakeScene();
    scene->ShowWebView("https://news.example/", QOR::WebViewInset{});
    // The first press only records a request and returns true. The view is hidden and the delegate
    // called in the next update, so a second press before that finds the request pending and
    // returns false.
    EXPECT_TRUE(scene->OnBackButtonTapped());
    EXPECT_FALSE(scene->OnBackButtonTapped()) << "a close is already on its way";
    backEnd->calls.clear();
    scene->update(16);
    // The second update proves that the request is used up by the first: one hide, one clear and
    // one delegate call in total.
    scene->update(16);
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"hide 1", "clear"}));
    EXPECT_EQ(counter.closes, 1);
    EXPECT_FALSE(scene->GetRootArea()->IsVisible());
    EXPECT_TRUE(scene->OnBackButtonTapped()) << "closed, the scene takes a new request";
}

TEST_F(WebScenes, StandaloneSceneShowsFullScreenAndReturnsWhenClosed) {
    Ptr<WebViewScene> idle(new WebViewScene());
    // Neither a close delegate nor a scene to return to is given here, and the scene does not
    // become a standalone one.
    idle->SetAsStandaloneScene(nullptr, "https://a.example/");
    EXPECT_FALSE(idle->IsStandalone());

    Ptr<QOR::Scene> menu(new QOR::Scene());
    Ptr<WebViewScene> scene(new WebViewScene(fastdelegate::MakeDelegate(&counter, &CloseCounter::OnClose)));
    // The standalone set-up comes before loadResources, and the close button and page are checked
    // only after both have run.
    scene->SetAsStandaloneScene(menu.get(), "https://a.example/");
    scene->loadResources();
    QOR::Area* close = scene->GetCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_FLOAT_EQ(close->GetX(), 1920 - 105);
    EXPECT_FLOAT_EQ(close->GetY(), 0);
    // The close button takes the top 105 units, so the page starts at y = 105 and is 1080 - 105 =
    // 975 high. The view has id 2 because the idle scene above already took the first one.
    EXPECT_EQ(backEnd->Calls("show"), std::vector<std::string>{"show 2 0 105 1920 975"})
        << "the page starts below the close button";
    EXPECT_EQ(scene->GetRootArea()->GetBgType(), QOR::Area::BgColor);

    // A tap on the close button closes at the next update and goes back.
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(scene->ProcessGesture(close, &tap));
    EXPECT_TRUE(scene->ProcessGesture(scene->GetRootArea(), &tap)) << "touches beside the page are swallowed";
    // The tap only asks for the close. This update calls the delegate and sets the menu as the
    // game's next scene.
    scene->update(16);
    EXPECT_EQ(counter.closes, 1);
    EXPECT_EQ((game.get()->*OpenGame::kNextScene).get(), static_cast<Brask::BaseScene*>(menu.get()));
    // The pending change is dropped so that the game does not keep the menu scene, or try to
    // switch to it, after the test.
    game.get()->*OpenGame::kNextScene = nullptr;
}

TEST_F(WebScenes, ALoadRoutedToTheBrowserOpensItOnceAndClosesUnlessLocal) {
    Ptr<WebViewScene> scene = MakeScene();
    char page[] = "https://shop.example/item";
    // The callback is called directly, with the scene passed as the user data that leads back to
    // it. A web address is handed to the browser and a close is requested.
    EXPECT_EQ(WebViewScene::OnURLLoadCallback(scene->GetNativeView(), page, scene.get()), 0);
    EXPECT_TRUE(scene->IsCloseRequested());
    EXPECT_EQ(Opened(1), std::vector<std::string>{"https://shop.example/item"});
    // Opened returns as soon as the wanted number is there, so a second opening that arrives later
    // would be missed without this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Opened(1).size(), 1u) << "one browser page, not two";

    Ptr<WebViewScene> local = MakeScene();
    char file[] = "file:///data/help.html";
    // A file address takes the other branch: the page stays in the view, and no close is
    // requested.
    WebViewScene::OnURLLoadCallback(local->GetNativeView(), file, local.get());
    EXPECT_FALSE(local->IsCloseRequested()) << "a page of the program's own stays";
}

TEST_F(WebScenes, ScreenChangesMoveTheViewUnlessShownAtARectangle) {
    Ptr<WebViewScene> scene = MakeScene();
    scene->ShowWebView("https://news.example/", QOR::WebViewInset{});
    scene->SetWebViewBG("common/button.png", 100, 100, 800, 600);
    scene->ShowWebViewBG();
    backEnd->calls.clear();
    // The move is made in the update, not when the background is shown. The page takes over the
    // background's rectangle, 100, 100 with a size of 800 x 600.
    scene->update(16);
    EXPECT_EQ(backEnd->calls, std::vector<std::string>{"resize 1 100 100 800 600"}) << "the background hosts the page";

    backEnd->calls.clear();
    // The rectangle is x, y, width and height, and it is passed on unchanged as 5 6 70 80.
    scene->ShowWebViewAtRect("https://news.example/", Brask::RectT<int>{5, 6, 70, 80});
    scene->OnScreenSizeChanged(*game->GetVirtualScreen());
    scene->HideWebViewBG();
    scene->update(16);
    // A screen change, a hidden background and an update have all happened since. Any of them
    // moving the view would add a resize entry to this exact list.
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"navigate 1 https://news.example/", "show 1 5 6 70 80"}));
}

TEST_F(WebScenes, NewsScenePlacesItsButtonsAndPageOnAFullHdScreen) {
    struct Case {
        const char* more;
        const char* caption;
        const char* shownCaption;
    };
    // An empty caption falls back to the default text, and an empty address hides the button. The
    // second case shows that the label is still filled in when its button is hidden.
    const Case cases[] = {{"https://more.example/", "", "tell me more"}, {"", "Read on", "Read on"}};
    for (const Case& c : cases) {
        backEnd->calls.clear();
        Ptr<UrlNewsScene> scene(new UrlNewsScene("https://news.example/", c.more, c.caption));
        scene->loadResources();
        EXPECT_FLOAT_EQ(scene->GetCloseButton()->GetX(), 1820);
        EXPECT_FLOAT_EQ(scene->GetCloseButton()->GetY(), 10);
        QOR::Area* more = scene->GetMoreButton();
        EXPECT_FLOAT_EQ(more->GetX(), 960);
        // The position is the button's centre, so it spans 985 - 90 = 895 to 1075 vertically and
        // 560 to 1360 horizontally. That leaves it below the page, which ends at 30 + 850 = 880.
        EXPECT_FLOAT_EQ(more->GetY(), 985);
        EXPECT_FLOAT_EQ(more->GetWidth(), 800);
        EXPECT_FLOAT_EQ(more->GetHeight(), 180);
        EXPECT_EQ(more->IsVisible(), *c.more != 0);
        EXPECT_STREQ(scene->GetMoreLabel()->GetText(), c.shownCaption);
        // Each pass makes a new native view with a new id, so the expected text is built from the
        // id in use.
        const int id = backEnd->Last()->id;
        EXPECT_EQ(backEnd->Calls("show"), std::vector<std::string>{"show " + std::to_string(id) + " 30 30 1770 850"});
        EXPECT_EQ(backEnd->Calls("navigate"), std::vector<std::string>{"navigate " + std::to_string(id) + " https://news.example/"});
    }
    // The scenes are local to the loop body, so both have been destroyed by this point.
    EXPECT_EQ(backEnd->Alive(), 0) << "each scene ends its view with it";
}

TEST_F(WebScenes, NewsSceneButtonsAndBack) {
    Ptr<UrlNewsScene> scene(new UrlNewsScene("https://news.example/", "https://more.example/x", ""));
    scene->loadResources();
    Brask::TapGestureEvent tap;
    EXPECT_TRUE(scene->ProcessGesture(scene->GetMoreButton(), &tap));
    EXPECT_EQ(Opened(1), std::vector<std::string>{"https://more.example/x"});
    EXPECT_TRUE(scene->IsWebViewShown()) << "the page stays up";
    EXPECT_TRUE(scene->ProcessGesture(scene->GetRootArea(), &tap)) << "every other gesture is swallowed";

    // Here back closes at once, without waiting for an update as the web-view scene does. The view
    // is already destroyed when the call returns.
    EXPECT_TRUE(scene->OnBackButtonTapped());
    EXPECT_FALSE(scene->IsWebViewShown());
    EXPECT_EQ(backEnd->Alive(), 0);
    EXPECT_FALSE(scene->OnBackButtonTapped()) << "closed: back goes on to other handlers";

    // Showing again after a close makes a fresh native view, which gives the close button
    // something to end.
    scene->ShowWebview(true);
    EXPECT_EQ(backEnd->Alive(), 1);
    EXPECT_TRUE(scene->ProcessGesture(scene->GetCloseButton(), &tap));
    EXPECT_EQ(backEnd->Alive(), 0);
    EXPECT_FALSE(scene->GetRootArea()->IsVisible());
}

TEST_F(WebScenes, WithoutWebViewsEverythingOpensUpdatesAndClosesQuietly) {
    backEnd->available = false;
    Ptr<QOR::Area> screen(new QOR::Area(QOR::Area::BgNone));
    screen->SetSize(1920, 1080);
    Ptr<QOR::WebView> view(new QOR::WebView("https://news.example/"));
    view->SetSize(300, 200);
    screen->Add(Ptr<QOR::Component>(view.get()));
    Ptr<QOR::WebViewArea> area(new QOR::WebViewArea());
    screen->Add(Ptr<QOR::Component>(area.get()));
    area->SetUrl("https://news.example/");
    area->ShowAllWebViews();
    Ptr<WebViewScene> scene = MakeScene();
    scene->ShowBigWebViewWithClose("https://news.example/");
    Ptr<UrlNewsScene> news(new UrlNewsScene("https://news.example/", "", ""));
    news->loadResources();
    // The baseline is taken after every component has had its chance to create a view, so a rise
    // during the frames below means a retry.
    const int attempts = backEnd->refusedCreates;
    for (int frame = 0; frame < 20; ++frame) {
        Draw(Ptr<QOR::Component>(screen.get()));
        Frame(Ptr<QOR::Component>(screen.get()));
        scene->update(16);
        news->update(16);
        Deliver();
    }
    EXPECT_EQ(backEnd->refusedCreates, attempts) << "no frame tries again";
    EXPECT_TRUE(scene->OnBackButtonTapped());
    // The close path must work without a native view: the delegate is still called, and nothing is
    // sent to the back end.
    scene->update(16);
    EXPECT_EQ(counter.closes, 1);
    EXPECT_TRUE(news->OnBackButtonTapped());
    view->RemoveFromParent();
    EXPECT_TRUE(backEnd->calls.empty());
    EXPECT_TRUE(backEnd->views.empty());
}

namespace {

// The news scene on a 1920 x 1080 screen, drawn for real at a fifth of its
// size with the build's pictures.
class NewsScenePixels : public ComponentTest::GLFrameFixture<WidgetTest::Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<WidgetTest::Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
        // The scene lays itself out for this size, and the test then scales the result by 0.2,
        // which makes it 384 x 216 in the frame.
        game->UseScreen(1920, 1080);
    }
};

} // namespace

TEST_F(NewsScenePixels, DarkenedScreenWithCloseAndMoreButtons) {
    // The checks below read real pixels, so another renderer would make them meaningless.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    // A white backdrop makes the veil measurable: any darkening of it comes from the scene on top.
    Ptr<QOR::Area> screen(QOR::Area::CreateColor(255, 255, 255, 255));
    screen->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
    Ptr<UrlNewsScene> scene(new UrlNewsScene("https://news.example/", "https://more.example/", ""));
    scene->loadResources();
    Ptr<QOR::Area> page(scene->GetRootArea());
    page->SetScaleXY(0.2f, 0.2f);
    screen->Add(Ptr<QOR::Component>(page.get()));
    // Forty frames of 16 ms give the fade 640 ms to finish.
    for (int frame = 0; frame < 40; ++frame) // past the fade-in
        Frame(Ptr<QOR::Component>(screen.get()), 16);
    BeginFrame(CIwColour(0, 0, 0, 255));
    DrawTree(Ptr<QOR::Component>(screen.get()), 0);
    SaveFrame("news_scene.png");
    // White under the veil, the crossing of the close button's light cross,
    // the more button's dark face.
    const ComponentTest::Pixel veil = At(100, 100), cross = At(int(0.2f * 1865), int(0.2f * 55)),
                               face = At(int(0.2f * 700), int(0.2f * 985));
    // Frame point 100, 100 is 500, 500 at full size. The cross is read at 373, 11, which is 45
    // units in from the close button's corner both ways, and the face at 140, 197. The wide limits
    // accept a half-dark veil without fixing its exact shade.
    EXPECT_LT(veil[0], 120);
    EXPECT_GT(veil[0], 40);
    EXPECT_GT(cross[0], 200) << "the cross of the close button";
    EXPECT_LT(face[0], 40) << "the more button's face";
    // More blue than red tells the button's tinted face from plain black.
    EXPECT_GT(face[2], face[0]);
}
