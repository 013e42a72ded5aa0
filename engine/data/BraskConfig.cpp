/*
 * Implements reading, conversion, editing and text dumps for a tree of scalar, sequence and
 * mapping nodes. The general Config methods test the node's kind and forward to the matching
 * subclass by static_cast; when the kind does not fit they answer with the node itself, a zero
 * value or a shared fall-back. Editing methods look at the frozen flag first, which protects those
 * fall-backs. A scalar keeps text or a number in one union and its type says which is live, so a
 * later change of kind goes through setKind. Deletion also picks the destructor by type, so type
 * must match the object.
 */
#include "BraskConfig.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace Brask {

namespace {

// Shared fall-backs. Each is created on first use, holds one reference for
// the rest of the process and is frozen so that writes through a miss are
// dropped instead of polluting every later miss.
struct SharedEmpty {
    static ConfigMapping& mapping() {
        static ConfigMapping* node = make<ConfigMapping>();
        return *node;
    }
    static ConfigSequence& sequence() {
        static ConfigSequence* node = make<ConfigSequence>();
        return *node;
    }
    // A default scalar is the int 0, so a miss through AsScalar reads as 0, false or the text "0",
    // while Config::AsString on a non-scalar gives empty text.
    static ConfigScalar& scalar() {
        static ConfigScalar* node = make<ConfigScalar>();
        return *node;
    }
    template <typename T>
    static T* make() {
        T* node = new T();
        node->AddRef();
        freeze(node);
        return node;
    }
    static void freeze(Config* node);
};

const Config::Map& emptyMap() {
    static const Config::Map map;
    return map;
}

const Config::Seq& emptySeq() {
    static const Config::Seq seq;
    return seq;
}

// Callers of the non-const accessors may write into what they get; a miss
// hands out a scratch container that is emptied on every hand-out.
Config::Map& scratchMap() {
    // There is one such map per thread, so a reference kept from an earlier miss names the same
    // map and sees it emptied by the next one.
    thread_local Config::Map map;
    map.clear();
    return map;
}

Config::Seq& scratchSeq() {
    thread_local Config::Seq seq;
    seq.clear();
    return seq;
}

// Converts a floating value without an out-of-range cast, which C++ leaves undefined. NaN gives 0,
// and values beyond either end give the nearest limit. For int, 3e9 gives 2147483647 and -2.7 is
// cut to -2.
template <typename To, typename From>
To saturate(From value) {
    if (std::isnan(value))
        return 0;
    if (value <= (From)std::numeric_limits<To>::lowest())
        return std::numeric_limits<To>::lowest();
    // Equality has to count as too large: the int maximum 2147483647 becomes 2147483648 as a
    // float, and casting that back would overflow.
    if (value >= (From)std::numeric_limits<To>::max())
        return std::numeric_limits<To>::max();
    return (To)value;
}

} // namespace

// Freeze is protected, and this function is the friend through which the file-local SharedEmpty
// reaches it.
void FreezeConfigNode(Config* node) { node->Freeze(); }

// Children go back to their arena in one step (see ConfigReleaseBatch).
ConfigSequence::~ConfigSequence() {
    ConfigReleaseBatch batch;
    // Swapping with a temporary frees the children on this line, while batch is alive. Left to the
    // member's own destruction, they would go after the body ends and batch is gone.
    Seq().swap(items);
}

ConfigMapping::~ConfigMapping() {
    ConfigReleaseBatch batch;
    nodes.release();
}

void SharedEmpty::freeze(Config* node) { FreezeConfigNode(node); }

// The three node classes are final, so each is destroyed by a direct call.
void Config::operator delete(Config* node, std::destroying_delete_t) {
    uint16_t where = node->place;
    // A destroying operator delete replaces the usual destructor call, so the destructor has to be
    // run here by hand before the block is freed.
    if (node->type == TYPE_SEQUENCE)
        static_cast<ConfigSequence*>(node)->~ConfigSequence();
    else if (node->type == TYPE_MAPPING)
        static_cast<ConfigMapping*>(node)->~ConfigMapping();
    else if (node->type != TYPE_STRING || static_cast<ConfigScalar*>(node)->text.isHeap())
        static_cast<ConfigScalar*>(node)->~ConfigScalar();
    // Otherwise a scalar with short text, the most common node: nothing to free.
    FreeConfigNode(node, where);
}

