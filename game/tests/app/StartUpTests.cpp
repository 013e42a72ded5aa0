// The program's start in two phases: the splash's frames, the set-up on the
// third, the main menu after it, the loading scene's two looks, the profile
// list, the first-launch marker, the crash marker, the interface scale, the
// build line and the fonts of a downloaded language.
#include "AppStartWorld.h"
#include "QORAnalyticsTool.h"

#include "BraskBaseApp.h"
#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskGestureEngine.h"
#include "BraskLoginServer.h"
#include "BraskOptions.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"
#include "QORAchievements.h"
#include "QORLanguageDownloader.h"
#include "QORReconnectScene.h"
#include "VURNLabel.h"
#include "VURNLoadingScene.h"
#include "VURNProfiles.h"
#include "netlib.h"
#include "s3eConfig.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using AppTest::AppStartWorld;

class StartUp : public AppStartWorld {};

TEST_F(StartUp, TheSetUpRunsOnceAtTheEndOfTheThirdSplashFrame) {
    // Twice in one process: the frame count belongs to each game object.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        StartGame();
        // The common pictures and fonts are loaded before the first frame.
        EXPECT_NE(nullptr, Brask::ResourceManager::GetInstance()->Get(Brask::ResourceManager::Hash("merri"), "merri"));
        struct Expected {
            bool setUpDone;
            const char* scene;
        } frames[] = {{false, "PreLoadingScene"}, {false, "PreLoadingScene"}, {true, "PreLoadingScene"},
                      {true, "MenuScene1"}, {true, "MenuScene1"}};
        Brask::Ptr<QOR::Profiles> store;
        for (size_t i = 0; i < std::size(frames); ++i) {
            SCOPED_TRACE(i + 1);
            Frame();
            EXPECT_EQ(frames[i].setUpDone, game->GetProfiles() != nullptr);
            EXPECT_EQ(frames[i].setUpDone, game->GetDataProvider(QOR::LanguageDownloader::CLASS_NAME) != nullptr);
            EXPECT_STREQ(frames[i].scene, CurrentSceneName());
            if (store) {
                EXPECT_EQ(store, game->GetProfiles()) << "the set-up ran again";
            }
            store = game->GetProfiles();
        }
    }
}

TEST_F(StartUp, TheLoadingSceneShowsTheBareSplashFirstThenTheLoadingLine) {
    copyFixture("app/strings/common_strings_en.yaml", "localization_strings/common_strings_en.yaml");
    StartGame();
    VURN::LoadingScene* loading = game->GetLoadingScene();
    ASSERT_NE(loading, nullptr);
    Frame(); // the change to the splash shows the loading scene the first time
    EXPECT_EQ(loading->GetLoadingText(), nullptr);
    for (int i = 0; i < 3; ++i)
        Frame(); // the change to the main menu shows it again
    VURN::Label* line = loading->GetLoadingText();
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ("Loading...", line->GetText());
    EXPECT_FLOAT_EQ(466.0f, line->GetY());
    // Without its picture the splash spans the canvas; the line is centred in it.
    const float middle = line->GetX() + line->GetWidth() * line->GetScaleX() * (0.5f - line->GetPivot().x);
    EXPECT_FLOAT_EQ(game->GetVirtualScreen()->canvasWidth / 2, middle);
}

// The splash the first frame shows is the picture the loading scene shows
// over the main menu's load: decoded and uploaded once, not again when the
// splash scene goes.
TEST_F(StartUp, TheSplashPictureIsLoadedOnceForTheSplashAndTheLoadingScene) {
    std::filesystem::copy_file(std::filesystem::path(VURN_ROM_DIR) / "loading.jpg", root / "rom" / "loading.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    StartGame();
    Frame();
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::Ptr<Brask::Texture> splash = resources->GetTexture("loading.jpg", true);
    ASSERT_NE(splash, nullptr);
    for (int i = 0; i < 4; ++i)
        Frame(); // the change to the main menu shows the loading scene again
    ASSERT_STREQ("MenuScene1", CurrentSceneName());
    EXPECT_EQ(splash.get(), resources->GetTexture("loading.jpg", true)) << "the splash was loaded again";
    // A reload of the common pictures (another resolution) leaves it alone.
    resources->RemoveGroup(VURN::RG_COMMON);
    EXPECT_EQ(splash.get(), resources->GetTexture("loading.jpg", true)) << "the splash went with the common pictures";
}

// The program's clock, set by the test while a guard lives.
int64 fakeNow = 0;

struct FakeClock {
    FakeClock() { s3eTimerSetClockOverride_internal([] { return fakeNow; }); }
    ~FakeClock() { s3eTimerSetClockOverride_internal(nullptr); }
};

// However quick the start, the loading scene over the main menu's load goes
// as soon as the menu has loaded: nothing holds it back.
TEST_F(StartUp, TheLoadingSceneGoesAsSoonAsTheMainMenuHasLoaded) {
    FakeClock clock; // a start quicker than any wait: the clock stands still
    fakeNow = 0;
    StartGame();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        Frame();
        EXPECT_TRUE(game->IsAbleToHideLoadingScene());
    }
    EXPECT_STREQ("MenuScene1", CurrentSceneName());
    EXPECT_FALSE(game->IsLoadingSceneShown());
}

