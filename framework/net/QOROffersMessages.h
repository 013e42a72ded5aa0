#pragma once
// The game server's list of offers for the user. Its tree is a sequence of
// offer mappings, with no keys of the engine's base.
#include "BraskNetMessageObject.h"
#include "QOROffer.h"

namespace QOR {

class UserOffersMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_UserOffersMsg"
    static bool _registeredInMessageFactory;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Appends the offers of a sequence to those held.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    UserOffers offers;
};

} // namespace QOR
