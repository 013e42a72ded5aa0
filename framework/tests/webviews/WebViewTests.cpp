// The web-view component and area over the recording back end, and the
// opener of page links.
#include "WebViewFixture.h"

#include "QORWebView.h"
#include "QORWebViewArea.h"

using Brask::Ptr;
using QOR::WebView;
using QOR::WebViewArea;

namespace {

class WebViews : public WebViewTest::Fixture {
protected:
    void SetUp() override {
        WebViewTest::Fixture::SetUp();
        screen = new QOR::Area(QOR::Area::BgNone);
        screen->SetSize(1920, 1080);
    }
    // Components end their native views through the back end, which the base fixture destroys. The
    // tree has to be released first, while the back end still exists.
    void TearDown() override {
        screen = nullptr;
        WebViewTest::Fixture::TearDown();
    }
    // One drawn frame, then the update that follows it.
    void DrawAndUpdate() {
        Draw(Ptr<QOR::Component>(screen.get()));
        Frame(Ptr<QOR::Component>(screen.get()));
    }
    // The size and position chosen here are what the tests expect to see in the back end as "show
    // 1 100 50 600 400".
    Ptr<WebView> Placed(const char* address) {
        Ptr<WebView> view(new WebView(address));
        view->SetSize(600, 400);
        screen->Add(Ptr<QOR::Component>(view.get()), 100, 50);
        return view;
    }
    Ptr<QOR::Area> screen;
};

} // namespace

TEST_F(WebViews, AViewAppearsOnlyWithAnAddressAtTheNextPlacement) {
    Ptr<WebView> view = Placed("");
    DrawAndUpdate();
    EXPECT_TRUE(backEnd->calls.empty()) << "an empty address never makes a view";

    view->SetURL("https://news.example/today");
    EXPECT_TRUE(backEnd->calls.empty()) << "made at the next placement, not at once";
    // Placement is part of the frame step, so Frame alone is enough to create the view, load the
    // address and show it.
    Frame(Ptr<QOR::Component>(screen.get()));
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"create 1", "navigate 1 https://news.example/today",
                                                        "show 1 100 50 600 400"}));
    EXPECT_EQ(view->GetLoading(), WebView::LOADING);
    ASSERT_NE(backEnd->Last(), nullptr);
    EXPECT_TRUE(backEnd->Last()->transparent);

    backEnd->calls.clear();
    DrawAndUpdate();
    EXPECT_TRUE(backEnd->calls.empty()) << "an unmoved view is not placed again";
    view->SetPosition(300, 60);
    // Only the position changed, so the view is shown at its new place without another create or
    // navigate.
    DrawAndUpdate();
    EXPECT_EQ(backEnd->calls, std::vector<std::string>{"show 1 300 60 600 400"});

    // A new address keeps the old page until the view is made again.
    backEnd->calls.clear();
    // While a native view exists, SetURL stores the address without loading it. The new address is
    // used when a later view is created.
    view->SetURL("https://news.example/tomorrow");
    DrawAndUpdate();
    EXPECT_TRUE(backEnd->Calls("navigate").empty());
}

TEST_F(WebViews, OnlyTheFirstEndOfALoadPlacesTheViewAgain) {
    Ptr<WebView> view = Placed("https://news.example/");
    DrawAndUpdate();
    webviewtest::RecordedView* native = backEnd->Last();
    backEnd->calls.clear();
    webviewtest::RecordingWebView::Finish(native);
    Deliver();
    EXPECT_EQ(view->GetLoading(), WebView::LOADING_FINISHED);
    // The end of the load marks the view for one more placement, which the next Frame carries out
    // and records as a single show.
    EXPECT_TRUE(view->NeedsUpdate());
    Frame(Ptr<QOR::Component>(screen.get()));
    EXPECT_EQ(backEnd->Calls("show").size(), 1u);

    // Both events come after the load has already ended. The state must stay finished, even after
    // the failure, and no new placement may be asked for.
    webviewtest::RecordingWebView::Finish(native);
    webviewtest::RecordingWebView::Fail(native);
    Deliver();
    EXPECT_EQ(view->GetLoading(), WebView::LOADING_FINISHED);
    EXPECT_FALSE(view->NeedsUpdate());
    Frame(Ptr<QOR::Component>(screen.get()));
    EXPECT_EQ(backEnd->Calls("show").size(), 1u) << "a second finish or failure places nothing";
}

