// Text forms of the configuration tree: YAML and JSON read through libyaml
// (JSON is YAML's flow style), YAML written through libyaml's emitter, JSON
// through RapidJSON, XML read through pugixml.
#include "BraskConfig.h"
#include "BraskConfigBuilder.h"
#include "s3eDebug.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <yaml.h>

namespace Brask {

namespace {

// ------------------------------------------------------------ YAML reading

constexpr uint64_t kMaxExpandedNodes = 16u * 1024u * 1024u;

// Rebuilds the tree from libyaml's events by recursion: readChild passes a nested start event to
// readNested, which runs readSequence or readMapping up to the matching end event. The open
// containers share the stacks `items` and `entries`; each notes the stack size on entry as `from`
// and owns only what lies above it. `expanded` travels up beside the node, so that a parent can
// add the size of its child.
class YamlReader {
public:
    // Only a reference is kept: the caller initialises the parser, gives it input and deletes it
    // after the reading.
    explicit YamlReader(yaml_parser_t& parser) : parser(parser) {}

    Ptr<Config> readDocumentStream();
    Ptr<Config> readAllDocuments();

private:
    enum class Next { Event, End, Error };

    // libyaml counts lines from 0, hence the + 1 in the trace. It also zeroes the event before
    // parsing, so deleting the event after a failure does nothing.
    bool next(yaml_event_t& event) {
        if (!yaml_parser_parse(&parser, &event)) {
            IwTraceChannel("CONFIG", "YAML: %s at line %d", parser.problem ? parser.problem : "syntax error",
                           (int)parser.problem_mark.line + 1);
            return false;
        }
        return true;
    }

    static unsigned anchorHash(const yaml_char_t* anchor) {
        return String::calculateHash(reinterpret_cast<const char*>(anchor), 5381);
    }

    struct Anchored {
        Ptr<Config> node;
        uint64_t expanded; // nodes the anchored node stands for, aliases expanded
    };

    // A container gets here only at its end event, so an alias inside it cannot find the container
    // itself and no node comes to contain itself. An anchor used again replaces the entry, and
    // later aliases get the newer node.
    void enterAnchor(const yaml_char_t* anchor, const Ptr<Config>& node, uint64_t expanded) {
        if (anchor && node)
            anchors[anchorHash(anchor)] = Anchored{node, expanded};
    }

    const Anchored* alias(const yaml_char_t* anchor) {
        auto it = anchors.find(anchorHash(anchor));
        return it == anchors.end() ? nullptr : &it->second;
    }

    // Aliases share nodes, so a small text can stand for an enormous tree
    // (each level referring to the one before twice). Every writer expands
    // the sharing, so such a document is refused here.
    bool grow(uint64_t& expanded, uint64_t more) {
        // `[x, x]` counts 3, a list of two aliases to it 1 + 3 + 3 = 7, the next one 15. The 23rd
        // such level reaches 16777215, just within the limit, and the 24th is refused. Both
        // operands are within the limit beforehand, so the sum cannot wrap.
        expanded += more;
        if (expanded <= kMaxExpandedNodes)
            return true;
        IwTraceChannel("CONFIG", "YAML: aliases expand to more than %llu nodes", (unsigned long long)kMaxExpandedNodes);
        return false;
    }

    // Tag and quoting are not looked at: `5` and `"5"` give the same string node.
    static Ptr<Config> scalarOf(const yaml_event_t& event) {
        // The text up to its first NUL byte.
        auto text = reinterpret_cast<const char*>(event.data.scalar.value);
        return Ptr<Config>::Adopt(ConfigScalar::MakeString(text, std::strlen(text)));
    }

    Ptr<Config> readSequence(const yaml_char_t* anchor, int depth, uint64_t& expanded);
    Ptr<Config> readMapping(const yaml_char_t* anchor, int depth, uint64_t& expanded);
    Ptr<Config> readNested(yaml_event_t& event, int depth, uint64_t& expanded);
    // Reads the child that `event` starts (scalar, nested node or alias) and
    // adds its expanded size; `node` stays null for an unknown alias. False
    // when reading must stop.
    bool readChild(yaml_event_t& event, int depth, Ptr<Config>& node, uint64_t& expanded);

