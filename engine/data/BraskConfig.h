#pragma once
// The configuration tree: reference-counted mappings, sequences and typed
// scalars, with YAML/JSON/XML text forms and the binary form.
//
// Reads never fail loudly: a missing key or a node of another kind gives a
// fall-back (the node itself, a shared empty node, the caller's default).
// The shared empty nodes are frozen: writes to them are ignored, so a miss
// can never leak values into later misses.
#include "BraskConfigArena.h"
#include "BraskConfigMap.h"
#include "BraskRefCount.h"
#include "BraskSerializer.h"
#include "BraskString.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <rapidjson/fwd.h>
#include <vector>

struct yaml_parser_s;
struct yaml_emitter_s;
namespace pugi {
class xml_node;
}

namespace Brask {

class ConfigMapping;
class ConfigSequence;
class ConfigScalar;
class File;
struct ConfigBuilder;
class Config;
void FreezeConfigNode(Config* node);

class Config : public RefCount {
public:
    enum Type {
        TYPE_NONE = 0,
        TYPE_NULL = 1,
        TYPE_SEQUENCE = 2,
        TYPE_MAPPING = 3,
        TYPE_STRING = 4,
        TYPE_INT = 5,
        TYPE_LLINT = 6,
        TYPE_FLOAT = 7,
        TYPE_DOUBLE = 8,
        TYPE_BOOL = 9,
        TYPE_UINT = 10,
        TYPE_ULLINT = 11,
    };
    enum Compression {
        COMPRESSION_NONE = 0,
        COMPRESSION_LZ4 = 1,
        COMPRESSION_ZLIB = 2,
        COMPRESSION_ZLIB_TWOFISH = 3,
    };
    using Map = ConfigMap;
    using Seq = std::vector<Ptr<Config>, ConfigAllocator<Ptr<Config>>>;

    // Deepest nesting any reader accepts; deeper input is refused.
    static constexpr int kMaxDepth = 256;

    explicit Config(Type type) : type(type), place(ConfigNodePlace(this)) {}
    ~Config() override = default;

    // Nodes that a reader makes come from its arena (BraskConfigArena.h).
    // The node's own record of where it lives is read before it is
    // destroyed; the plain form serves a construction that fails.
    static void* operator new(size_t size) { return AllocateConfigNode(size); }
    static void operator delete(Config* node, std::destroying_delete_t);
    static void operator delete(void* block) { FreeConfigNode(block, ConfigNodePlace(block)); }

    virtual String ToString() const;
    virtual SerializationResult Serialize(Serializer& serializer) = 0;

    Type GetType() const { return type; }
    static const char* GetTypeName(int type);
    bool IsScalar() const { return type >= TYPE_STRING && type <= TYPE_ULLINT; }
    bool IsSeq() const { return type == TYPE_SEQUENCE; }
    bool IsMap() const { return type == TYPE_MAPPING; }
    int GetSize() const;
    // Shared empty nodes refuse every change.
    bool IsFrozen() const { return frozen; }

    // Access by key or index: a miss answers the node itself; nothing is created.
    Config& operator[](const char* key);
    const Config& operator[](const char* key) const;
    Config& operator[](int index);
    const Config& operator[](int index) const;

    const Map& AsMap() const;
    const Seq& AsSeq() const;
    ConfigMapping& AsMapping();
    const ConfigMapping& AsMapping() const;
    ConfigSequence& AsSequence();
    const ConfigSequence& AsSequence() const;
    ConfigScalar& AsScalar();
    const ConfigScalar& AsScalar() const;

    bool HasKey(const char* key) const;
    bool HasKey(unsigned int index) const;
    bool HasScalar(const char* key) const;
    bool HasSeq(const char* key) const;
    bool HasMap(const char* key) const;
    bool HasScalar(unsigned int index) const;
    bool HasSeq(unsigned int index) const;
    bool HasMap(unsigned int index) const;

    String AsString() const;
    int AsInt() const;
    unsigned int AsUInt() const;
    long long AsLLInt() const;
    unsigned long long AsULLInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    // On a scalar: takes the value's kind and value. Otherwise no change.
    Config& operator=(const char* value);
    Config& operator=(const String& value);
    Config& operator=(int value);
    Config& operator=(unsigned int value);
    Config& operator=(long long value);
    Config& operator=(unsigned long long value);
    Config& operator=(float value);
    Config& operator=(double value);
    Config& operator=(bool value);

    bool AsFile(File& file) const;

    // Text forms. Loaders answer null on failure.
    static Ptr<Config> LoadFromYaml(const char* path);
    static Ptr<Config> LoadFromYamlString(const char* text, int length);
    static Ptr<Config> LoadFromYamlString(const String& text);
    static Ptr<Config> LoadFromJsonString(const String& text);
    static Ptr<Config> LoadFromJsonString(const char* text, int length);
    static Ptr<Config> LoadFromYaml(yaml_parser_s& parser);
    static Ptr<Config> LoadFromYamlMultiDoc(const char* path);
    static Ptr<Config> LoadFromYamlMultiDocString(const char* text, int length);
    static Ptr<Config> LoadFromYamlMultiDoc(yaml_parser_s& parser);
    static Ptr<Config> LoadFromXML(const char* path);
    static Ptr<Config> LoadFromXMLString(const char* text, int length);
    static Ptr<Config> LoadFromXMLNode(pugi::xml_node& node);
    static Ptr<Config> LoadFromFile(const char* path, Compression compression);

