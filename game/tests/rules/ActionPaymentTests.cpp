// Paying for actions, the action pictures of log lines and of prices, and
// the reserves kept for units and urban buildings.
#include <gtest/gtest.h>

#include <string>

#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"
#include "VURNStrings.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::PlayerImage;
using VURN::Transaction;
using VURNTest::TypesAndValues;

namespace {

// The search resumes one character after the last hit, so overlapping matches count separately:
// "aa" occurs twice in "aaa". A part that is not in the text gives 0.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Both constants leave out the opening of the picture tag and its pl offset, so the same text
// matches a picture at any place in a row. Where a test compares whole markup, it puts the opening
// in front itself.
const std::string kCivil = "s='GameScene/action_ball_civil.png' height='f' />";
const std::string kMilitary = "s='GameScene/action_ball_military.png' height='f' />";

} // namespace

TEST(ActionPayment, PictureRowsOfTheLog) {
    const std::string none = PlayerImage::LogActionsPaying(0, 0).c_str();
    // A row without any action is still padded to three pictures: two blanks and the no_action
    // one. The single civil action below keeps both blanks, and with five actions there are none.
    EXPECT_EQ(none, "<img pl='10%' s='GameScene/blank_action.png' height='f' />"
                    "<img pl='-50%' s='GameScene/blank_action.png' height='f' />"
                    "<img pl='-50%' s='GameScene/no_action.png' height='f' /><n />");
    const std::string one = PlayerImage::LogActionsPaying(1, 0).c_str();
    EXPECT_EQ(count(one, "blank_action"), 2);
    EXPECT_EQ(count(one, kCivil), 1);

    const std::string five = PlayerImage::LogActionsPaying(3, 2).c_str();
    EXPECT_EQ(count(five, "blank_action"), 0);
    // rfind with start position 0 can match at the front only, so a result of 0 means that the row
    // begins with a civil picture at the 10% offset.
    EXPECT_EQ(five.rfind("<img pl='10%' " + kCivil, 0), 0u);
    EXPECT_EQ(count(five, "pl='10%'"), 1);
    EXPECT_EQ(count(five, "pl='-75%' "), 4);
    EXPECT_EQ(count(five, kCivil), 3);
    EXPECT_EQ(count(five, kMilitary), 2);
    EXPECT_LT(five.rfind(kCivil), five.find(kMilitary));
    EXPECT_EQ(five.substr(five.size() - 5), "<n />");
}

// The price is 3 with 2 civil actions and 1 military action on hand. While the leader's power is
// unused this is paid as 2 + 1. Once it is used, all 3 are charged as civil actions although the
// image holds 2, so the builder does not cut the charge to what is on hand.
TEST(ActionPayment, SelivorusPaysTheLastCivilActionWithAMilitaryOne) {
    for (bool used : {false, true}) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("SELIVORUS"));
        im.civilActions = 2;
        im.militaryActions = 1;
        im.selivorusUsed = used;
        Ptr<Transaction> t(new Transaction());
        im.AddPayingCivilActions(t.get(), 3, true);
        if (used) {
            EXPECT_EQ(TypesAndValues(*t), (std::vector<std::pair<int, int>>{{Atomic::ASpendCivilActions, 3}}));
            EXPECT_EQ(std::string(im.LogCivilActionsPaying(3).c_str()), PlayerImage::LogActionsPaying(3, 0).c_str());
            continue;
        }
        // This check is fatal because the lines below index the list. The order is fixed too:
        // civil spending, military spending, the mark that the power is used, then the statistics
        // item.
        ASSERT_EQ(t->atomics.size(), 4u);
        EXPECT_EQ(TypesAndValues(*t)[0], std::make_pair((int)Atomic::ASpendCivilActions, 2));
        EXPECT_EQ(TypesAndValues(*t)[1], std::make_pair((int)Atomic::ASpendMilitaryActions, 1));
        EXPECT_EQ(t->atomics[2]->type, Atomic::AUsedSelivorus);
        ASSERT_EQ(t->atomics[3]->type, Atomic::AGameStat);
        EXPECT_NE(std::string(t->atomics[3]->statsItem->GetText().c_str()).find("SELIV_USED"), std::string::npos);
        EXPECT_EQ(std::string(im.LogCivilActionsPaying(3).c_str()), PlayerImage::LogActionsPaying(2, 1).c_str());

        // Off the log, the same changes without the statistics item.
        Ptr<Transaction> quiet(new Transaction());
        // t was built but not performed, so the image still has its 2 + 1 actions and the unused
        // power, and this second build starts from the same state.
        im.AddPayingCivilActions(quiet.get(), 3, false);
        EXPECT_EQ(quiet->atomics.size(), 3u);
    }
}