TEST_F(StartUp, TheProfileListIsLoadedWhenItExistsAndLeftAloneWhenItCannotBe) {
    struct Case {
        const char* name;
        const char* file; // the list's bytes; null: no list
        const char* active;
        bool linked;
    } cases[] = {
        {"new installation", nullptr, nullptr, false},
        {"saved list", "fixture", "Bea", true},
        {"damaged list", "not a configuration", nullptr, false},
        {"list without profiles", "empty", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(root / "ram/profiles");
        std::string saved;
        if (c.file && std::string(c.file) == "fixture") {
            Brask::Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString(Brask::String(ReadFixture("profiles_config.yaml").c_str()));
            ASSERT_TRUE(list);
            ASSERT_TRUE(Brask::ConfigLoader::Save(list.get(), "ram://profiles/profiles_config", ""));
        } else if (c.file && std::string(c.file) == "empty") {
            Brask::Ptr<Brask::Config> list =
                Brask::Config::LoadFromYamlString(Brask::String("{\"profiles\": [], \"firebaseToken\": \"t-1\"}"));
            ASSERT_TRUE(list);
            ASSERT_TRUE(Brask::ConfigLoader::Save(list.get(), "ram://profiles/profiles_config", ""));
        } else if (c.file) {
            writeHost("ram/profiles/profiles_config.v2", c.file);
        }
        if (c.file)
            saved = readHost("ram/profiles/profiles_config.v2");
        StartGame();
        game->InitAfterLoadingScene();
        ASSERT_TRUE(game->GetProfiles());
        Brask::Ptr<QOR::Profile> active = game->GetActiveProfile();
        EXPECT_STREQ(c.active ? c.active : "", active ? active->name.c_str() : "");
        EXPECT_EQ(c.active ? 2u : 0u, game->GetProfiles()->GetProfilesCount());
        // The loaded store is the game's even without a profile: what else
        // the list holds stays with it.
        EXPECT_STREQ(c.file && std::string(c.file) == "empty" ? "t-1" : "", game->GetProfiles()->pushToken.c_str());
        EXPECT_EQ(c.linked, game->GetAchievements() && game->GetAchievements()->IsSyncEnabled());
        EXPECT_EQ(c.active != nullptr, game->GetStatsUploader() != nullptr) << "statistics belong to a profile";
        if (c.file && !c.active) {
            EXPECT_EQ(saved, readHost("ram/profiles/profiles_config.v2")) << "a list that cannot be read is never written over";
        }
        if (c.active) {
            // Activating the named profile stamps its use time and saves the list.
            Brask::Ptr<Brask::Config> list = Brask::ConfigLoader::Load("ram://profiles/profiles_config", "", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
            ASSERT_TRUE(list && list->IsMap());
            EXPECT_STREQ(c.active, list->AsMapping().GetValueAsString("activeProfile", "").c_str());
            EXPECT_EQ(2, list->AsMapping()["profiles"].GetSize());
        }
    }
}

TEST_F(StartUp, TheGameTakesOneTouchAtATime) {
    Brask::GestureEngine* gestures = Brask::BaseApp::GetGestureEngine();
    ASSERT_NE(nullptr, gestures);
    gestures->SetSingleTouch(false);
    StartGame();
    EXPECT_TRUE(gestures->IsSingleTouch());
}

TEST_F(StartUp, TheFirstLaunchIsRecordedUntilTheSocialHubHasSignedIn) {
    // Started with the player's agreement to analytics: the "FL" events kept
    // (the queue is stored, so a later start still holds the earlier ones).
    auto firstLaunchTags = [this] {
        MakeGame().GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, true);
        game->init();
        int tags = 0;
        for (const auto& item : game->GetAnalyticsTool().GetQueue())
            tags += item.name == "FL" ? 1 : 0;
        return tags;
    };
    EXPECT_EQ(1, firstLaunchTags());
    EXPECT_TRUE(game->IsFirstLaunch());
    EXPECT_EQ(2, firstLaunchTags()) << "nothing has signed in yet";
    EXPECT_TRUE(game->IsFirstLaunch());
    game->GetGameSocialServices().SignIn();
    EXPECT_TRUE(hostExists("ram/gssfrst.check"));
    EXPECT_EQ(2, firstLaunchTags()) << "no new tag";
    EXPECT_FALSE(game->IsFirstLaunch());
}

TEST_F(StartUp, TheMainMenuAsksTheSocialHubToSignInSoOnlyTheFirstRunIsAFirstLaunch) {
    StartGame();
    for (int i = 0; i < 5 && std::string(CurrentSceneName()) != "MenuScene1"; ++i)
        Frame();
    ASSERT_STREQ("MenuScene1", CurrentSceneName());
    EXPECT_TRUE(hostExists("ram/gssfrst.check")) << "the menu's build signs in at the first start";
    EXPECT_FALSE(StartGame().IsFirstLaunch());
}

TEST_F(StartUp, TheCrashMarkerTellsAKilledRunFromAPausedOrEndedOne) {
    VURN::Game& first = StartGame();
    first.OnPauseMethod();
    EXPECT_FALSE(hostExists("ram/crashcheck"));
    first.OnResumeMethod();
    ASSERT_TRUE(hostExists("ram/crashcheck"));
    Brask::Ptr<Brask::Config> marker = Brask::Config::LoadFromBinaryFile("ram://crashcheck", Brask::Config::COMPRESSION_LZ4);
    ASSERT_TRUE(marker && marker->IsMap());
    EXPECT_TRUE(marker->AsMapping().GetValueAsBool("running", false));
    // Killed: the next start finds the marker.
    VURN::Game& next = StartGame();
    next.CrashCheckDidCrashed();
    EXPECT_TRUE(next.HasDetectedCrash());
    next.OnExitMethod();
    VURN::Game& last = StartGame();
    last.CrashCheckDidCrashed();
    EXPECT_FALSE(last.HasDetectedCrash());
}

// A canvas taller than 1536 (a window taller than 4 : 3) keeps the raw
// scale but windows keep their own size: scaled up they would run past the
// canvas's 2048 width.
TEST_F(StartUp, TheInterfaceScaleFollowsTheTruncatedVirtualHeight) {
    struct Case {
        float height, raw, scale;
    } cases[] = {{1536.4f, 1.0f, 1.0f}, {1728.0f, 1.125f, 1.0f}, {1152.0f, 0.75f, 1.0f}};
    VURN::Game& started = StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Brask::VirtualScreen screen;
        screen.canvasHeight = c.height;
        started.OnScreenChanged(screen);
        EXPECT_FLOAT_EQ(c.raw, started.GetRawUIScaling());
        EXPECT_FLOAT_EQ(c.scale, started.GetUIScaling()) << "below 0.89 the framework's answer";
    }
}

