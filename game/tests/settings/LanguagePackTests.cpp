// The language tab with community packs, as a person meets it: the rows the
// pack list gives (loading, none yet, three packs with the information
// row), pack texts shown as they are, and choosing a pack that is not
// installed: its information popup, then the download popup, which shows
// the pack's failure text and a retry when the download fails.
#include "SettingsWorld.h"

#include "BraskHttpManager.h"
#include "HttpPolling.h"
#include "QORLanguageDownloader.h"
#include "QORNotifCircle.h"
#include "QORStringManager.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNLabel.h"
#include "VURNLangDownloadPopup.h"
#include "VURNLangPopup.h"
#include "VURNLanguageItem.h"
#include "VURNLanguagesAdapter.h"
#include "netlib.h"

#include <chrono>
#include <functional>
#include <thread>

using Brask::Ptr;

namespace {

// A pack record as the list gives it; its archive at a closed port.
std::string PackEntry(const std::string& id, const std::string& name, bool installed) {
    return "{id: " + id + ", name: \"" + name + "\", timestamp: 5, url: \"https://127.0.0.1:1/" + id +
           ".zip\", madeBy: \"Made by\", translators: [Ann, Bo], joinUs: \"Join us\", disclaimer: \"By players\","
           " download: \"Get it\", update: \"Renew\", downloading: \"Fetching " + name +
           "\", downloadFailed: \"It failed\", retry: \"Again\", cancel: \"Stop\", downloaded: " +
           (installed ? "true" : "false") + "}";
}

class LanguagePacks : public SettingsTest::World {
protected:
    void SetUp() override {
        World::SetUp();
        Brask::HttpManager::CreateInstance();
        provider = new QOR::LanguageDownloader();
        game->AddDataProvider(provider.get());
    }
    void TearDown() override {
        if (settings)
            game->RemoveScene(settings.get(), false);
        settings = nullptr;
        provider = nullptr;
        Brask::HttpManager::DestroyInstance();
        World::TearDown();
    }
    // The provider's list, as the saved list brings it.
    void Offer(const std::vector<std::string>& entries) {
        std::string yaml = "[";
        for (const std::string& entry : entries)
            yaml += (yaml.size() > 1 ? "," : "") + entry;
        Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString((yaml + "]").c_str());
        ASSERT_TRUE(list && list->IsSeq());
        provider->ProcessLangList(list->AsSequence(), true);
        Frames(3);
    }
    void OpenLanguages() {
        Open(true);
        OpenTab(1);
    }
    VURN::LanguagesAdapter& Rows() { return *settings->GetLanguageAdapter(); }
    // The drawn row at `position`, scrolled into view by a drag when needed.
    VURN::LanguageItem* RowView(int position) {
        QOR::UIScrollList* list = settings->GetLanguageList();
        for (int drags = 0; drags < 6 && !Shown(position); ++drags) {
            const CIwFVec2 centre = CentreOf(*list);
            Drag(centre.x, centre.y + 200, centre.x, centre.y - 200);
            Frames(30);
        }
        EXPECT_TRUE(Shown(position)) << position;
        auto found = list->GetViews().find(position);
        return found == list->GetViews().end() ? nullptr : static_cast<VURN::LanguageItem*>(found->second.get());
    }
    bool Shown(int position) {
        QOR::UIScrollList* list = settings->GetLanguageList();
        auto found = list->GetViews().find(position);
        if (found == list->GetViews().end())
            return false;
        const CIwFVec2 centre = CentreOf(*found->second);
        const CIwFVec2 top = list->GetWorldPos2(CIwFVec2(0, -0.5f * list->GetHeight()));
        const CIwFVec2 bottom = list->GetWorldPos2(CIwFVec2(0, 0.5f * list->GetHeight()));
        return centre.y > top.y + 60 && centre.y < bottom.y - 60;
    }
    std::string Text(const char* key) const { return game->GetCommonTexts()->Msg(key).c_str(); }
    void UseListHost(const char* host) {
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("version", WindowsTest::kConfigVersion);
        config->Set("languageListHost", host);
        game->SetConfig(config);
    }
    std::string NameOf(int position) { return RowView(position)->GetName()->GetText().c_str(); }
    bool Until(const std::function<bool()>& done) {
        return WindowsTest::PollHttpUntil(done, [this] { Frame(16); });
    }