    // Savers report failure (open, write, or a form the path cannot take).
    bool SaveAsYamlString(String& out) const;
    bool SaveAsYamlFile(const char* path) const;
    bool SaveAsJsonString(String& out, bool pretty) const;
    bool SaveAsJsonFile(const char* path, bool pretty) const;
    bool SaveAsFile(const char* path, Compression compression) const;
    static int YamlStringWriteHandler(void* data, unsigned char* buffer, size_t size);
    // Emit the node by its kind; each answers true without emitting for a
    // node of another kind.
    bool SaveAsYaml(yaml_emitter_s& emitter) const;
    bool SaveAsYamlScalar(yaml_emitter_s& emitter) const;
    bool SaveAsYamlSequence(yaml_emitter_s& emitter) const;
    bool SaveAsYamlMapping(yaml_emitter_s& emitter) const;
    // Fill a JSON object or array from a mapping or sequence node, allocating
    // from the document's allocator; false when the tree nests too deep.
    using JsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;
    bool SaveAsJsonMapping(rapidjson::Value& value, JsonAllocator& allocator) const;
    bool SaveAsJsonSequence(rapidjson::Value& value, JsonAllocator& allocator) const;

    // Binary form.
    bool SaveAsBinaryString(String& out, Compression mode) const;
    static Ptr<Config> LoadFromBinaryString(const String& data, Compression mode);
    SerializationResult SaveAsBinary(Serializer& serializer) const;
    static Ptr<Config> LoadFromBinary(Serializer& serializer);
    bool SaveAsBinaryFile(const char* path, Compression mode) const;
    static Ptr<Config> LoadFromBinaryFile(const char* path, Compression mode);
    // Prepares the mode-3 key schedule from the cipher setting.
    static void Init2F();
    // The mode-3 key and initialisation vector: one setting with a built-in
    // default. Call Init2F again after changing it.
    static void SetCipherKey(const unsigned char key[32], const unsigned char iv[16]);

protected:
    Config(const Config& other) : RefCount(), type(other.type), place(ConfigNodePlace(this)) {}
    Config& operator=(const Config&) { return *this; }
    void Freeze() { frozen = true; }
    static Ptr<Config> LoadFromBinaryAt(Serializer& serializer, int depth);

    // In the counter's padding: a tree holds many nodes.
    Type type : 8;
    bool frozen = false;
    uint16_t place; // where the node's storage lives (ConfigNodePlace)

    friend void FreezeConfigNode(Config* node);
    friend class ConfigScalar;
    friend class ConfigMapping;
    friend class ConfigSequence;
};

class ConfigScalar final : public Config {
public:
    ConfigScalar() : Config(TYPE_INT) { number.i = 0; }
    explicit ConfigScalar(int v) : Config(TYPE_INT) { number.i = v; }
    explicit ConfigScalar(unsigned int v) : Config(TYPE_UINT) { number.u = v; }
    explicit ConfigScalar(long long v) : Config(TYPE_LLINT) { number.ll = v; }
    explicit ConfigScalar(unsigned long long v) : Config(TYPE_ULLINT) { number.ull = v; }
    explicit ConfigScalar(float v) : Config(TYPE_FLOAT) { number.f = v; }
    explicit ConfigScalar(double v) : Config(TYPE_DOUBLE) { number.d = v; }
    explicit ConfigScalar(bool v) : Config(TYPE_BOOL) { number.b = v; }
    explicit ConfigScalar(String v) : Config(TYPE_STRING), text(std::move(v)) {}
    explicit ConfigScalar(const char* v) : Config(TYPE_STRING), text(v) {}
    explicit ConfigScalar(File& file);
    ConfigScalar(Serializer& serializer, Type type);
    ConfigScalar(const ConfigScalar&) = delete;
    ConfigScalar& operator=(const ConfigScalar&) = delete;
    ~ConfigScalar() override;

    // A string scalar holding `length` bytes of `text`, made in one block
    // with a copy of its text: readers make many, and long text then needs
    // no allocation of its own.
    static ConfigScalar* MakeString(const char* text, size_t length);

    String ToString() const override;
    SerializationResult Serialize(Serializer& serializer) override;

