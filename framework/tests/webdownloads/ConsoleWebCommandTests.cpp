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

// The methods of the kept requests below `path`, oldest first.
std::vector<std::string> MethodsBelow(const std::string& path) {
    TestServerClient::Reply reply = Command("web_requests", "\"path\":\"" + path + "\"");
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str(), int(reply.body.size()));
    std::vector<std::string> methods;
    if (tree && tree->IsMap())
        for (const Brask::Ptr<Brask::Config>& entry : tree->AsMapping().GetValueAsSeq("requests"))
            methods.push_back(std::string(entry->AsMapping().GetValueAsString("method", "").c_str()) + " " +
                              entry->AsMapping().GetValueAsString("path", "").c_str());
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
    auto serve = [](const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
        Brask::Zipper zipper;
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string source = "ram://zipsrc" + std::to_string(i);
            Brask::File file;
            ASSERT_TRUE(file.open(source.c_str(), "wb", true));
            file.write(entries[i].second.data(), int(entries[i].second.size()));
            file.close();
            zipper.entries.emplace_back(entries[i].first.c_str(), source.c_str());
        }
        ASSERT_TRUE(zipper.CreateZipFile("ram://out.zip"));
        Brask::File zip;
        ASSERT_TRUE(zip.open("ram://out.zip", "rb", true));
        std::string bytes(size_t(zip.getFileSize()), '\0');
        zip.read(bytes.data(), int(bytes.size()));
        zip.close();
        for (size_t i = 0; i < entries.size(); ++i)
            Brask::File::fileDelete(("ram://zipsrc" + std::to_string(i)).c_str());
        Brask::File::fileDelete("ram://out.zip");
        const std::string data =
            Brask::String(bytes.data(), int(bytes.size())).Base64Encode(Brask::String::BASE64_STANDARD).c_str();
        ASSERT_EQ(Command("web_file", "\"path\":\"" + path + "\",\"data\":\"" + data + "\"").status, 200);
    };
    serve("/files/unpack/good.zip", {{"levels/a.yaml", "a: 1\n"}});
    serve("/files/unpack/evil.zip", {{"levels/a.yaml", "a: 1\n"}, {"../outside", "x"}});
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
