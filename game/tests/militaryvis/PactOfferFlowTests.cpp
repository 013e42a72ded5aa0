// The pact offer on the shipped catalogue: what each partner row shows for
// the pact offered (the partner's blue bank for the naval trade, his
// ratings and military actions for open borders, his ratings alone
// otherwise), and the offer made as a person makes it: the pact card's
// in the hand in the politics phase, its menu's pact button, a partner row
// and confirm, all tapped through the gesture engine.
#include <gtest/gtest.h>

#include "CatalogueVisWorld.h"
#include "BraskGestureEvent.h"

#include "VURNActionButton.h"
#include "VURNActionMenu.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardDetailArea.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNConcludedPact.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNMilitaryCard.h"
#include "VURNNationRatingsArea.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPactSwitch.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerArea.h"
#include "VURNTokenBanks.h"

#include <algorithm>
#include <string>

using Brask::Ptr;
using MilitaryVisTest::CatalogueVisWorld;

namespace {

template <typename T> T* FirstChild(const QOR::Component& parent) {
    for (const auto& child : parent.GetChildren())
        if (auto* typed = dynamic_cast<T*>(child.get()))
            return typed;
    return nullptr;
}

// The information box of a partner row: the row's plain component child.
QOR::Component* InformationBox(const QOR::Area& row) {
    for (const auto& child : row.GetChildren())
        if (std::string(child->GetQORClassName()) == QOR::Component::CLASS_NAME)
            return child.get();
    return nullptr;
}

Ptr<VURN::ChoosePactPartnerDialog> OfferOf(CatalogueVisWorld& world, const char* pact) {
    Ptr<VURN::MilitaryCard> card = world.Deal(0, pact);
    Ptr<VURN::ChoosePactPartnerDialog> dialog(new VURN::ChoosePactPartnerDialog(card.get(), &world.Seat(0)));
    world.scene->GetRootArea()->Add(dialog);
    return dialog;
}

TEST(PactOfferRows, TheNavalTradeShowsThePartnersBlueBankInDialogMode) {
    CatalogueVisWorld world(3);
    world.Image(1).blueBank = 7;
    world.Image(2).blueBank = 0;
    Ptr<VURN::ChoosePactPartnerDialog> dialog = OfferOf(world, "NAVAL_TRADE_AGREEMENT");
    for (int seat : {1, 2}) {
        SCOPED_TRACE(seat);
        QOR::Area* row = dialog->GetPartnerRow(&world.Seat(seat));
        ASSERT_NE(row, nullptr);
        QOR::Component* box = InformationBox(*row);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->clipEnabled) << "the banks are cut to the box";
        auto* banks = FirstChild<VURN::TokenBanks>(*box);
        ASSERT_NE(banks, nullptr);
        EXPECT_EQ(banks->GetBlueTokensCount(), world.Image(seat).blueBank);
        // Scaled so that the blue bank spans the box.
        EXPECT_FLOAT_EQ(banks->GetTokenBankBlue()->GetWidth() * banks->GetScaleX(), box->GetWidth());
        EXPECT_FALSE(banks->GetTokenBankYellow()->GetConsumptionLabel()->IsVisible()) << "dialog mode";
        EXPECT_EQ(FirstChild<VURN::NationRatingsArea>(*box), nullptr);
        EXPECT_EQ(banks->GetOwner(), &world.Seat(seat)) << "the partner's banks";
    }
}

TEST(PactOfferRows, OpenBordersShowsRatingsAndMilitaryActionsOtherPactsTheRatingsAlone) {
    struct Case {
        const char* pact;
        float ratingsY;
        bool actions;
    } cases[] = {{"OPEN_BORDERS_AGREEMENT", 0, true}, {"PEACE_TREATY", 45, false}, {"MILITARY_ALLIANCE", 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pact);
        CatalogueVisWorld world;
        world.Image(1).militaryActions = 3;
        world.Image(1).militaryActionsSpent = 1;
        Ptr<VURN::ChoosePactPartnerDialog> dialog = OfferOf(world, c.pact);
        QOR::Component* box = InformationBox(*dialog->GetPartnerRow(&world.Seat(1)));
        ASSERT_NE(box, nullptr);
        auto* ratings = FirstChild<VURN::NationRatingsArea>(*box);
        ASSERT_NE(ratings, nullptr);
        EXPECT_FLOAT_EQ(ratings->GetX(), 0);
        EXPECT_FLOAT_EQ(ratings->GetY(), c.ratingsY);
        QOR::Area* actions = nullptr;
        for (const auto& child : box->GetChildren())
            if (child.get() != ratings && dynamic_cast<QOR::Area*>(child.get()))
                actions = static_cast<QOR::Area*>(child.get());
        ASSERT_EQ(actions != nullptr, c.actions);
        if (!actions)
            continue;
        // One ball per military action the partner has this turn, spent or not.
        EXPECT_EQ(actions->GetChildren().size(), 4u);
        EXPECT_FLOAT_EQ(actions->GetY(), ratings->GetBottom() + 10);
    }
}

