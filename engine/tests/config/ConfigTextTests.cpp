/*
 * Exercises reading YAML, JSON and XML into Config trees and writing trees out as YAML and JSON.
 * Several tests go the whole way round: a tree built in code is saved, the text is loaded again,
 * and the loaded scalars are compared as text. Readers signal failure with a null pointer and
 * savers with false, so refused input is checked beside accepted input. Where a limit exists,
 * cases are chosen on both sides of it. The tests share no state beyond one loading helper and can
 * run in any order.
 */
#include "BraskConfig.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <yaml.h>

#include <cmath>
#include <cstring>

#include <string>

using namespace Brask;

namespace {

// The byte count is passed along with the pointer, so the reader gets the length of the
// std::string rather than having to look for a terminator.
Ptr<Config> yaml(const std::string& text) { return Config::LoadFromYamlString(text.c_str(), (int)text.size()); }

// Reading JSON does not keep its number, boolean or null types: each scalar becomes a string node
// holding the characters from the text. AsInt then parses that text on demand, so "1" answers 1
// while the node stays TYPE_STRING.
TEST(ConfigText, JsonReadsAsStrings) {
    Ptr<Config> root = Config::LoadFromJsonString(String(R"({"a": 1, "b": [true, null], "c": {"d": 2.5}})"));
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->IsMap());
    EXPECT_EQ((*root)["a"].GetType(), Config::TYPE_STRING);
    EXPECT_EQ((*root)["a"].AsString(), "1");
    EXPECT_EQ((*root)["a"].AsInt(), 1);
    ASSERT_TRUE((*root)["b"].IsSeq());
    EXPECT_EQ((*root)["b"][0].AsString(), "true");
    EXPECT_EQ((*root)["b"][1].AsString(), "null");
    EXPECT_EQ((*root)["c"]["d"].AsString(), "2.5");
}

TEST(ConfigText, YamlDocumentsKeysAndAliases) {
    // With two documents in the stream, the plain loader answers the later one, here the mapping
    // and not the scalar "first".
    Ptr<Config> second = yaml("--- first\n--- {b: 2}\n");
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["b"].AsInt(), 2);
    // The multi-document loader wraps the documents in a sequence, in stream order. The length 21
    // is the exact byte count, 10 for the first line and 11 for the second; it must change with
    // the literal.
    Ptr<Config> all = Config::LoadFromYamlMultiDocString("--- first\n--- {b: 2}\n", 21);
    ASSERT_TRUE(all && all->IsSeq());
    EXPECT_EQ(all->GetSize(), 2);
    EXPECT_EQ((*all)[0].AsString(), "first");

    // A repeated key is no error: the later value replaces the earlier one.
    Ptr<Config> repeated = yaml("k: 1\nk: 2\n");
    EXPECT_EQ((*repeated)["k"].AsInt(), 2);

    // An alias is not a copy: "copy" holds the very node that "base" holds, which is why addresses
    // are compared, and a change made through one key shows through the other. An alias without an
    // anchor loses only its own entry, and reading goes on to "after".
    Ptr<Config> aliased = yaml("base: &b {x: 1}\ncopy: *b\nlost: *unknown\nafter: 3\n");
    ASSERT_TRUE(aliased);
    EXPECT_EQ(aliased->AsMapping().GetValue("base").get(), aliased->AsMapping().GetValue("copy").get());
    EXPECT_FALSE(aliased->HasKey("lost"));
    EXPECT_EQ((*aliased)["after"].AsInt(), 3);
}

TEST(ConfigText, EmptyCommentsAndBareScalars) {
    // Text without any document has no root, so the result is null and not an empty mapping.
    // Callers must test the pointer before using it.
    EXPECT_FALSE(yaml(""));
    EXPECT_FALSE(yaml("# only a comment\n"));
    Ptr<Config> scalar = yaml("hello");
    ASSERT_TRUE(scalar);
    EXPECT_EQ(scalar->AsString(), "hello");
}

