// The binary configuration form: node layout, compression envelopes and the
// nodes' own Serialize operations.
#include "BraskUtilsData.h"
#include "BraskConfig.h"
#include "BraskConfigBuilder.h"
#include "BraskConfigCipher.h"
#include "BraskSerializable.h"
#include "s3eDebug.h"
#include "twofish.h"

#include <libdeflate.h>
#include <lz4.h>

#include <algorithm>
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
// Bounds the first buffer guess as well. A payload whose first guess already reaches
// kLz4RetryLimit gets a single try, since that guess then becomes its own limit.
constexpr int kLz4HardLimit = 256 * 1024 * 1024;

// The output holds the bare LZ4 block without its unpacked size, which is why decompressLz4 has to
// guess. The work is done in a local string that is moved to `out` at the end, so a failure leaves
// `out` as it was.
bool compressLz4(const String& payload, String& out) {
    int length = payload.getLength();
    int bound = LZ4_compressBound(length);
    if (bound <= 0)
        return false;
    String compressed;
    // LZ4_compressBound gives the worst-case size, so incompressible input still fits; the string
    // is cut to the bytes really written afterwards. A bound of 0 means that LZ4 refuses an input
    // of this length.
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
    // The buffer comes from malloc, so it must go back through std::free and not delete.
    // PayloadReader points into it, so an Unpacked has to outlive the read.
    std::unique_ptr<char, decltype(&std::free)> bytes{nullptr, &std::free};
    size_t size = 0;
};

