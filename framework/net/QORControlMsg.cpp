/*
 * Reads and writes remote-control commands and their responses on top of the engine's keys. Both
 * directions call the base first and then handle their own keys, and both stop early if the tree
 * is not a mapping. Nested data is shared with the tree by pointer, not copied.
 */
#include "QORControlMsg.h"

namespace QOR {

const char* const ControlMsg::CLASS_NAME = "QOR_ControlMsg";
const char* const ControlCommandMsg::CLASS_NAME = "QOR_ControlCommandMsg";
const char* const ControlResponseMsg::CLASS_NAME = "QOR_ControlResponseMsg";
bool ControlMsg::_registeredInMessageFactory = false;
bool ControlCommandMsg::_registeredInMessageFactory = false;
bool ControlResponseMsg::_registeredInMessageFactory = false;

bool ControlMsg::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

// Goes through ControlMsg, so a command also answers to the name of the control base.
bool ControlCommandMsg::Is(const char* className) const { return className == CLASS_NAME || ControlMsg::Is(className); }

void ControlCommandMsg::Init(Brask::Config* config) {
    ControlMsg::Init(config);
    if (!config || !config->IsMap())
        return;
    const Brask::ConfigMapping& map = config->AsMapping();
    // The key test keeps the old command when the key is absent; a plain read with an empty
    // default would erase it.
    if (map.HasKey("command"))
        command = map.GetValueAsString("command", "");
    if (map.HasKey("subCommand"))
        subCommand = map.GetValueAsString("subCommand", "");
    outputFormat = map.GetValueAsInt("outputFormat", outputFormat);
    // Unlike the text fields, customData does not survive a missing key: it becomes null, and the
    // mapping made by the constructor is dropped.
    customData = map.HasMap("customData") ? Brask::Ptr<Brask::ConfigMapping>(&map.GetValue("customData")->AsMapping())
                                          : nullptr;
}

Brask::Ptr<Brask::Config> ControlCommandMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = ControlMsg::CreateDataConfig(version);
    if (!tree || !tree->IsMap())
        return tree;
    Brask::ConfigMapping& map = tree->AsMapping();
    map.AddScalar("command", command);
    map.AddScalar("subCommand", subCommand);
    map.AddScalar("outputFormat", outputFormat);
    // Null after an Init without custom data, in which case the key is left out.
    if (customData)
        map.Add("customData", customData.get());
    return tree;
}

int ControlCommandMsg::ConvertOutputFormat(const Brask::String& text) {
    // toLower changes the string in place, so it works on a copy. "FULL" and "Full" give 1;
    // "fuller" or an empty text gives 0, because the whole word has to match.
    Brask::String lower = text;
    lower.toLower();
    return lower == "full" ? 1 : 0;
}

bool ControlResponseMsg::Is(const char* className) const {
    // The response derives straight from the engine's message, so it does not answer to
    // ControlMsg's name as a command does.
    return className == CLASS_NAME || Brask::NetMessageObject::Is(className);
}

void ControlResponseMsg::Init(Brask::Config* config) {
    Brask::NetMessageObject::Init(config);
    if (!config || !config->IsMap())
        return;
    const Brask::ConfigMapping& map = config->AsMapping();
    if (map.HasKey("command"))
        command = map.GetValueAsString("command", "");
    // Without a mapping under this key the earlier responseData stays, so a message that is read
    // into twice can still hold data from the first time.
    if (map.HasMap("responseData"))
        responseData = Brask::Ptr<Brask::ConfigMapping>(&map.GetValue("responseData")->AsMapping());
}

Brask::Ptr<Brask::Config> ControlResponseMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    if (!tree || !tree->IsMap())
        return tree;
    Brask::ConfigMapping& map = tree->AsMapping();
    map.AddScalar("command", command);
    if (responseData)
        map.Add("responseData", responseData.get());
    return tree;
}

} // namespace QOR