TEST(ConfigText, BrokenInputFailsCleanly) {
    // The cases cover an unclosed flow list, mismatched brackets, an indentation that fits no open
    // block, nested lists that never end, an open quote, and a plain scalar starting with @, which
    // YAML reserves. Each must give null, with no half-built tree.
    const char* broken[] = {"a: [1, 2\n", "{\"a\": [1}", "a:\n  - b\n c: d\n", "[[[[", "\"unterminated", "key: @bad"};
    for (const char* text : broken)
        EXPECT_FALSE(yaml(text)) << text;
    // The 10 is the full length of the literal, so the reader sees the whole of it and fails on
    // the closing tag that does not match b, not on a cut-off text.
    EXPECT_FALSE(Config::LoadFromXMLString("<a><b></a>", 10));
    EXPECT_FALSE(Config::LoadFromXMLString("", 0));
}

TEST(ConfigText, DeepNestingIsRefused) {
    // The brackets are balanced, so only the depth can make this fail. The test fixes no exact
    // limit: 100 levels must load and 10,000 must not.
    std::string deep(10000, '[');
    deep += std::string(10000, ']');
    EXPECT_FALSE(yaml(deep));
    std::string ok(100, '[');
    ok += std::string(100, ']');
    EXPECT_TRUE(yaml(ok));
    std::string xml;
    // XML has to bound its depth as well; this text is well formed, 2,000 elements inside one
    // another.
    for (int i = 0; i < 2000; ++i)
        xml += "<a>";
    for (int i = 0; i < 2000; ++i)
        xml += "</a>";
    EXPECT_FALSE(Config::LoadFromXMLString(xml.c_str(), (int)xml.size()));
}

// Scalars are written in their text form: floats and doubles with six
// decimals (so 1e-7 becomes 0.000000), bools as y, and every value reads
// back as that text.
TEST(ConfigText, YamlWritesScalarsInTheirTextForm) {
    // The mapping keeps a counted reference to each node given to Add, so the nodes created here
    // need no delete.
    ConfigMapping m;
    m.Add("a", new ConfigScalar(7));
    m.Add("b", new ConfigScalar(true));
    m.Add("c", new ConfigScalar(1.5f));
    m.Add("d", new ConfigScalar(1e-7f));
    m.Add("e", new ConfigScalar(0.1));
    m.Add("list", new ConfigSequence());
    // Written plainly, this text would read back as a mapping with the key "needs", so the emitter
    // has to quote it. The check on list[0] below proves that it does.
    m["list"].AsSequence().Add(new ConfigScalar("needs: quoting"));
    String text;
    ASSERT_TRUE(m.SaveAsYamlString(text));
    std::string s = text.c_str();
    // The saved text carries both document markers, "---" at its start and "..." on a line of its
    // own at the end.
    EXPECT_EQ(s.rfind("---", 0), 0u);
    EXPECT_NE(s.find("\n...\n"), std::string::npos);
    EXPECT_NE(s.find("a: 7\n"), std::string::npos);
    EXPECT_NE(s.find("b: y\n"), std::string::npos);
    EXPECT_NE(s.find("c: 1.500000\n"), std::string::npos);
    EXPECT_NE(s.find("d: 0.000000\n"), std::string::npos);
    EXPECT_NE(s.find("e: 0.100000\n"), std::string::npos);
    Ptr<Config> back = Config::LoadFromYamlString(text);
    ASSERT_TRUE(back);
    // The loaded node is a string, so its text keeps all six decimals; AsFloat gets 1.5 by parsing
    // them.
    EXPECT_EQ((*back)["c"].AsString(), "1.500000");
    EXPECT_EQ((*back)["c"].AsFloat(), 1.5f);
    EXPECT_EQ((*back)["e"].AsDouble(), 0.1);
    EXPECT_EQ((*back)["list"][0].AsString(), "needs: quoting");
    EXPECT_TRUE((*back)["b"].AsBool());
}