// Takes an int so that a raw value can be named too; TYPE_NONE and TYPE_NULL also come out as
// "invalid".
const char* Config::GetTypeName(int type) {
    switch (type) {
    case TYPE_SEQUENCE: return "sequence";
    case TYPE_MAPPING: return "mapping";
    case TYPE_STRING: return "string";
    case TYPE_INT: return "int";
    case TYPE_LLINT: return "long long int";
    case TYPE_FLOAT: return "float";
    case TYPE_DOUBLE: return "double";
    case TYPE_BOOL: return "bool";
    case TYPE_UINT: return "unsigned int";
    case TYPE_ULLINT: return "unsigned long long int";
    default: return "invalid";
    }
}

String Config::ToString() const {
    String result("type=");
    result.Append(GetTypeName(type));
    return result;
}

// Counts direct children, not the whole subtree.
int Config::GetSize() const {
    if (IsSeq())
        return (int)static_cast<const ConfigSequence*>(this)->items.size();
    if (IsMap())
        return (int)static_cast<const ConfigMapping*>(this)->nodes.size();
    return IsScalar() ? 1 : 0;
}

Config& Config::operator[](const char* key) {
    return const_cast<Config&>(static_cast<const Config&>(*this)[key]);
}

// Because a miss answers this node, chained lookups go on from the wrong level: with no "a"
// present, node["a"]["b"] looks for "b" in node itself. Use HasKey where a miss must be told from
// a hit.
const Config& Config::operator[](const char* key) const {
    if (!IsMap())
        return *this;
    const Config* child = static_cast<const ConfigMapping*>(this)->find(key);
    return child ? *child : *this;
}

Config& Config::operator[](int index) {
    return const_cast<Config&>(static_cast<const Config&>(*this)[index]);
}

// The unsigned check turns -1 into 4294967295, which fails for ordinary sizes; the sign test
// covers the rest. An empty slot also answers the sequence.
const Config& Config::operator[](int index) const {
    // An index outside the sequence answers the sequence, as a missing key does.
    if (!IsSeq() || !HasKey((unsigned)index) || index < 0)
        return *this;
    const Config* child = static_cast<const ConfigSequence*>(this)->items[(size_t)index].get();
    return child ? *child : *this;
}

// The reference points into the node or at a static empty map, so do not keep it longer than the
// node.
const Config::Map& Config::AsMap() const {
    return IsMap() ? static_cast<const ConfigMapping*>(this)->nodes : emptyMap();
}

const Config::Seq& Config::AsSeq() const {
    return IsSeq() ? static_cast<const ConfigSequence*>(this)->items : emptySeq();
}

ConfigMapping& Config::AsMapping() {
    return IsMap() ? static_cast<ConfigMapping&>(*this) : SharedEmpty::mapping();
}
const ConfigMapping& Config::AsMapping() const {
    return IsMap() ? static_cast<const ConfigMapping&>(*this) : SharedEmpty::mapping();
}
ConfigSequence& Config::AsSequence() {
    return IsSeq() ? static_cast<ConfigSequence&>(*this) : SharedEmpty::sequence();
}
const ConfigSequence& Config::AsSequence() const {
    return IsSeq() ? static_cast<const ConfigSequence&>(*this) : SharedEmpty::sequence();
}
ConfigScalar& Config::AsScalar() {
    return IsScalar() ? static_cast<ConfigScalar&>(*this) : SharedEmpty::scalar();
}
const ConfigScalar& Config::AsScalar() const {
    return IsScalar() ? static_cast<const ConfigScalar&>(*this) : SharedEmpty::scalar();
}

bool Config::HasKey(const char* key) const {
    return IsMap() && static_cast<const ConfigMapping*>(this)->find(key) != nullptr;
}

bool Config::HasKey(unsigned int index) const {
    return IsSeq() && index < static_cast<const ConfigSequence*>(this)->items.size();
}

// HasKey must be asked first. On a miss operator[] returns the node itself, and HasMap for a
// missing key of a mapping would then be true.
static const Config* childOf(const Config& node, const char* key) {
    return node.HasKey(key) ? &node[key] : nullptr;
}

static const Config* childOf(const Config& node, unsigned int index) {
    return node.HasKey(index) ? &node[(int)index] : nullptr;
}