    // A container that fails leaves nothing on the stacks.
    Ptr<Config> dropItems(size_t from) {
        items.resize(from);
        return nullptr;
    }
    Ptr<Config> dropEntries(size_t from) {
        entries.resize(from);
        return nullptr;
    }

    yaml_parser_t& parser;
    // Owns what it points at, so an alias never reaches a released node.
    std::unordered_map<unsigned, Anchored> anchors;
    // Children of the open containers, innermost on top.
    ConfigBuilder::Items items;
    ConfigBuilder::Entries entries;
};

// Frees the event at the end of each loop turn and on every return. A container's start event
// stays in its caller's guard while the children are read, which keeps the anchor pointer valid
// until enterAnchor uses it.
struct EventGuard {
    yaml_event_t event;
    ~EventGuard() { yaml_event_delete(&event); }
};

Ptr<Config> YamlReader::readNested(yaml_event_t& event, int depth, uint64_t& expanded) {
    // Bounds the recursion. A root container has depth 1, and each container nested in it adds 1.
    if (depth > Config::kMaxDepth) {
        IwTraceChannel("CONFIG", "YAML: nesting deeper than %d", Config::kMaxDepth);
        return nullptr;
    }
    // The anchor text lives in the event, which the caller deletes after us.
    if (event.type == YAML_SEQUENCE_START_EVENT)
        return readSequence(event.data.sequence_start.anchor, depth, expanded);
    // Callers pass only sequence and mapping starts, so what is not a sequence is a mapping.
    return readMapping(event.data.mapping_start.anchor, depth, expanded);
}

bool YamlReader::readChild(yaml_event_t& event, int depth, Ptr<Config>& node, uint64_t& expanded) {
    // `size` is this child alone and `expanded` the parent's running total. A scalar weighs 1; the
    // other cases overwrite the value.
    uint64_t size = 1;
    switch (event.type) {
    case YAML_SCALAR_EVENT:
        node = scalarOf(event);
        enterAnchor(event.data.scalar.anchor, node, 1);
        break;
    case YAML_SEQUENCE_START_EVENT:
    case YAML_MAPPING_START_EVENT:
        node = readNested(event, depth + 1, size);
        // This null means failure and ends the load, unlike the null of an unknown alias below,
        // after which reading goes on.
        if (!node)
            return false;
        break;
    default: { // an alias; an unknown anchor adds nothing
        const Anchored* found = alias(event.data.alias.anchor);
        node = found ? found->node : Ptr<Config>();
        size = found ? found->expanded : 0;
        break;
    }
    }
    // An alias is charged in full at each use, although it only shares the node.
    return grow(expanded, size);
}

Ptr<Config> YamlReader::readSequence(const yaml_char_t* anchor, int depth, uint64_t& expanded) {
    // Items below `from` belong to the sequences still open around this one. If the outer one has
    // two items so far, `from` is 2 and this one's items begin at index 2.
    const size_t from = items.size();
    // The container counts itself, so an empty one weighs 1 too.
    expanded = 1;
    for (;;) {
        EventGuard e;
        if (!next(e.event))
            return dropItems(from);
        switch (e.event.type) {
        case YAML_SCALAR_EVENT:
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT:
        case YAML_ALIAS_EVENT: {
            Ptr<Config> child;
            if (!readChild(e.event, depth, child, expanded))
                return dropItems(from);
            // An unknown alias leaves no gap: `[a, *none, b]` gives two items.
            if (child)
                items.push_back(std::move(child));
            break;
        }
        case YAML_SEQUENCE_END_EVENT: {
            // The builder has to take these items off the stack; any left above `from` would
            // become children of the parent.
            Ptr<Config> node = ConfigBuilder::Sequence(items, from);
            enterAnchor(anchor, node, expanded);
            return node;
        }
        default:
            return dropItems(from);
        }
    }
}

Ptr<Config> YamlReader::readMapping(const yaml_char_t* anchor, int depth, uint64_t& expanded) {
    const size_t from = entries.size();
    expanded = 1;
    // A copy, because the key's event is deleted at the end of its turn, before the value arrives.
    String key;
    bool keyPending = false;
    for (;;) {
        EventGuard e;
        if (!next(e.event))
            return dropEntries(from);
        switch (e.event.type) {
        case YAML_SCALAR_EVENT:
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT:
        case YAML_ALIAS_EVENT: {
            // Scalars serve as key and value by turns. In `a: b` the `a` finds no key pending and
            // is kept, then `b` finds one and goes to readChild as its value. Keys add nothing to
            // `expanded`.
            if (e.event.type == YAML_SCALAR_EVENT && !keyPending) {
                key = reinterpret_cast<const char*>(e.event.data.scalar.value);
                keyPending = true;
                // A key gets a node only when it is anchored, so that a later alias can use it as
                // a value.
                if (e.event.data.scalar.anchor)
                    enterAnchor(e.event.data.scalar.anchor, scalarOf(e.event), 1);
                break;
            }
            // A nested node or alias in key position pairs with the last key.
            Ptr<Config> child;
            if (!readChild(e.event, depth, child, expanded))
                return dropEntries(from);
            if (child)
                entries.emplace_back(key, std::move(child));
            // Cleared also when an unknown alias gave no child: that entry is left out, and the
            // next scalar must count as a key again.
            keyPending = false;
            break;
        }
        case YAML_MAPPING_END_EVENT: {
            Ptr<Config> node = ConfigBuilder::Mapping(entries, from);
            enterAnchor(anchor, node, expanded);
            return node;
        }
        default:
            return dropEntries(from);
        }
    }
}

// Answers the root of the last document. Each document start drops the earlier root and its
// anchors, since YAML anchors hold within one document. A failure inside a container gives null,
// while a syntax error met at this level gives the root read so far.
Ptr<Config> YamlReader::readDocumentStream() {
    Ptr<Config> root;
    for (;;) {
        EventGuard e;
        if (!next(e.event))
            return root;
        switch (e.event.type) {
        case YAML_STREAM_END_EVENT:
            return root;
        case YAML_DOCUMENT_START_EVENT:
            root = nullptr;
            anchors.clear();
            break;
        case YAML_SCALAR_EVENT:
            root = scalarOf(e.event);
            enterAnchor(e.event.data.scalar.anchor, root, 1);
            break;
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT: {
            uint64_t size = 0;
            root = readNested(e.event, 1, size);
            if (!root)
                return nullptr;
            break;
        }
        default:
            break;
        }
    }
}

// Answers one item per document, in stream order. A root waits in `pending` for its document end
// event, so a document broken off by an error is left out and the ones before it are kept.
Ptr<Config> YamlReader::readAllDocuments() {
    Ptr<ConfigSequence> documents(new ConfigSequence());
    Ptr<Config> pending;
    for (;;) {
        EventGuard e;
        if (!next(e.event))
            return Ptr<Config>(documents);
        switch (e.event.type) {
        case YAML_STREAM_END_EVENT:
            return Ptr<Config>(documents);
        case YAML_SCALAR_EVENT:
            pending = scalarOf(e.event);
            enterAnchor(e.event.data.scalar.anchor, pending, 1);
            break;
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT: {
            uint64_t size = 0;
            pending = readNested(e.event, 1, size);
            if (!pending)
                return Ptr<Config>(documents);
            break;
        }
        case YAML_DOCUMENT_END_EVENT:
            if (pending)
                documents->Add(pending.get());
            pending = nullptr;
            break;
        default:
            break;
        }
    }
}

Ptr<Config> parseYamlText(const char* text, int length, bool allDocuments) {
    if (!text || length <= 0)
        return nullptr;
    ConfigArenaScope arena;
    yaml_parser_t parser;
    if (!yaml_parser_initialize(&parser))
        return nullptr;
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text), (size_t)length);
    YamlReader reader(parser);
    Ptr<Config> result = allDocuments ? reader.readAllDocuments() : reader.readDocumentStream();
    // The reader still exists here but no longer uses the parser; its destructor only releases its
    // own containers.
    yaml_parser_delete(&parser);
    return result;
}

