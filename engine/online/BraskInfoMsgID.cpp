#include "BraskInfoMsgID.h"

namespace Brask {

void InfoMsgID::Increase(int32_t eventId) {
    if (eventId > gameEventId)
        Set(eventId, 0);
    else if (eventId == gameEventId)
        ++order;
}

void InfoMsgID::Init(Config* tree) {
    if (!tree || !tree->IsMap())
        return;
    const ConfigMapping& mapping = tree->AsMapping();
    gameEventId = mapping.GetValueAsInt("info_game_event_id", gameEventId);
    order = mapping.GetValueAsInt("info_order", order);
}

Ptr<Config> InfoMsgID::CreateDataConfig(int) const {
    Ptr<ConfigMapping> tree(new ConfigMapping());
    tree->AddScalar("info_game_event_id", (int)gameEventId);
    tree->AddScalar("info_order", (int)order);
    return Ptr<Config>(tree.get());
}

} // namespace Brask
