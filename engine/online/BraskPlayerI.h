#pragma once
// What the localisation layer asks of a player: a gender for pronouns and
// word forms, and the name shown in messages. Counted like every shared
// engine object; Brask::Player is the engine's implementation.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "BraskUtils.h"

namespace Brask {

class BraskPlayerI : public RefCount {
public:
    ~BraskPlayerI() override = default;
    virtual void SetGender(Gender gender) = 0;
    // 0 male, 1 female, 2 unknown.
    virtual Gender GetGender() const = 0;
    virtual String GetMsgName() const = 0;
};

} // namespace Brask
