/*
 * Walks down a configuration tree as an object asks for its fields. `current` is the node being
 * read and equals the top of `stack`, which holds the path from the root, while `key` names the
 * next value inside it. Opening a section sets the key, a transfer reads under it and closing
 * clears it. Opening a sequence or mapping steps down one level and closing steps back up, so
 * opens that succeed and closes must pair.
 */
#include "BraskConfigFormatter.h"

#include <cstdlib>

namespace Brask {

// The root is pushed even when null, so the stack is never empty; reads then report a formatter
// error.
BraskConfigFormatter::BraskConfigFormatter(Ptr<ConfigMapping> root) : current(root) {
    stack.push_back(current);
}

// A sequence as current node is refused too, so values inside one can be read only after
// OpenMapping has entered an item.
const ConfigMapping* BraskConfigFormatter::readable() const {
    if (key.isEmpty() || !current || !current->IsMap())
        return nullptr;
    return &current->AsMapping();
}

// A missing key is no error: the value becomes 0 and the result is OK. The cast to T does no range
// check, so 300 read into an unsigned char becomes 44.
template <typename T>
SerializationResult BraskConfigFormatter::readInt(T& value) {
    const ConfigMapping* map = readable();
    if (!map)
        return SERIALIZATION_FORMATTER_ERROR;
    value = (T)map->GetValueAsInt(key.c_str(), 0);
    return SERIALIZATION_OK;
}

SerializationResult BraskConfigFormatter::Transfer(bool& value, bool) {
    const ConfigMapping* map = readable();
    if (!map)
        return SERIALIZATION_FORMATTER_ERROR;
    value = map->GetValueAsBool(key.c_str(), false);
    return SERIALIZATION_OK;
}

SerializationResult BraskConfigFormatter::Transfer(char& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(unsigned char& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(short& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(unsigned short& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(int& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(unsigned int& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(long& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(unsigned long& v, bool) { return readInt(v); }
SerializationResult BraskConfigFormatter::Transfer(unsigned long long& v, bool) { return readInt(v); }

SerializationResult BraskConfigFormatter::Transfer(long long& value, bool) {
    const ConfigMapping* map = readable();
    if (!map)
        return SERIALIZATION_FORMATTER_ERROR;
    value = map->GetValueAsLLInt(key.c_str(), 0);
    return SERIALIZATION_OK;
}

SerializationResult BraskConfigFormatter::Transfer(float& value, bool) {
    const ConfigMapping* map = readable();
    if (!map)
        return SERIALIZATION_FORMATTER_ERROR;
    value = map->GetValueAsFloat(key.c_str(), 0.0f);
    return SERIALIZATION_OK;
}

SerializationResult BraskConfigFormatter::Transfer(double& value, bool) {
    const ConfigMapping* map = readable();
    if (!map)
        return SERIALIZATION_FORMATTER_ERROR;
    value = map->GetValueAsDouble(key.c_str(), 0.0);
    return SERIALIZATION_OK;
}

// Goes through double, so it carries no more than double precision. On failure the caller's value
// is left untouched.
SerializationResult BraskConfigFormatter::Transfer(long double& value, bool) {
    double narrow = 0;
    SerializationResult result = Transfer(narrow, false);
    if (result == SERIALIZATION_OK)
        value = narrow;
    return result;
}

SerializationResult BraskConfigFormatter::Transfer(String& value, bool) {
    const ConfigMapping* map = readable();
    if (!map)
        return SERIALIZATION_FORMATTER_ERROR;
    value = map->GetValueAsString(key.c_str(), "");
    return SERIALIZATION_OK;
}

SerializationResult BraskConfigFormatter::Transfer(Ptr<Config>& tree, bool writing) {
    if (writing)
        return SERIALIZATION_FORMATTER_ERROR;
    int length = 0;
    SerializationResult result = Transfer(length, false);
    if (result != SERIALIZATION_OK)
        return result;
    String bytes;
    if ((result = Transfer(bytes, false)) != SERIALIZATION_OK)
        return result;
    // Bytes that do not decode give SERIALIZATION_INVALID_DATA, apart from the formatter error for
    // a missing map. The caller's tree is replaced only after a successful load.
    Ptr<Config> loaded = Config::LoadFromBinaryString(bytes, Config::COMPRESSION_LZ4);
    if (!loaded)
        return SERIALIZATION_INVALID_DATA;
    tree = loaded;
    return SERIALIZATION_OK;
}

// A null name empties the key, and reads then fail until another section is opened.
SerializationResult BraskConfigFormatter::OpenSection(const char* name) {
    key = name ? name : "";
    return SERIALIZATION_OK;
}

SerializationResult BraskConfigFormatter::CloseSection(const char*) {
    key.reset();
    return SERIALIZATION_OK;
}

// Nothing is pushed when the name holds no sequence, so a failed open must not be followed by
// CloseSequence, which would pop the level above.
SerializationResult BraskConfigFormatter::OpenSequence(const char* name) {
    key = name ? name : "";
    if (!current || !current->IsMap() || !current->HasSeq(key.c_str()))
        return SERIALIZATION_FORMATTER_ERROR;
    current = current->AsMapping().GetValue(key.c_str());
    stack.push_back(current);
    // Lets an OpenMapping without a name enter the first item; CloseMapping then moves the key on.
    key = "_item_0";
    return SERIALIZATION_OK;
}

// An empty name keeps the key left by OpenSequence, CloseMapping or OpenSection. A key that starts
// with "_item_" picks an item of the current sequence by number, any other key a child mapping by
// name.
SerializationResult BraskConfigFormatter::OpenMapping(const char* name) {
    if (name && *name)
        key = name;
    if (key.StartsWith("_item_")) {
        // The prefix is 6 characters long, so "_item_12" gives 12.
        int index = std::atoi(key.c_str() + 6);
        if (!current || !current->IsSeq() || index < 0)
            return SERIALIZATION_FORMATTER_ERROR;
        const Config::Seq& items = current->AsSeq();
        // An index past the end is not an error: with 2 items, "_item_2" pushes a null node. Reads
        // inside it fail, and the matching CloseMapping takes it off again.
        current = index < (int)items.size() ? items[(size_t)index] : Ptr<Config>();
        stack.push_back(current);
        return SERIALIZATION_OK;
    }
    if (!current || !current->IsMap() || !current->HasMap(key.c_str()))
        return SERIALIZATION_FORMATTER_ERROR;
    current = current->AsMapping().GetValue(key.c_str());
    stack.push_back(current);
    return SERIALIZATION_OK;
}

void BraskConfigFormatter::pop() {
    // The root stays: unbalanced closes cannot empty the path.
    if (stack.size() > 1)
        stack.pop_back();
    current = stack.back();
}

// Back in a sequence, the key is set to the item after the one just left, so leaving items[0]
// gives "_item_1". After the last item the key points past the end, which OpenMapping accepts. In
// a parent mapping the key stays empty.
SerializationResult BraskConfigFormatter::CloseMapping() {
    key.reset();
    // Copied before pop(), which drops the stack's entry; the search below needs the node to find
    // its position.
    Ptr<Config> left = stack.back();
    pop();
    if (current && current->IsSeq() && stack.size() > 0) {
        const Config::Seq& items = current->AsSeq();
        for (size_t p = 0; p < items.size(); ++p)
            if (items[p] == left) {
                key = String::Format("_item_%zu", p + 1);
                break;
            }
    }
    return SERIALIZATION_OK;
}

// Leaves the key empty, so the next field needs its own OpenSection or a name.
SerializationResult BraskConfigFormatter::CloseSequence() {
    key.reset();
    pop();
    return SERIALIZATION_OK;
}

} // namespace Brask
