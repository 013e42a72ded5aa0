// The settings scene's sound, replay-speed and graphics panels, and the
// copying of stored values into their controls.
#include "VURNSettingsScene.h"

#include "BraskOptions.h"
#include "QORArea.h"
#include "QORUICheckBox.h"
#include "QORUIDropdown.h"
#include "QORUITextArea.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNLanguagesAdapter.h"
#include "VURNProfile.h"
#include "VURNSettingsAdapter.h"
#include "VURNSlider.h"
#include "VURNWindow.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr float kSliderWidth = 1400;
constexpr float kDropdownWidth = 600;
constexpr float kDropdownHeight = 80;
constexpr float kCaptionWidth = 750;
const CIwColour kCaptionColour{51, 29, 11, 255};

// Pairs of text keys, the name and then the description. The position in the table is the value
// kept in the profile's turnNotif, so reordering the entries would change the meaning of stored
// settings.
const std::vector<std::array<const char*, 2>> kNotifEntries = {
    {"setting-notify-loud", "setting-notify-loud-desc"},
    {"setting-notify-decent", "setting-notify-decent-desc"},
    {"setting-notify-none", ""},
};

// The replay speeds in value order; the first description differs for games
// against the computer.
std::vector<std::array<const char*, 2>> SpeedEntries(bool againstComputer) {
    // The position here is the stored speed: 0 is instant, 2 is medium and 4 waits for a tap. A
    // new entry belongs at the end, or the values already in profiles would point to other speeds.
    return {
        {"setting-replay-instant",
         againstComputer ? "setting-replay-instant-desc-ai" : "setting-replay-instant-desc-online"},
        {"setting-replay-fast", "setting-replay-fast-desc"},
        {"setting-replay-medium", "setting-replay-medium-desc"},
        {"setting-replay-medium-with-info", "setting-replay-medium-with-info-desc"},
        {"setting-replay-on-tap", "setting-replay-on-tap-desc"},
    };
}

// In the same order as speedDropdowns and the speeds array in InitValues: computer, async, live,
// hotseat. The three have to change together, and there must be a caption for each dropdown, as
// the loop in BuildSpeedPanel runs to the dropdowns' count.
const char* const kSpeedCaptions[] = {"settings-replay-singleplayer", "settings-replay-async", "settings-replay-live",
                                      "settings-replay-passplay"};

// A dropdown that has not been built is null and skipped, so InitValues can run before the panels
// exist. The face is refreshed after the selection, so that it shows the new entry.
void Select(QOR::UIDropdown* dropdown, int index) {
    if (!dropdown)
        return;
    if (QOR::UIScrollList* list = dropdown->GetList())
        list->SetSelected(index, true);
    dropdown->UpdateUIState();
}

} // namespace

// The slider is centred on y and already placed in the content when returned. MakeLabelBelow and
// the panel builders read its position to lay out what comes beneath it, so the Add cannot be left
// to the caller.
Brask::Ptr<Slider> SettingsScene::MakeSlider(QOR::Component& content, int minimum, int maximum, int step, float y) {
    Brask::Ptr<Slider> slider(new Slider(kSliderWidth, minimum, maximum, step, 0, false));
    slider->SetPivot(0.5f, 0.5f);
    slider->HideMinMaxValues();
    if (wide)
        slider->SetProgressLabelSize(125);
    content.Add(slider, content.GetWidth() * 0.5f, y);
    return slider;
}

Brask::Ptr<Label> SettingsScene::MakeLabelBelow(QOR::Component& content, const Slider& slider, const char* key) {
    Brask::Ptr<Label> label(new Label(Text(key).c_str(), slider.GetX(), slider.GetBottom() + 30, Label::STYLE_BASIC,
                                      800, 50));
    label->SetPivot(0.5f, 0.5f);
    content.Add(label, label->GetX(), label->GetY());
    return label;
}

// The caption is kept in captions but not added to the content: the caller places it, since its
// position depends on what stands above. Text too long for the box is shrunk to fit.
Brask::Ptr<QOR::UITextArea> SettingsScene::MakeCaption(const char* key, float width, float height) {
    Brask::Ptr<QOR::UITextArea> caption(
        new QOR::UITextArea(Text(key), QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle));
    caption->SetTextColor(kCaptionColour);
    caption->SetPivot(0.5f, 0.5f);
    caption->SetSize(width, height);
    captions.push_back(caption);
    return caption;
}

// One dark, half-transparent layer for each kind of tab, made hidden at first use and shared by
// all dropdowns of that tab. It hangs on the root area at 0, 0 with the screen's size, so an open
// list is not bound to the panel's bounds.
QOR::Area* SettingsScene::ListContainer(TabKind kind) {
    // A reference, so that the layer made below is stored in listContainers and found again at the
    // next call.
    Brask::Ptr<QOR::Area>& container = listContainers[kind];
    if (!container) {
        container = QOR::Area::CreateColor(0, 0, 0, 120);
        container->SetSize(screenWidth, screenHeight);
        container->SetVisible(false);
        rootArea->Add(container, 0, 0);
    }
    return container.get();
}

