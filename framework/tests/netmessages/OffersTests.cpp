// Offers pushed by the game server: the record's keys, the list's
// container behaviour and the message that carries a list as a sequence.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "QOROffersMessages.h"

namespace {

using Brask::Ptr;

Ptr<Brask::Config> OfferYaml(const char* text) { return Brask::Config::LoadFromYamlString(text); }

// Sets only the two ids by which the list looks a record up; the other fields keep what a new
// offer has.
Ptr<QOR::UserOffer> MakeOffer(int offerId, int gameId) {
    Ptr<QOR::UserOffer> offer(new QOR::UserOffer());
    offer->offerId = offerId;
    offer->gameId = gameId;
    return offer;
}

// Import replaces the whole record: a key that is missing resets its field, so an update must
// always carry all values.
TEST(UserOffers, RecordKeysResetWhenMissing) {
    QOR::UserOffer offer;
    Ptr<Brask::Config> full = OfferYaml("{offerId: 3, gameId: 12, active: true, rank: 5, configData: {price: 2}}");
    offer.Import(full.get());
    EXPECT_TRUE(offer.active);
    ASSERT_TRUE(offer.configData);
    // Five keys, because configData is present; without it the same record exports four, as at the
    // end.
    EXPECT_EQ(offer.Export()->GetSize(), 5);

    Ptr<Brask::Config> only = OfferYaml("offerId: 7");
    offer.Import(only.get());
    EXPECT_EQ(offer.offerId, 7);
    EXPECT_EQ(offer.gameId, 0);
    EXPECT_FALSE(offer.active);
    EXPECT_EQ(offer.rank, 0);
    EXPECT_FALSE(offer.configData);
    EXPECT_EQ(offer.Export()->GetSize(), 4);
}

// Lookup compares ids, while removal compares pointers, so code that wants to remove an offer must
// first get the stored record.
TEST(UserOffers, ListFindsRemovesByIdentityAndSharesRecordsWithCopies) {
    QOR::UserOffers offers;
    Ptr<QOR::UserOffer> first = MakeOffer(7, 12);
    Ptr<QOR::UserOffer> lookalike = MakeOffer(7, 12);
    offers.AddUserOffer(first);
    offers.AddUserOffer(MakeOffer(8, 12));
    EXPECT_EQ(offers.GetUserOffer(7, 12).get(), first.get());
    EXPECT_FALSE(offers.GetUserOffer(7, 13));

    // Copies the list but not the records: removing from one list leaves the other at 2, yet both
    // hold the same object for offer 7.
    QOR::UserOffers copy(offers);
    offers.RemoveUserOffer(lookalike); // equal values, another record
    EXPECT_EQ(offers.GetSize(), 2);
    // The stored pointer does match, and only offer 8 is left.
    offers.RemoveUserOffer(first);
    ASSERT_EQ(offers.GetSize(), 1);
    EXPECT_EQ((*offers.begin())->offerId, 8);
    EXPECT_EQ(copy.GetSize(), 2);
    EXPECT_EQ(copy.GetUserOffer(7, 12).get(), first.get());

    QOR::UserOffers moved(std::move(copy));
    EXPECT_EQ(moved.GetSize(), 2);
    // A list that was moved from is empty and can be used again, as the swap below does.
    EXPECT_EQ(copy.GetSize(), 0);
    Swap(moved, copy);
    EXPECT_EQ(copy.GetSize(), 2);
}

// A mapping is not taken as a single offer even though its keys would fit one. It gives an empty
// list, which is still written as a sequence.
TEST(UserOffers, MessageReadsASequenceInOrderAndNothingFromAMapping) {
    struct Row {
        const char* what;
        const char* yaml;
        std::vector<int> offerIds;
    };
    const std::vector<Row> rows = {
        {"sequence of two", "[{offerId: 4, gameId: 1}, {offerId: 2, gameId: 1}]", {4, 2}},
        {"mapping", "{offerId: 4, gameId: 1}", {}},
    };
    for (const Row& row : rows) {
        QOR::UserOffersMsg message;
        Ptr<Brask::Config> tree = OfferYaml(row.yaml);
        message.Init(tree.get());
        std::vector<int> ids;
        for (const Ptr<QOR::UserOffer>& offer : message.offers)
            ids.push_back(offer->offerId);
        // The ids 4 and 2 stay in the order received, so the list does not sort.
        EXPECT_EQ(ids, row.offerIds) << row.what;
        Ptr<Brask::Config> written = message.CreateDataConfig(0);
        ASSERT_TRUE(written->IsSeq()) << row.what;
        EXPECT_EQ(written->GetSize(), (int)row.offerIds.size()) << row.what;
    }
    QOR::UserOffersMsg message;
    EXPECT_STREQ(message.GetQORClassName(), "QOR_UserOffersMsg");
    EXPECT_EQ(message.GetRoutingDirectiveType(), -1);
    EXPECT_FALSE(message.IsKept());
}

} // namespace
