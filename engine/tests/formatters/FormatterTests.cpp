// The tree formatter reads fields out of a configuration tree; the JSON
// formatter writes them as text.
#include "BraskConfig.h"
#include "BraskConfigFormatter.h"
#include "BraskFile.h"
#include "BraskJsonFormatter.h"
#include "BraskSerializable.h"
#include "EngineDriveFixture.h"

#include <vector>

using namespace Brask;

namespace {

Ptr<ConfigMapping> tree(const char* yaml) {
    Ptr<Config> root = Config::LoadFromYamlString(String(yaml));
    EXPECT_TRUE(root && root->IsMap());
    // The static_cast is valid only for a mapping, so pass YAML whose top level is one; the check
    // above reports it otherwise.
    return Ptr<ConfigMapping>(static_cast<ConfigMapping*>(root.get()));
}

template <typename T>
SerializationResult readSection(SerializationFormatter& f, const char* name, T& value) {
    // Opening makes the named value current, Transfer with false reads it, and closing returns to
    // the parent. The result of the open is not looked at, so trouble shows in the result of
    // Transfer.
    f.OpenSection(name);
    SerializationResult r = f.Transfer(value, false);
    f.CloseSection(name);
    return r;
}

class JsonFormatterTest : public EngineDriveTest {
protected:
    // Runs `write` against a formatter on a fresh file and returns the text.
    template <typename Write>
    std::string written(Write write) {
        File file;
        EXPECT_TRUE(file.open("ram://out.json", "wb", true));
        BraskJsonFormatter formatter(&file);
        // The third field is true for writing; the reading tests below pass false.
        Serializer serializer{&formatter, 1, true, 0};
        write(formatter, serializer);
        // Closed before the text is read back, so that nothing is left in a buffer.
        file.close();
        return readHost("ram/out.json");
    }
};

} // namespace

TEST(ConfigFormatter, ReadsScalarsBySectionName) {
    BraskConfigFormatter f(tree("i: -7\nb: true\nf: 2.5\nd: 0.125\nll: 5000000000\ns: text\nbig: 300\n"));
    int i = 1;
    bool b = false;
    float fl = 0;
    double d = 0;
    long long ll = 0;
    unsigned char narrow = 0;
    long wide = 0;
    String s;
    EXPECT_EQ(readSection(f, "i", i), SERIALIZATION_OK);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(readSection(f, "i", wide), SERIALIZATION_OK);
    EXPECT_EQ(wide, -7L); // sign-extended
    EXPECT_EQ(readSection(f, "big", narrow), SERIALIZATION_OK);
    // 300 is 256 + 44, so the single byte keeps 44. The read still reports success, and callers
    // get no hint of the loss.
    EXPECT_EQ(narrow, (unsigned char)300); // truncated to the target's width
    EXPECT_EQ(readSection(f, "b", b), SERIALIZATION_OK);
    EXPECT_TRUE(b);
    EXPECT_EQ(readSection(f, "f", fl), SERIALIZATION_OK);
    EXPECT_FLOAT_EQ(fl, 2.5f);
    EXPECT_EQ(readSection(f, "d", d), SERIALIZATION_OK);
    EXPECT_DOUBLE_EQ(d, 0.125);
    EXPECT_EQ(readSection(f, "ll", ll), SERIALIZATION_OK);
    // Five thousand million does not fit in 32 bits, so a detour through int would show here.
    EXPECT_EQ(ll, 5000000000LL);
    EXPECT_EQ(readSection(f, "s", s), SERIALIZATION_OK);
    EXPECT_EQ(std::string(s.c_str()), "text");

    // A missing key reads as the default; no key at all is an error.
    i = 9;
    EXPECT_EQ(readSection(f, "missing", i), SERIALIZATION_OK);
    EXPECT_EQ(i, 0);
    // Starting from 9 separates the two outcomes: the missing key overwrites it with 0, while the
    // failed transfer leaves it alone.
    i = 9;
    EXPECT_EQ(f.Transfer(i, false), SERIALIZATION_FORMATTER_ERROR);
    EXPECT_EQ(i, 9);
    EXPECT_TRUE(f.IsStringSupport());
    EXPECT_EQ(f.GetRemainingRawSize(), 42);
}

