// The analytics event record: its tree form and its own file.
#include "QORAEvent.h"
#include "QORTestGame.h"

using Brask::Ptr;

namespace {

class AEventTest : public QORTest::SessionTest {};

Ptr<Brask::ConfigMapping> Params() {
    Ptr<Brask::ConfigMapping> params(new Brask::ConfigMapping());
    params->Set("screen", "lobby");
    params->Set("count", 3);
    return params;
}

} // namespace

TEST_F(AEventTest, TreeHoldsNameTimestampAndOnlyGivenParameters) {
    QOR::AEvent plain("game_started", 1700000000123LL);
    Ptr<Brask::ConfigMapping> tree = plain.CreateDataConfig(0);
    EXPECT_EQ(tree->GetSize(), 2);
    EXPECT_STREQ(tree->GetValueAsString("name", "").c_str(), "game_started");
    EXPECT_EQ(tree->GetValueAsLLInt("timestamp", 0), 1700000000123LL);

    QOR::AEvent tagged("screen_shown", 5, Params());
    Ptr<Brask::ConfigMapping> withParams = tagged.CreateDataConfig(0);
    EXPECT_EQ(withParams->GetValue("params").get(), tagged.params.get()) << "shared, not copied";
}

TEST_F(AEventTest, SavedAndLoadedInEveryFormUnchanged) {
    for (const char* path : {"ram://analytics/e1.json", "ram://analytics/e1.yaml", "ram://analytics/e1.bin"}) {
        SCOPED_TRACE(path);
        std::filesystem::create_directories(root / "ram" / "analytics");
        QOR::AEvent saved("screen_shown", 1700000000999LL, Params());
        ASSERT_TRUE(saved.SaveToFile(path));
        QOR::AEvent loaded;
        ASSERT_TRUE(loaded.LoadFromFile(path));
        EXPECT_STREQ(loaded.name.c_str(), "screen_shown");
        EXPECT_EQ(loaded.timestamp, 1700000000999LL);
        ASSERT_TRUE(loaded.params);
        EXPECT_STREQ(loaded.params->GetValueAsString("screen", "").c_str(), "lobby");
        EXPECT_EQ(loaded.params->GetValueAsInt("count", 0), 3);
    }
}

TEST_F(AEventTest, InitWithoutParametersKeepsTheOldOnes) {
    QOR::AEvent event("a", 1, Params());
    Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Set("name", "b");
    event.Init(tree.get());
    EXPECT_STREQ(event.name.c_str(), "b");
    EXPECT_EQ(event.timestamp, 0) << "a missing time stamp reads as 0";
    ASSERT_TRUE(event.params);
    event.Init(nullptr);
    EXPECT_STREQ(event.name.c_str(), "b");
}

TEST_F(AEventTest, MissingFileChangesNothing) {
    QOR::AEvent event("kept", 42, Params());
    EXPECT_FALSE(event.LoadFromFile("ram://analytics/none.json"));
    EXPECT_STREQ(event.name.c_str(), "kept");
    EXPECT_EQ(event.timestamp, 42);
}
