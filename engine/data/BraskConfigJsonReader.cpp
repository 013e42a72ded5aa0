// JSON read straight into a configuration tree through RapidJSON's SAX
// reader: no DOM, numbers kept as the text they were written with.
//
// The tree must be the one the YAML reader makes of the same text. Where
// libyaml would read plain JSON differently or refuse it (characters it
// refuses or takes as line breaks, a key that is not a simple key to it, a
// tab before the root), this reader gives up and the caller reads the text
// as YAML, which then decides. Two differences are kept on purpose, as
// libyaml refuses what they read and so lost the whole answer that held it:
// a surrogate-pair escape ("\ud83d\ude00", a character beyond the first
// plane, as servers send for an emoji in a player's name) is read as its
// character, and a line after the root may begin with a tab.
#include "BraskConfigBuilder.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <cstring>

namespace Brask {

namespace {

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One pass over a text: its length up to its first NUL byte, and whether
// every byte is below 0x7F. Eight bytes at a time while neither shows: most
// text is plain and holds no NUL. (A byte's carry reaches the next one only
// from 0xFF, which counts as not plain itself.)
struct TextScan {
    size_t untilNul;
    bool plain;
};

TextScan scanText(const char* text, size_t length) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, text + i, 8);
        bool high = ((word | (word + kOnes)) & kHighs) != 0;
        bool zero = ((word - kOnes) & ~word & kHighs) != 0;
        if (high || zero)
            break;
    }
    TextScan scan{length, true};
    for (; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c >= 0x7F)
            scan.plain = false;
        else if (c == 0 && scan.untilNul == length)
            scan.untilNul = i;
    }
    return scan;
}

bool mayDiffer(const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c == 0x7F || c == 0xC2 || c == 0xE2 || c == 0xEF)
            return true;
    }
    return false;
}

bool rawDiffers(const char* text, size_t length) {
    auto p = reinterpret_cast<const unsigned char*>(text), end = p + length;
    for (; p < end; ++p)
        if (YamlDiffersRawAt(p, end) != 0)
            return true;
    return false;
}

class TreeHandler {
public:
    TreeHandler(const char* text, size_t length, const rapidjson::MemoryStream& stream)
        : text(text), length(length), stream(stream) {}

    bool Null() { return value("null", 4); }
    bool Bool(bool b) { return b ? value("true", 4) : value("false", 5); }
    // With numbers read as text these are never called.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) { return value(s, n); }
    bool String(const char* s, rapidjson::SizeType n, bool) { return value(s, n); }

    bool Key(const char* s, rapidjson::SizeType n, bool) {
        size_t kept = 0;
        if (!simpleKey() || !accept(s, n, kept))
            return false;
        entries.emplace_back(Brask::String(s, (int)kept), Ptr<Config>());
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) {
        size_t from = frames.back().from;
        frames.pop_back();
        return place(ConfigBuilder::Mapping(entries, from));
    }
    bool EndArray(rapidjson::SizeType) {
        size_t from = frames.back().from;
        frames.pop_back();
        return place(ConfigBuilder::Sequence(items, from));
    }

    Ptr<Config> root;
    // Some text held a character that libyaml may read otherwise in raw form.
    bool suspicious = false;

private:
    struct Frame {
        bool mapping;
        size_t from;
    };

    // Text must be strict UTF-8, as libyaml takes it; text that libyaml
    // may read otherwise is looked at in its raw form at the end. `kept` is
    // the length up to the first NUL byte, where the text stops.
    bool accept(const char* s, size_t n, size_t& kept) {
        TextScan scan = scanText(s, n);
        kept = scan.untilNul;
        if (scan.plain)
            return true;
        if (!IsStrictUtf8(s, n))
            return false;
        if (mayDiffer(s, n))
            suspicious = true;
        return true;
    }

    // The key just read lies between the end of the previous value or
    // bracket and the stream's position; its colon follows. Its opening
    // quote is looked for only when the whole stretch is long.
    bool simpleKey() {
        size_t end = stream.Tell();
        size_t colon = end;
        while (colon < length && text[colon] != ':') {
            if (text[colon] == '\n' || text[colon] == '\r')
                return false;
            ++colon;
        }
        if (colon - lastEnd < kYamlSimpleKeyLimit)
            return true;
        size_t start = lastEnd;
        while (start < end && text[start] != '"')
            ++start;
        return colon - start < kYamlSimpleKeyLimit;
    }

    bool value(const char* s, size_t n) {
        size_t kept = 0;
        if (!accept(s, n, kept))
            return false;
        return place(Ptr<Config>::Adopt(ConfigScalar::MakeString(s, kept)));
    }

    bool open(bool mapping) {
        // One level deeper than the YAML reader takes fails here, and the
        // YAML reader then refuses it as well.
        if ((int)frames.size() >= Config::kMaxDepth)
            return false;
        frames.push_back(Frame{mapping, mapping ? entries.size() : items.size()});
        lastEnd = stream.Tell();
        return true;
    }

    bool place(Ptr<Config> node) {
        lastEnd = stream.Tell();
        if (frames.empty())
            root = std::move(node);
        else if (frames.back().mapping)
            entries.back().second = std::move(node);
        else
            items.push_back(std::move(node));
        return true;
    }

    const char* text;
    size_t length;
    const rapidjson::MemoryStream& stream;
    size_t lastEnd = 0;
    std::vector<Frame> frames;
    ConfigBuilder::Items items;
    ConfigBuilder::Entries entries;
};

} // namespace

Ptr<Config> ReadJsonTree(const char* text, size_t length) {
    if (!text || length == 0)
        return nullptr;
    // libyaml takes no tab before the root.
    for (size_t at = 0; at < length && isJsonSpace(text[at]); ++at)
        if (text[at] == '\t')
            return nullptr;
    // The handler checks the encoding of each text itself, faster than the
    // reader would. The reader recurses once per level, and the handler
    // stops it at the depth limit.
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag;
    rapidjson::MemoryStream stream(text, length);
    rapidjson::Reader reader;
    TreeHandler handler(text, length, stream);
    if (reader.Parse<kFlags>(stream, handler).IsError())
        return nullptr;
    // Only white space may follow the value; anything else is left to the
    // YAML reader (a comment, a second document, an error after the root).
    // A tab that begins a line after the root is white space here, though
    // libyaml refuses it and so lost the whole answer that ended that way.
    for (size_t at = stream.Tell(); at < length; ++at)
        if (!isJsonSpace(text[at]))
            return nullptr;
    if (handler.suspicious && rawDiffers(text, length))
        return nullptr;
    return handler.root;
}

size_t YamlDiffersRawAt(const unsigned char* p, const unsigned char* end) {
    if (*p == 0x7F)
        return 1;
    if (*p == 0xC2 && end - p >= 2)
        return p[1] >= 0x80 && p[1] <= 0x9F ? 2 : 0;
    if (*p == 0xE2 && end - p >= 3)
        return p[1] == 0x80 && (p[2] == 0xA8 || p[2] == 0xA9) ? 3 : 0;
    if (*p == 0xEF && end - p >= 3)
        return p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF) ? 3 : 0;
    return 0;
}

} // namespace Brask