// CheckMilitaryResources returns what the reserve pays and lowers the cost passed to it by the
// same amount, so used + left gives the original cost in each row.
TEST(ActionPayment, MilitaryReserveCoversUnitCosts) {
    struct Case {
        int reserve, cost;
        bool tradeRoutesB;
        int used, left;
    };
    // Without the pact the reserve pays the smaller of the two numbers: 3 reserved against a cost
    // of 4 pays 3 and leaves 1. With the pact, 6 against 4 also stops at 3. A cost of 0 stays 0,
    // so holding one back does not push the payment below zero.
    const Case cases[] = {
        {6, 4, false, 4, 0},
        {3, 4, false, 3, 1},
        {6, 4, true, 3, 1}, // one resource left to pay so the pact can turn a food into it
        {0, 0, true, 0, 0},
        {0, 4, false, 0, 4},
    };
    for (const Case& c : cases) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        im.militaryResources = c.reserve;
        im.resources = 2;
        if (c.tradeRoutesB)
            im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
        Ptr<Transaction> t(new Transaction());
        int cost = c.cost;
        const int used = im.CheckMilitaryResources(t.get(), world.Civ("WARRIORS"), cost, true);
        SCOPED_TRACE(testing::Message() << c.reserve << " reserved, cost " << c.cost);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(cost, c.left);
        // A payment of nothing adds no atomic at all, rather than one with the value 0.
        if (c.used > 0)
            EXPECT_EQ(TypesAndValues(*t),
                      (std::vector<std::pair<int, int>>{{Atomic::AChangeMilitaryResources, -c.used}}));
        else
            EXPECT_TRUE(t->atomics.empty());
        // Not a unit: the reserve is not touched.
        int other = c.cost;
        EXPECT_EQ(im.CheckMilitaryResources(t.get(), world.Civ("IRRIGATION"), other, true), 0);
        EXPECT_EQ(other, c.cost);
    }
}

TEST(ActionPayment, UnitScienceReserveAndReserveLines) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.militaryScience = 5;
    Ptr<Transaction> t(new Transaction());
    int cost = 3;
    EXPECT_EQ(im.CheckMilitaryScience(t.get(), world.Civ("SWORDSMEN"), cost), 3);
    EXPECT_EQ(cost, 0);
    EXPECT_EQ(TypesAndValues(*t), (std::vector<std::pair<int, int>>{{Atomic::AChangeMilitaryScience, -3}}));

    im.militaryResources = 3;
    Ptr<Transaction> log(new Transaction());
    im.LogMilitaryResources(log.get(), 0, 5);
    ASSERT_EQ(log->logLines.size(), 3u);
    EXPECT_EQ(std::string(log->logLines[0].c_str()), "#bigindent");
    EXPECT_NE(std::string(log->logLines[1].c_str()).find("log-ad-extra-military-res-partially"), std::string::npos);
    EXPECT_EQ(std::string(log->logLines[2].c_str()), "#bigunindent");
}

// A loss of 3 is limited by the yellow bank: with 1 token the atomic says -1. With an empty bank
// the atomic is still added, with the value 0, unlike the military reserve, which adds nothing
// when it pays nothing.
TEST(ActionPayment, YellowLossIsCutToTheBank) {
    for (int bank : {1, 0}) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        im.yellowBank = bank;
        Ptr<Transaction> t(new Transaction());
        im.AddYellowTokensChange(t.get(), -3, true);
        EXPECT_EQ(TypesAndValues(*t), (std::vector<std::pair<int, int>>{{Atomic::AChangeYellowTokensTotal, -bank}}));
        ASSERT_EQ(t->logLines.size(), 3u);
        const std::string line = t->logLines[1].c_str();
        EXPECT_NE(line.find(bank ? "log-yellow-loss-shortage" : "log-yellow-loss-shortage-0"), std::string::npos);
        Ptr<Transaction> quiet(new Transaction());
        im.AddYellowTokensChange(quiet.get(), -3, false);
        EXPECT_TRUE(quiet->logLines.empty());
        EXPECT_EQ(TypesAndValues(*quiet), TypesAndValues(*t));
    }
}

