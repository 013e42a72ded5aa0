// The network library's own parsers: the first byte chooses what the rest
// is (0 a DNS response to an A query, 1 to an AAAA query, 2 a URI with its
// redaction, 3 a base URI and a reference split at the first line feed,
// 4 bytes that should be UTF-8).
#include "DnsClient.h"
#include "Uri.h"
#include "Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

void Dns(const uint8_t* data, size_t size, uint16_t type) {
    std::vector<boost::asio::ip::address> addresses;
    const uint16_t id = size >= 2 ? uint16_t(data[0] << 8 | data[1]) : 0;
    const httpclient::DnsParse result = httpclient::parseDnsResponse(data, size, id, type, addresses);
    // Every address needs at least its own bytes in the answer.
    Check(addresses.size() <= size / 4, "more addresses than the answer holds");
    if (result != httpclient::DnsParse::Ok)
        return;
    std::vector<uint8_t> query;
    for (const auto& address : addresses)
        httpclient::buildDnsQuery(address.to_string(), id, type, query);
}

void Uri(const std::string& text) {
    httpclient::Uri uri;
    std::string error;
    if (httpclient::Uri::parse(text, uri, error)) {
        uri.hostHeader();
        uri.target();
        uri.redacted();
        uri.toString();
    }
    httpclient::redactUrlText(text);
    httpclient::formUrlEncode({{text, text}});
}

void Reference(const std::string& text) {
    const size_t split = text.find('\n');
    const std::string base = text.substr(0, split);
    const std::string reference = split == std::string::npos ? std::string() : text.substr(split + 1);
    httpclient::resolveReferenceText(base, reference);
    httpclient::removeDotSegments(reference);
}

void Utf8(const std::string& text) {
    httpclient::utf8Error(text);
    Check(httpclient::utf8Error(httpclient::utf8Lossy(text)).empty(), "the lossy form is not UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 16))
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0]) {
    case 0:
        Dns(data + 1, size - 1, 1);
        break;
    case 1:
        Dns(data + 1, size - 1, 28);
        break;
    case 2:
        Uri(rest);
        break;
    case 3:
        Reference(rest);
        break;
    case 4:
        Utf8(rest);
        break;
    default:
        break;
    }
    return 0;
}
