// The pact dialogs on a game scene, tapped through the gesture engine: the
// offer (partner rows, the side switch, confirm and cancel), the partner's
// answer, the result and the cancellation. Sent events are captured.
#include <gtest/gtest.h>

#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "MilitaryVisWorld.h"
#include "VURNAI.h"
#include "VURNAvatar.h"
#include "VURNBaseAggressionOrWarDialog.h"
#include "VURNBasicInfoDialog.h"
#include "VURNCancelPactDialog.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"
#include "VURNPactNegotiationArea.h"
#include "VURNPactResultDialog.h"
#include "VURNPactSwitch.h"

#include <memory>
#include <string>

using Brask::Ptr;
using MilitaryVisTest::MilitaryVisWorld;

namespace {

// PACT_I has sides A and B, INTERNATIONAL_TOURISM has not.
struct PactWorld : MilitaryVisWorld {
    explicit PactWorld(int seats = 2, const char* pact = "PACT_I") : MilitaryVisWorld(seats) {
        Seat(0).SetName("Ann");
        Seat(1).SetName("Bob<b>");
        game->GetStringManager("gameStrings")->SetText((std::string("desc-play-pact-") + pact).c_str(),
                                                        "first [P] then [P1]");
        card = Deal(Seat(0), pact);
    }
    Ptr<VURN::ChoosePactPartnerDialog> Offer() {
        Ptr<VURN::ChoosePactPartnerDialog> dialog(new VURN::ChoosePactPartnerDialog(card.get(), &Seat(0)));
        scene->GetRootArea()->Add(dialog);
        dialog->Show();
        Settle();
        return dialog;
    }
    std::string CardText() const { return card->GetExtraText().c_str(); }
    // Whether `first` comes before `second` in the card's text.
    bool Before(const char* first, const char* second) const {
        const std::string text = CardText();
        return text.find(first) != std::string::npos && text.find(first) < text.find(second);
    }
    Ptr<VURN::MilitaryCard> card;
};

TEST(PactOffer, RowsSwitchAndButtonsStandWhereThePlayersCountPutsThem) {
    struct Case {
        int seats;
        const char* pact;
        std::vector<float> rowTops;
        bool hasSwitch;
        float height;
    } cases[] = {
        {2, "INTERNATIONAL_TOURISM", {50}, false, 820},
        {4, "PACT_I", {50, 280, 510}, true, 960},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        PactWorld world(c.seats, c.pact);
        Ptr<VURN::ChoosePactPartnerDialog> dialog(new VURN::ChoosePactPartnerDialog(world.card.get(), &world.Seat(0)));
        EXPECT_FLOAT_EQ(dialog->GetWidth(), 1440);
        EXPECT_FLOAT_EQ(dialog->GetHeight(), c.height);
        ASSERT_EQ(dialog->GetRowsCount(), c.rowTops.size());
        for (size_t i = 0; i < c.rowTops.size(); ++i) {
            QOR::Area* row = dialog->GetPartnerRow(&world.Seat(int(i) + 1));
            ASSERT_NE(row, nullptr);
            EXPECT_FLOAT_EQ(row->GetY(), c.rowTops[i]);
            EXPECT_FLOAT_EQ(row->GetX(), 400);
        }
        EXPECT_EQ(dialog->GetPartnerRow(&world.Seat(0)), nullptr);
        EXPECT_EQ(dialog->GetPactSwitch() != nullptr, c.hasSwitch);
        if (c.hasSwitch) {
            EXPECT_FLOAT_EQ(dialog->GetPactSwitch()->GetX(), 900);
            EXPECT_FLOAT_EQ(dialog->GetPactSwitch()->GetY(), 810);
            EXPECT_FALSE(dialog->GetPactSwitch()->IsVisible());
        }
        EXPECT_FLOAT_EQ(dialog->GetConfirmButton()->GetX(), 910);
        EXPECT_FLOAT_EQ(dialog->GetConfirmButton()->GetY(), c.height - 20);
        EXPECT_FLOAT_EQ(dialog->GetCancelButton()->GetX(), 530);
        EXPECT_EQ(dialog->GetConfirmButton()->GetState(), VURN::Button::Disabled);
    }
}

TEST(PactOffer, ThePartnerTheSwitchAndConfirmMakeOneOffer) {
    PactWorld world;
    Ptr<VURN::ChoosePactPartnerDialog> dialog = world.Offer();
    // Confirming before a partner is chosen does nothing.
    world.Tap(*dialog->GetConfirmButton());
    EXPECT_TRUE(world.Sent<VURN::EventOfferPact>().empty());

    world.Tap(*dialog->GetPartnerRow(&world.Seat(1)));
    ASSERT_EQ(dialog->GetPartner(), &world.Seat(1));
    VURN::PactSwitch* sides = dialog->GetPactSwitch();
    EXPECT_TRUE(sides->IsVisible());
    EXPECT_EQ(sides->GetSideAPlayer(), &world.Seat(0));
    EXPECT_TRUE(world.Before("Ann", "Bob")) << world.CardText();
    EXPECT_EQ(world.CardText().find("Bob<b>"), std::string::npos) << world.CardText();
    EXPECT_EQ(world.card->GetSideAColor(), Brask::COLOR_RED);
    Brask::Texture* leftBefore = sides->GetMarkA()->GetTexture();

    world.Tap(*sides);
    EXPECT_EQ(sides->GetSideAPlayer(), &world.Seat(1));
    EXPECT_EQ(sides->GetSideBPlayer(), &world.Seat(0));
    EXPECT_EQ(sides->GetMarkB()->GetTexture(), leftBefore);
    EXPECT_TRUE(world.Before("Bob", "Ann")) << world.CardText();
    EXPECT_EQ(world.card->GetSideAColor(), Brask::COLOR_BLUE);

    world.Tap(*dialog->GetConfirmButton());
    world.Tap(*dialog->GetConfirmButton());
    const auto offers = world.Sent<VURN::EventOfferPact>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->targetPlayerID.id, world.Seat(1).GetID().id);
    EXPECT_FALSE(offers[0]->offererIsSideA);
    EXPECT_EQ(offers[0]->handIndex, 0);
    EXPECT_EQ(std::string(offers[0]->militaryCardID.c_str()), "PACT_I");
    EXPECT_FALSE(dialog->IsVisible());
}

