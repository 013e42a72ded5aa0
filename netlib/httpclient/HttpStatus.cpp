/*
 * Turns a status number into text for messages: the standard phrase is looked up by binary search
 * in a constant table, and a number without one gets a placeholder.
 */
#include "HttpStatus.h"

#include <algorithm>
#include <iterator>

namespace httpclient {
namespace {

struct Phrase {
    unsigned status;
    const char* text;
};

// RFC 9110, section 15; 306 and 418 are reserved there without a phrase.
constexpr Phrase kPhrases[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {426, "Upgrade Required"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
};

} // namespace

std::string_view reasonPhrase(unsigned status)
{
    // The search needs kPhrases sorted by rising status, so a new row must go in at its numeric
    // place; out of order, it or its neighbours could be missed.
    auto it = std::lower_bound(std::begin(kPhrases), std::end(kPhrases), status,
                               [](const Phrase& p, unsigned s) { return p.status < s; });
    // lower_bound gives the first row not below the number: 418 lands on the row for 421, which
    // differs, so the result is empty. 600 lands on the end, which must be tested before the row
    // is read.
    if (it == std::end(kPhrases) || it->status != status)
        return {};
    // The view points to a string literal and so stays valid for the whole process.
    return it->text;
}

std::string statusText(unsigned status)
{
    std::string_view phrase = reasonPhrase(status);
    return std::to_string(status) + " " + std::string(phrase.empty() ? "<unknown status code>" : phrase);
}

} // namespace httpclient