// The entries keep their order, so a row's index in the list is the value that InitValues selects
// from the profile. Each choice is reported to this scene.
Brask::Ptr<QOR::UIDropdown> SettingsScene::MakeDropdown(TabKind kind,
                                                         const std::vector<std::array<const char*, 2>>& entries) {
    std::vector<QOR::UIBIgPreviewData> data;
    for (const std::array<const char*, 2>& entry : entries) {
        const Brask::String text = Text(entry[0]);
        // An empty key means no description and is not looked up in the texts.
        const Brask::String description = *entry[1] ? Text(entry[1]) : Brask::String();
        data.emplace_back(text.c_str(), text.c_str(), description.c_str(), "", "");
    }
    Brask::Ptr<QOR::UIDropdown> dropdown(new QOR::UIDropdown(QOR::UIDropdown::ALIGN_CENTER));
    // The entries bring no icon: the face is the full-width button, its text
    // over the whole of it.
    Brask::Ptr<SettingsAdapter> adapter(new SettingsAdapter(data));
    adapter->fullButton = true;
    dropdown->SetAdapter(adapter.get());
    dropdown->SetListContainer(ListContainer(kind));
    dropdown->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    dropdown->SetPivot(0.5f, 0.5f);
    dropdown->SetSize(kDropdownWidth, kDropdownHeight);
    return dropdown;
}

void SettingsScene::BuildSoundPanel() {
    BuildPanel(TAB_SOUND, 550, true);
    QOR::Component& content = *panelContents[TAB_SOUND];
    Game* game = GetVURNGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;

    musicSlider = MakeSlider(content, 0, 100, 2, 100);
    // The options hold the volume as a fraction and the slider shows it in hundredths: 0.8 becomes
    // 80. The conversion to int drops any remainder. Without options both sliders stand at 50.
    musicSlider->SetProgress(int(options ? options->GetMusicVolume() * 100 : 50));
    musicLabel = MakeLabelBelow(content, *musicSlider, "music_vol");

    // From here each control is placed from the bottom of the one before, so moving the music
    // slider moves the whole panel.
    soundSlider = MakeSlider(content, 0, 100, 1, musicLabel->GetBottom() + 20);
    soundSlider->SetProgress(int(options ? options->GetSoundVolume() * 100 : 50));
    soundLabel = MakeLabelBelow(content, *soundSlider, "sound_vol");

    Brask::Ptr<QOR::UITextArea> caption = MakeCaption("setting-notify", kCaptionWidth, 45);
    content.Add(caption, soundSlider->GetX(), soundSlider->GetBottom() + 120);
    notifDropdown = MakeDropdown(TAB_SOUND, kNotifEntries);
    // 60 below the caption's foot, not 40: the caption's letters fill its
    // box to the foot, and a dropdown 40 below (its top edge on that foot)
    // draws its outline over their lower edge. The gap keeps every letter
    // whole (nothing is to be drawn over a text).
    content.Add(notifDropdown, caption->GetX(), caption->GetBottom() + 60);
}

// Stacks a heading and then a caption and a dropdown for each kind of game, with bottom carrying
// the foot of the last piece. As the pieces are centred on their y, a row takes 20 to the
// caption's middle, 20 to its foot, 50 to the dropdown's middle and 40 to its foot: 130. With the
// heading at 90 its foot is at 115, and the dropdowns end at 275, 405, 535 and 665; on a wide
// screen everything sits 50 higher.
void SettingsScene::BuildSpeedPanel() {
    BuildPanel(TAB_SPEED, 655, true);
    QOR::Component& content = *panelContents[TAB_SPEED];
    const float x = content.GetWidth() * 0.5f;
    Brask::Ptr<QOR::UITextArea> above = MakeCaption("settings-caption-replay-speed", kCaptionWidth, 50);
    content.Add(above, x, wide ? 40 : 90);
    float bottom = above->GetBottom();
    for (size_t kind = 0; kind < speedDropdowns.size(); ++kind) {
        Brask::Ptr<QOR::UITextArea> caption = MakeCaption(kSpeedCaptions[kind], kCaptionWidth, 40);
        content.Add(caption, x, bottom + (kind == 0 ? 50 : 20));
        // Only the first dropdown is for games against the computer, and so gets that description
        // of the instant speed.
        speedDropdowns[kind] = MakeDropdown(TAB_SPEED, SpeedEntries(kind == 0));
        content.Add(speedDropdowns[kind], x, caption->GetBottom() + 50);
        bottom = speedDropdowns[kind]->GetBottom();
    }
}