TEST(PactOfferRows, TourismShowsThePartnersWondersUnderHisRatings) {
    CatalogueVisWorld world;
    VURN::PlayerArea& tableau = *world.Seat(1).GetPlayerArea();
    for (const char* id : {"PYRAMIDS", "COLOSSUS"}) {
        VURN::Civil* wonder = world.loader->TouchCertainCivil(id);
        ASSERT_NE(wonder, nullptr) << id;
        tableau.DoAddCivilCard(Ptr<VURN::CivilCard>(new VURN::CivilCard(wonder)));
        tableau.DoFinishWonder();
        world.Image(1).finishedWonders.push_back(wonder);
    }
    ASSERT_EQ(tableau.GetFinishedWonders().size(), 2u);
    Ptr<VURN::ChoosePactPartnerDialog> dialog = OfferOf(world, "INTERNATIONAL_TOURISM");
    QOR::Component* box = InformationBox(*dialog->GetPartnerRow(&world.Seat(1)));
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->GetWidth(), 750);
    EXPECT_FLOAT_EQ(box->GetHeight(), 170);
    auto* ratings = FirstChild<VURN::NationRatingsArea>(*box);
    ASSERT_NE(ratings, nullptr);
    EXPECT_FLOAT_EQ(ratings->GetY(), -20);
    EXPECT_FLOAT_EQ(box->GetY(), ratings->GetBottom() + 10) << "under the ratings, inside the row";
    // The strip: one building picture per finished wonder, fitted in the box.
    QOR::Component* strip = nullptr;
    for (const auto& child : box->GetChildren())
        if (std::string(child->GetQORClassName()) == QOR::Component::CLASS_NAME)
            strip = child.get();
    ASSERT_NE(strip, nullptr);
    size_t pictures = 0;
    for (const auto& child : strip->GetChildren())
        pictures += dynamic_cast<VURN::BuildingImageArea*>(child.get()) ? 1 : 0;
    EXPECT_EQ(pictures, 2u);
    EXPECT_LE(strip->GetWidth() * strip->GetScaleX(), box->GetWidth() + 0.01f);
}

// The military card a dialog shows besides its own card picture.
VURN::MilitaryCard* ShownPactCard(const VURN::Dialog& dialog) {
    for (const auto& child : dialog.GetChildren())
        if (auto* card = dynamic_cast<VURN::MilitaryCard*>(child.get()); card && card != dialog.GetCardImage())
            return card;
    return nullptr;
}

// The pact in force that a new one replaces is shown as its small card with
// the pact's description, in the offer and in the partner's window; what
// follows stands its half height lower.
TEST(PactOfferRows, ThePactInForceIsShownAsItsSmallCardWithItsDescription) {
    CatalogueVisWorld world(3);
    VURN::Military* old = VURN::BaseGameEvent::GetMilitaryByID("OPEN_BORDERS_AGREEMENT");
    ASSERT_NE(old, nullptr);
    Ptr<VURN::ConcludedPact> inForce(new VURN::ConcludedPact(old, &world.Seat(0), &world.Seat(1), &world.Seat(0)));
    world.Image(0).InsertPact(inForce, -1);
    Ptr<VURN::MilitaryCard> reference = inForce->ShowPactAsCard();
    const float h = reference->GetHeight() * 0.5f;
    Ptr<VURN::MilitaryCard> card = world.Deal(0, "NAVAL_TRADE_AGREEMENT");

    Ptr<VURN::ChoosePactPartnerDialog> offer(new VURN::ChoosePactPartnerDialog(card.get(), &world.Seat(0)));
    Ptr<VURN::PactNegotiationArea> answer(
        new VURN::PactNegotiationArea(card.get(), &world.Seat(0), &world.Seat(2), false));
    for (VURN::Dialog* dialog : {(VURN::Dialog*)offer.get(), (VURN::Dialog*)answer.get()}) {
        SCOPED_TRACE(dialog == offer.get() ? "offer" : "partner's window");
        VURN::MilitaryCard* shown = ShownPactCard(*dialog);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsSmall());
        EXPECT_FLOAT_EQ(shown->GetHeight(), reference->GetHeight());
        EXPECT_STREQ(shown->GetExtraText().c_str(), reference->GetExtraText().c_str());
        EXPECT_FALSE(shown->GetExtraText().isEmpty());
        EXPECT_FLOAT_EQ(shown->GetScaleX(), 0.5f);
    }
    VURN::MilitaryCard* offered = ShownPactCard(*offer);
    EXPECT_FLOAT_EQ(offered->GetX(), 400);
    EXPECT_FLOAT_EQ(offered->GetY(), 60 + 2 * 230);
    const float e = h + 20;
    EXPECT_FLOAT_EQ(offer->GetPactSwitch()->GetY(), e + 120 + 2 * 230);
    EXPECT_FLOAT_EQ(offer->GetHeight(), std::max(820.0f, e + 120 + 150 + 2 * 230));
    VURN::MilitaryCard* answered = ShownPactCard(*answer);
    EXPECT_FLOAT_EQ(answered->GetY(), answer->GetPartnerAvatar()->GetBottom() + 100);
    EXPECT_FLOAT_EQ(answer->GetPactSwitch()->GetY(), answered->GetY() + h + 40 + 50);
}

