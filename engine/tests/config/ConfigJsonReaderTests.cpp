// JSON is read by RapidJSON when it can be and by the YAML reader
// otherwise: both must give the same tree for every text.
#include "BraskConfig.h"
#include "BraskConfigBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Brask;

namespace {

Ptr<Config> viaYaml(const std::string& text) { return Config::LoadFromYamlString(text.c_str(), (int)text.size()); }
Ptr<Config> viaJson(const std::string& text) { return Config::LoadFromJsonString(text.c_str(), (int)text.size()); }
Ptr<Config> viaRapidJson(const std::string& text) { return ReadJsonTree(text.c_str(), text.size()); }

// Same kinds, same texts, same keys in the same order.
void expectSameTree(const Config* a, const Config* b, const std::string& where) {
    ASSERT_EQ(a == nullptr, b == nullptr) << where;
    if (!a)
        return;
    ASSERT_EQ(a->GetType(), b->GetType()) << where;
    if (a->IsScalar()) {
        EXPECT_EQ(a->AsString(), b->AsString()) << where;
        return;
    }
    ASSERT_EQ(a->GetSize(), b->GetSize()) << where;
    if (a->IsSeq()) {
        for (int i = 0; i < a->GetSize(); ++i)
            expectSameTree(a->AsSeq()[(size_t)i].get(), b->AsSeq()[(size_t)i].get(), where + "/" + std::to_string(i));
        return;
    }
    auto ib = b->AsMap().begin();
    for (const auto& [key, child] : a->AsMap()) {
        ASSERT_EQ(key, ib->first) << where;
        expectSameTree(child.get(), ib->second.get(), where + "/" + key.c_str());
        ++ib;
    }
}

std::vector<std::filesystem::path> dataFiles() {
    std::filesystem::path root = std::filesystem::path(TEST_DATA_DIR) / ".." / ".." / "..";
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"data", "engine/tests/data", "game/tests/data", "framework/tests/data"}) {
        if (!std::filesystem::exists(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".yaml" || ext == ".json"))
                files.push_back(entry.path());
        }
    }
    return files;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(ConfigJsonReader, EveryDataFileReadsTheSameBothWays) {
    std::vector<std::filesystem::path> files = dataFiles();
    ASSERT_GE(files.size(), 3u);
    int viaRapid = 0;
    for (const auto& path : files) {
        std::string text = readFile(path);
        std::vector<std::string> jsonTexts;
        if (path.extension() == ".json") {
            jsonTexts.push_back(text);
        } else {
            // A YAML file's tree written as JSON, compact and pretty, reads
            // back as the same tree either way.
            Ptr<Config> tree = viaYaml(text);
            if (!tree)
                continue; // a fixture of broken YAML
            for (bool pretty : {false, true}) {
                String json;
                ASSERT_TRUE(tree->SaveAsJsonString(json, pretty)) << path;
                std::string jsonText(json.c_str(), (size_t)json.getLength());
                expectSameTree(tree.get(), viaRapidJson(jsonText).get(), path.string());
                jsonTexts.push_back(jsonText);
            }
        }
        for (const std::string& json : jsonTexts) {
            Ptr<Config> expected = viaYaml(json);
            expectSameTree(expected.get(), viaJson(json).get(), path.string());
            if (Ptr<Config> rapid = viaRapidJson(json)) {
                expectSameTree(expected.get(), rapid.get(), path.string());
                ++viaRapid;
            }
        }
    }
    // Plain JSON is read by RapidJSON, not only by the fall-back.
    EXPECT_GE(viaRapid, 6);
}