// ------------------------------------------------------------ YAML writing

// The emitter takes some text its own reader refuses, and RapidJSON's
// writer passes any bytes through: text that would not read back as it is
// (IsStrictUtf8) is not written at all.
bool writableText(const char* text, size_t length, const char* form) {
    if (IsStrictUtf8(text, length))
        return true;
    IwTraceChannel("CONFIG", "%s: the tree holds text that is not valid UTF-8; nothing is written", form);
    return false;
}

// The bytes a text takes in written JSON: RapidJSON's escapes of quotes,
// backslashes and controls, and ours of what libyaml reads otherwise.
size_t writtenJsonLength(const char* text, size_t length) {
    auto p = reinterpret_cast<const unsigned char*>(text), end = p + length;
    size_t written = 0;
    for (; p < end; ++p) {
        if (*p == '"' || *p == '\\' || *p == '\b' || *p == '\f' || *p == '\n' || *p == '\r' || *p == '\t') {
            written += 2;
        } else if (*p < 0x20) {
            written += 6;
        } else if (size_t n = YamlDiffersRawAt(p, end)) {
            // One escape replaces all n bytes of the character; p skips n - 1 of them here and the
            // last in the loop header.
            written += 6;
            p += n - 1;
        } else {
            written += 1;
        }
    }
    return written;
}

