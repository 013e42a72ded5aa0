// The bidding dialog of a four-player game drawn for real: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, with the build's
// pictures and fonts. The frame is saved beside the test program as PNG.
#include "BoardHeaderPixels.h"
#include "ColonyDialogWorld.h"
#include "OverviewWorld.h"
#include "VURNColonisationDialog.h"
#include "TextLegibility.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNKeyTexts.h"
#include "VURNLabel.h"
#include "VURNShowInfoDialogState.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>

using Brask::Ptr;
using namespace ScenePixels;

namespace {

struct PixelWorld : private OverviewTest::RomDrive, public ColonisationTest::ColonyDialogWorld {
    PixelWorld() : ColonyDialogWorld(4) {}
};

class BiddingPixels : public WorldPixels<PixelWorld> {
protected:
    static bool Dark(const Pixel& p) { return p[0] < 40 && p[1] < 40 && p[2] < 40; }
    // The seat's bid (0: a pass), sent by the seat, as the session hands it to the state.
    void Bid(int seat, int bid) {
        Ptr<VURN::Player> bidder(&world->Seat(seat));
        Ptr<VURN::BaseGameEvent> event(bid > 0 ? new VURN::EventColonisationBid(bidder, bid)
                                               : new VURN::EventColonisationBid(bidder, true));
        event->SetSendingPlayerID(bidder->GetID());
        world->session->GetCurrentState()->ProcessGameEvent(event);
    }
};

TEST_F(BiddingPixels, TheFourPlayerBiddingDialogShowsBiddersShipSelectorAndPanel) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->GiveUnits(0, "inf", 2, 3);
    world->GiveUnits(0, "cav", 3, 1);
    world->DealAny(0, "BONUS_I");
    world->SetDigitalRules(false);
    Ptr<VURN::ColonisationDialog> dialog = world->Open(Ptr<VURN::ColonisationDialog>(new VURN::ColonisationDialog(
        world->scene.get(), false, world->Colony())));
    dialog->SwitchViewToPlayer(&world->Seat(0));
    dialog->ShowButtons(true);
    dialog->SetBiddingRange(1, 9);
    dialog->SetBiddingEnabled(true);
    dialog->SetPlayerBid(&world->Seat(1), 2);
    dialog->SetPlayerBidStatus(&world->Seat(1), VURN::AvatarWithBid::BSBid);
    dialog->SetPlayerBidStatus(&world->Seat(2), VURN::AvatarWithBid::BSPassed);
    dialog->SetPlayerBidStatus(&world->Seat(3), VURN::AvatarWithBid::BSBidding);
    dialog->UpdateData();
    dialog->SetMyBid(3);
    DrawAndSave("colonisation_bidding.png");
    for (QOR::Component* part : {(QOR::Component*)dialog->GetBidLabel()->GetParent(), (QOR::Component*)dialog->GetShip(),
                                 (QOR::Component*)dialog->GetConfirmButton().get(),
                                 (QOR::Component*)dialog->GetBidderAvatar(&world->Seat(1))->GetAvatar()}) {
        const CIwFVec2 c = part->GetWorldPosOfCenter2();
        const Pixel p = At(c.x, c.y);
        EXPECT_FALSE(Dark(p)) << part->GetQORClassName() << " at " << c.x << "," << c.y << ": " << int(p[0]) << ","
                              << int(p[1]) << "," << int(p[2]);
    }
    // The bid on its green disc reads.
    for (const std::string& fault : TextLegibility::Faults(*dialog->GetBidLabel(), TextLegibility::WorldBox(*dialog)))
        ADD_FAILURE() << fault;
}

// While the result of an auction is up (who colonises, or nobody), the
// board's header says it in the words of the result's title, in English
// and in German: the auction between seats 0 and 1 runs round the table on
// the board and the results show as the state shows them.
TEST_F(BiddingPixels, WhileTheAuctionsResultIsUpTheHeaderSaysIt) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->GiveUnits(0, "inf", 2, 3);
    world->GiveUnits(1, "inf", 2, 2);
    world->Seat(0).SetName("Ann");
    world->Seat(1).SetName("Ben");
    world->SetDigitalRules(false);
    // A shipped territory, so that its card reads in each language.
    Ptr<VURN::Military> colony(new VURN::Military(
        *VURNTest::YamlTree("{id: FERTILE_TERRITORY_1, age: 1, type: N, count: '1', effect: {D: 1, IF: 3}}")));
    world->game->SetHeadless(false);
    world->session->SetThisPlayer(&world->Seat(0));
    const struct {
        const char* name;
        bool won;
    } cases[] = {{"won", true}, {"nobody", false}};
    for (const char* language : {"EN", "DE"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.name);
            VURNTest::UseTexts(*world->game, language);
            world->session->ClearStates();
            world->session->SetState(Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(world->scene.get())),
                                     false);
            Ptr<VURN::MilitaryCard> territory(new VURN::MilitaryCard(colony.get()));
            world->session->SetSubState(
                Ptr<QOR::State>(new VURN::GameSession::ColonisationState(world->scene.get(), territory.get())), true);
            Bid(0, c.won ? 2 : 0);
            Bid(1, 0);
            auto* shown =
                dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(world->session->GetCurrentState().get());
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown->GetDialog(), nullptr);
            DrawAndSave(("header_colonisation_" + std::string(c.name) + "_" + language + ".png").c_str());
            ExpectHeaderSays(*world->scene, shown->GetDialog()->GetTitleText());
            shown->GetDialog()->Hide(true);
        }
    world->game->SetHeadless(true);
    world->session->ClearStates();
}

} // namespace