// Without a switch the partner is side A: the offer names the partner
// first, marks him as side A and says that the offerer does not take side
// A; the rules then put the partner on side A, as the partner's window has it.
TEST(PactOffer, APactWithoutSidesIsOfferedWithThePartnerOnSideA) {
    PactWorld world(2, "INTERNATIONAL_TOURISM");
    Ptr<VURN::ChoosePactPartnerDialog> dialog = world.Offer();
    ASSERT_EQ(dialog->GetPactSwitch(), nullptr);
    world.Tap(*dialog->GetPartnerRow(&world.Seat(1)));
    EXPECT_TRUE(world.Before("Bob", "Ann")) << world.CardText();
    EXPECT_EQ(world.card->GetHolderColor(), world.Seat(0).GetPlayerColor());
    EXPECT_EQ(world.card->GetSideAColor(), world.Seat(1).GetPlayerColor());
    EXPECT_EQ(world.card->GetSideBColor(), world.Seat(0).GetPlayerColor());
    world.Tap(*dialog->GetConfirmButton());
    const auto offers = world.Sent<VURN::EventOfferPact>();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(offers[0]->offererIsSideA);
    Ptr<VURN::PactNegotiationArea> answer(new VURN::PactNegotiationArea(
        world.card.get(), &world.Seat(0), &world.Seat(1), !offers[0]->offererIsSideA));
    EXPECT_TRUE(answer->IsPartnerSideA());
    EXPECT_EQ(answer->GetPactSwitch(), nullptr);
}

TEST(PactOffer, CancellingTakesTheTextAndMarksOffTheCardAndSendsNothing) {
    PactWorld world;
    Ptr<VURN::ChoosePactPartnerDialog> dialog = world.Offer();
    world.Tap(*dialog->GetPartnerRow(&world.Seat(1)));
    ASSERT_FALSE(world.CardText().empty());
    world.Tap(*dialog->GetCancelButton());
    EXPECT_TRUE(world.CardText().empty());
    EXPECT_EQ(world.card->GetHolderColor(), Brask::COLOR_NONE);
    EXPECT_EQ(world.card->GetPactOverlay(), nullptr);
    EXPECT_TRUE(world.Sent<VURN::EventOfferPact>().empty());
    EXPECT_FALSE(dialog->IsVisible());
}

