#pragma once
// The players whose turn ends; the turn message under its own name.
#include "QORTurnMessage.h"

namespace QOR {

class EndTurnMessage : public TurnMessage {
public:
    using TurnMessage::TurnMessage;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;

    static bool _registeredInMessageFactory;
};

// "BRASK_EndTurnMessage"
extern const char* const EndTurnMessage_ClassName;

} // namespace QOR