// Guesses the capacity and grows it fourfold until the data fits or the limit is reached. For 100
// bytes the tries are 1000, 4000, 16000 and so on to 16384000, then 16777216, the retry limit. For
// 2 MiB the first guess of 20 MiB is above the retry limit, so it is the one try made.
bool decompressLz4(const String& data, Unpacked& out) {
    int n = data.getLength();
    if (n <= 0)
        return false;
    // Computed in 64 bits, because ten times the length can exceed an int: 300000000 bytes would
    // give 3000000000.
    long long first = 10LL * n;
    int capacity = (int)std::min<long long>(first, kLz4HardLimit);
    int limit = std::max(kLz4RetryLimit, capacity);
    for (;;) {
        out.bytes.reset(static_cast<char*>(std::malloc((size_t)capacity)));
        if (!out.bytes)
            return false;
        // LZ4 reports a buffer that is too small and malformed data alike, with a negative result.
        // Corrupt input therefore goes through the larger buffers too before it is refused, and so
        // does a result of zero bytes.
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

// `out` is assigned on success only, which lets SaveAsBinaryString fall back to the plain payload.
// The buffer starts as null, so freeing it after a failure is harmless even when nothing was
// allocated.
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

// The payload read straight from its bytes: the same checks and results as
// LoadFromBinary through the byte formatter, without a stream or a virtual
// call per value.
class PayloadReader {
public:
    // Keeps pointers and copies nothing: the bytes must stay in place until the root has been
    // read.
    PayloadReader(const char* data, size_t length)
        : at(reinterpret_cast<const unsigned char*>(data)), end(at + length) {}

    // Null has three causes: no room for the version, a failed read, or a root of unknown kind,
    // which is not a failure and leaves no trace message. The version is consumed to reach the
    // root, its value is not examined, and bytes after the root are ignored.
    Ptr<Config> readRoot() {
        int version = 0;
        if (!read(version))
            return nullptr;
        bool failed = false;
        Ptr<Config> root = readNode(0, failed);
        if (failed) {
            IwTraceChannel("CONFIG", "binary load: the data is truncated or corrupt");
            return nullptr;
        }
        return root;
    }

private:
    template <typename T>
    bool read(T& value) {
        // A value that does not fit leaves both the position and `value` unchanged. The copy goes
        // through memcpy because values follow each other without padding and may be unaligned.
        if (left() < sizeof(T))
            return false;
        std::memcpy(&value, at, sizeof(T));
        at += sizeof(T);
        return true;
    }

    // Cannot go below zero: `at` moves forward only after the step has been compared with what is
    // left.
    size_t left() const { return (size_t)(end - at); }

    // A 4-byte length and that many bytes; false when they do not fit.
    bool readText(const char*& text, int& length) {
        // A non-zero result of IsValidSize refuses the size, despite its name. The range check
        // comes before the cast, so the comparison with left() sees no negative length.
        if (!read(length) || IsValidSize(length, 0, kSerializationMaxSize) || (size_t)length > left())
            return false;
        // The text is a view into the payload with no terminator of its own, so it must be used
        // together with `length`. A length of 0 is accepted.
        text = reinterpret_cast<const char*>(at);
        at += length;
        return true;
    }

    // T decides both how many bytes are taken and which ConfigScalar constructor runs, so each
    // case of scalar() must name the exact C++ type of its kind.
    template <typename T>
    Config* number() {
        T value;
        return read(value) ? new ConfigScalar(value) : nullptr;
    }

    // A new scalar of `kind` (4 to 11), null when its value does not fit.
    Config* scalar(int kind) {
        switch (kind) {
        case Config::TYPE_STRING: {
            const char* text = nullptr;
            int length = 0;
            return readText(text, length) ? ConfigScalar::MakeString(text, (size_t)length) : nullptr;
        }
        case Config::TYPE_INT: return number<int>();
        case Config::TYPE_LLINT: return number<long long>();
        case Config::TYPE_FLOAT: return number<float>();
        case Config::TYPE_DOUBLE: return number<double>();
        case Config::TYPE_BOOL: {
            // Read as a byte, not as a bool: a stored 2 would not be a valid bool value, while
            // here any non-zero byte becomes true.
            unsigned char value = 0;
            return read(value) ? new ConfigScalar(value != 0) : nullptr;
        }
        case Config::TYPE_UINT: return number<unsigned int>();
        // Stands for TYPE_ULLINT, the one kind left, because readNode checks the range before it
        // calls. A kind added to that range needs its own case here.
        default: return number<unsigned long long>();
        }
    }

    // One node. Scalars, most of a tree, are read here without a call of
    // their own; containers recurse through readContainer.
    Ptr<Config> readNode(int depth, bool& failed) {
        // The root has depth 0, so nodes at depth kMaxDepth are still read. The limit bounds the
        // recursion between readNode and readContainer, which the data would otherwise control.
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
        // A null node is read as a string, so a length and its text must follow its kind.
        if (kind == Config::TYPE_NULL)
            kind = Config::TYPE_STRING;
        if (kind >= Config::TYPE_STRING && kind <= Config::TYPE_ULLINT) {
            Config* node = scalar(kind);
            // Overwrites the flag instead of adding to it. That works because callers stop at the
            // first failure, so a node is entered with `failed` still false.
            failed = !node;
            return Ptr<Config>::Adopt(node);
        }
        // Only the four bytes of the kind are consumed for an unknown kind, and the next read
        // starts right after them. The parent leaves the child out.
        if (kind != Config::TYPE_SEQUENCE && kind != Config::TYPE_MAPPING)
            return nullptr;
        return readContainer(kind, depth, failed);
    }

    __attribute__((noinline)) Ptr<Config> readContainer(int kind, int depth, bool& failed) {
        int count = 0;
        // A child takes more than one byte, so a count above the remaining bytes cannot be
        // genuine. This is a coarse test; the reservations below are tighter.
        if (!read(count) || IsValidSize(count, 0, kSerializationMaxSize) || (size_t)count > left()) {
            IwTraceChannel("CONFIG", "binary load: invalid count");
            failed = true;
            return nullptr;
        }
        // Counts are known: children go straight into their container,
        // reserved as far as the remaining bytes can hold them.
        if (kind == Config::TYPE_SEQUENCE) {
            auto sequence = new ConfigSequence();
            // `node` owns the container from here on, so an early return frees it with the
            // children read so far. The raw pointer stays for typed access.
            Ptr<Config> node = Ptr<Config>::Adopt(sequence);
            Config::Seq& children = ConfigBuilder::ItemsOf(*sequence);
            // A child needs at least the 4 bytes of its kind. With 100 bytes left and a count of
            // 60, room for 25 children is reserved, so a large count alone cannot claim much
            // memory.
            children.reserve(std::min((size_t)count, left() / 4));
            for (int i = 0; i < count; ++i) {
                Ptr<Config> item = readNode(depth + 1, failed);
                if (failed)
                    return nullptr;
                if (item)
                    children.push_back(std::move(item));
            }
            return node;
        }
        auto mapping = new ConfigMapping();
        Ptr<Config> node = Ptr<Config>::Adopt(mapping);
        ConfigMap& children = ConfigBuilder::NodesOf(*mapping);
        // An entry needs at least 8 bytes, 4 for the key's length and 4 for the child's kind: 100
        // bytes left reserve at most 12 entries.
        children.reserve(std::min((size_t)count, left() / 8));
        // Written trees hold their keys in order; only other input is sorted.
        bool ordered = true;
        for (int i = 0; i < count; ++i) {
            const char* key = nullptr;
            int length = 0;
            if (!readText(key, length)) {
                failed = true;
                return nullptr;
            }
            // A key stops at its first NUL byte, as a key given as text does.
            int keyLength = 0;
            while (keyLength < length && key[keyLength] != 0)
                ++keyLength;
            // Must come before appendKey, which makes this key the last one. A key that is dropped
            // later can still clear the flag; that costs a sort but does not change the result.
            ordered = ordered && children.followsLast(key, (size_t)keyLength);
            // The reference stays good while the child is read, because nested nodes fill their
            // own containers and `children` is not touched until the read returns.
            ConfigMap::value_type& entry = children.appendKey(key, keyLength);
            entry.second = readNode(depth + 1, failed);
            if (failed)
                return nullptr;
            // The key was appended before its child was known, so it has to be removed again when
            // the child is of unknown kind. No null child stays in the map.
            if (!entry.second)
                children.dropLast();
        }
        // Needed after direct appends, which do not sort by themselves. The failing paths skip it,
        // since the whole mapping is discarded there.
        children.finishAppending(ordered);
        return node;
    }

    const unsigned char* at;
    const unsigned char* end;
};

Ptr<Config> ReadBinaryPayload(const char* data, size_t length) {
    // Opened before the first node is made, and closed after the result has been formed. The
    // returned tree then keeps the arena alive. After a failed read the released nodes balance the
    // count, and closing the scope frees the arena. Inside an outer scope this one does nothing.
    ConfigArenaScope arena;
    PayloadReader reader(data, length);
    return reader.readRoot();
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// A zlib stream inflated whole by libdeflate, several times faster than
// zlib's inflate. Refused like Utils::UncompressString: a bad header, bad
// data, a truncated stream, a wrong checksum, nothing inflated, output
// beyond Utils::kMaxUncompressedSize.
Ptr<Config> ReadZlibPayload(const char* data, size_t length) {
    if (!data || !Utils::IsZlibHeader(data, length))
        return nullptr;
    // Made once per thread and reused, which saves an allocation per load; one decompressor must
    // not serve two threads at the same time.
    thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor)
        return nullptr;
    size_t capacity = Utils::FirstInflateCapacity(length);
    for (;;) {
        Unpacked payload;
        payload.bytes.reset(static_cast<char*>(std::malloc(capacity)));
        if (!payload.bytes)
            return nullptr;
        // Passing the address of the size makes output shorter than the buffer a success. With
        // null there, libdeflate would demand that the buffer be filled exactly.
        libdeflate_result result =
            libdeflate_zlib_decompress(decompressor.get(), data, length, payload.bytes.get(), capacity, &payload.size);
        if (result == LIBDEFLATE_SUCCESS)
            return payload.size > 0 ? ReadBinaryPayload(payload.bytes.get(), payload.size) : nullptr;
        // Only a lack of space is worth another try, so corrupt data is refused at once, unlike in
        // decompressLz4. The last try uses exactly kMaxUncompressedSize.
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE || capacity >= Utils::kMaxUncompressedSize)
            return nullptr;
        capacity = std::min<size_t>(4 * capacity, Utils::kMaxUncompressedSize);
    }
}

} // namespace

