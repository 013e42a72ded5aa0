// The language tab with three community packs drawn for real (OpenGL
// through Mesa under SDL's offscreen driver): one pack downloading under its
// download popup, then the popup after the download failed, with its retry
// button. The frames are saved beside the test program as PNG.
#include "PixelWorld.h"

#include "BraskHttpManager.h"
#include "HttpPolling.h"
#include "BraskOptions.h"
#include "QORLanguageDownloader.h"
#include "QORStringManager.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "ScenePixels.h"
#include "VURNLangDownloadPopup.h"
#include "VURNLangPopup.h"
#include "VURNLanguageItem.h"
#include "VURNSettingsScene.h"
#include "VURNSettingsTab.h"

#include <chrono>
#include <functional>
#include <thread>

using Brask::Ptr;

namespace {

// The backdrop and every Draw call use this one colour, so the pixels Differing counts against it
// belong to something drawn over the backdrop.
const CIwColour kPackPixelsClear(12, 14, 22, 255);

// The settings screen over a dark backdrop with a language-pack provider;
// `Prepare` gives the provider its list before the screen opens.
class SettingsOverDark : public WindowsTest::PixelWorld {
protected:
    SettingsOverDark() : PixelWorld(true) {}
    // The order matters: `prepare` uses `provider`, so it runs after the provider is created and
    // registered, and before Show, so that the screen opens on the finished list. A null `config`
    // skips LoadConfig, and an empty `prepare` leaves the provider without a list.
    void Open(const char* config, const std::function<void()>& prepare) {
        Brask::HttpManager::CreateInstance();
        game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        if (config)
            game->LoadConfig(config);
        provider = new QOR::LanguageDownloader();
        game->AddDataProvider(provider.get());
        if (prepare)
            prepare();
        // Added before the settings are shown and as large as the root area, so the settings are
        // drawn on top of it.
        Ptr<QOR::Area> dark(QOR::Area::CreateColor(kPackPixelsClear.r, kPackPixelsClear.g, kPackPixelsClear.b, 255));
        dark->SetSize(scene->GetRootArea()->GetWidth(), scene->GetRootArea()->GetHeight());
        scene->GetRootArea()->Add(dark, 0, 0);
        settings = VURN::SettingsScene::Show(scene.get(), true);
        Frames(40);
    }
    // Undoes Open from the top down: the scene goes first, then the provider, then the HTTP
    // manager. The base class comes last because `game` is still used here. `settings` is null
    // when SetUp stopped before Open, hence the test.
    void TearDown() override {
        if (settings)
            game->RemoveScene(settings.get(), false);
        settings = nullptr;
        provider = nullptr;
        Brask::HttpManager::DestroyInstance();
        game->SetOptions(nullptr);
        PixelWorld::TearDown();
    }