// Unlike the YAML form, JSON output follows the kind of the scalar: numbers and booleans stand
// without quotes, and a float is not cut to six decimals.
TEST(ConfigText, JsonWriting) {
    ConfigMapping m;
    m.Add("a", new ConfigScalar(7));
    m.Add("b", new ConfigScalar(true));
    m.Add("c", new ConfigScalar(1.5f));
    String pretty;
    ASSERT_TRUE(m.SaveAsJsonString(pretty, true));
    EXPECT_EQ(pretty, "{\n    \"a\": 7,\n    \"b\": true,\n    \"c\": 1.5\n}");
    String compact;
    // A float is widened to double before it is written, which gives 0.10000000149011612 for 0.1f.
    // The long form is needed for the exact comparison after reading back.
    m.Add("f", new ConfigScalar(0.1f));
    ASSERT_TRUE(m.SaveAsJsonString(compact, false));
    EXPECT_EQ(compact, "{\"a\":7,\"b\":true,\"c\":1.5,\"f\":0.10000000149011612}");
    String bare;
    // A scalar at the root is written as its bare text, without quotes or escapes, so this output
    // is not JSON by itself.
    ConfigScalar("plain \"text\"").SaveAsJsonString(bare, false);
    EXPECT_EQ(bare, "plain \"text\"");
    Ptr<Config> back = Config::LoadFromJsonString(compact);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["f"].AsFloat(), 0.1f);
    ConfigMapping bad;
    // JSON has no form for NaN, so one such value makes the save of the whole tree fail.
    bad.Add("nan", new ConfigScalar(std::nan("")));
    String out;
    EXPECT_FALSE(bad.SaveAsJsonString(out, false));
}

// The fill steps let a caller embed a tree in a JSON document of its own;
// each fills only from a node of its kind.
TEST(ConfigText, JsonFillStepsEmbedTreesInOtherDocuments) {
    ConfigMapping m;
    m.Add("n", new ConfigScalar(3));
    ConfigSequence s;
    s.Add(new ConfigScalar("x"));
    s.Add(new ConfigScalar(false));
    // The values are filled with the allocator of the document that will hold them, because
    // AddMember moves a value in without copying what it points to. After the move the local
    // values are null and must not be read again.
    rapidjson::Document document;
    document.SetObject();
    auto& allocator = document.GetAllocator();
    rapidjson::Value object, array, wrongKind;
    ASSERT_TRUE(m.SaveAsJsonMapping(object, allocator));
    ASSERT_TRUE(s.SaveAsJsonSequence(array, allocator));
    // Asking a sequence to fill a mapping is no failure: the call returns true and leaves an empty
    // object, seen below as "none":{}.
    ASSERT_TRUE(s.SaveAsJsonMapping(wrongKind, allocator));
    document.AddMember("tree", object, allocator);
    document.AddMember("list", array, allocator);
    document.AddMember("none", wrongKind, allocator);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    EXPECT_STREQ(buffer.GetString(), R"({"tree":{"n":3},"list":["x",false],"none":{}})");
}