    String AsString() const;
    int AsInt() const;
    unsigned int AsUInt() const;
    long long AsLLInt() const;
    unsigned long long AsULLInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    ConfigScalar& operator=(const char* v) { SetValue(v); return *this; }
    ConfigScalar& operator=(const String& v) { SetValue(v); return *this; }
    ConfigScalar& operator=(int v) { SetValue(v); return *this; }
    ConfigScalar& operator=(unsigned int v) { SetValue(v); return *this; }
    ConfigScalar& operator=(long long v) { SetValue(v); return *this; }
    ConfigScalar& operator=(unsigned long long v) { SetValue(v); return *this; }
    ConfigScalar& operator=(float v) { SetValue(v); return *this; }
    ConfigScalar& operator=(double v) { SetValue(v); return *this; }
    ConfigScalar& operator=(bool v) { SetValue(v); return *this; }
    ConfigScalar& operator=(File& file) { SetValue(file); return *this; }

    void SetValue(const char* v);
    void SetValue(const String& v);
    void SetValue(int v);
    void SetValue(unsigned int v);
    void SetValue(long long v);
    void SetValue(unsigned long long v);
    void SetValue(float v);
    void SetValue(double v);
    void SetValue(bool v);
    void SetValue(File& file);
    void SetScalarType(Type newType);

    // The stored text of a string scalar (empty for other kinds).
    const String& GetText() const { return type == TYPE_STRING ? text : String::empty; }

private:
    friend class Config;
    ConfigScalar(String&& v, Type kind) : Config(kind), text(std::move(v)) {}
    ConfigScalar(const char* v, int length) : Config(TYPE_STRING), text(v, length) {}
    bool settable() const { return !frozen; }
    void setKind(Type newType);

    union Number {
        int i;
        unsigned int u;
        long long ll;
        unsigned long long ull;
        float f;
        double d;
        bool b;
    };
    // A scalar holds its text or its number, never both: text lives while
    // the kind is TYPE_STRING, and a number is read only through the member
    // of its kind.
    union {
        String text;
        Number number;
    };
};

class ConfigSequence final : public Config {
public:
    ConfigSequence() : Config(TYPE_SEQUENCE) {}
    ConfigSequence(const ConfigSequence& other) : Config(other), items(other.items) {}
    ConfigSequence(ConfigSequence&& other) noexcept : Config(TYPE_SEQUENCE), items(std::move(other.items)) {}
    ~ConfigSequence() override;
    ConfigSequence& operator=(const ConfigSequence& other);
    ConfigSequence& operator=(ConfigSequence&& other) noexcept;

    String ToString() const override;
    SerializationResult Serialize(Serializer& serializer) override;

    using Config::operator[];
    Config& operator[](int index);
    const Config& operator[](int index) const;
    void Add(Config* child);
    template <typename T>
    void AddScalar(const T& value) {
        if (!frozen)
            Add(new ConfigScalar(value));
    }
    Ptr<Config> Remove(unsigned int index);
    void Clear();
    void ReverseOrder();
    const Seq& GetItems() const { return items; }
    Seq& GetItems();

private:
    friend class Config;
    friend class ConfigMapping;
    friend struct ConfigBuilder;
    Seq items;
};

class ConfigMapping final : public Config {
public:
    ConfigMapping() : Config(TYPE_MAPPING) {}
    ConfigMapping(const ConfigMapping& other) : Config(other), nodes(other.nodes) {}
    ConfigMapping(ConfigMapping&& other) noexcept : Config(TYPE_MAPPING), nodes(std::move(other.nodes)) {}
    ~ConfigMapping() override;
    ConfigMapping& operator=(const ConfigMapping& other);
    ConfigMapping& operator=(ConfigMapping&& other) noexcept;

    String ToString() const override;
    String ToStringDebug(unsigned int indent) const;
    SerializationResult Serialize(Serializer& serializer) override;

    Ptr<Config> GetValue(const char* key) const;
    const Map& GetNodes() const { return nodes; }

    String GetValueAsString(const char* key, const char* defaultValue) const;
    int GetValueAsInt(const char* key, int defaultValue) const;
    unsigned int GetValueAsUInt(const char* key, unsigned int defaultValue) const;
    long long GetValueAsLLInt(const char* key, long long defaultValue) const;
    unsigned long long GetValueAsULLInt(const char* key, unsigned long long defaultValue) const;
    float GetValueAsFloat(const char* key, float defaultValue) const;
    double GetValueAsDouble(const char* key, double defaultValue) const;
    bool GetValueAsBool(const char* key, bool defaultValue) const;
    const Seq& GetValueAsSeq(const char* key) const;
    Seq& GetValueAsSeq(const char* key);
    const Map& GetValueAsMap(const char* key) const;
    Map& GetValueAsMap(const char* key);

    void Add(const char* key, Config* child);
    template <typename T>
    void Set(const char* key, T value) {
        if (frozen)
            return;
        if (Config* child = find(key))
            *child = value;
        else
            Add(key, new ConfigScalar(value));
    }
    template <typename T>
    void AddScalar(const char* key, const T& value) {
        if (!frozen && !HasKey(key))
            Add(key, new ConfigScalar(value));
    }
    Ptr<Config> Remove(const char* key);
    void Clear();

private:
    friend class Config;
    friend struct ConfigBuilder;
    Config* find(const char* key) const {
        return key ? nodes.get(key, std::strlen(key)) : nodes.get("", 0);
    }
    Map nodes;
};

} // namespace Brask
