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

} // namespace