TEST(ConfigText, YamlEmitStepsWriteOnlyTheirKind) {
    ConfigScalar scalar("v");
    ConfigMapping mapping;
    mapping.Add("k", new ConfigScalar("v"));
    // Drives libyaml by hand through the order it demands: stream start, document start, one root
    // node, document end, stream end. The step under test supplies only the root node, so it
    // cannot be called on an emitter that has not been opened this way.
    auto document = [](const Config& node, bool (Config::*emit)(yaml_emitter_t&) const, String& out) {
        yaml_emitter_t emitter;
        yaml_emitter_initialize(&emitter);
        yaml_emitter_set_output(&emitter, &Config::YamlStringWriteHandler, &out);
        // One event variable serves all the steps because yaml_emitter_emit takes over the
        // contents of each event; deleting them here as well would free them twice.
        yaml_event_t event;
        yaml_stream_start_event_initialize(&event, YAML_UTF8_ENCODING);
        yaml_emitter_emit(&emitter, &event);
        yaml_document_start_event_initialize(&event, nullptr, nullptr, nullptr, 0);
        yaml_emitter_emit(&emitter, &event);
        bool ok = (node.*emit)(emitter);
        yaml_document_end_event_initialize(&event, 0);
        // This result shows whether a root was written: libyaml expects a node after the document
        // start and reports an error when the document end comes instead.
        bool closed = yaml_emitter_emit(&emitter, &event);
        yaml_stream_end_event_initialize(&event);
        yaml_emitter_emit(&emitter, &event);
        yaml_emitter_flush(&emitter);
        yaml_emitter_delete(&emitter);
        return ok && closed;
    };
    String out;
    ASSERT_TRUE(document(scalar, &Config::SaveAsYamlScalar, out));
    EXPECT_EQ(Config::LoadFromYamlString(out)->AsString(), "v");
    // The write handler adds to the string it is given, so the output is emptied before each new
    // document.
    out.reset();
    ASSERT_TRUE(document(mapping, &Config::SaveAsYamlMapping, out));
    EXPECT_EQ((*Config::LoadFromYamlString(out))["k"].AsString(), "v");
    // A node of another kind emits nothing, so the document lacks its root.
    out.reset();
    EXPECT_FALSE(document(mapping, &Config::SaveAsYamlScalar, out));
    out.reset();
    EXPECT_FALSE(document(scalar, &Config::SaveAsYamlSequence, out));
}

// The root element becomes a key of the outer mapping, and attributes become string entries beside
// the child elements. An element that occurs once is a mapping; a repeated one becomes a sequence
// in document order, so code reading "char" must expect either.
TEST(ConfigText, XmlElementsAttributesAndRepeats) {
    const char* text = "<font><info face=\"Sans\"/><char id=\"1\"/><char id=\"2\"/></font>";
    Ptr<Config> root = Config::LoadFromXMLString(text, (int)strlen(text));
    ASSERT_TRUE(root);
    const Config& font = (*root)["font"];
    ASSERT_TRUE(font.IsMap());
    EXPECT_EQ(font["info"]["face"].AsString(), "Sans");
    ASSERT_TRUE(font["char"].IsSeq());
    EXPECT_EQ(font["char"].GetSize(), 2);
    EXPECT_EQ(font["char"][1]["id"].AsString(), "2");
    // Character data between tags is not kept: "hello" leaves an empty mapping, not a scalar.
    const char* hello = "<a>hello</a>";
    Ptr<Config> a = Config::LoadFromXMLString(hello, (int)strlen(hello));
    ASSERT_TRUE(a);
    EXPECT_TRUE((*a)["a"].IsMap());
    EXPECT_EQ((*a)["a"].GetSize(), 0);
    // An attribute and a child element share one set of names. When both are called "n" they form
    // a sequence with the attribute first.
    const char* shared = "<r n=\"attr\"><n x=\"1\"/></r>";
    Ptr<Config> r = Config::LoadFromXMLString(shared, (int)strlen(shared));
    ASSERT_TRUE((*r)["r"]["n"].IsSeq());
    EXPECT_EQ((*r)["r"]["n"][0].AsString(), "attr");
}

} // namespace

namespace {

// The text has just 41 short lines and one bracket level on each, so limits on length or bracket
// depth would let it through. The reader has to count nodes through the aliases.
TEST(ConfigText, AliasBombsAreRefused) {
    // Each level refers to the one before twice: 2^40 nodes once expanded.
    std::string text = "l0: &l0 [x, x]\n";
    // Level 1 gives "l1: &l1 [*l0, *l0]". Each alias points backwards, so its anchor is already
    // known when it is read.
    for (int level = 1; level <= 40; ++level)
        text += "l" + std::to_string(level) + ": &l" + std::to_string(level) + " [*l" + std::to_string(level - 1) +
                ", *l" + std::to_string(level - 1) + "]\n";
    EXPECT_FALSE(Config::LoadFromYamlString(text.c_str(), (int)text.size()));
    // Modest sharing still loads.
    std::string modest = "a: &a {k: 1}\nb: *a\nc: [*a, *a]\n";
    EXPECT_TRUE(Config::LoadFromYamlString(modest.c_str(), (int)modest.size()));
}

} // namespace

