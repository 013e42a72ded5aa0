// The zoom area over a tableau: views, swiping, the grid, the token banks,
// the unused tactic tokens, and opening and closing from the scene.
#include "BraskOptions.h"
#include "TableauWorld.h"

#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNTacticToken.h"
#include "VURNTokenBanks.h"
#include "VURNZoomArea.h"

#include <map>

namespace {

using TableauTest::Options;
using TableauTest::Ptr;
using TableauTest::TableauWorld;
using VURN::ZoomArea;

// This is the scene's own panel, so a test may open it through the scene and read it here. Calling
// Show on it directly goes past the scene's rule that asking twice closes it.
VURN::ZoomArea& Zoom(TableauWorld& world) { return *world.scene->GetZoomArea(); }

// Three views get a card: the special technologies, the wonders and the colonies. The first
// argument of ZoomSwiped is the view the swipe starts from, and the second is false for onward and
// true for back.
TEST(ZoomAreaTest, SwipingSkipsViewsWithoutCards) {
    TableauWorld world;
    world.Play("DESPOTISM");
    world.Play("PYRAMIDS");
    world.Area().AddColony(world.MilCard("FERTILE_TERRITORY_1").get(), -1);
    ZoomArea& zoom = Zoom(world);
    zoom.Show(world.players[0].get(), ZoomArea::VTSpecTechs);
    zoom.ZoomSwiped(ZoomArea::VTSpecTechs, false);
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTWonders);
    // Back from the army: no pact, so the colonies.
    zoom.ZoomSwiped(ZoomArea::VTArmy, true);
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTColonies);

    Ptr<VURN::MilitaryCard> pact = world.MilCard("OPEN_BORDERS_AGREEMENT");
    pact->SetPactProperties(world.players[0]->GetPlayerColor(), world.players[0]->GetPlayerColor(),
                            world.players[1]->GetPlayerColor());
    // The pact fills the view that was passed over, so the very same swipe now ends one view
    // earlier.
    world.Area().AddPact(pact.get(), true);
    zoom.ZoomSwiped(ZoomArea::VTArmy, true);
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTPacts);
    // The tooltip is named after the view the swipe would reach, not the one it leaves.
    EXPECT_STREQ(zoom.GetTooltip(ZoomArea::VTArmy, true).c_str(), "tooltip_pacts");
}

TEST(ZoomAreaTest, ASwipeWithNothingToShowComesToRest) {
    TableauWorld world; // no card at all, not even a government
    ZoomArea& zoom = Zoom(world);
    zoom.Show(world.players[0].get(), ZoomArea::VTWonders);
    // The search for the next view with cards finds none and has to stop after going round. A
    // search that waited for a filled view would not return here.
    zoom.ZoomSwiped(ZoomArea::VTWonders, false);
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTWonders);
}

TEST(ZoomAreaTest, AnEmptyViewStaysOpenAndSwipeable) {
    TableauWorld world;
    // A card in another view leaves somewhere to swipe to, while the wonders stay empty.
    world.Play("DESPOTISM");
    ZoomArea& zoom = Zoom(world);
    zoom.Show(world.players[0].get(), ZoomArea::VTWonders);
    EXPECT_TRUE(zoom.IsShown());
    EXPECT_TRUE(zoom.GetCards().empty());
    // Show opens the view it is asked for even when that is empty; passing over empty views
    // belongs to swiping.
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTWonders);
    EXPECT_TRUE(zoom.CanSwipe());
}

// The token banks belong to the tableau and are lent to the zoom area only while a view needs
// them. The test follows them through opening, swiping and closing.
TEST(ZoomAreaTest, TheBanksComeWithBuildingsAndAWonderUnderConstruction) {
    TableauWorld world;
    Ptr<VURN::TokenBanks> banks(new VURN::TokenBanks());
    // The banks are given to the tableau before the first Show, as that is where the zoom area
    // gets them from.
    world.Area().SetTokenBanks(banks);
    world.Play("AGRICULTURE", 1);
    world.Play("DESPOTISM");
    world.Play("PYRAMIDS");
    ZoomArea& zoom = Zoom(world);
    zoom.Show(world.players[0].get(), ZoomArea::VTBuildings);
    EXPECT_EQ(zoom.GetHeldTokenBanks(), banks.get());
    // Being held means being a child of the zoom area, so the banks are drawn and moved with the
    // panel.
    EXPECT_EQ(banks->GetParent(), &zoom);
    zoom.ZoomSwiped(ZoomArea::VTBuildings, false);
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTSpecTechs);
    // The special technologies have no use for the banks, so a swipe must give them back just as
    // closing does.
    EXPECT_EQ(zoom.GetHeldTokenBanks(), nullptr);
    zoom.Hide();
    // PYRAMIDS has been played but not finished, so the wonder view needs the banks as well.
    zoom.Show(world.players[0].get(), ZoomArea::VTWonders);
    EXPECT_EQ(zoom.GetHeldTokenBanks(), banks.get()) << "a wonder is under construction";
    zoom.Hide();
    EXPECT_EQ(zoom.GetHeldTokenBanks(), nullptr);
}

