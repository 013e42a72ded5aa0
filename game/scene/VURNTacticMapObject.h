#pragma once
// The tactic's place on a tableau: a pile place whose stored card is
// always the tactic the session records for the owner.
#include "VURNMultiMapObject.h"

namespace VURN {

class TacticMapObject : public MultiMapObject {
public:
    explicit TacticMapObject(QOR::Component* ownerComponent);
    ~TacticMapObject() override;

    // The owner's current tactic; null when he has none.
    MyCard* GetStoredCard() const override;
};

} // namespace VURN