// The prices are 2 food and 3 resources. Side A of the pact pays 3 food and 2 resources, so one
// food stands in for one resource.
TEST(ActionPayment, TradeRoutesAsideTurnsAResourceIntoAFood) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 2, 5);
    world.Develop(0, "BRONZE", 2, 5);
    im.RecountFood();
    im.RecountResources();
    im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0));
    Ptr<Transaction> t(new Transaction());
    im.AddPayingFoodAndRes(t.get(), 2, 3, true);
    // The expected list is made with the same payment builders. The test thus fixes the amounts
    // and the order, food first, then resources, then the pact mark, without spelling out how a
    // payment splits into atomics.
    Ptr<Transaction> expected(new Transaction());
    im.AddFoodPaymentToTransaction(expected.get(), 3);
    im.AddResourcePaymentToTransaction(expected.get(), 2, false);
    expected->AddSimpleAction(Atomic::AUsedTradePactExchange);
    EXPECT_EQ(TypesAndValues(*t), TypesAndValues(*expected));

    // Without asking for the pact nothing is exchanged.
    Ptr<Transaction> plain(new Transaction());
    im.AddPayingFoodAndRes(plain.get(), 2, 3, false);
    EXPECT_NE(plain->atomics.back()->type, Atomic::AUsedTradePactExchange);
}

// Each side of the pact lowers one price by 1 when that price is at least 1
// and the image holds a unit of the other good to pay in its place.
TEST(ActionPayment, TradeRoutesSidesNeedThePriceTheyLowerAndTheOtherGoodOnHand) {
    // Side A swaps one resource of the price for a food, side B one food for a resource. For A,
    // prices of 0 and 3 become 1 and 2; for B, 3 and 0 become 2 and 1. The rows without an
    // exchange lack either the price to lower or the good to pay with, and keep their prices.
    struct Case {
        const char* name;
        bool sideA;
        int foodOnHand, resourcesOnHand, foodPrice, resourcePrice;
        int foodPaid, resourcesPaid;
        bool exchanged;
    } cases[] = {
        {"A side, no food asked, food on hand", true, 5, 5, 0, 3, 1, 2, true},
        {"A side, no food on hand", true, 0, 5, 2, 3, 2, 3, false},
        {"A side, no resources asked", true, 5, 5, 2, 0, 2, 0, false},
        {"B side, no resources asked, resources on hand", false, 5, 5, 3, 0, 2, 1, true},
        {"B side, no resources on hand", false, 5, 0, 3, 2, 3, 2, false},
        {"B side, no food asked", false, 5, 5, 0, 2, 0, 2, false},
    };
    for (const Case& c : cases) {
        VURNTest::RulesWorld world;
        world.game->SetText("gameStrings", "gen-food-and-res", "food [n] res [n1]");
        world.game->SetText("gameStrings", "log-using-trade-routes", " by the pact");
        PlayerImage& im = world.Image(0);
        world.Develop(0, "AGRICULTURE", 2, c.foodOnHand);
        world.Develop(0, "BRONZE", 2, c.resourcesOnHand);
        im.RecountFood();
        im.RecountResources();
        if (c.sideA)
            im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0));
        else
            im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(0));
        Ptr<Transaction> t(new Transaction());
        im.AddPayingFoodAndRes(t.get(), c.foodPrice, c.resourcePrice, true);
        Ptr<Transaction> expected(new Transaction());
        if (c.foodPaid > 0)
            im.AddFoodPaymentToTransaction(expected.get(), c.foodPaid);
        if (c.resourcesPaid > 0)
            im.AddResourcePaymentToTransaction(expected.get(), c.resourcesPaid, false);
        if (c.exchanged)
            expected->AddSimpleAction(Atomic::AUsedTradePactExchange);
        EXPECT_EQ(TypesAndValues(*t), TypesAndValues(*expected)) << c.name;
        // The text is asked for after t is built but not performed, so it has to reach the same
        // decision about the pact from the same goods on hand.
        const std::string text = im.LogFoodAndResPaying(c.foodPrice, c.resourcePrice, true).c_str();
        EXPECT_EQ(text, "food " + std::to_string(c.foodPaid) + " res " + std::to_string(c.resourcesPaid) +
                            (c.exchanged ? " by the pact" : ""))
            << c.name;
    }
}