TEST(PactOffer, AComputerOpponentsRowTakesNoTapInATournament) {
    PactWorld world;
    world.session->SetTournament(true);
    world.Seat(1).SetAI(Ptr<VURN::AI>(new VURN::AI(&world.Seat(1), 1)), 1);
    Ptr<VURN::ChoosePactPartnerDialog> dialog = world.Offer();
    world.Tap(*dialog->GetPartnerRow(&world.Seat(1)));
    EXPECT_EQ(dialog->GetPartner(), nullptr);
    EXPECT_EQ(dialog->GetConfirmButton()->GetState(), VURN::Button::Disabled);
    world.Seat(1).SetAI(nullptr, 0);
}

TEST(PactAnswer, AvatarsStandAtASixthAndFiveSixthsAndARefusalIsSentOnce) {
    PactWorld world(2, "INTERNATIONAL_TOURISM");
    Ptr<VURN::PactNegotiationArea> dialog(
        new VURN::PactNegotiationArea(world.card.get(), &world.Seat(0), &world.Seat(1), false));
    EXPECT_FLOAT_EQ(dialog->GetWidth(), 1440);
    EXPECT_FLOAT_EQ(dialog->GetHeight(), 820);
    const float left = dialog->GetCardImage()->GetRight() + 80, span = 1440 - 80 - left;
    EXPECT_FLOAT_EQ(dialog->GetOffererAvatar()->GetX(), left + span / 6);
    EXPECT_FLOAT_EQ(dialog->GetPartnerAvatar()->GetX(), left + 5 * span / 6);
    EXPECT_FLOAT_EQ(dialog->GetPactPicture()->GetX(), left + span / 2);
    EXPECT_FLOAT_EQ(dialog->GetPartnerAvatar()->GetY(), 200);
    EXPECT_FLOAT_EQ(dialog->GetDealButton()->GetX(), 910);
    EXPECT_FLOAT_EQ(dialog->GetRefuseButton()->GetX(), 530);
    EXPECT_EQ(dialog->GetPactSwitch(), nullptr);
    EXPECT_TRUE(world.Before("Ann", "Bob")) << world.CardText();

    world.scene->GetRootArea()->Add(dialog);
    dialog->Show();
    world.Settle();
    world.Tap(*dialog->GetRefuseButton());
    world.Tap(*dialog->GetDealButton());
    const auto answers = world.Sent<VURN::EventRespondPact>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]->accept);
    EXPECT_EQ(answers[0]->GetPlayer(), &world.Seat(1));
    EXPECT_EQ(dialog->GetDealButton()->GetState(), VURN::Button::Disabled);
    EXPECT_EQ(dialog->GetRefuseButton()->GetState(), VURN::Button::Disabled);
    EXPECT_TRUE(world.CardText().empty());
    // Disabled, the buttons take a tap as any other part of the dialog.
    Brask::TapGestureEvent tap;
    EXPECT_FALSE(dialog->ProcessGesture(dialog->GetDealButton(), &tap));
    EXPECT_TRUE(dialog->ProcessGesture(dialog.get(), &tap));
    EXPECT_EQ(world.Sent<VURN::EventRespondPact>().size(), 1u);
}

TEST(PactAnswer, APartnerOnSideAIsNamedFirstAndStandsRightOfTheSwitch) {
    PactWorld world;
    Ptr<VURN::PactNegotiationArea> dialog(
        new VURN::PactNegotiationArea(world.card.get(), &world.Seat(0), &world.Seat(1), true));
    VURN::PactSwitch* sides = dialog->GetPactSwitch();
    ASSERT_NE(sides, nullptr);
    EXPECT_TRUE(sides->IsSwapped());
    EXPECT_EQ(sides->GetSideAPlayer(), &world.Seat(1));
    EXPECT_LT(sides->GetMarkB()->GetX(), sides->GetMarkA()->GetX());
    EXPECT_TRUE(world.Before("Bob", "Ann")) << world.CardText();
}

