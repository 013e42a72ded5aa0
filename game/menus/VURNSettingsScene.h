#pragma once
// The options overlay: a dimmed background and one framed window with a row
// of tab headers (sound, language when offered, replay speed, graphics) and
// one panel per tab. Its owner creates it once, adds it to the scene stack
// and then opens and closes it with SetSceneActive. Volumes and the frame
// rate are applied while a slider moves and saved when it is let go; profile
// values are stored when a dropdown entry is chosen; the low-resolution box
// and the language are applied by the OK buttons.
#include "BraskDataModules.h"
#include "QORScene.h"

#include <array>
#include <vector>

namespace QOR {
class Area;
class DownloadedLanguage;
class NotifCircle;
class Component;
class StringManager;
class UICheckBox;
class UIDropdown;
class UIScrollList;
class UITextArea;
} // namespace QOR

namespace VURN {

class ButtonRound;
class Label;
class LangDownloadPopup;
class LangPopup;
class LanguagesAdapter;
class SettingsTab;
class Slider;
class Window;

class SettingsScene : public QOR::Scene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "SettingsScene"

    // The pause between the first sound-volume change of a burst and its sample.
    static constexpr float kSampleDelayMs = 1100;

    // Builds, adds to the game's scene stack and opens a settings scene over
    // `parent`; with the language tab when opened from the main menu.
    static Brask::Ptr<SettingsScene> Show(QOR::Scene* parent, bool fromMainMenu);

    // Nothing visible is built before loadResources.
    SettingsScene(QOR::Scene* parent, bool languageTabOffered);
    ~SettingsScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool update(float ms) override;
    void loadResources() override;
    // The overlay built again for the root's new shape, as an opening at
    // that shape builds it; the open tab and the choices not yet stored stay.
    void LayOut() override;
    bool IsInputPaused() const override { return false; }
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;

    // Opens (fading in, pausing the parent) or closes the overlay; when
    // opening on the language tab, that tab is shown.
    void SetSceneActive(bool show, bool onLanguageTab);
    bool IsOpen() const { return open; }

    void ShowSoundSettings();
    void ShowLanguageSettings();
    void ShowGameSpeedSettings();
    void ShowGraphicsSettings();
    void HideAllTabs();
    // Copies the stored values into the controls that exist; the language
    // list selects the language in use.
    void InitValues();
    // Applies a frame rate at once; with save, stores the option too.
    void SetFPS(int fps, bool save);
    // The graphics OK: a changed low-resolution choice is saved and a new
    // main menu takes over, whichever menu opened the settings.
    void MakeGraphicSettingChanges();

    // ---- what tests and the owner read ----
    const std::vector<Brask::Ptr<SettingsTab>>& GetTabs() const { return tabs; }
    Window* GetWindow() const { return window.get(); }
    QOR::Area* GetDimLayer() const { return dimLayer.get(); }
    Slider* GetMusicSlider() const { return musicSlider.get(); }
    Slider* GetSoundSlider() const { return soundSlider.get(); }
    Slider* GetFpsSlider() const { return fpsSlider.get(); }
    Label* GetFpsLabel() const { return fpsLabel.get(); }
    QOR::UICheckBox* GetLowResBox() const { return lowResBox.get(); }
    Label* GetLowResLabel() const { return lowResLabel.get(); }
    QOR::UIDropdown* GetNotifDropdown() const { return notifDropdown.get(); }
    // 0 computer opponents, 1 turn-based online, 2 live online, 3 pass and play.
    QOR::UIDropdown* GetSpeedDropdown(int kind) const { return speedDropdowns[size_t(kind)].get(); }
    QOR::UIScrollList* GetLanguageList() const { return languageList.get(); }
    LanguagesAdapter* GetLanguageAdapter() const { return languageAdapter.get(); }
    // The OK button of a tab by its position in GetTabs.
    ButtonRound* GetOkButton(int tab) const;
    QOR::Area* GetPanel(int tab) const;
    // The holder of a panel's controls, scaled when the panel is short.
    QOR::Component* GetPanelContent(int tab) const;
    const Brask::String& GetPendingLanguage() const { return pendingLanguage; }
    bool IsSamplePending() const { return samplePending; }

private:
    enum TabKind { TAB_SOUND, TAB_LANGUAGE, TAB_SPEED, TAB_GRAPHICS, TAB_COUNT };