    Ptr<QOR::LanguageDownloader> provider;
};

TEST_F(LanguagePacks, TheRowsFollowTheListFromLoadingToPacksAndInformation) {
    // A list host whose answer is never polled: the list stays loading.
    UseListHost("127.0.0.1:1");
    OpenLanguages();
    ASSERT_EQ(Rows().GetCount(), 8) << "six built-ins, the divider, the loading row";
    EXPECT_EQ(NameOf(7), Text("lang_downloading"));
    EXPECT_TRUE(RowView(6)->GetHeader() && RowView(6)->GetHeader()->IsVisible()) << "the divider's heading";

    Offer({});
    ASSERT_EQ(Rows().GetCount(), 8);
    EXPECT_EQ(NameOf(7), Text("lang_coming_soon")) << "an empty list: the packs come later";

    game->GetOptions()->SetLanguage("DE", false);
    Offer({PackEntry("HU", "<b>Kl</b>", false), PackEntry("FI", "Suomi", true), PackEntry("PL", "Polski", false)});
    ASSERT_EQ(Rows().GetCount(), 11) << "6 + divider + 3 packs + the information row";
    EXPECT_TRUE(Rows().GetRows().back().information);
    EXPECT_EQ(NameOf(7), "<b>Kl</b>") << "a pack's name is shown as it is";
    EXPECT_EQ(NameOf(8), "Suomi");

    game->GetOptions()->SetLanguage("FI", false);
    Offer({PackEntry("FI", "Suomi", true)});
    EXPECT_EQ(Rows().GetCount(), 8) << "an installed pack in use: no information row";
}

TEST_F(LanguagePacks, AListThatCannotBeFetchedSaysSoInsteadOfLoadingForEver) {
    // The list's host at a port nothing listens at, as without a connection.
    UseListHost("127.0.0.1:1");
    OpenLanguages();
    ASSERT_EQ(Rows().GetCount(), 8);
    EXPECT_EQ(NameOf(7), Text("lang_downloading"));
    ASSERT_TRUE(Until([&] { return !provider->IsListRequestRunning(); }));
    Frames(3);
    EXPECT_TRUE(provider->HasListFailed());
    EXPECT_EQ(NameOf(7), Text("lang_no_connection"));
}

// The shipped configuration names no list host: in every language the
// community row says at once that the packs cannot be fetched, and the
// divider above it names the community's languages, not the tab's title.
TEST_F(LanguagePacks, WithTheShippedConfigurationTheCommunityRowSaysThereIsNoConnection) {
    game->LoadConfig("rom://config");
    ASSERT_TRUE(game->GetConfig() && game->GetConfig()->IsMap());
    ASSERT_TRUE(game->GetConfig()->AsMapping().GetValueAsString("languageListHost", "-").isEmpty());
    for (const char* language : {"EN", "CS", "DE", "ZH", "ES", "KO"}) {
        SCOPED_TRACE(language);
        game->SetAndSaveLanguage(language);
        if (settings)
            game->RemoveScene(settings.get(), false);
        settings = nullptr;
        OpenLanguages();
        ASSERT_EQ(Rows().GetCount(), 8) << "six built-ins, the divider, the community row";
        EXPECT_EQ(NameOf(7), Text("lang_no_connection"));
        EXPECT_NE(NameOf(7), Text("lang_downloading"));
        EXPECT_FALSE(Rows().GetRows().back().busy);
        VURN::Label* divider = RowView(6)->GetHeader();
        ASSERT_TRUE(divider && divider->IsVisible());
        EXPECT_NE(std::string(divider->GetText()), std::string(Tab(1)->GetHeader()->GetText().c_str()))
            << "the tab already says what the whole list is";
    }
}

TEST_F(LanguagePacks, APackNotInstalledOffersItsDownloadAndAFailureOffersARetry) {
    Offer({PackEntry("PL", "Polski", false)});
    OpenLanguages();
    TapOn(RowView(7));
    VURN::LangPopup* info = settings->GetLangPopup();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(std::string(info->GetTranslators()->GetText().c_str()), "Made by\nAnn, Bo");
    EXPECT_EQ(std::string(info->GetDownloadButton()->GetText().c_str()), "Get it");
    EXPECT_EQ(std::string(settings->GetPendingLanguage().c_str()), "PL");

    TapOn(info->GetDownloadButton());
    Frames(30);
    EXPECT_FALSE(info->IsShown());
    VURN::LangDownloadPopup* download = settings->GetLangDownloadPopup();
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->IsShown());
    EXPECT_EQ(std::string(download->GetMessage()->GetText().c_str()), "Fetching Polski");
    EXPECT_FALSE(download->GetRetryButton()->IsVisible());
    EXPECT_EQ(std::string(RowView(7)->GetStatus()->GetText().c_str()), Text("lang_downloading"));