bool Config::HasScalar(const char* key) const { auto c = childOf(*this, key); return c && c->IsScalar(); }
bool Config::HasSeq(const char* key) const { auto c = childOf(*this, key); return c && c->IsSeq(); }
bool Config::HasMap(const char* key) const { auto c = childOf(*this, key); return c && c->IsMap(); }
bool Config::HasScalar(unsigned int index) const { auto c = childOf(*this, index); return c && c->IsScalar(); }
bool Config::HasSeq(unsigned int index) const { auto c = childOf(*this, index); return c && c->IsSeq(); }
bool Config::HasMap(unsigned int index) const { auto c = childOf(*this, index); return c && c->IsMap(); }

// The casts in this group also choose the subclass method of the same name; a call without the
// cast would come back here and recurse without end.
String Config::AsString() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsString() : String(); }
int Config::AsInt() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsInt() : 0; }
unsigned int Config::AsUInt() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsUInt() : 0; }
long long Config::AsLLInt() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsLLInt() : 0; }
unsigned long long Config::AsULLInt() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsULLInt() : 0; }
float Config::AsFloat() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsFloat() : 0.0f; }
double Config::AsDouble() const { return IsScalar() ? static_cast<const ConfigScalar*>(this)->AsDouble() : 0.0; }
bool Config::AsBool() const { return IsScalar() && static_cast<const ConfigScalar*>(this)->AsBool(); }

// One overload per value type carries the type through to SetValue, which sets the node's kind
// from it: assigning 5 to a text scalar turns it into a TYPE_INT.
#define BRASK_CONFIG_ASSIGN(T)                                      \
    Config& Config::operator=(T value) {                            \
        if (IsScalar())                                             \
            static_cast<ConfigScalar*>(this)->SetValue(value);      \
        return *this;                                               \
    }
BRASK_CONFIG_ASSIGN(const char*)
BRASK_CONFIG_ASSIGN(const String&)
BRASK_CONFIG_ASSIGN(int)
BRASK_CONFIG_ASSIGN(unsigned int)
BRASK_CONFIG_ASSIGN(long long)
BRASK_CONFIG_ASSIGN(unsigned long long)
BRASK_CONFIG_ASSIGN(float)
BRASK_CONFIG_ASSIGN(double)
BRASK_CONFIG_ASSIGN(bool)
#undef BRASK_CONFIG_ASSIGN

// ---------------------------------------------------------------- scalar

ConfigScalar::ConfigScalar(Serializer& serializer, Type kind) : Config(kind) {
    // The base constructor has set type, but neither union member exists yet. The one for this
    // kind must be made before Serialize reads into it.
    if (kind == TYPE_STRING)
        ::new (&text) String();
    else
        number.ull = 0;
    Serialize(serializer);
}

// A union does not destroy its members, so live text has to be ended by hand; the number kinds
// need nothing.
ConfigScalar::~ConfigScalar() {
    if (type == TYPE_STRING)
        text.~String();
}

ConfigScalar* ConfigScalar::MakeString(const char* text, size_t length) {
    constexpr size_t kInlineText = 23; // what a String holds without allocating
    // Up to 23 bytes fit in the String itself, so an ordinary node will do; 24 bytes take the path
    // below.
    if (length <= kInlineText)
        return new ConfigScalar(text, (int)length);
    // The text follows the node in its block and lives as long as the node:
    // the scalar wraps it and copies it only when its value changes.
    void* block = AllocateConfigNode(sizeof(ConfigScalar) + length + 1);
    // The block holds the node, the text and a closing zero: 100 bytes of text need
    // sizeof(ConfigScalar) + 101. The length is given by the caller, so zero bytes inside the text
    // are copied too.
    char* copy = static_cast<char*>(block) + sizeof(ConfigScalar);
    std::memcpy(copy, text, length);
    copy[length] = 0;
    // The leading :: is needed because Config declares its own operator new, which hides the
    // placement form.
    return ::new (block) ConfigScalar(String::Wrap(copy, length), TYPE_STRING);
}