TEST_F(StartUp, TheBuildLineNamesTheRenderer) {
    VURN::Game& started = StartGame();
    struct Case {
        int type;
        const char* ending;
    } cases[] = {{9, " Renderer:OpenGL"}, {8, " Renderer:OpenGL ES"}, {0, " Renderer:AUTO"}, {6, " Renderer:Others"},
                 {11, " Renderer:Others"}};
    for (const Case& c : cases) {
        const std::string line = started.GetBuildVersion(c.type).c_str();
        EXPECT_GT(line.size(), std::strlen(c.ending));
        EXPECT_EQ(c.ending, line.substr(line.size() - std::strlen(c.ending))) << line;
        EXPECT_NE(std::string::npos, line.find('_')) << line;
    }
}

TEST_F(StartUp, ADownloadedLanguageAddsAtMostEightFontsFromItsOwnFolder) {
    StartGame();
    for (int i = 0; i < 3; ++i)
        Frame(); // the interface fonts come with the set-up of the third splash frame
    auto merri = [] {
        Brask::Resource* found =
            Brask::ResourceManager::GetInstance()->Get(Brask::ResourceManager::Hash("merri"), "merri");
        return dynamic_cast<Brask::ResFontFT*>(found);
    };
    ASSERT_NE(merri(), nullptr);
    const size_t before = merri()->GetFont()->GetFiles().size();
    std::string yaml = "fonts:\n  - [\"Fonts/first.ttf\", -5]\n  - [\"single\"]\n  - [\"../up.ttf\", 1]\n"
                       "  - [\"/abs.ttf\", 1]\n  - [\"c:drive.ttf\", 1]\n  - [\"a\\\\b.ttf\", 1]\n";
    for (int i = 0; i < 10; ++i)
        yaml += "  - [\"Fonts/more" + std::to_string(i) + ".ttf\", 0]\n";
    Brask::Ptr<Brask::Config> info = Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
    ASSERT_TRUE(info);
    game->AddDownloadedLanguageFonts(info.get());
    const auto& files = merri()->GetFont()->GetFiles();
    ASSERT_EQ(before + 8, files.size());
    const auto& first = files[7]; // the first added is searched after the later ones
    EXPECT_EQ(-5, first->yOffset);
    EXPECT_EQ(64, first->pixelSize);
}