TEST(PactResult, TheRejectedPictureStandsBetweenTheAvatarsOfARejectedPact) {
    PactWorld world;
    auto resources = std::make_unique<Brask::ResourceManager>();
    Brask::Texture* concluded = MilitaryVisTest::InstallPicture("GameScene/vis_pact.png");
    Brask::Texture* rejected = MilitaryVisTest::InstallPicture("GameScene/vis_pact_rejected.png");
    ASSERT_NE(concluded, rejected);
    VURN::Military* pact = world.card->GetMilitary();
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        Ptr<VURN::PactResultDialog> dialog(new VURN::PactResultDialog(
            pact, &world.Seat(0), &world.Seat(1), &world.Seat(1), "tit-pact-rejected", accepted));
        EXPECT_EQ(dialog->GetPactPicture()->GetTexture(), accepted ? concluded : rejected);
        EXPECT_FLOAT_EQ(dialog->GetPactPicture()->GetX(),
                        (dialog->GetOffererAvatar()->GetX() + dialog->GetPartnerAvatar()->GetX()) / 2);
    }
}

TEST(PactCancel, TheLineNamesBothPlayersUnderTheAvatars) {
    PactWorld world;
    world.game->GetStringManager("gameStrings")->SetText("log-pact-canceled", "[P] cancels [s] with [P1].");
    Ptr<VURN::CancelPactDialog> dialog(
        new VURN::CancelPactDialog(world.card->GetMilitary(), &world.Seat(0), &world.Seat(1)));
    VURN::Label* line = dialog->GetTextLabel();
    ASSERT_NE(line, nullptr);
    const std::string text = line->GetText();
    EXPECT_NE(text.find("Ann"), std::string::npos) << text;
    EXPECT_NE(text.find("Bob"), std::string::npos) << text;
    EXPECT_EQ(text.find("Bob<b>"), std::string::npos) << text;
    EXPECT_FLOAT_EQ(line->GetY(), dialog->GetCancellerAvatar()->GetBottom() + 40);
    EXPECT_FLOAT_EQ(line->GetX(), dialog->GetCardImage()->GetRight() + 80);
    EXPECT_FLOAT_EQ(dialog->GetPactPicture()->GetY(), dialog->GetCancellerAvatar()->GetY());
    EXPECT_FLOAT_EQ(dialog->GetPactPicture()->GetX(),
                    (dialog->GetCancellerAvatar()->GetX() + dialog->GetPartnerAvatar()->GetX()) / 2);
    // The avatars of the aggression and war reports' frame, 120 under the card's top.
    EXPECT_FLOAT_EQ(dialog->GetCardImage()->GetTop(), 80);
    EXPECT_FLOAT_EQ(dialog->GetCancellerAvatar()->GetY(), 200);
    EXPECT_FLOAT_EQ(dialog->GetPartnerAvatar()->GetY(), 200);
    auto* frame = dynamic_cast<VURN::BaseAggressionOrWarDialog*>(dialog.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetAttackerAvatar(), dialog->GetCancellerAvatar());
    EXPECT_EQ(frame->GetDefenderAvatar(), dialog->GetPartnerAvatar());
}

// The three dialogs answer with the class names of their bases.
TEST(PactDialogs, AnswerWithTheClassNamesOfTheirBases) {
    PactWorld world;
    VURN::Military* pact = world.card->GetMilitary();
    Ptr<VURN::PactNegotiationArea> answer(
        new VURN::PactNegotiationArea(world.card.get(), &world.Seat(0), &world.Seat(1), false));
    Ptr<VURN::PactResultDialog> result(new VURN::PactResultDialog(pact, &world.Seat(0), &world.Seat(1),
                                                                  &world.Seat(0), "tit-pact-concluded", true));
    Ptr<VURN::CancelPactDialog> cancel(new VURN::CancelPactDialog(pact, &world.Seat(0), &world.Seat(1)));
    const struct {
        const char* name;
        const QOR::Component* dialog;
        const char* className;
    } cases[] = {
        {"partner's window", answer.get(), VURN::Dialog::CLASS_NAME},
        {"result", result.get(), VURN::BasicInfoDialog::CLASS_NAME},
        {"cancellation", cancel.get(), VURN::BaseAggressionOrWarDialog::CLASS_NAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.dialog->GetQORClassName(), c.className);
        EXPECT_TRUE(c.dialog->Is(c.className));
        EXPECT_TRUE(c.dialog->Is(VURN::Dialog::CLASS_NAME));
    }
}

} // namespace
