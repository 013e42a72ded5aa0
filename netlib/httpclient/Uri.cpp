#include "Uri.h"

#include <cctype>
#include <cstring>
#include <optional>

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

namespace {

// The five parts of a URI reference (RFC 3986, appendix B); an absent part
// differs from an empty one.
struct ReferenceParts {
    std::optional<std::string_view> scheme, authority, query, fragment;
    std::string_view path;
};

ReferenceParts splitReference(std::string_view text)
{
    ReferenceParts r;
    if (size_t colon = text.find_first_of(":/?#"); colon != std::string_view::npos && colon > 0 && text[colon] == ':') {
        r.scheme = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    if (text.substr(0, 2) == "//") {
        size_t end = text.find_first_of("/?#", 2);
        r.authority = text.substr(2, end == std::string_view::npos ? std::string_view::npos : end - 2);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    if (size_t hash = text.find('#'); hash != std::string_view::npos) {
        r.fragment = text.substr(hash + 1);
        text = text.substr(0, hash);
    }
    if (size_t q = text.find('?'); q != std::string_view::npos) {
        r.query = text.substr(q + 1);
        text = text.substr(0, q);
    }
    r.path = text;
    return r;
}

// Drops the last segment of 'out' and the "/" before it.
void popSegment(std::string& out)
{
    size_t slash = out.rfind('/');
    out.erase(slash == std::string::npos ? 0 : slash);
}

} // namespace

std::string removeDotSegments(std::string_view in)
{
    std::string out;
    while (!in.empty()) {
        if (in.starts_with("../"))
            in.remove_prefix(3);
        else if (in.starts_with("./"))
            in.remove_prefix(2);
        else if (in.starts_with("/./"))
            in.remove_prefix(2);
        else if (in == "/.")
            in = "/";
        else if (in.starts_with("/../")) {
            in.remove_prefix(3);
            popSegment(out);
        } else if (in == "/..") {
            in = "/";
            popSegment(out);
        } else if (in == "." || in == "..")
            in = {};
        else {
            size_t next = in.find('/', 1);
            size_t n = next == std::string_view::npos ? in.size() : next;
            out.append(in.substr(0, n));
            in.remove_prefix(n);
        }
    }
    return out;
}

std::string redactUrlText(std::string_view text)
{
    ReferenceParts r = splitReference(text);
    std::string out;
    if (r.scheme)
        out.append(*r.scheme).append(":");
    if (r.authority) {
        std::string_view host = *r.authority;
        out.append("//").append(host.substr(host.rfind('@') + 1));
    }
    return out.append(r.path);
}

std::string resolveReferenceText(std::string_view baseText, std::string_view reference)
{
    ReferenceParts base = splitReference(baseText), r = splitReference(reference);
    ReferenceParts t;
    std::string path;
    if (r.scheme) {
        t.scheme = r.scheme;
        t.authority = r.authority;
        path = removeDotSegments(r.path);
        t.query = r.query;
    } else {
        if (r.authority) {
            t.authority = r.authority;
            path = removeDotSegments(r.path);
            t.query = r.query;
        } else {
            if (r.path.empty()) {
                path = base.path;
                t.query = r.query ? r.query : base.query;
            } else {
                if (r.path.front() == '/') {
                    path = removeDotSegments(r.path);
                } else if (base.authority && base.path.empty()) {
                    path = removeDotSegments("/" + std::string(r.path));
                } else {
                    size_t slash = base.path.rfind('/');
                    std::string merged(slash == std::string_view::npos ? std::string_view{} : base.path.substr(0, slash + 1));
                    path = removeDotSegments(merged + std::string(r.path));
                }
                t.query = r.query;
            }
            t.authority = base.authority;
        }
        t.scheme = base.scheme;
    }
    t.fragment = r.fragment;

    std::string out;
    if (t.scheme)
        out.append(*t.scheme).append(":");
    if (t.authority)
        out.append("//").append(*t.authority);
    out += path;
    if (t.query)
        out.append("?").append(*t.query);
    if (t.fragment)
        out.append("#").append(*t.fragment);
    return out;
}

} // namespace httpclient
