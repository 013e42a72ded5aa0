// The profile record of another user and the two messages that carry it:
// what a new record writes, how lists are read (games as a set, the other
// lists appended), and the messages' keys.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "QORAskUserProfileDetailsMsg.h"
#include "QOROnlineProfileDetail.h"
#include "QORUserProfileDetailsResponseMsg.h"

#include <vector>

namespace {

using Brask::Ptr;

// The caller must keep the returned Ptr while it uses the tree: the tests hand Init only a raw
// pointer taken from it.
Ptr<Brask::Config> ProfileYaml(const char* text) { return Brask::Config::LoadFromYamlString(text); }

// Keeps the order and any repeats of the sequence, so comparing the result with a vector also
// checks how the list was ordered when written.
std::vector<int> IntsOf(const Brask::ConfigMapping& map, const char* key) {
    std::vector<int> values;
    for (const Ptr<Brask::Config>& item : map.GetValueAsSeq(key))
        values.push_back(item->AsInt());
    return values;
}

// The input is uneven on purpose: 5 stands twice in gamesList, gender is in capitals, the second
// badge has only a name, and onlineRank is absent.
const char* const kUserMapping = R"(
friendsCount: 4
accountUrl: "https://example.org/u/7"
gamesList: [5, 3, 5]
gameID: 12
finishedOnlineGames: 9
gender: FEMALE
favoriteColor: blue
favoriteSpeeds: [fast, slow]
favoritePlayersCount: [2, 4]
badges:
  - {name: first, description: "won once", image: "badges/first.png"}
  - {name: plain}
superbadges:
  - {name: crown, image: "badges/crown.png"}
)";

TEST(OnlineProfileDetail, NewRecordWritesItsStartingValuesAndNoLists) {
    QOR::OnlineProfileDetail record;
    Ptr<Brask::ConfigMapping> written = record.CreateDataConfig(0);
    // The fallback 0 differs from the expected -1, so a key that was not written fails here too.
    EXPECT_EQ(written->GetValueAsInt("finishedOnlineGames", 0), -1);
    EXPECT_EQ(written->GetValueAsInt("currentlyPlaying", 0), -1);
    EXPECT_EQ(written->GetValueAsString("gender", ""), "Unknown");
    EXPECT_EQ(written->GetValueAsString("favoriteColor", ""), "none");
    // An empty list is left out altogether instead of being written as an empty sequence.
    for (const char* key : {"gamesList", "favoriteSpeeds", "favoritePlayersCount", "badges", "superbadges"})
        EXPECT_FALSE(written->HasKey(key)) << key;
    for (const char* key : {"friendsCount", "accountUrl", "achievementsTotalCount", "completedAchievementsCount",
                            "lastCompletedAchi", "gameID", "onlineRank", "avatarFile"})
        EXPECT_TRUE(written->HasKey(key)) << key;
}

TEST(OnlineProfileDetail, ReadsAUserMappingAndWritesItBack) {
    QOR::OnlineProfileDetail record;
    Ptr<Brask::Config> user = ProfileYaml(kUserMapping);
    record.Init(user.get());
    // [5, 3, 5] loses its repeat on reading; written back below, it comes out in the set's
    // ascending order, 3 then 5.
    EXPECT_EQ(record.gamesList, (std::set<int32_t>{3, 5}));
    EXPECT_EQ(record.gender, Brask::GENDER_FEMALE);
    EXPECT_EQ(record.favoriteColor, Brask::COLOR_BLUE);
    // ASSERT, not EXPECT: the lines after it index badges[1], which must exist.
    ASSERT_EQ(record.badges.size(), 2u);
    EXPECT_EQ(record.badges[1].name, "plain");
    EXPECT_EQ(record.badges[1].image, "");

    Ptr<Brask::ConfigMapping> written = record.CreateDataConfig(0);
    EXPECT_EQ(IntsOf(*written, "gamesList"), (std::vector<int>{3, 5}));
    EXPECT_EQ(IntsOf(*written, "favoritePlayersCount"), (std::vector<int>{2, 4}));
    // Reading accepts FEMALE, but writing uses the record's own spelling, so the text does not
    // come back as it went in.
    EXPECT_EQ(written->GetValueAsString("gender", ""), "Female");
    EXPECT_EQ(written->GetValueAsString("favoriteColor", ""), "blue");
    EXPECT_EQ(written->GetValueAsInt("gameID", 0), 12);
    const Brask::Config::Seq& badges = written->GetValueAsSeq("badges");
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_TRUE(badges[1]->AsMapping().HasKey("image")); // written back, empty
    EXPECT_EQ(written->GetValueAsSeq("superbadges").size(), 1u);
}

