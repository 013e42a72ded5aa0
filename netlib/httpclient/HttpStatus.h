// Status codes as error texts show them.
#pragma once

#include <string>
#include <string_view>

namespace httpclient {

// The reason phrase that RFC 9110 gives the code, or empty when it gives
// none (codes of other documents, unused and unofficial ones).
std::string_view reasonPhrase(unsigned status);

// The three digits, a space and the phrase, "<unknown status code>" in
// place of a missing phrase: "404 Not Found", "599 <unknown status code>".
std::string statusText(unsigned status);

} // namespace httpclient
