// The widget fixture on a 1920 x 1080 screen with the platform's callback
// queue running, the recording web-view back end, and a recording
// "xdg-open" first on PATH, so that every address the program opens is
// written to a file instead of reaching a browser.
#pragma once

#include "RecordingOpener.h"
#include "WidgetFixture.h"
#include "s3eCallbacks.h"
#include "s3eDevice_internal.h"
#include "webview_support/RecordingWebView.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace WebViewTest {

class Fixture : public WidgetTest::Fixture {
protected:
    void SetUp() override {
        WidgetTest::Fixture::SetUp();
        game->UseScreen(1920, 1080);
        ASSERT_EQ(s3eCallbacksInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CALLBACKS, true);
        s3eDeviceSetRunning(true);
        backEnd = std::make_unique<webviewtest::RecordingWebView>();
        opener = std::make_unique<QORTest::RecordingOpener>(root);
    }
    void TearDown() override {
        backEnd.reset();
        s3eDeviceSetRunning(false);
        s3eCallbacksTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CALLBACKS, false);
        opener.reset();
        WidgetTest::Fixture::TearDown();
    }

    // The frame step of the platform: queued web-view events are delivered.
    static void Deliver() { s3eCallbacksDispatch(); }

    // Addresses the opener was started with, waiting up to 5 s for `count`.
    std::vector<std::string> Opened(size_t count) const { return opener->Opened(count); }

    std::unique_ptr<webviewtest::RecordingWebView> backEnd;
    std::unique_ptr<QORTest::RecordingOpener> opener;
};

} // namespace WebViewTest
