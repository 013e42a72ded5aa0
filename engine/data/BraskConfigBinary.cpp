// The binary configuration form: node layout, compression envelopes and the
// nodes' own Serialize operations.
#include "BraskUtilsData.h"
#include "BraskConfig.h"
#include "BraskConfigBuilder.h"
#include "BraskConfigCipher.h"
#include "BraskSerializable.h"
#include "s3eDebug.h"
#include "twofish.h"

#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace Brask {

namespace {

// Mode 1 carries no size; payloads that compressed better than 10:1 are
// retried with larger buffers up to this limit.
constexpr int kLz4RetryLimit = 16 * 1024 * 1024;
constexpr int kLz4HardLimit = 256 * 1024 * 1024;

bool compressLz4(const String& payload, String& out) {
    int length = payload.getLength();
    int bound = LZ4_compressBound(length);
    if (bound <= 0)
        return false;
    String compressed;
    char* buffer = compressed.setLength((unsigned long)bound);
    int written = LZ4_compress_default(payload.c_str(), buffer, length, bound);
    if (written <= 0)
        return false;
    compressed.setLength((unsigned long)written);
    out = std::move(compressed);
    return true;
}

// An unpacked payload, read in place and freed after the load.
struct Unpacked {
    std::unique_ptr<char, decltype(&std::free)> bytes{nullptr, &std::free};
    size_t size = 0;
};

bool decompressLz4(const String& data, Unpacked& out) {
    int n = data.getLength();
    if (n <= 0)
        return false;
    long long first = 10LL * n;
    int capacity = (int)std::min<long long>(first, kLz4HardLimit);
    int limit = std::max(kLz4RetryLimit, capacity);
    for (;;) {
        out.bytes.reset(static_cast<char*>(std::malloc((size_t)capacity)));
        if (!out.bytes)
            return false;
        int written = LZ4_decompress_safe(data.c_str(), out.bytes.get(), n, capacity);
        if (written > 0) {
            out.size = (size_t)written;
            return true;
        }
        if (capacity >= limit)
            return false;
        capacity = (int)std::min<long long>(4LL * capacity, limit);
    }
}

bool compressZlib(const String& payload, String& out) {
    char* buffer = nullptr;
    unsigned int size = 0;
    if (!Utils::CompressString(payload.c_str(), (unsigned)payload.getLength(), &buffer, &size)) {
        std::free(buffer);
        return false;
    }
    out = String(buffer, (int)size);
    std::free(buffer);
    return true;
}

// A zlib stream inflated piece by piece into a window that the payload
// reader consumes: the payload never lies whole in memory, and what the
// reader reads is still in the cache. Refusals are those of
// Utils::UncompressString: a bad header, bad data, a truncated stream, a
// wrong checksum, output beyond Utils::kMaxUncompressedSize.
class InflatingSource {
public:
    InflatingSource(const char* data, size_t size) : input(reinterpret_cast<const unsigned char*>(data)), size(size) {}
    ~InflatingSource() {
        if (started)
            inflateEnd(&stream);
        std::free(buffer);
    }
    InflatingSource(const InflatingSource&) = delete;
    InflatingSource& operator=(const InflatingSource&) = delete;

    bool start() {
        if (!input || size > UINT_MAX || !Utils::IsZlibHeader(input, size))
            return false;
        std::memset(&stream, 0, sizeof stream);
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return false;
        started = true;
        stream.next_in = const_cast<Bytef*>(input + 2);
        stream.avail_in = (uInt)(size - 2);
        return grow(std::min<size_t>(kWindow, std::max<size_t>(4096, 32 * size)));
    }

    // Keeps the unread bytes [at, end) and inflates until `need` of them are
    // at hand; false when the stream ends first or is refused.
    bool fill(const unsigned char*& at, const unsigned char*& end, size_t need) {
        size_t unread = (size_t)(end - at);
        if (unread > 0 && at != buffer)
            std::memmove(buffer, at, unread);
        if (need > capacity && !grow(std::max(need, 2 * capacity)))
            broken = true;
        at = buffer;
        end = buffer + unread;
        while ((size_t)(end - at) < need && !ended && !broken) {
            size_t room = std::min<size_t>(capacity - (size_t)(end - buffer), Utils::kMaxUncompressedSize - total);
            if (room == 0) {
                broken = true; // more output than any payload may have
                break;
            }
            stream.next_out = const_cast<Bytef*>(end);
            stream.avail_out = (uInt)room;
            int status = inflate(&stream, Z_NO_FLUSH);
            size_t produced = room - stream.avail_out;
            adler = Utils::Adler32(adler, end, produced);
            end += produced;
            total += produced;
            if (status == Z_STREAM_END)
                ended = checkTrailer();
            else if ((status == Z_BUF_ERROR && stream.avail_in == 0) || (status != Z_OK && status != Z_BUF_ERROR))
                broken = true; // truncated or corrupt
        }
        return (size_t)(end - at) >= need;
    }

