// What the seat shows while a worker is dragged: faded buildings, cost
// icons on the buildings and the worker pool's no-action icon; and the
// token of the leader "QUOSIMENES".
#include "SeatCivilWorld.h"

#include "QORLog.h"
#include "VURNMapObject.h"

using Brask::Ptr;
using SeatCivilTest::SeatCivilWorld;

namespace {

// The tests write the rules image's counts and the session's drag record directly, run one seat
// pass such as HighlightBuildingsDraggingYellow, and read the result off the board. The drag flags
// have to be set before the pass, which clears them, so a second call runs as if nothing were
// dragged. Icons are recognised by the picture path their children are named after, and a null
// icon counts as showing nothing. Buildings narrows the tableau to the places worth checking.
// Nothing is dragged with a pointer; the passes read the state alone.
bool Shows(QOR::Component* icon, const char* picture) {
    return icon && icon->GetChildrenByName(Brask::String(picture)) != nullptr;
}

// The tableau's places that show a building (no unit) with its picture.
std::vector<VURN::MapObject*> Buildings(SeatCivilWorld& world) {
    std::vector<VURN::MapObject*> places;
    for (const Ptr<VURN::MapObject>& place : world.Area().GetMapObjects()) {
        VURN::MyCard* card = place->GetStoredCard();
        // The class check has to come before the cast below, and an empty place or one without an
        // image drops out before its card is asked for a civil.
        if (card && card->Is(VURN::CivilCard::CLASS_NAME) && place->GetImage() &&
            static_cast<VURN::CivilCard*>(card)->GetCivil()->IsAnyBuilding())
            places.push_back(place.get());
    }
    return places;
}

TEST(SeatHighlights, AFreeWorkerDraggedWithoutCivilActionsFadesEveryBuilding) {
    SeatCivilWorld world;
    // With 20 resources in stock the missing civil action is the only thing that can fade a
    // building here.
    world.Image().civilActions = 0;
    world.Image().resources = 20;
    world.session->workerDrag.freeWorker = true;

    world.Seat().HighlightBuildingsDraggingYellow();

    const std::vector<VURN::MapObject*> buildings = Buildings(world);
    // This has to be an assertion that stops the test, since buildings[0] is read further down and
    // the loop would pass without a single check on an empty list.
    ASSERT_GE(buildings.size(), 4u) << "the starting farm, mine, lab and temple";
    for (VURN::MapObject* place : buildings) {
        SCOPED_TRACE(place->GetCivil() ? place->GetCivil()->GetIdentifier().c_str() : "?");
        EXPECT_TRUE(place->HasVisualState(QOR::Component::Faded));
        EXPECT_TRUE(Shows(place->GetCostLabel(), "Cards/img/no_civ_action.png"));
        EXPECT_NE(nullptr, place->GetCostLabel()->GetParent()) << "placed on the building";
    }
    EXPECT_FALSE(world.session->workerDrag.freeWorker) << "the flag is one-shot";

    // The next pass without a drag takes the labels away again.
    QOR::Component* label = buildings[0]->GetCostLabel();
    // The held reference keeps the label alive if the second pass drops it, so its parent and
    // alpha can still be read.
    Ptr<QOR::Component> held(label);
    world.Seat().HighlightBuildingsDraggingYellow();
    // Either outcome counts as gone: taken off the building, or still attached but fully
    // transparent.
    EXPECT_TRUE(held->GetParent() == nullptr || held->GetColor().a == 0);
}

TEST(SeatHighlights, TheCostIconTellsWhatBuildingWouldTake) {
    struct Case {
        const char* name;
        int civilActions;
        int resources;
        bool faded;
        const char* picture;
    };
    // Each row lacks at most one thing. The last has 20 resources and no action, so its picture
    // must name the action, not the price.
    const Case cases[] = {
        {"affordable", 4, 20, false, "Cards/img/resource_cost.png"},
        {"too dear", 4, 0, true, "Cards/img/resource_cost_denied.png"},
        {"no civil action", 0, 20, true, "Cards/img/no_civ_action.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps labels and faded states of the row before out of the
        // check.
        SeatCivilWorld world;
        world.Image().civilActions = c.civilActions;
        world.Image().resources = c.resources;
        VURN::MapObject* farm = nullptr;
        for (VURN::MapObject* place : Buildings(world))
            if (place->GetCivil() && place->GetCivil()->GetIdentifier() == "AGRICULTURE")
                farm = place;
        ASSERT_NE(nullptr, farm);
        world.session->workerDrag.freeWorker = true;

        world.Seat().HighlightBuildingsDraggingYellow();

        EXPECT_EQ(c.faded, farm->HasVisualState(QOR::Component::Faded));
        EXPECT_TRUE(Shows(farm->GetCostLabel(), c.picture));
    }
}

TEST(SeatHighlights, TheLibrariesLeaderTakesOneOffALabAndMakesItAffordable) {
    SeatCivilWorld world;
    // The leader is set in the rules image alone, and no leader card is put on the board, so the
    // icon has to take the discount from the image.
    world.Image().leader = world.Civ("USKAVEL");
    world.Image().civilActions = 4;
    VURN::Civil* lab = world.Civ("PHILOSOPHY");
    // The seat gets one resource less than GetBuildingCost answers. If that price were 3, it would
    // hold 2, and the bonus picture instead of a denied one shows that the icon counts one less.
    world.Image().resources = world.Image().GetBuildingCost(lab, nullptr) - 1;
    Ptr<VURN::CivilCard> card = world.Area().GetCardByCivil(lab);
    ASSERT_TRUE(card);

    // The icon is built directly, without a drag, so no flag is needed and the test holds the only
    // handle it reads from.
    Ptr<QOR::Area> icon = world.Seat().CreateCanBuildIcon(card.get());

    EXPECT_TRUE(Shows(icon.get(), "GameScene/uskavel.png"));
    EXPECT_TRUE(Shows(icon.get(), "Cards/img/cards_cost_bonus/resource_cost.png")) << "a price below the printed one";
    EXPECT_FLOAT_EQ(210, icon->GetWidth());
    EXPECT_FLOAT_EQ(132, icon->GetHeight());
}

TEST(SeatHighlights, ADraggedUnitWorkerWithoutMilitaryActionsFadesThePool) {
    SeatCivilWorld world;
    world.Image().militaryActions = 0;
    VURN::Civil* warriors = world.Civ("WARRIORS");
    world.session->workerDrag.buildingWorker = true;
    // A worker already standing on a card is dragged together with that card; for a unit the pass
    // then looks at military actions, which are 0 here.
    world.session->workerDrag.building = world.Area().GetCardByCivil(warriors);
    ASSERT_TRUE(world.session->workerDrag.building);

    world.Seat().HighlightBuildingsDraggingYellow();

    QOR::TokenBank* pool = world.Banks().GetTokenBankFreeWorkers();
    EXPECT_TRUE(pool->HasVisualState(QOR::Component::Faded));
    EXPECT_TRUE(Shows(world.Banks().GetNoActionIcon(), "Cards/img/no_mil_action.png"));
    EXPECT_FALSE(world.session->workerDrag.buildingWorker);

    world.Seat().RemoveHighlightBuildingsDraggingYellow();
    // Comparing the whole set with 0 shows that no other visual state is left behind along with
    // Faded.
    EXPECT_EQ(0, pool->GetVisualStates());
}

TEST(SeatHighlights, LeaderTokensComeOneATurnAndBecomeYellowTokensAtANewAge) {
    SeatCivilWorld world;
    QOR::LogArea& logArea = *world.scene->GetLogArea();
    logArea.Indent(); // the turn's lines stand one step in
    world.Seat().AddQuosimenesToken();
    world.Seat().AddQuosimenesToken();
    EXPECT_EQ(2, world.Seat().GetLeaderTokens());
    EXPECT_EQ(2u, world.Area().GetQuosimenesTokens().size());
    // Both counts are read after the two tokens were added, so the difference of one below comes
    // from the transformation alone.
    const int yellow = world.Image().yellowBank;
    const int shown = world.Banks().GetYellowTokensCount();

    world.Seat().TransformQuosimenesToken();

    EXPECT_EQ(1, world.Seat().GetLeaderTokens());
    EXPECT_EQ(1u, world.Area().GetQuosimenesTokens().size());
    EXPECT_EQ(yellow + 1, world.Image().yellowBank);
    EXPECT_EQ(shown + 1, world.Banks().GetYellowTokensCount());
    // The log item carries the bank's new total, not the number of tokens added.
    const std::string item = " QUO_ADD " + std::to_string(yellow + 1);
    EXPECT_NE(std::string::npos, world.StatsLog().find(item)) << world.StatsLog();
    // The gains stand one step out of the turn's lines, the spending one step in.
    QOR::Log& log = *logArea.GetLog();
    // Two gains and one spending make three entries. The base level is 1, so a gain stands at 0
    // and the spending at 2, and the area must be back at 1 afterwards.
    ASSERT_EQ(3, log.GetEntriesCount());
    EXPECT_NE(std::string::npos, std::string(log.GetEntryText(0).c_str()).find("quosimenes-gain-token"));
    EXPECT_NE(std::string::npos, std::string(log.GetEntryText(2).c_str()).find("quosimenes-spend-token"));
    EXPECT_EQ(0, log.GetEntry(0)->indentLevel);
    EXPECT_EQ(2, log.GetEntry(2)->indentLevel);
    EXPECT_EQ(1, logArea.GetIndentLevel());
}

TEST(SeatHighlights, TheInterfacePassShowsEveryBankTokenAndShinesThePrizeForTwoTechnologies) {
    SeatCivilWorld world;
    Ptr<VURN::CivilCard> vornesk = world.Card(world.Civ("VORNESK"));
    world.scene->CreateVorneskMedal(vornesk.get());
    Ptr<QOR::Token> token = world.Banks().GetTokenBankBlue()->GetTokens().front();
    // One blue token is made both transparent and hidden, so the pass has to restore two separate
    // properties.
    token->SetAlpha(0);
    token->SetVisible(false);

    // The shine needs more than one technology: 1 leaves the medal dull, 2 lights it. The medal is
    // still lit after the loop, which the check on the other seat relies on.
    for (int played : {1, 2}) {
        SCOPED_TRACE(played);
        world.Image().techsPlayedThisTurn = played;
        world.Seat().SetGenericUI();
        EXPECT_EQ(played > 1, world.scene->IsVorneskMedalShining());
        EXPECT_TRUE(token->IsVisible());
        EXPECT_EQ(255, token->GetColor().a);
    }
    // Only the zoomed seat's pass decides the shine.
    world.Image(1).techsPlayedThisTurn = 0;
    world.Seat(1).SetGenericUI();
    EXPECT_TRUE(world.scene->IsVorneskMedalShining());
    world.scene->RemoveVorneskMedal();
    EXPECT_EQ(nullptr, world.scene->GetVorneskMedalCard());
}

} // namespace
