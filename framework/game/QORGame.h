#pragma once
// The framework's game object as the event session uses it: the frame's
// event processing, the speed of the current state, loading a saved game,
// the achievements and profiles stores, and the remote-control message.
// The system scenes and the developer console come with their own work.
#include "BraskBaseGame.h"
#include "BraskStringManager.h"
#include "QOREventSession.h"
#include "QORProfiles.h"

namespace QOR {

class Achievements;
class Profile;
class Profiles;

class Game : public Brask::BaseGame {
public:
    Game();
    ~Game() override;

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
    void SetProfiles(const Brask::Ptr<Profiles>& value) { profiles = value; }

    // Set while a session is rebuilt from the server's data: the session's
    // events then go through the manager's ProcessEvent even while loading.
    bool IsReloadingSession() const { return reloadingSession; }
    void SetReloadingSession(bool value) { reloadingSession = value; }
    bool IsConnectionSceneWaitingForEvent() const { return connectionWaitsForEvent; }
    bool IsConnectionSceneWaitingForSessionLoad() const { return connectionWaitsForSessionLoad; }

protected:
    Brask::Ptr<Profiles> profiles;
    bool reloadingSession = false;
    bool connectionWaitsForEvent = false;
    bool connectionWaitsForSessionLoad = false;
};

// The running game when it is a framework game, otherwise null.
Game* GetQORGame();

} // namespace QOR
