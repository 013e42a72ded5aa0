/*
 * Carries login names keyed by user id, held as a sorted map and sent as a nested mapping under
 * "_logins".
 */
#include "QORAutocompleteLoginResponseMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const AutocompleteLoginResponseMessage_ClassName = "BRASK_AutocompleteLoginResponseMessage";
bool AutocompleteLoginResponseMessage::_registeredInMessageFactory = false;

bool AutocompleteLoginResponseMessage::Is(const char* className) const {
    return className == AutocompleteLoginResponseMessage_ClassName || Brask::NetMessageObject::Is(className);
}
const char* AutocompleteLoginResponseMessage::GetQORClassName() const {
    return AutocompleteLoginResponseMessage_ClassName;
}

void AutocompleteLoginResponseMessage::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    // Tested before the clear: a tree without a mapping keeps the old names, while a mapping
    // without "_logins" empties them.
    if (!data)
        return;
    logins.clear();
    if (!data->HasMap("_logins"))
        return;
    // Keys arrive as text and are turned into numbers. Two keys that give the same number share
    // one entry, and the later one wins. A null value becomes an empty name.
    for (const auto& [key, value] : data->GetValueAsMap("_logins"))
        logins[key.getAsInt()] = value ? value->AsString() : Brask::String();
}

Brask::Ptr<Brask::Config> AutocompleteLoginResponseMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::Ptr<Brask::ConfigMapping> names(new Brask::ConfigMapping());
    // User id 42 is written under the key "42", which Init turns back into 42.
    for (const auto& [userId, login] : logins)
        names->AddScalar(Brask::String::Format("%d", userId).c_str(), login);
    MessageReading::Written(tree).Add("_logins", names.get());
    return tree;
}

} // namespace QOR
