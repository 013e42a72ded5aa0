/*
 * Carries each player's score and final age in the result message as two extra keys in the
 * engine's config map. CreatePlayerStat supplies the record type that knows these keys, Init reads
 * them and CreateDataConfig writes them. RegisterGameMessages ties the message class to its type
 * name.
 */
#include "VURNFinalizeGameSessionMessage.h"

#include "BraskMessageFactory.h"
#include "VURNGameMessages.h"

namespace VURN {

const char* const VURNFinalizeGameSessionMessage_ClassName = "VURN_VURNFinalizeGameSessionMessage";
bool VURNFinalizeGameSessionMessage::_registeredInMessageFactory = false;

void VURNPlayerStat::Init(Brask::Config* tree) {
    Brask::PlayerStat::Init(tree);
    // The engine's part has already run on the tree by now; without a mapping, both fields keep
    // their values.
    if (!tree || !tree->IsMap())
        return;
    const Brask::ConfigMapping& mapping = tree->AsMapping();
    // The key is tested first so that a missing one keeps the current score instead of resetting
    // it to 0.
    if (mapping.HasKey("score"))
        score = mapping.GetValueAsInt("score", 0);
    if (mapping.HasKey("finalAge"))
        finalAge = mapping.GetValueAsInt("finalAge", 4);
}

Brask::Ptr<Brask::Config> VURNPlayerStat::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::PlayerStat::CreateDataConfig(version);
    Brask::ConfigMapping& mapping = tree->AsMapping();
    // A key that the engine's part has already written is left alone and not added twice.
    if (!mapping.HasKey("score"))
        mapping.AddScalar("score", (int)score);
    if (!mapping.HasKey("finalAge"))
        mapping.AddScalar("finalAge", (int)finalAge);
    return tree;
}

VURNFinalizeGameSessionMessage::VURNFinalizeGameSessionMessage() { SetMessageServiceType("VURNGame"); }

bool VURNFinalizeGameSessionMessage::Is(const char* className) const {
    // This compares addresses, not text, so a caller must pass the constant itself; an equal
    // string stored elsewhere may not match.
    return className == VURNFinalizeGameSessionMessage_ClassName || QOR::FinalizeGameSessionMessage::Is(className);
}

const char* VURNFinalizeGameSessionMessage::GetQORClassName() const { return VURNFinalizeGameSessionMessage_ClassName; }

Brask::Ptr<Brask::PlayerStat> VURNFinalizeGameSessionMessage::CreatePlayerStat() {
    return Brask::Ptr<Brask::PlayerStat>(new VURNPlayerStat());
}

// The game's typed messages; their registration lives beside them.
void RegisterGameMessages() {
    Brask::RegisterMessageClass<VURNFinalizeGameSessionMessage>(VURNFinalizeGameSessionMessage_ClassName);
}

} // namespace VURN
