/*
 * Lets a player pick a round of the running game and reloads the session from that point as a
 * spectator. The constructor turns the event list into round starts, which set the slider's size
 * and later give the number of events already seen. Send closes the current session before asking
 * for it again, so from then on each failure leads to EndInMenu or out of the session. A usable
 * answer is marked for spectating and handed to the game.
 */
#include "VURNReplayWindow.h"

#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNRoundsSlider.h"
#include "VURNShowSpectaterWindowHelper.h"
#include "VURNUIInfoDialog.h"

#include <algorithm>

namespace VURN {

const char* const ReplayWindow::CLASS_NAME = "ReplayWindow";
const char* const ReplayWindow::LAYOUT = "ComponentsConf/replay_window.yaml";

namespace {

// Gives null both for a missing part and for one of another class, so a changed layout leaves the
// pointer empty and callers must test it.
QOR::UITextButton* ReplayButtonPart(QOR::ComponentsLoader& loader, const char* name) {
    QOR::Component* part = loader.GetComponent(name);
    return part && part->Is(QOR::UITextButton::CLASS_NAME) ? static_cast<QOR::UITextButton*>(part) : nullptr;
}

// The map is not const because operator[] inserts a zero for a missing key. Without a slider the
// choice falls back to round 1, hence event 0.
int ChosenRoundStart(std::map<int, int>& roundStarts, const RoundsSlider* slider) {
    // Round 1 has no key of its own: it starts at event 0.
    return roundStarts[slider ? slider->GetCurrentValue() : 1];
}

} // namespace

ReplayWindow::ReplayWindow(QOR::ComponentsLoader* loader, QOR::StringManager* strings,
                           const std::vector<Brask::Ptr<Brask::BaseEvent>>& events, int playersCount, int round)
    : stringManager(strings), componentsLoader(loader), currentRound(round),
      request([this](Brask::Ptr<Brask::ConfigMapping> answer) { ProcessLoadData(answer); },
              [this] { EndInMenu("spectate_input_error"); }) {
    // Must come before PrepareComponents, which builds the slider from the number of round starts.
    roundStarts = GetRoundsEventsCount(events, playersCount);
    if (componentsLoader && stringManager)
        componentsLoader->SetStringManager(stringManager);
    PrepareComponents();
    GetGenericHotkeys().push_back(QOR::HotKey("reload", "generic", s3eKeyR, this, false, true));
    RegisterGenericHotkeys();
}

ReplayWindow::~ReplayWindow() = default;

bool ReplayWindow::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIWindow::Is(className);
}

std::map<int, int> ReplayWindow::GetRoundsEventsCount(const std::vector<Brask::Ptr<Brask::BaseEvent>>& events,
                                                      int playersCount) {
    std::map<int, int> starts{{0, 0}};
    int round = 1, turns = 0, players = playersCount, index = 0;
    for (const Brask::Ptr<Brask::BaseEvent>& event : events) {
        // Counted before the null test, so an empty entry still takes up a position and the starts
        // match places in the event list.
        ++index;
        if (!event)
            continue;
        const int type = (int)event->GetType();
        if (type == EVENT_RESIGN)
            --players;
        if (type != EVENT_END_TURN)
            continue;
        // Reached or passed: a resignation may leave more turns counted
        // than players still in the game.
        if (++turns >= players) {
            // The index already includes the closing event, so it is the zero-based position of
            // the next one. With two players and the events end, other, end, resign, end, round 2
            // starts at 3; the resignation lowers the limit to one, so round 3 starts at 5. The
            // result is {0: 0, 2: 3, 3: 5}.
            starts[++round] = index;
            turns = 0;
        }
    }
    return starts;
}

bool ReplayWindow::SetLoadConfigToSpectate(Brask::ConfigMapping& config, int eventsSeen) {
    if (!config.HasMap("settings")) {
        Brask::ConsoleLog::Error("Spectate", "the session's answer has no settings; back to the menu");
        if (Game* game = GetVURNGame())
            game->KickThisPlayerFromSession();
        return false;
    }
    config.Set("user_events_seen", eventsSeen);
    // Always as a watcher, also over a stored false: a replay loaded as a
    // player would show the game in the past and could still send moves.
    config.GetValue("settings")->AsMapping().Set("spectate", true);
    return true;
}

