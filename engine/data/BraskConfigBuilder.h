#pragma once
// What the readers of the text and binary forms use to build trees fast:
// children gather on one stack per reader, and a finished container takes
// its own from the top of that stack in one exact-size allocation.
#include "BraskConfig.h"

#include <vector>

namespace Brask {

struct ConfigBuilder {
    using Items = std::vector<Ptr<Config>>;
    using Entries = std::vector<ConfigMap::value_type>;

    // A new sequence of items[from..], which are removed from the stack.
    static Ptr<Config> Sequence(Items& items, size_t from);
    // A new mapping of entries[from..] in key order (of equal keys the last
    // stays), which are removed from the stack.
    static Ptr<Config> Mapping(Entries& entries, size_t from);
    // The containers themselves, for readers that know their counts.
    static Config::Seq& ItemsOf(ConfigSequence& sequence);
    static ConfigMap& NodesOf(ConfigMapping& mapping);
};

// True for strict UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF; what the YAML reader accepts and what reads back as written.
bool IsStrictUtf8(const char* text, size_t length);

// libyaml takes a key only while it is shorter than this many characters
// from its opening quote to its colon, all on one line. The JSON reader
// leaves longer keys (counted in bytes) to the YAML reader, and the JSON
// writer writes none, so that what it writes always reads back.
constexpr size_t kYamlSimpleKeyLimit = 1024;

// The length of the character at p (0 for most) that libyaml reads
// otherwise than JSON when it stands raw in a string: DEL, the C1 controls
// and U+FFFE and U+FFFF, which it refuses, and NEL, U+2028 and U+2029, which
// are line breaks to it. The JSON writer escapes these, so that what it
// writes reads back the same through either reader.
size_t YamlDiffersRawAt(const unsigned char* p, const unsigned char* end);

// Reads a JSON text with RapidJSON into a tree of string scalars, as the
// YAML reader would read it: numbers keep their text, true, false and null
// become those words, text stops at its first NUL byte, of repeated keys the
// last stays. Null when the text is not plain JSON (a syntax error, text
// that is not UTF-8, nesting beyond Config::kMaxDepth, no value at all);
// the caller then reads it as YAML, which decides what such a text gives.
Ptr<Config> ReadJsonTree(const char* text, size_t length);

} // namespace Brask