    // Nothing listens at the archive's port: the popup offers a retry.
    ASSERT_TRUE(Until([&] { return download->GetRetryButton()->IsVisible(); }));
    EXPECT_EQ(std::string(download->GetMessage()->GetText().c_str()), "It failed");
    EXPECT_FALSE(RowView(7)->GetStatus()->IsVisible()) << "the row no longer says it downloads";

    // Cancel closes the popup; the choice goes back to the language in use.
    TapOn(download->GetCancelButton());
    Frames(30);
    EXPECT_FALSE(download->IsShown());
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 0);
    TapOn(settings->GetOkButton(1));
    EXPECT_STREQ(game->GetOptions()->GetLanguage().c_str(), "EN") << "OK changes nothing";
}

TEST_F(LanguagePacks, ClosingTheInformationOfAPackNotInstalledDropsTheChoice) {
    Offer({PackEntry("PL", "Polski", false)});
    OpenLanguages();
    TapOn(RowView(7));
    ASSERT_TRUE(settings->GetLangPopup()->IsShown());
    TapOn(settings->GetLangPopup()->GetCloseButton());
    Frames(30);
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 0) << "back on the language in use";
    TapOn(settings->GetOkButton(1));
    EXPECT_STREQ(game->GetOptions()->GetLanguage().c_str(), "EN");
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_NONE);
}

TEST_F(LanguagePacks, AnInstalledPackIsChosenFirstAndDescribedOnTheSecondChoice) {
    Offer({PackEntry("FI", "Suomi", true)});
    OpenLanguages();
    TapOn(RowView(7));
    EXPECT_TRUE(!settings->GetLangPopup() || !settings->GetLangPopup()->IsShown()) << "the first choice only selects";
    EXPECT_EQ(std::string(settings->GetPendingLanguage().c_str()), "FI");
    // A second choice a while later, not a double tap.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    TapOn(RowView(7));
    ASSERT_NE(settings->GetLangPopup(), nullptr);
    EXPECT_TRUE(settings->GetLangPopup()->IsShown());
    EXPECT_FALSE(settings->GetLangPopup()->GetDownloadButton()->IsVisible()) << "installed and current";
}

TEST_F(LanguagePacks, APackChosenFarDownIsDroppedByALookAtAnotherTabAndTheListScrollsBack) {
    Offer({PackEntry("HU", "Magyar", false), PackEntry("PL", "Polski", false), PackEntry("IT", "Italiano", false),
           PackEntry("PT", "Portugues", false), PackEntry("NL", "Nederlands", false), PackEntry("FI", "Suomi", true)});
    OpenLanguages();
    // Scrolled there without a drag: a drag's press already chooses the row under it.
    settings->GetLanguageList()->ScrollToPos(12);
    Frames(3);
    ASSERT_TRUE(Shown(12));
    TapOn(settings->GetLanguageList()->GetViews().at(12).get());
    ASSERT_EQ(std::string(settings->GetPendingLanguage().c_str()), "FI");
    ASSERT_FALSE(Shown(0)) << "the list was scrolled down to the pack";
    OpenTab(0);
    OpenTab(1);
    Frames(3);
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 0);
    EXPECT_TRUE(Shown(0)) << "scrolled back to the language in use";
    TapOn(settings->GetOkButton(1));
    EXPECT_STREQ(game->GetOptions()->GetLanguage().c_str(), "EN");
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_NONE);
}

