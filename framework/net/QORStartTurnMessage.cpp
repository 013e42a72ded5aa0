/*
 * Extends the turn message with a time and a reserve flag: Init and CreateDataConfig each run the
 * TurnMessage version first and then handle their own two keys in the same tree.
 */
#include "QORStartTurnMessage.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const StartTurnMessage_ClassName = "BRASK_StartTurnMessage";
bool StartTurnMessage::_registeredInMessageFactory = false;

bool StartTurnMessage::Is(const char* className) const {
    // Falls back to TurnMessage::Is, so a start-turn message also answers to
    // TurnMessage_ClassName.
    return className == StartTurnMessage_ClassName || TurnMessage::Is(className);
}
const char* StartTurnMessage::GetQORClassName() const { return StartTurnMessage_ClassName; }

void StartTurnMessage::Init(Brask::Config* tree) {
    TurnMessage::Init(tree);
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    // Without this test the default 0 would overwrite a time already set when the key is missing.
    if (data->HasKey("time"))
        time = data->GetValueAsInt("time", 0);
    MessageReading::ReadBool(*data, "reset_reserve", resetReserve);
}

Brask::Ptr<Brask::Config> StartTurnMessage::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = TurnMessage::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("time", (long long)time);
    out.AddScalar("reset_reserve", resetReserve);
    return tree;
}

} // namespace QOR
