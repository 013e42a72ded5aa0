/*
 * Drives the settings overlay by building its parts on demand and routing each gesture to the
 * first step that takes it. loadResources and LayOut make the frame and the tab row; ShowTab then
 * adds a panel and its OK button while their slots are still null, so a control may be null until
 * its tab has been shown. Until the window exists, SetSceneActive only records what was asked. A
 * chosen language waits in pendingLanguage for an OK button, whereas volumes and the frame rate
 * act at once.
 */
#include "VURNSettingsScene.h"

#include "BraskGestureEvent.h"
#include "BraskOptions.h"
#include "QORArea.h"
#include "QORStringManager.h"
#include "QORUICheckBox.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "QORUIDropdown.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNGameShortcuts.h"
#include "QORNotifCircle.h"
#include "VURNLabel.h"
#include "VURNLangDownloadPopup.h"
#include "VURNLangPopup.h"
#include "VURNLanguagesAdapter.h"
#include "VURNProfile.h"
#include "VURNSettingsTab.h"
#include "VURNSlider.h"
#include "VURNSounds.h"
#include "VURNWindow.h"

namespace VURN {

const char* const SettingsScene::CLASS_NAME = "SettingsScene";

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kTabHeight = 100;
constexpr float kMinimumWindowSide = 1200;

// Indexed by TabKind, so the order must follow that enum and not the positions on screen, which
// shift when the language tab is absent.
const char* const kTabTitles[] = {"setting_tab_sounds", "setting_tab_language", "setting_tab_speed",
                                  "setting_tab_grahics"};

// A control that is not built yet matches nothing, not even a null accepter, so callers can pass
// any slot unchecked.
bool Accepts(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

// One transaction: visibility and alpha move together over the fade time.
void Fade(QOR::Component& component, bool in) {
    // An earlier fade is dropped first, so a quick close and reopen does not leave two animations
    // working on the same component. Only a hidden component is put to alpha 0 before fading in;
    // one still visible is not blanked.
    component.clearAnimations();
    if (in && !component.IsVisible()) {
        component.SetAlpha(0);
        component.WarpAnimation();
    }
    component.BeginAnimation();
    component.SetVisible(in);
    component.SetAlpha(in ? 255 : 0);
    component.CommitAnimation(kFadeSeconds, Brask::AnimEaseType(0));
}

} // namespace

Brask::Ptr<SettingsScene> SettingsScene::Show(QOR::Scene* parent, bool fromMainMenu) {
    Brask::Ptr<SettingsScene> scene(new SettingsScene(parent, fromMainMenu));
    if (Game* game = GetVURNGame())
        game->AddScene(scene.get());
    // If adding the scene has not loaded its resources yet, this call only stores the request, and
    // loadResources carries it out at its end.
    scene->SetSceneActive(true, false);
    return scene;
}

// The parent is kept as a plain pointer and used at each opening and closing, so it has to outlive
// those calls; null is allowed. Without a game there are no texts, and Text then answers the keys
// themselves.
SettingsScene::SettingsScene(QOR::Scene* parent, bool languageTabOffered)
    : parentScene(parent), languageTabOffered(languageTabOffered), pendingLanguage("unknown") {
    if (Game* game = GetVURNGame())
        texts = game->GetCommonTexts();
}

// The dropdowns are released while the containers that hold their lists still exist.
SettingsScene::~SettingsScene() {
    for (Brask::Ptr<QOR::UIDropdown>& dropdown : speedDropdowns)
        dropdown = nullptr;
    notifDropdown = nullptr;
    tabs.clear();
}

// Compares addresses, not characters: a caller has to pass the CLASS_NAME constant itself, as
// another copy of the same text goes on to the base class.
bool SettingsScene::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

Brask::String SettingsScene::Text(const char* key) const { return texts ? texts->GetText(key) : Brask::String(key); }

Brask::String SettingsScene::StoredLanguage() {
    Game* game = GetVURNGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    return options ? options->GetLanguage() : Brask::String(Brask::BRASK_DEFAULT_LANGUAGE);
}

// Without the language tab, the kinds behind it move up one place: speed (2) is at position 1 and
// graphics (3) at position 2. With it, kind and position are equal.
int SettingsScene::TabIndex(TabKind kind) const {
    if (languageTabOffered || kind == TAB_SOUND)
        return int(kind);
    return kind == TAB_LANGUAGE ? -1 : int(kind) - 1;
}

// The inverse of TabIndex for a position in the tab row: without the language tab, 0 stays sound,
// 1 gives speed (2) and 2 gives graphics (3).
SettingsScene::TabKind SettingsScene::KindAt(int index) const {
    if (languageTabOffered || index == 0)
        return TabKind(index);
    return TabKind(index + 1);
}

// These three take a position in the tab row and answer null until that tab has been shown once.
// The position must be one that exists, because it is not checked.
ButtonRound* SettingsScene::GetOkButton(int tab) const { return okButtons[size_t(KindAt(tab))].get(); }
QOR::Area* SettingsScene::GetPanel(int tab) const { return panels[size_t(KindAt(tab))].get(); }
QOR::Component* SettingsScene::GetPanelContent(int tab) const { return panelContents[size_t(KindAt(tab))].get(); }

void SettingsScene::loadResources() {
    QOR::Scene::loadResources();
    currentLanguage = StoredLanguage();
    screenWidth = rootArea->GetWidth();
    screenHeight = rootArea->GetHeight();
    // Wide means a ratio above 1.4: 1920 by 1080 gives 1.78 and is wide, 1024 by 768 gives 1.33
    // and is not. The height test comes first to avoid dividing by zero.
    wide = screenHeight > 0 && screenWidth / screenHeight > 1.4f;
    BuildFrame();
    BuildTabs();
    ShowSoundSettings();
    // Both parts are hidden after building, so that Fade finds the window invisible and starts it
    // from alpha 0.
    dimLayer->SetVisible(false);
    window->SetVisible(false);
    // Carries out a request made before the window existed; this time SetSceneActive gets past its
    // early return.
    if (open)
        SetSceneActive(true, openOnLanguageTab);
}

// The frame and every panel built so far are made again for the new shape,
// as an opening at that shape makes them; what the person chose and has not
// stored yet (the open tab, the volumes, the language row, the
// low-resolution box, the tab's marker) is carried over.
void SettingsScene::LayOut() {
    if (!window || !dimLayer)
        return;
    // A position, not a kind. It stays valid across the rebuild because languageTabOffered does
    // not change.
    int shownTab = 0;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->IsActive())
            shownTab = int(i);
    std::array<bool, TAB_COUNT> built{};
    for (size_t kind = 0; kind < TAB_COUNT; ++kind)
        built[kind] = panels[kind] != nullptr;
    // -1 marks a slider that was not built, since 0 is a real volume; the restoring code below
    // skips negative values.
    const int music = musicSlider ? musicSlider->GetProgress() : -1;
    const int sound = soundSlider ? soundSlider->GetProgress() : -1;
    const bool lowRes = lowResBox && lowResBox->IsChecked();
    const Brask::String chosenLanguage = pendingLanguage;
    const LangData* selectedRow =
        languageList && languageAdapter ? languageAdapter->GetRow(languageList->GetSelectedIndex()) : nullptr;
    const Brask::String selectedLanguage = selectedRow ? selectedRow->code : Brask::String();
    const int firstLanguageRow = languageList ? languageList->GetFirstDisplayedPos() : -1;
    const int marker = languageMarker ? languageMarker->GetNumber() : 0;