// A key that would stand too long between its quote and its colon does not
// read back (kYamlSimpleKeyLimit), so it is not written.
bool readableKey(const String& key) {
    // The 2 is for the quotes. The written form is measured, not getLength(): a key of ten
    // newlines counts 20 + 2.
    if (writtenJsonLength(key.c_str(), (size_t)key.getLength()) + 2 < kYamlSimpleKeyLimit)
        return true;
    IwTraceChannel("CONFIG", "JSON: a key of %d bytes is too long to read back; nothing is written", key.getLength());
    return false;
}

// The initialise call stands in the argument list, so it has filled `event` before the body runs.
// yaml_emitter_emit takes over the event's content and frees it even on failure, so no caller
// deletes it and one variable can serve several emits in turn.
bool emit(yaml_emitter_t& emitter, yaml_event_t& event, bool initialized) {
    // An event that failed to initialise holds nothing to emit.
    return initialized && yaml_emitter_emit(&emitter, &event);
}

bool emitScalar(yaml_emitter_t& emitter, const char* text) {
    // The text stops at its first NUL byte.
    size_t length = std::strlen(text);
    if (!writableText(text, length, "YAML"))
        return false;
    yaml_event_t event;
    // The 1 allows plain style without a tag. The 0 withholds that from quoted styles, so libyaml
    // puts a `!` tag before a text it has to quote.
    return emit(emitter, event,
                yaml_scalar_event_initialize(&event, nullptr, nullptr, (yaml_char_t*)text, (int)length, 1, 0,
                                             YAML_ANY_SCALAR_STYLE));
}

