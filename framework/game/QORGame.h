#pragma once
// The framework's game object as the event session uses it: the frame's
// event processing, the speed of the current state, loading a saved game,
// the achievements and profiles stores, and the remote-control message.
// The system scenes and the developer console come with their own work.
#include "BraskBaseGame.h"
#include "BraskGestureAccepter.h"
#include "BraskStringManager.h"
#include "QOREventSession.h"
#include "QORProfiles.h"
#include "FastDelegate.h"

#include <memory>
#include <vector>

namespace QOR {

class Achievements;
class Profile;
class Profiles;

class Game : public Brask::BaseGame {
public:
    // A per-frame delegate: called with the frame's milliseconds.
    typedef fastdelegate::FastDelegate1<float, void> FrameDelegate;

    // Makes the user-interface manager when none exists and becomes the
    // engine's gesture dispatcher.
    Game();
    ~Game() override;

    void init() override;
    // Keys reach the user-interface manager first.
    int ProcessKeyEvent(s3eKeyboardEvent* event) override;
    void OnKeyboardHeightChanged(float height) override;
    bool CloseVirtualKeyboard();
    // 0.7 on surfaces wider than 2000 pixels, else 1.
    float GetUIScaling() const;

    void AddFrameDelegate(const FrameDelegate& delegate) { frameDelegates.push_back(delegate); }
    void RemoveFrameDelegate(const FrameDelegate& delegate);

    // The first input-taking scene from the top with an accepter that
    // accepts the event; otherwise every such scene hears of the miss.
    Brask::GestureAccepter* GetGestureAccepter(float x, float y, const char* eventName);
    // To the scene the accepter was found in, unless it is paused.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event);
    Brask::GestureDispatcher* GetGestureDispatcher() const;
    // A prepared new session becomes the current one.
    void ActiveNewSession();

    // Multiplied into a correlated drag's offset.
    float dragOffsetScale = 1.0f;

    bool ProcessNetMessage(const Brask::NetMessage& message) override;
    void ProcessEvents(float ms) override;
    // The engine update runs at the current state's speed.
    bool update(float ms) override;

    virtual void OnSessionLoadingFinished() {}
    // The reconnecting scene belongs to the system scenes; the game object
    // only tracks what it waits for.
    virtual void ShowConnectionScene(bool waitForEvent, bool waitForSessionLoad);
    virtual void HideConnectionScene(bool keepWhileWaiting);
    virtual void OnConnectionLost();
    virtual Brask::Ptr<Brask::StringManager> GetStringManager(const Brask::String&) { return nullptr; }

    // Builds the game's session for a save name; null when it cannot.
    virtual Brask::Ptr<EventSession> CreateSessionForSave(const Brask::String&) { return nullptr; }
    // Makes a session of the save current and starts replaying its log.
    virtual bool LoadGameFromFile(const Brask::String& name);
    // The same, keeping only the events 0 to n.
    bool LoadGameFromFileWithEventsCnt(const Brask::String& name, int n);

    Brask::Ptr<Achievements> GetAchievements();
    Brask::Ptr<Profiles> GetProfiles() const { return profiles; }
    Brask::Ptr<Profile> GetActiveProfile() const;
    // The active profile's online account; null without a profile or account.
    Brask::Ptr<Brask::OnlineAccount> GetActiveProfileOnlineAccount() const;
    // The account server of the active profile's account; without an
    // account the production server (0), the only one this client selects.
    int GetActiveLoginServerIndex() const;
    void SetProfiles(const Brask::Ptr<Profiles>& value) { profiles = value; }

    // Set while a session is rebuilt from the server's data: the session's
    // events then go through the manager's ProcessEvent even while loading.
    bool IsReloadingSession() const { return reloadingSession; }
    void SetReloadingSession(bool value) { reloadingSession = value; }
    bool IsConnectionSceneWaitingForEvent() const { return connectionWaitsForEvent; }
    bool IsConnectionSceneWaitingForSessionLoad() const { return connectionWaitsForSessionLoad; }

protected:
    class Dispatcher;
    // Makes the game the gesture engine's dispatcher once one runs.
    void RegisterDispatcher();
    std::unique_ptr<Dispatcher> dispatcher;
    bool dispatcherRegistered = false;
    bool ownsUIManager = false;
    std::vector<FrameDelegate> frameDelegates;
    Brask::Ptr<Profiles> profiles;
    bool reloadingSession = false;
    bool connectionWaitsForEvent = false;
    bool connectionWaitsForSessionLoad = false;
};

// The running game when it is a framework game, otherwise null.
Game* GetQORGame();

} // namespace QOR