// Moves the union between text and number. Between two number kinds the stored bits stay as they
// are, so a caller has to write the new value itself, as SetValue does.
void ConfigScalar::setKind(Type newType) {
    if (type == TYPE_STRING && newType != TYPE_STRING) {
        // Text and number share storage, so the text must be destroyed before the number is
        // written.
        text.~String();
        number.ull = 0;
    } else if (type != TYPE_STRING && newType == TYPE_STRING) {
        ::new (&text) String();
    }
    // Set last, because the tests above need the old kind to know which member is live.
    type = newType;
}

// Changes the kind without converting the value: the text "12" becomes 0 as TYPE_INT, and the int
// 5 seen as TYPE_FLOAT is not 5.0.
void ConfigScalar::SetScalarType(Type newType) {
    if (!frozen)
        setKind(newType);
}

// In these setters setKind comes before the assignment, since it makes the target member live;
// assigning to text that was not constructed would be undefined. A null pointer is stored as empty
// text.
void ConfigScalar::SetValue(const char* v) { if (settable()) { setKind(TYPE_STRING); text = v ? v : ""; } }
void ConfigScalar::SetValue(const String& v) { if (settable()) { setKind(TYPE_STRING); text = v; } }
void ConfigScalar::SetValue(int v) { if (settable()) { setKind(TYPE_INT); number.i = v; } }
void ConfigScalar::SetValue(unsigned int v) { if (settable()) { setKind(TYPE_UINT); number.u = v; } }
void ConfigScalar::SetValue(long long v) { if (settable()) { setKind(TYPE_LLINT); number.ll = v; } }
void ConfigScalar::SetValue(unsigned long long v) { if (settable()) { setKind(TYPE_ULLINT); number.ull = v; } }
void ConfigScalar::SetValue(float v) { if (settable()) { setKind(TYPE_FLOAT); number.f = v; } }
void ConfigScalar::SetValue(double v) { if (settable()) { setKind(TYPE_DOUBLE); number.d = v; } }
void ConfigScalar::SetValue(bool v) { if (settable()) { setKind(TYPE_BOOL); number.b = v; } }

// Floating kinds print six decimals, so 0.1 gives "0.100000" and 1e-7 gives "0.000000"; a number
// does not always survive the trip through text. A bool gives "y" or "n".
String ConfigScalar::AsString() const {
    switch (type) {
    case TYPE_STRING: return text;
    case TYPE_INT: return String::Format("%d", number.i);
    case TYPE_LLINT: return String::Format("%lld", number.ll);
    case TYPE_FLOAT: return String::Format("%f", (double)number.f);
    case TYPE_DOUBLE: return String::Format("%f", number.d);
    case TYPE_BOOL: return String(number.b ? "y" : "n");
    case TYPE_UINT: return String::Format("%u", number.u);
    case TYPE_ULLINT: return String::Format("%llu", number.ull);
    default: return String();
    }
}

// Wide integers keep their low 32 bits while floating values are clamped: the long long 4294967297
// reads as 1, but the double 1e10 reads as 2147483647.
int ConfigScalar::AsInt() const {
    switch (type) {
    case TYPE_STRING: return text.getAsInt();
    case TYPE_INT: return number.i;
    case TYPE_LLINT: return (int)(uint32_t)number.ll;
    case TYPE_FLOAT: return saturate<int>(number.f);
    case TYPE_DOUBLE: return saturate<int>(number.d);
    case TYPE_BOOL: return number.b ? 1 : 0;
    case TYPE_UINT: return (int)number.u;
    case TYPE_ULLINT: return (int)(uint32_t)number.ull;
    default: return 0;
    }
}

// A negative integer wraps and a negative floating value becomes 0: int -1 reads as 4294967295,
// float -1 as 0. NaN fails the <= 0 test and gets its 0 from saturate.
unsigned int ConfigScalar::AsUInt() const {
    switch (type) {
    case TYPE_STRING: return text.getAsUInt();
    case TYPE_INT: return (unsigned)number.i;
    case TYPE_LLINT: return (unsigned)(uint64_t)number.ll;
    case TYPE_FLOAT: return number.f <= 0 ? 0u : saturate<unsigned>(number.f);
    case TYPE_DOUBLE: return number.d <= 0 ? 0u : saturate<unsigned>(number.d);
    case TYPE_BOOL: return number.b ? 1u : 0u;
    case TYPE_UINT: return number.u;
    case TYPE_ULLINT: return (unsigned)number.ull;
    default: return 0;
    }
}

