#pragma once
// The base of the per-session notices the client sends. The net client
// stamps each with the last game event it knew and an order number, so the
// server gets every notice once.
#include "BraskInfoMsgID.h"
#include "BraskNetMessageObject.h"

namespace QOR {

class InfoMessage : public Brask::NetMessageObject, public Brask::InfoMessageStamp {
public:
    // For the running game's current session.
    explicit InfoMessage(bool resend);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::NetMessageObject& GetStampedMessage() override { return *this; }
    void SetInfoMsgID(const Brask::InfoMsgID& id) override { infoMsgId = id; }
    const Brask::InfoMsgID& GetInfoMsgID() const { return infoMsgId; }

protected:
    Brask::InfoMsgID infoMsgId{0, 0};
};

// "BRASK_InfoMessage"
extern const char* const InfoMessage_ClassName;

} // namespace QOR