TEST(ConfigFormatter, VisitsSequenceItemsInOrder) {
    BraskConfigFormatter f(tree("items:\n  - {x: 1}\n  - {x: 2}\n  - {x: 3}\nsub: {y: 4}\nflat: [1, 2]\n"));
    // A failed open leaves the position unchanged and so must not be paired with a close.
    EXPECT_EQ(f.OpenSequence("nothing"), SERIALIZATION_FORMATTER_ERROR);
    ASSERT_EQ(f.OpenSequence("items"), SERIALIZATION_OK);
    int x = 0;
    EXPECT_EQ(f.Transfer(x, false), SERIALIZATION_FORMATTER_ERROR); // current is the sequence
    std::vector<int> seen;
    for (int n = 0; n < 3; ++n) {
        // Sequence items have no names, so null is passed. One round of open, read, close and
        // delimit moves on by one item.
        ASSERT_EQ(f.OpenMapping(nullptr), SERIALIZATION_OK);
        ASSERT_EQ(readSection(f, "x", x), SERIALIZATION_OK);
        seen.push_back(x);
        f.CloseMapping();
        f.DelimSequence();
    }
    // Past the end: the mapping opens on nothing and reads fail.
    ASSERT_EQ(f.OpenMapping("_item_7"), SERIALIZATION_OK);
    EXPECT_EQ(readSection(f, "x", x), SERIALIZATION_FORMATTER_ERROR);
    // The open above succeeded although there was nothing to open, so it still needs its close.
    f.CloseMapping();
    f.CloseSequence();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    ASSERT_EQ(f.OpenMapping("sub"), SERIALIZATION_OK);
    int y = 0;
    EXPECT_EQ(readSection(f, "y", y), SERIALIZATION_OK);
    EXPECT_EQ(y, 4);
    f.CloseMapping();
    EXPECT_EQ(f.OpenMapping("nothing"), SERIALIZATION_FORMATTER_ERROR);
    EXPECT_EQ(f.OpenMapping("_item_0"), SERIALIZATION_FORMATTER_ERROR); // current is no sequence
    // Unbalanced closes keep the root.
    f.CloseMapping();
    f.CloseMapping();
    // Reading a mapping as an int reports success. What matters here is that "sub" is found, which
    // shows that the root is still current.
    EXPECT_EQ(readSection(f, "sub", y), SERIALIZATION_OK);
}

