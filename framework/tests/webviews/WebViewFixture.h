// The widget fixture on a 1920 x 1080 screen with the platform's callback
// queue running, the recording web-view back end, and a recording
// "xdg-open" first on PATH, so that every address the program opens is
// written to a file instead of reaching a browser.
#pragma once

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
        InstallOpener();
    }
    void TearDown() override {
        backEnd.reset();
        s3eDeviceSetRunning(false);
        s3eCallbacksTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CALLBACKS, false);
        if (!savedPath.empty())
            setenv("PATH", savedPath.c_str(), 1);
        WidgetTest::Fixture::TearDown();
    }

    // The frame step of the platform: queued web-view events are delivered.
    static void Deliver() { s3eCallbacksDispatch(); }

    // Addresses the opener was started with, waiting up to 5 s for `count`.
    std::vector<std::string> Opened(size_t count) const {
        std::vector<std::string> lines;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            lines.clear();
            std::ifstream in(root / "opened");
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        return lines;
    }

    std::unique_ptr<webviewtest::RecordingWebView> backEnd;

private:
    void InstallOpener() {
        const std::filesystem::path bin = root / "bin";
        std::filesystem::create_directories(bin);
        const std::filesystem::path script = bin / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << (root / "opened").string()
                              << "'; done\n";
        chmod(script.c_str(), 0755);
        const char* path = getenv("PATH");
        savedPath = path ? path : "/usr/bin:/bin";
        setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
    }
    std::string savedPath;
};

} // namespace WebViewTest
