/*
 * Changes just the type name: reading and writing come from TurnMessage, whose own name Is accepts
 * as well.
 */
#include "QOREndTurnMessage.h"

namespace QOR {

const char* const EndTurnMessage_ClassName = "BRASK_EndTurnMessage";
bool EndTurnMessage::_registeredInMessageFactory = false;

bool EndTurnMessage::Is(const char* className) const {
    return className == EndTurnMessage_ClassName || TurnMessage::Is(className);
}
const char* EndTurnMessage::GetQORClassName() const { return EndTurnMessage_ClassName; }

} // namespace QOR
