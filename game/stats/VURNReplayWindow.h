#pragma once
// Watching an online game again from a chosen round: the game's events are
// cut into rounds, a rounds slider offers them, and "send" asks the server
// for the session again in spectate mode. When the session arrives, every
// event before the chosen round counts as seen and the game rebuilds the
// session from it. While it waits the window cannot be closed; a lost
// connection (or no answer within the request's limit) turns the send
// button into a way back to the main menu.
#include "BraskBaseEvent.h"
#include "QORComponentsLoader.h"
#include "QORHotKey.h"
#include "QORStringManager.h"
#include "QORUIWindow.h"
#include "VURNSpectateRequest.h"

#include <map>
#include <memory>
#include <vector>

namespace VURN {

class RoundsSlider;

class ReplayWindow : public QOR::UIWindow {
public:
    static const char* const CLASS_NAME; // "ReplayWindow"
    static const char* const LAYOUT;     // "ComponentsConf/replay_window.yaml"
    // The event types that close turns and leave seats.
    static constexpr int EVENT_END_TURN = 400004;
    static constexpr int EVENT_RESIGN = 400041;

    // Takes the loader over; `strings` may be null.
    ReplayWindow(QOR::ComponentsLoader* loader, QOR::StringManager* strings,
                 const std::vector<Brask::Ptr<Brask::BaseEvent>>& events, int playersCount, int currentRound);
    ~ReplayWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // N round entries, m = N within 5..35: the slider 0.7 x width / m x N,
    // the window 1.2 x the slider, at least 0.6 x width, at most width.
    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Control+R reloads the layout.
    void ProcessHotkey(const QOR::HotKey& key) override;
    bool IsFocusable() const override { return true; }

    // Round number -> index of its first event: {0 -> 0} and every later
    // round r under r (round 1 starts at 0 and has no key of its own). A
    // round ends with the end of turn that brings the turns of the round up
    // to the players still in the game; a resignation lowers that number.
    static std::map<int, int> GetRoundsEventsCount(const std::vector<Brask::Ptr<Brask::BaseEvent>>& events,
                                                   int playersCount);
    // "user_events_seen" = eventsSeen and "settings"/"spectate" true, so a
    // replay never enters the game as a player. Without "settings" the
    // player goes to the main menu; false then.
    static bool SetLoadConfigToSpectate(Brask::ConfigMapping& config, int eventsSeen);

    void PrepareComponents();
    // The session's answer: checked against the asked-for session, then
    // loaded from the chosen round.
    void ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> config);

    const std::map<int, int>& GetRoundStarts() const { return roundStarts; }
    RoundsSlider* GetSlider() const { return slider.get(); }
    QOR::UITextButton* GetSendButton() const { return sendButton.get(); }
    QOR::UITextButton* GetCancelButton() const { return cancelButton.get(); }
    bool IsLoading() const { return loading; }
    bool IsConnectionLost() const { return connectionLost; }
    QOR::ComponentsLoader* GetLoader() const { return componentsLoader.get(); }

private:
    void Send();
    // No answer, a closed connection or an answer that cannot be used: the
    // session was closed on this client, so only the main menu is left.
    void EndInMenu(const char* reasonKey);

    QOR::StringManager* stringManager;
    std::unique_ptr<QOR::ComponentsLoader> componentsLoader;
    std::map<int, int> roundStarts;
    Brask::Ptr<RoundsSlider> slider;
    Brask::Ptr<QOR::UITextButton> sendButton;
    Brask::Ptr<QOR::UITextButton> cancelButton;
    bool loading = false;
    bool connectionLost = false;
    int currentRound;
    int requestedSessionId = 0;
    SpectateRequest request;
};

} // namespace VURN