// Scalars go out as text, so number and boolean types are lost: the reader makes strings of them
// all. The first failure stops the walk with part of the events already emitted, which the caller
// has to discard.
bool emitNode(yaml_emitter_t& emitter, const Config& node, int depth) {
    if (depth > Config::kMaxDepth) {
        IwTraceChannel("CONFIG", "YAML: nesting deeper than %d; nothing is written", Config::kMaxDepth);
        return false;
    }
    yaml_event_t event;
    if (node.IsScalar())
        return emitScalar(emitter, node.AsString().c_str());
    if (node.IsSeq()) {
        if (!emit(emitter, event, yaml_sequence_start_event_initialize(&event, nullptr, nullptr, 1, YAML_ANY_SEQUENCE_STYLE)))
            return false;
        for (const Ptr<Config>& item : node.AsSeq())
            if (item && !emitNode(emitter, *item, depth + 1))
                return false;
        return emit(emitter, event, yaml_sequence_end_event_initialize(&event));
    }
    if (node.IsMap()) {
        if (!emit(emitter, event, yaml_mapping_start_event_initialize(&event, nullptr, nullptr, 1, YAML_ANY_MAPPING_STYLE)))
            return false;
        for (const auto& [key, child] : node.AsMap()) {
            // Decided before the key is emitted: libyaml takes the events of a mapping as key and
            // value by turns, so a key left alone would turn the next key into its value.
            if (!child || !(child->IsScalar() || child->IsSeq() || child->IsMap()))
                continue;
            if (!emitScalar(emitter, key.c_str()) || !emitNode(emitter, *child, depth + 1))
                return false;
        }
        return emit(emitter, event, yaml_mapping_end_event_initialize(&event));
    }
    // A node that is no scalar, sequence or mapping emits nothing and does not count as a failure.
    return true;
}

// ------------------------------------------------------------ JSON writing

using JsonAllocator = rapidjson::MemoryPoolAllocator<>;

// Skipped is a child of a kind that is not written, which its parent leaves out; Failed ends the
// whole save.
enum class Json { Written, Skipped, Failed };

Json fillJson(const Config& node, rapidjson::Value& value, JsonAllocator& allocator, int depth);

// Sets the kind of one JSON value; fillJson then adds the children of a container and calls back
// here for each, one level deeper.
Json jsonOf(const Config& child, rapidjson::Value& value, JsonAllocator& allocator, int depth) {
    if (depth > Config::kMaxDepth) {
        IwTraceChannel("CONFIG", "JSON: nesting deeper than %d; nothing is written", Config::kMaxDepth);
        return Json::Failed;
    }
    switch (child.GetType()) {
    case Config::TYPE_SEQUENCE:
        // The kind is set before fillJson runs, because RapidJSON asserts that PushBack works on
        // an array and AddMember on an object.
        value.SetArray();
        return fillJson(child, value, allocator, depth);
    case Config::TYPE_MAPPING:
        value.SetObject();
        return fillJson(child, value, allocator, depth);
    case Config::TYPE_STRING: {
        const String& text = child.AsScalar().GetText();
        if (!writableText(text.c_str(), (size_t)text.getLength(), "JSON"))
            return Json::Failed;
        // Passing the allocator makes RapidJSON copy the text into the document's pool. With the
        // length given, the text is not cut at a NUL byte as it is in the YAML form.
        value.SetString(text.c_str(), (rapidjson::SizeType)text.getLength(), allocator);
        return Json::Written;
    }
    case Config::TYPE_INT: value.SetInt(child.AsInt()); return Json::Written;
    case Config::TYPE_LLINT: value.SetInt64(child.AsLLInt()); return Json::Written;
    // The digits written are those of the widened value: 0.1f comes out as 0.10000000149011612.
    case Config::TYPE_FLOAT: value.SetDouble((double)child.AsFloat()); return Json::Written;
    case Config::TYPE_DOUBLE: value.SetDouble(child.AsDouble()); return Json::Written;
    case Config::TYPE_BOOL: value.SetBool(child.AsBool()); return Json::Written;
    case Config::TYPE_UINT: value.SetUint(child.AsUInt()); return Json::Written;
    case Config::TYPE_ULLINT: value.SetUint64(child.AsULLInt()); return Json::Written;
    default: return Json::Skipped;
    }
}

