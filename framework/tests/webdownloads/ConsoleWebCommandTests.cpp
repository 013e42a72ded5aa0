// The console's hidden web commands against the test server: HTTPTEST's
// twenty delayed requests, and the download-and-unpack screen's archive
// replacing the player's files only when it passes the zip checks.
#include "BraskFile.h"
#include "BraskZip.h"
#include "QORDownloadAndUnpackScene.h"
#include "QORImGuiConsoleWidget.h"
#include "WebTestSupport.h"

#include <mutex>

using QOR::ImGuiConsoleWidget;
using namespace WebTest;

namespace {

size_t ConsoleLinesWith(const std::string& part) {
    ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
    std::lock_guard<std::recursive_mutex> lock(console.GetLock());
    size_t count = 0;
    for (const std::string& line : console.GetItems())
        count += line.find(part) != std::string::npos;
    return count;
}

void RunCommand(const char* command) {
    ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
    std::lock_guard<std::recursive_mutex> lock(console.GetLock());
    console.ExecCommand(command);
}

// "<method> <path>" of the kept requests below `path`, oldest first.
std::vector<std::string> MethodsBelow(const std::string& path) {
    std::vector<std::string> methods;
    for (const SeenRequest& request : RequestsBelow(path))
        methods.push_back(request.method + " " + request.path);
    return methods;
}

using ConsoleWeb = WebTestBase;

} // namespace

TEST_F(ConsoleWeb, HttpTestSendsTwentyDelayedRequestsOnceAndFinishesWhenAllAnswered) {
    {
        ImGuiConsoleWidget& console = ImGuiConsoleWidget::GetInstance();
        std::lock_guard<std::recursive_mutex> lock(console.GetLock());
        console.ClearLog();
    }
    const size_t before = MethodsBelow("/delay/").size();
    RunCommand("HTTPTEST");
    RunCommand("HTTPTEST");
    EXPECT_EQ(ConsoleLinesWith("Sent request "), 20u) << "the second start sends nothing";
    EXPECT_EQ(ConsoleLinesWith("Sent request 19"), 1u);
    EXPECT_TRUE(ImGuiConsoleWidget::IsHttpTestRunning());

    ASSERT_TRUE(RunUntil(
        [] {
            ImGuiConsoleWidget::UpdateHttpTest(false);
            return !ImGuiConsoleWidget::IsHttpTestRunning();
        },
        30));
    EXPECT_EQ(ConsoleLinesWith("Got response "), 20u);
    EXPECT_EQ(ConsoleLinesWith("Test finished"), 1u);

    std::vector<std::string> methods = MethodsBelow("/delay/");
    ASSERT_EQ(methods.size() - before, 20u);
    methods.erase(methods.begin(), methods.begin() + long(before));
    std::sort(methods.begin(), methods.end());
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(std::string(i % 2 == 0 ? "GET" : "POST") + " /delay/" + std::to_string(i % 5 + 1));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(methods, expected);

    RunCommand("HELP");
    EXPECT_EQ(ConsoleLinesWith("HTTPTEST"), 2u) << "only the two echoes: HELP does not list it";
}

TEST_F(ConsoleWeb, DownloadAndUnpackReplacesTheFilesOnlyWithAnAcceptableArchive) {
    ServeZip("/files/unpack/good.zip", {{"levels/a.yaml", "a: 1\n"}});
    ServeZip("/files/unpack/evil.zip", {{"levels/a.yaml", "a: 1\n"}, {"../outside", "x"}});
    struct Case {
        const char* path;
        bool replaced;
    } cases[] = {{"/files/unpack/evil.zip", false}, {"/files/unpack/missing.zip", false}, {"/files/unpack/good.zip", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeHost("ram/keep.txt", "mine");
        Brask::Ptr<QOR::DownloadAndUnpackScene> scene(new QOR::DownloadAndUnpackScene(Url(c.path).c_str()));
        scene->Download();
        ASSERT_TRUE(scene->IsDownloading());
        scene->Download();
        ASSERT_TRUE(RunUntil([&] { return !scene->IsDownloading(); }));
        EXPECT_EQ(hostExists("ram/keep.txt"), !c.replaced);
        EXPECT_EQ(hostExists("ram/levels/a.yaml"), c.replaced);
        EXPECT_FALSE(hostExists("outside"));
    }
}