TEST(ActionPayment, PlayerNamesAreEscapedInLogLines) {
    VURNTest::RulesWorld world;
    world.game->SetText("gameStrings", "log-ad-extra-military-res-exactly", "[p] uses the reserve");
    // The name carries markup, and the template puts it in through [p]. The raw tag must not
    // survive, while the rest of the template must still appear, so an empty line would not pass.
    world.Seat(0)->SetName("<b>x</b>");
    PlayerImage& im = world.Image(0);
    im.militaryResources = 2;
    Ptr<Transaction> t(new Transaction());
    im.LogMilitaryResources(t.get(), 0, 2);
    ASSERT_EQ(t->logLines.size(), 3u);
    const std::string line = t->logLines[1].c_str();
    EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
    EXPECT_NE(line.find("uses the reserve"), std::string::npos) << line;
}

// ---- prices --------------------------------------------------------------------

TEST(ActionPrices, SignedNumbersAndActionRows) {
    EXPECT_EQ(std::string(VURN::GetBonusNumber(0).c_str()), "<div color='e0e0c0'>+0</div>");
    EXPECT_EQ(std::string(VURN::GetBonusNumber(3).c_str()), "<div color='c0ffc0'>+3</div>");
    EXPECT_EQ(std::string(VURN::GetBonusNumber(-2).c_str()), "<div color='ff8080'>-2</div>");

    EXPECT_EQ(std::string(VURN::GetGenericActionsString(2, 0, 0, 0, false).c_str()),
              "<img " + kCivil + "<img pl='-50%' " + kCivil);
    EXPECT_EQ(std::string(VURN::GetGenericActionsString(2, 0, 0, 0, true).c_str()),
              "<img s='GameScene/uskavel.png' height='f' /><img pl='-50%' " + kCivil);
    // With the flag set, the uskavel picture takes the place of another picture and adds none.
    // Here 1 + 2 actions make three pictures, and it replaces one of the two white ones. In the
    // call above there are no white ones, so it replaces a civil one.
    EXPECT_EQ(std::string(VURN::GetGenericActionsString(1, 0, 2, 0, true).c_str()),
              "<img s='GameScene/uskavel.png' height='f' /><img pl='-50%' " + kCivil +
                  "<img pl='-50%' s='GameScene/white_actionX.png' height='f' />");
}

TEST(ActionPrices, CivilAndMilitaryPricesMarkWhatIsMissing) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.civilActions = 1;
    im.militaryActions = 1;
    EXPECT_EQ(std::string(VURN::GetCivilActionShortageString(&im, 1).c_str()), "[ILLEGAL ACTION SHORTAGE]");
    const std::string short2 = VURN::GetCivilActionCostString(&im, 2).c_str();
    EXPECT_EQ(count(short2, kCivil), 1);
    EXPECT_EQ(count(short2, "white_actionX"), 1);
    // short2 was taken before the leader came in. Now the military action fills the gap in the
    // same price of 2, so one civil and one military picture are expected, and asking for the
    // shortage text gives the marker for a case without shortage.
    im.PlayLeader(world.Civ("SELIVORUS"));
    const std::string seliv = VURN::GetCivilActionCostString(&im, 2).c_str();
    EXPECT_EQ(count(seliv, kCivil), 1);
    EXPECT_EQ(count(seliv, kMilitary), 1);
    EXPECT_EQ(std::string(VURN::GetCivilActionShortageString(&im, 2).c_str()), "[ILLEGAL ACTION SHORTAGE]");

    EXPECT_TRUE(VURN::PoliticsCostString(&im, 0).isEmpty());
    const std::string mil = VURN::GetMilitaryActionCostString(&im, 3).c_str();
    EXPECT_EQ(count(mil, kMilitary), 1);
    EXPECT_EQ(count(mil, "red_actionX"), 2);
}

TEST(ActionPrices, ResourcePriceLeavesTheTradeRouteSwitchAsItWas) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // Both starting values are tried, because a call that left the switch at a fixed value would
    // pass with one of them.
    for (bool allowed : {false, true}) {
        im.tradeRoutesAllowed = allowed;
        EXPECT_EQ(std::string(VURN::GetResourceCostString(&im, 2, nullptr).c_str()),
                  "<div color='ff8080'>2</div><img src='GameScene/resources.png' height='f' />");
        EXPECT_EQ(im.tradeRoutesAllowed, allowed);
    }
    EXPECT_EQ(std::string(VURN::GetResourceCostString(&im, 0, nullptr).c_str()),
              "0<img src='GameScene/resources.png' height='f' />");
    EXPECT_EQ(std::string(VURN::GetFreeWorkerCostString(&im).c_str()),
              im.HasFreeWorker() ? "<img src='GameScene/TokenYellow.png' height='f' />"
                                 : "<img src='GameScene/TokenYellowX.png' height='f' />");
}
