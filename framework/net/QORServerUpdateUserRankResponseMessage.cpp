/*
 * Carries one config tree inside the message's main section: Init keeps a handle to it,
 * GetUpdateConfig hands it out and CreateDataConfig hangs it back under the same key, without
 * looking into it.
 */
#include "QORServerUpdateUserRankResponseMessage.h"

namespace QOR {

const char* const ServerUpdateUserRankResponseMessage_ClassName = "BRASK_ServerUpdateUserRankResponseMessage";
bool ServerUpdateUserRankResponseMessage::_registeredInMessageFactory = false;

bool ServerUpdateUserRankResponseMessage::Is(const char* className) const {
    return className == ServerUpdateUserRankResponseMessage_ClassName || Brask::NetMessageObject::Is(className);
}

const char* ServerUpdateUserRankResponseMessage::GetQORClassName() const {
    return ServerUpdateUserRankResponseMessage_ClassName;
}

Brask::Ptr<Brask::Config> ServerUpdateUserRankResponseMessage::GetUpdateConfig() const {
    // Each call without a tree makes a fresh mapping, so entries a caller adds to it do not reach
    // the message; SetUpdateConfig is the way to store one.
    return updateConfig ? updateConfig : Brask::Ptr<Brask::Config>(new Brask::ConfigMapping());
}

} // namespace QOR

namespace QOR {

void ServerUpdateUserRankResponseMessage::Init(Brask::Config* tree) {
    if (!tree || !tree->IsMap())
        return;
    Brask::NetMessageObject::Init(tree);
    Brask::Config* main = GetMainConfig(tree, false);
    // Without the key, a tree set earlier stays.
    if (main->IsMap() && main->AsMapping().HasKey("updateConfig"))
        updateConfig = main->AsMapping().GetValue("updateConfig");
}

Brask::Ptr<Brask::Config> ServerUpdateUserRankResponseMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::Config* main = GetMainConfig(tree.get(), true);
    main->AsMapping().Add("updateConfig", updateConfig.get());
    return tree;
}

} // namespace QOR
