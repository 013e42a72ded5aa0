#pragma once
// How network messages appear in the log: never with a secret in them.
#include "BraskConfig.h"
#include "BraskString.h"

namespace Brask {

// The tree as compact JSON, with the value of every key whose name holds
// "token" or "password" (any case) written as "***".
String NetLogTreeText(const Config* tree);
// A URL without its query and fragment: the query may hold a token.
String NetLogUrlText(const char* url);

} // namespace Brask
