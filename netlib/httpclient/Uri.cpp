#include "Uri.h"

#include <cctype>
#include <cstring>

namespace httpclient {
namespace {

bool isUriChar(unsigned char c)
{
    if (std::isalnum(c))
        return true;
    return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

bool isSchemeChar(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

bool parsePort(std::string_view digits, int& port, std::string& error)
{
    if (digits.empty()) {
        port = -1;
        return true;
    }
    long v = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            error = "invalid port";
            return false;
        }
        v = v * 10 + (c - '0');
        if (v > 65535) {
            error = "invalid port";
            return false;
        }
    }
    port = int(v);
    return true;
}

// host[:port], host being a name or a bracketed IPv6 address; userinfo is
// accepted and dropped.
bool parseAuthority(std::string_view auth, Uri& out, std::string& error)
{
    if (auto at = auth.rfind('@'); at != std::string_view::npos)
        auth = auth.substr(at + 1);
    if (auth.empty()) {
        error = "empty host";
        return false;
    }
    std::string_view portText;
    if (auth.front() == '[') {
        size_t close = auth.find(']');
        if (close == std::string_view::npos) {
            error = "invalid IPv6 host";
            return false;
        }
        out.host = std::string(auth.substr(1, close - 1));
        out.ipv6Host = true;
        std::string_view rest = auth.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                error = "invalid authority";
                return false;
            }
            portText = rest.substr(1);
        }
    } else {
        size_t colon = auth.find(':');
        out.host = std::string(auth.substr(0, colon));
        if (colon != std::string_view::npos)
            portText = auth.substr(colon + 1);
        for (char c : out.host)
            if (std::strchr("[]:", c)) {
                error = "invalid host";
                return false;
            }
    }
    if (out.host.empty()) {
        error = "empty host";
        return false;
    }
    return parsePort(portText, out.port, error);
}

void splitPathQuery(std::string_view rest, Uri& out)
{
    if (auto hash = rest.find('#'); hash != std::string_view::npos)
        rest = rest.substr(0, hash);
    size_t q = rest.find('?');
    out.path = std::string(rest.substr(0, q));
    if (q != std::string_view::npos) {
        out.hasQuery = true;
        out.query = std::string(rest.substr(q + 1));
    }
}

} // namespace

bool Uri::parse(std::string_view text, Uri& out, std::string& error)
{
    out = Uri{};
    if (text.empty()) {
        error = "empty string";
        return false;
    }
    for (char c : text)
        if (!isUriChar(static_cast<unsigned char>(c))) {
            error = "invalid uri character";
            return false;
        }
    size_t sep = text.find("://");
    if (sep != std::string_view::npos) {
        std::string_view scheme = text.substr(0, sep);
        bool okScheme = !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme.front()));
        for (char c : scheme)
            okScheme = okScheme && isSchemeChar(static_cast<unsigned char>(c));
        if (!okScheme) {
            error = "invalid scheme";
            return false;
        }
        for (char c : scheme)
            out.scheme += char(std::tolower(static_cast<unsigned char>(c)));
        std::string_view rest = text.substr(sep + 3);
        size_t end = rest.find_first_of("/?#");
        if (!parseAuthority(rest.substr(0, end), out, error))
            return false;
        if (end != std::string_view::npos)
            splitPathQuery(rest.substr(end), out);
        return true;
    }
    if (text.front() == '/' || text == "*") {
        splitPathQuery(text, out);
        return true;
    }
    if (text.find_first_of("/?#") != std::string_view::npos) {
        error = "invalid format";
        return false;
    }
    return parseAuthority(text, out, error);
}

uint16_t Uri::effectivePort() const
{
    if (port >= 0)
        return uint16_t(port);
    return isTls() ? 443 : 80;
}

std::string Uri::hostHeader() const
{
    std::string h = ipv6Host ? "[" + host + "]" : host;
    if (port >= 0 && port != (isTls() ? 443 : 80))
        h += ":" + std::to_string(port);
    return h;
}

std::string Uri::target() const
{
    std::string t = path.empty() ? "/" : path;
    if (hasQuery)
        t += "?" + query;
    return t;
}

std::string Uri::redacted() const
{
    std::string s;
    if (!scheme.empty())
        s = scheme + "://";
    if (!host.empty()) {
        s += ipv6Host ? "[" + host + "]" : host;
        if (port >= 0)
            s += ":" + std::to_string(port);
    }
    return s + path;
}

std::string Uri::toString() const
{
    std::string s = redacted();
    if (hasQuery)
        s += "?" + query;
    return s;
}

std::string redactUrlText(std::string_view text)
{
    return std::string(text.substr(0, text.find_first_of("?#")));
}

std::string formUrlEncode(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    auto encode = [&](const std::string& s) {
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_')
                out += char(c);
            else if (c == ' ')
                out += '+';
            else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i)
            out += '&';
        encode(pairs[i].first);
        out += '=';
        encode(pairs[i].second);
    }
    return out;
}

bool resolveReference(const Uri& base, std::string_view location, Uri& out, std::string& error)
{
    if (location.find("://") != std::string_view::npos)
        return Uri::parse(location, out, error);
    std::string absolute;
    if (location.substr(0, 2) == "//") {
        absolute = base.scheme + ":" + std::string(location);
    } else {
        std::string origin = base.scheme + "://" + base.hostHeader();
        if (base.port >= 0 && base.hostHeader().find(':') == std::string::npos && !base.ipv6Host)
            origin += ":" + std::to_string(base.port);
        if (!location.empty() && location.front() == '/') {
            absolute = origin + std::string(location);
        } else {
            std::string dir = base.path.empty() ? "/" : base.path.substr(0, base.path.rfind('/') + 1);
            absolute = origin + dir + std::string(location);
        }
    }
    return Uri::parse(absolute, out, error);
}

} // namespace httpclient