    // After the payload: the rest of the stream must inflate cleanly.
    bool finish() {
        const unsigned char* at = buffer;
        const unsigned char* end = buffer;
        while (!ended && !broken) {
            at = end;
            fill(at, end, capacity);
        }
        return ended && !broken && total > 0;
    }

    bool broken = false;

private:
    static constexpr size_t kWindow = 128 * 1024;

    bool grow(size_t bytes) {
        auto grown = static_cast<unsigned char*>(std::realloc(buffer, bytes));
        if (!grown)
            return false;
        buffer = grown;
        capacity = bytes;
        return true;
    }

    // The stored checksum follows the deflate data, most significant byte first.
    bool checkTrailer() {
        const unsigned char* check = stream.next_in;
        if (stream.avail_in < 4 ||
            adler != ((uint32_t)check[0] << 24 | (uint32_t)check[1] << 16 | (uint32_t)check[2] << 8 | check[3]))
            broken = true;
        return !broken;
    }

    const unsigned char* input;
    size_t size;
    z_stream stream;
    bool started = false;
    bool ended = false;
    unsigned char* buffer = nullptr;
    size_t capacity = 0;
    size_t total = 0;
    uint32_t adler = 1;
};

// The payload read straight from its bytes: the same checks and results as
// LoadFromBinary through the byte formatter, without a stream or a virtual
// call per value.
class PayloadReader {
public:
    PayloadReader(const char* data, size_t length)
        : at(reinterpret_cast<const unsigned char*>(data)), end(at + length) {}
    explicit PayloadReader(InflatingSource& source) : source(&source) {}

    Ptr<Config> readRoot() {
        int version = 0;
        if (!read(version))
            return nullptr;
        bool failed = false;
        Ptr<Config> root = readNode(0, failed);
        if (failed) {
            // A stream that fails to inflate is refused quietly, as before reading.
            if (!source || !source->broken)
                IwTraceChannel("CONFIG", "binary load: the data is truncated or corrupt");
            return nullptr;
        }
        return root;
    }

private:
    template <typename T>
    bool read(T& value) {
        if ((size_t)(end - at) < sizeof(T) && !refill(sizeof(T)))
            return false;
        std::memcpy(&value, at, sizeof(T));
        at += sizeof(T);
        return true;
    }

    bool refill(size_t need) { return source && source->fill(at, end, need); }

    // The bytes at hand, up to `wanted`, once as many as there are have come.
    size_t available(size_t wanted) {
        if ((size_t)(end - at) < wanted)
            refill(wanted);
        return std::min((size_t)(end - at), wanted);
    }

    // A 4-byte length and that many bytes; false when they do not fit. The
    // text stays valid until the next read.
    bool readText(const char*& text, int& length) {
        if (!read(length) || IsValidSize(length, 0, kSerializationMaxSize) || (size_t)length > available((size_t)length))
            return false;
        text = reinterpret_cast<const char*>(at);
        at += length;
        return true;
    }

    Ptr<Config> scalar(int kind, bool& failed) {
        const char* text = nullptr;
        int length = 0;
        union {
            int i;
            long long ll;
            float f;
            double d;
            unsigned char b;
            unsigned int u;
            unsigned long long ull;
        } v;
        bool ok = false;
        Config* node = nullptr;
        switch (kind) {
        case Config::TYPE_STRING:
            if ((ok = readText(text, length)))
                node = ConfigScalar::MakeString(text, (size_t)length);
            break;
        case Config::TYPE_INT: if ((ok = read(v.i))) node = new ConfigScalar(v.i); break;
        case Config::TYPE_LLINT: if ((ok = read(v.ll))) node = new ConfigScalar(v.ll); break;
        case Config::TYPE_FLOAT: if ((ok = read(v.f))) node = new ConfigScalar(v.f); break;
        case Config::TYPE_DOUBLE: if ((ok = read(v.d))) node = new ConfigScalar(v.d); break;
        case Config::TYPE_BOOL: if ((ok = read(v.b))) node = new ConfigScalar(v.b != 0); break;
        case Config::TYPE_UINT: if ((ok = read(v.u))) node = new ConfigScalar(v.u); break;
        default: if ((ok = read(v.ull))) node = new ConfigScalar(v.ull); break;
        }
        failed = !ok;
        return Ptr<Config>::Adopt(node);
    }

