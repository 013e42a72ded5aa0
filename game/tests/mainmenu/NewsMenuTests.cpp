// The extras page's news button and more-games picture as a person meets
// them: the query the news scripts are asked with, the news page opened in
// the browser after the time stamp is written, and the makers' list in its
// window, whose pictures open their links.
#include "MenuWorld.h"

#include "BraskConfig.h"
#include "CountingSounds.h"
#include "QORMoreGamesData.h"
#include "QORMoreGamesWindow.h"
#include "QORUITextArea.h"
#include "QORUIWindowScene.h"
#include "RecordingOpener.h"
#include "VURNButtonRound.h"
#include "VURNSimplePopupMessage.h"
#include "VURNUpdateNewsWindow.h"
#include "VURNWeb.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace MenuTest {

namespace {

const char* const kStampFile = "last_seen_news_time";

// Sections -1, 0, 1 and 2, one game each, over pictures of the rom tree.
const char* const kMoreGamesList = R"(ts: 7
uptodate: false
sections:
  - section_id: -1
    games:
      - {image: "MenuScene/box.png", width: 400, height: 300, titleHeight: 40, title: "Free game", url: "https://games.example.org/free"}
  - section_id: 0
    games:
      - {image: "MenuScene/box.png", width: 400, height: 300, titleHeight: 40, title: "Hidden", url: "https://games.example.org/hidden"}
  - section_id: 1
    games:
      - {image: "MenuScene/box.png", width: 400, height: 300, titleHeight: 40, title: "App one", url: "https://games.example.org/app"}
  - section_id: 2
    games:
      - {image: "MenuScene/box.png", width: 400, height: 300, titleHeight: 40, title: "Board one", url: "https://games.example.org/board"}
)";

} // namespace

class NewsMenu : public MenuWorld {
protected:
    // The menu opened with news not seen yet: its what's-new window, held
    // here since closing it takes it off the menu.
    Brask::Ptr<VURN::UpdateNewsWindow> OpenWithUnseenNews() {
        SeenNewsVersion(0);
        OpenMenu();
        Brask::Ptr<QOR::Component> window = menu->GetRootArea()->GetChildrenByName("updateNews");
        return Brask::Ptr<VURN::UpdateNewsWindow>(window ? static_cast<VURN::UpdateNewsWindow*>(window.get()) : nullptr);
    }
    void SetUp() override {
        MenuWorld::SetUp();
        opener = std::make_unique<QORTest::RecordingOpener>(root);
    }
    void TearDown() override {
        opener.reset();
        MenuWorld::TearDown();
    }
    void Configure(const char* key, const char* value) {
        static_cast<Brask::ConfigMapping*>(game->GetConfig())->Set(key, value);
    }
    void StoreStamp(const char* stamp) {
        Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
        tree->Set("timestamp", stamp);
        ASSERT_TRUE(tree->SaveAsBinaryFile(kStampFile, Brask::Config::COMPRESSION_NONE));
    }
    std::string Stamp() const {
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromFile(kStampFile, Brask::Config::COMPRESSION_NONE);
        return tree && tree->IsMap() ? tree->AsMapping().GetValueAsString("timestamp", "").c_str() : "";
    }
    void OpenExtras() {
        OpenMenu();
        TapOn(menu->GetToExtrasButton());
        ASSERT_EQ(menu->GetCurrentPage(), 2);
    }
    // The texts shown below `component`, depth first.
    static void Texts(QOR::Component& component, std::vector<std::string>& out) {
        for (const auto& child : component.GetChildren()) {
            const std::string text = child->Is(QOR::UITextArea::CLASS_NAME)
                                         ? static_cast<QOR::UITextArea*>(child.get())->GetText().c_str()
                                         : "";
            if (!text.empty())
                out.push_back(text);
            Texts(*child, out);
        }
    }

    std::unique_ptr<QORTest::RecordingOpener> opener;
};

// With the clicks counted (made before the game, which keeps it) and the
// options that let sounds play.
class MoreGamesClicks : public NewsMenu {
protected:
    void SetUp() override {
        NewsMenu::SetUp();
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    }
    void TearDown() override {
        game->SetOptions(nullptr);
        NewsMenu::TearDown();
    }
    KitTest::CountingSounds sounds;
};

