// The bidding dialog of a four-player game drawn for real: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, with the build's
// pictures and fonts. The frame is saved beside the test program as PNG.
#include "ColonyDialogWorld.h"
#include "OverviewWorld.h"
#include "VURNColonisationDialog.h"
#include "TextLegibility.h"
#include "VURNLabel.h"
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

} // namespace
