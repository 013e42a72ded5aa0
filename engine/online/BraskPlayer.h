#pragma once
// A player of an engine game session.
#include "BraskPlayerI.h"
#include "BraskPlayerID.h"
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskString.h"

namespace Brask {

class GameSession;

class Player : public BraskPlayerI, public RemoveSoftLinks {
public:
    explicit Player(GameSession* session = nullptr);
    ~Player() override = default;

    void SetGender(Gender value) override { gender = value; }
    Gender GetGender() const override { return gender; }
    String GetMsgName() const override { return name; }
    virtual void Update(float) {}
    virtual void SetActive(bool value) { active = value; }
    virtual SerializationResult Serialize(Serializer& serializer) { return id.Serialize(serializer); }
    virtual bool IsThisPlayer() const;
    virtual bool HasAI() const { return false; }
    virtual void RemoveAI() { aiRemoved = true; }
    virtual void SetResigned() { resigned = true; }

    PlayerID GetID() const { return id; }
    void SetID(PlayerID value) { id = value; self.AssignPtr(this); }
    const String& GetName() const { return name; }
    void SetName(const String& value) { name = value; }
    GameSession* GetSession() const { return session.get(); }

    int32_t userId = -1;
    bool local = true;
    bool active = false;
    bool aiRemoved = false;
    bool toBeReplacedByAI = false;
    bool replaced = false;
    bool leftSession = false;
    bool puppetMaster = false;
    bool resigned = false;
    int32_t aiValue = 0;

    // The localisation layer's default player factory: a new player for no
    // session, empty name, gender 0, no reference held. Never null.
    static BraskPlayerI* BraskCreatePlayer();
    int32_t replacedUserId = -1;

protected:
    PlayerID id;
    String name;
    Gender gender = GENDER_MALE;
    SoftLinkPtr<GameSession> session;
    SoftLinkPtr<Player> self;
};

} // namespace Brask