TEST(ZoomAreaTest, ColoniesFillTheTopRowFirst) {
    struct Case {
        int colonies;
        // The sizes show how a row fills up before the next begins: seven colonies make 5 and 2,
        // not 4 and 3.
        std::vector<int> perRow; // cards per distinct y, top first
        int rows;
    };
    // The last number is what GetRows gives, which may be more than the rows in use: ten colonies
    // lie in two rows of five while it gives 3.
    const Case cases[] = {{4, {4}, 1}, {7, {5, 2}, 2}, {10, {5, 5}, 3}};
    const char* const kinds[] = {"INHABITED_TERRITORY_1", "FERTILE_TERRITORY_1", "WEALTHY_TERRITORY_1",
                                 "STRATEGIC_TERRITORY_1", "HISTORIC_TERRITORY_1"};
    for (const Case& c : cases) {
        TableauWorld world;
        // There are five kinds for up to ten colonies, so the sixth is of the first kind again.
        // MilCard makes a new card each time, so a repeated kind still counts as a colony of its
        // own.
        for (int i = 0; i < c.colonies; ++i)
            world.Area().AddColony(world.MilCard(kinds[i % 5]).get(), -1);
        ZoomArea& zoom = Zoom(world);
        zoom.Show(world.players[0].get(), ZoomArea::VTColonies);
        ASSERT_EQ((int)zoom.GetCards().size(), c.colonies);
        EXPECT_EQ(zoom.GetRows(), c.rows);
        // The map sorts by y, and a smaller y is higher up, so the counts come out top row first.
        // The key is an exact float: cards of one row must have the very same y, or they would be
        // counted as two rows.
        std::map<float, int> byY;
        for (const auto& card : zoom.GetCards())
            ++byY[card->GetY()];
        std::vector<int> counts;
        for (const auto& [y, count] : byY)
            counts.push_back(count);
        EXPECT_EQ(counts, c.perRow) << c.colonies;
        // A card may take 0.6 of the panel's height times the interface scale. With a height of
        // 1000 and a scale of 1 that is 600; the 0.01 below is for rounding.
        const float cap = 0.6f * zoom.GetHeight() * world.game->GetUIScaling();
        for (const auto& card : zoom.GetCards())
            EXPECT_LE(card->GetHeight() * card->GetScaleY(), cap + 0.01f);
    }
}

// A window given another shape while a view is open lays the view out as
// one opened at that shape: seven colonies go from rows of five to six.
TEST(ZoomAreaTest, AnOpenViewIsLaidOutAgainForANewScreenShape) {
    const char* const kinds[] = {"INHABITED_TERRITORY_1", "FERTILE_TERRITORY_1", "WEALTHY_TERRITORY_1",
                                 "STRATEGIC_TERRITORY_1", "HISTORIC_TERRITORY_1"};
    const SceneTest::Surface wide{2048, 1152};
    struct Place {
        float x, y, scale;
        bool operator==(const Place&) const = default;
    };
    // The colonies are added before Show so that the view is laid out with all seven. The return
    // type is written out because a plain lambda would return the zoom area by value.
    auto open = [&](TableauWorld& world) -> ZoomArea& {
        for (int i = 0; i < 7; ++i)
            world.Area().AddColony(world.MilCard(kinds[i % 5]).get(), -1);
        ZoomArea& zoom = Zoom(world);
        zoom.Show(world.players[0].get(), ZoomArea::VTColonies);
        return zoom;
    };
    // Copies the numbers out, so the list remains valid when the cards are moved later.
    auto places = [](const ZoomArea& zoom) {
        std::vector<Place> out;
        for (const auto& card : zoom.GetCards())
            out.push_back({card->GetX(), card->GetY(), card->GetScaleX()});
        return out;
    };
    Options atWide;
    atWide.surface = wide;
    // This world is wide from the start and gives the places to compare with.
    TableauWorld made(atWide);
    const std::vector<Place> expected = places(open(made));

    TableauWorld world;
    ZoomArea& zoom = open(world);
    // The second world must begin with five columns, or the change of surface would change nothing
    // and the comparison would prove little.
    ASSERT_EQ(zoom.GetColumns(), 5);
    // Show is not called again, so the new layout has to come from the change of surface itself.
    world.game->UseSurface(wide.width, wide.height);
    EXPECT_EQ(zoom.GetColumns(), 6);
    // Seven cards in six columns make 6 and 1, still two rows.
    EXPECT_EQ(zoom.GetRows(), 2);
    const std::vector<Place> laidOut = places(zoom);
    ASSERT_EQ(laidOut.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(laidOut[i].x, expected[i].x, 0.01f);
        EXPECT_NEAR(laidOut[i].y, expected[i].y, 0.01f);
        // The scale has the tighter limit because it is multiplied by the card's size: 0.0001 on a
        // card 1000 tall is already 0.1.
        EXPECT_NEAR(laidOut[i].scale, expected[i].scale, 0.0001f);
    }
}