TEST_F(NewsMenu, TheQueryCarriesAStoredStampOnlyWhenItIsTwelveDigits) {
    UseSurface(1280, 800);
    struct Case {
        const char* stored; // null: no stamp file
        const char* query;
    } cases[] = {
        {nullptr, "140901010101&EN&unsupported&380&1280&800&appstore"},
        {"250102030405", "250102030405&EN&unsupported&380&1280&800&appstore"},
        {"../../x", "140901010101&EN&unsupported&380&1280&800&appstore"},
        {"2501020304051", "140901010101&EN&unsupported&380&1280&800&appstore"},
        {"25010203040a", "140901010101&EN&unsupported&380&1280&800&appstore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no file");
        Brask::File::fileDelete(kStampFile);
        if (c.stored)
            StoreStamp(c.stored);
        EXPECT_EQ(std::string(VURN::MenuScene1::GetNewsParams().c_str()), c.query);
    }
}

TEST_F(NewsMenu, TheNewsButtonWritesTheStampThenOpensThePageWithIt) {
    Configure("newsPageUrl", "https://news.example.org/indexVURN.php");
    OpenExtras();
    Brask::File::fileDelete(kStampFile);
    TapOn(menu->GetNewsButton());
    const std::string stamp = Stamp();
    ASSERT_EQ(stamp.size(), 12u) << "the stamp is written";
    const std::vector<std::string> opened = opener->Opened(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://news.example.org/indexVURN.php?" + stamp + "&", 0), 0u) << opened[0];
    EXPECT_TRUE(Logged("NE"));
    EXPECT_EQ(menu->GetUnreadNewsCount(), 0);

    // A second tap replaces the page instead of stacking another.
    Frames(400);
    const unsigned scenes = game->GetScenesCount();
    TapOn(menu->GetNewsButton());
    EXPECT_EQ(game->GetScenesCount(), scenes);
    EXPECT_EQ(opener->Opened(2).size(), 2u);
}

TEST_F(NewsMenu, TheWhatsNewWindowMarksTheNewsReadAndItsMoreButtonOpensThePage) {
    Configure("newsPageUrl", "https://news.example.org/indexVURN.php");
    Brask::File::fileDelete(kStampFile);
    SeenNewsVersion(0); // every shipped entry is new
    OpenMenu();
    Brask::Ptr<QOR::Component> window = menu->GetRootArea()->GetChildrenByName("updateNews");
    ASSERT_TRUE(window) << "the what's-new window shows";
    EXPECT_EQ(Stamp().size(), 12u) << "the window marks the news read";
    QOR::Component* more = static_cast<VURN::UpdateNewsWindow*>(window.get())->GetPart("moreBtn");
    ASSERT_NE(more, nullptr);
    TapOn(more);
    const std::vector<std::string> opened = opener->Opened(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://news.example.org/indexVURN.php?" + Stamp() + "&", 0), 0u) << opened[0];
}

// Back on the main menu three times (as after "Go to menu" or closing the
// lobby, each a new menu): the what's-new window opens by itself once for
// the shipped entry, then only from the news button; also when the
// program's version lies below the entry's or the record cannot be written.
TEST_F(NewsMenu, TheWhatsNewWindowOpensByItselfOnceForItsEntries) {
    struct Case {
        const char* name;
        int version; // the program's
        bool blocked; // the record cannot be written
    } const cases[] = {
        {"the program's version above the entry's", WindowsTest::kConfigVersion, false},
        {"the program's version below the entry's", 1000, false},
        {"the record cannot be written", WindowsTest::kConfigVersion, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->NewsShownThisRun() = 0; // as a program just started
        game->version = c.version;
        SeenNewsVersion(0);
        std::filesystem::remove_all(root / "ram" / "seennews.yaml");
        if (c.blocked)
            std::filesystem::create_directories(root / "ram" / "seennews.yaml" / "blocked");
        int opened = 0;
        for (int visit = 0; visit < 3; ++visit) {
            OpenMenu();
            Brask::Ptr<QOR::Component> window = menu->GetRootArea()->GetChildrenByName("updateNews");
            if (window && static_cast<VURN::UpdateNewsWindow*>(window.get())->IsShown()) {
                ++opened;
                TapOn(static_cast<VURN::UpdateNewsWindow*>(window.get())->GetPart("closeButton"));
            }
        }
        EXPECT_EQ(1, opened);
        std::filesystem::remove_all(root / "ram" / "seennews.yaml");
    }
}

TEST_F(NewsMenu, EscapeClosesTheWhatsNewWindowBeforeAskingToLeave) {
    Brask::Ptr<VURN::UpdateNewsWindow> news = OpenWithUnseenNews();
    ASSERT_TRUE(news);
    ASSERT_TRUE(news->IsShown());
    Key(s3eKeyEsc);
    EXPECT_FALSE(news->IsShown());
    EXPECT_TRUE(menu->GetExitDialog() == nullptr || !menu->GetExitDialog()->IsShown()) << "no quit question on top";
    Key(s3eKeyEsc);
    ASSERT_NE(nullptr, menu->GetExitDialog()) << "the next Escape asks to leave";
    EXPECT_TRUE(menu->GetExitDialog()->IsShown());
}

TEST_F(NewsMenu, ATapBesideTheWhatsNewWindowClosesIt) {
    Brask::Ptr<VURN::UpdateNewsWindow> news = OpenWithUnseenNews();
    ASSERT_TRUE(news);
    ASSERT_TRUE(news->IsShown());
    const CIwFVec2 corner = news->GetPanel()->GetWorldPos2(CIwFVec2(0, 0));
    ASSERT_GT(corner.x, 150) << "room beside the window";
    Tap(100, 1450);
    EXPECT_FALSE(news->IsShown());
    EXPECT_TRUE(menu->GetExitDialog() == nullptr || !menu->GetExitDialog()->IsShown());
}

TEST_F(NewsMenu, WithoutANewsPageTheButtonSaysSo) {
    OpenExtras();
    TapOn(menu->GetNewsButton());
    EXPECT_TRUE(menu->GetPopupMessage()->IsShown());
    EXPECT_EQ(menu->GetPopupMessage()->GetMessageLabel()->GetText(), std::string("news_no_page"));
    EXPECT_FALSE(menu->IsNewsRequestPending()) << "no count script: nothing is asked";
}

TEST_F(NewsMenu, TheMoreGamesWindowShowsTheListedSectionsAndOpensATappedGame) {
    std::filesystem::create_directories(root / "ram" / "moregames");
    std::ofstream(root / "ram" / "moregames" / "config.yaml") << kMoreGamesList;
    ASSERT_NE(QOR::MoreGamesData::GetConfig(), nullptr);
    OpenExtras();
    ASSERT_TRUE(menu->GetMoreGamesBox()->IsVisible()) << "a list is kept: the picture is drawn";
    // The picture takes taps over the whole box below it.
    TapOn(menu->GetMoreGamesBox());
    QOR::MoreGamesWindow* window = menu->GetMoreGamesWindow();
    ASSERT_NE(window, nullptr);
    Brask::BaseScene* top = game->GetScene(game->GetScenesCount() - 1);
    ASSERT_TRUE(top->Is(QOR::UIWindowScene::CLASS_NAME));
    EXPECT_TRUE(Logged("MG"));

    std::vector<std::string> texts;
    Texts(*window->GetScrollArea(), texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"Free game", "moregames_apps", "App one", "moregames_boardgames",
                                               "Board one"}))
        << "section 0 left out, section -1 without a title";

    std::vector<Brask::Ptr<QOR::Component>> items;
    window->GetScrollArea()->GetChildrenByType(QOR::MoreGamesWindow::Item::CLASS_NAME, items, true);
    ASSERT_EQ(items.size(), 3u);
    TapOn(items[1].get());
    EXPECT_EQ(opener->Opened(1), std::vector<std::string>{"https://games.example.org/app"});
    EXPECT_TRUE(Logged("MGT PR=https://games.example.org/app"));
}

// Closed by its button the cross-promotion window clicks; closed by a tap
// on the window (around its panel) it does not.
TEST_F(MoreGamesClicks, TheMoreGamesWindowClicksWhenItsButtonClosesItOnly) {
    std::filesystem::create_directories(root / "ram" / "moregames");
    std::ofstream(root / "ram" / "moregames" / "config.yaml") << kMoreGamesList;
    struct Row {
        const char* name;
        bool byButton;
        int clicks;
    };
    for (const Row& row : {Row{"its close button", true, 1}, Row{"a tap around its panel", false, 0}}) {
        SCOPED_TRACE(row.name);
        OpenExtras();
        TapOn(menu->GetMoreGamesBox());
        Brask::Ptr<QOR::MoreGamesWindow> window = menu->GetMoreGamesWindow();
        ASSERT_NE(window, nullptr);
        Frames(30); // the window opens
        const int before = sounds.clicks;
        if (row.byButton)
            TapOn(window->GetCloseButton());
        else
            Tap(10, 10);
        EXPECT_FALSE(window->IsVisible()) << "closed";
        EXPECT_EQ(before + row.clicks, sounds.clicks);
    }
}

TEST_F(NewsMenu, WithoutAListOrAnAddressTheMoreGamesPictureIsNotDrawn) {
    OpenExtras();
    EXPECT_FALSE(menu->GetMoreGamesBox()->IsVisible());
}

} // namespace MenuTest
