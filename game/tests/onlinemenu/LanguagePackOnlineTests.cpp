// A community language pack fetched from vurn-testserver through the
// settings opened on the main menu: the first download fails and the popup
// offers a retry, the retry installs the pack and closes the popup, and OK
// switches to the pack's language with its font and a new main menu.
#include "LoopbackMenuWorld.h"

#include "BraskHttpManager.h"
#include "HttpPolling.h"
#include "BraskOptions.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "BraskZip.h"
#include "QORLanguageDownloader.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "TestServerControlTree.h"
#include "VURNButton.h"
#include "VURNInterfaceFonts.h"
#include "VURNLangDownloadPopup.h"
#include "VURNLangPopup.h"
#include "VURNSettingsScene.h"
#include "VURNSettingsTab.h"
#include "netlib.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace {

using TestServerClient::ControlTree;
using TestServerClient::Quoted;

// A zip of the entries (name in the archive, content) in standard Base64.
std::string ZipBase64(const std::vector<std::pair<std::string, std::string>>& entries) {
    Brask::Zipper zipper;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string source = "ram://packsource" + std::to_string(i);
        Brask::File file;
        EXPECT_TRUE(file.open(source.c_str(), "wb", true));
        file.write(entries[i].second.data(), int(entries[i].second.size()));
        // Closed before CreateZipFile opens the source again by its path.
        file.close();
        zipper.entries.emplace_back(entries[i].first.c_str(), source.c_str());
    }
    EXPECT_TRUE(zipper.CreateZipFile("ram://pack.zip"));
    Brask::File zip;
    EXPECT_TRUE(zip.open("ram://pack.zip", "rb", true));
    // Sized to the whole archive up front, so that read fills the string in place. The archive
    // holds zero bytes, which is why the length goes along explicitly when the bytes are encoded
    // below.
    std::string bytes(size_t(zip.getFileSize()), '\0');
    zip.read(bytes.data(), int(bytes.size()));
    zip.close();
    return Brask::String(bytes.data(), int(bytes.size())).Base64Encode(Brask::String::BASE64_STANDARD).c_str();
}

// Reads the whole file in binary mode, so that no line ending is translated. A file that cannot be
// opened gives an empty string and no error; the caller has to check for that.
std::string HostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PackOnline : public MenuTest::LoopbackMenuWorld {
protected:
    PackOnline() : LoopbackMenuWorld("pack") {}
    void SetUp() override {
        LoopbackMenuWorld::SetUp();
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        provider = new QOR::LanguageDownloader();
        // The fixture keeps its own reference beside the game's, since the test feeds the language
        // list to the downloader and later polls its `downloaded` flag.
        game->AddDataProvider(provider.get());
    }
    void TearDown() override {
        provider = nullptr;
        LoopbackMenuWorld::TearDown();
    }

    Brask::Ptr<QOR::LanguageDownloader> provider;
};

