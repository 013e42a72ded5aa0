// URIs as requests and WebSocket connections take them: an absolute URL, a
// host with an optional port alone, or a path (RFC 3986).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace httpclient {

struct Uri {
    std::string scheme; // lower case; empty for the host-only and path forms
    std::string host;   // IPv6 without brackets
    bool ipv6Host = false;
    int port = -1;      // -1 when the URI names none
    std::string path;
    std::string query;
    bool hasQuery = false;

    // False with a description in 'error' when the text is not a URI.
    static bool parse(std::string_view text, Uri& out, std::string& error);

    bool hasSchemeAndHost() const { return !scheme.empty() && !host.empty(); }
    bool isTls() const { return scheme == "https" || scheme == "wss"; }
    uint16_t effectivePort() const;
    std::string hostForConnect() const { return host; }
    std::string hostHeader() const;    // host, and the port when not the scheme's default
    std::string target() const;        // path (or "/") and query
    // Scheme, host, port and path only: queries carry session tokens and
    // never reach a log or an error text.
    std::string redacted() const;
    std::string toString() const;
};

// Scheme, host and path of a text that may not be a URI: user information,
// query and fragment are cut off.
std::string redactUrlText(std::string_view text);

// application/x-www-form-urlencoded serialisation of the WHATWG URL standard.
std::string formUrlEncode(const std::vector<std::pair<std::string, std::string>>& pairs);

// Reference resolution of RFC 3986 (section 5.2) on texts: 'reference'
// against the absolute URI 'base', fragment included.
std::string resolveReferenceText(std::string_view base, std::string_view reference);
// The dot-segment removal of the same resolution ("/a/./b/../c" -> "/a/c").
std::string removeDotSegments(std::string_view path);

} // namespace httpclient