    // Everything to be carried over has to be read above this line, because the controls are
    // released here.
    TearDown();
    screenWidth = rootArea->GetWidth();
    screenHeight = rootArea->GetHeight();
    wide = screenHeight > 0 && screenWidth / screenHeight > 1.4f;
    BuildFrame();
    BuildTabs();
    for (size_t kind = 0; kind < TAB_COUNT; ++kind)
        if (built[kind])
            ShowTab(TabKind(kind));
    // Each ShowTab hides the other tabs, so the one that was open has to come last. The saved
    // control values go back only after this call, because its InitValues writes the stored ones
    // into the controls.
    ShowTab(KindAt(shownTab));
    if (musicSlider && music >= 0)
        musicSlider->SetProgress(music);
    if (soundSlider && sound >= 0)
        soundSlider->SetProgress(sound);
    if (lowResBox)
        lowResBox->SetChecked(lowRes);
    pendingLanguage = chosenLanguage;
    if (!selectedLanguage.isEmpty())
        SelectLanguage(selectedLanguage);
    // The rows the person looked at stay in view.
    if (languageList && firstLanguageRow >= 0)
        languageList->ScrollToPos(firstLanguageRow);
    // The marker as it stood: an update seen on the language tab stays seen.
    if (languageMarker)
        languageMarker->SetNumber(marker, false);
    // Visibility is set directly, without Fade, so a change of shape neither replays the opening
    // nor shows a closed overlay.
    dimLayer->SetVisible(open);
    window->SetVisible(open);
    window->SetAlpha(open ? 255 : 0);
}

