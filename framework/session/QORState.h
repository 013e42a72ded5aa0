#pragma once
// A game-flow state of an event session. The session steps its current
// state every frame; an interactive state waits for the next game event,
// a non-interactive one does its own work in OneStep or drives the players
// that still have to act in it.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"

#include <cstdint>
#include <vector>

namespace Brask {
class GestureEvent;
}

namespace QOR {

class BaseGameEvent;
class Component;
class EventSession;
class Player;

class State : public Brask::RefCount {
public:
    struct PlayerProceedInfo {
        Brask::SoftLinkPtr<Player> player; // the session owns its players
        int32_t wait;   // milliseconds until the player is driven again
    };

    explicit State(EventSession* session);
    ~State() override;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    virtual void Init();
    virtual bool IsInteractive() { return false; }
    virtual void Update(float ms);
    virtual void OneStep(float) {}
    virtual void ProcessGameEvent(Brask::Ptr<BaseGameEvent>) {}
    virtual bool IsControlEventValid(Brask::Ptr<BaseGameEvent>) { return true; }
    virtual void ProcessControlEvent(Brask::Ptr<BaseGameEvent>) {}
    virtual void SetStateUI(bool) {}
    virtual void OnResume() {}
    virtual void OnLoadingFinished() {}
    virtual void Delay(float ms) { delay += ms; }
    virtual void Delay(int ms) { Delay((float)ms); }
    virtual void ResetDelay(float ms) { delay = ms; }
    virtual bool IsDelayed() { return delay > 0; }
    // User-interface gestures on components; true when handled.
    virtual bool ProcessSpecialEvent(Brask::Ptr<Component>, const Brask::GestureEvent*) { return false; }
    virtual bool ProcessEvent(Brask::Ptr<Component>, const Brask::GestureEvent*) { return false; }
    // Drives one player; the wait in ms before driving it again, 0 or less
    // when the player is done in this state.
    virtual int ProcessPlayer(Brask::Ptr<Player>) { return 0; }
    virtual bool IsProcessPlayerEnabledWhileLoading() { return false; }

    void AddPlayerToProceed(const Brask::Ptr<Player>& player);
    void PlayerProceeded(const Brask::Ptr<Player>& player);
    // True when the state had players to drive (its own step is skipped).
    bool ProcessPlayers(float ms);

    EventSession* GetSession() const { return session; }
    const std::vector<PlayerProceedInfo>& GetPlayersToProceed() const { return playersToProceed; }
    float GetDelay() const { return delay; }
    float GetSpeedFactor() const { return speedFactor; }
    bool IsEventBlocked() const { return eventBlock; }

    bool gesturesWaitForEvents = true;
    float delay = 0;
    float speedFactor = 1.0f;
    int32_t step = 0;
    int64_t value2 = 0;
    float eventBlockTimer = -999.0f;
    bool eventBlock = false;

protected:
    std::vector<PlayerProceedInfo> playersToProceed;
    EventSession* session;
};

extern const char* const State_ClassName;

} // namespace QOR