Json fillJson(const Config& node, rapidjson::Value& value, JsonAllocator& allocator, int depth) {
    if (node.IsSeq()) {
        for (const Ptr<Config>& item : node.AsSeq()) {
            if (!item)
                continue;
            // A new value each turn, since PushBack moves it into the array and leaves it null.
            rapidjson::Value element;
            Json result = jsonOf(*item, element, allocator, depth + 1);
            if (result == Json::Failed)
                return result;
            if (result == Json::Written)
                value.PushBack(element, allocator);
        }
    } else if (node.IsMap()) {
        for (const auto& [key, child] : node.AsMap()) {
            if (!child)
                continue;
            rapidjson::Value element;
            Json result = jsonOf(*child, element, allocator, depth + 1);
            if (result == Json::Failed)
                return result;
            if (result == Json::Skipped)
                continue;
            // Tested only once the child is written, so the key of a skipped child cannot fail the
            // save.
            if (!writableText(key.c_str(), (size_t)key.getLength(), "JSON") || !readableKey(key))
                return Json::Failed;
            rapidjson::Value name(key.c_str(), (rapidjson::SizeType)key.getLength(), allocator);
            value.AddMember(name, element, allocator);
        }
    }
    return Json::Written;
}

// ------------------------------------------------------------- XML reading

Ptr<Config> xmlNode(const pugi::xml_node& node, int depth, bool& failed) {
    // Null has two meanings here: with `failed` set the depth limit was passed and the whole load
    // is void; without it the node is no element, such as text, and the parent passes over it.
    if (depth > Config::kMaxDepth) {
        failed = true;
        return nullptr;
    }
    // A document becomes a mapping with at most one entry, its first child under that child's
    // name.
    if (node.type() == pugi::node_document) {
        Ptr<ConfigMapping> mapping(new ConfigMapping());
        pugi::xml_node first = node.first_child();
        if (first) {
            Ptr<Config> child = xmlNode(first, depth + 1, failed);
            if (child)
                mapping->Add(first.name(), child.get());
        }
        return Ptr<Config>(mapping);
    }
    if (node.type() != pugi::node_element)
        return nullptr;
    Ptr<ConfigMapping> mapping(new ConfigMapping());
    // Attributes go in first, so a child element of the same name joins the attribute's scalar:
    // attribute b with value 1 and one empty element b give b: ["1", {}].
    for (pugi::xml_attribute attribute : node.attributes())
        mapping->Add(attribute.name(), new ConfigScalar(attribute.value()));
    for (pugi::xml_node childNode : node.children()) {
        Ptr<Config> child = xmlNode(childNode, depth + 1, failed);
        if (failed)
            return nullptr;
        if (!child)
            continue;
        const char* name = childNode.name();
        Ptr<Config> existing = mapping->GetValue(name);
        if (!existing) {
            mapping->Add(name, child.get());
        } else if (existing->IsSeq()) {
            // Such a sequence was built below for an earlier repeat, since elements answer
            // mappings and attributes scalars.
            existing->AsSequence().Add(child.get());
        } else {
            // Second use of a name: of three elements b the first is stored alone, the second
            // turns the entry into a sequence of two, and the third is appended. `existing` holds
            // its own reference, which keeps the node alive after Remove.
            mapping->Remove(name);
            Ptr<ConfigSequence> sequence(new ConfigSequence());
            sequence->Add(existing.get());
            sequence->Add(child.get());
            mapping->Add(name, sequence.get());
        }
    }
    return Ptr<Config>(mapping);
}

// The written JSON with every character libyaml reads otherwise than JSON
// (YamlDiffersRawAt) as a \u escape, so that it reads back the same whichever
// reader takes it. Outside strings JSON has none of these bytes, so the
// whole text can be scanned.
String escapeYamlDifferences(const char* text, size_t length) {
    auto p = reinterpret_cast<const unsigned char*>(text), end = p + length;
    std::string out;
    // Start of the bytes not yet taken into `out`; the stretch between two escapes is appended in
    // one piece.
    const unsigned char* copied = p;
    for (; p < end; ++p) {
        size_t n = YamlDiffersRawAt(p, end);
        if (n == 0)
            continue;
        // Decodes a UTF-8 character of one to three bytes: C2 85 gives (2 << 6) | 5 = 0x85, E2 80
        // A8 gives (2 << 12) | 0x28 = 0x2028. Three bytes reach at most 0xFFFF, so four digits are
        // enough and the escape with its NUL takes 7 bytes.
        unsigned code = n == 1   ? *p
                        : n == 2 ? ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu)
                                 : ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", code);
        out.append(reinterpret_cast<const char*>(copied), (size_t)(p - copied)).append(escape);
        p += n - 1;
        copied = p + 1;
    }
    // Still at the start means that nothing was replaced; any escape moves `copied` past it.
    if (copied == reinterpret_cast<const unsigned char*>(text))
        return String(text, (int)length);
    out.append(reinterpret_cast<const char*>(copied), (size_t)(end - copied));
    return String(out.data(), (int)out.size());
}

} // namespace