void SettingsScene::TearDown() {
    // The dropdowns first: their lists live in the containers.
    for (Brask::Ptr<QOR::UIDropdown>& dropdown : speedDropdowns)
        dropdown = nullptr;
    notifDropdown = nullptr;
    for (Brask::Ptr<QOR::Area>& container : listContainers) {
        if (container)
            container->RemoveFromParent();
        container = nullptr;
    }
    // Window and dim layer are used unchecked; LayOut returns early when either is missing.
    window->RemoveFromParent();
    dimLayer->RemoveFromParent();
    window = nullptr;
    dimLayer = nullptr;
    title = nullptr;
    // BuildTabs appends to this list, and ShowTab builds only where a panel slot is null. If
    // either were left filled, the rebuild would mix old parts with new ones.
    tabs.clear();
    panels = {};
    panelContents = {};
    okButtons = {};
    musicLabel = soundLabel = fpsLabel = lowResLabel = nullptr;
    musicSlider = soundSlider = fpsSlider = nullptr;
    languageList = nullptr;
    lowResBox = nullptr;
    captions.clear();
    languageMarker = nullptr;
}

void SettingsScene::BuildFrame() {
    // The fraction is cut off, so the window is sized and centred from whole units, while the dim
    // layer takes the exact root size.
    const float W = float(int(screenWidth));
    const float H = float(int(screenHeight));
    dimLayer = QOR::Area::CreateColor(0, 0, 0, 128);
    dimLayer->SetSize(screenWidth, screenHeight);
    dimLayer->AcceptTap(false);
    // The scenes below get neither the ends of touches nor swipes or drags.
    for (const char* blocked : {Brask::TouchEndGestureEvent_ClassName, Brask::SwipeGestureEvent_ClassName,
                                Brask::DragGestureEvent_ClassName})
        dimLayer->SetBlockingEvent(blocked, false);
    rootArea->Add(dimLayer, 0, 0);

    window = new Window(false);
    // Four fifths of the screen, but at least 1200 a side: a width of 2000 gives 1600, and a width
    // of 1280 gives 1200 instead of 1024. The window can thus exceed the screen before the scale
    // is set below.
    window->SetSize(std::max(W * 0.8f, kMinimumWindowSide), std::max(H * 0.8f, kMinimumWindowSide));
    window->SetPivot(0.5f, 0.5f);
    // Taps stop at the window. If they went through to the dim layer beneath it, a tap beside a
    // control would close the settings.
    window->SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
    window->SetAppropriateScale();
    rootArea->Add(window, W * 0.5f, H * 0.5f);

    const float width = window->GetWidth();
    title = new Label(Text("sound_options").c_str(), width * 0.5f, 100, Label::STYLE_NICE, width, 50);
    title->SetPivot(0.5f, 0.5f);
    window->Add(title, title->GetX(), title->GetY());
}

void SettingsScene::BuildTabs() {
    const int count = languageTabOffered ? 4 : 3;
    // The tabs share the width left by a margin of 30 on both sides: a window of 1200 gives four
    // tabs of 285 or three of 380, ending at 1170.
    const float tabWidth = (window->GetWidth() - 60) / float(count);
    const float y = title->GetBottom() + 50;
    for (int i = 0; i < count; ++i) {
        Brask::Ptr<SettingsTab> tab(new SettingsTab(Text(kTabTitles[KindAt(i)]), 1.0f));
        tab->SetSize(tabWidth, kTabHeight);
        tab->AcceptTap(false);
        tab->SetActive(i == 0);
        window->Add(tab, 30 + float(i) * tabWidth, y);
        tabs.push_back(tab);
    }
    BuildLanguageMarker();
}

void SettingsScene::HideAllTabs() {
    for (const Brask::Ptr<SettingsTab>& tab : tabs)
        tab->SetActive(false);
    // The OK buttons are children of the window, not of the panels, so they have to be hidden on
    // their own. Tabs never shown have null slots.
    for (size_t kind = 0; kind < TAB_COUNT; ++kind) {
        if (okButtons[kind])
            okButtons[kind]->SetVisible(false);
        if (panels[kind])
            panels[kind]->SetVisible(false);
    }
}

