// The localisation store: tables from YAML and JSON, fallback, word tables.
#include "BraskStringManager.h"
#include "EngineDriveFixture.h"

#include <set>

using namespace Brask;

namespace {

class StringTableTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        for (const char* name : {"en.yaml", "de.yaml", "second.yaml", "sequence.yaml", "broken.yaml",
                                 "duplicate.json", "trailing.json", "syntax.json", "nobrace.json",
                                 "nonstring.json", "array.json"})
            copyFixture(std::string("localisation/") + name, std::string("strings/") + name);
    }
};

std::string managedText(const String& s) {
    return std::string(s.c_str(), (size_t)s.getLength());
}

} // namespace

TEST(StringManager, MissingKeyAndFallbackReachOneLevel) {
    Ptr<StringManager> grand(new StringManager());
    Ptr<StringManager> fallback(new StringManager());
    Ptr<StringManager> store(new StringManager());
    EXPECT_EQ(managedText(store->GetText("k")), "There is no string with key: k");

    grand->SetText("deep", "grand");
    fallback->SetText("both", "fallback");
    fallback->SetText("only", "from fallback");
    fallback->SetFallback(grand.get());
    store->SetText("both", "own");
    store->SetFallback(fallback.get());

    EXPECT_EQ(managedText(store->GetText("both")), "own");
    EXPECT_EQ(managedText(store->GetText("only")), "from fallback");
    // Only the fallback's own table is searched.
    EXPECT_EQ(managedText(store->GetText("deep")), "There is no string with key: deep");

    // The store holds its fallback alive.
    StringManager* raw = fallback.get();
    fallback = nullptr;
    EXPECT_EQ(raw->GetRefCount(), 1);
    store->SetFallback(nullptr);
    EXPECT_EQ(managedText(store->GetText("only")), "There is no string with key: only");
}

TEST(StringManager, KeysOrderLongerFirst) {
    StringManager store;
    for (const char* key : {"ab", "b", "abc"})
        store.SetText(key, "x");
    std::vector<String> keys = store.GetKeysList();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(managedText(keys[0]), "abc");
    EXPECT_EQ(managedText(keys[1]), "ab");
    EXPECT_EQ(managedText(keys[2]), "b");
}

TEST(StringManager, RandomStringFromEmptyAndFullStore) {
    StringManager store;
    EXPECT_TRUE(store.GetRandomString().isEmpty());
    store.SetText("a", "one");
    store.SetText("b", "two");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(managedText(store.GetRandomString()));
    for (const std::string& s : seen)
        EXPECT_TRUE(s == "one" || s == "two") << s;
}