TEST_F(WebViews, VisibilityAndParentDecideTheView) {
    Ptr<WebView> view = Placed("https://news.example/");
    DrawAndUpdate();
    backEnd->calls.clear();
    // Visibility reaches the native view at once, so hide and show are recorded without any frame
    // between them.
    view->SetVisible(false);
    view->SetVisible(true);
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"hide 1", "show 1 100 50 600 400"}));

    backEnd->calls.clear();
    // Leaving the tree hides the view before destroying it and resets the loading state, so the
    // component can start afresh elsewhere.
    view->RemoveFromParent();
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"hide 1", "destroy 1"}));
    EXPECT_EQ(view->GetLoading(), WebView::LOADING_NONE);
    EXPECT_EQ(view->GetNativeView(), nullptr);

    // Back in a tree, a new view loads the address it has now.
    screen->Add(Ptr<QOR::Component>(view.get()));
    EXPECT_EQ(backEnd->Calls("navigate"), std::vector<std::string>{"navigate 2 https://news.example/"});
    // This drops only the test's own reference. The tree still holds the component, so view 2
    // remains alive.
    view = nullptr;
    EXPECT_EQ(backEnd->Alive(), 1) << "the component's own end does not destroy a view it no longer has";
}

TEST_F(WebViews, DestroyedComponentEndsItsViewAndItsEvents) {
    Ptr<WebView> view = Placed("https://news.example/");
    DrawAndUpdate();
    webviewtest::RecordedView* native = backEnd->Last();
    // The finish is queued but not yet delivered, so it is still waiting when the component is
    // removed and freed below.
    webviewtest::RecordingWebView::Finish(native);
    view->RemoveFromParent();
    view = nullptr;
    Deliver(); // the queued finish must not reach the freed component
    EXPECT_EQ(backEnd->Alive(), 0);
}

TEST_F(WebViews, PageLinksOpenInTheBrowserOnlyAsWebAddresses) {
    // These cover a prefix that is not at the start, a scheme without its slashes, two other
    // schemes, and a prefix with no address after it.
    const char* refused[] = {"xs3e://a", "s3e:close", "file:///etc/passwd", "javascript:x", "s3e://"};
    for (const char* link : refused)
        EXPECT_FALSE(WebView::OpenLinkExternally(link)) << link;
    // The s3e scheme is replaced by https and the rest of the address, query included, is kept.
    EXPECT_TRUE(WebView::OpenLinkExternally("s3e://a.example/x?y"));
    EXPECT_EQ(Opened(1), std::vector<std::string>{"https://a.example/x?y"});

    // Through a page: the link reaches the opener once, the page stays.
    Ptr<WebView> view = Placed("https://news.example/");
    DrawAndUpdate();
    backEnd->Follow(backEnd->Last(), "s3e://b.example/more");
    Deliver();
    // The opener's list grows over the whole test, so the first link is still in it and the page's
    // link comes second.
    EXPECT_EQ(Opened(2), (std::vector<std::string>{"https://a.example/x?y", "https://b.example/more"}));
    EXPECT_EQ(backEnd->Last()->url, "https://news.example/");

    view->SetOpenLinksInExternalBrowser(false);
    backEnd->Follow(backEnd->Last(), "s3e://c.example/");
    Deliver();
    // Two addresses are already recorded, so Opened(2) would return at once. The pause gives an
    // unwanted third one time to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Opened(2).size(), 2u);
}

TEST_F(WebViews, AreaShowsItsTwoPagesAndHidesTheStatusOnceLoaded) {
    Ptr<WebViewArea> area(new WebViewArea());
    area->SetSize(800, 600);
    screen->Add(Ptr<QOR::Component>(area.get()), 10, 20);
    area->SetUrl("https://news.example/");
    area->SetUrlForStatus("rom://loading.html");
    // Setting an address creates the native view for that page, main first and status second, but
    // loads nothing until the page is shown.
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"create 1", "create 2"}));
    backEnd->calls.clear();
    area->ShowAllWebViews();
    area->ShowWebView(); // already up
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"navigate 1 https://news.example/", "show 1 10 20 800 600",
                                                        "navigate 2 rom://loading.html", "show 2 10 20 800 600"}));
    backEnd->calls.clear();
    // The main page is already up, so a changed address is loaded at once instead of waiting for
    // the next showing.
    area->SetUrl("https://news.example/other");
    EXPECT_EQ(backEnd->calls, std::vector<std::string>{"navigate 1 https://news.example/other"});

    // The views are stored in the order of creation, so index 0 is the main page. Its finish hides
    // the status page and leaves the main one shown.
    webviewtest::RecordingWebView::Finish(backEnd->views[0].get());
    Deliver();
    EXPECT_FALSE(area->IsStatusShown());
    EXPECT_TRUE(area->IsMainShown());
    EXPECT_TRUE(backEnd->views[0]->shown);
    EXPECT_FALSE(backEnd->views[1]->shown);

    area->RemoveFromParent();
    area = nullptr;
    EXPECT_EQ(backEnd->Alive(), 0);
    // Two views are destroyed but clear is called once, for the area as a whole.
    EXPECT_EQ(backEnd->Calls("clear").size(), 1u);
}