void SettingsScene::ShowTab(TabKind kind) {
    HideAllTabs();
    // The language kind may be asked for only when its tab is offered: TabIndex otherwise answers
    // -1, which is no valid index once converted to size_t.
    tabs[size_t(TabIndex(kind))]->SetActive(true);
    if (!panels[kind]) {
        switch (kind) {
        case TAB_SOUND:
            BuildSoundPanel();
            break;
        case TAB_LANGUAGE:
            BuildLanguagePanel();
            break;
        case TAB_SPEED:
            BuildSpeedPanel();
            break;
        default:
            BuildGraphicsPanel();
            break;
        }
    }
    // A look at another tab keeps the language row chosen: the OK of the
    // sound and replay tabs applies it (German chosen, OK on the replay tab,
    // the menu comes back in German), which re-selecting the language in use
    // here would make impossible.
    InitValues(kind != TAB_LANGUAGE);
    // The builder called above must have filled both slots through BuildPanel, as they are used
    // here without a test.
    okButtons[kind]->SetVisible(true);
    panels[kind]->SetVisible(true);
}

void SettingsScene::ShowSoundSettings() { ShowTab(TAB_SOUND); }
void SettingsScene::ShowGameSpeedSettings() { ShowTab(TAB_SPEED); }
void SettingsScene::ShowGraphicsSettings() { ShowTab(TAB_GRAPHICS); }

void SettingsScene::BuildPanel(TabKind kind, float contentHeight, bool centreVertically) {
    const float top = tabs.front()->GetBottom();
    // The 220 units kept free at the bottom leave room for the OK button, which is added to the
    // window below the panel.
    const float height = window->GetHeight() - top - 220;
    Brask::Ptr<QOR::Area> panel(new QOR::Area());
    panel->SetSize(window->GetWidth() - 60, height);
    window->Add(panel, (window->GetWidth() - panel->GetWidth()) * 0.5f, top);

    Brask::Ptr<QOR::Component> content(new QOR::Component());
    content->SetSize(panel->GetWidth(), contentHeight > 0 ? contentHeight : height);
    // A panel lower than 400 shrinks its content evenly: a height of 300 gives a scale of 0.75, so
    // content 400 high fits exactly. The offsets below use the scaled size, which keeps the
    // content centred.
    const float scale = height < 400 ? height / 400 : 1.0f;
    content->SetScaleXY(scale, scale);
    const float x = (panel->GetWidth() - content->GetWidth() * scale) * 0.5f;
    const float y = centreVertically ? (height - content->GetHeight() * scale) * 0.5f : 0;
    panel->Add(content, x, y);
    panels[kind] = panel;
    panelContents[kind] = content;
    BuildOkButton(kind);
}

void SettingsScene::BuildOkButton(TabKind kind) {
    Brask::Ptr<ButtonRound> ok(new ButtonRound(Text("ok"), ButtonRound::Standard));
    ok->SetPivot(0.5f, 0.5f);
    ok->AcceptTap(false);
    // The pivot is the button's centre, so half its height is subtracted to leave 40 units below
    // it: in a window 1200 high, a button of 100 is centred at 1110 and ends at 1160.
    window->Add(ok, window->GetWidth() * 0.5f, window->GetHeight() - ok->GetHeight() * 0.5f - 40);
    okButtons[kind] = ok;
}

// ---- opening and closing ---------------------------------------------------

void SettingsScene::SetSceneActive(bool show, bool onLanguageTab) {
    Game* game = GetVURNGame();
    // Only the latest request is kept; a closing asked for before loading cancels an earlier
    // opening.
    if (!window) {
        open = show;
        openOnLanguageTab = onLanguageTab;
        return; // built and opened when the resources load
    }
    if (show) {
        open = true;
        dimLayer->SetVisible(true);
        if (parentScene)
            parentScene->Pause();
        Fade(*window, true);
        Resume();
        if (game)
            game->GetAnalytics().OptionsOpened();
        // Brings the controls back to the stored values at each opening. The tab shown last stays
        // in front unless the language tab is asked for below.
        InitValues();
        if (onLanguageTab && languageTabOffered)
            ShowLanguageSettings();
        return;
    }
    // Cleared before the fade starts, so ProcessGesture hands everything to the base class while
    // the window is still fading out.
    open = false;
    dimLayer->SetVisible(false);
    Fade(*window, false);
    Pause();
    if (parentScene)
        parentScene->Resume();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    TagOptionsExit(options && options->GetBool("fullscreen", true));
}