Ptr<Config> Config::LoadFromYamlString(const char* text, int length) { return parseYamlText(text, length, false); }
Ptr<Config> Config::LoadFromYamlString(const String& text) { return parseYamlText(text.c_str(), text.getLength(), false); }
Ptr<Config> Config::LoadFromJsonString(const String& text) { return LoadFromJsonString(text.c_str(), text.getLength()); }

// JSON is YAML's flow style: RapidJSON reads plain JSON faster into the same
// tree, and whatever it does not take is read as YAML.
Ptr<Config> Config::LoadFromJsonString(const char* text, int length) {
    if (!text || length <= 0)
        return nullptr;
    ConfigArenaScope arena;
    if (Ptr<Config> tree = ReadJsonTree(text, (size_t)length))
        return tree;
    // Starts again from the first byte and opens its own arena scope inside this one.
    return parseYamlText(text, length, false);
}
Ptr<Config> Config::LoadFromYamlMultiDocString(const char* text, int length) {
    return parseYamlText(text, length, true);
}

// The caller initialises the parser, sets its input and deletes it afterwards. Parsing runs to the
// stream end or the first failure.
Ptr<Config> Config::LoadFromYaml(yaml_parser_s& parser) {
    ConfigArenaScope arena;
    YamlReader reader(parser);
    return reader.readDocumentStream();
}

Ptr<Config> Config::LoadFromYamlMultiDoc(yaml_parser_s& parser) {
    ConfigArenaScope arena;
    YamlReader reader(parser);
    return reader.readAllDocuments();
}

// `data` is the String given to yaml_emitter_set_output. The buffer has no closing NUL, so `size`
// sets the end; libyaml takes 1 as success and 0 as a write error.
int Config::YamlStringWriteHandler(void* data, unsigned char* buffer, size_t size) {
    static_cast<String*>(data)->Append(reinterpret_cast<const char*>(buffer), (unsigned long)size);
    return 1;
}

// Emits the node alone: the emitter must already have its stream and document started, as
// SaveAsYamlString does.
bool Config::SaveAsYaml(yaml_emitter_s& emitter) const { return emitNode(emitter, *this, 0); }
// This form and the two below answer true without emitting when the node is of another kind, so
// false means only a failed write.
bool Config::SaveAsYamlScalar(yaml_emitter_s& emitter) const { return !IsScalar() || emitNode(emitter, *this, 0); }
bool Config::SaveAsYamlSequence(yaml_emitter_s& emitter) const { return !IsSeq() || emitNode(emitter, *this, 0); }
bool Config::SaveAsYamlMapping(yaml_emitter_s& emitter) const { return !IsMap() || emitNode(emitter, *this, 0); }

// `value` becomes an empty object even when this node is no mapping, which answers true. After a
// failure it may hold part of the entries.
bool Config::SaveAsJsonMapping(rapidjson::Value& value, JsonAllocator& allocator) const {
    value.SetObject();
    return !IsMap() || fillJson(*this, value, allocator, 0) != Json::Failed;
}

bool Config::SaveAsJsonSequence(rapidjson::Value& value, JsonAllocator& allocator) const {
    value.SetArray();
    return !IsSeq() || fillJson(*this, value, allocator, 0) != Json::Failed;
}

