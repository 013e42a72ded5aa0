// The small records of the online protocol: connection ids, hosting and
// processing records with their copy rules, info message stamps, game
// identifiers, and the account an online data provider follows.
#include "BraskClientProcessingInfo.h"
#include "BraskDataModules.h"
#include "BraskGameIds.h"
#include "BraskInfoMsgID.h"
#include "BraskOnlineAccount.h"

#include <gtest/gtest.h>

namespace {

using namespace Brask;

// Builds the online records directly, changes them through setters, config trees or assignment,
// and reads the result back, with no server involved. Data goes one of two ways: ToConfig writes a
// record to a tree and FromConfig reads it into another record, where a key that is absent leaves
// its field alone. The copy tests compare pointers as well as values, because equal values alone
// would not show that two records hold separate parts. The last test drives the account handling
// that a provider inherits. Each test makes its own objects, so they can run in any order.
TEST(OnlineRecords, ConnectionIdPacksUserAndGame) {
    ClientConnectionInfo info(UserId(5), GameId(301));
    // The user id fills the low 32 bits and the game id starts at bit 32. The shift needs the ull
    // operand, since moving an int by 32 is undefined.
    EXPECT_EQ(info.GetClientConnectionId(), 5ull + 301ull * (1ull << 32));
    EXPECT_EQ(info.GetGameId().id, 301);
    EXPECT_EQ(info.GetUserId().id, 5);
    EXPECT_TRUE(info.IsLogged());
    EXPECT_FALSE(info.IsValid());
    EXPECT_TRUE(info.HasGameID(301));

    // The game id keeps its low 14 bits; bits 46 and above stay as they were.
    info.SetClientConnectionId(info.GetClientConnectionId() | (1ull << 60) | (1ull << 47));
    // 16385 is 2^14 + 1, so 1 is left after the cut. Without the mask, its top bit would land on
    // bit 32 + 14 = 46 and disturb the high part.
    info.SetGameId(16385);
    EXPECT_EQ(info.GetGameId().id, 1);
    EXPECT_EQ(info.GetUserId().id, 5);
    // After a shift by 46, bit 60 becomes bit 14 and bit 47 becomes bit 1, which gives 2^14 + 2.
    EXPECT_EQ(info.GetClientConnectionId() >> 46, (1ull << 14) | 2ull);

    // Valid needs the high bits, a version and a routing key.
    info.SetClientVersion(1);
    EXPECT_FALSE(info.IsValid());
    info.SetResponseRoutingKey("key");
    EXPECT_TRUE(info.IsValid());

    // As a 64-bit number, -3 has all its upper bits set and would overwrite the game id. It must
    // be cut to 32 bits before packing and read back as signed; the game id 2 shows that nothing
    // spilled over.
    ClientConnectionInfo negative(UserId(-3), GameId(2));
    EXPECT_FALSE(negative.IsLogged());
    EXPECT_EQ(negative.GetUserId().id, -3);
    EXPECT_EQ(negative.GetGameId().id, 2);
}

TEST(OnlineRecords, ConnectionTreeKeepsFieldsOfMissingKeys) {
    // 2^53 lies above the user and game bits and does not fit 32 bits, so the round trip fails if
    // the tree narrows the id.
    ClientConnectionInfo info(1ull << 53, 4, "route");
    Ptr<ConfigMapping> tree = info.ToConfig();
    ClientConnectionInfo read(0);
    read.FromConfig(tree.get());
    EXPECT_EQ(read.GetClientConnectionId(), 1ull << 53);
    EXPECT_EQ(read.GetClientVersion(), 4);
    EXPECT_STREQ(read.GetResponseRoutingKey().c_str(), "route");
    ConfigMapping onlyVersion;
    onlyVersion.Set("version", 9);
    read.FromConfig(&onlyVersion);
    // A null tree is accepted and changes nothing, so the version stays at the 9 read just before.
    read.FromConfig(nullptr);
    EXPECT_EQ(read.GetClientConnectionId(), 1ull << 53);
    EXPECT_EQ(read.GetClientVersion(), 9);
}

TEST(OnlineRecords, HostingTreeTakesServerNamesOnlyAsAPair) {
    ClientHostingInfo hosting("s1", "v1");
    EXPECT_EQ(hosting.GetState(), BraskOnlineState::OFFLINE);
    ConfigMapping half;
    // A server name without its service is passed over, so "s1" stays. The state in the same tree
    // is still taken: the pair rule covers the two names, not the whole read.
    half.Set("processingServer", "s2");
    half.Set("state", 1);
    hosting.FromConfig(&half);
    EXPECT_EQ(hosting.GetState(), BraskOnlineState::IN_SESSION);
    EXPECT_STREQ(hosting.GetProcessingServer()->GetServerName().c_str(), "s1");
    // The tree still holds "s2" from before, so this key completes the pair and the second read
    // takes both names.
    half.Set("processingService", "v2");
    hosting.FromConfig(&half);
    EXPECT_STREQ(hosting.GetProcessingServer()->GetServiceName().c_str(), "v2");
    Ptr<ConfigMapping> tree = hosting.ToConfig();
    EXPECT_STREQ(tree->GetValueAsString("processingServer", "").c_str(), "s2");
    EXPECT_EQ(tree->GetValueAsInt("state", -1), 1);
}

TEST(OnlineRecords, CopiesNeverShareParts) {
    ClientHostingInfo source("s", "v");
    source.SetState(BraskOnlineState::IN_GAME);
    ClientHostingInfo copy(source);
    EXPECT_NE(copy.GetProcessingServer().get(), source.GetProcessingServer().get());
    // The source is changed after the copy was made. A copy sharing the server part would now read
    // "t".
    source.SetProcessingServer("t", "w");
    EXPECT_STREQ(copy.GetProcessingServer()->GetServerName().c_str(), "s");
    EXPECT_EQ(copy.GetState(), BraskOnlineState::IN_GAME);

    // Copying a record with hosting state 1 into one without hosting.
    ClientProcessingInfo withHosting(7, 2, "key", "srv", "svc");
    withHosting.SetState(BraskOnlineState::IN_SESSION);
    // Made from an id alone, the record has no hosting part. GetState must then answer OFFLINE
    // without reaching into it.
    ClientProcessingInfo without(9);
    EXPECT_EQ(without.GetState(), BraskOnlineState::OFFLINE);
    EXPECT_FALSE(without.GetClientHostingInfo());
    // The target has no hosting part to copy into, so assignment has to make a new one, not take
    // over the source's pointer.
    without = withHosting;
    EXPECT_EQ(without.GetState(), BraskOnlineState::IN_SESSION);
    EXPECT_EQ(without.GetClientConnectionId(), 7u);
    EXPECT_NE(without.GetClientHostingInfo().get(), withHosting.GetClientHostingInfo().get());
    // This is the opposite direction: writing to the copy must leave the source's connection part
    // as it was.
    without.SetResponseRoutingKey("other");
    EXPECT_STREQ(withHosting.GetResponseRoutingKey().c_str(), "key");

    // A source without a part empties the target's.
    ClientProcessingInfo bare(3);
    without = bare;
    EXPECT_FALSE(without.GetClientHostingInfo());
    // An absent part leaves no key at all in the tree, not an empty map, so a reader can tell the
    // two apart.
    Ptr<ConfigMapping> tree = without.ToConfig();
    EXPECT_TRUE(tree->HasMap("connection"));
    EXPECT_FALSE(tree->HasKey("hosting"));

    ClientProcessingInfo read(0);
    // The target starts without hosting, so reading has to create that part. The temporary tree
    // lives until the call returns, which is long enough for the raw pointer.
    read.FromConfig(withHosting.ToConfig().get());
    EXPECT_EQ(read.GetState(), BraskOnlineState::IN_SESSION);
    EXPECT_STREQ(read.GetProcessingServer()->GetServiceName().c_str(), "svc");
}

TEST(OnlineRecords, OnlineStateNames) {
    const std::pair<int, const char*> cases[] = {
        {0, "in_lobby"}, {1, "in_session"}, {2, "in_game"}, {3, "offline"}, {7, "offline"}, {-1, "offline"}};
    // Numbers outside 0 to 2, negative ones included, fall back to "offline".
    for (const auto& [state, name] : cases)
        EXPECT_STREQ(BraskOnlineState::GetOnlineStateString(state).c_str(), name) << state;
}

TEST(OnlineRecords, InfoStampIncreasesWithLaterEventsOnly) {
    struct Case {
        int eventId;
        InfoMsgID expected;
    };
    // From {7, 2}, the same event raises the order to 3, the later event 9 restarts it at 0, and
    // the older event 5 changes nothing.
    const Case cases[] = {{7, {7, 3}}, {9, {9, 0}}, {5, {7, 2}}};
    for (const Case& row : cases) {
        InfoMsgID id{7, 2};
        id.Increase(row.eventId);
        EXPECT_TRUE(id == row.expected) << row.eventId;
    }
    // The event id decides first: 7 is below 8, although the order 3 is above 0.
    InfoMsgID lower{7, 3}, higher{8, 0};
    EXPECT_TRUE(lower < higher);
    EXPECT_FALSE(lower < lower);
    EXPECT_TRUE(lower <= lower);
    EXPECT_FALSE(higher <= lower);

    InfoMsgID read{1, 1};
    ConfigMapping onlyOrder;
    onlyOrder.Set("info_order", 4);
    read.Init(&onlyOrder);
    EXPECT_TRUE(read == (InfoMsgID{1, 4}));
    // The target shares neither number with the source, so both have to be written and read for
    // the comparison to hold.
    InfoMsgID back{0, 0};
    back.Init(InfoMsgID{12, 3}.CreateDataConfig(0).get());
    EXPECT_TRUE(back == (InfoMsgID{12, 3}));
}

TEST(OnlineRecords, GameIdentifiers) {
    // 305 folds into QOR_APP_3, while 300 and 4 come back as their own numbers.
    const std::pair<int, QORApp> apps[] = {{0, QOR_APP_ENGINE}, {4, (QORApp)4}, {300, (QORApp)300}, {305, QOR_APP_3},
                                           {2, QOR_APP_2}};
    for (const auto& [id, app] : apps)
        EXPECT_EQ(GetAppId(id), app) << id;
    const std::pair<int, const char*> abbreviations[] = {{305, "om"}, {3, "om"}, {1, "fm"}, {2, "vurn"}, {4, ""}};
    for (const auto& [id, abbrev] : abbreviations)
        EXPECT_STREQ(GetGameAbbrev(id).c_str(), abbrev) << id;
    EXPECT_STREQ(GetGameAbbrev(2, true).c_str(), "VURN");

    // Codes are case-sensitive: "en" is unknown and falls back to 301, just as "XX" does, while
    // "EN" gives 302.
    const std::pair<const char*, int> fromLanguage[] = {{"en", 301}, {"XX", 301}, {"CS", 301}, {"EN", 302}, {"IT", 309}};
    for (const auto& [code, id] : fromLanguage)
        EXPECT_EQ(OM::GetOMGameIdFromLang(code).id, id) << code;
    // A short id works like its long form: 2 and 302 both give "EN".
    const std::pair<int, const char*> toLanguage[] = {{2, "EN"}, {302, "EN"}, {301, "CS"}, {305, "AR"}};
    for (const auto& [id, code] : toLanguage)
        EXPECT_STREQ(OM::GetLangFromOMGameId(id).c_str(), code) << id;
    EXPECT_TRUE(OM::IsOMGameLang("PL"));
    EXPECT_FALSE(OM::IsOMGameLang("pl"));

    // Positions 2 to 10 are nine places, enough for 301 to 309, after two shorter ids.
    std::vector<GameId> all = GetAllGameIds();
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0].id, 1);
    EXPECT_EQ(all[2].id, 301);
    EXPECT_EQ(all[10].id, 309);
    EXPECT_EQ(GetAllGameIds(QOR_APP_2), std::vector<GameId>{2});
    EXPECT_TRUE(IsFullLobbyGameId(2));
    EXPECT_FALSE(IsFullLobbyGameId(303));
    EXPECT_TRUE(IsOldGameId(1));
    EXPECT_FALSE(IsOldGameId(3));
}

