// The buttons the card menus build carry what the session needs to build
// the move's event: for every id these menus offer, the button is taken
// from the menu of a card on a scripted board, tapped, and the event sent
// is compared (type, every field and the commit flag, as it travels) with
// the event the computer opponent builds for the same move on the same
// board.
#include "CardPlayWorld.h"
#include "InPlayBoard.h"

#include "VURNAIMoveEvents.h"
#include "QORToken.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"

#include <functional>
#include <vector>
#include <string>

namespace {

using CardPlayTest::CardPlayWorld;
using Move = VURN::AI::TurnDescription::Action;
using W = CardPlayWorld;
using B = VURN::ActionButton;

// The card whose menu is opened: its owner and its index in the owner's hand
// (-1 for a card in play).
struct Opened {
    // Holding the card here keeps it alive while its menu is prepared and tapped. It stays empty
    // in the event-playing test, whose rows only set up the model.
    Brask::Ptr<VURN::MyCard> card;
    int owner = 0;
    // Passed on to MenuFor, which hands it to the menu as the card's index.
    int index = -1;
};

// The opponent's move: its code and two values, as its move generation
// makes them.
struct OpponentMove {
    // The meaning of the two values depends on the code. For BUILD_WONDER they are the number of
    // stages and the action card's hand index, for BUILD the slot and that index, for PLAY_TECH
    // the technology's and the action card's hand indices. A second value of -1 stands for no
    // action card.
    Move action;
    int a;
    int b;
};

// A technology of seat 0 laid in its slot: developed, with `workers`.
int Lay(W& w, const char* id, int workers) {
    // The slot is looked up after the card is developed. The rows ignore the result and ask SlotOf
    // again when they state the opponent's move.
    MenuTest::Develop(w, 0, id, workers);
    return w.SlotOf(id);
}

// The opponent's value of an upgrade: the target's slot times three plus
// the source's age.
int UpgradeValue(W& w, const char* from, const char* to) {
    // An age below zero is raised by one, so -1 counts as 0. For a target in slot 2, a source of
    // age 1 gives 3 * 2 + 1 = 7, and a source of age -1 gives 6 - 1 + 1 = 6.
    return 3 * w.SlotOf(to) + w.Civil(from)->GetAge() + (w.Civil(from)->GetAge() < 0 ? 1 : 0);
}

// The index is -1 because a card in play has no place in a hand.
Opened InPlayOf(W& w, int seat, const char* id) { return {MenuTest::InPlay(w, seat, id), seat, -1}; }

// The index is read back from the hand after the card is added, so cards put in earlier by a row
// move it up. Rows use this to place the opened card at 1 and something else at 0.
Opened InHandOf(W& w, const char* id) {
    Brask::Ptr<VURN::CivilCard> card = w.InHand(0, id);
    return {card, 0, w.Image().GetCivilInHandIndex(w.Civil(id))};
}

// Sets the leader in the model only. Rows that open the leader's own menu also call InPlayOf for
// the card; the others just need the leader's effect.
void Leader(W& w, const char* id) { w.Image().leader = w.Civil(id); }

// Builds the move the way the opponent describes it and lets AIMoveEvents turn it into an event,
// with separate entry points for politics and actions. The result may be empty, so TapAndCompare
// checks it before use.
Brask::Ptr<VURN::BaseGameEvent> OpponentEvent(W& w, const OpponentMove& m, bool politics) {
    Brask::Ptr<VURN::AI::TurnDescription> move(new VURN::AI::TurnDescription(nullptr, m.action, m.a, m.b, false));
    VURN::Player* seat = w.players[0].get();
    VURN::PlayerImage& image = *seat->GetPlayerImage();
    return Brask::Ptr<VURN::BaseGameEvent>(
        politics ? VURN::AIMoveEvents::Politics(seat, image, w.session.get(), *move, nullptr)
                 : VURN::AIMoveEvents::Action(seat, image, w.session.get(), *move));
}

// The three functions run on one board in the order open, pick, move. The order matters: move
// looks up slots that exist only after open has laid the cards.
struct Row {
    const char* name;
    const char* id;
    // Decides two things together: whether Prepare puts the session into the politics phase and
    // which of the two AIMoveEvents functions builds the expected event.
    bool politics;
    // Lays out the board and names the card whose menu is opened.
    std::function<Opened(W&)> open;
    // Which of the menu's buttons with the id is tapped.
    std::function<bool(W&, const B&)> pick;
    // The opponent's move for the same action on that board.
    std::function<OpponentMove(W&)> move;
};

// Accepts whichever button comes first with the row's id, for menus where the id alone is enough.
bool Any(W&, const B&) { return true; }
// Chooses the button that spends no action card, recognised by a negative hand index.
bool Plain(W&, const B& b) { return b.actionHandIndex < 0; }
// Fits rows that put the action card into the hand first, which gives it index 0.
bool WithFirstHandCard(W&, const B& b) { return b.actionHandIndex == 0; }

// Text for failure messages only; a button without a first or second card shows "-" in its place.
std::string Fields(const B& b) {
    auto name = [](const VURN::Civil* c) { return c ? std::string(c->GetIdentifier().c_str()) : std::string("-"); };
    return std::string(b.id.c_str()) + " card " + name(b.card) + " second " + name(b.secondCard) + " value " +
           std::to_string(b.value) + " hand " + std::to_string(b.actionHandIndex) + " military " +
           std::to_string(b.militaryHandIndex);
}

// Ids repeat across the rows, so each row narrows the choice with its pick function. The hand
// indices in the expected moves follow from the order in which open adds cards, so reordering
// those calls changes the expected numbers.
const Row kRows[] = {
    // Wonders in play.
    {"stages of the own wonder", "wonder", false,
     [](W& w) {
         // With one stage built, the menu offers several stage buttons; the one with value 2 is
         // chosen, so a button that sent its position or a fixed 1 would be noticed.
         w.Image().wonderUnderConstruction = w.Civil("GREAT_WALL");
         w.Image().wonderStagesBuilt = 1;
         return InPlayOf(w, 0, "GREAT_WALL");
     },
     [](W&, const B& b) { return b.value == 2; }, [](W&) { return OpponentMove{Move::BUILD_WONDER, 2, -1}; }},
    {"a stage with an engineering card", "wonder", false,
     [](W& w) {
         // Added before the menu is opened and alone in the hand, so its index is 0, the second
         // value of the expected move.
         w.InHand(0, "ENGINEERING_GENIUS");
         w.Image().wonderUnderConstruction = w.Civil("GREAT_WALL");
         return InPlayOf(w, 0, "GREAT_WALL");
     },
     WithFirstHandCard, [](W&) { return OpponentMove{Move::BUILD_WONDER, 1, 0}; }},
    {"the engineering card in hand", "wonder", false,
     [](W& w) {
         // A filler at index 0 pushes the engineering card to index 1. An index that was never set
         // and stayed 0 would therefore not pass.
         w.InHand(0, "PHILOSOPHY");
         w.Image().wonderUnderConstruction = w.Civil("GREAT_WALL");
         return InHandOf(w, "ENGINEERING_GENIUS");
     },
     Any, [](W&) { return OpponentMove{Move::BUILD_WONDER, 1, 1}; }},
    {"another seat's Red Cross", "wonder-other", false,
     [](W& w) {
         // The wonder is under construction at seat 1, and the expected move names that owner by
         // seat index, which Prepare has assigned.
         w.Image(1).wonderUnderConstruction = w.Civil("RED_CROSS");
         w.Image(1).wonderStagesBuilt = 1;
         return InPlayOf(w, 1, "RED_CROSS");
     },
     Any, [](W& w) { return OpponentMove{Move::BUILD_OPPONENTS_WONDER, w.players[1]->GetSeatIndex(), -1}; }},
    {"the ocean liner", "liner", false,
     [](W& w) {
         // The liner also needs yellow tokens in the bank; Prepare has put 4 there.
         w.Image().finishedWonders.push_back(w.Civil("OCEAN_LINER_SERVICE"));
         return InPlayOf(w, 0, "OCEAN_LINER_SERVICE");
     },
     Any, [](W&) { return OpponentMove{Move::RAISE_POPULATION_LINER, 0, -1}; }},

    // Leaders in play.
    {"Haldeck's first choice", "haldeck", false,
     [](W& w) {
         // This row and the next use the same board and differ only in the button's value, 0 or 1,
         // which must arrive as the first value of the move.
         Leader(w, "ORVEL_HALDECK");
         return InPlayOf(w, 0, "ORVEL_HALDECK");
     },
     [](W&, const B& b) { return b.value == 0; }, [](W&) { return OpponentMove{Move::USE_HALDECK, 0, -1}; }},
    {"Haldeck's second choice", "haldeck", false,
     [](W& w) {
         Leader(w, "ORVEL_HALDECK");
         return InPlayOf(w, 0, "ORVEL_HALDECK");
     },
     [](W&, const B& b) { return b.value == 1; }, [](W&) { return OpponentMove{Move::USE_HALDECK, 1, -1}; }},
    {"Molvedari's unit from the leader", "molvedari", false,
     [](W& w) {
         Leader(w, "BRANNOC_MOLVEDARI");
         Lay(w, "WARRIORS", 1);
         // Laid without a worker, as a second unit that may be built. The pick compares the card,
         // because the leader's menu can have a button for each unit.
         Lay(w, "SWORDSMEN", 0);
         return InPlayOf(w, 0, "BRANNOC_MOLVEDARI");
     },
     [](W& w, const B& b) { return b.card == w.Civil("SWORDSMEN"); },
     [](W& w) { return OpponentMove{Move::MOLVEDARI_BUILD, w.SlotOf("SWORDSMEN"), -1}; }},
    {"Demarion's sacrifice", "demarion", true,
     [](W& w) {
         Leader(w, "DEMARION_THE_GREAT");
         return InPlayOf(w, 0, "DEMARION_THE_GREAT");
     },
     Any, [](W&) { return OpponentMove{Move::SACRIFICE_DEMARION, 0, -1}; }},
    {"Nolvenne's expansion", "nolvenne", true,
     [](W& w) {
         Leader(w, "NOLVENNE");
         // Seat 0 leads by 5 to 2 and seat 1 has 2 yellow tokens, a board on which the expansion
         // must be offered and enabled.
         w.Image().strengthRating = 5;
         w.Image(1).strengthRating = 2;
         w.Image(1).yellowBank = 2;
         return InPlayOf(w, 0, "NOLVENNE");
     },
     Any, [](W&) { return OpponentMove{Move::CONQUER_WITH_NOLVENNE, 0, -1}; }},
    {"Vitramond's games", "vitramond", true,
     [](W& w) {
         Leader(w, "VITRAMOND");
         return InPlayOf(w, 0, "VITRAMOND");
     },
     Any, [](W&) { return OpponentMove{Move::VITRAMOND_OLYMPICS, 0, -1}; }},
    {"Farnwick's colony from the leader", "farnwick", true,
     [](W& w) {
         Leader(w, "BALTHEMAR_FARNWICK");
         // Takes military hand index 0, so the territory dealt next is at 1, the value COLONIZE
         // expects.
         w.Deal(0, "RATS");
         w.Deal(0, "FERTILE_TERRITORY_1");
         return InPlayOf(w, 0, "BALTHEMAR_FARNWICK");
     },
     Any, [](W&) { return OpponentMove{Move::COLONIZE, 1, -1}; }},

    // Buildings and units in play.
    {"a farm", "build", false, [](W& w) { Lay(w, "AGRICULTURE", 1); return InPlayOf(w, 0, "AGRICULTURE"); }, Plain,
     [](W& w) { return OpponentMove{Move::BUILD, w.SlotOf("AGRICULTURE"), -1}; }},
    {"a farm with rich land", "build", false,
     [](W& w) {
         // The farm's menu can hold a plain build button as well as one with the card; only the
         // second carries hand index 0, and it is the one tapped.
         w.InHand(0, "RICH_LAND");
         Lay(w, "AGRICULTURE", 1);
         return InPlayOf(w, 0, "AGRICULTURE");
     },
     WithFirstHandCard, [](W& w) { return OpponentMove{Move::BUILD, w.SlotOf("AGRICULTURE"), 0}; }},
    {"a temple with urban growth", "build", false,
     [](W& w) {
         w.InHand(0, "URBAN_GROWTH");
         Lay(w, "RELIGION", 1);
         return InPlayOf(w, 0, "RELIGION");
     },
     WithFirstHandCard, [](W& w) { return OpponentMove{Move::BUILD, w.SlotOf("RELIGION"), 0}; }},
    {"a unit", "build", false, [](W& w) { Lay(w, "WARRIORS", 1); return InPlayOf(w, 0, "WARRIORS"); }, Any,
     [](W& w) { return OpponentMove{Move::BUILD, w.SlotOf("WARRIORS"), -1}; }},
    {"Molvedari's unit from the unit", "molvedari", false,
     [](W& w) {
         // The same kind of move as from the leader's menu, but opened from the unit's card, so
         // both ways must carry the unit's slot.
         Leader(w, "BRANNOC_MOLVEDARI");
         Lay(w, "WARRIORS", 1);
         return InPlayOf(w, 0, "WARRIORS");
     },
     Any, [](W& w) { return OpponentMove{Move::MOLVEDARI_BUILD, w.SlotOf("WARRIORS"), -1}; }},
    {"a lab with Uskavel", "build_uskavel", false,
     [](W& w) {
         Leader(w, "USKAVEL");
         Lay(w, "PHILOSOPHY", 1);
         return InPlayOf(w, 0, "PHILOSOPHY");
     },
     Plain, [](W& w) { return OpponentMove{Move::USKAVEL_BUILD, w.SlotOf("PHILOSOPHY"), -1}; }},
    {"a farm upgraded", "upgrade", false,
     [](W& w) {
         // Here the menu belongs to the card that is upgraded. The next row opens the card
         // upgraded to, and both must send the same value, since UpgradeValue takes source and
         // target and not the opened card.
         Lay(w, "AGRICULTURE", 1);
         Lay(w, "IRRIGATION", 0);
         return InPlayOf(w, 0, "AGRICULTURE");
     },
     Plain, [](W& w) { return OpponentMove{Move::UPGRADE, UpgradeValue(w, "AGRICULTURE", "IRRIGATION"), -1}; }},
    {"a farm upgraded with efficient upgrade", "upgrade", false,
     [](W& w) {
         // Held at index 0, which the expected move gives as its second value next to the
         // unchanged upgrade value.
         w.InHand(0, "EFFICIENT_UPGRADE");
         Lay(w, "AGRICULTURE", 1);
         Lay(w, "IRRIGATION", 0);
         return InPlayOf(w, 0, "IRRIGATION");
     },
     WithFirstHandCard,
     [](W& w) { return OpponentMove{Move::UPGRADE, UpgradeValue(w, "AGRICULTURE", "IRRIGATION"), 0}; }},
    {"a unit upgraded", "upgrade", false,
     [](W& w) {
         Lay(w, "WARRIORS", 1);
         Lay(w, "SWORDSMEN", 0);
         return InPlayOf(w, 0, "SWORDSMEN");
     },
     Any, [](W& w) { return OpponentMove{Move::UPGRADE, UpgradeValue(w, "WARRIORS", "SWORDSMEN"), -1}; }},
    {"a lab upgraded with Uskavel", "upgrade_uskavel", false,
     [](W& w) {
         Leader(w, "USKAVEL");
         Lay(w, "PHILOSOPHY", 1);
         Lay(w, "NATURAL_SCIENCE", 0);
         return InPlayOf(w, 0, "PHILOSOPHY");
     },
     Plain,
     [](W& w) {
         return OpponentMove{Move::USKAVEL_UPGRADE, UpgradeValue(w, "PHILOSOPHY", "NATURAL_SCIENCE"), -1};
     }},
    {"a mine destroyed", "destroy", false, [](W& w) { Lay(w, "BRONZE", 1); return InPlayOf(w, 0, "BRONZE"); }, Any,
     [](W& w) { return OpponentMove{Move::DESTROY, w.SlotOf("BRONZE"), -1}; }},
    {"a unit disbanded", "destroy", false, [](W& w) { Lay(w, "WARRIORS", 1); return InPlayOf(w, 0, "WARRIORS"); },
     Any, [](W& w) { return OpponentMove{Move::DESTROY, w.SlotOf("WARRIORS"), -1}; }},

    // Action cards in hand.
    {"science", "play_action", false, [](W& w) { return InHandOf(w, "REVOLUTIONARY_IDEA"); }, Any,
     [](W&) { return OpponentMove{Move::PLAY_BOOSTER_CARD, 0, 0}; }},
    {"reserves taken as food", "play_action", false,
     [](W& w) {
         // Moves Reserves to index 1. The expected pair 1, 1 is the choice of food followed by
         // that hand index.
         w.InHand(0, "PHILOSOPHY");
         return InHandOf(w, "RESERVES");
     },
     [](W&, const B& b) { return b.value == 1; }, [](W&) { return OpponentMove{Move::PLAY_BOOSTER_CARD, 1, 1}; }},
    {"frugality", "population", false, [](W& w) { return InHandOf(w, "FRUGALITY"); }, Any,
     [](W&) { return OpponentMove{Move::RAISE_POPULATION, 0, 0}; }},
    {"rich land on a mine", "build", false,
     [](W& w) {
         // Opened from the hand, the action card lists possible targets, so the pick goes by the
         // building and the move names that building's slot.
         Lay(w, "BRONZE", 1);
         return InHandOf(w, "RICH_LAND");
     },
     [](W& w, const B& b) { return b.card == w.Civil("BRONZE"); },
     [](W& w) { return OpponentMove{Move::BUILD, w.SlotOf("BRONZE"), 0}; }},
    {"urban growth on a library with Uskavel", "build_uskavel", false,
     [](W& w) {
         // With this leader the same urban growth card must lead to the build_uskavel button and
         // to the opponent's own move code for it.
         Leader(w, "USKAVEL");
         Lay(w, "PRINTING_PRESS", 0);
         return InHandOf(w, "URBAN_GROWTH_1");
     },
     [](W& w, const B& b) { return b.card == w.Civil("PRINTING_PRESS"); },
     [](W& w) { return OpponentMove{Move::USKAVEL_BUILD, w.SlotOf("PRINTING_PRESS"), 0}; }},
    {"efficient upgrade of a temple", "upgrade", false,
     [](W& w) {
         // An upgrade button carries two cards. The pick goes by the second, the target, while the
         // worker stands on the first.
         Lay(w, "RELIGION", 1);
         Lay(w, "ORGANISED_FAITH", 0);
         return InHandOf(w, "EFFICIENT_UPGRADE");
     },
     [](W& w, const B& b) { return b.secondCard == w.Civil("ORGANISED_FAITH"); },
     [](W& w) { return OpponentMove{Move::UPGRADE, UpgradeValue(w, "RELIGION", "ORGANISED_FAITH"), 0}; }},
    {"urban growth upgrading a lab with Uskavel", "upgrade_uskavel", false,
     [](W& w) {
         Leader(w, "USKAVEL");
         Lay(w, "PHILOSOPHY", 1);
         Lay(w, "NATURAL_SCIENCE", 0);
         return InHandOf(w, "URBAN_GROWTH_1");
     },
     Any,
     [](W& w) { return OpponentMove{Move::USKAVEL_UPGRADE, UpgradeValue(w, "PHILOSOPHY", "NATURAL_SCIENCE"), 0}; }},
    {"breakthrough to a lab", "develop", false,
     [](W& w) {
         // The technology is at index 0 and Breakthrough at 1, giving the pair 0, 1. The
         // breakthrough rows below keep this layout, so their moves differ only in the code.
         w.InHand(0, "NATURAL_SCIENCE");
         return InHandOf(w, "BREAKTHROUGH");
     },
     Any, [](W&) { return OpponentMove{Move::PLAY_TECH, 0, 1}; }},
    {"breakthrough by revolution", "revolution", false,
     [](W& w) {
         w.InHand(0, "MONARCHY");
         return InHandOf(w, "BREAKTHROUGH");
     },
     Any, [](W&) { return OpponentMove{Move::DO_REVOLUTION, 0, 1}; }},
    {"breakthrough with Uskavel", "develop_uskavel", false,
     [](W& w) {
         Leader(w, "USKAVEL");
         w.InHand(0, "NATURAL_SCIENCE");
         return InHandOf(w, "BREAKTHROUGH");
     },
     Any, [](W&) { return OpponentMove{Move::USKAVEL_PLAY_TECH, 0, 1}; }},
    {"breakthrough with Wennick", "develop-wennick", false,
     [](W& w) {
         // The Wennick ids are joined with a hyphen and the Uskavel ones with an underscore;
         // TapAndCompare matches ids exactly, so the spelling has to be kept.
         Leader(w, "DALMO_WENNICK");
         w.InHand(0, "NATURAL_SCIENCE");
         return InHandOf(w, "BREAKTHROUGH");
     },
     Any, [](W&) { return OpponentMove{Move::WENNICK_PLAY_TECH, 0, 1}; }},
    {"breakthrough by revolution with Wennick", "revolution-wennick", false,
     [](W& w) {
         Leader(w, "DALMO_WENNICK");
         w.InHand(0, "MONARCHY");
         return InHandOf(w, "BREAKTHROUGH");
     },
     Any, [](W&) { return OpponentMove{Move::WENNICK_DO_REVOLUTION, 0, 1}; }},
};

// A board of seat 0 with enough of everything that no button is disabled
// by its price.
void Prepare(CardPlayWorld& world, bool politics) {
    // Moves aimed at another seat read this index, so it is set before any row lays out its board.
    for (size_t i = 0; i < world.players.size(); ++i)
        world.players[i]->SetSeatIndex(int(i));
    if (politics)
        world.PoliticsPhase();
    VURN::PlayerImage& image = world.Image();
    // These amounts are written before the row's open function runs, so a row can still override
    // them.
    image.resources = 30;
    image.food = 30;
    image.sciencePoints = 30;
    image.freeWorkers = 2;
    image.yellowBank = 4;
}

// The row's button taken from `menu`, tapped; what was sent against the
// opponent's event.
void TapAndCompare(CardPlayWorld& world, const VURN::ActionMenu& menu, const Row& row) {
    // Stays empty until a button has both the row's id and the approval of pick. The loop goes on
    // after that, so the failure message lists everything the menu offered.
    Brask::Ptr<VURN::ActionButton> button;
    std::string offered;
    for (const auto& each : menu.GetButtons()) {
        offered += "\n  " + Fields(*each);
        if (!button && each->id == row.id && row.pick(world, *each))
            button = each;
    }
    ASSERT_TRUE(button) << "no such " << row.id << " button among:" << offered;
    // Checked before the tap, so that a disabled button is reported with its reasons and not as an
    // event that failed to appear.
    ASSERT_FALSE(button->IsDisabled()) << Fields(*button) << ": " << button->GetAllDisableReasons().c_str();
    // Built before the tap, so that the opponent's move is worked out on the same untouched board
    // the menu was prepared from.
    Brask::Ptr<VURN::BaseGameEvent> expected = OpponentEvent(world, row.move(world), row.politics);
    ASSERT_TRUE(expected) << "the opponent has no event for this move";
    ASSERT_TRUE(world.Tap(*button));
    // AsSent brings the expected event into the same form as the recorded one, so the comparison
    // covers what travels and not object addresses.
    EXPECT_EQ(world.TakeSent(), world.AsSent({expected})) << Fields(*button);
}

TEST(MenuButtonEvents, EachMenuButtonSendsTheOpponentsEventForTheSameMove) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // A new world for each row, since rows change the leader, the hand and the slots, and
        // their hand indices count from an empty hand.
        CardPlayWorld world;
        Prepare(world, row.politics);
        const Opened opened = row.open(world);
        // A row whose open function yields no card would otherwise fail later, inside the menu.
        ASSERT_TRUE(opened.card);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(opened.card.get(), opened.owner, opened.index);
        TapAndCompare(world, *menu, row);
    }
}