bool Config::SaveAsYamlString(String& out) const {
    // Written aside and appended only when whole: a failure leaves `out`
    // as it was.
    String text;
    yaml_emitter_t emitter;
    if (!yaml_emitter_initialize(&emitter)) {
        IwTraceChannel("CONFIG", "YAML: the emitter cannot start");
        return false;
    }
    yaml_emitter_set_canonical(&emitter, 0);
    // Lets printable non-ASCII characters out as they are, where libyaml would otherwise escape
    // them.
    yaml_emitter_set_unicode(&emitter, 1);
    yaml_emitter_set_output(&emitter, &Config::YamlStringWriteHandler, &text);
    yaml_event_t event;
    // libyaml accepts the events only in this order, and the chain stops at the first refusal. The
    // zeros ask for explicit document marks, so the text begins with `---` and ends with `...`.
    bool ok = emit(emitter, event, yaml_stream_start_event_initialize(&event, YAML_UTF8_ENCODING)) &&
              emit(emitter, event, yaml_document_start_event_initialize(&event, nullptr, nullptr, nullptr, 0)) &&
              SaveAsYaml(emitter) && emit(emitter, event, yaml_document_end_event_initialize(&event, 0)) &&
              emit(emitter, event, yaml_stream_end_event_initialize(&event)) && yaml_emitter_flush(&emitter);
    // A tree refused for its depth or its text was traced where that was found, and libyaml then
    // has no problem to report.
    if (!ok && emitter.problem)
        IwTraceChannel("CONFIG", "YAML: %s", emitter.problem);
    yaml_emitter_delete(&emitter);
    if (ok)
        out.Append(text);
    return ok;
}

bool Config::SaveAsJsonString(String& out, bool pretty) const {
    // A scalar answers its bare text, without quotes or escapes. Unlike SaveAsYamlString, both
    // paths replace `out` instead of appending to it, and only on success.
    if (IsScalar()) {
        String text = AsString();
        if (!writableText(text.c_str(), (size_t)text.getLength(), "JSON"))
            return false;
        out = std::move(text);
        return true;
    }
    // A new document is a null value, so a node that is neither sequence nor mapping is written as
    // `null`.
    rapidjson::Document document;
    JsonAllocator& allocator = document.GetAllocator();
    bool ok = true;
    if (IsSeq())
        ok = SaveAsJsonSequence(document, allocator);
    else if (IsMap())
        ok = SaveAsJsonMapping(document, allocator);
    if (!ok)
        return false;
    // Every text in the document was checked while it was filled.
    rapidjson::StringBuffer buffer;
    if (pretty) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 4);
        ok = document.Accept(writer);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        ok = document.Accept(writer);
    }
    // NaN and infinite values have no JSON form: the writer stops there.
    if (!ok) {
        IwTraceChannel("CONFIG", "JSON: a value has no JSON form (NaN or infinite); nothing is written");
        return false;
    }
    // Escaped only after writing: done on the strings beforehand, RapidJSON would escape the
    // backslashes once more.
    out = escapeYamlDifferences(buffer.GetString(), buffer.GetSize());
    return true;
}

Ptr<Config> Config::LoadFromXMLNode(pugi::xml_node& node) {
    bool failed = false;
    Ptr<Config> result = xmlNode(node, 0, failed);
    // The flag is tested and not the result, because the document branch of xmlNode answers a
    // mapping even when the element below it failed.
    if (failed) {
        IwTraceChannel("CONFIG", "XML: nesting deeper than %d", kMaxDepth);
        return nullptr;
    }
    return result;
}

Ptr<Config> Config::LoadFromXMLString(const char* text, int length) {
    if (!text || length <= 0)
        return nullptr;
    pugi::xml_document document;
    // parse_default leaves out comments, processing instructions and the declaration, so the root
    // element is the document's first child.
    pugi::xml_parse_result result = document.load_buffer(text, (size_t)length, pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        IwTraceChannel("CONFIG", "XML: %s at offset %d", result.description(), (int)result.offset);
        return nullptr;
    }
    // A handle to the document node and not to the root element, so xmlNode takes its document
    // branch and the root element's name is kept as a key.
    pugi::xml_node root = document;
    return LoadFromXMLNode(root);
}

} // namespace Brask
