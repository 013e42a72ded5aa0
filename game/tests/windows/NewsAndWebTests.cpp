// The news window (which versions it shows, its text, its buttons) and the
// web scene, whose pages open in the system browser on this platform: a
// recording opener writes down every address instead.
#include "WindowsWorld.h"

#include "QORUITextArea.h"
#include "RecordingAnalytics.h"
#include "RecordingOpener.h"
#include "QORUITextButton.h"
#include "VURNTextTables.h"
#include "VURNUpdateNewsWindow.h"
#include "VURNWeb.h"

using Brask::Ptr;
using WindowsTest::World;

namespace {

// Hears the news window's "more" event.
class MoreListener : public QOR::UIComponent {
public:
    // Answers false for every gesture, so what a test reads is the count in `more`. A null event
    // adds 0, because the && stops before it is used.
    bool ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) override {
        more += event && event->Is(VURN::UINewsMoreEvent::CLASS_NAME);
        return false;
    }
    int more = 0;
};

class News : public World {
protected:
    // An item without a version becomes -1 instead of being dropped, so it shows up as a
    // difference in the compared lists.
    std::vector<int> Versions(const std::vector<Ptr<Brask::Config>>& items) {
        std::vector<int> versions;
        for (const auto& item : items)
            versions.push_back(item->AsMapping().GetValueAsInt("version", -1));
        return versions;
    }
    // Rewrites the news file with one item on each call. Showing records kConfigVersion as seen,
    // so a second window in the same test needs seennews.yaml removed first.
    Ptr<VURN::UpdateNewsWindow> Show(MoreListener& listener) {
        writeHost("ram/news.yaml", "- version: 300\n  localizations:\n    en: \"<b>New</b> cards\"\n");
        return VURN::UpdateNewsWindow::ShowUnseenNews(scene->GetRootArea(), &listener, WindowsTest::kConfigVersion,
                                                      "ram://news.yaml");
    }
};

