// Rewards: the three messages' trees, and the provider that keeps the
// signed-in user's list.
#include "BraskMessageFactory.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "QORNetMessages.h"
#include "QORRewardMessages.h"
#include "QORRewardsData.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

#include <string>

using QOR::RewardGetListResponse;
using QOR::RewardsData;

namespace {

// In calls such as Init(rewardYaml(...).get()) the returned pointer lives only until the end of
// that statement.
Brask::Ptr<Brask::Config> rewardYaml(const char* text) { return Brask::Config::LoadFromYamlString(text); }

// The cast is unchecked, so pass only events posted by the rewards provider.
uint8_t kindOf(const Brask::Ptr<Brask::DataEvent>& event) {
    return static_cast<const QOR::RewardsEvent&>(*event).updateKind;
}

} // namespace

TEST(RewardMessages, ReadDefaultsAndWrittenForms) {
    QOR::RewardWriteMsg write;
    write.Init(rewardYaml("{user_id: 4, reward_id: gold}").get());
    EXPECT_EQ(write.amount, 1) << "a missing amount reads as 1";
    EXPECT_EQ(write.rewardId, "gold");

    RewardGetListResponse response;
    // The bare 7 is not a mapping and is dropped, while the item without an id stays with an empty
    // one, hence two rewards from three items. The long last_change does not fit in 32 bits and
    // must come back digit for digit.
    response.Init(rewardYaml("{reward_list: [{id: gold, amount: 3, last_change: 1700000000123}, {amount: 2}, 7]}").get());
    ASSERT_EQ(response.rewards.size(), 2u);
    EXPECT_EQ(response.rewards[0].lastChange, 1700000000123LL);
    EXPECT_EQ(response.rewards[1].id, "");
    Brask::Ptr<Brask::Config> written = response.CreateDataConfig(350);
    const Brask::ConfigMapping& first = written->AsMapping().GetValueAsSeq("reward_list").front()->AsMapping();
    EXPECT_TRUE(first.GetValue("last_change")->IsScalar());
    EXPECT_EQ(first.GetValueAsString("last_change", ""), "1700000000123");

    // Even with no rewards the list key is written.
    RewardGetListResponse empty;
    EXPECT_TRUE(empty.CreateDataConfig(350)->AsMapping().HasKey("reward_list"));

    // The factory can create these types by name only once they are registered.
    QOR::RegisterNetMessages();
    for (const char* type : {"QOR_RewardWriteMsg", "QOR_RewardGetListMsg", "QOR_RewardGetListResponse"}) {
        Brask::Ptr<Brask::NetMessageObject> made(Brask::MessageFactory::GetInstance()->CreateMessage(type));
        ASSERT_TRUE(made) << type;
        EXPECT_STREQ(made->GetQORClassName(), type);
    }
}

// Follows one provider through registration, sign-in, an answer, local additions, a large answer
// and an empty one. The steps build on each other, so their order matters.
TEST(RewardsData, AnswerReplacesLocalAddsAndListenerKinds) {
    // The provider is never handed this game, yet its messages land in game.sent, so the game must
    // exist before the first request.
    SocialTest::SentMessagesGame game;
    Brask::Ptr<RewardsData> rewards(new RewardsData());
    SocialTest::EventLog log;
    rewards->RegisterListener(&log);
    // Registering posts an event to the new listener straight away, before there is any data.
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(kindOf(log.events[0]), RewardsData::UPDATE_REGISTERED);

    rewards->SendGetList();
    EXPECT_TRUE(game.sent.empty()) << "no request without a signed-in account";
    Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
    account->userId = 31;
    // Changing the account sends the list request by itself; the earlier SendGetList left nothing
    // queued, so exactly one message is expected.
    rewards->ChangeOnlineAccount(account);
    ASSERT_EQ(game.SentTypes(), std::vector<std::string>{"QOR_RewardGetListMsg"});
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("user_id", 0), 31);
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("game_id", 0), 2);

    RewardGetListResponse response;
    // Two entries share the id gold. The second, with the later change, wins: the amount is 5, not
    // 3 and not the sum 8.
    response.Init(rewardYaml("{reward_list: [{id: gold, amount: 3, last_change: 5}, {id: gold, amount: 5, last_change: 9}]}").get());
    EXPECT_TRUE(rewards->ProcessNetMessage(response)) << "the answer is consumed";
    EXPECT_EQ(rewards->GetAmount("gold"), 5);
    rewards->AddRewardLocal("gold", 2);
    EXPECT_EQ(rewards->GetAmount("gold"), 7);
    EXPECT_EQ(rewards->GetRewards().at("gold").lastChange, 9) << "the last change is kept";
    // A reward the list lacked is created with a last change of its own, unlike gold, which kept
    // 9.
    rewards->AddRewardLocal("silver", 4);
    EXPECT_GT(rewards->GetRewards().at("silver").lastChange, 1600000000000LL);
    EXPECT_EQ(rewards->GetAmount("bronze"), 0);
    EXPECT_EQ(kindOf(log.events.back()), RewardsData::UPDATE_CHANGED);

    // Every reward the server lists is kept, however many.
    Brask::Ptr<Brask::ConfigMapping> many(new Brask::ConfigMapping());
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    many->Add("reward_list", list);
    // The bound is inclusive, so r0 to r1000 make 1001 items.
    for (int i = 0; i <= 1000; ++i) {
        Brask::ConfigMapping* item = new Brask::ConfigMapping();
        item->Set("id", Brask::String::Format("r%d", i).c_str());
        item->Set("amount", 1);
        list->Add(item);
    }
    RewardGetListResponse full;
    full.Init(many.get());
    EXPECT_EQ(full.rewards.size(), 1001u);
    rewards->ProcessNetMessage(full);
    // Exactly 1001 also shows that the answer replaced the old list, since gold and silver would
    // have made 1003.
    EXPECT_EQ(rewards->GetRewards().size(), 1001u);
    EXPECT_EQ(rewards->GetAmount("r1000"), 1);

    RewardGetListResponse bare;
    bare.Init(rewardYaml("{}").get());
    rewards->ProcessNetMessage(bare);
    EXPECT_TRUE(rewards->GetRewards().empty()) << "an answer without a list empties the rewards";
    // A request is not an answer, so the provider leaves it unconsumed.
    EXPECT_FALSE(rewards->ProcessNetMessage(QOR::RewardGetListMsg()));
}
