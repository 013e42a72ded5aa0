// The web-view module over a recording back end: argument checks, the
// per-view event registry, what Navigate hands on, what a page may load;
// and the desktop back end, which has no web view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"
#include "../webview_support/RecordingWebView.h"

using webviewtest::RecordingWebView;

namespace {

struct Heard {
    s3eWebView* view;
    std::string text;
    std::string who;
};

std::vector<Heard>& Log()
{
    static std::vector<Heard> log;
    return log;
}

int32 OnFinished(s3eWebView* view, void* data, void*)
{
    Log().push_back({view, (const char*)data, "finished"});
    return 0;
}

int32 OnFailed(s3eWebView* view, void* data, void*)
{
    Log().push_back({view, (const char*)data, "failed"});
    return 0;
}

int32 OnLink(s3eWebView* view, void* data, void*)
{
    Log().push_back({view, (const char*)data, "link"});
    return 0;
}

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kerneltest::StartKernel());
        Log().clear();
        backEnd = std::make_unique<RecordingWebView>();
    }
    void TearDown() override
    {
        backEnd.reset();
        kerneltest::StopKernel();
    }
    std::unique_ptr<RecordingWebView> backEnd;
};

}  // namespace

TEST_F(WebViewTest, RefusesNullUnknownAndNegativeArguments)
{
    s3eWebView* view = s3eWebViewCreate(S3E_TRUE);
    ASSERT_NE(view, nullptr);
    s3eWebView* stranger = reinterpret_cast<s3eWebView*>(&Log());
    for (s3eWebView* bad : {(s3eWebView*)nullptr, stranger}) {
        EXPECT_EQ(s3eWebViewShow(bad, 0, 0, 10, 10), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewResize(bad, 0, 0, 10, 10), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewHide(bad), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewNavigate(bad, "https://a.example/"), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewSendJavaScript(bad, "x()"), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewClearCache(bad), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewRegister(S3E_WEBVIEW_FINISHED_LOADING, OnFinished, nullptr, bad), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewDestroy(bad), S3E_RESULT_ERROR);
    }
    const int32 negative[][4] = {{-1, 0, 10, 10}, {0, -1, 10, 10}, {0, 0, -1, 10}, {0, 0, 10, -1}};
    for (const auto& r : negative) {
        EXPECT_EQ(s3eWebViewShow(view, r[0], r[1], r[2], r[3]), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewResize(view, r[0], r[1], r[2], r[3]), S3E_RESULT_ERROR);
    }
    EXPECT_EQ(s3eWebViewNavigate(view, nullptr), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eWebViewSendJavaScript(view, nullptr), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eWebViewRegister((s3eWebViewCallback)7, OnFinished, nullptr, view), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eWebViewRegister((s3eWebViewCallback)-1, OnFinished, nullptr, view), S3E_RESULT_ERROR);
    EXPECT_EQ(s3eWebViewRegister(S3E_WEBVIEW_FINISHED_LOADING, nullptr, nullptr, view), S3E_RESULT_ERROR);
    EXPECT_EQ(backEnd->calls, std::vector<std::string>{"create 1"}) << "nothing refused reaches the back end";

    EXPECT_EQ(s3eWebViewShow(view, 0, 0, 0, 0), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eWebViewDestroy(view), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eWebViewDestroy(view), S3E_RESULT_ERROR) << "a destroyed handle is unknown";
    EXPECT_EQ(s3eWebViewHide(view), S3E_RESULT_ERROR);
}

TEST_F(WebViewTest, CallbacksReachOnlyTheirViewAndEndWithIt)
{
    s3eWebView* a = s3eWebViewCreate(S3E_TRUE);
    s3eWebView* b = s3eWebViewCreate(S3E_TRUE);
    ASSERT_EQ(s3eWebViewRegister(S3E_WEBVIEW_FINISHED_LOADING, OnFinished, nullptr, a), S3E_RESULT_SUCCESS);
    ASSERT_EQ(s3eWebViewRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailed, nullptr, b), S3E_RESULT_SUCCESS);
    s3eWebViewNavigate(a, "https://a.example/");
    s3eWebViewNavigate(b, "https://b.example/");
    RecordingWebView::Finish(backEnd->views[0].get());
    RecordingWebView::Finish(backEnd->views[1].get()); // nobody listens for b's finish
    RecordingWebView::Fail(backEnd->views[1].get());
    EXPECT_TRUE(Log().empty()) << "events wait for the frame step";
    s3eCallbacksDispatch();
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].view, a);
    EXPECT_EQ(Log()[0].text, "https://a.example/");
    EXPECT_EQ(Log()[0].who, "finished");
    EXPECT_EQ(Log()[1].view, b);
    EXPECT_EQ(Log()[1].who, "failed");

    // An event still queued when its view ends is never delivered.
    Log().clear();
    RecordingWebView::Finish(backEnd->views[0].get());
    EXPECT_EQ(s3eWebViewDestroy(a), S3E_RESULT_SUCCESS);
    s3eCallbacksDispatch();
    EXPECT_TRUE(Log().empty());

    EXPECT_EQ(s3eWebViewUnRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailed, b), S3E_RESULT_SUCCESS);
    RecordingWebView::Fail(backEnd->views[1].get());
    s3eCallbacksDispatch();
    EXPECT_TRUE(Log().empty());
}