    Ptr<Config> readNode(int depth, bool& failed) {
        if (depth > Config::kMaxDepth) {
            IwTraceChannel("CONFIG", "binary load: nesting deeper than %d", Config::kMaxDepth);
            failed = true;
            return nullptr;
        }
        int kind = 0;
        if (!read(kind)) {
            failed = true;
            return nullptr;
        }
        if (kind == Config::TYPE_NULL)
            kind = Config::TYPE_STRING;
        if (kind >= Config::TYPE_STRING && kind <= Config::TYPE_ULLINT)
            return scalar(kind, failed);
        if (kind != Config::TYPE_SEQUENCE && kind != Config::TYPE_MAPPING)
            return nullptr;
        int count = 0;
        if (!read(count) || IsValidSize(count, 0, kSerializationMaxSize) || (size_t)count > available((size_t)count)) {
            IwTraceChannel("CONFIG", "binary load: invalid count");
            failed = true;
            return nullptr;
        }
        // Counts are known: children go straight into their container,
        // reserved as far as the remaining bytes can hold them.
        if (kind == Config::TYPE_SEQUENCE) {
            auto sequence = new ConfigSequence();
            Ptr<Config> node = Ptr<Config>::Adopt(sequence);
            Config::Seq& children = ConfigBuilder::ItemsOf(*sequence);
            children.reserve(available(4 * (size_t)count) / 4);
            for (int i = 0; i < count && !failed; ++i)
                if (Ptr<Config> item = readNode(depth + 1, failed))
                    children.push_back(std::move(item));
            if (failed)
                return nullptr;
            return node;
        }
        auto mapping = new ConfigMapping();
        Ptr<Config> node = Ptr<Config>::Adopt(mapping);
        ConfigMap& children = ConfigBuilder::NodesOf(*mapping);
        children.reserve(available(8 * (size_t)count) / 8);
        for (int i = 0; i < count && !failed; ++i) {
            const char* key = nullptr;
            int length = 0;
            if (!readText(key, length)) {
                failed = true;
                break;
            }
            // A key stops at its first NUL byte, as a key given as text does.
            // It is copied before the child is read, which may move the bytes.
            int keyLength = 0;
            while (keyLength < length && key[keyLength] != 0)
                ++keyLength;
            String keyText(key, keyLength);
            if (Ptr<Config> child = readNode(depth + 1, failed))
                children.append(std::move(keyText), std::move(child));
        }
        if (failed)
            return nullptr;
        children.finishAppending();
        return node;
    }

    InflatingSource* source = nullptr; // null when all the bytes are at hand
    const unsigned char* at = nullptr;
    const unsigned char* end = nullptr;
};

Ptr<Config> ReadBinaryPayload(const char* data, size_t length) {
    ConfigArenaScope arena;
    PayloadReader reader(data, length);
    return reader.readRoot();
}

Ptr<Config> ReadZlibPayload(const char* data, size_t length) {
    InflatingSource source(data, length);
    if (!source.start())
        return nullptr;
    Ptr<Config> root;
    {
        ConfigArenaScope arena;
        PayloadReader reader(source);
        root = reader.readRoot();
    }
    return source.finish() ? root : nullptr;
}

} // namespace

