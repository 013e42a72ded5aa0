// The bidding dialog of a four-player game drawn for real: OpenGL through
// Mesa's software renderer under SDL's offscreen driver, with the build's
// pictures and fonts. The frame is saved beside the test program as PNG.
#include "BoardHeaderPixels.h"
#include "ColonyDialogWorld.h"
#include "OverviewWorld.h"
#include "VURNAvatar.h"
#include "VURNColonisationDialog.h"
#include "TextLegibility.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSessionStates.h"
#include "VURNKeyTexts.h"
#include "VURNLabel.h"
#include "VURNShowInfoDialogState.h"
#include "WorldPixels.h"

#include <bgfx/bgfx.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using Brask::Ptr;
using namespace ScenePixels;
using TextLegibility::Box;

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

// The dialog of a shipped territory at the bidding and at its result, in
// English and in German: the card lies inside the dialog with its name
// whole, and the bidders' circles, bids, badges and name plates, the card
// and the ship each keep to their own place; every text lies in its label
// and reads.
TEST_F(BiddingPixels, NothingIsDrawnOverTheCardTheBiddersOrTheShip) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->GiveUnits(0, "inf", 2, 3);
    world->SetDigitalRules(false);
    const char* names[] = {"Ann", "Ben", "Cyd", "Dan"};
    for (int seat = 0; seat < 4; ++seat)
        world->Seat(seat).SetName(names[seat]);
    Ptr<VURN::Military> colony(new VURN::Military(
        *VURNTest::YamlTree("{id: FERTILE_TERRITORY_1, age: 1, type: N, count: '1', effect: {D: 1, IF: 3}}")));
    const struct {
        const char* language;
        const char* name;
    } languages[] = {{"EN", "Fertile Territory"}, {"DE", "Fruchtbares Gebiet"}};
    for (const auto& language : languages)
        for (bool result : {false, true}) {
            const std::string frameName =
                std::string("colonisation_") + (result ? "result_" : "bidding_") + language.language + ".png";
            SCOPED_TRACE(frameName);
            VURNTest::UseTexts(*world->game, language.language);
            Ptr<VURN::ColonisationDialog> dialog = world->Open(
                Ptr<VURN::ColonisationDialog>(new VURN::ColonisationDialog(world->scene.get(), false, colony.get())));
            dialog->SwitchViewToPlayer(&world->Seat(0));
            dialog->SetBiddingRange(1, 9);
            dialog->SetPlayerBid(&world->Seat(0), 12);
            dialog->SetPlayerBidStatus(&world->Seat(0), VURN::AvatarWithBid::BSBid);
            dialog->SetPlayerBidStatus(&world->Seat(1), VURN::AvatarWithBid::BSPassed);
            dialog->SetPlayerBidStatus(&world->Seat(2), VURN::AvatarWithBid::BSPassed);
            dialog->SetPlayerBidStatus(&world->Seat(3), VURN::AvatarWithBid::BSBidding);
            if (result)
                dialog->SwitchToShowResultsMode(&world->Seat(0));
            else {
                dialog->ShowButtons(true);
                dialog->SetBiddingEnabled(true);
                dialog->SetMyBid(3);
            }
            DrawAndSave(frameName.c_str());

            const Box whole = TextLegibility::WorldBox(*dialog);
            ASSERT_NE(dialog->GetCardImage(), nullptr);
            const Box card = TextLegibility::WorldBox(*dialog->GetCardImage());
            EXPECT_TRUE(TextLegibility::Inside(card, whole)) << "the card " << card.x0 << ".." << card.x1 << " in "
                                                              << whole.x0 << ".." << whole.x1;
            // Everything that has a place of its own, by name.
            std::vector<std::pair<std::string, Box>> placed = {{"the card", card},
                                                               {"the ship", TextLegibility::WorldBox(*dialog->GetShip())}};
            if (QOR::Component* title = dialog->GetTitleBar())
                placed.push_back({"the title bar", TextLegibility::WorldBox(*title)});
            for (int seat = 0; seat < 4; ++seat) {
                VURN::AvatarWithBid* entry = dialog->GetBidderAvatar(&world->Seat(seat));
                ASSERT_NE(entry, nullptr);
                const std::string who = std::string(names[seat]) + "'s ";
                placed.push_back({who + "bid circle", TextLegibility::WorldBox(*entry->GetBonusPicture())});
                VURN::Label* bid = entry->GetBidLabel();
                const Box text = TextLegibility::TextBoxInLabel(*bid);
                placed.push_back({who + "bid", TextLegibility::WorldBox(*bid, text.x0, text.y0, text.x1, text.y1)});
                placed.push_back({who + "strength", TextLegibility::WorldBox(*entry->GetAvatar()->GetStrengthBadge())});
                placed.push_back({who + "name plate", TextLegibility::WorldBox(*entry->GetAvatar()->GetNamePlate())});
            }
            for (size_t i = 0; i < placed.size(); ++i)
                for (size_t j = i + 1; j < placed.size(); ++j) {
                    // An avatar's badge stands on its own name plate.
                    if (placed[i].first.find("strength") != std::string::npos &&
                        placed[j].first.find("name plate") != std::string::npos &&
                        placed[i].first.substr(0, 3) == placed[j].first.substr(0, 3))
                        continue;
                    const Box& a = placed[i].second;
                    const Box& b = placed[j].second;
                    EXPECT_FALSE(std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > TextLegibility::kSlack &&
                                 std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > TextLegibility::kSlack)
                        << placed[i].first << " and " << placed[j].first << " are drawn over each other";
                }
            // The card's name, whole on the card.
            int named = 0;
            TextLegibility::ForEachShownText(*dialog->GetCardImage(), nullptr,
                                             [&](QOR::BMLabel& label, const Box&, const Box& drawn) {
                                                 if (std::string(label.GetText()) != language.name)
                                                     return;
                                                 ++named;
                                                 EXPECT_TRUE(TextLegibility::Inside(drawn, card)) << language.name;
                                             });
            EXPECT_EQ(named, 1) << "the card is named " << language.name;
            // The result's title bar stands above the dialog; a pass's cross is
            // a picture on its band, no text.
            Box frame = whole;
            if (QOR::Component* title = dialog->GetTitleBar()) {
                const Box bar = TextLegibility::WorldBox(*title);
                frame = {std::min(frame.x0, bar.x0), std::min(frame.y0, bar.y0), std::max(frame.x1, bar.x1),
                         std::max(frame.y1, bar.y1)};
            }
            const auto picture = [](QOR::BMLabel& label) {
                const std::string text = label.GetText();
                return text.rfind("<img", 0) == 0 && text.find("/>") == text.size() - 2;
            };
            for (const std::string& fault : TextLegibility::Faults(*dialog, frame, picture))
                ADD_FAILURE() << fault;
            dialog->Hide(true);
            world->Settle();
        }
}