TEST_F(WebViewTest, NavigateHandsOnCheckedAddresses)
{
    s3eWebView* view = s3eWebViewCreate(S3E_TRUE);
    ASSERT_EQ(s3eWebViewRegister(S3E_WEBVIEW_FAILED_LOADING, OnFailed, nullptr, view), S3E_RESULT_SUCCESS);
    struct Case {
        const char* url;
        s3eResult result;
        const char* handedOn; // null: nothing reaches the back end
    };
    const Case cases[] = {
        {"rom://news/index.html", S3E_RESULT_SUCCESS, "rom://news/index.html"},
        {"ram://x.html", S3E_RESULT_SUCCESS, "ram://x.html"},
        {"https://a.example/p?q=1", S3E_RESULT_SUCCESS, "https://a.example/p?q=1"},
        {"a.example/news", S3E_RESULT_SUCCESS, "http://a.example/news"},
        {"rom://../secret.txt", S3E_RESULT_ERROR, nullptr},
        {"ram://saves/../../x", S3E_RESULT_ERROR, nullptr},
        {"ram:///etc/passwd", S3E_RESULT_ERROR, nullptr},
        {"rom://a\\b.html", S3E_RESULT_ERROR, nullptr},
        {"rom://raw://x", S3E_RESULT_ERROR, nullptr},
        {"not an address", S3E_RESULT_SUCCESS, nullptr},
        {"", S3E_RESULT_SUCCESS, nullptr},
    };
    for (const Case& c : cases) {
        backEnd->calls.clear();
        EXPECT_EQ(s3eWebViewNavigate(view, c.url), c.result) << c.url;
        const std::vector<std::string> expected =
            c.handedOn ? std::vector<std::string>{std::string("navigate 1 ") + c.handedOn} : std::vector<std::string>{};
        EXPECT_EQ(backEnd->calls, expected) << c.url;
    }
    s3eCallbacksDispatch();
    ASSERT_EQ(Log().size(), 2u) << "each unusable web address fails once";
    EXPECT_EQ(Log()[0].text, "URL is undefined.");
    EXPECT_EQ(Log()[1].text, "URL is undefined.");
}

TEST_F(WebViewTest, PagesFollowOnlyWebLinksAndHandS3eLinksToTheProgram)
{
    s3eWebView* view = s3eWebViewCreate(S3E_TRUE);
    ASSERT_EQ(s3eWebViewRegister(S3E_WEBVIEW_S3E_LINK, OnLink, nullptr, view), S3E_RESULT_SUCCESS);
    webviewtest::RecordedView* page = backEnd->Last();
    for (const char* url : {"s3e:close", "s3e://a.example/x?y", "rom://no_connection.html", "ram://profiles/p.json",
                            "file:///etc/passwd", "javascript:x", "https://b.example/", "http://c.example/"})
        backEnd->Follow(page, url);
    EXPECT_EQ(backEnd->Calls("page"),
              (std::vector<std::string>{"page 1 https://b.example/", "page 1 http://c.example/"}));
    s3eCallbacksDispatch();
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].text, "s3e:close");
    EXPECT_EQ(Log()[1].text, "s3e://a.example/x?y");
}

TEST_F(WebViewTest, TerminateEndsEveryViewAndTheModule)
{
    s3eWebView* a = s3eWebViewCreate(S3E_TRUE);
    s3eWebView* b = s3eWebViewCreate(S3E_FALSE);
    EXPECT_FALSE(backEnd->views[1]->transparent);
    s3eWebViewTerminate();
    EXPECT_EQ(backEnd->Alive(), 0);
    for (s3eWebView* view : {a, b}) {
        EXPECT_EQ(s3eWebViewShow(view, 0, 0, 1, 1), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewHide(view), S3E_RESULT_ERROR);
        EXPECT_EQ(s3eWebViewDestroy(view), S3E_RESULT_ERROR);
    }
    EXPECT_EQ(s3eWebViewCreate(S3E_TRUE), nullptr) << "the module has stopped";
}

TEST_F(WebViewTest, TracesKeepSchemeHostAndPathOnly)
{
    const char* cases[][2] = {
        {"https://user:secret@a.example/p/q?token=abc#frag", "https://a.example/p/q"},
        {"https://a.example/p?token=abc", "https://a.example/p"},
        {"rom://news/index.html", "rom://news/index.html"},
        {"a.example/p@x?y", "a.example/p@x"},
    };
    for (const auto& c : cases) {
        char buffer[128];
        s3eWebViewUrlForTrace(c[0], buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c[1]) << c[0];
    }
}

TEST(WebViewDesktopTest, HasNoWebViewAndMakesNone)
{
    ASSERT_TRUE(kerneltest::StartKernel());
    ASSERT_EQ(s3eWebViewInit(), S3E_RESULT_SUCCESS);
    EXPECT_EQ(s3eWebViewAvailable(), 0);
    EXPECT_EQ(s3eWebViewCreate(S3E_TRUE), nullptr);
    EXPECT_EQ(s3eWebViewNavigate(nullptr, "https://a.example/"), S3E_RESULT_ERROR);
    s3eWebViewTerminate();
    kerneltest::StopKernel();
}
