#pragma once
// The game's detail of a session picked in the lobby (or in the pause
// menu's loading dialog): the framework's panel in the game's frame, the
// session's settings as large setting buttons (rules, card set, speed and,
// while open, start mode), the seats as avatars in a strip (in the
// players' colours with their leaders once the game runs), a replay button
// for finished games, the game's tooltips and questions. The drop action
// is never offered. Main thread only.
#include "QORLayoutBox.h"
#include "QORSessionDetail.h"
#include "VURNShowSpectaterWindowHelper.h"

namespace VURN {

class SettingsButton;

class VURNSessionDetail : public QOR::SessionDetail {
public:
    VURNSessionDetail(QOR::Scene* scene, QOR::LobbyData* data, QOR::MultiplayerSession* session);
    ~VURNSessionDetail() override;

    void SetSize(float width, float height) override;
    using QOR::SessionDetail::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void InitUI() override;
    void UpdateUIState() override;
    void UpdatePlayersSlots() override;
    QOR::Avatar* GetAvatar() override;
    void SetSlotType(int seat, SlotStatus status) override;
    QOR::ConfirmDialog* CreateKickConfirmDialog() override;
    QOR::ConfirmDialog* CreateDropConfirmDialog() override;
    void DisplayOwnerTooltip() override;
    void DisplayRequiredTooltip() override;
    void DisplayOptionalTooltip() override;
    void DisplayReservedTooltip() override;
    void DisplayClosedTooltip() override;
    void ShowProfileWindow(int userId) override;

    QOR::LayoutVBox* GetSettingsBox() const { return settingsBox.get(); }
    SettingsButton* GetRulesButton() const { return rulesButton.get(); }
    SettingsButton* GetCardSetButton() const { return cardSetButton.get(); }
    SettingsButton* GetSpeedButton() const { return speedButton.get(); }
    // None for running and finished sessions.
    SettingsButton* GetStartModeButton() const { return startModeButton.get(); }
    QOR::UITextButton* GetReplayButton() const { return replayButton.get(); }
    QOR::Area* GetSlotsBackground() const { return slotsBackground.get(); }
    ShowSpectatorWindowHelper& GetSpectatorHelper() { return spectatorHelper; }

private:
    Brask::String Setting(const char* key, const char* fallback) const;
    Brask::Ptr<SettingsButton> AddSettingsButton(const Brask::String& caption, const Brask::String& icon);
    void BuildSettingsBox();
    void BuildSlotsStrip();
    void LayoutSettingsBox(float width, float panelHeight, float s);
    void LayoutSlotsStrip(float width, float height, float s);
    // A one-entry tooltip of a seat type ("required", "closed", ...).
    void DisplaySlotTooltip(const char* type);
    // The tooltip of a setting button; false for any other sender.
    bool ShowSettingTooltip(Brask::GestureAccepter* sender);
    // The analytics tag of an action in the lobby.
    void TagAction(Brask::GestureAccepter* sender);
    void TagProfile();
    bool InLobby() const { return Lobby() != nullptr; }

    Brask::Ptr<QOR::LayoutVBox> settingsBox;
    Brask::Ptr<SettingsButton> rulesButton;
    Brask::Ptr<SettingsButton> cardSetButton;
    Brask::Ptr<SettingsButton> speedButton;
    Brask::Ptr<SettingsButton> startModeButton;
    Brask::Ptr<QOR::Area> slotsBackground;
    Brask::Ptr<QOR::UITextButton> replayButton;
    ShowSpectatorWindowHelper spectatorHelper;
};

} // namespace VURN