// The OK of another tab applies the row the list shows chosen, never a
// choice the list has dropped: an update of an installed pack, cancelled,
// leaves the list on the language in use, and a look at the sound tab does
// not choose the pack again.
TEST_F(LanguagePacks, AnUpdateCancelledLeavesTheOkOfAnotherTabWithNothingToApply) {
    std::string fi = PackEntry("FI", "Suomi", true);
    fi.insert(fi.size() - 1, ", updated: true");
    Offer({fi});
    OpenLanguages();
    TapOn(RowView(7));
    VURN::LangPopup* info = settings->GetLangPopup();
    ASSERT_TRUE(info && info->IsShown()) << "an update is described at the first choice";
    TapOn(info->GetDownloadButton());
    Frames(30);
    VURN::LangDownloadPopup* download = settings->GetLangDownloadPopup();
    ASSERT_TRUE(download && download->IsShown());
    TapOn(download->GetCancelButton());
    Frames(30);
    ASSERT_FALSE(download->IsShown());
    ASSERT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 0) << "back on the language in use";
    OpenTab(0);
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 0) << "the row the sound tab's OK applies";
    TapOn(settings->GetOkButton(0));
    EXPECT_STREQ(game->GetOptions()->GetLanguage().c_str(), "EN");
    EXPECT_EQ(game->GetPendingSceneChange(), VURN::Game::CST_NONE);
}

// Six packs: the last one, Suomi, at row 12, below the rows a list 684 high shows.
std::vector<std::string> SixPacks(bool suomiInstalled) {
    return {PackEntry("HU", "Magyar", false),     PackEntry("PL", "Polski", false),
            PackEntry("IT", "Italiano", false),   PackEntry("PT", "Portugues", false),
            PackEntry("NL", "Nederlands", false), PackEntry("FI", "Suomi", suomiInstalled)};
}

// A player whose language is a pack far down the list finds it in view and
// chosen when the tab first shows, as when it shows again.
TEST_F(LanguagePacks, TheFirstShowingScrollsToThePackInUse) {
    Offer(SixPacks(true));
    game->GetOptions()->SetLanguage("FI", false);
    OpenLanguages();
    Frames(3);
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 12);
    EXPECT_TRUE(Shown(12)) << "the language in use in view";
    EXPECT_FALSE(Shown(0));
}

// Closing a popup and a new list select a row without moving the list: the
// rows the player was looking at far down stay in view.
TEST_F(LanguagePacks, ASelectionAfterAPopupOrANewListKeepsTheRowsInView) {
    enum Step { CLOSE_INFORMATION, CANCEL_DOWNLOAD, NEW_LIST };
    struct Case {
        const char* name;
        Step step;
    };
    for (const Case& c : {Case{"the information popup closed", CLOSE_INFORMATION},
                          Case{"the download popup cancelled", CANCEL_DOWNLOAD}, Case{"a new list", NEW_LIST}}) {
        SCOPED_TRACE(c.name);
        Offer(SixPacks(false));
        OpenLanguages();
        QOR::UIScrollList* list = settings->GetLanguageList();
        // Scrolled there without a drag: a drag's press already chooses the row under it.
        list->ScrollToPos(12);
        Frames(3);
        ASSERT_TRUE(Shown(12));
        if (c.step == NEW_LIST) {
            Offer(SixPacks(false));
        } else {
            TapOn(list->GetViews().at(12).get());
            ASSERT_TRUE(settings->GetLangPopup() && settings->GetLangPopup()->IsShown());
            if (c.step == CLOSE_INFORMATION) {
                TapOn(settings->GetLangPopup()->GetCloseButton());
            } else {
                TapOn(settings->GetLangPopup()->GetDownloadButton());
                Frames(30);
                ASSERT_TRUE(settings->GetLangDownloadPopup() && settings->GetLangDownloadPopup()->IsShown());
                TapOn(settings->GetLangDownloadPopup()->GetCancelButton());
            }
            Frames(30);
        }
        EXPECT_EQ(list->GetSelectedIndex(), 0) << "the language in use";
        EXPECT_TRUE(Shown(12)) << "the list did not jump back to the top";
        EXPECT_FALSE(Shown(0));
        game->RemoveScene(settings.get(), false);
        settings = nullptr;
    }
}

