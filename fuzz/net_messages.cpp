// A typed message read from a hostile tree: the first byte chooses one of
// the registered message types, the rest is the tree as JSON. The message
// reads it and writes itself, and a new message of the type reads what it
// wrote; every registration function of the framework and the game adds its
// types here.
#include "FuzzSupport.h"

#include "BraskMessageFactory.h"
#include "QORNetMessages.h"
#include "QOROffersMessages.h"
#include "QORUserNotificationMessages.h"
#include "VURNGameMessages.h"

#include <cstring>

namespace {

const std::vector<Brask::String>& TypeNames() {
    static const std::vector<Brask::String> names = [] {
        QOR::RegisterNetMessages();
        VURN::RegisterGameMessages();
        return Brask::MessageFactory::GetInstance()->GetRegisteredTypeNames();
    }();
    return names;
}

// What a type may write besides a mapping: the user-notification message
// writes nothing while it holds no data, and the offers list is a sequence.
bool MayWriteNothing(const char* type) { return std::strcmp(type, QOR::UserNotificationDataMessage::CLASS_NAME) == 0; }
bool WritesSequence(const char* type) { return std::strcmp(type, QOR::UserOffersMsg::CLASS_NAME) == 0; }

void CheckWritten(const char* type, const Brask::Ptr<Brask::Config>& written) {
    if (!written) {
        fuzz::Check(MayWriteNothing(type), "a message writes nothing");
        return;
    }
    if (WritesSequence(type))
        fuzz::Check(written->IsSeq(), "a list message writes no sequence");
    else
        fuzz::Check(written->IsMap(), "a message writes no mapping");
}

Brask::Ptr<Brask::NetMessageObject> NewMessage(const Brask::String& type) {
    return Brask::Ptr<Brask::NetMessageObject>(Brask::MessageFactory::GetInstance()->CreateMessage(type));
}

// Each type's own written form; a type that writes nothing when new writes
// what it read from an empty mapping.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    const std::vector<Brask::String>& names = TypeNames();
    for (size_t i = 0; i < names.size() && i < 256; ++i) {
        Brask::Ptr<Brask::NetMessageObject> message = NewMessage(names[i]);
        if (!message)
            continue;
        Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
        if (!written) {
            Brask::Ptr<Brask::ConfigMapping> empty(new Brask::ConfigMapping());
            message->Init(empty.get());
            written = message->CreateDataConfig(350);
        }
        Brask::String json;
        if (!written || !written->SaveAsJsonString(json, false))
            json = "{}";
        fuzz::WriteSeed(folder, names[i].c_str(), std::string(1, char(i)) + json.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    TypeNames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<Brask::String>& names = TypeNames();
    if (size < 1 || size > (1u << 16) || names.empty())
        return 0;
    Brask::Ptr<Brask::Config> tree =
        Brask::Config::LoadFromJsonString(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const Brask::String& type = names[data[0] % names.size()];
    Brask::Ptr<Brask::NetMessageObject> message = NewMessage(type);
    fuzz::Check(message.get() != nullptr, "a registered type makes no message");
    message->Init(tree.get());
    Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
    CheckWritten(type.c_str(), written);
    if (!written)
        return 0;
    Brask::Ptr<Brask::NetMessageObject> back = NewMessage(type);
    back->Init(written.get());
    Brask::Ptr<Brask::Config> again = back->CreateDataConfig(350);
    fuzz::Check(again.get() != nullptr, "a message that read a written form writes nothing");
    CheckWritten(type.c_str(), again);
    return 0;
}
