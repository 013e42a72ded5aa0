/*
 * Exercises Config trees built in code: lookup, replacement, conversion, copying and printing of
 * scalar, sequence and mapping nodes. A recurring rule is that a wrong lookup or a wrong kind
 * gives a harmless answer instead of a null reference, and that writing to such an answer changes
 * nothing. Nodes are reference counted, so several tests read counts or compare addresses to show
 * who shares what. The last test checks the counted pointer itself, with a class made for it.
 */
#include "BraskConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <string>

using namespace Brask;

namespace {

Ptr<ConfigMapping> mapping() { return Ptr<ConfigMapping>(new ConfigMapping()); }

// Joins the keys in the order the mapping iterates them, with a comma after each, so one string
// comparison checks order and content together.
std::string keysOf(const Config& node) {
    std::string keys;
    for (const auto& [key, child] : node.AsMap())
        keys += std::string(key.c_str()) + ",";
    return keys;
}

// A failed lookup returns the node it was made on, so chained lookups never meet a null reference.
// The price is that a misspelt key in a chain goes unnoticed, as missing["a"] shows by finding 3.
TEST(ConfigTree, MissingKeyAnswersTheMappingAndCreatesNothing) {
    auto m = mapping();
    m->Add("a", new ConfigScalar(3));
    Config& missing = (*m)["nope"];
    EXPECT_EQ(&missing, m.get());
    EXPECT_EQ(missing.AsInt(), 0);
    EXPECT_EQ(missing["a"].AsInt(), 3); // a further lookup looks in the same mapping
    // Assigning a number to a mapping does nothing: it neither creates the key nor turns the
    // mapping into a scalar.
    missing = 5;
    EXPECT_EQ(m->GetSize(), 1);
    EXPECT_TRUE(m->IsMap());

    Ptr<ConfigSequence> seq(new ConfigSequence());
    seq->Add(new ConfigScalar("x"));
    EXPECT_EQ(&(*seq)["a"], seq.get());
    EXPECT_EQ(&(*m)[0], m.get());
    EXPECT_EQ((*seq)[0].AsString(), "x");
    // An index outside the sequence answers the sequence instead of reading past it.
    EXPECT_EQ(&(*seq)[1], seq.get());
    EXPECT_EQ(&(*seq)[-1], seq.get());
}

// Asking a node for a kind it is not yields an empty node of that kind. Writes to it must vanish,
// or they would show up in a later request, which is why each check asks again after writing.
TEST(ConfigTree, SharedEmptyNodesRefuseWrites) {
    ConfigScalar scalar(1);
    ConfigMapping& empty = scalar.AsMapping();
    empty.Add("polluted", new ConfigScalar(1));
    empty.Set("also", 2);
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(scalar.AsMapping().GetSize(), 0);
    scalar.AsSequence().Add(new ConfigScalar(1));
    EXPECT_EQ(scalar.AsSequence().GetSize(), 0);
    ConfigMapping m;
    m.AsScalar() = 7;
    EXPECT_EQ(m.AsScalar().AsString(), "0");
    m.GetValueAsSeq("missing").push_back(Ptr<Config>(new ConfigScalar(1)));
    EXPECT_TRUE(m.GetValueAsSeq("missing").empty());
    EXPECT_EQ(m.GetSize(), 0);
}

// Longer keys come first, and keys of equal length follow in alphabetical order, whatever the
// order of insertion: b, aa, c, abc iterates as abc, aa, b, c.
TEST(ConfigTree, KeysIterateLongestFirstAndReplace) {
    auto m = mapping();
    for (const char* key : {"b", "aa", "c", "abc"})
        m->Add(key, new ConfigScalar(key));
    EXPECT_EQ(keysOf(*m), "abc,aa,b,c,");
    // Holding x and y here keeps them alive so that their counts can be read. Replacing the value
    // under "k" drops the mapping's reference to x, from 2 back to 1.
    Ptr<Config> x(new ConfigScalar(1)), y(new ConfigScalar(2));
    m->Add("k", x.get());
    EXPECT_EQ(x->GetRefCount(), 2);
    m->Add("k", y.get());
    EXPECT_EQ(x->GetRefCount(), 1);
    EXPECT_EQ((*m)["k"].AsInt(), 2);
}

// Set replaces a scalar together with its type and creates a missing key, but leaves a sequence as
// it is. AddScalar only fills a missing key and never overwrites.
TEST(ConfigTree, SetAndAddScalar) {
    auto m = mapping();
    m->Add("s", new ConfigScalar("text"));
    m->Set("s", 3);
    EXPECT_EQ((*m)["s"].GetType(), Config::TYPE_INT);
    EXPECT_EQ((*m)["s"].AsInt(), 3);
    m->Add("seq", new ConfigSequence());
    m->Set("seq", 3);
    EXPECT_TRUE((*m)["seq"].IsSeq());
    m->AddScalar("s", String("kept?"));
    EXPECT_EQ((*m)["s"].AsInt(), 3);
    m->AddScalar("new", String("v"));
    EXPECT_EQ((*m)["new"].AsString(), "v");
    m->Set("f", 1.5f);
    EXPECT_EQ((*m)["f"].GetType(), Config::TYPE_FLOAT);
}

// The default stands in for a missing key or a node that is not a scalar. A scalar whose text is
// no number gives 0 instead, so "letters" answers 0 and not 7. A null default string reads as
// empty.
TEST(ConfigTree, TypedReadsWithDefaults) {
    auto m = mapping();
    m->Add("letters", new ConfigScalar("abc"));
    m->Add("map", new ConfigMapping());
    m->Add("n", new ConfigScalar("42"));
    EXPECT_EQ(m->GetValueAsInt("missing", 7), 7);
    EXPECT_EQ(m->GetValueAsInt("map", 7), 7);
    EXPECT_EQ(m->GetValueAsInt("letters", 7), 0);
    EXPECT_EQ(m->GetValueAsInt("n", 7), 42);
    EXPECT_EQ(m->GetValueAsString("missing", nullptr), "");
    EXPECT_TRUE(m->GetValueAsSeq("missing").empty());
    EXPECT_EQ(m->GetSize(), 3);
}

// One node with the answer expected from each conversion.
struct Conversion {
    Ptr<Config> node;
    const char* asString;
    int asInt;
    unsigned asUInt;
    unsigned long long asULLInt;
    bool asBool;
};

// Strings are parsed, and as booleans go by word, so "-1" is false while the integer -1 is true.
// Floating values lose their fraction and are clamped to the target's range: 1e30 gives 2147483647
// and -3.7 gives 0 when unsigned. Integers keep their low 32 bits instead: 5000000000 - 4294967296
// = 705032704.
TEST(ConfigTree, ScalarConversionsByKind) {
    const Conversion cases[] = {
        {Ptr<Config>(new ConfigScalar("1.5")), "1.5", 1, 1, 1, false},
        {Ptr<Config>(new ConfigScalar("true")), "true", 0, 0, 0, true},
        {Ptr<Config>(new ConfigScalar("-1")), "-1", -1, 4294967295u, 18446744073709551615ull, false},
        {Ptr<Config>(new ConfigScalar(-1)), "-1", -1, 4294967295u, 18446744073709551615ull, true},
        {Ptr<Config>(new ConfigScalar(0.5f)), "0.500000", 0, 0, 0, true},
        {Ptr<Config>(new ConfigScalar(1.5f)), "1.500000", 1, 1, 1, true},
        {Ptr<Config>(new ConfigScalar(-3.7)), "-3.700000", -3, 0, 0, true},
        {Ptr<Config>(new ConfigScalar(1e30)), "1000000000000000019884624838656.000000", 2147483647, 4294967295u,
         18446744073709551615ull, true},
        {Ptr<Config>(new ConfigScalar(true)), "y", 1, 1, 1, true},
        {Ptr<Config>(new ConfigScalar(5000000000LL)), "5000000000", 705032704, 705032704u, 5000000000ull, true},
        {Ptr<Config>(new ConfigScalar(4000000000u)), "4000000000", -294967296, 4000000000u, 4000000000ull, true},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(c.node->AsString(), c.asString);
        EXPECT_EQ(c.node->AsInt(), c.asInt) << c.asString;
        EXPECT_EQ(c.node->AsUInt(), c.asUInt) << c.asString;
        EXPECT_EQ(c.node->AsULLInt(), c.asULLInt) << c.asString;
        EXPECT_EQ(c.node->AsBool(), c.asBool) << c.asString;
    }
    EXPECT_EQ(ConfigScalar(std::nan("")).AsInt(), 0);
    EXPECT_EQ(ConfigScalar("y").AsBool(), true);
    EXPECT_EQ(ConfigScalar("").GetSize(), 1);
    EXPECT_EQ(ConfigMapping().AsString(), "");
}

TEST(ConfigTree, CopiesAreShallowAndMovesTakeTheContainer) {
    ConfigMapping original;
    original.Add("child", new ConfigScalar(1));
    // The copy has its own container but points to the same child nodes, so adding a key stays
    // local while changing a child would show in both.
    ConfigMapping copy(original);
    EXPECT_EQ(copy.GetValue("child").get(), original.GetValue("child").get());
    copy.Add("extra", new ConfigScalar(2));
    EXPECT_EQ(original.GetSize(), 1);
    ConfigMapping moved(std::move(copy));
    EXPECT_EQ(moved.GetSize(), 2);
    // The source of a move is left empty but usable, and this check relies on that.
    EXPECT_EQ(copy.GetSize(), 0);
}

TEST(ConfigTree, RemoveClearReverse) {
    ConfigSequence seq;
    for (int i = 0; i < 3; ++i)
        seq.Add(new ConfigScalar(i));
    // An index past the end returns null and removes nothing. Removing index 0 hands back the node
    // and shifts the rest, so 0, 1, 2 becomes 1, 2 and, reversed, starts with 2.
    EXPECT_FALSE(seq.Remove(5));
    EXPECT_EQ(seq.GetSize(), 3);
    EXPECT_EQ(seq.Remove(0)->AsInt(), 0);
    seq.ReverseOrder();
    EXPECT_EQ(seq[0].AsInt(), 2);
    seq.Clear();
    EXPECT_EQ(seq.GetSize(), 0);
    ConfigMapping m;
    EXPECT_FALSE(m.Remove("x"));
}

TEST(ConfigTree, TextForms) {
    EXPECT_EQ(ConfigScalar(5).ToString(), "(type=int) 5");
    EXPECT_EQ(ConfigScalar(true).ToString(), "(type=bool) y");
    ConfigSequence seq;
    seq.Add(new ConfigScalar("a"));
    EXPECT_EQ(seq.ToString(), "(type=sequence) BEGINSEQ\n0: (type=string) a\nENDSEQ");
    ConfigMapping m;
    m.Add("k", new ConfigScalar(1));
    EXPECT_EQ(m.ToString(), "(type=mapping) BEGINMAP\nk: (type=int) 1\nENDMAP");
    ConfigMapping outer;
    outer.Add("inner", new ConfigMapping(m));
    outer.Add("list", new ConfigSequence());
    EXPECT_EQ(outer.ToStringDebug(0), "{\ninner:\n  {\n  k: (type=int) 1\n  }\nlist: SEQ\n}\n");
    // The argument is the indent in columns, and it is capped: 300 gives 255 spaces before the
    // first brace.
    std::string deep = outer.ToStringDebug(300).c_str();
    EXPECT_EQ(deep.find('{'), 255u);
}

} // namespace

namespace {
// A counted class with a Release() of its own, as the game object and the
// game session have: the counted pointer must still lower the count.
struct HookedObject : Brask::RefCount {
    // The counters belong to the caller because they are read after the object has been destroyed.
    explicit HookedObject(int* destroyed, int* hooks) : destroyed(destroyed), hooks(hooks) {}
    ~HookedObject() override { ++*destroyed; }
    void Release() { ++*hooks; }
    int* destroyed;
    int* hooks;
};
} // namespace

// When the inner scope ends both pointers let go, and the object must be destroyed exactly once. A
// hook count of 0 proves that the pointer did not call the class's own Release.
TEST(RefCountedPointer, UsesTheCountEvenWhenTheClassHasItsOwnRelease) {
    int destroyed = 0, hooks = 0;
    {
        Brask::Ptr<HookedObject> first(new HookedObject(&destroyed, &hooks));
        Brask::Ptr<HookedObject> second = first;
        EXPECT_EQ(first->GetRefCount(), 2);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(hooks, 0);
}