// A single card has the whole panel to itself, so here it is the cap, not the number of cards,
// that limits its size. Both screen shapes are tried because the interface scale enters the cap.
TEST(ZoomAreaTest, NoCardIsTallerThanTheCap) {
    for (SceneTest::Surface surface : {SceneTest::Surface{2048, 1536}, SceneTest::Surface{2048, 1152}}) {
        Options options;
        options.surface = surface;
        TableauWorld world(options);
        world.Play("DESPOTISM");
        ZoomArea& zoom = Zoom(world);
        zoom.Show(world.players[0].get(), ZoomArea::VTSpecTechs);
        ASSERT_EQ(zoom.GetCards().size(), 1u);
        const auto& card = zoom.GetCards()[0];
        EXPECT_LE(card->GetHeight() * card->GetScaleY(),
                  0.6f * zoom.GetHeight() * world.game->GetUIScaling() + 0.01f);
    }
}

TEST(ZoomAreaTest, ClosingGivesTheCardsBackToTheirPlaces) {
    TableauWorld world;
    Ptr<VURN::CivilCard> farm = world.Play("IRRIGATION");
    VURN::MapObject* place = world.Area().GetMapObjectByCivil(world.Civ("IRRIGATION")).get();
    ZoomArea& zoom = Zoom(world);
    zoom.Show(world.players[0].get(), ZoomArea::VTBuildings);
    // Opening the view moves the card itself, not a copy. The place then has no card lying on it,
    // so GetCard is null, but GetStoredCard still knows which card belongs there.
    EXPECT_EQ(farm->GetParent(), &zoom);
    EXPECT_EQ(place->GetCard(), nullptr);
    EXPECT_EQ(place->GetStoredCard(), farm.get()) << "the picture stays";
    zoom.Hide();
    // Hide puts the same card object back and resets the view to VTNone, so no view counts as open
    // any more.
    EXPECT_EQ(place->GetCard().get(), farm.get());
    EXPECT_EQ(zoom.GetViewType(), ZoomArea::VTNone);
}

TEST(ZoomAreaTest, AnUnusedTacticTokenClearsThatPlayersTactic) {
    TableauWorld world;
    Ptr<VURN::MilitaryCard> legion = world.MilCard("LEGION");
    // The player starts with a tactic, so that the null further down is the work of
    // AddUnusedTacticToken.
    world.session->SetPlayerTactic(world.players[1].get(), legion);
    Ptr<VURN::TacticToken> token(new VURN::TacticToken());
    token->SetPlayer(world.players[1].get());
    ZoomArea& zoom = Zoom(world);
    zoom.AddUnusedTacticToken(token);
    // Adding the same token again must not list it twice.
    zoom.AddUnusedTacticToken(token);
    EXPECT_EQ(zoom.GetUnusedTacticTokens().size(), 1u);
    EXPECT_EQ(world.session->GetPlayerTactic(world.players[1].get()), nullptr);
    // Get leaves the token in the list, while Take removes it; that is why the second Take finds
    // nothing.
    EXPECT_EQ(zoom.GetUnusedTacticToken(world.players[1].get()).get(), token.get());
    EXPECT_EQ(zoom.TakeUnusedTacticToken(world.players[1].get()).get(), token.get());
    EXPECT_EQ(zoom.TakeUnusedTacticToken(world.players[1].get()), nullptr);
}

// Both seats have a token, and just the one whose player has no tactic may be gathered when the
// army view opens.
TEST(ZoomAreaTest, TheArmyViewGathersTokensOfPlayersWithoutATactic) {
    TableauWorld world;
    for (auto& seat : world.players) {
        Ptr<VURN::TacticToken> token(new VURN::TacticToken());
        token->SetPlayer(seat.get());
        seat->SetTacticToken(token);
    }
    world.Play("WARRIORS");
    // The tactic is set in seat 1's rules image alone, and that is enough to keep this seat's
    // token out of the unused ones.
    world.Image(1).tactic = world.Mil("LEGION");
    ZoomArea& zoom = Zoom(world);
    zoom.Show(world.players[0].get(), ZoomArea::VTArmy);
    ASSERT_EQ(zoom.GetUnusedTacticTokens().size(), 1u);
    EXPECT_EQ(zoom.GetUnusedTacticTokens()[0]->GetPlayer(), world.players[0].get());
}