// The bidding player's own panels, for a seat of each colour on its own
// landscape, in English and in German, under each rules: the heading of
// the units to send, the panels' figures and names read on the landscape
// behind them.
TEST_F(BiddingPixels, TheBiddersOwnPanelsReadOnEachSeatsLandscape) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    world->GiveUnits(0, "inf", 2, 3);
    world->GiveUnits(0, "cav", 3, 1);
    world->session->SetThisPlayer(&world->Seat(0));
    const Brask::Color colours[] = {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN, Brask::COLOR_YELLOW};
    for (const char* language : {"EN", "DE"})
        for (bool digital : {true, false})
            for (Brask::Color colour : colours) {
                const std::string frameName = std::string("colonisation_panels_") + language +
                                              (digital ? "_digital_" : "_tabletop_") +
                                              std::to_string(int(colour)) + ".png";
                SCOPED_TRACE(frameName);
                VURNTest::UseTexts(*world->game, language);
                world->SetDigitalRules(digital);
                world->Seat(0).SetPlayerColor(colour);
                Ptr<VURN::ColonisationDialog> dialog = world->Open(Ptr<VURN::ColonisationDialog>(
                    new VURN::ColonisationDialog(world->scene.get(), false, world->Colony())));
                dialog->SwitchViewToPlayer(&world->Seat(0));
                dialog->ShowButtons(true);
                dialog->SetBiddingRange(1, 9);
                dialog->SetBiddingEnabled(true);
                dialog->SetMyBid(2);
                DrawAndSave(frameName.c_str());
                QOR::Component* panel = dialog->GetPanel(&world->Seat(0));
                ASSERT_NE(panel, nullptr);
                int texts = 0;
                TextLegibility::ForEachShownText(*panel, nullptr,
                                                 [&](QOR::BMLabel&, const Box&, const Box&) { ++texts; });
                EXPECT_GT(texts, 0) << "the panel shows its heading";
                for (const std::string& fault : TextLegibility::Faults(*panel, TextLegibility::WorldBox(*dialog)))
                    ADD_FAILURE() << fault;
                dialog->Hide(true);
                world->Settle();
            }
}

// While the result of an auction is up (who colonises, or nobody), the
// result's title says it, in English and in German, and the board's header
// line is cleared: the auction between seats 0 and 1 runs round the table
// on the board and the results show as the state shows them.
TEST_F(BiddingPixels, WhileTheAuctionsResultIsUpTheHeaderIsCleared) {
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
            ExpectHeaderClearedUnder(*world->scene, shown->GetDialog()->GetTitleText());
            shown->GetDialog()->Hide(true);
        }
    world->game->SetHeadless(true);
    world->session->ClearStates();
}

// This device's seat has passed; two others raised round the table: the
// circle under the card shows the bid to beat, and it reads.
TEST_F(BiddingPixels, APlayerOutOfTheAuctionSeesTheBidToBeat) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (int seat = 0; seat < 4; ++seat)
        world->GiveUnits(seat, "inf", 2, 3);
    world->SetDigitalRules(false);
    world->game->SetHeadless(false);
    world->session->SetThisPlayer(&world->Seat(0));
    world->session->ClearStates();
    world->session->SetState(Ptr<QOR::State>(new VURN::GameSession::PoliticsAndActions(world->scene.get())), false);
    Ptr<VURN::MilitaryCard> territory(new VURN::MilitaryCard(world->Colony()));
    auto* auction = new VURN::GameSession::ColonisationState(world->scene.get(), territory.get());
    world->session->SetSubState(Ptr<QOR::State>(auction), true);
    Bid(0, 0);
    Bid(1, 2);
    Bid(2, 3);
    Ptr<VURN::ColonisationDialog> dialog = auction->GetColonisationDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsBiddingEnabled());
    DrawAndSave("colonisation_bid_to_beat.png");
    EXPECT_STREQ(dialog->GetBidLabel()->GetText(), "3");
    for (const std::string& fault : TextLegibility::Faults(*dialog->GetBidLabel(), TextLegibility::WorldBox(*dialog)))
        ADD_FAILURE() << fault;
    dialog->Hide(true);
    world->game->SetHeadless(true);
    world->session->ClearStates();
}

} // namespace