void SettingsScene::TagOptionsExit(bool fullScreen) {
    Game* game = GetVURNGame();
    if (!game)
        return;
    const Brask::Ptr<Profile> profile = game->GetActiveVURNProfile();
    // Volumes are reported in slider units, not as the fractions the game is given, and as 0 when
    // there is no slider.
    game->GetAnalytics().OptionsExit(game->GetCurrentLanguageAsString(), musicSlider ? musicSlider->GetProgress() : 0,
                                     soundSlider ? soundSlider->GetProgress() : 0, profile.get(), fullScreen,
                                     game->GetUIScaling());
}

bool SettingsScene::update(float ms) {
    const bool result = QOR::Scene::update(ms);
    // At most one sample sounds per delay: a change at 0 ms starts the 1100 ms, changes at 300 and
    // 900 only keep the sample pending, and one sample plays when the time is up. The pending mark
    // is cleared even when there is no sound system.
    if (sampleTimer > 0) {
        sampleTimer -= ms;
        if (sampleTimer <= 0) {
            sampleTimer = 0;
            if (samplePending)
                if (Sounds* sounds = Sounds::GetInstance())
                    sounds->SampleSound();
            samplePending = false;
        }
    }
    return result;
}

// ---- gestures --------------------------------------------------------------

bool SettingsScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!open || !event)
        return QOR::Scene::ProcessGesture(accepter, event);
    // The pack popups stand over the window, so they are asked before any control beneath them.
    if (HandlePackPopups(accepter, event))
        return true;
    const bool tap = event->Is(Brask::TapGestureEvent_ClassName);
    if (tap && HandleTabTap(accepter))
        return true;
    if (tap && HandleOk(accepter, event))
        return true;
    if (tap && Accepts(accepter, dimLayer.get())) {
        // Leaving through the background drops a language that was chosen but not confirmed.
        // Volumes need no such step, since their sliders have already applied them.
        pendingLanguage = StoredLanguage();
        SetSceneActive(false, false);
        return true;
    }
    if (HandleSliders(accepter, event))
        return true;
    if (event->Is(QOR::UIOnSelectEvent::CLASS_NAME) && HandleSelection(accepter))
        return true;
    return QOR::Scene::ProcessGesture(accepter, event);
}

bool SettingsScene::HandleTabTap(Brask::GestureAccepter* accepter) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!Accepts(accepter, tabs[i].get()))
            continue;
        if (KindAt(int(i)) == TAB_LANGUAGE)
            ShowLanguageSettings(); // also asks for the pack list
        else
            ShowTab(KindAt(int(i)));
        return true;
    }
    return false;
}

bool SettingsScene::HandleOk(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The graphics button stands apart: it neither saves the volumes nor applies a pending
    // language.
    if (Accepts(accepter, okButtons[TAB_GRAPHICS].get())) {
        PlayClick();
        MakeGraphicSettingChanges();
        SetSceneActive(false, false);
        QOR::Scene::ProcessGesture(accepter, event);
        return true;
    }
    for (TabKind kind : {TAB_SOUND, TAB_LANGUAGE, TAB_SPEED}) {
        if (!Accepts(accepter, okButtons[kind].get()))
            continue;
        PlayClick();
        SaveVolumes();
        // Comes last because it may replace the main menu; the volumes have to be read from the
        // sliders before that.
        ApplyLanguageOrClose();
        return true;
    }
    return false;
}

void SettingsScene::SaveVolumes() {
    Game* game = GetVURNGame();
    if (!game || !musicSlider)
        return;
    // Slider units become fractions, so 35 is passed as 0.35. The test of the music slider stands
    // for both, which relies on the two being built together.
    game->SetMusicVolume(float(musicSlider->GetProgress()) / 100, true);
    game->SetSoundVolume(float(soundSlider->GetProgress()) / 100, true);
}