// An unsigned value above the signed range turns negative: 18446744073709551615 reads as -1.
long long ConfigScalar::AsLLInt() const {
    switch (type) {
    case TYPE_STRING: return text.getAsLLInt();
    case TYPE_INT: return number.i;
    case TYPE_LLINT: return number.ll;
    case TYPE_FLOAT: return saturate<long long>(number.f);
    case TYPE_DOUBLE: return saturate<long long>(number.d);
    case TYPE_BOOL: return number.b ? 1 : 0;
    case TYPE_UINT: return number.u;
    case TYPE_ULLINT: return (long long)number.ull;
    default: return 0;
    }
}

// A negative int is widened with its sign first, so -1 reads as 18446744073709551615, the same as
// a long long -1.
unsigned long long ConfigScalar::AsULLInt() const {
    switch (type) {
    case TYPE_STRING: return text.getAsULLInt();
    case TYPE_INT: return (unsigned long long)(long long)number.i;
    case TYPE_LLINT: return (unsigned long long)number.ll;
    case TYPE_FLOAT: return number.f <= 0 ? 0ull : saturate<unsigned long long>(number.f);
    case TYPE_DOUBLE: return number.d <= 0 ? 0ull : saturate<unsigned long long>(number.d);
    case TYPE_BOOL: return number.b ? 1 : 0;
    case TYPE_UINT: return number.u;
    case TYPE_ULLINT: return number.ull;
    default: return 0;
    }
}

// Large integers are rounded to what a float can hold: 16777217 reads as 16777216.
float ConfigScalar::AsFloat() const {
    switch (type) {
    case TYPE_STRING: return text.getAsFloat();
    case TYPE_INT: return (float)number.i;
    case TYPE_LLINT: return (float)number.ll;
    case TYPE_FLOAT: return number.f;
    case TYPE_DOUBLE: return (float)number.d;
    case TYPE_BOOL: return number.b ? 1.0f : 0.0f;
    case TYPE_UINT: return (float)number.u;
    case TYPE_ULLINT: return (float)number.ull;
    default: return 0.0f;
    }
}

// The 32-bit integers and floats convert exactly; 64-bit integers may be rounded beyond
// 9007199254740992.
double ConfigScalar::AsDouble() const {
    switch (type) {
    case TYPE_STRING: return text.getAsDouble();
    case TYPE_INT: return number.i;
    case TYPE_LLINT: return (double)number.ll;
    case TYPE_FLOAT: return number.f;
    case TYPE_DOUBLE: return number.d;
    case TYPE_BOOL: return number.b ? 1.0 : 0.0;
    case TYPE_UINT: return number.u;
    case TYPE_ULLINT: return (double)number.ull;
    default: return 0.0;
    }
}

bool ConfigScalar::AsBool() const {
    switch (type) {
    case TYPE_STRING: return text.getAsBool();
    case TYPE_INT: return number.i != 0;
    case TYPE_LLINT: return number.ll != 0;
    // Values closer to zero than the threshold count as false, so 1e-8 is false and 0.001 is true.
    // NaN fails the comparison and is false as well.
    case TYPE_FLOAT: return std::fabs(number.f) >= 1.1920929e-7f;
    case TYPE_DOUBLE: return std::fabs(number.d) >= 2.220446049250313e-16;
    case TYPE_BOOL: return number.b;
    case TYPE_UINT: return number.u != 0;
    case TYPE_ULLINT: return number.ull != 0;
    default: return false;
    }
}

// Puts the kind before the value: the int 5 gives "(type=int) 5".
String ConfigScalar::ToString() const {
    String result("(type=");
    result.Append(GetTypeName(type));
    result.Append(") ");
    result.Append(AsString());
    return result;
}

// Transfers the value but not its kind, so a reader must know the kind beforehand, as the
// constructor taking a Serializer and a Type does.
SerializationResult ConfigScalar::Serialize(Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    bool w = serializer.writing;
    // A frozen node may be written out, but reading into it would change a value shared by later
    // misses.
    if (!w && frozen)
        return SERIALIZATION_FORMATTER_ERROR;
    switch (type) {
    case TYPE_STRING: return Serializable<String>::Serialize(text, serializer);
    case TYPE_INT: return f.Transfer(number.i, w);
    case TYPE_LLINT: return f.Transfer(number.ll, w);
    case TYPE_FLOAT: return f.Transfer(number.f, w);
    case TYPE_DOUBLE: return f.Transfer(number.d, w);
    case TYPE_BOOL: return f.Transfer(number.b, w);
    case TYPE_UINT: return f.Transfer(number.u, w);
    case TYPE_ULLINT: return f.Transfer(number.ull, w);
    default: return SERIALIZATION_OK;
    }
}

