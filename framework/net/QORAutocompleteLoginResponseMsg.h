#pragma once
// The server's login names for an autocomplete request, by user id.
#include "BraskNetMessageObject.h"

#include <map>

namespace QOR {

class AutocompleteLoginResponseMessage : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // Replaces the whole map.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    void SetLogins(const std::map<int, Brask::String>& names) { logins = names; }
    // In ascending user id order.
    const std::map<int, Brask::String>& GetLogins() const { return logins; }

    static bool _registeredInMessageFactory;

private:
    std::map<int, Brask::String> logins;
};

// "BRASK_AutocompleteLoginResponseMessage"
extern const char* const AutocompleteLoginResponseMessage_ClassName;

} // namespace QOR