void SettingsScene::BuildGraphicsPanel() {
    BuildPanel(TAB_GRAPHICS, 0, false);
    QOR::Component& content = *panelContents[TAB_GRAPHICS];
    Game* game = GetVURNGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;

    // The steps allow 30, 60, 90 and 120 frames per second, and the snap keeps the knob on one of
    // them. Without a game the slider shows 60.
    fpsSlider = MakeSlider(content, 30, 120, 30, 270);
    fpsSlider->SetSnapToStep(true);
    fpsSlider->SetProgress(game ? int(game->requestedFrameRate) : 60);
    // As wide as the slider's track: "Frames per second: 120" stays on one line.
    fpsLabel = new Label("", fpsSlider->GetX(), fpsSlider->GetBottom() + 30, Label::STYLE_BASIC,
                         std::max(fpsSlider->GetWidth() * fpsSlider->GetScaleX(), 700.0f), 20);
    fpsLabel->SetPivot(0.5f, 0.5f);
    // The text holds the number, so it is made anew for each value, here and in SetFPS. Without
    // the texts the bare key is shown.
    fpsLabel->SetText(texts ? texts->Msg("setting_gr_fps", fpsSlider->GetProgress()).c_str() : "setting_gr_fps");
    content.Add(fpsLabel, fpsLabel->GetX(), fpsLabel->GetY());

    lowResBox = new QOR::UICheckBox("", QOR::UITextArea::FIT_NONE, FontKeys::kTitle);
    lowResBox->SetIcon("common/checkbox.png", "common/checkbox_checked.png");
    lowResBox->SetSize(100, 100);
    // The box only shows the stored setting. A change takes effect in MakeGraphicSettingChanges,
    // which compares the box with this same option.
    lowResBox->SetChecked(options && options->GetBool("sd", false));
    content.Add(lowResBox, 300, fpsLabel->GetBottom() - 20);
    lowResLabel = new Label(Text("setting_gr_low_res").c_str(), 0, 0, Label::STYLE_BASIC, 800, 50);
    lowResLabel->SetHAlign(Brask::TextStyle::H_LEFT);
    content.Add(lowResLabel, lowResBox->GetRight() + 15, lowResBox->GetY() - 30);
    // The screen cut-out switch exists on phones only.
}

void SettingsScene::InitValues() { InitValues(false); }

// Copies the stored values into the controls that exist. With keepLanguageRow the row the player
// has chosen stays selected, while currentLanguage is still read afresh, as ApplyLanguageOrClose
// compares the choice with it.
void SettingsScene::InitValues(bool keepLanguageRow) {
    Game* game = GetVURNGame();
    if (languageTabOffered && languageList) {
        currentLanguage = StoredLanguage();
        if (!keepLanguageRow)
            languageList->SetSelected(languageAdapter->GetLangPosition(currentLanguage), true);
    }
    // Without an active profile the dropdowns keep what they show; the language part above does
    // not need one.
    const Brask::Ptr<Profile> profile = game ? game->GetActiveVURNProfile() : nullptr;
    if (!profile)
        return;
    // The order must match kSpeedCaptions, or a dropdown would show the speed of another kind of
    // game. A turnReplaySpeedLive of 2, for example, selects "medium" in the third dropdown.
    const int speeds[] = {profile->turnReplaySpeedAI, profile->turnReplaySpeedAsync, profile->turnReplaySpeedLive,
                          profile->turnReplaySpeedHotseat};
    for (size_t kind = 0; kind < speedDropdowns.size(); ++kind)
        Select(speedDropdowns[kind].get(), speeds[kind]);
    Select(notifDropdown.get(), profile->turnNotif);
}

// The rate goes to the game, with a flag that a new one is requested, and to the options in
// memory. It is written out only with save, so a value can be tried without being kept. The label
// follows even when there is no game. fps must not be negative, since the game holds it unsigned.
void SettingsScene::SetFPS(int fps, bool save) {
    if (Game* game = GetVURNGame()) {
        game->requestedFrameRate = uint32_t(fps);
        game->frameRateSetRequested = true;
        if (Brask::Options* options = game->GetOptions()) {
            options->SetFPS(fps);
            if (save)
                options->Save();
        }
    }
    if (fpsLabel)
        fpsLabel->SetText(texts ? texts->Msg("setting_gr_fps", fps).c_str() : "setting_gr_fps");
}

void SettingsScene::MakeGraphicSettingChanges() {
    Game* game = GetVURNGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    // An unchanged box ends here, so the main menu is not rebuilt for nothing. Options come from
    // the game alone, so once they are known to exist the game needs no test of its own below.
    if (!lowResBox || !options || lowResBox->IsChecked() == options->GetBool("sd", false))
        return;
    options->SetBool("sd", lowResBox->IsChecked());
    // Saved before the main menu is made anew, as that replaces the scene this runs in.
    options->Save();
    // The friends panel holds pictures of the old resolution: made anew.
    game->ResetFriendlist();
    // A new main menu shows the new pictures, also over a running game
    // (opened from the pause menu): its events are kept as they happen.
    game->GoToMainMenu();
}

} // namespace VURN