bool Config::SaveAsBinaryString(String& out, Compression mode) const {
    StringStream stream;
    StringStreamBinFormatter formatter(&stream);
    Serializer serializer;
    serializer.formatter = &formatter;
    int version = 1;
    formatter.Transfer(version, true);
    serializer.version = 1;
    serializer.writing = true;
    if (SaveAsBinary(serializer) != SERIALIZATION_OK) {
        IwTraceChannel("CONFIG", "binary save: a value could not be written");
        out.reset();
        return false;
    }
    const std::string& bytes = stream.str();
    String payload(bytes.data(), (int)bytes.size());
    switch (mode) {
    case COMPRESSION_LZ4:
        if (!compressLz4(payload, out)) {
            out.reset();
            return false;
        }
        return true;
    case COMPRESSION_ZLIB:
    case COMPRESSION_ZLIB_TWOFISH: {
        if (!compressZlib(payload, out)) {
            out = std::move(payload);
            return false;
        }
        if (mode == COMPRESSION_ZLIB_TWOFISH)
            ConfigCipher::Encrypt(out);
        return true;
    }
    default:
        out = std::move(payload);
        return true;
    }
}

Ptr<Config> Config::LoadFromBinaryString(const String& data, Compression mode) {
    Unpacked payload;
    switch (mode) {
    case COMPRESSION_ZLIB_TWOFISH: {
        String plain(data);
        ConfigCipher::Decrypt(plain);
        return ReadZlibPayload(plain.c_str(), (size_t)plain.getLength());
    }
    case COMPRESSION_ZLIB:
        return ReadZlibPayload(data.c_str(), (size_t)data.getLength());
    case COMPRESSION_LZ4:
        if (!decompressLz4(data, payload))
            return nullptr;
        break;
    default:
        // Read in place: the payload is the data itself.
        if (data.getLength() == 0)
            return nullptr;
        return ReadBinaryPayload(data.c_str(), (size_t)data.getLength());
    }
    return ReadBinaryPayload(payload.bytes.get(), payload.size);
}

SerializationResult Config::SaveAsBinary(Serializer& serializer) const {
    SerializationFormatter& f = *serializer.formatter;
    int kind = type;
    SerializationResult r = f.Transfer(kind, true);
    if (r)
        return r;
    if (IsScalar())
        return const_cast<ConfigScalar*>(static_cast<const ConfigScalar*>(this))->Serialize(serializer);
    if (IsSeq()) {
        const Seq& items = static_cast<const ConfigSequence*>(this)->items;
        int count = (int)items.size();
        if ((r = f.Transfer(count, true)))
            return r;
        for (const Ptr<Config>& item : items) {
            if (item)
                r = item->SaveAsBinary(serializer);
            else
                r = ConfigScalar("").SaveAsBinary(serializer);
            if (r)
                return r;
        }
        return SERIALIZATION_OK;
    }
    if (IsMap()) {
        const Map& nodes = static_cast<const ConfigMapping*>(this)->nodes;
        int count = (int)nodes.size();
        if ((r = f.Transfer(count, true)))
            return r;
        for (const auto& [key, child] : nodes) {
            String keyCopy(key);
            if ((r = Serializable<String>::Serialize(keyCopy, serializer)))
                return r;
            r = child ? child->SaveAsBinary(serializer) : ConfigScalar("").SaveAsBinary(serializer);
            if (r)
                return r;
        }
    }
    return SERIALIZATION_OK;
}

Ptr<Config> Config::LoadFromBinary(Serializer& serializer) {
    return LoadFromBinaryAt(serializer, 0);
}

namespace {

// Reads one node. A read that fails (truncated data, hostile counts, too
// deep) sets `failed`; an unknown kind only yields null, as stored.
Ptr<Config> readNode(Serializer& serializer, int depth, bool& failed) {
    SerializationFormatter& f = *serializer.formatter;
    if (depth > Config::kMaxDepth) {
        IwTraceChannel("CONFIG", "binary load: nesting deeper than %d", Config::kMaxDepth);
        failed = true;
        return nullptr;
    }
    int kind = 0;
    if (f.Transfer(kind, false)) {
        failed = true;
        return nullptr;
    }
    if (kind == Config::TYPE_NULL)
        kind = Config::TYPE_STRING;
    if (kind >= Config::TYPE_STRING && kind <= Config::TYPE_ULLINT) {
        Ptr<ConfigScalar> scalar(new ConfigScalar());
        scalar->SetScalarType((Config::Type)kind);
        if (scalar->Serialize(serializer)) {
            failed = true;
            return nullptr;
        }
        return Ptr<Config>(scalar);
    }
    if (kind != Config::TYPE_SEQUENCE && kind != Config::TYPE_MAPPING)
        return nullptr;
    int count = 0;
    if (SerializeCount(count, serializer)) {
        IwTraceChannel("CONFIG", "binary load: invalid count");
        failed = true;
        return nullptr;
    }
    if (kind == Config::TYPE_SEQUENCE) {
        Ptr<ConfigSequence> sequence(new ConfigSequence());
        for (int i = 0; i < count && !failed; ++i) {
            Ptr<Config> item = readNode(serializer, depth + 1, failed);
            if (item)
                sequence->Add(item.get());
        }
        return failed ? nullptr : Ptr<Config>(sequence);
    }
    ConfigBuilder::Entries entries;
    for (int i = 0; i < count && !failed; ++i) {
        String key;
        if (Serializable<String>::Serialize(key, serializer)) {
            failed = true;
            break;
        }
        // A key stops at its first NUL byte, as a key given as text does.
        if (Ptr<Config> child = readNode(serializer, depth + 1, failed))
            entries.emplace_back(String(key.c_str()), std::move(child));
    }
    return failed ? nullptr : ConfigBuilder::Mapping(entries, 0);
}

} // namespace