// The result does not record its mode, so the loader must be given the same one. On failure `out`
// is empty, except in the zlib modes, where a failed compression leaves the plain payload in it;
// the return value tells the two apart.
bool Config::SaveAsBinaryString(String& out, Compression mode) const {
    StringStream stream;
    StringStreamBinFormatter formatter(&stream);
    Serializer serializer;
    serializer.formatter = &formatter;
    int version = 1;
    // The version precedes the tree because readRoot takes it first. SaveAsBinary does not write
    // it.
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
        // Encryption comes after compression, since encrypted bytes hardly compress. Loading
        // undoes the two in reverse order.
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
        // Decrypt works in place and `data` is const, so it is given a copy.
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
    // Reached from the LZ4 case alone; the other modes have returned. `payload` lives until the
    // tree is complete.
    return ReadBinaryPayload(payload.bytes.get(), payload.size);
}

// Writes the kind, then a scalar's value, or a count followed by the children, each mapping child
// after its key. A sequence of two ints takes 4 + 4 + 2 * (4 + 4) = 24 bytes, and 28 with the
// version in front. PayloadReader and readNode depend on this layout.
SerializationResult Config::SaveAsBinary(Serializer& serializer) const {
    SerializationFormatter& f = *serializer.formatter;
    int kind = type;
    SerializationResult r = f.Transfer(kind, true);
    if (r)
        return r;
    // Serialize serves both directions and so is not const, hence the cast. It handles the value
    // alone, as the kind is already written.
    if (IsScalar())
        return const_cast<ConfigScalar*>(static_cast<const ConfigScalar*>(this))->Serialize(serializer);
    if (IsSeq()) {
        const Seq& items = static_cast<const ConfigSequence*>(this)->items;
        int count = (int)items.size();
        if ((r = f.Transfer(count, true)))
            return r;
        for (const Ptr<Config>& item : items) {
            // The count includes null items, so something must be written for each or the reader
            // would lose step. They come back as empty strings.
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
            // Serialize takes a reference it could also read into, so it gets a copy of the const
            // key.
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

// Expects the stream to stand at the root's kind: unlike LoadFromBinaryString, it reads no
// version.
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
        // The kind must be set before Serialize, which uses it to choose the value to read.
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
        // Nothing is reserved for the count here, so the sequence grows with the items that really
        // arrive. The first failure ends the loop and the partial sequence is dropped.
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

// `depth` is the level at which this tree's root counts, so a tree nested in another can share one
// limit: starting at 10, it may go kMaxDepth - 10 levels below its root.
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

// Stores the tree as a length and that many bytes of its LZ4 form. A null tree has length 0 and
// comes back as null; a real tree cannot be mistaken for it, since its payload holds at least a
// version and a kind.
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
    // Checked before the string is sized, so a bad length does not lead to a large allocation. The
    // comparison with the raw bytes left applies only to formatters without string support.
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
    // A frozen mapping can still be written, but not read into.
    if (!serializer.writing && frozen)
        return SERIALIZATION_FORMATTER_ERROR;
    SerializationResult r;
    // One above the maximum keeps an oversized map out of range when narrowed to int; a plain cast
    // would turn 2^32 + 5 entries into 5. When reading, the stored count replaces this value.
    int count = (int)std::min<size_t>(nodes.size(), (size_t)kSerializationMaxSize + 1);
    if ((r = SerializeCount(count, serializer)))
        return r;
    if (serializer.writing) {
        for (const auto& [key, child] : nodes) {
            String keyCopy(key);
            // Copies the pointer, not the tree: both refer to the same child.
            Ptr<Config> childCopy(child);
            if ((r = SerializeElement(keyCopy, serializer)) || (r = SerializeElement(childCopy, serializer)))
                return r;
        }
        return SERIALIZATION_OK;
    }
    // Entries are collected aside, so a read that fails midway leaves the present nodes untouched.
    ConfigBuilder::Entries read;
    for (int i = 0; i < count; ++i) {
        String key;
        Ptr<Config> child;
        if ((r = SerializeElement(key, serializer)) || (r = SerializeElement(child, serializer)))
            return r;
        read.emplace_back(std::move(key), std::move(child));
    }
    Ptr<Config> built = ConfigBuilder::Mapping(read, 0);
    // The mapping made by the builder is temporary: its nodes are moved out and replace all former
    // ones, so reading does not merge. The cast relies on ConfigBuilder::Mapping returning a
    // ConfigMapping.
    nodes = std::move(static_cast<ConfigMapping*>(built.get())->nodes);
    return SERIALIZATION_OK;
}

SerializationResult ConfigSequence::Serialize(Serializer& serializer) {
    // The same rule as for mappings: frozen items may be written but not replaced.
    if (!serializer.writing && frozen)
        return SERIALIZATION_FORMATTER_ERROR;
    return SerializableSTLContainerReserve::Serialize(items, serializer);
}

} // namespace Brask