// Texts at the edges of JSON: whoever reads them, the tree is the YAML
// reader's. `rapid` says whether RapidJSON takes the text itself.
TEST(ConfigJsonReader, EdgesGiveTheYamlReadersTree) {
    std::string longKey(1100, 'k');
    std::string nearKey(1000, 'k');
    std::string deep256(256, '['), deep257(257, '[');
    deep256 += std::string(256, ']');
    deep257 += std::string(257, ']');
    struct Case {
        std::string text;
        bool rapid;
    } cases[] = {
        {R"({"b": 1, "aa": "x", "c": [], "abc": {}})", true},
        {R"({"n": [1.50, -0, 1e5, 2E-3, 12345678901234567890123]})", true},
        {R"([true, false, null, "null", ""])", true},
        {R"({"k": 1, "k": 2, "j": {"k": 3}})", true},
        {R"({"esc": "a\"b\\c\/d\n\t\u00e9\u4e2d", "s": "\ud83d\ude00"})", true},
        {R"({"nul": "ab\u0000cd", "k\u0000ey": 1})", true},
        {"\"bare\"", true},
        {"42\n", true},
        {"{\"a\":\n  [1,\n   2]}\r\n", true},
        {"{\"" + nearKey + "\": 1}", true},
        {"{\"é\": \"\xc2\xa0\xe2\x80\xaf\xef\xbf\xbd\"}", true},
        {"{\"del\": \"\\u007f\"}", true},
        {deep256, true},
        // Left to the YAML reader:
        {"{\"" + longKey + "\": 1}", false},
        {"{\"a\"\n: 1}", false},
        {"\t{\"a\": 1}", false},
        {"{\"a\": \"x\x7fy\"}", false},
        {"{\"a\": \"\xc2\x80\"}", false},
        {"{\"a\": \"x\xc2\x85y\"}", false},
        {"{\"a\": \"x\xe2\x80\xa8y\"}", false},
        {"{\"a\": \"\xef\xbf\xbe\"}", false},
        {"{\"a\": \"\xff\"}", false},
        {"\xef\xbb\xbf{\"a\": 1}", false},
        {"{\"a\": 1,}", false},
        {"{\"a\": 1} # note", false},
        {"{\"a\": 1}\n---\n{\"b\": 2}", false},
        {"{\"a\": 1} {\"b\": 2}", false},
        {"{a: 1, b: [x, y]}", false},
        {"{\"a\": [1, 2}", false},
        {"{\"a\": \"\\ud800\"}", false},
        {"{\"a\": \"tab\there\"}", false},
        {"", false},
        {"   \n", false},
        {deep257, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(viaRapidJson(c.text) != nullptr, c.rapid);
        Ptr<Config> expected = viaYaml(c.text);
        if (c.rapid && c.text.find("\\ud83d") == std::string::npos)
            expectSameTree(expected.get(), viaRapidJson(c.text).get(), "rapid");
        if (c.text.find("\\ud83d") == std::string::npos)
            expectSameTree(expected.get(), viaJson(c.text).get(), "json");
    }
}

TEST(ConfigJsonReader, ValuesKeepTheirText) {
    Ptr<Config> root = viaJson(R"({"b": [1.50, -0, 1e5], "aa": true, "nul": "ab\u0000cd", "s": "\ud83d\ude00"})");
    ASSERT_TRUE(root && root->IsMap());
    EXPECT_EQ((*root)["b"][0].AsString(), "1.50");
    EXPECT_EQ((*root)["b"][1].AsString(), "-0");
    EXPECT_EQ((*root)["b"][2].AsString(), "1e5");
    EXPECT_EQ((*root)["b"][2].AsDouble(), 100000.0);
    EXPECT_EQ((*root)["aa"].GetType(), Config::TYPE_STRING);
    EXPECT_EQ((*root)["nul"].AsString(), "ab");
    // A surrogate pair is one character; the YAML reader refuses the pair.
    EXPECT_EQ((*root)["s"].AsString(), "\xf0\x9f\x98\x80");
    // Keys in the tree's order: the longer first.
    std::vector<std::string> keys;
    for (const auto& [key, child] : root->AsMap())
        keys.push_back(key.c_str());
    EXPECT_EQ(keys, (std::vector<std::string>{"nul", "aa", "b", "s"}));
    // A line after the root that begins with a tab is white space; the YAML
    // reader refuses it and would lose the whole answer.
    for (const char* text : {"{\"a\": 1}\n\t", "[1]\r\n\t"}) {
        Ptr<Config> read = viaJson(text);
        EXPECT_TRUE(read && (read->IsMap() || read->IsSeq())) << text;
    }
}

} // namespace