// -------------------------------------------------------------- sequence

ConfigSequence& ConfigSequence::operator=(const ConfigSequence& other) {
    // Copies the pointers, not the nodes, so both sequences share their children and a change
    // inside one child shows in both.
    if (!frozen && this != &other)
        items = other.items;
    return *this;
}

ConfigSequence& ConfigSequence::operator=(ConfigSequence&& other) noexcept {
    // The self test matters here: without it the clear below would empty the sequence being
    // assigned. That clear also leaves the source empty for certain, which a moved-from vector
    // does not promise.
    if (!frozen && this != &other) {
        items = std::move(other.items);
        other.items.clear();
    }
    return *this;
}

Config& ConfigSequence::operator[](int index) { return Config::operator[](index); }
const Config& ConfigSequence::operator[](int index) const { return Config::operator[](index); }

void ConfigSequence::Add(Config* child) {
    // Held first, so that a child refused by a frozen node is released.
    Ptr<Config> held(child);
    // A null child is ignored, so Add creates no empty slots.
    if (child && !frozen)
        items.push_back(std::move(held));
}

Ptr<Config> ConfigSequence::Remove(unsigned int index) {
    if (frozen || index >= items.size())
        return nullptr;
    // Taken out before the erase, so the caller receives the child instead of it being released.
    // Later items move down: removing index 1 of three puts the third at index 1.
    Ptr<Config> removed = std::move(items[index]);
    items.erase(items.begin() + index);
    return removed;
}

void ConfigSequence::Clear() {
    if (!frozen)
        items.clear();
}

void ConfigSequence::ReverseOrder() {
    if (!frozen)
        std::reverse(items.begin(), items.end());
}

// Writes through this reference bypass the frozen test in Add and Clear, so a frozen sequence
// gives out the scratch list instead.
Config::Seq& ConfigSequence::GetItems() { return frozen ? scratchSeq() : items; }

String ConfigSequence::ToString() const {
    String result("(type=sequence) BEGINSEQ\n");
    int index = 0;
    for (const Ptr<Config>& item : items) {
        // The number also advances for an empty slot, so the printed numbers match the real
        // positions.
        result.AppendFormat("%d", index++);
        result.Append(": ");
        if (item)
            result.Append(item->ToString());
        result.Append("\n");
    }
    result.Append("ENDSEQ");
    return result;
}

// --------------------------------------------------------------- mapping

ConfigMapping& ConfigMapping::operator=(const ConfigMapping& other) {
    if (!frozen && this != &other)
        nodes = other.nodes;
    return *this;
}

ConfigMapping& ConfigMapping::operator=(ConfigMapping&& other) noexcept {
    if (!frozen && this != &other) {
        nodes = std::move(other.nodes);
        other.nodes.clear();
    }
    return *this;
}

// A missing key gives a null Ptr, where operator[] would give the mapping itself.
Ptr<Config> ConfigMapping::GetValue(const char* key) const {
    return Ptr<Config>(find(key));
}

static const ConfigScalar* scalarChild(const ConfigMapping& mapping, const char* key) {
    const Config& child = mapping[key];
    // Here a missing key and a child of another kind look alike to the callers, and both lead to
    // their default value.
    if (&child == &mapping || !child.IsScalar())
        return nullptr;
    return static_cast<const ConfigScalar*>(&child);
}

