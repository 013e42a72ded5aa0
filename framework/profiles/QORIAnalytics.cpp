#include "QORIAnalytics.h"

namespace QOR {

bool IAnalytics::IsTagEnabled(const char* name) const {
    if (!enabledTags)
        return true;
    for (const Brask::Ptr<Brask::Config>& entry : enabledTags->AsSeq())
        if (entry && entry->IsScalar() && entry->AsString() == name)
            return true;
    return false;
}

void IAnalytics::SetConfig(const Brask::Ptr<Brask::Config>& config) {
    enabledTags = config && config->IsSeq() ? config : nullptr;
}

} // namespace QOR