// The server's replies are scripted before anything is fetched, then the settings are driven by
// taps and drags. Each wait ends on a visible sign, such as the retry button or the `downloaded`
// flag, and the frames after it give the popup time to follow.
TEST_F(PackOnline, AFailedDownloadIsRetriedAndOkSwitchesToThePackWithItsFont) {
    // The pack's archive: its strings and a font face, served below the test's key.
    const std::string path = "/files/" + key + "/XQ.zip";
    const std::string font = HostFile(std::filesystem::path(VURN_ROM_DIR) / "fonts" / "dejavusansmono.ttf");
    ASSERT_FALSE(font.empty());
    ControlTree("{\"command\":\"web_file\",\"path\":" + Quoted(path) + ",\"data\":\"" +
                ZipBase64({{"Localization_strings/common_strings_XQ.yaml", "ok: \"Kyllä\"\nnews: \"Uutiset\"\n"},
                           {"fonts/xqface.ttf", font}}) +
                "\"}");
    // One failure only: the first request for the archive gets 500, the second gets the data
    // stored by web_file above. With a higher count the retry would fail as well.
    ControlTree("{\"command\":\"web_fail\",\"path\":" + Quoted(path) + ",\"status\":500,\"times\":1}");
    // The url is `base` plus the same `path` the archive was stored under. The texts in this row
    // are the ones the popup shows, so "It failed" and "Fetching" below prove that the popup
    // speaks with the pack's own words.
    Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString(
        ("[{id: XQ, name: Xq, timestamp: 3, url: \"" + base + path +
         "\", fonts: [[\"fonts/xqface.ttf\", 4]], downloading: \"Fetching\", downloadFailed: \"It failed\","
         " retry: \"Again\", cancel: \"Stop\", download: \"Get it\", madeBy: \"By\"}]")
            .c_str());
    ASSERT_TRUE(list && list->IsSeq());
    provider->ProcessLangList(list->AsSequence(), true);
    // Registers just the first of the default interface fonts, hence the expected count of 1. It
    // is the same entry [0] that is looked up again at the end to find the pack's face.
    ASSERT_EQ(VURN::RegisterInterfaceFonts(*Brask::ResourceManager::GetInstance(),
                                           VURN::DefaultInterfaceFonts().subspan(0, 1), false),
              1);

    OpenMenu();
    TapOn(menu->GetSettingsButton());
    Frames(30);
    VURN::SettingsScene* settings = static_cast<VURN::SettingsScene*>(game->GetSceneByHash(VURN::SettingsScene::CLASS_NAME));
    ASSERT_NE(settings, nullptr);
    TapOn(settings->GetTabs().at(1).get());
    QOR::UIScrollList* list7 = settings->GetLanguageList();
    // Dragged up until the pack's row lies well inside the list.
    auto inside = [&] {
        // Views are looked up by row index. A row that has no view counts as outside, so the
        // dragging goes on.
        auto found = list7->GetViews().find(7);
        if (found == list7->GetViews().end())
            return false;
        const float y = CentreOf(*found->second).y;
        // The row's centre must keep 60 units from both edges, so that a tap on it meets the row.
        // With list edges at 100 and 900, a y from just over 160 to just under 840 passes.
        return y > list7->GetWorldPos2(CIwFVec2(0, -0.5f * list7->GetHeight())).y + 60 &&
               y < list7->GetWorldPos2(CIwFVec2(0, 0.5f * list7->GetHeight())).y - 60;
    };
    // Stops as soon as the row is inside and gives up after six drags, so a row that never comes
    // ends in the assertion below and not in an endless loop.
    for (int drags = 0; drags < 6 && !inside(); ++drags) {
        const CIwFVec2 centre = CentreOf(*list7);
        // A drag of 400 units upwards through the middle of the list, which brings later rows into
        // view.
        Drag(centre.x, centre.y + 200, centre.x, centre.y - 200);
        Frames(30);
    }
    ASSERT_TRUE(inside());
    TapOn(list7->GetViews().at(7).get());
    ASSERT_NE(settings->GetLangPopup(), nullptr);
    TapOn(settings->GetLangPopup()->GetDownloadButton());
    Frames(30);
    VURN::LangDownloadPopup* download = settings->GetLangDownloadPopup();
    ASSERT_NE(download, nullptr);
    ASSERT_TRUE(Until([&] { return download->GetRetryButton()->IsVisible(); })) << "the server failed the download";
    EXPECT_EQ(std::string(download->GetMessage()->GetText().c_str()), "It failed");

    TapOn(download->GetRetryButton());
    // Read straight after the tap, before Until waits for the download to end.
    EXPECT_EQ(std::string(download->GetMessage()->GetText().c_str()), "Fetching");
    ASSERT_TRUE(Until([&] { return provider->GetLangInfo("XQ")->downloaded; }));
    Frames(30);
    EXPECT_FALSE(download->IsShown()) << "installed: the popup closed";
    EXPECT_EQ(list7->GetSelectedIndex(), 7);

    TapOn(settings->GetOkButton(1));
    EXPECT_STREQ(game->GetOptions()->GetLanguage().c_str(), "XQ");
    // The scene change is pending and no frame runs after the tap, so the old settings scene and
    // its pointers can still be used here.
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_MAIN_MENU) << "a new main menu in that language";
    EXPECT_EQ(std::string(game->GetCommonTexts()->Msg("news").c_str()), "Uutiset");
    // The resource's name is the font's key without its first character, hence the + 1.
    const char* name = VURN::DefaultInterfaceFonts()[0].key + 1;
    auto* face = dynamic_cast<Brask::ResFontFT*>(
        Brask::ResourceManager::GetInstance()->Get(Brask::ResourceManager::Hash(name), name));
    // The cast gives null both for a missing resource and for one of another type, so this covers
    // both cases.
    ASSERT_NE(face, nullptr);
    bool registered = false;
    // The pack's face may stand anywhere among the font's files; the loop looks for its path and
    // leaves the order open.
    for (const auto& file : face->GetFont()->GetFiles())
        registered = registered || std::string(file->path.c_str()) == "fonts/xqface.ttf";
    EXPECT_TRUE(registered) << "the pack's font is searched too";
}

} // namespace
