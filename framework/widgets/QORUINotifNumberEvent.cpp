/*
 * Gives the event one shared name pointer that identifies it to listeners.
 */
#include "QORUINotifNumberEvent.h"

namespace QOR {

const char* const UINotifNumberEvent::CLASS_NAME = "UINotifNumberEvent";

} // namespace QOR
