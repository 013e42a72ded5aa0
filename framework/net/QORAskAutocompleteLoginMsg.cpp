/*
 * Carries the typed beginning of a login name to the game service. The constructor stores the text
 * and sets the route, and the text travels as "_login" on top of the tree the base builds.
 */
#include "QORAskAutocompleteLoginMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const AskAutocompleteLoginMessage_ClassName = "BRASK_AskAutocompleteLoginMessage";
bool AskAutocompleteLoginMessage::_registeredInMessageFactory = false;

AskAutocompleteLoginMessage::AskAutocompleteLoginMessage(const Brask::String& prefix) : login(prefix) {
    SetRoutingDirectiveType(2);
    SetMessageServiceType("QorGame");
}

bool AskAutocompleteLoginMessage::Is(const char* className) const {
    return className == AskAutocompleteLoginMessage_ClassName || Brask::NetMessageObject::Is(className);
}
const char* AskAutocompleteLoginMessage::GetQORClassName() const { return AskAutocompleteLoginMessage_ClassName; }

// The base's Init is not called, so login is the only field taken from the tree. A tree that
// yields no mapping leaves it unchanged.
void AskAutocompleteLoginMessage::Init(Brask::Config* tree) {
    if (const Brask::ConfigMapping* data = MessageReading::Mapping(tree))
        MessageReading::ReadString(*data, "_login", login);
}

Brask::Ptr<Brask::Config> AskAutocompleteLoginMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    MessageReading::Written(tree).AddScalar("_login", login);
    return tree;
}

} // namespace QOR
