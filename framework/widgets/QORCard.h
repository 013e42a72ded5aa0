#pragma once
// The framework's card component with its facing; game messages name a
// card by its message name.
#include "QORComponent.h"

namespace QOR {

class Card : public Component {
public:
    enum Facing { FACE_UP = 0, FACE_DOWN = 1, FACE_OWNER = 2 };

    virtual void SetFacing(Facing value) { facing = value; }
    Facing GetFacing() const { return facing; }
    bool IsFaceUp() const { return facing == FACE_UP; }

protected:
    Facing facing = FACE_UP;
};

} // namespace QOR
