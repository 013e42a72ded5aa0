// A typed message read from a hostile tree: the first byte chooses one of
// the registered message types, the rest is the tree as JSON. The message
// reads it, writes itself, and reads what it wrote; every registration
// function of the framework and the game adds its types here.
#include "FuzzSupport.h"

#include "BraskMessageFactory.h"
#include "QORNetMessages.h"
#include "VURNGameMessages.h"

namespace {

const std::vector<Brask::String>& TypeNames() {
    static const std::vector<Brask::String> names = [] {
        QOR::RegisterNetMessages();
        VURN::RegisterGameMessages();
        return Brask::MessageFactory::GetInstance()->GetRegisteredTypeNames();
    }();
    return names;
}

// Each type's own written form.
void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    const std::vector<Brask::String>& names = TypeNames();
    for (size_t i = 0; i < names.size() && i < 256; ++i) {
        Brask::Ptr<Brask::NetMessageObject> message(Brask::MessageFactory::GetInstance()->CreateMessage(names[i]));
        Brask::String json;
        if (message && message->CreateDataConfig(350)->SaveAsJsonString(json, false))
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
    Brask::Ptr<Brask::NetMessageObject> message(
        Brask::MessageFactory::GetInstance()->CreateMessage(names[data[0] % names.size()]));
    fuzz::Check(message.get() != nullptr, "a registered type makes no message");
    message->Init(tree.get());
    Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
    fuzz::Check(written && written->IsMap(), "a message writes no mapping");
    message->Init(written.get());
    fuzz::Check(message->CreateDataConfig(350).get() != nullptr, "a message that read its own form writes nothing");
    return 0;
}
