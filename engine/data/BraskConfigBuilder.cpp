/*
 * Moves finished children off the top of a reader's stack into a new container node, and checks
 * text for strict UTF-8 byte by byte. The readers pass as `from` the stack size they noted when
 * the container opened, so inner containers must be finished before the one around them.
 */
#include "BraskConfigBuilder.h"

#include <iterator>

namespace Brask {

Ptr<Config> ConfigBuilder::Sequence(Items& items, size_t from) {
    auto sequence = new ConfigSequence();
    Ptr<Config> node = Ptr<Config>::Adopt(sequence);
    sequence->items.assign(std::make_move_iterator(items.begin() + (ptrdiff_t)from),
                           std::make_move_iterator(items.end()));
    // The moved-from slots still count as elements until this cut. Those below `from` belong to
    // containers that are still open.
    items.resize(from);
    return node;
}

Config::Seq& ConfigBuilder::ItemsOf(ConfigSequence& sequence) { return sequence.items; }

ConfigMap& ConfigBuilder::NodesOf(ConfigMapping& mapping) { return mapping.nodes; }

Ptr<Config> ConfigBuilder::Mapping(Entries& entries, size_t from) {
    auto mapping = new ConfigMapping();
    Ptr<Config> node = Ptr<Config>::Adopt(mapping);
    ConfigMap::Entries& target = mapping->nodes.entries;
    target.assign(std::make_move_iterator(entries.begin() + (ptrdiff_t)from),
                  std::make_move_iterator(entries.end()));
    entries.resize(from);
    // The entries were written straight into the storage in reading order, so the map is not fit
    // for lookups until this has run.
    mapping->nodes.finishAppending();
    return node;
}

bool IsStrictUtf8(const char* text, size_t length) {
    auto p = reinterpret_cast<const unsigned char*>(text), end = p + length;
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // Continuation bytes, C0, C1 and F5 to FF cannot start a character and get width 0. For E2
        // 82 AC the width is 3, 82 passes the 80 to BF range and AC passes the loop.
        size_t width = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (width == 0 || (size_t)(end - p) < width)
            return false;
        // The second byte's range rules out overlong forms, surrogates and
        // values above U+10FFFF.
        unsigned char second = p[1];
        unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
        unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high)
            return false;
        for (size_t i = 2; i < width; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += width;
    }
    return true;
}

} // namespace Brask