TEST_F(News, UnseenVersionsAreTheFirstTwoAboveTheSeenOneInFileOrder) {
    const std::string four = "- {version: 258, localizations: {en: a}}\n- {version: 260, localizations: {en: b}}\n"
                             "- {version: 261, localizations: {en: c}}\n- {version: 262, localizations: {en: d}}\n";
    struct Case {
        const char* name;
        const char* seen; // null: no file
        std::string news;
        std::vector<int> versions;
    };
    // With 259 seen, 258 is too old, 260 and 261 are taken, and 262 falls to the limit of two.
    // Without a readable seen file the seen version counts as 257, so 257 itself stays out and 258
    // is shown. News that are a mapping instead of a list give no items.
    const Case cases[] = {
        {"seen 259", "version: 259\n", four, {260, 261}},
        {"no seen file: 257", nullptr, "- {version: 257}\n- {version: 258}\n", {258}},
        {"a corrupt seen file counts as none", "version: [", "- {version: 258}\n", {258}},
        {"all seen", "version: 900\n", four, {}},
        {"not a list", nullptr, "version: 300\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one folder, so the record of the row before must go, or a row with a null
        // `seen` would start with it.
        std::filesystem::remove(root / "ram" / "seennews.yaml");
        if (c.seen)
            writeHost("ram/seennews.yaml", c.seen);
        writeHost("ram/news.yaml", c.news);
        EXPECT_EQ(c.versions, Versions(VURN::UpdateNewsWindow::TakeUnseenItems("ram://news.yaml",
                                                                                 VURN::UpdateNewsWindow::SEEN_FILE)));
    }
    // A news file that does not exist gives an empty list, the same answer as having nothing new.
    EXPECT_TRUE(VURN::UpdateNewsWindow::TakeUnseenItems("ram://missing.yaml", VURN::UpdateNewsWindow::SEEN_FILE).empty());
}

TEST_F(News, ShowingRecordsTheVersionSeenSoTheNewsShowOnce) {
    writeHost("ram/seennews.yaml", "version: 259\n");
    writeHost("ram/news.yaml", "- {version: 258, localizations: {en: a}}\n- {version: 260, localizations: {en: b}}\n"
                               "- {version: 261, localizations: {en: c}}\n- {version: 262, localizations: {en: d}}\n");
    MoreListener listener;
    Ptr<VURN::UpdateNewsWindow> window = VURN::UpdateNewsWindow::ShowUnseenNews(
        scene->GetRootArea(), &listener, WindowsTest::kConfigVersion, "ram://news.yaml");
    ASSERT_NE(nullptr, window.get());
    EXPECT_EQ((std::vector<int>{260, 261}), Versions(window->GetItems()));
    EXPECT_EQ("updateNews", std::string(window->GetName().c_str()));
    // The window answers layer 7 even when it is asked with -5.
    EXPECT_EQ(7, window->GetDrawLayer(-5));
    Ptr<Brask::Config> seen = Brask::Config::LoadFromYaml(VURN::UpdateNewsWindow::SEEN_FILE);
    ASSERT_NE(nullptr, seen.get());
    // The recorded number is the version passed in, not that of the newest item shown. So 262,
    // left out of the first window by the limit of two, does not come up at the second opening
    // either.
    EXPECT_EQ(WindowsTest::kConfigVersion, seen->AsMapping().GetValueAsInt("version", 0));
    EXPECT_EQ(nullptr, VURN::UpdateNewsWindow::ShowUnseenNews(scene->GetRootArea(), &listener,
                                                              WindowsTest::kConfigVersion, "ram://news.yaml")
                           .get())
        << "the second opening of the menu shows nothing";

    // A seen file that cannot be written is logged; the news still show.
    std::filesystem::remove(root / "ram" / "seennews.yaml");
    // A directory with something in it takes the file's place: it can neither be opened for
    // writing nor be replaced by renaming a file over it.
    std::filesystem::create_directories(root / "ram" / "seennews.yaml" / "blocked");
    EXPECT_NE(nullptr, VURN::UpdateNewsWindow::ShowUnseenNews(scene->GetRootArea(), &listener, 300,
                                                              "ram://news.yaml")
                           .get());
}

TEST_F(News, TextTakesTheLanguageThenEnglishThenOnlyTheSeparator) {
    auto item = [](const char* yaml) { return Brask::Config::LoadFromYamlString(Brask::String(yaml)); };
    struct Case {
        const char* name;
        std::vector<Ptr<Brask::Config>> items;
        const char* text;
    };
    // An item without a usable text still takes its place in the join, which is why the second row
    // starts with a separator. Two items give one separator even when neither has a text, and a
    // `localizations` that is the number 5 counts as no text.
    const Case cases[] = {
        {"English", {item("{version: 300, localizations: {en: Hello, de: Hallo}}")}, "Hello"},
        {"only German", {item("{version: 300, localizations: {de: Hallo}}"),
                         item("{version: 301, localizations: {en: <b>Two</b>}}")}, "<br /><b>Two</b>"},
        {"no texts at all", {item("{version: 300}"), item("{version: 301, localizations: 5}")}, "<br />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is never added to the scene, since CreateText works from the items handed to
        // the constructor.
        Ptr<VURN::UpdateNewsWindow> window(new VURN::UpdateNewsWindow(c.items));
        EXPECT_STREQ(c.text, window->CreateText().c_str());
    }
}

// A player reads the news in the language the game shows, whichever of its
// languages that is: the shipped file has every item's text in each.
TEST_F(News, TheShippedNewsHasEveryItemInEveryLanguageTheGameOffers) {
    Ptr<Brask::Config> news = Brask::Config::LoadFromYaml(VURN::UpdateNewsWindow::NEWS_FILE);
    ASSERT_TRUE(news && news->IsSeq());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(news->AsSeq().empty());
    for (int i = 0; i < int(news->AsSeq().size()); ++i) {
        const Brask::Config& item = (*news)[i];
        SCOPED_TRACE("version " + std::to_string(item.AsMapping().GetValueAsInt("version", -1)));
        ASSERT_TRUE(item.HasMap("localizations"));
        const Brask::ConfigMapping& texts = item["localizations"].AsMapping();
        for (const VURN::BuiltInLanguage& language : VURN::kBuiltInLanguages) {
            // The keys in the news are lower case, so the code is lowered before the lookup. The
            // fallback equals the value the check refuses, so a missing language fails too.
            Brask::String code(language.code);
            code.toLower();
            EXPECT_STRNE("", texts.GetValueAsString(code.c_str(), "").c_str()) << language.name;
        }
    }
}

TEST_F(News, LayoutShowsTheTitleAndTextAndItsButtonsAnswerTaps) {
    MoreListener listener;
    Ptr<VURN::UpdateNewsWindow> window = Show(listener);
    ASSERT_NE(nullptr, window.get());
    for (const char* part : {"title", "text", "scrollArea", "moreBtn", "closeButton"})
        EXPECT_NE(nullptr, window->GetPart(part)) << part;
    auto* title = static_cast<QOR::UITextArea*>(window->GetPart("title"));
    EXPECT_STREQ("What's new", title->GetText().c_str());
    auto* text = static_cast<QOR::UITextArea*>(window->GetPart("text"));
    EXPECT_STREQ("<b>New</b> cards", text->GetText().c_str());
    auto* more = static_cast<QOR::UITextButton*>(window->GetPart("moreBtn"));
    EXPECT_STREQ("All the news", more->GetText().c_str());
    // The window gets thirty frames to open before the button's centre is read, so the tap lands
    // where the button then stands.
    Frames(30);

    const CIwFVec2 at = CentreOf(*more);
    Tap(at.x, at.y);
    EXPECT_EQ(1, listener.more);
    Frames(30);
    // The local pointer still holds the window after it has left the scene, so its parent can be
    // asked for.
    EXPECT_EQ(nullptr, window->GetParent()) << "closed and removed";

    // The first showing recorded its version. With that record in place Show would answer null and
    // there would be no second window to close.
    std::filesystem::remove(root / "ram" / "seennews.yaml");
    Ptr<VURN::UpdateNewsWindow> again = Show(listener);
    ASSERT_NE(nullptr, again.get());
    Frames(30);
    const CIwFVec2 close = CentreOf(*again->GetPart("closeButton"));
    Tap(close.x, close.y);
    Frames(30);
    // The same listener serves both windows, so the count stays at the 1 from the first tap and
    // does not start again at 0.
    EXPECT_EQ(1, listener.more) << "closing asks for no page";
    EXPECT_EQ(nullptr, again->GetParent());
}

// Adds a web scene over the world's scene, with every opened address recorded. The world's scene
// is the opener that the tests pause and expect to be resumed.
class Pages : public World {
protected:
    void SetUp() override {
        World::SetUp();
        // Needs the world's root folder, so it comes after World::SetUp, and it must be in place
        // before a test activates a page.
        opener = std::make_unique<QORTest::RecordingOpener>(root);
        web = new VURN::Web(scene.get(), VURN::WebViewInset{50, 50, 50, 50});
        game->AddScene(web.get());
    }
    // The opener and the web scene go first, while the root folder and the scene they were made
    // with still stand.
    void TearDown() override {
        opener.reset();
        web = nullptr;
        World::TearDown();
    }
    // Gives the whole list since the fixture was set up, not only the latest address, so `count`
    // grows with each page a test opens.
    std::vector<std::string> Opened(size_t count) const { return opener->Opened(count); }

    std::unique_ptr<QORTest::RecordingOpener> opener;
    Ptr<VURN::Web> web;
};

TEST_F(Pages, TheRulebookOpensItsRealFileInTheBrowserAndTheOpenerResumes) {
    ASSERT_EQ(s3eFileSetDrivePrefix("rom://", host("rom").c_str()), S3E_RESULT_SUCCESS);
    writeHost("rom/rulebook/manual_en/index.html", "<html>rules</html>");
    // std::filesystem::canonical resolves links and throws for a path that does not exist, so the
    // page is written before this line.
    const std::string real = std::filesystem::canonical(root / "rom/rulebook/manual_en/index.html").string();

    // Paused by hand first, so that finding it running afterwards shows that SetActive resumed it.
    scene->Pause();
    EXPECT_TRUE(web->SetActive("rom://rulebook/manual_en/index.html"));
    EXPECT_EQ(std::vector<std::string>{"file://" + real}, Opened(1)) << "one argument: the file's real path";
    EXPECT_FALSE(scene->IsPaused()) << "the opener resumes";
    EXPECT_TRUE(web->IsPaused());
    EXPECT_FALSE(web->GetRootArea()->IsVisible());

    EXPECT_TRUE(web->SetActive("https://news.example.org/page?token=secret"));
    EXPECT_EQ((std::vector<std::string>{"file://" + real, "https://news.example.org/page?token=secret"}), Opened(2));
    // The browser gets the address whole, as checked above, but the log form drops the query, the
    // fragment and the user name with its password. An address with none of these is logged
    // unchanged.
    const struct {
        const char* address;
        const char* logged;
    } logs[] = {
        {"https://news.example.org/page?token=secret", "https://news.example.org/page"},
        {"https://user:pw@news.example.org/page#top", "https://news.example.org/page"},
        {"https://news.example.org", "https://news.example.org"},
        {"rom://rulebook/index.html", "rom://rulebook/index.html"},
    };
    for (const auto& log : logs)
        EXPECT_STREQ(log.logged, VURN::Web::ForLog(log.address).c_str());
}

// Leaving the leaderboard, the news page or the rulebook tags its close
// event; any other page tags none.
TEST_F(Pages, ClosingAGamePageTagsWhichPageWasLeft) {
    ASSERT_EQ(s3eFileSetDrivePrefix("rom://", host("rom").c_str()), S3E_RESULT_SUCCESS);
    writeHost("rom/rulebook/manual_en/index.html", "<html>rules</html>");
    Brask::Config* config = game->GetConfig();
    ASSERT_TRUE(config && config->IsMap());
    // The news page is recognised by this configured address: the second row below adds only a
    // query to it. It has to be set before the rows are opened.
    config->AsMapping().Set("newsPageUrl", "https://news.example.org/feed");
    QORTest::RecordingAnalytics events;
    game->GetAnalytics().SetInterface(&events);
    const struct {
        const char* address;
        std::vector<std::string> tagged;
    } rows[] = {
        {"https://accounts.example.org/score.php?gameID=2&userID=7", {"LEX"}},
        {"https://news.example.org/feed?stamp=1", {"NEX"}},
        {"rom://rulebook/manual_en/index.html", {"RBX"}},
        {"https://elsewhere.example.org/page", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        // Cleared for each row, so the comparison sees this page's tags alone. They are already
        // there when SetActive returns, as no frame runs in between.
        events.events.clear();
        EXPECT_TRUE(web->SetActive(row.address));
        EXPECT_EQ(row.tagged, events.events);
    }
    // The recorder is a local object that the game holds by pointer, so it is detached before it
    // goes out of scope.
    game->GetAnalytics().SetInterface(nullptr);
}

TEST_F(Pages, AddressesThatMayNotBeOpenedReachNoBrowser) {
    ASSERT_EQ(s3eFileSetDrivePrefix("rom://", host("rom").c_str()), S3E_RESULT_SUCCESS);
    // This file really exists one level above the rom folder, where both climbing addresses lead:
    // rom/rulebook with two steps up is the root. Their refusal therefore cannot come from a
    // missing file.
    writeHost("secret.txt", "outside the drives");
    writeHost("rom/page.html", "<html></html>");
    const char* refused[] = {
        "rom://../secret.txt",  "rom://rulebook/../../secret.txt", "rom://a\\b.html", "rom:///etc/passwd",
        "ftp://example.org/",   "javascript:alert(1)",             "file:///etc/passwd", "raw://page.html",
        "rom://missing.html",   "",
    };
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        // Paused anew for each address, because the refusal before it has already resumed the
        // scene.
        scene->Pause();
        EXPECT_FALSE(web->SetActive(address));
        EXPECT_FALSE(scene->IsPaused()) << "the opener resumes";
    }
    // One good page at the end shows that the recorder works, and as its list is never cleared, a
    // length of 1 also proves that no refused address got through.
    EXPECT_TRUE(web->SetActive("rom://page.html"));
    EXPECT_EQ(1u, Opened(1).size()) << "only the page of the drive was opened";
}

// Sizes are taken from the scene, so the check holds for any screen. If the root is 2048 wide, the
// insets of 50 on both sides leave a panel of 1948, the close button stands at 1828 within it, and
// the web view is 1758 wide.
TEST_F(Pages, ThePanelFillsTheScreenWithinItsInsetWithTheCloseButtonInItsCorner) {
    const float width = scene->GetRootArea()->GetWidth(), height = scene->GetRootArea()->GetHeight();
    EXPECT_FLOAT_EQ(width, web->GetShade()->GetWidth());
    EXPECT_FLOAT_EQ(50, web->GetPanel()->GetX());
    EXPECT_FLOAT_EQ(width - 100, web->GetPanel()->GetWidth());
    EXPECT_FLOAT_EQ(height - 100, web->GetPanel()->GetHeight());
    EXPECT_FLOAT_EQ(web->GetPanel()->GetWidth() - 120, web->GetCloseButton()->GetX());
    EXPECT_FLOAT_EQ(web->GetPanel()->GetWidth() - 190, web->GetWebView()->GetWidth());
}

} // namespace