    Ptr<QOR::LanguageDownloader> provider;
    Ptr<VURN::SettingsScene> settings;
};

class PackPixels : public SettingsOverDark {
protected:
    void SetUp() override {
        PixelWorld::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be asked for here before `game` and `scene` are used.
        if (HasFatalFailure())
            return;
        Open(nullptr, [this] {
        // Only PL carries an archive address and popup texts, since it is the one pack the tests
        // tap. Its address is port 1 of this machine, so the download fails without any outside
        // network.
        Ptr<Brask::Config> list = Brask::Config::LoadFromYamlString(
            "[{id: HU, name: Magyar, downloaded: false},"
            " {id: FI, name: Suomi, downloaded: true, timestamp: 2},"
            " {id: PL, name: Polski, url: \"https://127.0.0.1:1/PL.zip\", downloading: \"Pobieranie…\","
            " downloadFailed: \"Pobieranie nie powiodło się\", retry: \"Ponów\", cancel: \"Anuluj\","
            " download: \"Pobierz\", madeBy: \"Tłumacze\", translators: [Ala, Olek],"
            " joinUs: \"Dołącz do nas\", disclaimer: \"Tłumaczenie graczy\"}]");
        // A failure here leaves the lambda only; Open still goes on to show the settings.
        ASSERT_TRUE(list && list->IsSeq());
        provider->ProcessLangList(list->AsSequence(), true);
        });
    }
    void TapOn(QOR::Component* component) {
        ASSERT_NE(component, nullptr);
        const CIwFVec2 at = CentreOf(*component);
        Tap(at.x, at.y);
    }
    // Drags the language list up until the row at `position` is well inside it.
    bool ScrollToRow(int position) {
        QOR::UIScrollList* list = settings->GetLanguageList();
        // GetWorldPos2 is given offsets from the list's centre, so plus half the height is the
        // lower edge. The row's centre must lie more than 60 units above it. A position with no
        // view yet counts as not inside.
        auto inside = [&] {
            auto found = list->GetViews().find(position);
            if (found == list->GetViews().end())
                return false;
            const float y = CentreOf(*found->second).y;
            return y < list->GetWorldPos2(CIwFVec2(0, 0.5f * list->GetHeight())).y - 60;
        };
        // Each drag moves the finger 400 units up, and the 30 frames let the list come to rest
        // before the next look. A row already inside costs no drag; after six the search gives up.
        for (int drags = 0; drags < 6 && !inside(); ++drags) {
            const CIwFVec2 centre = CentreOf(*list);
            Drag(centre.x, centre.y + 200, centre.x, centre.y - 200);
            Frames(30);
        }
        return inside();
    }

};

TEST_F(PackPixels, ThePacksADownloadAndItsFailureAreDrawn) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    TapOn(settings->GetTabs().at(1).get());
    QOR::UIScrollList* list = settings->GetLanguageList();
    // Six built-in languages take rows 0 to 5 and the divider row 6, so HU, FI and PL are 7, 8 and
    // 9.
    ASSERT_TRUE(ScrollToRow(9)) << "the last pack's row, Polski";
    ScenePixels::Draw(*game, *renderer, kPackPixelsClear);
    SaveFrame("settings_language_packs.png");
    // PL is not installed, so a single tap opens its information popup; an installed pack would
    // only be selected.
    TapOn(list->GetViews().at(9).get());
    ASSERT_NE(settings->GetLangPopup(), nullptr);
    Frames(20);
    ScenePixels::Draw(*game, *renderer, kPackPixelsClear);
    SaveFrame("settings_language_pack_info.png");
    TapOn(settings->GetLangPopup()->GetDownloadButton());
    Frames(40);
    VURN::LangDownloadPopup* popup = settings->GetLangDownloadPopup();
    ASSERT_NE(popup, nullptr);
    ScenePixels::Draw(*game, *renderer, kPackPixelsClear);
    SaveFrame("settings_language_pack_downloading.png");
    // Background for the message check at the end: pixels within 60 of this colour count as paper,
    // the rest as ink.
    const CIwColour paper(236, 221, 192, 255);
    EXPECT_GT(Differing(*popup->GetCancelButton(), kPackPixelsClear, 30), 300) << "the cancel button";

    // Nothing answers at the archive's port.
    ASSERT_TRUE(WindowsTest::PollHttpUntil([&] { return popup->GetRetryButton()->IsVisible(); }, [&] { Frame(16); }));
    // The retry button has only just become visible. Differing reads the last frame drawn, so the
    // scene must run on and be drawn again before the counts.
    Frames(20);
    ScenePixels::Draw(*game, *renderer, kPackPixelsClear);
    SaveFrame("settings_language_pack_failed.png");
    EXPECT_GT(Differing(*popup->GetRetryButton(), kPackPixelsClear, 30), 300) << "the retry button";
    EXPECT_GT(Differing(*popup->GetMessage(), paper, 60), 50) << "the failure text's ink";
}

// Both popups stack their texts as high as the texts are: the invitation,
// the disclaimer and the download message take their text's own height, and
// the buttons and the window's foot follow from them.
TEST_F(PackPixels, ThePopupsTextsAreAsHighAsTheirTextAndTheButtonsFollow) {
    TapOn(settings->GetTabs().at(1).get());
    ASSERT_TRUE(ScrollToRow(9));
    TapOn(settings->GetLanguageList()->GetViews().at(9).get());
    VURN::LangPopup* info = settings->GetLangPopup();
    ASSERT_NE(info, nullptr);
    Frames(20);
    auto textHeight = [](QOR::UITextArea& area) { return area.GetTextLabel()->GetTextHeight(); };
    QOR::UITextArea& invitation = *info->GetInvitation();
    QOR::UITextArea& disclaimer = *info->GetDisclaimer();
    // Without these guards an empty text in an area of height 0 would pass the equalities below.
    ASSERT_GT(textHeight(invitation), 0);
    ASSERT_GT(textHeight(disclaimer), 0);
    // Each position builds on the one before. If the translators end at 400 and the invitation is
    // 80 high, it ends at 480; the disclaimer starts at 530 and, 60 high, ends at 590; the button
    // starts at 640.
    EXPECT_FLOAT_EQ(info->GetTranslators()->GetBottom(), invitation.GetY());
    EXPECT_FLOAT_EQ(textHeight(invitation), invitation.GetHeight());
    EXPECT_FLOAT_EQ(invitation.GetBottom() + 50, disclaimer.GetY());
    EXPECT_FLOAT_EQ(textHeight(disclaimer), disclaimer.GetHeight());
    EXPECT_FLOAT_EQ(disclaimer.GetBottom() + 50, info->GetDownloadButton()->GetY());
    EXPECT_FLOAT_EQ(info->GetDownloadButton()->GetBottom() + 100, info->GetPanel()->GetHeight());

    TapOn(info->GetDownloadButton());
    Frames(40);
    VURN::LangDownloadPopup* download = settings->GetLangDownloadPopup();
    ASSERT_NE(download, nullptr);
    QOR::UITextArea& message = *download->GetMessage();
    // The download popup keeps the same gaps: 50 above its button and 100 below it.
    ASSERT_GT(textHeight(message), 0);
    EXPECT_FLOAT_EQ(textHeight(message), message.GetHeight());
    EXPECT_FLOAT_EQ(message.GetBottom() + 50, download->GetCancelButton()->GetY());
    EXPECT_FLOAT_EQ(download->GetCancelButton()->GetBottom() + 100, download->GetPanel()->GetHeight());
}