    Brask::String Text(const char* key) const;
    // The options' language ("EN" without options).
    static Brask::String StoredLanguage();
    // The position of a kind among the tabs; -1 for an absent language tab.
    int TabIndex(TabKind kind) const;
    TabKind KindAt(int index) const;
    // Releases the frame with everything in it, and the lists' layers.
    void TearDown();
    void BuildFrame();
    void BuildTabs();
    void ShowTab(TabKind kind);
    // As InitValues; with keepLanguageRow the list keeps its selected row.
    void InitValues(bool keepLanguageRow);
    // A panel below the tabs and its content holder of the given height
    // (0: as high as the panel).
    void BuildPanel(TabKind kind, float contentHeight, bool centreVertically);
    void BuildOkButton(TabKind kind);
    void BuildSoundPanel();
    void BuildSpeedPanel();
    void BuildGraphicsPanel();
    void BuildLanguagePanel();
    // A list container area for the dropdowns of one tab.
    QOR::Area* ListContainer(TabKind kind);
    Brask::Ptr<QOR::UITextArea> MakeCaption(const char* key, float width, float height);
    Brask::Ptr<QOR::UIDropdown> MakeDropdown(TabKind kind, const std::vector<std::array<const char*, 2>>& entries);
    Brask::Ptr<Slider> MakeSlider(QOR::Component& content, int minimum, int maximum, int step, float y);
    Brask::Ptr<Label> MakeLabelBelow(QOR::Component& content, const Slider& slider, const char* key);

    // Gesture steps, each true when it handled the gesture.
    bool HandleTabTap(Brask::GestureAccepter* accepter);
    bool HandleOk(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    bool HandleSliders(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    bool HandleSelection(Brask::GestureAccepter* accepter);
    // Saves the volumes of the sound tab when it exists.
    void SaveVolumes();
    // The language decision of an OK button: applies a new language and
    // rebuilds the main menu, or closes the settings.
    void ApplyLanguageOrClose();
    // A row chosen in the language list becomes the pending language.
    void SelectLanguageRow();
    // The "options closed" event. The closing sends the "fullscreen"
    // option; a language change reports full screen off.
    void TagOptionsExit(bool fullScreen);

    std::vector<Brask::Ptr<SettingsTab>> tabs;
    QOR::Scene* parentScene;
    Brask::Ptr<QOR::StringManager> texts;
    Brask::Ptr<QOR::Area> dimLayer;
    Brask::Ptr<Window> window;
    Brask::Ptr<Label> title;
    std::array<Brask::Ptr<QOR::Area>, TAB_COUNT> panels;
    std::array<Brask::Ptr<QOR::Component>, TAB_COUNT> panelContents;
    std::array<Brask::Ptr<QOR::Area>, TAB_COUNT> listContainers;
    std::array<Brask::Ptr<ButtonRound>, TAB_COUNT> okButtons;
    Brask::Ptr<Label> musicLabel;
    Brask::Ptr<Slider> musicSlider;
    Brask::Ptr<Label> soundLabel;
    Brask::Ptr<Slider> soundSlider;
    float sampleTimer = 0;
    bool samplePending = false;
    Brask::Ptr<QOR::UIScrollList> languageList;
    Brask::Ptr<LanguagesAdapter> languageAdapter;
    Brask::Ptr<Label> fpsLabel;
    Brask::Ptr<Slider> fpsSlider;
    Brask::Ptr<QOR::UICheckBox> lowResBox;
    Brask::Ptr<Label> lowResLabel;
    float screenWidth = 0;
    float screenHeight = 0;
    bool wide = false;
    bool languageTabOffered;
    Brask::String currentLanguage;
    Brask::String pendingLanguage;
    std::array<Brask::Ptr<QOR::UIDropdown>, 4> speedDropdowns;
    Brask::Ptr<QOR::UIDropdown> notifDropdown;
    std::vector<Brask::Ptr<QOR::UITextArea>> captions;
    bool open = false;
    // Asked before the resources loaded: open on the language tab once built.
    bool openOnLanguageTab = false;

    // ---- community language packs ----
public:
    // The pack provider's list, downloads and errors.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* provider) override;
    // Open (made once, refilled for the pack) the information and download popups.
    void DisplayLangPopup(QOR::DownloadedLanguage* pack);
    void DisplayLangDownloadPopup(QOR::DownloadedLanguage* pack);
    LangPopup* GetLangPopup() const { return langPopup.get(); }
    LangDownloadPopup* GetLangDownloadPopup() const { return langDownloadPopup.get(); }
    QOR::NotifCircle* GetLanguageMarker() const { return languageMarker.get(); }
    bool IsCurrentPackReloaded() const { return currentPackReloaded; }

private:
    // The rows: built-ins, the divider, the packs (or the loading row), and
    // the information row while a built-in language is in use.
    void BuildLanguageRows(bool afterListEvent);
    // Selects the row of `code`; without one, none (or English when asked).
    void SelectLanguage(const Brask::String& code, bool orEnglish = false);
    // The popups' closing; true when consumed.
    bool HandlePackPopups(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    // The language tab's red circle, made with the tabs: 1 when the pack
    // provider has an update for the language in use, else nothing.
    void BuildLanguageMarker();
    // The tab's marker: 1 or nothing; and the main menu's settings badge cleared.
    void SetLanguageMarker(int count);
    // The pack of the selected row, or null.
    QOR::DownloadedLanguage* SelectedPack() const;
    void ListenToPacks();
    Brask::Ptr<LangPopup> langPopup;
    Brask::Ptr<LangDownloadPopup> langDownloadPopup;
    Brask::Ptr<QOR::NotifCircle> languageMarker;
    bool currentPackReloaded = false;
};

} // namespace VURN