// The leader PELO_RUVO's card lies under a tactic he improved, which
// comes first among the common tactics; the VORPELIUS portrait of an event
// is no such mark.
TEST(ZoomAreaTest, ATacticImprovedByPeloRuvoHasHisCardUnderIt) {
    const struct {
        const char* name;
        bool improved;
        bool vorpelius;
        // Where this is set, the marked card does not enter the common pool, so its order against
        // the plain card is not checked.
        bool exclusive; // another player's own tactic rather than a common one
    } cases[] = {
        {"improved common tactic", true, false, false},
        {"improved tactic of another player", true, false, true},
        {"event mark of VORPELIUS", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableauWorld world;
        world.Play("WARRIORS");
        Ptr<VURN::MilitaryCard> plain = world.MilCard("LEGION");
        Ptr<VURN::MilitaryCard> marked = world.MilCard("MEDIEVAL_ARMY");
        // Both marks are set before Show, since the view is laid out from them when it opens.
        marked->SetImproved(c.improved);
        marked->SetLeaderMarkShown(c.vorpelius);
        // The plain tactic goes in first, so by order of entry the marked one would stand to its
        // right. An improved one has to move ahead of it, while the event mark must leave the
        // order alone.
        world.session->GetCommonTactics().push_back(plain);
        if (c.exclusive)
            world.session->AddExclusiveTactic(world.players[1].get(), marked);
        else
            world.session->GetCommonTactics().push_back(marked);
        ZoomArea& zoom = Zoom(world);
        zoom.Show(world.players[0].get(), ZoomArea::VTArmy);
        VURN::CivilCard* under = zoom.GetCardStickedUnder();
        if (!c.improved) {
            EXPECT_EQ(under, nullptr);
            EXPECT_GT(marked->GetX(), plain->GetX()) << "keeps its place in the pool";
            continue;
        }
        ASSERT_NE(under, nullptr);
        EXPECT_STREQ(under->GetIdentifier().c_str(), "PELO_RUVO");
        // The leader's card shares the tactic's x and lies a little lower, so its lower edge
        // shows.
        EXPECT_FLOAT_EQ(under->GetX(), marked->GetX());
        EXPECT_GT(under->GetY(), marked->GetY()) << "sticks out below the tactic";
        if (!c.exclusive) {
            EXPECT_LT(marked->GetX(), plain->GetX()) << "first of the common tactics";
        }
    }
}

// The scene's ShowZoomArea works as a switch: closed, it opens the view; open on the same view, it
// closes; open on another view, it changes over.
TEST(ZoomAreaTest, AskingForTheShownViewAgainClosesIt) {
    TableauWorld world;
    world.Play("DESPOTISM");
    world.scene->ShowZoomArea(world.players[0].get(), ZoomArea::VTSpecTechs);
    EXPECT_TRUE(world.scene->IsZoomAreaShown());
    world.scene->ShowZoomArea(world.players[0].get(), ZoomArea::VTSpecTechs);
    EXPECT_FALSE(world.scene->IsZoomAreaShown());
    // Another view of an open panel switches it.
    world.scene->ShowZoomArea(world.players[0].get(), ZoomArea::VTSpecTechs);
    // The panel is open on the special technologies at this point, so this call changes the view
    // and must not close it.
    world.scene->ShowZoomArea(world.players[0].get(), ZoomArea::VTWonders);
    EXPECT_TRUE(world.scene->IsZoomAreaShown());
    EXPECT_EQ(Zoom(world).GetViewType(), ZoomArea::VTWonders);
}

TEST(ZoomAreaTest, ZoomingInShowsOneTableau) {
    TableauWorld world;
    // The direct call asks no option. It has to keep three things in step: the scene's zoomed
    // player, the session's, and which tableau is visible.
    world.scene->DoZoomInPlayer(world.players[1].get());
    EXPECT_TRUE(world.scene->IsZoomedPlayer(world.players[1].get()));
    EXPECT_EQ(world.session->GetZoomedPlayer(), world.players[1].get());
    EXPECT_TRUE(world.Area(1).IsVisible());
    EXPECT_FALSE(world.Area(0).IsVisible());
    // Another seat than this device's is zoomed only when forced, while
    // the option to follow every seat is off.
    world.game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    // With following switched off, the last argument of ZoomInPlayer decides: false leaves seat 1
    // zoomed, true moves to seat 0.
    world.game->GetOptions()->SetBool("switchPlayerOption", false);
    world.scene->ZoomInPlayer(world.players[0].get(), false);
    EXPECT_TRUE(world.scene->IsZoomedPlayer(world.players[1].get()));
    world.scene->ZoomInPlayer(world.players[0].get(), true);
    EXPECT_TRUE(world.scene->IsZoomedPlayer(world.players[0].get()));
}

} // namespace
