#pragma once
// Asks the server for login names that begin with what the player typed.
#include "BraskNetMessageObject.h"

namespace QOR {

class AskAutocompleteLoginMessage : public Brask::NetMessageObject {
public:
    explicit AskAutocompleteLoginMessage(const Brask::String& prefix = Brask::String());

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    Brask::String login; // the typed beginning
};

// "BRASK_AskAutocompleteLoginMessage"
extern const char* const AskAutocompleteLoginMessage_ClassName;

} // namespace QOR
