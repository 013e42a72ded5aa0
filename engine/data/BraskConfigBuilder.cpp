#include "BraskConfigBuilder.h"

#include <iterator>

namespace Brask {

Ptr<Config> ConfigBuilder::Sequence(Items& items, size_t from) {
    Ptr<ConfigSequence> sequence(new ConfigSequence());
    sequence->items.assign(std::make_move_iterator(items.begin() + (ptrdiff_t)from),
                           std::make_move_iterator(items.end()));
    items.resize(from);
    return Ptr<Config>(sequence);
}

Ptr<Config> ConfigBuilder::Mapping(Entries& entries, size_t from) {
    Ptr<ConfigMapping> mapping(new ConfigMapping());
    std::vector<ConfigMap::value_type>& target = mapping->nodes.entries;
    target.assign(std::make_move_iterator(entries.begin() + (ptrdiff_t)from),
                  std::make_move_iterator(entries.end()));
    entries.resize(from);
    mapping->nodes.finishAppending();
    return Ptr<Config>(mapping);
}

} // namespace Brask