TEST(OnlineProfileDetail, ASecondReadAppendsListsButKeepsGamesASet) {
    QOR::OnlineProfileDetail record;
    Ptr<Brask::Config> user = ProfileYaml(kUserMapping);
    record.Init(user.get());
    record.Init(user.get());
    EXPECT_EQ(record.gamesList.size(), 2u);
    // Two speeds from each read give 2 + 2 = 4. The games stay at 2 because each Init empties the
    // set before filling it.
    EXPECT_EQ(record.favoriteSpeeds.size(), 4u);
    EXPECT_EQ(record.favoritePlayersCount.size(), 4u);
    EXPECT_EQ(record.badges.size(), 4u);

    // Missing keys leave members as they are; a null tree still empties the games.
    Ptr<Brask::Config> bare = ProfileYaml("onlineRank: 3");
    record.Init(bare.get());
    EXPECT_EQ(record.gender, Brask::GENDER_FEMALE);
    EXPECT_EQ(record.friendsCount, 4);
    EXPECT_TRUE(record.gamesList.empty());
    // Fills the games again; without this read the set would already be empty and the null read
    // below would prove nothing.
    record.Init(user.get());
    record.Init(nullptr);
    EXPECT_TRUE(record.gamesList.empty());
    // The user mapping has no onlineRank, so the 3 from the bare mapping outlasts both later
    // reads.
    EXPECT_EQ(record.onlineRank, 3);
}

TEST(OnlineProfileDetail, CopiesOwnTheirListsAndMovesAndSwapsExchangeThem) {
    QOR::OnlineProfileDetail source;
    Ptr<Brask::Config> user = ProfileYaml(kUserMapping);
    source.Init(user.get());

    QOR::OnlineProfileDetail copy(source);
    // Changes go to the copy and the checks to the source, so a list shared between the two would
    // show up.
    copy.badges[0].name = "changed";
    copy.gamesList.insert(99);
    EXPECT_EQ(source.badges[0].name, "first");
    EXPECT_EQ(source.gamesList.count(99), 0u);

    QOR::OnlineProfileDetail assigned;
    assigned = source;
    EXPECT_EQ(assigned.accountUrl, source.accountUrl);

    QOR::OnlineProfileDetail moved(std::move(copy));
    EXPECT_EQ(moved.gamesList.count(99), 1u);
    // Reading the moved-from record is intended: a move must leave it with its starting values,
    // here -1 instead of the 9 it held.
    EXPECT_TRUE(copy.gamesList.empty());
    EXPECT_EQ(copy.finishedOnlineGames, -1);

    QOR::OnlineProfileDetail fresh;
    // Unqualified, so the record's own Swap is found through its namespace. Afterwards moved holds
    // what fresh started with.
    Swap(fresh, moved);
    EXPECT_EQ(fresh.friendsCount, 4);
    EXPECT_EQ(moved.friendsCount, 0);
    EXPECT_EQ(moved.gender, Brask::GENDER_UNKNOWN);
}

TEST(ProfileDetailMessages, KeysRoutingAndNames) {
    QOR::AskUserProfileDetails ask;
    EXPECT_EQ(ask.GetRoutingDirectiveType(), 2);
    EXPECT_EQ(ask.GetMessageServiceType(), "QorGame");
    EXPECT_FALSE(ask.IsKept());
    EXPECT_EQ(ask.GetSessionId(), Brask::SessionId(-1));
    // The class name is a C string, so STREQ compares its characters; EXPECT_EQ would compare
    // pointers.
    EXPECT_STREQ(ask.GetQORClassName(), "BRASK_AskUserProfileDetails");
    EXPECT_TRUE(ask.Is(QOR::AskUserProfileDetails::CLASS_NAME));
    EXPECT_TRUE(ask.Is(Brask::NetMessageObject_ClassName));
    EXPECT_FALSE(ask.Is(QOR::UserProfileDetailsResponse::CLASS_NAME));
    Ptr<Brask::Config> asked = ProfileYaml("_targetUserID: 41");
    ask.Init(asked.get());
    EXPECT_EQ(ask.CreateDataConfig(0)->AsMapping().GetValueAsInt("_targetUserID", 0), 41);

    QOR::UserProfileDetailsResponse answer;
    EXPECT_EQ(answer.GetRoutingDirectiveType(), -1);
    EXPECT_EQ(answer.GetMessageServiceType(), "");
    EXPECT_STREQ(answer.GetQORClassName(), "BRASK_UserProfileDetailsResponse");
    Ptr<Brask::Config> received = ProfileYaml("{_targetUserID: 41, _profileDetail: {onlineRank: 6, gamesList: [2]}}");
    answer.Init(received.get());
    EXPECT_EQ(answer.targetUserId, 41);
    EXPECT_EQ(answer.profileDetail.onlineRank, 6);
    // Held in a named Ptr because detail below refers into this tree.
    Ptr<Brask::Config> written = answer.CreateDataConfig(0);
    const Brask::ConfigMapping& detail = written->AsMapping().GetValue("_profileDetail")->AsMapping();
    EXPECT_EQ(IntsOf(detail, "gamesList"), (std::vector<int>{2}));

    // Without a record the answer still writes both keys.
    QOR::UserProfileDetailsResponse empty;
    empty.Init(nullptr);
    Ptr<Brask::Config> bare = empty.CreateDataConfig(0);
    EXPECT_TRUE(bare->AsMapping().HasMap("_profileDetail"));
    // The fallback -5 tells a written 0 from a missing key.
    EXPECT_EQ(bare->AsMapping().GetValueAsInt("_targetUserID", -5), 0);
}

} // namespace
