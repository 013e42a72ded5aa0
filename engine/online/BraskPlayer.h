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
    // The id, the local flag and the name; the other flags stay behind.
    virtual SerializationResult Serialize(Serializer& serializer);
    virtual bool IsThisPlayer() const;
    virtual bool HasAI() const { return false; }
    virtual void RemoveAI() { aiRemoved = true; }
    virtual void SetResigned() { resigned = true; }

    PlayerID GetID() const { return id; }
    void SetID(PlayerID value) {
        id.id = value.id;
        id.owner = this;
    }
    const String& GetName() const { return name; }
    void SetName(const String& value) { name = value; }
    GameSession* GetSession() const { return session.get(); }
    GameSession* GetOwnerSession() const { return session.get(); }
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }

    // 0 until the framework pairs the seat with an online user.
    int32_t userId = 0;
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
    // The user paired with a replaced seat; 0 for none.
    int32_t replacedUserId = 0;

protected:
    PlayerID id;
    String name;
    Gender gender = GENDER_MALE;
    SoftLinkPtr<GameSession> session;
};

} // namespace Brask
