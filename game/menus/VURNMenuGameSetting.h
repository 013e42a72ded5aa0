#pragma once
// The new-game set-up on this device: a pass-and-play game or a game
// against the computer. A windowed sub-scene of the main menu with a title,
// three choices (rules variant, pass-and-play hand-over, card set), four
// seats on a players area and a start button. A tap on a seat opens the
// player setting view for it. Starting turns the seats and choices into a
// session configuration, stores it as the profile's settings file of the
// kind of game, and starts a new session from it; the next opening of the
// same kind reads that file back.
#include "BraskUtils.h"
#include "VURNBaseScene.h"

#include <array>
#include <functional>
#include <vector>

namespace QOR {
class UIDropdown;
}

namespace VURN {

class Button;
class ConfirmDialog;
class Label;
class MenuPlayerSettingView;
class MenuPlayerSlot;
class SessionConfig;

enum SettingVisualizationStyle : int32_t { SVSHidden = 0, SVSPassAndPlay = 1, SVSCustomGame = 2 };

class MenuGameSetting : public BaseScene {
public:
    static const char* const CLASS_NAME; // "MenuGameSetting"
    static const char* const PAP_SAVE;    // "settings/config_PaP"
    static const char* const CUSTOM_SAVE; // "settings/config_custom"
    static constexpr int kSeats = 4;

    explicit MenuGameSetting(QOR::Scene* parent);
    ~MenuGameSetting() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void loadResources() override;
    // Enables the start button while at least two seats are taken.
    bool update(float ms) override;
    void Resume() override;
    void Pause() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Closes an open choice list first; false while hidden. Saves nothing.
    bool OnBackButtonTapped() override;

    // Shows the scene for a kind of game (saved set-up or defaults), or
    // hides it.
    void SetVizStyle(SettingVisualizationStyle style);
    SettingVisualizationStyle GetVizStyle() const { return vizStyle; }

    // The record of the seats and choices; for a kind of game also written
    // to that kind's settings file.
    Brask::Ptr<SessionConfig> SaveSettings();
    Brask::Ptr<SessionConfig> GetSessionConfig() const;
    // Reads the settings file `path` (no extension) and applies it; false,
    // logged and with an empty record applied, when it cannot be read.
    bool LoadFromFile(const char* path);
    void LoadFromSessionConfig(Brask::Ptr<SessionConfig> config);

    // Colours of the other non-empty seats, in seat order, without 0.
    std::vector<Brask::Color> GetUsedColors(int slotNumber) const;
    // Seats 2 to 4 take distinct colours.
    void UpdateStartingColors();
    // Called by the player setting view's OK.
    void SetAvatarValues(int slotNumber, const Brask::String& avatarPath, Brask::Color color,
                         const Brask::String& name, bool useDefaultName, int level, bool isEmpty,
                         Brask::Gender gender);
    // Seat 1, 3 or 4; any other number is seat 2.
    Brask::Ptr<MenuPlayerSlot> GetPlayerByNumber(int slotNumber) const;
    void SetSlotsTapable(bool tapable);
    // The title and choices at the interface scale, the seats and the
    // start button laid out again for the window's shape.
    void Resize(float scale);
    // The window over the whole root, the choices, seats, start button and
    // the notice of the training opponent laid out for this shape as they
    // are when the set-up opens at it; the seats keep what sits there.
    void LayOut() override;

    // The first of green, yellow, red, blue that is not in `used`.
    static Brask::Color FirstFreeColor(const std::vector<Brask::Color>& used);

    // The source of the start sequence's seed; the clock by default.
    void SetSeedClock(std::function<unsigned int()> clock) { seedClock = std::move(clock); }

    Label* GetTitleLabel() const { return titleLabel.get(); }
    Button* GetStartButton() const { return startButton.get(); }
    QOR::Area* GetPlayersArea() const { return playersArea.get(); }
    QOR::UIDropdown* GetRulesDropdown() const { return rulesDropdown.get(); }
    QOR::UIDropdown* GetHotseatTypeDropdown() const { return hotseatTypeDropdown.get(); }
    QOR::UIDropdown* GetCardSetDropdown() const { return cardSetDropdown.get(); }
    MenuPlayerSettingView* GetPlayerSettingView() const { return playerSettingView.get(); }
    ConfirmDialog* GetTrainingInfoDialog() const { return trainingInfoDialog.get(); }

private:
    void BuildDropdowns(float width, float height);
    Brask::Ptr<QOR::UIDropdown> MakeDropdown(float x, float y);
    // True when the settings file `path` is present (and so applied, read
    // or not).
    bool LoadSaved(const Brask::String& path);
    void ShowPassAndPlay(const Brask::String& directory);
    void ShowCustomGame(const Brask::String& directory);
    void ShowTrainingNotice();
    void OpenPlayerSetting(MenuPlayerSlot& seat);
    void StartGame();
    static float TitleY();
    // The seats' size factor at this shape: the interface's, but with the
    // panel drawn at `scale` no taller than the room between the choices
    // and the window area's bottom.
    float SeatScale(float scale) const;
    // The seats' panel, the seats and the start button sized for SeatScale,
    // drawn at `scale` and resting on the window area's bottom.
    void LayOutSeats(float scale);
    void PlaceTrainingNotice();
    int OccupiedSeats() const;
    Brask::String Text(const char* key) const;

    SettingVisualizationStyle vizStyle = SVSHidden;
    Brask::Ptr<Label> titleLabel;
    Brask::Ptr<Button> startButton;
    Brask::Ptr<QOR::Area> playersArea;
    std::array<Brask::Ptr<MenuPlayerSlot>, kSeats> playerSlots;
    Brask::Ptr<MenuPlayerSettingView> playerSettingView;
    Brask::Ptr<QOR::UIDropdown> rulesDropdown;
    Brask::Ptr<QOR::UIDropdown> hotseatTypeDropdown;
    Brask::Ptr<QOR::UIDropdown> cardSetDropdown;
    Brask::Ptr<ConfirmDialog> trainingInfoDialog;
    Brask::Ptr<QOR::Area> listLayer;
    std::function<unsigned int()> seedClock;
};

} // namespace VURN
