// The extras page's entries and the makers' links as a person meets them:
// each entry does what it offers or says plainly why it cannot here, and a
// link with no address set up is not drawn.
#include "MenuWorld.h"

#include "BraskOnlineAccount.h"
#include "BraskUtils.h"
#include "QORPopupScene.h"
#include "RecordingOpener.h"
#include "VURNButtonRound.h"
#include "VURNLabel.h"
#include "VURNShownPopup.h"
#include "VURNSimplePopupMessage.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace MenuTest {

// While it lives no program can be started by name: there is no browser.
class WithoutPrograms {
public:
    explicit WithoutPrograms(const std::filesystem::path& empty) {
        std::filesystem::create_directories(empty);
        const char* path = getenv("PATH");
        saved = path ? path : "/usr/bin:/bin";
        setenv("PATH", empty.string().c_str(), 1);
    }
    ~WithoutPrograms() { setenv("PATH", saved.c_str(), 1); }

private:
    std::string saved;
};

class ExtrasPage : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        opener = std::make_unique<QORTest::RecordingOpener>(root);
    }
    void TearDown() override {
        opener.reset();
        MenuWorld::TearDown();
    }
    void OpenExtras() {
        if (menu)
            game->RemoveScene(menu.get(), false);
        OpenMenu();
        TapOn(menu->GetToExtrasButton());
    }
    // What the player is told now: the menu's message or the game's notice.
    std::string Notice() const {
        VURN::SimplePopupMessage* message = menu->GetPopupMessage();
        if (message && message->IsShown())
            return message->GetMessageLabel()->GetText();
        return VURNTest::ShownPopupText(game->GetPopupScene());
    }
    void Configure(const char* key, const char* value) {
        static_cast<Brask::ConfigMapping*>(game->GetConfig())->Set(key, value);
    }

    std::unique_ptr<QORTest::RecordingOpener> opener;
};

TEST_F(ExtrasPage, EachEntryDoesItsJobOrSaysWhyItCannotHere) {
    struct Row {
        const char* name;
        std::function<QOR::Component*(VURN::MenuScene1&)> entry;
        bool browser;
        const char* notice;
    };
    const Row rows[] = {
        {"rules", [](VURN::MenuScene1& m) { return m.GetRulesButton(); }, true, "web_opened_in_browser"},
        {"rules without a browser", [](VURN::MenuScene1& m) { return m.GetRulesButton(); }, false,
         "web_no_browser"},
        {"rate us", [](VURN::MenuScene1& m) { return m.GetRateUsButton(); }, true, "rate_us_no_store"},
        {"privacy policy", [](VURN::MenuScene1& m) { return m.GetPrivacyButton(); }, true, "privacy_no_page"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OpenExtras();
        std::unique_ptr<WithoutPrograms> noBrowser;
        if (!row.browser)
            noBrowser = std::make_unique<WithoutPrograms>(root / "empty");
        TapOn(row.entry(*menu));
        Frames(5);
        EXPECT_EQ(row.notice, Notice());
        noBrowser.reset();
        Frames(400); // the game's notice goes away
    }
}

TEST_F(ExtrasPage, ALinkIsDrawnOnlyWithAnAddressAndThenOpensIt) {
    OpenExtras();
    for (QOR::Area* icon : menu->GetLinkIcons())
        EXPECT_FALSE(icon->IsVisible()) << "no address is set up";

    Configure("discordUrl", "https://chat.example.org/invite");
    OpenExtras();
    QOR::Area* discord = menu->GetLinkIcons().front();
    ASSERT_TRUE(discord->IsVisible());
    TapOn(discord);
    EXPECT_EQ(std::vector<std::string>{"https://chat.example.org/invite"}, opener->Opened(1));
    EXPECT_EQ("web_opened_in_browser", Notice());
}

// Off the Windows desktop (and, for Twitter, off the Mac one) a social
// icon opens its application's page first; a link the system cannot open
// gives way to the web page.
TEST_F(ExtrasPage, ASocialIconTriesItsApplicationsPageBeforeTheWebPage) {
    ASSERT_NE(8, Brask::Utils::getDeviceType()) << "this desktop is no Windows one";
    struct Row {
        const char* name;
        size_t icon; // in GetLinkIcons
        const char *webKey, *appKey, *app;
        const char* opened;
    };
    const Row rows[] = {
        {"facebook's application", 1, "facebookUrl", "facebookAppUrl", "https://app.facebook.example/page/42",
         "https://app.facebook.example/page/42"},
        {"facebook's application link refused", 1, "facebookUrl", "facebookAppUrl", "fb://page/42",
         "https://www.facebook.example/vurn"},
        {"twitter's application", 2, "twitterUrl", "twitterAppUrl", "https://app.twitter.example/user/vurn",
         "https://app.twitter.example/user/vurn"},
        {"twitter's application link refused", 2, "twitterUrl", "twitterAppUrl", "twitter://user?screen_name=vurn",
         "https://twitter.example/vurn"},
    };
    Configure("facebookUrl", "https://www.facebook.example/vurn");
    Configure("twitterUrl", "https://twitter.example/vurn");
    size_t seen = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Configure(row.appKey, row.app);
        OpenExtras();
        TapOn(menu->GetLinkIcons()[row.icon]);
        std::vector<std::string> opened = opener->Opened(seen + 1);
        ASSERT_EQ(seen + 1, opened.size()) << "one page opens";
        EXPECT_EQ(row.opened, opened.back());
        EXPECT_EQ("web_opened_in_browser", Notice());
        seen = opened.size();
        Frames(400); // the notice goes away
    }
}

// The account logo and the account's manage button open the account's
// page "/profile/" on the account host; without a host the logo is not
// drawn.
TEST_F(ExtrasPage, TheAccountLinksOpenTheProfilePageOfTheAccountHost) {
    OpenMenu();
    EXPECT_FALSE(menu->GetLinkIcons().back()->IsVisible()) << "no account host is set up";

    Configure("accountHost", "account.example.org");
    profile->onlineAccount = new Brask::OnlineAccount();
    profile->onlineAccount->login = "ann_online";
    OpenMenu();
    TapOn(menu->GetToProfileButton());
    QOR::Area* logo = menu->GetLinkIcons().back();
    ASSERT_TRUE(logo->IsVisible());
    TapOn(logo);
    EXPECT_EQ(std::vector<std::string>{"https://account.example.org/profile/"}, opener->Opened(1));
    Key(s3eKeyEsc); // the notice of the opened page closes
    TapOn(menu->GetManageAccountButton());
    EXPECT_EQ((std::vector<std::string>{"https://account.example.org/profile/", "https://account.example.org/profile/"}),
              opener->Opened(2));
}

} // namespace MenuTest
