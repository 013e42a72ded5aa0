#pragma once
// The session a player is about to watch: its name and state, its rules,
// card set and speed, the players' portraits and a round picker. "Load"
// asks the server for the session in spectate mode and hands the answer to
// the game from the chosen round on, as the replay window does. Built in
// code from the server's answer to a load request.
#include "BraskNetPlayersInfo.h"
#include "QORLayoutBox.h"
#include "QORLobbyOnlineAccount.h"
#include "QORMultiplayerSession.h"
#include "QOROnlineSessionDescription.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "QORUIWindow.h"
#include "VURNSpectateRequest.h"

#include <map>
#include <vector>

namespace VURN {

class Avatar;
class RoundsSlider;
class SettingsButton;

class SpectatorWindow : public QOR::UIWindow {
public:
    static const char* const CLASS_NAME; // "SpectatorWindow"
    // More seats than a game has are not read.
    static constexpr size_t MAX_SEATS = 4;

    explicit SpectatorWindow(Brask::Ptr<Brask::ConfigMapping> config);
    ~SpectatorWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    void LoadSlots();
    void UpdatePlayersSlots();
    void CalcRoundsEvents();
    void InitComponents();
    Brask::Ptr<QOR::LobbyOnlineAccount> GetOnlineAccByUserID(int userId) const;
    int GetSessionID() const;
    // The answer of the load button's request: checked, then loaded from
    // the chosen round.
    void ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> config);

    // The portrait edge d = min((width - 160) / 4, 222).
    static float PortraitSize(float width);

    const std::vector<QOR::LobbySlot>& GetSlots() const { return slots; }
    const std::vector<Brask::Ptr<Avatar>>& GetAvatars() const { return avatars; }
    const std::map<int, int>& GetRoundStarts() const { return roundStarts; }
    QOR::UITextButton* GetTitleButton() const { return titleButton.get(); }
    QOR::UITextButton* GetStatusText() const { return statusText.get(); }
    QOR::UITextButton* GetLoadButton() const { return loadButton.get(); }
    QOR::UITextButton* GetSpectatorCloseButton() const { return spectatorCloseButton.get(); }
    SettingsButton* GetRulesButton() const { return rulesButton.get(); }
    SettingsButton* GetCardSetButton() const { return cardSetButton.get(); }
    SettingsButton* GetSpeedButton() const { return speedButton.get(); }
    RoundsSlider* GetSlider() const { return slider.get(); }
    QOR::Area* GetSlotsBackground() const { return slotsBackground.get(); }
    QOR::LayoutVBox* GetSettingsBox() const { return settingsBox.get(); }
    bool IsRequestPending() const { return request.IsPending(); }

private:
    void Load();
    void OnGiveUp();
    Brask::Ptr<QOR::UITextButton> MakeFrameButton(const char* key);
    Brask::Ptr<SettingsButton> AddSettingsButton(const Brask::String& caption, const Brask::String& icon);

    int requestedSessionId = -1;
    Brask::Ptr<Brask::ConfigMapping> sessionConfig;
    QOR::OnlineSessionDescription description;
    Brask::Ptr<Brask::NetPlayersInfo> playersInfo;
    std::vector<QOR::LobbySlot> slots;
    std::map<int, int> roundStarts;
    Brask::Ptr<QOR::UITextButton> titleButton;
    Brask::Ptr<QOR::UITextButton> statusText;
    Brask::Ptr<QOR::UITextButton> spectatorCloseButton;
    Brask::Ptr<QOR::UITextButton> loadButton;
    Brask::Ptr<QOR::LayoutVBox> settingsBox;
    Brask::Ptr<SettingsButton> rulesButton;
    Brask::Ptr<SettingsButton> cardSetButton;
    Brask::Ptr<SettingsButton> speedButton;
    Brask::Ptr<QOR::UITextArea> roundSelectLabel;
    Brask::Ptr<RoundsSlider> slider;
    Brask::Ptr<QOR::Area> slotsBackground;
    std::vector<Brask::Ptr<Avatar>> avatars;
    SpectateRequest request;
};

} // namespace VURN