void ReplayWindow::PrepareComponents() {
    if (!componentsLoader)
        return;
    // Also run by the reload hotkey, so the old parts go first; otherwise a second load would add
    // to them.
    panel->RemoveAllChildren();
    componentsLoader->SetRootComponent(panel.get());
    Game* game = GetVURNGame();
    if (Brask::Ptr<QOR::StringManager> common = game ? game->GetCommonTexts() : nullptr)
        componentsLoader->SetStringManager(common.get());
    componentsLoader->Load(LAYOUT);
    componentsLoader->Resize(true);
    Enable();

    // The inherited close button is replaced only when the layout brings one, while the other two
    // become null if absent.
    if (QOR::UITextButton* close = ReplayButtonPart(*componentsLoader, "closeButton"))
        closeButton = close;
    cancelButton = ReplayButtonPart(*componentsLoader, "cancelBtn");
    sendButton = ReplayButtonPart(*componentsLoader, "sendBtn");
    for (QOR::UITextButton* button : {closeButton.get(), cancelButton.get(), sendButton.get()})
        if (button)
            button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // Created once and kept by this window's own pointer, so a reload puts the same slider into
    // the new area.
    if (!slider)
        slider = new RoundsSlider((int)roundStarts.size(), currentRound);
    if (QOR::Component* area = componentsLoader->GetComponent("sliderArea"))
        area->Add(Brask::Ptr<QOR::Component>(slider.get()));
}

void ReplayWindow::SetSize(float width, float height) {
    const float rounds = (float)roundStarts.size();
    // At width 2000, 20 rounds give a slider of 1400 and a window of 1680. With 3 rounds m stays
    // at 5, so the slider is 840 and the window takes its minimum of 1200. With 40 rounds m stops
    // at 35, giving 1600 and 1920.
    const float m = std::max(5.0f, std::min(rounds, 35.0f));
    const float sliderWidth = 0.7f * width / m * rounds;
    const float windowWidth = std::min(std::max(1.2f * sliderWidth, 0.6f * width), width);
    QOR::UIWindow::SetSize(windowWidth, height);
    if (componentsLoader)
        componentsLoader->Resize(true);
    if (slider && slider->GetParent()) {
        QOR::Component* area = slider->GetParent();
        slider->SetSize(sliderWidth, area->GetHeight());
        slider->SetPosition((area->GetWidth() - sliderWidth) / 2, 0);
    }
}

bool ReplayWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (cancelButton && sender == static_cast<Brask::GestureAccepter*>(cancelButton.get())) {
            // While an answer is awaited the press is consumed without closing, so it does not
            // reach the base window either.
            if (!loading)
                CloseWindow(true);
            return true;
        }
        if (sendButton && sender == static_cast<Brask::GestureAccepter*>(sendButton.get())) {
            Send();
            return true;
        }
    }
    return QOR::UIWindow::ProcessGesture(sender, event);
}

void ReplayWindow::Send() {
    Game* game = GetVURNGame();
    // Tested first because after EndInMenu the same button means leaving for the menu, and no new
    // request may start.
    if (connectionLost) {
        if (game)
            game->KickThisPlayerFromSession();
        return;
    }
    if (loading)
        return;
    Brask::NetClient* client = game ? game->GetNetClient() : nullptr;
    Brask::Ptr<GameSession> session = game ? game->GetVURNGameSession() : nullptr;
    if (!client || !session || !client->IsInSession() || !client->IsConnected()) {
        UIInfoDialog::CreateAndShow(GetParent(), ShowSpectatorWindowHelper::CommonText("spectate_rewind_offline"),
                                    true);
        return;
    }
    // Kept before the session is closed and its id set to 0, because ProcessLoadData compares the
    // answer with this number.
    requestedSessionId = session->GetSessionId().id;
    client->CloseSession();
    if (!request.Send(requestedSessionId, true, true)) {
        // The session is already closed at this point, so a request that could not be sent cannot
        // simply return to the game.
        EndInMenu("spectate_input_error");
        return;
    }
    session->SetSessionId(Brask::SessionId(0));
    loading = true;
    closeOnTap = false;
    for (QOR::UITextButton* button : {closeButton.get(), sendButton.get()})
        if (button)
            button->Disable();
}

void ReplayWindow::ProcessLoadData(Brask::Ptr<Brask::ConfigMapping> config) {
    const int reason = ShowSpectatorWindowHelper::IsSessionDataValid(config.get(), requestedSessionId);
    // A null answer also yields a nonzero reason, so the dereference further down is reached only
    // with a mapping.
    if (reason != 0) {
        request.HideWaiting();
        EndInMenu(ShowSpectatorWindowHelper::ReasonKey(reason));
        return;
    }
    // On false the player has already been sent to the menu, so nothing more is done here.
    if (!SetLoadConfigToSpectate(*config, ChosenRoundStart(roundStarts, slider.get())))
        return;
    if (Game* game = GetVURNGame())
        game->SetLoadDataConfig(config);
}

void ReplayWindow::EndInMenu(const char* reasonKey) {
    loading = false;
    // Switches Send over to its menu branch; the button must be enabled again as well, since Send
    // disabled it while waiting.
    connectionLost = true;
    if (sendButton) {
        sendButton->SetText(ShowSpectatorWindowHelper::CommonText("to_menu").c_str());
        sendButton->Enable();
    }
    UIInfoDialog::CreateAndShow(GetParent(), ShowSpectatorWindowHelper::CommonText(reasonKey), true);
}

void ReplayWindow::ProcessHotkey(const QOR::HotKey& key) {
    if (key.name == "reload")
        PrepareComponents();
}

} // namespace VURN
