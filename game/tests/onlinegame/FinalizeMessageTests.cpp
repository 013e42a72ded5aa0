// The finalize message of a finished online game: its stats as the server
// reads them, and the records read back from a received tree.
#include "BraskMessageFactory.h"
#include "VURNFinalizeGameSessionMessage.h"
#include "VURNGameMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using VURN::VURNFinalizeGameSessionMessage;
using VURN::VURNPlayerStat;

namespace {

// Carries player records through the finalize message and back, and compares them as plain rows.
// One helper makes a record, the other turns a message's records into tuples that can be compared
// and printed. The tests write a message to a config tree and read it again, feed it incomplete
// JSON, and create it by its type name through the message factory.
Brask::Ptr<VURNPlayerStat> finalizeStat(int userId, const char* login, int score, int age) {
    Brask::Ptr<VURNPlayerStat> stat(new VURNPlayerStat());
    stat->userId = userId;
    stat->login = login;
    stat->score = score;
    stat->finalAge = age;
    return stat;
}

using StatRow = std::tuple<int, std::string, int, int>;

// Rows keep the order of the message, so a comparison also checks the order of the seats. The
// avatar is not part of a row.
std::vector<StatRow> statRows(const VURNFinalizeGameSessionMessage& message) {
    std::vector<StatRow> rows;
    for (const Brask::Ptr<Brask::PlayerStat>& stat : message.GetPlayerStats()) {
        // The cast is unchecked and relies on the message holding VURNPlayerStat records, also for
        // those it made itself in Init.
        const auto* own = static_cast<const VURNPlayerStat*>(stat.get());
        // The login is copied into a std::string, so the rows do not depend on the message's
        // lifetime.
        rows.emplace_back(own->userId, own->login.c_str(), own->score, own->finalAge);
    }
    return rows;
}

} // namespace

TEST(FinalizeMessage, WritesEverySeatAndReadsItBack) {
    VURNFinalizeGameSessionMessage sent;
    sent.SetSessionId(Brask::SessionId(42));
    // A seat that resigned second scores its order minus 10.
    sent.SetPlayerStats({finalizeStat(5, "ann", 31, 3).get(), finalizeStat(6, "bob", -8, 2).get(),
                         finalizeStat(7, "cy", 12, 4).get()});
    Brask::Ptr<Brask::Config> tree = sent.CreateDataConfig(350);
    // Asserted because the lines below go straight into the mapping.
    ASSERT_TRUE(tree && tree->IsMap());
    EXPECT_EQ(tree->AsMapping().GetValueAsInt("sessionID", 0), 42);
    ASSERT_TRUE(tree->AsMapping().HasSeq("stats"));
    const Brask::Config::Seq& stats = tree->AsMapping().GetValueAsSeq("stats");
    ASSERT_EQ(stats.size(), 3u);
    for (const Brask::Ptr<Brask::Config>& stat : stats)
        for (const char* key : {"userID", "login", "avatar", "score", "finalAge"})
            EXPECT_TRUE(stat->AsMapping().HasKey(key)) << key;

    VURNFinalizeGameSessionMessage received;
    received.Init(tree.get());
    EXPECT_EQ(received.GetSessionId().id, 42);
    // Compared with the sent message itself, so the negative score has to survive the trip too.
    EXPECT_EQ(statRows(received), statRows(sent));
}

TEST(FinalizeMessage, ReceivedRecordsKeepTheirDefaultsWhereKeysAreMissing) {
    // The three elements are a mapping with only a user, a plain number, and a mapping without a
    // user.
    const char* json = R"({"stats": [{"userID": 9}, 7, {"score": 3, "finalAge": 1}]})";
    VURNFinalizeGameSessionMessage message;
    message.SetSessionId(Brask::SessionId(11));
    message.Init(Brask::Config::LoadFromJsonString(json).get());
    EXPECT_EQ(message.GetSessionId().id, 11) << "no sessionID keeps the one taken at construction";
    // The defaults are user 0, an empty login, score 0 and final age 4. The 7 gives a whole row of
    // them, so the list keeps its length.
    EXPECT_EQ(statRows(message), (std::vector<StatRow>{{9, "", 0, 4}, {0, "", 0, 4}, {0, "", 3, 1}}))
        << "an element that is no mapping is still a record, at its defaults";

    // A mapping where the list should be gives no records, even though it looks like a single one.
    VURNFinalizeGameSessionMessage none;
    none.Init(Brask::Config::LoadFromJsonString(R"({"stats": {"userID": 1}})").get());
    EXPECT_TRUE(none.GetPlayerStats().empty());
}

TEST(FinalizeMessage, TravelsUnderTheGamesTypeNameAndService) {
    // Registered first, so that the factory knows the type name asked for below.
    VURN::RegisterGameMessages();
    Brask::Ptr<Brask::NetMessageObject> made(
        Brask::MessageFactory::GetInstance()->CreateMessage("VURN_VURNFinalizeGameSessionMessage"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetMessageServiceType(), "VURNGame");
    EXPECT_EQ(made->GetRoutingDirectiveType(), 2);
    EXPECT_TRUE(VURNFinalizeGameSessionMessage::_registeredInMessageFactory);
    // Is answers for the message's own class name and for those of its bases.
    for (const char* name : {VURN::VURNFinalizeGameSessionMessage_ClassName, QOR::FinalizeGameSessionMessage_ClassName,
                             Brask::NetMessageObject_ClassName, Brask::NetMessage_ClassName})
        EXPECT_TRUE(made->Is(name)) << name;
    // The string keeps its characters at an address of its own, which is how a comparison by
    // constant can tell it from the real name.
    const std::string copy = "BRASK_NetMessage";
    EXPECT_FALSE(made->Is(copy.c_str())) << "names are compared by their constants";
}
