// UTF-8 checks for texts that cross the function interface.
#pragma once

#include <string>
#include <string_view>

namespace httpclient {

// Empty when valid, else a description of the first invalid sequence.
std::string utf8Error(std::string_view bytes);
// Each invalid sequence replaced by U+FFFD.
std::string utf8Lossy(std::string_view bytes);

} // namespace httpclient