namespace {

// Text that is not strict UTF-8 has no YAML or JSON form: the savers refuse
// the whole tree and leave the output as it was. Strict means no overlong
// forms, no surrogates and nothing beyond U+10FFFF, which the text readers
// would refuse on the way back.
TEST(ConfigText, TextThatIsNotUtf8IsNeverWritten) {
    // The refused rows, in order: a stray continuation byte after a letter and alone, overlong
    // forms of U+0000, U+007F and the slash, the surrogate U+D800, the slash again in four bytes,
    // U+110000, a sequence cut short, a five-byte form, and a byte UTF-8 never uses. F4 8F BF BF
    // is U+10FFFF, the last valid character.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"plain", true},          {"caf\xc3\xa9", true},        {"\xe4\xb8\xad", true},
        {"\xf0\x9f\x98\x80", true}, {"\xf4\x8f\xbf\xbf", true},  {"E\x92", false},
        {"\x92", false},          {"\xc0\x80", false},          {"\xc1\xbf", false},
        {"\xe0\x80\xaf", false},  {"\xed\xa0\x80", false},      {"\xf0\x80\x80\xaf", false},
        {"\xf4\x90\x80\x80", false}, {"\xe2\x82", false},       {"\xf8\x88\x80\x80\x80", false},
        {"ab\xff", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigMapping asValue, asKey;
        asValue.Add("k", new ConfigScalar(c.text));
        asKey.Add(c.text, new ConfigScalar("v"));
        ConfigSequence inList;
        // The valid 7 comes before the doubtful text, so a saver that wrote while it checked would
        // already have changed the output when it failed.
        inList.Add(new ConfigScalar(7));
        inList.Add(new ConfigScalar(c.text));
        const Config* trees[] = {&asValue, &asKey, &inList};
        for (const Config* tree : trees) {
            // Starting from "before" shows whether a refused save touched the output. On success
            // the YAML saver appends, so its text is read from the seventh byte on, while the JSON
            // saver replaces the content.
            String yamlText("before"), compact("before"), pretty("before");
            EXPECT_EQ(tree->SaveAsYamlString(yamlText), c.valid);
            EXPECT_EQ(tree->SaveAsJsonString(compact, false), c.valid);
            EXPECT_EQ(tree->SaveAsJsonString(pretty, true), c.valid);
            if (!c.valid) {
                EXPECT_EQ(yamlText, "before");
                EXPECT_EQ(compact, "before");
                EXPECT_EQ(pretty, "before");
                continue;
            }
            // What is written reads back the same, both ways.
            Ptr<Config> fromYaml = Config::LoadFromYamlString(String(yamlText.c_str() + 6));
            Ptr<Config> fromJson = Config::LoadFromJsonString(compact);
            ASSERT_TRUE(fromYaml && fromJson);
            EXPECT_EQ(fromYaml->GetSize(), tree->GetSize());
            if (tree == &asValue) {
                EXPECT_EQ((*fromYaml)["k"].AsString(), c.text);
                EXPECT_EQ((*fromJson)["k"].AsString(), c.text);
            }
        }
        // A bare root scalar skips quoting, but not the UTF-8 check.
        ConfigScalar bare(c.text);
        String out("before");
        EXPECT_EQ(bare.SaveAsJsonString(out, false), c.valid);
    }
}

// libyaml refuses DEL, the C1 controls, U+FFFE and U+FFFF raw and takes NEL,
// U+2028 and U+2029 as line breaks; the JSON writer escapes them, so what
// it writes reads back the same as keys and as values.
TEST(ConfigText, JsonWritingEscapesWhatYamlReadsOtherwise) {
    // The literal before "b" is split in two because b is a hex digit and would otherwise be taken
    // into the \xa8 escape. The expected escapes use upper-case hex digits.
    struct Case {
        const char* text;
        const char* escape;
    } cases[] = {
        {"x\x7fy", "x\\u007Fy"},          {"\xc2\x80", "\\u0080"},
        {"x\xc2\x85y", "x\\u0085y"},     {"\xc2\x9f!", "\\u009F!"},
        {"a\xe2\x80\xa8" "b", "a\\u2028b"}, {"\xe2\x80\xa9", "\\u2029"},
        {"\xef\xbf\xbe", "\\uFFFE"},     {"\xef\xbf\xbf\x7f", "\\uFFFF\\u007F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escape);
        ConfigMapping tree;
        tree.Add("k", new ConfigScalar(c.text));
        tree.Add(c.text, new ConfigScalar("v"));
        for (bool pretty : {false, true}) {
            String json;
            ASSERT_TRUE(tree.SaveAsJsonString(json, pretty));
            // One occurrence satisfies this search, so it is the reading back below that covers
            // both the key and the value.
            EXPECT_NE(std::string(json.c_str()).find(c.escape), std::string::npos) << json.c_str();
            Ptr<Config> back = Config::LoadFromJsonString(json);
            ASSERT_TRUE(back);
            EXPECT_EQ((*back)["k"].AsString(), c.text);
            EXPECT_EQ((*back)[c.text].AsString(), "v");
        }
    }
    // Characters next to those are written as they are.
    ConfigMapping plain;
    // These are U+00A0, U+202F and the tilde. The first two share leading bytes with escaped
    // characters, C2 and E2 80, so the writer must decide on the last byte too.
    plain.Add("k", new ConfigScalar("\xc2\xa0\xe2\x80\xaf~"));
    String json;
    ASSERT_TRUE(plain.SaveAsJsonString(json, false));
    EXPECT_EQ(json, "{\"k\":\"\xc2\xa0\xe2\x80\xaf~\"}");
}

// A JSON key reads back only while it stands shorter than 1,024 bytes from
// its opening quote to its colon: longer ones are not written at all.
TEST(ConfigText, JsonKeysThatWouldNotReadBackAreNotWritten) {
    // Both quotes count, so 1,021 written bytes make 1,023 and pass, while 1,022 make 1,024 and
    // fail. Length is measured after escaping: a quote takes 2 bytes and a control character 6.
    // The last key is only 540 bytes long but is written as 300 + 240 * 6 = 1,740.
    struct Case {
        std::string key;
        bool written;
    } cases[] = {
        {std::string(1021, 'k'), true},
        {std::string(1022, 'k'), false},
        {std::string(1019, 'k') + "\"", true},   // 1,021 bytes written
        {std::string(1020, 'k') + "\"", false},
        {std::string(1015, 'k') + "\x01", true}, // \u0001
        {std::string(1016, 'k') + "\x01", false},
        {std::string(1016, 'k') + "\x7f", false},
        {std::string(300, 'k') + std::string(240, '\x02'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.size());
        ConfigMapping tree;
        tree.Add(c.key.c_str(), new ConfigScalar("v"));
        // Pretty output puts its space after the colon, not before it, so the limit is the same in
        // both styles.
        for (bool pretty : {false, true}) {
            String json("before");
            EXPECT_EQ(tree.SaveAsJsonString(json, pretty), c.written);
            if (!c.written) {
                EXPECT_EQ(json, "before");
                continue;
            }
            Ptr<Config> back = Config::LoadFromJsonString(json);
            ASSERT_TRUE(back);
            EXPECT_EQ((*back)[c.key.c_str()].AsString(), "v");
        }
    }
}

} // namespace