// The last choice lives as long as the settings: chosen again after a look
// at another tab, or after the settings were closed and opened again, an
// installed pack tells about itself; the list meanwhile shows the language
// in use.
// A pack in use that the list has no row for (no list read yet) leaves the
// list without a choice when the tab shows again: English is not chosen for
// the player, and OK changes nothing.
TEST_F(LanguagePacks, ALanguageInUseWithoutARowSelectsNoRowAgain) {
    game->GetOptions()->SetLanguage("FI", false);
    OpenLanguages();
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), -1) << "first showing";
    OpenTab(0);
    OpenTab(1);
    Frames(3);
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), -1) << "second showing";
    EXPECT_EQ(std::string(game->GetOptions()->GetLanguage().c_str()), "FI");
    // A built-in chosen, then left by a look at another tab: back on the
    // tab the list again shows the language in use, which has no row.
    TapOn(RowView(2));
    ASSERT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 2);
    OpenTab(0);
    OpenTab(1);
    Frames(3);
    EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), -1) << "back on the tab";
}

TEST_F(LanguagePacks, AnInstalledPackChosenAgainAfterATabOrAReopeningIsDescribed) {
    enum Away { ANOTHER_TAB, REOPENED };
    struct Case {
        const char* name;
        Away away;
    };
    for (const Case& c : {Case{"a look at another tab", ANOTHER_TAB}, Case{"closed and opened again", REOPENED}}) {
        SCOPED_TRACE(c.name);
        Offer({PackEntry("FI", "Suomi", true)});
        OpenLanguages();
        TapOn(RowView(7));
        ASSERT_TRUE(!settings->GetLangPopup() || !settings->GetLangPopup()->IsShown()) << "the first choice only selects";
        if (c.away == ANOTHER_TAB) {
            OpenTab(0);
        } else {
            BackKey();
            ASSERT_FALSE(settings->IsOpen());
            settings->SetSceneActive(true, false);
            Frames(30);
        }
        OpenTab(1);
        Frames(3);
        EXPECT_EQ(settings->GetLanguageList()->GetSelectedIndex(), 0) << "the list shows the language in use";
        EXPECT_EQ(std::string(settings->GetPendingLanguage().c_str()), "FI");
        // Scrolled there without a drag, whose press would choose the row
        // under it; a second choice a while later, not a double tap.
        settings->GetLanguageList()->ScrollToPos(7);
        Frames(3);
        ASSERT_TRUE(Shown(7));
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        TapOn(settings->GetLanguageList()->GetViews().at(7).get());
        ASSERT_NE(settings->GetLangPopup(), nullptr);
        EXPECT_TRUE(settings->GetLangPopup()->IsShown());
        game->RemoveScene(settings.get(), false);
        settings = nullptr;
    }
}

// The divider's heading fits its row on one line whatever the length of the
// pack's own text, and is not shrunk where it fits.
TEST_F(LanguagePacks, TheDividersHeadingIsShrunkToFitItsRow) {
    OpenLanguages();
    struct Case {
        float width;
        bool shrunk;
    };
    for (const Case& c : {Case{1100, false}, Case{400, true}}) {
        SCOPED_TRACE(c.width);
        Ptr<VURN::LanguageItem> item(new VURN::LanguageItem());
        settings->GetRootArea()->Add(item);
        item->SetSize(c.width, 140);
        VURN::LangData divider;
        divider.code = "unknown";
        divider.selectable = false;
        item->Set(divider, false);
        Frames(2);
        VURN::Label* header = item->GetHeader();
        ASSERT_NE(header, nullptr);
        EXPECT_LE(header->GetTextWidth(), header->GetWidth());
        EXPECT_LE(header->GetTextHeight(), header->GetHeight());
        EXPECT_EQ(c.shrunk, header->GetFontSize2Scale() < 50) << header->GetFontSize2Scale();
        // The same item reused for the information row: its own size, fitted in height only.
        VURN::LangData information = divider;
        information.information = true;
        information.busy = false;
        item->Set(information, false);
        EXPECT_EQ(header->GetFontSize2Scale(), 37);
        EXPECT_FALSE(header->IsTextAutoresizing());
        item->RemoveFromParent();
    }
}