// The event-playing button that the military card menu adds for an event
// or a territory of the hand, with the menu's hand index.
TEST(MenuButtonEvents, EventPlayingButtonsSendTheOpponentsEvent) {
    // Reuses Row for id, phase and move. Its open function only sets the leader here and returns
    // an empty Opened, because the button is made directly and not through a card's menu.
    struct Case {
        Row row;
        const char* card;
    };
    // With Farnwick as leader a territory gives the farnwick button and COLONIZE, while RATS gives
    // the event button and PREPARE_EVENT. Both moves carry the same index 1, so the cases are told
    // apart by id and code.
    const Case cases[] = {
        {{"an event", "event", true, [](W& w) { Leader(w, "BALTHEMAR_FARNWICK"); return Opened{}; }, Any,
          [](W&) { return OpponentMove{Move::PREPARE_EVENT, 1, -1}; }},
         "RATS"},
        {{"a territory played as an event", "event", true, [](W&) { return Opened{}; }, Any,
          [](W&) { return OpponentMove{Move::PREPARE_EVENT, 1, -1}; }},
         "FERTILE_TERRITORY_1"},
        {{"a territory colonised with Farnwick", "farnwick", true,
          [](W& w) { Leader(w, "BALTHEMAR_FARNWICK"); return Opened{}; }, Any,
          [](W&) { return OpponentMove{Move::COLONIZE, 1, -1}; }},
         "FERTILE_TERRITORY_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name);
        CardPlayWorld world;
        Prepare(world, true);
        c.row.open(world);
        // Fills index 0 so that the tested card is dealt to index 1, in agreement with the
        // cardIndex set below and the first value of the expected moves.
        world.Deal(0, "HISTORIC_TERRITORY_1");
        world.Deal(0, c.card);
        VURN::ActionMenu menu;
        // Set by hand before the button is prepared, since this test does not pass through
        // MenuFor, which would supply the index.
        menu.cardIndex = 1;
        menu.PrepareEventPlayingActionButton(world.Military(c.card), world.players[0].get(), &world.Image());
        TapAndCompare(world, menu, c.row);
    }
}

// The Louvre's button sends how many tokens it spends; the opponent spends
// one with the event kept for computer seats. Applied, a one-token button
// and the opponent's move leave the seat alike, for the older rules' single
// button and the newer rules' first one.
TEST(MenuButtonEvents, LouvreSpendsAsTheOpponentsTokenMove) {
    for (int version : {279, 280}) {
        SCOPED_TRACE(version);
        std::vector<std::string> seats;
        // The first pass taps the button, the second applies the opponent's move. Each gets its
        // own world with the same start, and their order fixes which entry of seats is which.
        for (bool opponent : {false, true}) {
            CardPlayWorld world;
            // As in the menu tests, the session is restarted with the wanted rules before the
            // image is filled.
            world.session->StartFromConfig(VURNTest::NewSessionConfig(version, 1234, nullptr, false));
            VURN::PlayerImage& image = world.Image();
            image.finishedWonders.push_back(world.Civil("LOUVRE"));
            image.louvreTokens = 2;
            Brask::Ptr<VURN::CivilCard> louvre = MenuTest::InPlay(world, 0, "LOUVRE");
            // Matches the louvreTokens of 2 in the model, so card and model agree on what can be
            // spent.
            for (int i = 0; i < 2; ++i)
                louvre->GetBlueTokens().push_back(Brask::Ptr<QOR::Token>(new QOR::Token()));
            Brask::Ptr<VURN::BaseGameEvent> event;
            if (opponent) {
                event = OpponentEvent(world, {Move::SPEND_LOUVRE_TOKEN, 0, -1}, false);
            } else {
                Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(louvre.get(), 0);
                ASSERT_FALSE(menu->GetButtons().empty());
                VURN::ActionButton& one = *menu->GetButtons()[0];
                ASSERT_STREQ(one.id.c_str(), "louvre");
                // Under both rules the first button spends one token, the only amount comparable
                // with the opponent's move.
                ASSERT_EQ(one.value, 1);
                ASSERT_FALSE(one.IsDisabled()) << one.GetAllDisableReasons().c_str();
                ASSERT_TRUE(world.Tap(one));
                ASSERT_EQ(world.log.events.size(), 1u);
                // Kept in a pointer of its own before TakeSent is called, so the event can still
                // be applied below whatever happens to the log.
                event = static_cast<VURN::BaseGameEvent*>(world.log.events[0].first.get());
                EXPECT_EQ(world.TakeSent(), world.AsSent({new VURN::EventUseLouvreN(world.players[0].get(), 1)}));
            }
            ASSERT_TRUE(event);
            // The opponent's event never went through a tap, so player and sender are filled in
            // for both passes alike before the event is applied.
            event->SetPlayer(world.players[0].get());
            event->SetSendingPlayerID(world.players[0]->GetID());
            world.state->Arrive(event);
            // Both ways must take exactly one of the two tokens; comparing the passes alone would
            // not notice if neither had spent any.
            EXPECT_EQ(image.louvreTokens, 1);
            // What a use of the Louvre may change (the rest of the model
            // holds this world's own card and seat addresses).
            seats.push_back("tokens " + std::to_string(image.louvreTokens) + " used " +
                            std::to_string(image.louvreUsed) + " resources " + std::to_string(image.resources) +
                            " food " + std::to_string(image.food) + " actions " +
                            std::to_string(image.civilActionsSpent) + "/" + std::to_string(image.militaryActionsSpent));
        }
        // Compares the button's result with the opponent's. The assertions above leave the test on
        // failure, so both entries exist when this line is reached.
        EXPECT_EQ(seats[0], seats[1]) << "the button and the opponent's move spend alike";
    }
}

} // namespace