// The community row of a list that cannot be fetched (the shipped
// configuration names no list host) offers nothing to start: unlike a
// language's row it shows no green play disc, and a tap on it opens nothing
// and keeps the choice.
class NoListPixels : public SettingsOverDark {
protected:
    void SetUp() override {
        PixelWorld::SetUp();
        if (HasFatalFailure())
            return;
        // With no `prepare`, the provider is never handed a list.
        Open("rom://config", nullptr);
    }
    // Pixels of the row drawn in the play disc's green.
    static int DiscPixels(QOR::Component& row) {
        const CIwColour green(77, 140, 64, 255);
        // Unlike GetWorldPos2 above, this call is given offsets from the row's top left corner, so
        // the two points span the whole row.
        const CIwFVec2 a = row.GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = row.GetWorldPosCenter2(CIwFVec2(row.GetWidth(), row.GetHeight()));
        // Differing counts pixels that are not green, so the green ones are the remainder: of 500
        // by 70 pixels, 35000 in all, 34400 differing leave 600. A result of exactly 0 needs this
        // product to match the pixel grid Differing walks.
        const int all = int((b.x - a.x) / ScenePixels::kUnitsPerPixel) * int((b.y - a.y) / ScenePixels::kUnitsPerPixel);
        return all - Differing(a.x, a.y, b.x, b.y, green, 24);
    }

};

TEST_F(NoListPixels, TheRowThatCannotDownloadShowsNoPlayDiscAndOpensNothing) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const CIwFVec2 tab = CentreOf(*settings->GetTabs().at(1));
    Tap(tab.x, tab.y);
    Frames(20);
    QOR::UIScrollList* list = settings->GetLanguageList();
    ASSERT_NE(list, nullptr);
    // Checks both edges, since rows 5 and 7 must be in view in the same frame.
    auto shown = [&](int position) {
        auto found = list->GetViews().find(position);
        if (found == list->GetViews().end())
            return false;
        const float y = CentreOf(*found->second).y;
        return y < list->GetWorldPos2(CIwFVec2(0, 0.5f * list->GetHeight())).y - 60 &&
               y > list->GetWorldPos2(CIwFVec2(0, -0.5f * list->GetHeight())).y + 60;
    };
    // Stops as soon as row 7 is in view, which keeps row 5, two rows higher, from being dragged
    // out at the top.
    for (int drags = 0; drags < 6 && !shown(7); ++drags) {
        const CIwFVec2 centre = CentreOf(*list);
        Drag(centre.x, centre.y + 200, centre.x, centre.y - 200);
        Frames(30);
    }
    ASSERT_TRUE(shown(7) && shown(5));
    // The cast is unchecked; the name compared next confirms that row 7 is the community row.
    auto* community = static_cast<VURN::LanguageItem*>(list->GetViews().at(7).get());
    ASSERT_EQ(std::string(community->GetName()->GetText().c_str()),
              std::string(game->GetCommonTexts()->Msg("lang_no_connection").c_str()));
    ScenePixels::Draw(*game, *renderer, kPackPixelsClear);
    SaveFrame("settings_language_no_connection.png");
    // The control for the next line: a 0 there means something only if the same count finds the
    // disc on a row that has one.
    EXPECT_GT(DiscPixels(*list->GetViews().at(5)), 300) << "a language's row (KO) shows its disc";
    EXPECT_EQ(DiscPixels(*community), 0) << "the row that cannot download shows none";

    // Read after the drags, whose press may itself choose a row, so that only the tap below is
    // measured.
    const int selected = list->GetSelectedIndex();
    const std::string pending = settings->GetPendingLanguage().c_str();
    const CIwFVec2 at = CentreOf(*community);
    Tap(at.x, at.y);
    Frames(30);
    EXPECT_EQ(list->GetSelectedIndex(), selected);
    EXPECT_EQ(std::string(settings->GetPendingLanguage().c_str()), pending);
    // Null, not merely hidden: nothing in this test has opened either popup before.
    EXPECT_EQ(settings->GetLangPopup(), nullptr);
    EXPECT_EQ(settings->GetLangDownloadPopup(), nullptr);
}

} // namespace
