#pragma once
// One item of a game's statistics log. The caller builds it when an action's
// transaction is built; the transaction carries it so that undoing the
// action also takes the entry back.
#include "BraskRefCount.h"

namespace VURN {

class GameStatsItem : public Brask::RefCount {
public:
    GameStatsItem() = default;
    ~GameStatsItem() override = default;
};

} // namespace VURN