Ptr<Config> Config::LoadFromBinaryAt(Serializer& serializer, int depth) {
    ConfigArenaScope arena;
    bool failed = false;
    Ptr<Config> root = readNode(serializer, depth, failed);
    if (failed) {
        IwTraceChannel("CONFIG", "binary load: the data is truncated or corrupt");
        return nullptr;
    }
    return root;
}

SerializationResult TransferTreeAsBytes(SerializationFormatter& formatter, Ptr<Config>& tree, bool writing) {
    SerializationResult r;
    if (writing) {
        String bytes;
        if (tree && !tree->SaveAsBinaryString(bytes, Config::COMPRESSION_LZ4))
            return SERIALIZATION_INVALID_DATA;
        int length = bytes.getLength();
        if ((r = formatter.Transfer(length, true)))
            return r;
        for (int i = 0; i < length; ++i) {
            char c = bytes.c_str()[i];
            if ((r = formatter.Transfer(c, true)))
                return r;
        }
        return SERIALIZATION_OK;
    }
    int length = 0;
    if ((r = formatter.Transfer(length, false)))
        return r;
    if (IsValidSize(length, 0, kSerializationMaxSize) || (!formatter.IsStringSupport() && length > formatter.GetRemainingRawSize()))
        return SERIALIZATION_INVALID_DATA;
    String bytes;
    char* out = bytes.setLength((unsigned long)length);
    for (int i = 0; i < length; ++i)
        if ((r = formatter.Transfer(out[i], false)))
            return r;
    tree = length > 0 ? Config::LoadFromBinaryString(bytes, Config::COMPRESSION_LZ4) : Ptr<Config>();
    return SERIALIZATION_OK;
}

SerializationResult ConfigMapping::Serialize(Serializer& serializer) {
    if (!serializer.writing && frozen)
        return SERIALIZATION_FORMATTER_ERROR;
    SerializationResult r;
    int count = (int)std::min<size_t>(nodes.size(), (size_t)kSerializationMaxSize + 1);
    if ((r = SerializeCount(count, serializer)))
        return r;
    if (serializer.writing) {
        for (const auto& [key, child] : nodes) {
            String keyCopy(key);
            Ptr<Config> childCopy(child);
            if ((r = SerializeElement(keyCopy, serializer)) || (r = SerializeElement(childCopy, serializer)))
                return r;
        }
        return SERIALIZATION_OK;
    }
    ConfigBuilder::Entries read;
    for (int i = 0; i < count; ++i) {
        String key;
        Ptr<Config> child;
        if ((r = SerializeElement(key, serializer)) || (r = SerializeElement(child, serializer)))
            return r;
        read.emplace_back(std::move(key), std::move(child));
    }
    Ptr<Config> built = ConfigBuilder::Mapping(read, 0);
    nodes = std::move(static_cast<ConfigMapping*>(built.get())->nodes);
    return SERIALIZATION_OK;
}

SerializationResult ConfigSequence::Serialize(Serializer& serializer) {
    if (!serializer.writing && frozen)
        return SERIALIZATION_FORMATTER_ERROR;
    return SerializableSTLContainerReserve::Serialize(items, serializer);
}

} // namespace Brask
