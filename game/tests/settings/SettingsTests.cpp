// The settings overlay driven by taps, drags and the back key: the tabs by
// opener, volumes applied while dragged and saved when let go, one sample
// sound per burst of sound-volume changes, the snapping frame rate, replay
// speeds stored in the profile, the language applied only by the OK of the
// sound, language and replay tabs, and the low-resolution choice.
#include "SettingsWorld.h"

#include "QORUICheckBox.h"
#include "QORStringManager.h"
#include "VURNLabel.h"
#include "VURNLanguagesAdapter.h"
#include "VURNSettingsArea.h"
#include "VURNRateUsDialog.h"
#include "BraskResFontFT.h"
#include "VURNInterfaceFonts.h"
#include "QORUITextButton.h"
#include "VURNSlider.h"
#include "VURNWindow.h"

#include <filesystem>
#include <functional>

using Brask::Ptr;
using SettingsTest::World;

namespace {

class Settings : public World {
protected:
    // The screen x of a raw value on a slider's track.
    static float XOf(VURN::Slider& slider, float raw) {
        const float fraction = (raw - float(slider.GetMinimum())) / float(slider.GetMaximum() - slider.GetMinimum());
        return slider.GetTrack()->GetWorldPos2(CIwFVec2(fraction * slider.GetTrack()->GetWidth(), 0)).x;
    }
    static CIwFVec2 PointOf(VURN::Slider& slider) { return slider.GetSlidingPoint()->GetWorldPosOfCenter2(); }
    // Presses the sliding point and moves it to a raw value, without letting go.
    void Grab(VURN::Slider& slider) {
        const CIwFVec2 at = PointOf(slider);
        Button(true, at.x, at.y);
        Frame();
    }
    void MoveTo(VURN::Slider& slider, float raw) {
        Move(XOf(slider, raw), PointOf(slider).y);
        Frame();
    }
    void LetGo(VURN::Slider& slider) {
        const CIwFVec2 at = PointOf(slider);
        Button(false, at.x, at.y);
        Frames(3);
    }
};

TEST_F(Settings, TheOpenerDecidesTheTabs) {
    struct Case {
        bool fromMainMenu;
        std::vector<const char*> titles;
    };
    const Case cases[] = {
        {true, {"Sounds", "Language", "Speed", "Graphics"}},
        {false, {"Sounds", "Speed", "Graphics"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromMainMenu ? "main menu" : "pause menu");
        Open(c.fromMainMenu);
        ASSERT_EQ(c.titles.size(), settings->GetTabs().size());
        const float width = (settings->GetWindow()->GetWidth() - 60) / float(c.titles.size());
        for (size_t i = 0; i < c.titles.size(); ++i) {
            EXPECT_STREQ(c.titles[i], Tab(int(i))->GetHeader()->GetText().c_str());
            EXPECT_FLOAT_EQ(width, Tab(int(i))->GetWidth());
        }
        EXPECT_TRUE(Tab(0)->IsActive());
        EXPECT_TRUE(kit->IsPaused()) << "the parent waits while the settings show";
        EXPECT_TRUE(Logged("OP"));

        // Each header shows its own panel and OK button alone.
        for (int shown = int(c.titles.size()) - 1; shown >= 0; --shown) {
            OpenTab(shown);
            for (int i = 0; i < int(c.titles.size()); ++i) {
                EXPECT_EQ(i == shown, Tab(i)->IsActive());
                if (settings->GetPanel(i)) {
                    EXPECT_EQ(i == shown, settings->GetPanel(i)->IsVisible()) << i;
                }
            }
            EXPECT_TRUE(settings->GetOkButton(shown)->IsVisible());
        }
        EXPECT_EQ(c.fromMainMenu, settings->GetLanguageList() != nullptr);

        // The dimmed background closes the settings and wakes the parent.
        TapBeside();
        EXPECT_FALSE(settings->IsOpen());
        EXPECT_FALSE(kit->IsPaused());
        EXPECT_FALSE(settings->GetWindow()->IsVisible()) << "faded out";
        EXPECT_FALSE(settings->GetDimLayer()->IsVisible());
        EXPECT_TRUE(Logged("OPX"));
        game->RemoveScene(settings.get(), false);
        settings = nullptr;
    }
}

TEST_F(Settings, TheMusicVolumeFollowsTheDragAndIsSavedWhenLetGo) {
    Open(true);
    VURN::Slider& music = *settings->GetMusicSlider();
    EXPECT_EQ(50, music.GetProgress()) << "the default volume";
    ASSERT_FALSE(Exists(SettingsTest::kOptionsFile));

    Grab(music);
    for (float raw : {45.0f, 38.0f, 30.2f}) {
        MoveTo(music, raw);
        EXPECT_FALSE(Exists(SettingsTest::kOptionsFile)) << "no save while dragging, at " << raw;
    }
    EXPECT_EQ(30, music.GetProgress());
    EXPECT_FLOAT_EQ(0.3f, game->GetOptions()->GetMusicVolume()) << "applied at once";
    LetGo(music);
    ASSERT_TRUE(Exists(SettingsTest::kOptionsFile));
    EXPECT_FLOAT_EQ(0.3f, Stored()->GetMusicVolume());

    // A tap beside the point steps by two and is saved at once.
    Tap(XOf(music, 80), PointOf(music).y + 40);
    EXPECT_EQ(32, music.GetProgress());
    EXPECT_FLOAT_EQ(0.32f, Stored()->GetMusicVolume());
}

// Each slider's value takes effect while it is dragged; the options file is
// written once it is let go, not for every move of the pointer (each save
// rewrites the whole file on the main thread).
TEST_F(Settings, EverySliderSavesTheOptionsWhenLetGoNotOnEveryMove) {
    struct Case {
        const char* name;
        int tab; // from the pause menu: 0 sounds, 2 graphics
        VURN::Slider* (VURN::SettingsScene::*slider)() const;
        std::vector<float> moves;
        int value;
        std::function<float(const Brask::Options&)> stored;
    };
    const Case cases[] = {
        {"music", 0, &VURN::SettingsScene::GetMusicSlider, {45, 38, 30.2f}, 30,
         [](const Brask::Options& o) { return o.GetMusicVolume() * 100; }},
        {"sound", 0, &VURN::SettingsScene::GetSoundSlider, {55.3f, 61.3f, 70.3f}, 70,
         [](const Brask::Options& o) { return o.GetSoundVolume() * 100; }},
        {"frame rate", 2, &VURN::SettingsScene::GetFpsSlider, {80, 100, 118}, 120,
         [](const Brask::Options& o) { return float(o.GetFPS()); }},
    };
    Open(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTab(c.tab);
        VURN::Slider& slider = *(settings.get()->*c.slider)();
        std::filesystem::remove(root / "ram" / "options.v2");
        Grab(slider);
        for (float raw : c.moves) {
            MoveTo(slider, raw);
            EXPECT_FALSE(Exists(SettingsTest::kOptionsFile)) << "no save while dragging, at " << raw;
        }
        EXPECT_EQ(c.value, slider.GetProgress());
        EXPECT_FLOAT_EQ(float(c.value), c.stored(*game->GetOptions())) << "applied at once";
        LetGo(slider);
        ASSERT_TRUE(Exists(SettingsTest::kOptionsFile)) << "saved when let go";
        EXPECT_NEAR(float(c.value), c.stored(*Stored()), 0.01f);
    }
}

// The sound tab's controls one below the other: music slider and its label,
// sound slider and its label, the notification caption and its dropdown.
TEST_F(Settings, TheSoundTabStacksItsControlsAtTheirDistances) {
    Open(true);
    VURN::Slider& music = *settings->GetMusicSlider();
    VURN::Slider& sound = *settings->GetSoundSlider();
    QOR::UIDropdown& notif = *settings->GetNotifDropdown();
    EXPECT_FLOAT_EQ(100, music.GetY());
    QOR::Component* content = music.GetParent();
    ASSERT_NE(nullptr, content);
    const QOR::Component* caption = nullptr;
    for (const Ptr<QOR::Component>& child : content->GetChildren())
        if (child->Is(QOR::UITextArea::CLASS_NAME) &&
            static_cast<QOR::UITextArea*>(child.get())->GetText() == game->GetCommonTexts()->GetText("setting-notify"))
            caption = child.get();
    ASSERT_NE(nullptr, caption);
    EXPECT_FLOAT_EQ(sound.GetBottom() + 120, caption->GetY());
    EXPECT_FLOAT_EQ(750, caption->GetWidth());
    EXPECT_FLOAT_EQ(45, caption->GetHeight());
    EXPECT_FLOAT_EQ(caption->GetX(), notif.GetX());
    // 60, not 40: the dropdown would cover the caption's letters (pixel test).
    EXPECT_FLOAT_EQ(caption->GetBottom() + 60, notif.GetY()) << "the dropdown 60 below its caption";
    EXPECT_FLOAT_EQ(600, notif.GetWidth());
    EXPECT_FLOAT_EQ(80, notif.GetHeight());
}

// Every picker of the settings shows its choice on the full-width button
// pictures, its text taking the whole face from the left padding on (there
// is no icon to make room for); pressed, the pushed full-width picture.
TEST_F(Settings, EveryDropdownShowsTheFullWidthButtonWithoutIconRoom) {
    Open(true);
    std::vector<std::pair<std::string, QOR::UIDropdown*>> dropdowns = {{"notification", settings->GetNotifDropdown()}};
    OpenTab(2);
    for (int kind = 0; kind < 4; ++kind)
        dropdowns.emplace_back("speed " + std::to_string(kind), settings->GetSpeedDropdown(kind));
    auto texture = [](const char* path) { return QOR::Area(path, QOR::Area::BgImage).GetTexture(); };
    ASSERT_NE(nullptr, texture("settings/button_full.png")) << "the picture is in the rom tree";
    for (const auto& [name, dropdown] : dropdowns) {
        SCOPED_TRACE(name);
        OpenTab(name == "notification" ? 0 : 2);
        ASSERT_NE(nullptr, dropdown);
        QOR::Component* preview = dropdown->GetPreview();
        ASSERT_NE(nullptr, preview);
        ASSERT_TRUE(preview->Is(VURN::SettingsArea::CLASS_NAME));
        auto& face = static_cast<VURN::SettingsArea&>(*preview);
        EXPECT_EQ(texture("settings/button_full.png"), face.GetBackground()->GetTexture());
        EXPECT_FALSE(face.GetIcon()->IsVisible());
        EXPECT_FLOAT_EQ(35, face.GetLabel()->GetPadding().left.GetValue(face.GetWidth())) << "no icon room";

        const CIwFVec2 at = CentreOf(*dropdown);
        Button(true, at.x, at.y);
        Frame();
        auto& pressed = static_cast<VURN::SettingsArea&>(*dropdown->GetPreview());
        EXPECT_EQ(texture("settings/button_full_pushed.png"), pressed.GetBackground()->GetTexture());
        Button(false, at.x, at.y);
        Frames(10);
        if (dropdown->IsOpened())
            BackKey();
        ASSERT_FALSE(dropdown->IsOpened());
    }
}

// The music slider steps by two: from 99 a tap past the right end stops at
// the maximum, so the stored volume never goes above 1.
TEST_F(Settings, ATapPastTheEndOfTheMusicVolumeStopsAtItsMaximum) {
    game->GetOptions()->SetMusicVolume(0.99f, true);
    Open(true);
    VURN::Slider& music = *settings->GetMusicSlider();
    ASSERT_EQ(99, music.GetProgress());

    Tap(XOf(music, 100) + 100, PointOf(music).y + 40); // on the right cap, clear of the point
    EXPECT_EQ(100, music.GetProgress());
    EXPECT_FLOAT_EQ(1.0f, Stored()->GetMusicVolume());
    EXPECT_FLOAT_EQ(1.0f, game->GetOptions()->GetMusicVolume());
    EXPECT_FLOAT_EQ(music.GetTrack()->GetWidth(), music.GetFill()->GetWidth()) << "the fill ends at the track's end";
}

TEST_F(Settings, ABurstOfSoundVolumeChangesPlaysOneSampleAfterItsFirstChange) {
    Open(true);
    VURN::Slider& sound = *settings->GetSoundSlider();
    ASSERT_EQ(50, sound.GetProgress());
    Grab(sound);
    MoveTo(sound, 60.3f); // the first change: the sample is due 1100 ms later
    EXPECT_EQ(60, sound.GetProgress());
    Frames(10, 20);
    MoveTo(sound, 40.3f);
    EXPECT_EQ(40, sound.GetProgress());
    LetGo(sound);
    EXPECT_FLOAT_EQ(0.4f, Stored()->GetSoundVolume());

    // 16 + 200 + 16 + 48 ms have passed; the sample waits until 1100.
    Frames(40, 20);
    EXPECT_EQ(0, sounds.Count("SAMPLE_SOUND")) << "not before 1100 ms";
    Frames(3, 20);
    EXPECT_EQ(1, sounds.Count("SAMPLE_SOUND"));
    Frames(100, 20);
    EXPECT_EQ(1, sounds.Count("SAMPLE_SOUND")) << "one sample for the whole burst";
}

// Letting go of the sound point is one more change of the burst: held past
// the first sample, the release plays another one 1100 ms later, at the
// volume the point was left at.
TEST_F(Settings, LettingGoOfTheSoundPointAfterItsSamplePlaysAnotherOne) {
    Open(true);
    VURN::Slider& sound = *settings->GetSoundSlider();
    Grab(sound);
    MoveTo(sound, 60.3f);
    Frames(75, 20); // held for 1.5 s: the first sample has played
    ASSERT_EQ(1, sounds.Count("SAMPLE_SOUND"));
    LetGo(sound); // 48 ms
    EXPECT_EQ(60, sound.GetProgress());
    Frames(50, 20);
    EXPECT_EQ(1, sounds.Count("SAMPLE_SOUND")) << "not before 1100 ms after the release";
    Frames(5, 20);
    EXPECT_EQ(2, sounds.Count("SAMPLE_SOUND")) << "the release's sample";
    EXPECT_FLOAT_EQ(0.6f, game->GetOptions()->GetSoundVolume());
    Frames(100, 20);
    EXPECT_EQ(2, sounds.Count("SAMPLE_SOUND"));
}

TEST_F(Settings, TheFrameRateSnapsToThirtiesAndItsLabelFollowsAtOnce) {
    Open(false);
    OpenTab(2);
    VURN::Slider& fps = *settings->GetFpsSlider();
    EXPECT_EQ(60, fps.GetProgress()) << "the game's current rate";
    struct Case {
        float raw;
        int expected;
    };
    for (const Case& c : {Case{100, 90}, Case{110, 120}, Case{74, 60}, Case{76, 90}}) {
        SCOPED_TRACE(c.raw);
        Grab(fps);
        MoveTo(fps, c.raw + 0.2f);
        EXPECT_EQ(c.expected, fps.GetProgress());
        EXPECT_EQ("Frames per second: " + std::to_string(c.expected), std::string(settings->GetFpsLabel()->GetText()));
        EXPECT_EQ(uint32_t(c.expected), game->requestedFrameRate);
        EXPECT_TRUE(game->frameRateSetRequested);
        LetGo(fps);
        EXPECT_EQ(c.expected, Stored()->GetFPS());
    }
}

TEST_F(Settings, ReplaySpeedsAndTheTurnNotificationAreStoredInTheActiveProfile) {
    Open(true);
    QOR::UIDropdown* notif = settings->GetNotifDropdown();
    EXPECT_EQ(0, notif->GetList()->GetSelectedIndex());
    Choose(notif, 2);
    EXPECT_FALSE(notif->IsOpened());
    EXPECT_EQ(VURN::Profile::TN_NONE, profile->turnNotif);

    OpenTab(2);
    struct Case {
        int kind, entry;
        VURN::Profile::TurnReplaySpeed VURN::Profile::*field;
    };
    const Case cases[] = {
        {0, 0, &VURN::Profile::turnReplaySpeedAI},
        {1, 4, &VURN::Profile::turnReplaySpeedAsync},
        {2, 2, &VURN::Profile::turnReplaySpeedLive},
        {3, 3, &VURN::Profile::turnReplaySpeedHotseat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QOR::UIDropdown* dropdown = settings->GetSpeedDropdown(c.kind);
        Choose(dropdown, c.entry);
        EXPECT_EQ(c.entry, dropdown->GetList()->GetSelectedIndex());
        EXPECT_EQ(c.entry, int((*profile).*c.field));
    }

    // The profiles file holds them: a new store reads them back.
    Ptr<VURN::Profiles> reread(new VURN::Profiles());
    reread->LoadProfilesFromMemory();
    ASSERT_EQ(1u, reread->GetProfilesCount());
    Ptr<QOR::Profile> read = reread->GetProfile("Ann");
    ASSERT_TRUE(read && read->Is(VURN::Profile_ClassName));
    const auto* stored = static_cast<const VURN::Profile*>(read.get());
    EXPECT_EQ(VURN::Profile::TRS_INSTANT, stored->turnReplaySpeedAI);
    EXPECT_EQ(VURN::Profile::TRS_ON_TAP, stored->turnReplaySpeedAsync);
    EXPECT_EQ(VURN::Profile::TN_NONE, stored->turnNotif);
}

struct LanguageOk {
    const char* name;
    int okTab; // by position among the four tabs
    const char* expected;
    bool rebuilt;
    // The "options closed" event: a language change reports full screen
    // off, a plain closing sends the option (on by default).
    const char* fullScreen;
};

class LanguageOks : public Settings, public ::testing::WithParamInterface<LanguageOk> {};

TEST_P(LanguageOks, AChosenLanguageIsAppliedByTheOkOfTheSoundLanguageAndReplayTabsOnly) {
    const LanguageOk& c = GetParam();
    Ptr<QOR::StringManager> before = game->GetCommonTexts();
    Open(true);
    OpenTab(1);
    QOR::UIScrollList* list = settings->GetLanguageList();
    ASSERT_EQ(8, settings->GetLanguageAdapter()->GetCount()) << "six built-ins, the divider, the packs' loading row";
    EXPECT_EQ(0, list->GetSelectedIndex()) << "the language in use";
    TapOn(list->GetViews().at(2).get());
    EXPECT_EQ("DE", std::string(settings->GetPendingLanguage().c_str()));
    EXPECT_STREQ("EN", game->GetOptions()->GetLanguage().c_str()) << "nothing applied by choosing";

    if (c.okTab != 1) // a tap on the language header shows the language in use again
        OpenTab(c.okTab);
    events.events.clear();
    TapOn(settings->GetOkButton(c.okTab));
    std::vector<std::string> closed;
    for (const std::string& line : events.events)
        if (line.rfind("OPX ", 0) == 0)
            closed.push_back(line);
    ASSERT_EQ(1u, closed.size()) << "tagged once";
    for (const std::string& field : {"Language=" + std::string(c.expected), std::string("M_level=50"),
                                     std::string("S_level=50"), std::string(c.fullScreen)})
        EXPECT_NE(std::string::npos, (closed[0] + " ").find(" " + field + " ")) << closed[0];
    EXPECT_STREQ(c.expected, game->GetOptions()->GetLanguage().c_str());
    if (c.rebuilt) {
        EXPECT_STREQ(c.expected, Stored()->GetLanguage().c_str());
    }
    EXPECT_EQ(c.rebuilt, game->GetPendingSceneChange() == VURN::Game::CST_MAIN_MENU);
    EXPECT_EQ(c.rebuilt, game->GetCommonTexts().get() != before.get()) << "tables dropped on a change";
    EXPECT_EQ(c.rebuilt, settings->IsOpen()) << "a new main menu replaces the settings";
}

INSTANTIATE_TEST_SUITE_P(Tabs, LanguageOks,
                         ::testing::Values(LanguageOk{"replay", 2, "DE", true, "FS=false"},
                                           LanguageOk{"language", 1, "DE", true, "FS=false"},
                                           LanguageOk{"sound", 0, "DE", true, "FS=false"},
                                           LanguageOk{"graphics", 3, "EN", false, "FS=true"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, ComingBackToTheLanguageTabSelectsTheLanguageInUseAgain) {
    Open(true);
    OpenTab(1);
    QOR::UIScrollList* list = settings->GetLanguageList();
    TapOn(list->GetViews().at(3).get());
    ASSERT_EQ("ZH", std::string(settings->GetPendingLanguage().c_str()));
    OpenTab(0);
    OpenTab(1);
    EXPECT_EQ(0, list->GetSelectedIndex()) << "back on the language in use";
    EXPECT_EQ("ZH", std::string(settings->GetPendingLanguage().c_str())) << "the last choice is remembered";
    TapOn(settings->GetOkButton(1));
    EXPECT_STREQ("EN", game->GetOptions()->GetLanguage().c_str());
    EXPECT_EQ(VURN::Game::CST_NONE, game->GetPendingSceneChange()) << "nothing to apply";
    EXPECT_FALSE(settings->IsOpen());
}

TEST_F(Settings, TheDimLayerDropsAChosenLanguageButKeepsTheVolumes) {
    Open(true);
    OpenTab(1);
    TapOn(settings->GetLanguageList()->GetViews().at(4).get());
    EXPECT_EQ("ES", std::string(settings->GetPendingLanguage().c_str()));
    OpenTab(0);
    Tap(XOf(*settings->GetSoundSlider(), 10), PointOf(*settings->GetSoundSlider()).y + 40);
    TapBeside();
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_STREQ("EN", Stored()->GetLanguage().c_str());
    EXPECT_FLOAT_EQ(0.49f, Stored()->GetSoundVolume());
    EXPECT_EQ(VURN::Game::CST_NONE, game->GetPendingSceneChange());
    EXPECT_TRUE(Logged("OPX")) << "the closing is tagged";
}

TEST_F(Settings, TheBackKeyClosesAnOpenListFirstThenTheSettings) {
    Open(false);
    OpenTab(1);
    QOR::UIDropdown* live = settings->GetSpeedDropdown(2);
    TapOn(live);
    ASSERT_TRUE(live->IsOpened());
    BackKey();
    EXPECT_FALSE(live->IsOpened());
    EXPECT_TRUE(settings->IsOpen());
    BackKey();
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FALSE(kit->IsPaused());
    EXPECT_FALSE(settings->OnBackButtonTapped()) << "a closed overlay leaves the key to others";
}

class LowResolution : public Settings, public ::testing::WithParamInterface<bool> {};

TEST_P(LowResolution, IsSavedByTheGraphicsOkAndANewMainMenuShowsIt) {
    const bool fromMainMenu = GetParam();
    Open(fromMainMenu);
    const int graphics = fromMainMenu ? 3 : 2;
    OpenTab(graphics);
    EXPECT_STREQ("Low resolution pictures", settings->GetLowResLabel()->GetText());
    QOR::UICheckBox* box = settings->GetLowResBox();
    EXPECT_FALSE(box->IsChecked());
    TapOn(box);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_FALSE(Exists(SettingsTest::kOptionsFile)) << "the box alone changes nothing";
    if (!game->GetFriendScene())
        game->AddFriendsScene(false);
    ASSERT_TRUE(game->GetFriendList());
    TapOn(settings->GetOkButton(graphics));
    EXPECT_TRUE(Stored()->GetBool("sd", false));
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_EQ(nullptr, game->GetFriendScene()) << "the friends corner is made anew in the new pictures";
    EXPECT_EQ(nullptr, game->GetFriendList());
    // A new main menu takes over, from the pause menu too.
    EXPECT_EQ(VURN::Game::CST_MAIN_MENU, game->GetPendingSceneChange());
    // The pictures switch when that main menu is shown.
    EXPECT_FALSE(resources->IsUsingSD());
    game->GoTo(VURN::Game::CST_MAIN_MENU);
    EXPECT_TRUE(resources->IsUsingSD());
}

INSTANTIATE_TEST_SUITE_P(Openers, LowResolution, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "MainMenu" : "PauseMenu"); });

// The rating question itself: each answer marks the active profile, saves
// the store, is tagged and closes the dialog.
TEST_F(Settings, EachRatingAnswerIsKeptInTheProfileAndClosesTheQuestion) {
    struct Case {
        const char* name;
        QOR::UITextButton* (*button)(VURN::RateUsDialog&);
        const char* mark;
        const char* tag;
        bool rated;
    };
    const Case cases[] = {
        {"later", [](VURN::RateUsDialog& d) { return d.GetLaterButton(); }, "want_rate_later", "RUXL", false},
        {"no", [](VURN::RateUsDialog& d) { return d.GetNeverButton(); }, "do_not_want_rate", "RUXN", true},
        {"yes", [](VURN::RateUsDialog& d) { return d.GetYesButton(); }, "has_rated", "RUXY", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.events.clear();
        Ptr<VURN::RateUsDialog> dialog = game->CreateRateUsDialog();
        kit->GetRootArea()->Add(dialog);
        dialog->OpenWindow(false);
        Frames(10);
        EXPECT_TRUE(Logged("RU"));
        EXPECT_FALSE(profile->GetCustomDataBool(c.mark, false));
        TapOn(c.button(*dialog));
        EXPECT_TRUE(profile->GetCustomDataBool(c.mark, false));
        EXPECT_EQ(c.rated, profile->RatedAlready());
        EXPECT_TRUE(Logged(c.tag));
        EXPECT_TRUE(Exists("ram://profiles/profiles_config.v2")) << "the store is saved";
        Frames(40);
        EXPECT_FALSE(dialog->IsShown());
    }
}

// The store page that "yes" opens is chosen by the system's name; this
// desktop has no store for the game, so nothing opens here.
TEST_F(Settings, TheRatingStorePageFollowsTheSystemName) {
    Ptr<Brask::Config> config = Brask::Config::LoadFromYamlString(
        "{appStoreUrl: 'https://apps.example/vurn', playStoreUrl: 'https://play.example/vurn'}");
    Ptr<Brask::Config> unsafe = Brask::Config::LoadFromYamlString(
        "{appStoreUrl: 'javascript:alert(1)', playStoreUrl: 'file:///etc/passwd'}");
    const struct {
        const char* os;
        const Brask::Config* config;
        const char* expected;
    } cases[] = {
        {"IPHONE", config.get(), "https://apps.example/vurn"}, {"OSX", config.get(), "https://apps.example/vurn"},
        {"ANDROID", config.get(), "https://play.example/vurn"}, {"LINUX", config.get(), ""},
        {"WINDOWS", config.get(), ""},   {nullptr, config.get(), ""},
        {"IPHONE", unsafe.get(), ""},    {"ANDROID", unsafe.get(), ""},
        {"ANDROID", nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, VURN::Game::GetRateUsStoreLink(c.config, c.os).c_str()) << (c.os ? c.os : "none");
    EXPECT_FALSE(game->RateUsExecLink()) << "no store on this system";
}

// The script face joins every interface font after its own face: Latin
// letters keep their look, the Chinese and Korean names find their glyphs.
// Without the font package nothing is added and nothing fails.
TEST_F(Settings, TheScriptFaceIsSearchedAfterEachInterfaceFace) {
    Brask::ResourceManager& resources = *Brask::ResourceManager::GetInstance();
    const bool installed = Brask::File::fileExists(VURN::kScriptFontFile);
    EXPECT_EQ(installed ? 3 : 0, VURN::AddScriptFallbackFont(resources, KitTest::kFixedFonts));
    for (const VURN::InterfaceFont& font : KitTest::kFixedFonts) {
        SCOPED_TRACE(font.key);
        const char* name = font.key + 1;
        auto* registered = dynamic_cast<Brask::ResFontFT*>(resources.Get(Brask::ResourceManager::Hash(name), name));
        ASSERT_NE(nullptr, registered);
        const auto& files = registered->GetFont()->GetFiles();
        ASSERT_EQ(installed ? 2u : 1u, files.size());
        EXPECT_STREQ("fonts/dejavusansmono.ttf", files.front()->path.c_str()) << "its own face first";
        EXPECT_TRUE(files.front()->HasCodePoint('A'));
        if (installed) {
            EXPECT_FALSE(files.front()->HasCodePoint(0x4E2D)); // 中
            for (int codePoint : {0x4E2D, 0x6587, 0xD55C, 0xAD6D, 0xC5B4, 0x010D}) // 中文 한국어 č
                EXPECT_TRUE(files.back()->HasCodePoint(codePoint)) << codePoint;
        }
    }
}

// A wide window (1280 x 800) is lower than the five replay speeds at full
// height: every list opens with all its rows inside the window.
TEST_F(Settings, EveryReplaySpeedListOpensInsideAWideWindow) {
    UseSurface(1280, 800);
    Open(true);
    OpenTab(2);
    const float bottom = settings->GetRootArea()->GetHeight();
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        QOR::UIDropdown* dropdown = settings->GetSpeedDropdown(kind);
        TapOn(dropdown);
        Frames(10);
        ASSERT_TRUE(dropdown->IsOpened());
        const auto& rows = dropdown->GetList()->GetViews();
        EXPECT_EQ(5u, rows.size());
        for (const auto& [index, row] : rows) {
            const float top = row->GetWorldPos2(CIwFVec2(0, 0)).y;
            const float end = row->GetWorldPos2(CIwFVec2(0, row->GetHeight())).y;
            EXPECT_GE(top, 0) << "row " << index;
            EXPECT_LE(end, bottom + 0.5f) << "row " << index;
        }
        BackKey();
        Frames(10);
        EXPECT_FALSE(dropdown->IsOpened());
    }
}

} // namespace