// The politics state of seat 0's turn, made current without starting the
// turn: it sets the board's interface, takes its gestures and sends events.
class PoliticsOfSeatZero : public VURN::GameSession::PoliticsAndActions {
public:
    using PoliticsAndActions::PoliticsAndActions;
    void Init() override {}
};

TEST(PactOfferFlow, ThePactButtonOfTheCardsMenuOpensThePartnerChoiceAndConfirmSendsTheOffer) {
    CatalogueVisWorld world(3);
    Ptr<PoliticsOfSeatZero> state(new PoliticsOfSeatZero(world.scene.get()));
    world.session->ChangeState(Ptr<QOR::State>(state.get()), false);
    world.session->SetTurnPlayer(&world.Seat(0));
    world.session->SetRound(2);
    world.session->SetPoliticsAndActionsPhase(VURN::GameSession::PoliticsAndActions::Politics, false);
    for (int i = 0; i < 3; ++i)
        world.Seat(i).active = i == 0;
    // Seat 0's desk on the board, its hand holding the pact.
    world.scene->GetRootArea()->AddBefore(Ptr<QOR::Component>(world.Seat(0).GetPlayerDesk()),
                                          Ptr<QOR::Component>(world.scene->GetTopBar()));
    world.Deal(0, "RAID_1");
    Ptr<VURN::MilitaryCard> pact = world.Deal(0, "OPEN_BORDERS_AGREEMENT");
    // Seat 0 zoomed, the interface set as the state sets it after a change.
    world.session->SetZoomedPlayer(&world.Seat(0));
    state->SetUI();
    world.Settle();

    // A tap on the card in the hand shows it large with its menu.
    world.Tap(*pact);
    world.Settle();
    ASSERT_TRUE(world.scene->IsCardDetailShown());
    VURN::CardDetailArea* detail = world.scene->GetCardDetailArea();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->GetActionMenu(), nullptr);
    VURN::ActionButton* button = nullptr;
    for (const auto& b : detail->GetActionMenu()->GetButtons())
        if (b->id == "pact")
            button = b.get();
    ASSERT_NE(button, nullptr) << "the menu offers the pact";
    world.Tap(*button);

    Ptr<VURN::ChoosePactPartnerDialog> dialog(
        FirstChild<VURN::ChoosePactPartnerDialog>(*world.scene->GetRootArea()));
    ASSERT_NE(dialog, nullptr) << "the tap opens the choice of the partner";
    EXPECT_EQ(dialog->GetRowsCount(), 2u) << "one row per other seat";
    EXPECT_EQ(std::string(state->GetInfo().c_str()), "hint-pact-offer");
    EXPECT_TRUE(world.Sent<VURN::EventOfferPact>().empty()) << "nothing offered yet";
    world.Settle();
    world.Tap(*dialog->GetPartnerRow(&world.Seat(2)));
    ASSERT_EQ(dialog->GetPartner(), &world.Seat(2));
    world.Tap(*dialog->GetConfirmButton());
    const auto offers = world.Sent<VURN::EventOfferPact>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->targetPlayerID.id, world.Seat(2).GetID().id);
    EXPECT_EQ(std::string(offers[0]->militaryCardID.c_str()), "OPEN_BORDERS_AGREEMENT");
    EXPECT_EQ(offers[0]->handIndex, 1);
    EXPECT_FALSE(dialog->IsVisible());
}

} // namespace