String ConfigMapping::GetValueAsString(const char* key, const char* defaultValue) const {
    auto s = scalarChild(*this, key);
    return s ? s->AsString() : String(defaultValue);
}
// In these getters the default stands in for an absent scalar, not for a failed conversion: a
// stored 0 returns 0, and stored text goes through the String conversion whatever it says.
int ConfigMapping::GetValueAsInt(const char* key, int d) const { auto s = scalarChild(*this, key); return s ? s->AsInt() : d; }
unsigned int ConfigMapping::GetValueAsUInt(const char* key, unsigned int d) const { auto s = scalarChild(*this, key); return s ? s->AsUInt() : d; }
long long ConfigMapping::GetValueAsLLInt(const char* key, long long d) const { auto s = scalarChild(*this, key); return s ? s->AsLLInt() : d; }
unsigned long long ConfigMapping::GetValueAsULLInt(const char* key, unsigned long long d) const { auto s = scalarChild(*this, key); return s ? s->AsULLInt() : d; }
float ConfigMapping::GetValueAsFloat(const char* key, float d) const { auto s = scalarChild(*this, key); return s ? s->AsFloat() : d; }
double ConfigMapping::GetValueAsDouble(const char* key, double d) const { auto s = scalarChild(*this, key); return s ? s->AsDouble() : d; }
bool ConfigMapping::GetValueAsBool(const char* key, bool d) const { auto s = scalarChild(*this, key); return s ? s->AsBool() : d; }

const Config::Seq& ConfigMapping::GetValueAsSeq(const char* key) const {
    const Config* child = find(key);
    return child && child->IsSeq() ? static_cast<const ConfigSequence*>(child)->items : emptySeq();
}

// An unfrozen child gives its real items, so edits stick; otherwise edits land in the scratch
// list. Overload choice follows constness, so a plain read through a non-const mapping comes here
// too, and two misses on one thread share one list.
Config::Seq& ConfigMapping::GetValueAsSeq(const char* key) {
    const Config* child = find(key);
    if (child && child->IsSeq() && !child->IsFrozen())
        return const_cast<ConfigSequence*>(static_cast<const ConfigSequence*>(child))->items;
    return scratchSeq();
}

const Config::Map& ConfigMapping::GetValueAsMap(const char* key) const {
    const Config* child = find(key);
    return child && child->IsMap() ? static_cast<const ConfigMapping*>(child)->nodes : emptyMap();
}

Config::Map& ConfigMapping::GetValueAsMap(const char* key) {
    const Config* child = find(key);
    if (child && child->IsMap() && !child->IsFrozen())
        return const_cast<ConfigMapping*>(static_cast<const ConfigMapping*>(child))->nodes;
    return scratchMap();
}

void ConfigMapping::Add(const char* key, Config* child) {
    // Held first, so that a child refused by a frozen node is released.
    Ptr<Config> held(child);
    if (!child || frozen)
        return;
    // A null key is filed under the empty key, the rule that find and Remove also follow, so the
    // three agree.
    nodes.set(key ? key : "", key ? std::strlen(key) : 0, std::move(held));
}

Ptr<Config> ConfigMapping::Remove(const char* key) {
    if (frozen)
        return nullptr;
    return nodes.take(key ? key : "", key ? std::strlen(key) : 0);
}

void ConfigMapping::Clear() {
    if (!frozen)
        nodes.clear();
}

String ConfigMapping::ToString() const {
    String result("(type=mapping) BEGINMAP\n");
    for (const auto& [key, child] : nodes) {
        result.Append(key);
        result.Append(": ");
        if (child)
            result.Append(child->ToString());
        result.Append("\n");
    }
    result.Append("ENDMAP");
    return result;
}

// Prints nested mappings with two more spaces per level. Sequences are named but not opened, and
// empty children are left out, whereas ToString prints their key.
String ConfigMapping::ToStringDebug(unsigned int indent) const {
    // The cap keeps the indent from growing without limit: a level at 254 asks for 256 and gets
    // 255, as do the levels below it.
    unsigned int width = std::min(indent, 255u);
    String pad;
    for (unsigned int i = 0; i < width; ++i)
        pad.Append(' ');
    String result(pad);
    result.Append("{\n");
    for (const auto& [key, child] : nodes) {
        if (!child)
            continue;
        if (child->IsScalar()) {
            result.Append(pad).Append(key).Append(": ").Append(child->ToString()).Append("\n");
        } else if (child->IsSeq()) {
            result.Append(pad).Append(key).Append(": SEQ\n");
        } else if (child->IsMap()) {
            result.Append(pad).Append(key).Append(":\n");
            result.Append(static_cast<const ConfigMapping*>(child.get())->ToStringDebug(width + 2));
        }
    }
    result.Append(pad).Append("}\n");
    return result;
}

} // namespace Brask
