// The achievement brief's configuration and serialized forms, and the
// seven achievement messages: names, routing, resend flags, keys.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "BraskSerializable.h"
#include "QORAchievementBrief.h"
#include "QORAchievementMessages.h"

#include <memory>
#include <vector>

namespace {

using Brask::Ptr;

// The returned pointer takes its own reference to the mapping, so it stays valid when the local
// tree goes out of scope. The text must have a mapping at its root.
Ptr<Brask::ConfigMapping> BriefYaml(const char* text) {
    Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(text);
    return Ptr<Brask::ConfigMapping>(&tree->AsMapping());
}

// Names come back in the order of the sequence, unsorted, so that a test can check the order in
// which params were written and not just which ones.
std::vector<Brask::String> ParamsWritten(const Brask::ConfigMapping& map) {
    std::vector<Brask::String> names;
    for (const Ptr<Brask::Config>& item : map.GetValueAsSeq("params"))
        names.push_back(item->AsString());
    return names;
}

TEST(AchievementBrief, ReadingAndWritingItsKeys) {
    // Read without "name": empty, not the default's "undefined".
    QOR::AchievementBrief read(BriefYaml("progress: 3"));
    EXPECT_EQ(read.name, "");
    // The key is "progress", while the field it fills is bestProgress.
    EXPECT_EQ(read.bestProgress, 3);

    Ptr<Brask::ConfigMapping> written(new Brask::ConfigMapping());
    QOR::AchievementBrief().SaveToConfig(written);
    EXPECT_EQ(written->GetValueAsString("name", ""), "undefined");
    EXPECT_TRUE(written->HasSeq("params")); // even when empty
    // Null custom data writes no key at all, whereas an empty set of params still writes its
    // sequence.
    EXPECT_FALSE(written->HasKey("customData"));

    // Params are added to those held, and written longer names first.
    QOR::AchievementBrief brief("w", 1, 1, {"b", "c"}, nullptr, 10, 20, 30);
    brief.LoadFromConfig(BriefYaml("{name: w, params: [ab, b]}"));
    // {b, c} joined with [ab, b] gives ab, b and c: the repeated b counts once, so there are three
    // and not four.
    EXPECT_EQ(brief.params.size(), 3u);
    EXPECT_EQ(brief.achievedAt, 10); // missing times are kept
    EXPECT_EQ(brief.lastChange, 20);
    EXPECT_EQ(brief.claimedAt, 30);
    Ptr<Brask::ConfigMapping> ordered(new Brask::ConfigMapping());
    brief.SaveToConfig(ordered);
    EXPECT_EQ(ParamsWritten(*ordered), (std::vector<Brask::String>{"ab", "b", "c"}));

    // A mapping that already holds a name, a count or a time keeps it.
    Ptr<Brask::ConfigMapping> prefilled = BriefYaml("{name: kept, progress: 9, lastChange: 5}");
    // The brief holds the name w and a lastChange of 20, so an overwrite would show in the checks
    // below. To write a brief's current values, a caller needs a mapping without these keys.
    brief.SaveToConfig(prefilled);
    EXPECT_EQ(prefilled->GetValueAsString("name", ""), "kept");
    EXPECT_EQ(prefilled->GetValueAsInt("progress", 0), 9);
    EXPECT_EQ(prefilled->GetValueAsLLInt("lastChange", 0), 5);
}

TEST(AchievementBrief, CopiesOwnParamsShareCustomDataAndMovesLeaveADefault) {
    Ptr<Brask::Config> custom(new Brask::ConfigMapping());
    QOR::AchievementBrief source("n_wars", 2, 4, {"a"}, custom, 1, 2, 3);
    QOR::AchievementBrief copy(source);
    // The copy now holds a and z while the source must still hold a alone, which shows that the
    // two sets are separate.
    copy.params.insert("z");
    EXPECT_EQ(source.params.size(), 1u);
    // Both briefs point at one tree, so a change made to it through either would show in the
    // other.
    EXPECT_EQ(copy.customData.get(), custom.get());

    QOR::AchievementBrief moved(std::move(copy));
    EXPECT_EQ(moved.params.size(), 2u);
    // The moved-from brief is read on purpose: the move has to reset it to the default state, not
    // merely leave it valid.
    EXPECT_EQ(copy.name, "undefined");
    EXPECT_TRUE(copy.params.empty());
    EXPECT_FALSE(copy.customData);

    QOR::AchievementBrief other;
    Swap(other, moved);
    EXPECT_EQ(other.name, "n_wars");
    EXPECT_EQ(moved.name, "undefined");
}

// Reads a brief from the bytes of a bit stream.
Brask::SerializationResult ReadBriefFrom(const std::vector<unsigned char>& bytes, QOR::AchievementBrief& in) {
    // The caller's bytes are const, so the stream gets a writable copy and the original can be
    // read again.
    std::vector<unsigned char> copy = bytes;
    Brask::BitStream stream(copy.data(), (unsigned int)copy.size(), true);
    Brask::BitStreamFormatter formatter(&stream);
    Brask::Serializer reading;
    reading.formatter = &formatter;
    reading.writing = false;
    // The result goes back unchecked, since some callers expect a failure.
    return in.Serialize(reading);
}

// The bytes a brief (or, without one, the plain string `text`) writes.
std::vector<unsigned char> BriefBytes(QOR::AchievementBrief* brief, Brask::String text) {
    Brask::BitStream stream;
    Brask::BitStreamFormatter formatter(&stream);
    // The writing flag keeps its default here, which makes Serialize write; ReadBriefFrom has to
    // clear it to go the other way.
    Brask::Serializer writing;
    writing.formatter = &formatter;
    if (brief)
        EXPECT_EQ(brief->Serialize(writing), Brask::SERIALIZATION_OK);
    else
        EXPECT_EQ(Brask::Serializable<Brask::String>::Serialize(text, writing), Brask::SERIALIZATION_OK);
    // The bytes are copied out because the stream is gone once this function returns.
    return std::vector<unsigned char>(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
}

TEST(AchievementBrief, SerializesThroughItsBinaryFormAndReportsBadStreams) {
    // The third argument is bestProgress. It differs from the 2 before it, and the three times
    // differ from each other, so fields read back in the wrong order would show.
    QOR::AchievementBrief sent("feat", 2, 5, {"x", "yy"}, nullptr, 7, 8, 9);
    const std::vector<unsigned char> whole = BriefBytes(&sent, "");
    QOR::AchievementBrief read;
    ASSERT_EQ(ReadBriefFrom(whole, read), Brask::SERIALIZATION_OK);
    EXPECT_EQ(read.name, "feat");
    EXPECT_EQ(read.bestProgress, 5);
    EXPECT_EQ(read.params, sent.params);
    EXPECT_EQ(read.lastChange, 8);

    struct Row {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // The first row breaks off halfway through a good brief. The second is a complete, readable
    // string whose content is not a brief, so it has to be refused for what it says and not for
    // its length.
    const std::vector<Row> rows = {
        {"truncated stream", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"text that is no tree", BriefBytes(nullptr, "abc")},
    };
    for (const Row& row : rows) {
        // Each row gets a new brief, so the name "old" shows that this very read left its target
        // alone when it failed.
        QOR::AchievementBrief kept("old", 1, 1, {}, nullptr, 0, 0, 0);
        EXPECT_NE(ReadBriefFrom(row.bytes, kept), Brask::SERIALIZATION_OK) << row.what;
        EXPECT_EQ(kept.name, "old") << row.what;
    }
}

TEST(AchievementMessages, NamesRoutingAndResendFlags) {
    struct Row {
        std::unique_ptr<Brask::NetMessageObject> message;
        const char* type;
        bool kept;
        int directive;
        const char* service;
    };
    // Rows are pushed one by one because each owns its message through a unique_ptr, and an
    // initializer list would have to copy them.
    std::vector<Row> rows;
    rows.push_back({std::make_unique<QOR::RequestChangedAchievements>(), "QOR_RequestChangedAchievements", false, 2, "QorGame"});
    rows.push_back({std::make_unique<QOR::SynchronizeAchievementsMsg>(), "QOR_SynchronizeAchievementsMsg", false, 2, "QorGame"});
    rows.push_back({std::make_unique<QOR::AchievementProgressMsg>(), "QOR_AchievementProgressMsg", true, 2, "QorGame"});
    rows.push_back({std::make_unique<QOR::AchievementProgressBulkMsg>(), "QOR_AchievementProgressBulkMsg", true, -1, ""});
    // The type string ends in "Message" although the class name ends in "Msg", as with the two
    // claim messages, so it can't be derived from the class name.
    rows.push_back({std::make_unique<QOR::AchievementProgressIncreaseMsg>(), "QOR_AchievementProgressIncreaseMessage", true, -1, ""});
    rows.push_back({std::make_unique<QOR::ClaimAchievementRequestMsg>(), "QOR_ClaimAchievementRequestMessage", false, 2, "QorGame"});
    rows.push_back({std::make_unique<QOR::ClaimAchievementResponseMsg>(), "QOR_ClaimAchievementResponseMessage", true, -1, ""});
    for (Row& row : rows) {
        // Held by the test: reference counts start at zero.
        Ptr<Brask::NetMessageObject> held(row.message.release());
        EXPECT_STREQ(held->GetQORClassName(), row.type);
        EXPECT_TRUE(held->Is(held->GetQORClassName())) << row.type;
        EXPECT_TRUE(held->Is(Brask::NetMessageObject_ClassName)) << row.type;
        EXPECT_EQ(held->IsKept(), row.kept) << row.type;
        EXPECT_EQ(held->GetRoutingDirectiveType(), row.directive) << row.type;
        EXPECT_EQ(held->GetMessageServiceType(), row.service) << row.type;
        // No session was set, so a new message carries the id -1.
        EXPECT_EQ(held->GetSessionId(), Brask::SessionId(-1)) << row.type;
    }
}

TEST(AchievementMessages, SynchronisationListReadsAfreshAndCopiesKeepTheBriefs) {
    QOR::SynchronizeAchievementsMsg message;
    // Both fields are filled first, so that Init with a tree lacking both keys has something to
    // reset.
    message.list.emplace_back("held", 1, 1, std::set<Brask::String>{}, nullptr, 0, 0, 0);
    message.overwrite = true;
    Ptr<Brask::Config> bare = Brask::Config::LoadFromYamlString("other: 1");
    message.Init(bare.get());
    EXPECT_TRUE(message.list.empty());
    EXPECT_FALSE(message.overwrite);
    Ptr<Brask::Config> written = message.CreateDataConfig(0);
    // An empty list is still written as a sequence, so the key is there for a reader.
    EXPECT_TRUE(written->AsMapping().HasSeq("list"));

    Ptr<Brask::Config> two = Brask::Config::LoadFromYamlString(
        "{overwrite: true, list: [{name: a, progress: 1}, 5, {name: b, progress: 2}]}");
    message.Init(two.get());
    // The bare 5 is no mapping and is skipped without failing the read: three items give two
    // briefs, and b moves up from index 2 to 1.
    ASSERT_EQ(message.list.size(), 2u);
    EXPECT_EQ(message.list[1].name, "b");
    EXPECT_TRUE(message.overwrite);

    // 7 is neither the class's own directive, 2, nor the base's, -1, so the checks below can tell
    // which of the three a copy ends up with.
    message.SetRoutingDirectiveType(7);
    QOR::SynchronizeAchievementsMsg copy(message);
    EXPECT_EQ(copy.list.size(), 2u);
    EXPECT_TRUE(copy.overwrite);
    EXPECT_EQ(copy.GetRoutingDirectiveType(), -1); // a fresh engine base
    QOR::SynchronizeAchievementsMsg moved(std::move(copy));
    EXPECT_EQ(moved.list.size(), 2u);
    EXPECT_TRUE(copy.list.empty());
    // Before the move this object had -1 from being copied; the move resets it to a newly made
    // message, whose directive is 2.
    EXPECT_EQ(copy.GetRoutingDirectiveType(), 2);
}

TEST(AchievementMessages, MainWrappedFormsAndTheTopLevelFallBack) {
    QOR::AchievementProgressBulkMsg bulk;
    Ptr<Brask::Config> bulkTree = bulk.CreateDataConfig(0);
    // "main" is the single key at the top, and it is written even when the message has nothing to
    // put in it.
    ASSERT_EQ(bulkTree->GetSize(), 1);
    EXPECT_TRUE(bulkTree->AsMapping().HasMap("main"));
    EXPECT_EQ(bulkTree->AsMapping().GetValue("main")->GetSize(), 0);

    QOR::ClaimAchievementRequestMsg claim;
    claim.name = "first_win";
    Ptr<Brask::Config> claimTree = claim.CreateDataConfig(0);
    QOR::ClaimAchievementRequestMsg claimRead;
    claimRead.Init(claimTree.get());
    EXPECT_EQ(claimRead.name, "first_win");

    QOR::ClaimAchievementResponseMsg answer;
    // This tree has no "main", so Init has to take the keys from the top level.
    Ptr<Brask::Config> flat = Brask::Config::LoadFromYamlString("{name: first_win, progress: 1, result: 4}");
    answer.Init(flat.get());
    EXPECT_EQ(answer.brief.name, "first_win");
    EXPECT_EQ(answer.result, 4);
    answer.SetParams({"p"});
    Ptr<Brask::Config> answerTree = answer.CreateDataConfig(0);
    // Though read from a flat tree, the answer is written under "main". The reference points into
    // answerTree, which must stay held while it is used.
    const Brask::ConfigMapping& main = answerTree->AsMapping().GetValue("main")->AsMapping();
    EXPECT_EQ(main.GetValueAsInt("result", 0), 4);
    EXPECT_EQ(ParamsWritten(main), (std::vector<Brask::String>{"p"}));

    QOR::RequestChangedAchievements request;
    // The value is far above 2147483647, so a pass through a 32-bit integer on the way out or in
    // would change it.
    request.lastSynchro = 1700000000000LL;
    Ptr<Brask::Config> requestTree = request.CreateDataConfig(0);
    QOR::RequestChangedAchievements requestRead;
    requestRead.Init(requestTree.get());
    EXPECT_EQ(requestRead.lastSynchro, 1700000000000LL);

    QOR::AchievementProgressMsg progress;
    Ptr<Brask::Config> progressTree = Brask::Config::LoadFromYamlString("{name: n_wars, progress: 2}");
    progress.Init(progressTree.get());
    EXPECT_EQ(progress.brief.bestProgress, 2);
    // Unlike the claim response, this message writes its brief's keys at the top level, with no
    // "main" around them.
    EXPECT_EQ(progress.CreateDataConfig(0)->AsMapping().GetValueAsString("name", ""), "n_wars");
}

} // namespace
