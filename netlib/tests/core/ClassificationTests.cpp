// Error kinds, their combination, and the pure helpers behind requests.
#include "ConnectionError.h"
#include "HttpStatus.h"
#include "TcpConnector.h"
#include "Uri.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace httpclient;
using K = ConnectionErrorKind;

TEST(ErrorKinds, SystemErrorNumbersMapToKinds)
{
    struct Case {
        int err;
        K kind;
    } cases[] = {
        {EPERM, K::NetworkError}, {EACCES, K::NetworkError}, {EADDRNOTAVAIL, K::NetworkError},
        {ENETDOWN, K::NetworkError}, {ENETUNREACH, K::NetworkError}, {EHOSTUNREACH, K::NetworkError},
        {ECONNABORTED, K::ServerError}, {ECONNRESET, K::ServerError}, {ECONNREFUSED, K::ServerError},
        {ENOMEM, K::InternalError}, {ENOSYS, K::InternalError},
        {ETIMEDOUT, K::UnknownError}, {ENOTCONN, K::UnknownError}, {EINVAL, K::UnknownError}, {EIO, K::UnknownError},
    };
    for (const auto& c : cases) {
        IoError e = IoError::fromErrorCode(boost::system::error_code(c.err, boost::system::system_category()));
        EXPECT_EQ(ioErrorKind(e), c.kind) << c.err;
    }
    EXPECT_EQ(ioErrorKind(IoError{IoKind::ConnectionRefused, "built", 0}), K::ServerError);
    EXPECT_STREQ(connectionErrorKindName(K::NetworkError), "NetworkError");
}

TEST(ErrorKinds, SendErrorsClassifyOnlyWrappedIoErrors)
{
    IoError unreachable{IoKind::NetworkUnreachable, "no route", 0};
    struct Case {
        SendError::Kind kind;
        bool hasIo;
        K expect;
    } cases[] = {
        {SendError::Kind::Connect, true, K::NetworkError},  {SendError::Kind::SendIo, true, K::NetworkError},
        {SendError::Kind::ParseIo, true, K::NetworkError},  {SendError::Kind::Http2Io, true, K::NetworkError},
        {SendError::Kind::Connect, false, K::UnknownError}, {SendError::Kind::RequestTimeout, false, K::UnknownError},
        {SendError::Kind::ConnectTimeout, false, K::UnknownError}, {SendError::Kind::BadUrl, false, K::UnknownError},
        {SendError::Kind::Body, true, K::UnknownError},
    };
    for (const auto& c : cases) {
        SendError e;
        e.kind = c.kind;
        e.hasIo = c.hasIo;
        e.io = unreachable;
        EXPECT_EQ(sendRequestErrorKind(e), c.expect) << int(c.kind);
    }
}

TEST(ErrorKinds, CombinedErrorsKeepTheirCommonKind)
{
    using V = ConnectionTaskError::Variant;
    ConnectionTaskError refused{V::IO, IoError{IoKind::ConnectionRefused, "refused", 111}, {}};
    ConnectionTaskError unreachable{V::IO, IoError{IoKind::HostUnreachable, "unreachable", 113}, {}};
    ConnectionTaskError none{V::NoAddressesResolved, {}, {}};
    ConnectionTaskError internal{V::Internal, {}, "boom"};
    struct Case {
        std::vector<ConnectionTaskError> errors;
        K kind;
        const char* prefix;
        bool noRecords;
    } cases[] = {
        {{}, K::UnknownError, "No errors emitted", false},
        {{none}, K::UnknownError, "", true},
        {{refused}, K::ServerError, "refused", false},
        {{internal}, K::UnknownError, "Internal error: boom", false},
        {{refused, refused}, K::ServerError, "Multiple errors: [IO(", false},
        {{unreachable, unreachable}, K::NetworkError, "Multiple errors: ", false},
        {{internal, internal}, K::InternalError, "Multiple errors: [Internal(\"boom\")", false},
        {{none, none}, K::UnknownError, "Multiple errors: [NoAddressesResolved, NoAddressesResolved]", false},
        {{refused, none}, K::UnknownError, "Multiple mixed errors: ", false},
    };
    for (const auto& c : cases) {
        ConnectFailure f = combineTaskErrors(c.errors);
        EXPECT_EQ(f.noRecords, c.noRecords);
        if (!f.noRecords) {
            EXPECT_EQ(ioErrorKind(f.io), c.kind) << f.io.message;
            EXPECT_EQ(f.io.message.rfind(c.prefix, 0), 0u) << f.io.message;
        }
        SendError s;
        s.kind = SendError::Kind::Connect;
        s.hasIo = !f.noRecords;
        s.io = f.io;
        EXPECT_EQ(sendRequestErrorKind(s), c.kind) << f.io.message;
    }
}

TEST(Connector, AddressFamiliesAlternateIpv6First)
{
    using boost::asio::ip::make_address;
    using boost::asio::ip::tcp;
    std::vector<tcp::endpoint> in{{make_address("2001:db8::1"), 1}, {make_address("2001:db8::2"), 1},
                                  {make_address("192.0.2.1"), 1}, {make_address("192.0.2.2"), 1},
                                  {make_address("192.0.2.3"), 1}};
    std::vector<std::string> order;
    for (const auto& ep : interleaveFamilies(in))
        order.push_back(endpointText(ep));
    EXPECT_EQ(order, (std::vector<std::string>{"[2001:db8::1]:1", "192.0.2.1:1", "[2001:db8::2]:1", "192.0.2.2:1",
                                               "192.0.2.3:1"}));
}