TEST_F(StartUp, AResolutionSwitchKeepsTheDownloadedLanguagesFonts) {
    StartGame();
    for (int i = 0; i < 3; ++i)
        Frame();
    auto merri = [] {
        Brask::Resource* found =
            Brask::ResourceManager::GetInstance()->Get(Brask::ResourceManager::Hash("merri"), "merri");
        return dynamic_cast<Brask::ResFontFT*>(found);
    };
    ASSERT_NE(merri(), nullptr);
    if (Brask::ResourceManager::ShouldUseSDByDefault())
        GTEST_SKIP() << "this device always uses the low resolution";
    const size_t plain = merri()->GetFont()->GetFiles().size();
    Brask::Ptr<Brask::DataProvider> provider = game->GetDataProvider(QOR::LanguageDownloader::CLASS_NAME);
    ASSERT_TRUE(provider);
    const std::string yaml = "id: " + std::string(game->GetCurrentLanguage().c_str()) +
                             "\ndownloaded: true\nfonts:\n  - [\"Fonts/first.ttf\", -5]\n";
    Brask::Ptr<Brask::Config> pack = Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
    ASSERT_TRUE(pack && pack->IsMap());
    Brask::ConfigSequence list;
    list.Add(pack.get());
    static_cast<QOR::LanguageDownloader*>(provider.get())->ProcessLangList(list, true);
    game->AddCurrentLanguageFonts();
    ASSERT_EQ(plain + 1, merri()->GetFont()->GetFiles().size());
    if (!game->GetOptions())
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->GetOptions()->SetBool("sd", true);
    Brask::ResFontFT* before = merri();
    game->SwitchResolutionToOption();
    EXPECT_TRUE(Brask::ResourceManager::GetInstance()->IsUsingSD());
    ASSERT_NE(merri(), nullptr);
    EXPECT_NE(before, merri()) << "loaded again";
    EXPECT_EQ(plain + 1, merri()->GetFont()->GetFiles().size()) << "the language's face is searched again";
    Brask::ResourceManager::GetInstance()->SetUsingSDResources(Brask::ResourceManager::SD_OFF);
}

} // namespace

