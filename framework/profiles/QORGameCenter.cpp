#include "QORGameCenter.h"

namespace QOR {

const char* const GameCenter::CLASS_NAME = "GameCenter";

} // namespace QOR