TEST(Uri, ParsesTheThreeFormsAndRedactsQueries)
{
    struct Case {
        const char* text;
        bool ok;
        const char* scheme;
        const char* host;
        int port;
        const char* target;
        const char* redacted;
    } cases[] = {
        {"https://Example.com:8443/a/b?token=x#frag", true, "https", "Example.com", 8443, "/a/b?token=x", "https://Example.com:8443/a/b"},
        {"HTTP://127.0.0.1", true, "http", "127.0.0.1", -1, "/", "http://127.0.0.1"},
        {"ws://[::1]:9/x", true, "ws", "::1", 9, "/x", "ws://[::1]:9/x"},
        {"ws://user:pw@host/x", true, "ws", "host", -1, "/x", "ws://host/x"},
        {"host:8080", true, "", "host", 8080, "/", "host:8080"},
        {"/p?q=1", true, "", "", -1, "/p?q=1", "/p"},
        {"http://", false, "", "", -1, "", ""},
        {"http://h:x/", false, "", "", -1, "", ""},
        {"http://h/a b", false, "", "", -1, "", ""},
        {"1http://h/", false, "", "", -1, "", ""},
        {"a/b", false, "", "", -1, "", ""},
    };
    for (const auto& c : cases) {
        Uri u;
        std::string err;
        ASSERT_EQ(Uri::parse(c.text, u, err), c.ok) << c.text << " " << err;
        if (!c.ok)
            continue;
        EXPECT_EQ(u.scheme, c.scheme) << c.text;
        EXPECT_EQ(u.host, c.host) << c.text;
        EXPECT_EQ(u.port, c.port) << c.text;
        EXPECT_EQ(u.target(), c.target) << c.text;
        EXPECT_EQ(u.redacted(), c.redacted) << c.text;
    }
    EXPECT_EQ(redactUrlText("ws://bad host/x?token=1"), "ws://bad host/x");
    EXPECT_EQ(redactUrlText("http://user:pw@[::1/x#frag"), "http://[::1/x");
}

TEST(Uri, RedirectTargetsResolveAgainstTheRequest)
{
    Uri base;
    std::string err;
    ASSERT_TRUE(Uri::parse("http://h:81/a/b?x=1", base, err));
    struct Case {
        const char* location;
        const char* expect;
    } cases[] = {
        {"https://o/p", "https://o/p"},
        {"//o:5/p", "http://o:5/p"},
        {"/root?y=2", "http://h:81/root?y=2"},
        {"c", "http://h:81/a/c"},
        {"/go?next=http://o/", "http://h:81/go?next=http://o/"},
    };
    for (const auto& c : cases) {
        Uri out;
        ASSERT_TRUE(Uri::parse(resolveReferenceText(base.toString(), c.location), out, err)) << c.location;
        EXPECT_EQ(out.toString(), c.expect);
    }
}

TEST(FormEncoding, FollowsTheUrlStandard)
{
    EXPECT_EQ(formUrlEncode({{"a", "x y"}, {"b", "\xc3\xa4"}, {"a", "*-._~!"}}), "a=x+y&b=%C3%A4&a=*-._%7E%21");
    EXPECT_EQ(formUrlEncode({}), "");
}

TEST(Utf8, InvalidSequencesAreFoundAndReplaced)
{
    EXPECT_TRUE(utf8Error("plain \xc3\xa4 \xf0\x9f\x98\x80").empty());
    for (const char* bad : {"\xff", "\xc3", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf"})
        EXPECT_FALSE(utf8Error(bad).empty()) << bad;
    EXPECT_EQ(utf8Lossy("a\xffz"), "a\xef\xbf\xbdz");
    EXPECT_EQ(utf8Lossy("a\xe2\x82"), "a\xef\xbf\xbd");
}

TEST(Uri, ReferencesResolveAsTheRfcExamplesGive)
{
    // RFC 3986, section 5.4: the normal examples, then the abnormal ones.
    const char* base = "http://a/b/c/d;p?q";
    struct Case {
        const char* reference;
        const char* target;
    } cases[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
        // abnormal
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveReferenceText(base, c.reference), c.target) << '"' << c.reference << '"';
    // A base without a path merges below "/".
    EXPECT_EQ(resolveReferenceText("http://h:81", "x?y"), "http://h:81/x?y");
    EXPECT_EQ(removeDotSegments("/a/b/c/./../../g"), "/a/g");
    EXPECT_EQ(removeDotSegments("mid/content=5/../6"), "mid/6");
}

TEST(HttpStatus, ShownWithTheirStandardPhrase)
{
    struct Case {
        unsigned status;
        const char* text;
    } cases[] = {
        {100, "100 Continue"},
        {101, "101 Switching Protocols"},
        {103, "103 <unknown status code>"},
        {200, "200 OK"},
        {203, "203 Non-Authoritative Information"},
        {207, "207 <unknown status code>"},
        {305, "305 Use Proxy"},
        {306, "306 <unknown status code>"},
        {308, "308 Permanent Redirect"},
        {404, "404 Not Found"},
        {413, "413 Content Too Large"},
        {418, "418 <unknown status code>"},
        {422, "422 Unprocessable Content"},
        {429, "429 <unknown status code>"},
        {505, "505 HTTP Version Not Supported"},
        {599, "599 <unknown status code>"},
        {0, "0 <unknown status code>"},
        {999, "999 <unknown status code>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusText(c.status), c.text);
}