// Volumes and the frame rate follow the slider at once; the options file is
// written when the slider is let go (a tap is let go at once). Saved with
// every gesture the slider takes, the whole file would be serialised,
// enciphered, flushed and replaced on the main thread for each pointer
// move: dozens of rewrites a second while a finger drags.
bool SettingsScene::HandleSliders(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    Game* game = GetVURNGame();
    Slider* handled = nullptr;
    // The first slider that takes the gesture ends the search, so one gesture changes one value.
    for (Slider* slider : {musicSlider.get(), soundSlider.get(), fpsSlider.get()})
        if (slider && slider->ProcessGesture(accepter, event)) {
            handled = slider;
            break;
        }
    if (!handled)
        return false;
    const bool letGo = event->Is(Brask::TouchEndGestureEvent_ClassName) || event->Is(Brask::TapGestureEvent_ClassName);
    const float value = float(handled->GetProgress()) / 100;
    if (handled == fpsSlider.get()) {
        // The frame rate is passed as the slider's whole number, not as the fraction worked out
        // above.
        SetFPS(handled->GetProgress(), letGo);
        return true;
    }
    // The slider has already taken the gesture, so it counts as handled even without a game to
    // apply it to.
    if (!game)
        return true;
    if (handled == musicSlider.get()) {
        // The options take the value without saving; the save flag goes along with the game's call
        // below, so letting go asks for one save, not two.
        if (game->GetOptions())
            game->GetOptions()->SetMusicVolume(value, false);
        game->SetMusicVolume(value, letGo);
        return true;
    }
    if (game->GetOptions())
        game->GetOptions()->SetSoundVolume(value, letGo);
    // Every gesture of the point, its release included: held past the first
    // sample, letting go sounds the volume it was left at.
    samplePending = true;
    // A running countdown is not restarted, or a long drag would keep putting the sample off.
    if (sampleTimer <= 0)
        sampleTimer = kSampleDelayMs;
    return true;
}

bool SettingsScene::HandleSelection(Brask::GestureAccepter* accepter) {
    Game* game = GetVURNGame();
    const Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    // The chosen row number is cast straight to the profile's enum below, so the dropdown entries
    // have to stand in the enum's order. A dropdown without a list counts as row 0.
    auto selected = [](const QOR::UIDropdown& dropdown) {
        return dropdown.GetList() ? dropdown.GetList()->GetSelectedIndex() : 0;
    };
    using Setter = void (Profile::*)(Profile::TurnReplaySpeed);
    // Runs parallel to speedDropdowns: computer opponents, turn-based online, live online, pass
    // and play. Reordering one without the other would store a speed for the wrong kind of game.
    static constexpr Setter kSpeedSetters[] = {&Profile::SetTurnReplaySpeedAI, &Profile::SetTurnReplaySpeedAsync,
                                               &Profile::SetTurnReplaySpeedLive, &Profile::SetTurnReplaySpeedHotseat};
    for (size_t kind = 0; kind < speedDropdowns.size(); ++kind) {
        if (!Accepts(accepter, speedDropdowns[kind].get()))
            continue;
        // Without a profile the choice is not stored, but the gesture still counts as handled.
        if (profile)
            ((*profile).*kSpeedSetters[kind])(Profile::TurnReplaySpeed(selected(*speedDropdowns[kind])));
        return true;
    }
    if (Accepts(accepter, notifDropdown.get())) {
        if (profile)
            profile->SetTurnNotif(Profile::TurnNotif(selected(*notifDropdown)));
        return true;
    }
    if (Accepts(accepter, languageList.get())) {
        // Only marks the language as pending; an OK button applies it.
        SelectLanguageRow();
        return true;
    }
    return false;
}

bool SettingsScene::OnBackButtonTapped() {
    if (!open)
        return false;
    // An open dropdown goes before the popups and the window. Each press closes one thing: with a
    // list open, the first press closes the list and the next one the settings.
    for (QOR::UIDropdown* dropdown : {notifDropdown.get(), speedDropdowns[0].get(), speedDropdowns[1].get(),
                                      speedDropdowns[2].get(), speedDropdowns[3].get()})
        if (dropdown && dropdown->IsOpened()) {
            dropdown->Close();
            return true;
        }
    if (langPopup && langPopup->IsShown()) {
        langPopup->CloseWindow(true);
        return true;
    }
    // The back key closes the topmost window and nothing else: the download
    // popup too, or the settings would close under it and leave it standing
    // over the screen that opened them.
    if (langDownloadPopup && langDownloadPopup->IsShown()) {
        langDownloadPopup->CloseWindow(true);
        return true;
    }
    SetSceneActive(false, false);
    return true;
}

} // namespace VURN