TEST_F(LanguagePacks, AnUpdateOfTheLanguageInUseMarksTheTabUntilItIsOpened) {
    game->GetOptions()->SetLanguage("FI", false);
    OpenLanguages();
    OpenTab(0);
    std::string fi = PackEntry("FI", "Suomi", true);
    fi.insert(fi.size() - 1, ", updated: true");
    Offer({fi});
    ASSERT_NE(settings->GetLanguageMarker(), nullptr);
    EXPECT_TRUE(settings->GetLanguageMarker()->IsVisible()) << "an update waits on another tab";
    OpenTab(1);
    EXPECT_FALSE(settings->GetLanguageMarker()->IsVisible()) << "seen on the language tab";
    EXPECT_EQ(std::string(RowView(7)->GetStatus()->GetText().c_str()), Text("lang_update"));
}

// An update the provider already knows marks the language tab as the
// settings open, before any new list arrives; the pause menu's settings
// have no language tab and no marker.
TEST_F(LanguagePacks, AnUpdateKnownAtOpeningMarksTheTabAtOnce) {
    struct Case {
        const char* name;
        bool updated;
    };
    for (const Case& c : {Case{"an update of the language in use", true}, Case{"no update", false}}) {
        SCOPED_TRACE(c.name);
        game->GetOptions()->SetLanguage("FI", false);
        std::string fi = PackEntry("FI", "Suomi", true);
        if (c.updated)
            fi.insert(fi.size() - 1, ", updated: true");
        Offer({fi});
        ASSERT_EQ(c.updated, provider->HasUpdateFor("FI"));
        Open(true);
        QOR::NotifCircle* marker = settings->GetLanguageMarker();
        ASSERT_NE(nullptr, marker);
        VURN::SettingsTab* tab = Tab(1);
        EXPECT_EQ(tab, marker->GetParent());
        EXPECT_FLOAT_EQ(tab->GetWidth() - 20, marker->GetX());
        EXPECT_FLOAT_EQ(40, marker->GetY());
        EXPECT_FLOAT_EQ(60, marker->GetWidth());
        EXPECT_EQ(c.updated, marker->IsVisible());
        EXPECT_EQ(c.updated ? 1 : 0, marker->GetNumber());
        // A new shape of the window keeps what the marker showed.
        UseSurface(1600, 1200);
        Frames(3);
        ASSERT_NE(nullptr, settings->GetLanguageMarker());
        EXPECT_EQ(c.updated, settings->GetLanguageMarker()->IsVisible());
        game->RemoveScene(settings.get(), false);
        settings = nullptr;
    }
    Open(false);
    EXPECT_EQ(nullptr, settings->GetLanguageMarker());
}

// The back key closes a pack's popup first, as it closes an open list: the
// settings stay open under it; the next back key closes them.
TEST_F(LanguagePacks, TheBackKeyClosesAPackPopupBeforeTheSettings) {
    struct Case {
        const char* name;
        bool download;
    };
    for (const Case& c : {Case{"the information popup", false}, Case{"the download popup", true}}) {
        SCOPED_TRACE(c.name);
        Offer({PackEntry("PL", "Polski", false)});
        OpenLanguages();
        TapOn(RowView(7));
        QOR::UIWindow* popup = settings->GetLangPopup();
        ASSERT_NE(nullptr, popup);
        if (c.download) {
            TapOn(settings->GetLangPopup()->GetDownloadButton());
            Frames(30);
            popup = settings->GetLangDownloadPopup();
            ASSERT_NE(nullptr, popup);
        }
        ASSERT_TRUE(popup->IsShown());
        BackKey();
        Frames(30);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_TRUE(settings->IsOpen()) << "the settings stay";
        EXPECT_EQ(0, settings->GetLanguageList()->GetSelectedIndex()) << "the choice of the pack is dropped";
        BackKey();
        EXPECT_FALSE(settings->IsOpen());
        game->RemoveScene(settings.get(), false);
        settings = nullptr;
    }
}

} // namespace