namespace {

std::vector<std::string>& netSettingLines() {
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

TEST_F(StartUp, NetSettingsAddAnHttpsAccountServerAndReportAnUnreadableAuthorityFile) {
    struct Case {
        const char* server;
        int selected;
    } cases[] = {{"http://127.0.0.1/x", 0}, {"https://accounts.test/vazoriviz.eva", 6}};
    for (const auto& c : cases) {
        Brask::LoginServer::ResetLoginServerList_internal();
        netSettingLines().clear();
        Brask::ConsoleLog::SetSink([](bool error, const Brask::String&, const Brask::String& text) {
            if (error)
                netSettingLines().push_back(text.c_str());
        });
        s3eConfigSetString("NET", "AccountServer", c.server, S3E_TRUE);
        s3eConfigSetString("NET", "TrustedCAFile", "/nonexistent/ca.pem", S3E_TRUE);
        VURN::Game::ApplyNetSettings();
        s3eConfigSetString("NET", "AccountServer", "", S3E_TRUE);
        s3eConfigSetString("NET", "TrustedCAFile", "", S3E_TRUE);
        Brask::ConsoleLog::SetSink(nullptr);
        EXPECT_EQ(Brask::LoginServer::GetSelectedLoginServerIndex(), c.selected) << c.server;
        EXPECT_STREQ(Brask::LoginServer::GetLoginServerURL(c.selected).c_str(), c.selected ? c.server : "");
        ASSERT_FALSE(netSettingLines().empty());
        EXPECT_EQ(netSettingLines().front(), "TrustedCAFile /nonexistent/ca.pem cannot be read");
    }
    Brask::LoginServer::ResetLoginServerList_internal();
}

TEST_F(StartUp, NetSettingsNameTheServersOfTheHttpClientsOwnDnsClient) {
    char line[600];
    while (qorhttp_pop_log(line, sizeof line, nullptr) > 0) {
    }
    netSettingLines().clear();
    Brask::ConsoleLog::SetSink([](bool error, const Brask::String&, const Brask::String& text) {
        if (error)
            netSettingLines().push_back(text.c_str());
    });
    s3eConfigSetString("NET", "DnsServers", "not-a-server", S3E_TRUE);
    VURN::Game::ApplyNetSettings();
    ASSERT_FALSE(netSettingLines().empty());
    EXPECT_EQ(netSettingLines().front(), "DnsServers not-a-server is not a list of name servers");
    // Named servers: a look-up asks them beside the system's resolver.
    s3eConfigSetString("NET", "DnsServers", "127.0.0.1:9", S3E_TRUE);
    VURN::Game::ApplyNetSettings();
    s3eConfigSetString("NET", "DnsServers", "", S3E_TRUE);
    Brask::ConsoleLog::SetSink(nullptr);
    HttpRequestBuilder* builder = qorhttp_new_request_builder("http://named-servers.test:9/", "GET");
    ASSERT_NE(builder, nullptr);
    HttpRequest* request = qorhttp_request_builder_build(builder);
    qorhttp_request_builder_delete(builder);
    bool direct = false;
    for (int i = 0; i < 500 && !direct; ++i) {
        while (qorhttp_pop_log(line, sizeof line, nullptr) > 0)
            direct = direct || std::string(line).find("<named-servers.test> Direct resolving") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    qorhttp_request_delete(request);
    qorhttp_set_dns_servers(nullptr);
    EXPECT_TRUE(direct);
}

// The connection overlay as the set-up dresses it: the indicator waits a
// second and stands in the top right, clear of the pause button in the top
// left; the panel is the framed window with dark text and wood buttons.
TEST_F(StartUp, TheSetUpGivesTheConnectionOverlayItsDelayPlaceAndLook) {
    StartGame();
    const QOR::ReconnectSceneSetting before = game->GetReconnectSettings();
    EXPECT_EQ(before.connectingDelay, 0) << "the framework's look until the set-up";
    for (int i = 0; i < 5; ++i)
        Frame();
    ASSERT_STREQ(CurrentSceneName(), "MenuScene1");
    const QOR::ReconnectSceneSetting& look = game->GetReconnectSettings();
    const Brask::VirtualScreen* screen = game->GetVirtualScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(look.connectingDelay, 1000);
    EXPECT_FLOAT_EQ(look.connectingX, float(int(screen->canvasWidth) - 140));
    EXPECT_FLOAT_EQ(look.connectingY, 40);
    EXPECT_STREQ(look.buttonImage.c_str(), "common/button_debug.png");
    EXPECT_STREQ(look.panelImage.c_str(), "common/frames/fancy_window.png");
    EXPECT_EQ(look.panelBgType, QOR::Area::Bg9Patch);
    EXPECT_EQ(look.titleColour, CIwColour(0x33, 0x1D, 0x0B, 0xFF));
    EXPECT_EQ(look.messageColour, CIwColour(0x33, 0x1D, 0x0B, 0xFF));
    EXPECT_EQ(look.captionColour, CIwColour(0xEC, 0xDD, 0xC0, 0xFF));
    for (const Brask::String* picture : {&look.buttonImage, &look.panelImage, &look.connectingImage})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VURN_ROM_DIR) / picture->c_str()))
            << picture->c_str() << " is drawn by the build";

    // A sent move: nothing shows for the first second, then the indicator
    // turns in its place.
    game->ShowConnectionScene(true, false);
    QOR::ReconnectScene* overlay = game->GetConnectionScene();
    ASSERT_NE(overlay, nullptr);
    QOR::Area* indicator = overlay->GetConnectingIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->IsVisible());
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_FALSE(indicator->IsVisible()) << "960 ms";
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(indicator->IsVisible());
    EXPECT_FLOAT_EQ(indicator->GetX(), look.connectingX);
    EXPECT_FLOAT_EQ(indicator->GetY(), 40);
    game->HideConnectionScene(false);
}
