#pragma once
// Reading helpers of the framework's messages: a received tree is read only
// where it has the expected kind, and a key that is missing leaves its
// field as it was. Values of the wrong kind read as the tree converts them.
// The few messages that read each key without a presence test read a tree
// of another kind as a mapping without keys (KeysOf).
#include "BraskConfig.h"

#include <cstdint>

namespace QOR::MessageReading {

// The tree as a mapping, or null for none or another kind.
inline const Brask::ConfigMapping* Mapping(Brask::Config* tree) {
    return tree && tree->IsMap() ? &tree->AsMapping() : nullptr;
}

// The tree as the mapping its keys are read from: a tree of another kind
// holds none of them. `tree` is not null.
inline Brask::Ptr<Brask::ConfigMapping> KeysOf(Brask::Config* tree) {
    return tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping())
                         : Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping());
}

inline void ReadInt(const Brask::ConfigMapping& tree, const char* key, int32_t& field) {
    if (tree.HasKey(key))
        field = tree.GetValueAsInt(key, 0);
}

inline void ReadLLInt(const Brask::ConfigMapping& tree, const char* key, int64_t& field) {
    if (tree.HasKey(key))
        field = tree.GetValueAsLLInt(key, 0);
}

inline void ReadBool(const Brask::ConfigMapping& tree, const char* key, bool& field) {
    if (tree.HasKey(key))
        field = tree.GetValueAsBool(key, false);
}

inline void ReadString(const Brask::ConfigMapping& tree, const char* key, Brask::String& field) {
    if (tree.HasKey(key))
        field = tree.GetValueAsString(key, "");
}

// The mapping a message writes its keys into: the base class's own.
inline Brask::ConfigMapping& Written(const Brask::Ptr<Brask::Config>& tree) { return tree->AsMapping(); }

} // namespace QOR::MessageReading
