#pragma once
// Shared pieces of the typed-message harnesses: the input as a tree, and
// every reader of a list of message types run on it.
#include "FuzzSupport.h"

#include "BraskMessageFactory.h"

namespace fuzz {

// The input read as a tree in the binary form; null when it is none.
inline Brask::Ptr<Brask::Config> MessageTree(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return nullptr;
    return Brask::Config::LoadFromBinaryString(Brask::String(reinterpret_cast<const char*>(data), (int)size),
                                               Brask::Config::COMPRESSION_NONE);
}

// The messages' written trees as seeds "message-1", "message-2", ….
inline void WriteMessageSeeds(const std::filesystem::path& folder,
                              std::initializer_list<Brask::NetMessageObject*> messages) {
    int n = 0;
    for (Brask::NetMessageObject* message : messages)
        WriteSeed(folder, "message-" + std::to_string(++n), BinaryOf(*message->CreateDataConfig(350)));
}

// Each type's reader takes the tree; what it wrote must read back to the
// same written form.
template <size_t N>
void CheckMessageReaders(const char* const (&types)[N], Brask::Config* tree) {
    Brask::Ptr<Brask::MessageFactory> factory = Brask::MessageFactory::GetInstance();
    for (const char* type : types) {
        Brask::Ptr<Brask::NetMessageObject> message(factory->CreateAndInitMessage(type, tree));
        Check(message.get() != nullptr, "a message type is not registered");
        Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
        Brask::Ptr<Brask::NetMessageObject> back(factory->CreateAndInitMessage(type, written.get()));
        Check(BinaryOf(*back->CreateDataConfig(350)) == BinaryOf(*written), "a message reads back differently");
    }
}

} // namespace fuzz
