#pragma once
// The engine's game session: its players in seat order, this device's
// player, the owning game and the online session id. The framework's event
// session derives from it and overrides the handlers.
#include "BraskBaseEvent.h"
#include "BraskPlayer.h"
#include "BraskSoftLink.h"

#include <vector>

namespace Brask {

class BaseGame;
class EventChatMessage;
class EventPlayerLeftSession;
class EventPlayerReplacedByAI;
class PlayerReplacedEvent;

class GameSession : public RefCount, public RemoveSoftLinks {
public:
    // Without a game: the one current now. The session id starts at 0.
    explicit GameSession(BaseGame* game = nullptr);
    ~GameSession() override;

    virtual bool Is(const char* className) const;
    virtual const char* GetQORClassName() const;
    virtual bool update(float) { return true; }
    virtual void ProcessEvent(Ptr<BaseEvent>) {}
    virtual void Init() {}
    virtual void Release() {}
    // False, and nothing added, for null or for an id already seated.
    virtual bool AddPlayer(Player* player);
    // The first entry holding that object, or with that id; none: nothing.
    virtual void RemovePlayer(const Ptr<Player>& player);
    virtual void RemovePlayer(PlayerID id);
    // Empties the list; this device's player is kept apart.
    virtual void RemoveAllPlayers();
    virtual Ptr<Player> GetPlayerByID(PlayerID id) const;
    virtual int GetPlayersCount() const { return (int)players.size(); }
    virtual Ptr<Player> GetPlayer(int index) const;
    virtual void ProcessUserReplacedWithAI(Ptr<EventPlayerReplacedByAI>) {}
    virtual void ProcessUserLeftSession(Ptr<EventPlayerLeftSession>) {}
    virtual void ProcessPlayerReplaced(Ptr<PlayerReplacedEvent>) {}
    virtual void ProcessChatMessage(Ptr<EventChatMessage>) {}
    virtual void SetThisPlayer(Player* player) { thisPlayer = player; }
    virtual Ptr<Player> GetThisPlayer() const { return thisPlayer; }
    virtual bool IsLoading() const { return false; }

    SessionId GetSessionId() const { return sessionId; }
    void SetSessionId(SessionId id) { sessionId = id; }
    BaseGame* GetGame() const { return game; }

    // Index of the first entry holding that object, -1 when absent.
    int GetPlayerIndex(const Player* player) const;
    // id + 1 while below the count, else 0; the copy has no owner.
    PlayerID GetNextPlayerID(const PlayerID& id) const;
    const std::vector<Ptr<Player>>& GetPlayers() const { return players; }

protected:
    BaseGame* game;
    SessionId sessionId = 0;
    std::vector<Ptr<Player>> players;
    Ptr<Player> thisPlayer;
};

extern const char* const GameSession_ClassName;

} // namespace Brask