TEST(StringManager, WordTablesByLanguage) {
    struct Case {
        const char* code;
        const char* subjectFemale;
        const char* cardinal3;
        const char* ordinal30;
        size_t frenchSize;
    } cases[] = {
        {"EN", "she", "three", "thirtieth", 0},
        {"fr", "she", "three", "thirtieth", 0}, // codes are case-sensitive
        {"DE", "sie", "drei", "dreißigste", 0},
        {"FR", "elle", "trois", "trentième", 31},
        {"ZH", "她", "三个", "第三十", 0},
        {"XX", "she", "three", "thirtieth", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        StringManager store{String(c.code)};
        ASSERT_EQ(store.GetSubjectPronouns().size(), 3u);
        ASSERT_EQ(store.GetObjectPronouns().size(), 3u);
        ASSERT_EQ(store.GetPossessivePronouns().size(), 3u);
        ASSERT_EQ(store.GetCardinals().size(), 21u);
        ASSERT_EQ(store.GetOrdinals().size(), 31u);
        EXPECT_EQ(managedText(store.GetSubjectPronouns()[1]), c.subjectFemale);
        EXPECT_EQ(managedText(store.GetCardinals()[3]), c.cardinal3);
        EXPECT_EQ(managedText(store.GetOrdinals()[30]), c.ordinal30);
        EXPECT_EQ(store.GetFrenchMasculineOrdinals().size(), c.frenchSize);
        EXPECT_EQ(store.GetFrenchFeminineOrdinals().size(), c.frenchSize);
    }
    StringManager french{String("FR")};
    EXPECT_EQ(managedText(french.GetFrenchFeminineOrdinals()[1]), "première");
    EXPECT_EQ(managedText(french.GetFrenchMasculineOrdinals()[1]), "premier");
    EXPECT_EQ(managedText(french.GetOrdinals()[21]), "vingt et unième");
    EXPECT_EQ(managedText(french.GetFrenchMasculineOrdinals()[21]), "vingt-et-unième");
}

TEST(StringManager, WordTablesCarryNoStrayBlanks) {
    for (const char* code : {"EN", "DE", "FR", "ZH"}) {
        StringManager store{String(code)};
        for (const auto* table : {&store.GetSubjectPronouns(), &store.GetObjectPronouns(),
                                  &store.GetPossessivePronouns(), &store.GetCardinals(), &store.GetOrdinals(),
                                  &store.GetFrenchMasculineOrdinals(), &store.GetFrenchFeminineOrdinals()})
            for (const String& word : *table) {
                EXPECT_FALSE(word.isEmpty()) << code;
                EXPECT_EQ(managedText(word), managedText(word.Trim())) << code << " '" << managedText(word) << "'";
            }
    }
    StringManager german{String("DE")};
    EXPECT_EQ(managedText(german.GetOrdinals()[23]), "dreiundzwanzigste");
    EXPECT_EQ(managedText(german.GetOrdinals()[13]), "dreizehnte");
}

TEST(StringManager, InitAfterChangingTheLanguageReplacesTheLists) {
    StringManager store;
    store.SetLanguage("DE");
    store.Init();
    EXPECT_EQ(managedText(store.GetSubjectPronouns()[0]), "er");
    EXPECT_EQ(managedText(store.GetObjectPronouns()[0]), "ihn");
    EXPECT_EQ(managedText(store.GetPossessivePronouns()[0]), "sein");
    EXPECT_EQ(managedText(store.GetCardinals()[1]), "eins");
    EXPECT_EQ(managedText(store.GetOrdinals()[1]), "erste");
    EXPECT_TRUE(store.GetFrenchMasculineOrdinals().empty());
}

TEST_F(StringTableTest, YamlTablesMergeLaterFileWins) {
    StringManager store;
    EXPECT_TRUE(store.LoadFromYaml("rom://strings/en.yaml"));
    EXPECT_EQ(managedText(store.GetText("shared")), "English shared");
    EXPECT_EQ(managedText(store.GetText("nested")), ""); // a mapping reads as the empty text
    EXPECT_TRUE(store.LoadFromYaml("rom://strings/second.yaml"));
    EXPECT_EQ(managedText(store.GetText("shared")), "Second file");
    EXPECT_EQ(managedText(store.GetText("only-en")), "Only in English");
    EXPECT_EQ(managedText(store.GetText("extra")), "Extra");
}

TEST_F(StringTableTest, YamlFailuresKeepTheTable) {
    StringManager store;
    store.SetText("kept", "yes");
    EXPECT_FALSE(store.LoadFromYaml("rom://strings/missing.yaml"));
    EXPECT_FALSE(store.LoadFromYaml("rom://strings/broken.yaml"));
    EXPECT_TRUE(store.LoadFromYaml("rom://strings/sequence.yaml")); // loads nothing
    EXPECT_EQ(store.GetKeysList().size(), 1u);
    EXPECT_FALSE(store.LoadFromBinary("rom://strings/en.yaml"));
}

TEST_F(StringTableTest, JsonTables) {
    struct Case {
        const char* file;
        bool loads;
        const char* key;
        const char* text;
    } cases[] = {
        {"duplicate.json", true, "a", "second"},
        {"duplicate.json", true, "b", "two"},
        {"trailing.json", true, "a", "x"},
        {"syntax.json", false, nullptr, nullptr},
        {"nobrace.json", false, nullptr, nullptr},
        {"nonstring.json", false, nullptr, nullptr},
        {"array.json", false, nullptr, nullptr},
        {"absent.json", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StringManager store;
        store.SetText("kept", "yes");
        EXPECT_EQ(store.LoadFromJson((std::string("rom://strings/") + c.file).c_str()), c.loads);
        if (c.loads) {
            EXPECT_EQ(managedText(store.GetText(c.key)), c.text);
        } else {
            EXPECT_EQ(store.GetKeysList().size(), 1u); // nothing added
        }
    }
    StringManager store;
    ASSERT_TRUE(store.LoadFromJson("rom://strings/trailing.json"));
    EXPECT_EQ(managedText(store.GetText("b")), "There is no string with key: b");
}

TEST_F(StringTableTest, DeeplyNestedJsonIsRefusedWithoutExhaustingTheStack) {
    // Tables arrive in downloaded language packs: nesting is outside input.
    const size_t depth = 2000000;
    writeHost("rom/strings/deep.json", "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}");
    StringManager store;
    store.SetText("kept", "yes");
    EXPECT_FALSE(store.LoadFromJson("rom://strings/deep.json")); // not a string value
    EXPECT_EQ(store.GetKeysList().size(), 1u);
}

TEST_F(StringTableTest, LanguageTableWithEnglishFallback) {
    // The framework's sequence: a store per language, English answering for
    // keys the translation lacks.
    Ptr<StringManager> english(new StringManager());
    ASSERT_TRUE(english->LoadFromYaml("rom://strings/en.yaml"));
    Ptr<StringManager> german(new StringManager());
    german->SetLanguage("DE");
    german->Init();
    ASSERT_TRUE(german->LoadFromYaml("rom://strings/de.yaml"));
    german->SetFallback(english.get());

    EXPECT_EQ(managedText(german->GetText("shared")), "Deutsch geteilt");
    EXPECT_EQ(managedText(german->GetText("only-en")), "Only in English");
    EXPECT_EQ(managedText(german->Msg("cards", 3)), "3 cards");
    EXPECT_EQ(managedText(german->Msg("cards", 1)), "one card");
}