// A container's count is outside input: without its items it is refused
// at once, and items past the sequence's end fail.
TEST(ConfigFormatter, ContainerCountsNeedTheirItems) {
    struct Case {
        const char* yaml;
        bool ok;
        size_t size;
    } cases[] = {
        {"v: {size: 2, items: [{length: 1, value: a}, {length: 1, value: b}]}\n", true, 2},
        {"v: {size: 0}\n", true, 0},
        {"v: {size: 6626666}\n", false, 0},
        {"v: {size: 16777216}\n", false, 0},
        {"v: {size: 3, items: [{length: 1, value: a}]}\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        // In the tree a container is a `size` beside an `items` sequence, and a string is a
        // mapping of `length` and `value`. The first case satisfies both levels; the last promises
        // 3 items but holds 1.
        BraskConfigFormatter f(tree(c.yaml));
        Serializer serializer{&f, 1, false, 0};
        std::vector<String> texts;
        f.OpenSection("v");
        SerializationResult r = SerializableSTLContainerReserve::Serialize(texts, serializer);
        EXPECT_EQ(r == SERIALIZATION_OK, c.ok);
        if (c.ok) {
            // The size is compared only after success, so a refused read promises nothing about
            // what the vector holds.
            EXPECT_EQ(texts.size(), c.size);
        }
    }
}

TEST(ConfigFormatter, ReadsStringFieldsAndBinaryTrees) {
    BraskConfigFormatter f(tree("name: {length: 2, value: ab}\n"));
    Serializer serializer{&f, 1, false, 0};
    String name;
    f.OpenSection("name");
    EXPECT_EQ(Serializable<String>::Serialize(name, serializer), SERIALIZATION_OK);
    f.CloseSection("name");
    EXPECT_EQ(std::string(name.c_str()), "ab");

    Ptr<Config> original = Config::LoadFromYamlString(String("k: v\nn: 3\n"));
    String bytes;
    ASSERT_TRUE(original->SaveAsBinaryString(bytes, Config::COMPRESSION_LZ4));
    Ptr<ConfigMapping> holder(new ConfigMapping());
    // The tree travels as the bytes of its LZ4 binary form inside one scalar, and Transfer into a
    // Ptr<Config> unpacks them into a new tree.
    holder->Add("t", new ConfigScalar(bytes));
    BraskConfigFormatter g(holder);
    Ptr<Config> loaded;
    g.OpenSection("t");
    ASSERT_EQ(g.Transfer(loaded, false), SERIALIZATION_OK);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["n"].AsInt(), 3);
    // This formatter can only read, so a transfer in the writing direction is refused.
    EXPECT_EQ(g.Transfer(loaded, true), SERIALIZATION_FORMATTER_ERROR);
}

TEST_F(JsonFormatterTest, WritesStringFieldAsLengthAndValue) {
    std::string text = written([](BraskJsonFormatter&, Serializer& s) {
        String value("ab");
        Serializable<String>::Serialize(value, s);
    });
    EXPECT_EQ(text, "{\n\"length\": 2,\n\"value\": \"ab\"}\n");
}

TEST_F(JsonFormatterTest, WritesValuesSequencesAndTrees) {
    std::string text = written([](BraskJsonFormatter& f, Serializer&) {
        bool b = true;
        int i = -3;
        // An unsigned char must come out as the number 200, not as a character.
        unsigned char u = 200;
        double d = 0.5;
        float fl = 1.5f;
        f.OpenMapping("root");
        f.OpenSection("b");
        f.Transfer(b, true);
        // Separators are the caller's task. The formatter writes a comma where a Delim call is
        // made, which is why there is none between the list and the 0.5 after it.
        f.DelimMapping();
        f.OpenSequence("list");
        f.Transfer(i, true);
        f.DelimSequence();
        f.Transfer(u, true);
        f.CloseSequence();
        // A double is written in exponent form and a float in plain decimals. ExtraText puts its
        // text in as it stands, and null adds nothing.
        f.Transfer(d, true);
        f.ExtraText(" ");
        f.Transfer(fl, true);
        f.ExtraText(nullptr);
        f.CloseMapping();
    });
    EXPECT_EQ(text, "\"root\": {\n\"b\": true,\n\"list\": [\n-3,\n200]\n5.000000e-01 1.500000}\n");

    std::string treeText = written([](BraskJsonFormatter& f, Serializer&) {
        Ptr<Config> t = Config::LoadFromYamlString(String("k: v\n"));
        f.Transfer(t, true);
        // The JSON formatter only writes, so reading is refused.
        EXPECT_EQ(f.Transfer(t, false), SERIALIZATION_FORMATTER_ERROR);
    });
    String json;
    // The expected text comes from the same compact saver, so this checks the wrapping: `length`
    // counts the characters of the JSON text, and that text follows without quotes.
    Config::LoadFromYamlString(String("k: v\n"))->SaveAsJsonString(json, false);
    std::string expect = "{\n\"length\": " + std::to_string(json.getLength()) + ",\n\"config\": " +
                         std::string(json.c_str()) + "}\n";
    EXPECT_EQ(treeText, expect);
}
