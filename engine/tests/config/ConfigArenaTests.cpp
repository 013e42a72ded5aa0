// Trees that readers build keep their nodes in one arena per load: nodes
// must still live, change and die on their own like any other node.
#include "BraskConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Brask;

namespace {

Ptr<Config> loaded() {
    std::string text = "{\"list\": [1, 2, {\"deep\": \"value that is longer than twenty-three bytes\"}], \"k\": \"v\"}";
    return Config::LoadFromJsonString(text.c_str(), (int)text.size());
}

TEST(ConfigArena, NodesOutliveTheirTreeAndMayDieOnAnotherThread) {
    Ptr<Config> deep, list;
    {
        Ptr<Config> root = loaded();
        ASSERT_TRUE(root);
        list = root->AsMapping().GetValue("list");
        deep = list->AsSequence().GetItems()[2];
    }
    EXPECT_EQ((*deep)["deep"].AsString(), "value that is longer than twenty-three bytes");
    // Children added after the load, and containers that grow, use ordinary
    // memory beside the arena's.
    for (int i = 0; i < 100; ++i)
        list->AsSequence().Add(new ConfigScalar(i));
    deep->AsMapping().Add("more", new ConfigScalar("added"));
    ASSERT_EQ(list->GetSize(), 103);
    EXPECT_EQ((*list)[102].AsInt(), 99);
    list = nullptr;
    std::thread([held = std::move(deep)]() mutable {
        EXPECT_EQ((*held)["more"].AsString(), "added");
        held = nullptr;
    }).join();
}

TEST(ConfigArena, TreesLoadedOnManyThreadsStayApart) {
    std::vector<std::thread> threads;
    std::vector<Ptr<Config>> roots(8);
    for (size_t t = 0; t < roots.size(); ++t)
        threads.emplace_back([&roots, t] {
            for (int round = 0; round < 50; ++round) {
                std::string text = "{\"n\": " + std::to_string(t) + ", \"s\": [" + std::to_string(round) + "]}";
                roots[t] = Config::LoadFromYamlString(text.c_str(), (int)text.size());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < roots.size(); ++t) {
        ASSERT_TRUE(roots[t]);
        EXPECT_EQ((*roots[t])["n"].AsInt(), (int)t);
        EXPECT_EQ((*roots[t])["s"][0].AsInt(), 49);
    }
    // Shared between trees and threads, released in any order.
    Ptr<ConfigSequence> all(new ConfigSequence());
    for (const Ptr<Config>& root : roots)
        all->Add(root.get());
    roots.clear();
    std::thread([held = Ptr<Config>(all)]() mutable { held = nullptr; }).join();
    EXPECT_EQ(all->GetSize(), 8);
}

TEST(ConfigArena, FreeingATreeKeepsWhatOthersHold) {
    const std::string longText = "a scalar whose text is stored in its own node's block";
    std::string text = "{\"a\": [\"" + longText + "\", {\"b\": \"" + longText + "\"}], \"c\": \"short\"}";
    Ptr<Config> other = Config::LoadFromJsonString(text.c_str(), (int)text.size());
    Ptr<Config> root = Config::LoadFromYamlString(text.c_str(), (int)text.size());
    ASSERT_TRUE(other && root);
    // A node of another load, and one made alone, inside this tree.
    root->AsMapping().Add("other", other.get());
    root->AsMapping().Add("alone", new ConfigScalar(longText.c_str()));
    Ptr<Config> kept = (*root)["a"][1].AsMapping().GetValue("b");
    Ptr<Config> keptLong = root->AsMapping().GetValue("a")->AsSequence().GetItems()[0];
    String copied = keptLong->AsString();
    root = nullptr;
    EXPECT_EQ(kept->AsString(), longText.c_str());
    EXPECT_EQ(copied, longText.c_str());
    EXPECT_EQ((*other)["a"][0].AsString(), longText.c_str());
    // Long text set, changed and copied after the load behaves as any other.
    ConfigScalar& scalar = keptLong->AsScalar();
    scalar = (longText + " and then changed").c_str();
    EXPECT_EQ(scalar.AsString(), (longText + " and then changed").c_str());
    EXPECT_EQ(copied, longText.c_str());
    scalar = 7;
    EXPECT_EQ(scalar.AsInt(), 7);
    EXPECT_EQ(scalar.GetText(), "");
    other = nullptr;
    EXPECT_EQ(kept->AsString(), longText.c_str());
}

// A large tree spans many blocks of its arena, and a text too large for a
// block is allocated alone: every node, wherever it lives, outlives the
// tree while held and goes back once.
TEST(ConfigArena, LargeTreesSpanManyBlocks) {
    const std::string huge(300000, 'h');
    Ptr<ConfigSequence> list(new ConfigSequence());
    for (int i = 0; i < 40000; ++i)
        list->Add(new ConfigScalar(String::Format("item %d", i)));
    list->Add(new ConfigScalar(huge.c_str()));
    String packed;
    ASSERT_TRUE(list->SaveAsBinaryString(packed, Config::COMPRESSION_NONE));
    Ptr<Config> first, middle, last, alone;
    {
        Ptr<Config> back = Config::LoadFromBinaryString(packed, Config::COMPRESSION_NONE);
        ASSERT_TRUE(back);
        const Config::Seq& items = back->AsSeq();
        first = items[0];
        middle = items[20000];
        last = items[39999];
        alone = items[40000];
    }
    EXPECT_EQ(first->AsString(), "item 0");
    EXPECT_EQ(middle->AsString(), "item 20000");
    EXPECT_EQ(last->AsString(), "item 39999");
    EXPECT_EQ(alone->AsString(), huge.c_str());
    middle->AsScalar() = "changed after the load, and longer than a short text";
    first = nullptr;
    alone = nullptr;
    EXPECT_EQ(last->AsString(), "item 39999");
    EXPECT_EQ(middle->AsString(), "changed after the load, and longer than a short text");
}

// Nodes made while a scope is open: on the stack (never the arena's), and
// one whose constructor's argument makes another node first.
TEST(ConfigArena, NodesMadeInAnOpenScopeFindTheirPlace) {
    Ptr<ConfigMapping> root;
    {
        ConfigArenaScope scope;
        root = new ConfigMapping();
        ConfigScalar onStack(5);
        root->Add("copied", new ConfigScalar(onStack.AsInt()));
        root->Add("outer", new ConfigScalar(Ptr<Config>(new ConfigScalar("inner")).get()->AsString()));
        Ptr<ConfigSequence> list(new ConfigSequence());
        for (int i = 0; i < 5000; ++i)
            list->Add(new ConfigScalar(i));
        root->Add("list", list.get());
    }
    Ptr<Config> outer = root->GetValue("outer");
    Ptr<Config> list = root->GetValue("list");
    root = nullptr;
    EXPECT_EQ(outer->AsString(), "inner");
    EXPECT_EQ((*list)[4999].AsInt(), 4999);
    outer = nullptr;
    EXPECT_EQ(list->GetSize(), 5000);
}

} // namespace