// The three overrides do nothing, so what the test sees is the account handling of the base class.
class AccountProvider : public NetMessagesDataProvider {
public:
    void OnListenerRegistered(WeakPtr<DataListener>) override {}
    void RegisterMessages(NetMessages&) override {}
    bool ProcessNetMessage(const NetMessage&) override { return false; }
};

TEST(OnlineRecords, ProviderFollowsTheSignedInAccount) {
    Ptr<AccountProvider> provider(new AccountProvider());
    // -1 stands for no account, both before the first one is set and after removal.
    EXPECT_EQ(provider->GetOnlineUserID(), -1);
    Ptr<OnlineAccount> account(new OnlineAccount());
    account->userId = 12;
    provider->ChangeOnlineAccount(account);
    EXPECT_EQ(provider->GetOnlineAccont().get(), account.get());
    EXPECT_EQ(provider->GetOnlineUserID(), 12);
    // Whichever account is passed, the provider's own goes.
    provider->OnlineAccountRemoved(Ptr<OnlineAccount>(new OnlineAccount()));
    EXPECT_EQ(provider->GetOnlineUserID(), -1);
    // The provider's reference is gone too, leaving only the local one. A provider that cleared
    // its user id but kept the account would show 2 here.
    EXPECT_EQ(account->GetRefCount(), 1);
}

} // namespace
