// Edit mode: a card of the card row or of a hand turned into another
// definition, tokens put on or taken off a card in play, a seat's counters
// changed. Each edit reads only its event, and leaves no count below zero.
#include "SeatWorld.h"
#include "VURNCivilCard.h"
#include "VURNEvents.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"

#include <string>
#include <vector>

using Brask::Ptr;
using VURN::Civil;
using VURN::CivilCard;
using VURN::GameSession;
using VURN::Military;
using VURN::MilitaryCard;
using VURN::MyCard;

namespace {

// A seat world with one added seat and the politics-and-actions state installed. Tests change the
// rules image directly, send one event through Apply and then compare image, cards and board.
class EditWorld : public SeatTest::SeatWorld {
public:
    EditWorld() : seat(AddSeat(2)) {
        game->SetEditMode(true);
        // The world keeps its own Ptr to the state, because Apply and some tests call it directly
        // instead of going through the session.
        state = new GameSession::PoliticsAndActions(scene.get());
        session->SetState(Ptr<QOR::State>(state.get()), false);
    }
    // A card of the civil definition at `index` in the row's slot.
    Ptr<CivilCard> RowCard(int slot, size_t index) {
        // The two numbers are unrelated: index picks the definition in the loader's list, slot the
        // place in the row. Edits step through that list, so the index also fixes the expected
        // result, for example 3 becomes 4 after operation 1.
        Ptr<CivilCard> card(new CivilCard(loader->GetCivils()[index]));
        session->GetCardRow()->PutCardToSlotByIndex(card, slot);
        return card;
    }
    // Compares addresses, not contents: a card matches only if it points at the loader's own
    // definition object. A result of -1 can equal no expected index, so a foreign definition fails
    // the test.
    template <typename Definition>
    static int IndexIn(const std::vector<Ptr<Definition>>& all, const Definition* definition) {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].get() == definition)
                return (int)i;
        return -1;
    }
    // Sent as the value editor sends it; the state applies it.
    void Apply(VURN::BaseGameEvent* event) {
        event->SetPlayer(&seat);
        // The sender is the added seat in every test. The online cases rely on this and vary only
        // which player the session takes for its own.
        event->SetSendingPlayerID(seat.GetID());
        // The Ptr takes over the event passed as a bare pointer, so callers hand in a new one each
        // time and must not use it afterwards.
        state->ProcessGameEvent(Ptr<QOR::BaseGameEvent>(event));
    }
    void EditRow(int slot, int operation) {
        // A card of the row belongs to nobody, hence the empty player id; the slot alone names it.
        // The letter picks the civil or the military kind.
        Apply(new VURN::EventEditCard(slot, MyCard::CSInCardRow, Brask::PlayerID(), operation, 'c'));
    }

    VURN::Player& seat;
    Ptr<GameSession::PoliticsAndActions> state;
};

// The first index after `from` whose general type differs; 0 when none.
int NextOtherType(const std::vector<Ptr<Civil>>& all, int from) {
    // Looks forward only and does not wrap. Falling back to 0 matches the rule for a jump that
    // runs off the end of the list.
    for (int i = from + 1; i < (int)all.size(); ++i)
        if (all[(size_t)i]->GetGeneralCivilCardType() != all[(size_t)from]->GetGeneralCivilCardType())
            return i;
    return 0;
}

TEST(EditMode, CardEditsStepAndJumpThroughTheDefinitionsAndWrapRound) {
    EditWorld world;
    const auto& all = world.loader->GetCivils();
    const int last = (int)all.size() - 1;
    auto type = [&](int i) { return all[(size_t)i]->GetGeneralCivilCardType(); };
    // The start of the last definitions' run of one type, and the last
    // definition of another type than the first.
    int runStart = last;
    // Both loops stop at 0 at the latest. For types A B B A A the last index is 4: this one walks
    // back to 3, the start of the closing run, and the next one to 2, the last type other than A.
    // A forward jump from 3 then expects 0, a backward jump from 0 expects 2.
    while (runStart > 0 && type(runStart - 1) == type(last))
        --runStart;
    int otherFromEnd = last;
    while (otherFromEnd > 0 && type(otherFromEnd) == type(0))
        --otherFromEnd;
    ASSERT_GT(otherFromEnd, 0) << "the catalogue holds more than one type";
    struct Case {
        const char* name;
        int from, operation, expected;
    };
    const Case cases[] = {
        {"1 on the last gives the first", last, 1, 0},
        {"-1 on the first gives the last", 0, -1, last},
        {"1 in the middle", 3, 1, 4},
        {"2 jumps to the next type", 0, 2, NextOtherType(all, 0)},
        {"2 over a run of one type up to the end gives 0", runStart, 2, 0},
        {"-2 on the first scans from the end", 0, -2, otherFromEnd},
        {"an unknown operation gives the last", 5, 7, last},
    };
    // All cases share one world and slot 0, so the card has to leave the row at the end of each
    // pass.
    for (const Case& c : cases) {
        Ptr<CivilCard> card = world.RowCard(0, (size_t)c.from);
        world.EditRow(0, c.operation);
        EXPECT_EQ(EditWorld::IndexIn(all, card->GetCivil()), c.expected) << c.name;
        // The row keeps its own image beside the card object, and an edit has to change both. The
        // card itself is not replaced; it only points at another definition.
        EXPECT_EQ(world.session->GetCardRow()->GetCardRowImage()->GetCivil(0), card->GetCivil())
            << c.name << ": the row's picture follows";
        world.session->GetCardRow()->RemoveCardFromSlot(card);
    }
    EXPECT_TRUE(world.seat.GetPlayerImage()->civilHand.empty()) << "no hand changes";
    // The test never calls LoadCardsForEdit itself, so the pictures must have been loaded along
    // the way.
    EXPECT_TRUE(world.state->AreCardsForEditLoaded());
}

TEST(EditMode, AHandCardAndItsRulesEntryTakeTheNewDefinitionTogether) {
    EditWorld world;
    VURN::HandManager* hands = world.seat.GetHandManager();
    ASSERT_NE(hands, nullptr);
    VURN::PlayerImage& image = *world.seat.GetPlayerImage();
    const auto& civils = world.loader->GetCivils();
    const auto& militaries = world.loader->GetMilitaries();
    // Definitions 2 and 6 become hand positions 0 and 1. Each goes into the hand manager and the
    // rules image in the same order, because one index in the event addresses both.
    for (size_t i : {2u, 6u}) {
        Ptr<CivilCard> card(new CivilCard(civils[i]));
        hands->AddCivilCard(card.get());
        image.AddCivilToHand(civils[i].get(), false, -1);
    }
    Ptr<MilitaryCard> military(new MilitaryCard(militaries[4].get()));
    hands->AddMilitaryCard(military.get());
    image.militaryHand.emplace_back(militaries[4].get());

    const Brask::PlayerID owner = world.seat.GetID();
    // The index counts within the hand of the given kind: position 1 steps back from definition 6
    // to 5, and the military card at 0 steps forward from 4 to 5.
    world.Apply(new VURN::EventEditCard(1, MyCard::CSInHand, owner, -1, 'c'));
    world.Apply(new VURN::EventEditCard(0, MyCard::CSInHand, owner, 1, 'm'));
    EXPECT_EQ(hands->GetCivilCardOnIndex(1)->GetCivil(), civils[5].get());
    EXPECT_EQ(image.civilHand[1]->civil, civils[5].get());
    EXPECT_EQ(image.civilHand[0]->civil, civils[2].get()) << "the other card stays";
    EXPECT_EQ(hands->GetMilitaryCardOnIndex(0)->GetMilitary(), militaries[5].get());
    EXPECT_EQ(image.militaryHand[0].military, militaries[5].get());

    // No card at the index, a military card of the row, a seat not in the game: nothing.
    world.Apply(new VURN::EventEditCard(4, MyCard::CSInHand, owner, 1, 'c'));
    world.Apply(new VURN::EventEditCard(0, MyCard::CSInCardRow, owner, 1, 'm'));
    world.Apply(new VURN::EventEditCard(0, MyCard::CSInHand, Brask::PlayerID(77), 1, 'm'));
    // Had either military event been applied to this card, it would have moved on to definition 6.
    // The unchanged hand size shows that the index past the end added no entry.
    EXPECT_EQ(hands->GetMilitaryCardOnIndex(0)->GetMilitary(), militaries[5].get());
    EXPECT_EQ(image.civilHand.size(), 2u);
}

TEST(EditMode, TheCardPicturesOfLaterAgesLoadOncePerState) {
    // Only atlases with a number above the current age are loaded: at age 2 that is number 3 but
    // not 2, and at age 3 none is left.
    struct Case {
        int age;
        std::vector<const char*> loaded, notLoaded;
    };
    const Case cases[] = {
        {0, {"Atlases/civil1.jpg", "Atlases/military2.png", "Atlases/buildings3.png"}, {}},
        {2, {"Atlases/civil3.jpg", "Atlases/military3.png"}, {"Atlases/civil2.jpg"}},
        {3, {}, {"Atlases/civil3.jpg", "Atlases/military3.png", "Atlases/buildings3.png"}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world, since both the loaded flag and the registered atlases
        // would carry over.
        EditWorld world;
        // The age must be set before the load, which decides by it what to fetch.
        world.session->SetCurrentAge(c.age);
        world.state->LoadCardsForEdit();
        auto registered = [&](const char* path) {
            return world.resources.Get(Brask::ResourceManager::Hash(path), path) != nullptr;
        };
        for (const char* path : c.loaded)
            EXPECT_TRUE(registered(path)) << c.age << " " << path;
        for (const char* path : c.notLoaded)
            EXPECT_FALSE(registered(path)) << c.age << " " << path;
        // The flag is set at age 3 too, where none of the listed atlases was loaded: it says the
        // load was done, not that it found something.
        EXPECT_TRUE(world.state->AreCardsForEditLoaded());
    }
}

// The seat's banks hold `yellow` and `blue` tokens, on the board as in the rules model.
void FillBanks(EditWorld& world, int yellow, int blue) {
    // The image is written first because the two board updates read their counts from it.
    VURN::PlayerImage& image = *world.seat.GetPlayerImage();
    image.yellowBank = yellow;
    image.blueBank = blue;
    world.seat.DoUpdateYellowTokenBankByImage();
    world.seat.DoUpdateBlueTokenBankByImage();
}

TEST(EditMode, CountersChangeOnlyWithinWhatTheBanksHold) {
    // Two rules for a change that is too large: population and the yellow bank refuse it whole,
    // while culture and the blue bank go down to 0. Taking 4 from a yellow bank of 3 leaves 3, but
    // taking 9 from a culture of 4 leaves 0. New population moves tokens, so 2 more workers turn a
    // bank of 3 into 1.
    struct Case {
        const char* name;
        char kind;
        int amount;
        int yellowBank, freeWorkers, blueBank, culture; // afterwards
    };
    // Before: yellow bank 3, no idle worker, blue bank 2, culture 4.
    const Case cases[] = {
        {"population from the yellow bank", 'w', 2, 1, 2, 2, 4},
        {"population larger than the yellow bank", 'w', 4, 3, 0, 2, 4},
        {"no idle worker to take back", 'w', -1, 3, 0, 2, 4},
        {"the yellow bank grows", 'y', 2, 5, 0, 2, 4},
        {"the yellow bank may empty", 'y', -3, 0, 0, 2, 4},
        {"the yellow bank never goes below 0", 'y', -4, 3, 0, 2, 4},
        {"the blue bank grows", 'b', 3, 3, 0, 5, 4},
        {"the blue bank takes what it lacks off the buildings, down to 0", 'b', -3, 3, 0, 0, 4},
        {"culture stops at 0", 'c', -9, 3, 0, 2, 0},
        {"an unknown kind", 'q', 5, 3, 0, 2, 4},
    };
    for (const Case& c : cases) {
        // A new world per row keeps the start values the same, whatever the row before changed.
        EditWorld world;
        FillBanks(world, 3, 2);
        VURN::PlayerImage& image = *world.seat.GetPlayerImage();
        image.culturePoints = 4;
        image.freeWorkers = 0;
        world.Apply(new VURN::EventEditValues(world.seat.GetID(), c.amount, c.kind));
        EXPECT_EQ(image.yellowBank, c.yellowBank) << c.name;
        EXPECT_EQ(image.freeWorkers, c.freeWorkers) << c.name;
        EXPECT_EQ(image.blueBank, c.blueBank) << c.name;
        EXPECT_EQ(image.culturePoints, c.culture) << c.name;
        EXPECT_EQ(world.players[0]->GetPlayerImage()->yellowBank, 0) << c.name << ": only the owner changes";
    }
}

TEST(EditMode, ABlueBankEditTakesWhatTheBankLacksOffTheMines) {
    EditWorld world;
    VURN::PlayerImage& image = *world.seat.GetPlayerImage();
    // Two in the bank and one on the mine make exactly the three that the edit takes, so both must
    // end at 0. In the counters test nothing was put on a building, and the same edit only emptied
    // the bank.
    FillBanks(world, 0, 2);
    Civil* bronze = world.loader->TouchCertainCivil("BRONZE");
    ASSERT_TRUE(bronze && bronze->IsMine());
    image.DevelopTech(bronze);
    VURN::TechSlot* mine = image.GetCorrespondingSlot(bronze);
    ASSERT_NE(mine, nullptr);
    mine->workers = 1;
    mine->blueTokens = 1;
    world.Apply(new VURN::EventEditValues(world.seat.GetID(), -3, 'b'));
    EXPECT_EQ(image.blueBank, 0);
    EXPECT_EQ(mine->blueTokens, 0) << "the bank held 2 of the 3";
}

TEST(EditMode, TokensGoOntoATechnologyInPlayOnlyFromWhatTheBankHolds) {
    // Tokens move between card and bank, so their sum stays the same: one worker more turns 1 and
    // 2 into 2 and 1. A request the source cannot cover is dropped whole; 3 workers from a bank of
    // 2 do not become 2.
    struct Case {
        const char* name;
        int card; // 0 BRONZE, 1 IRON, -1 an identifier no card has
        char kind;
        int amount;
        int workers, blueTokens, yellowBank, blueBank; // afterwards
    };
    // Before: BRONZE in play with one worker and no blue token, IRON not in
    // play; yellow bank 2, blue bank 1.
    const Case cases[] = {
        {"a worker from the bank", 0, 'y', 1, 2, 0, 1, 1},
        {"a worker back to the bank", 0, 'y', -1, 0, 0, 3, 1},
        {"a blue token from the bank", 0, 'b', 1, 1, 1, 2, 0},
        {"no blue token on the card to take", 0, 'b', -1, 1, 0, 2, 1},
        {"more workers than the bank holds", 0, 'y', 3, 1, 0, 2, 1},
        {"a technology not in play", 1, 'y', 1, 1, 0, 2, 1},
        {"an unknown card", -1, 'y', 1, 1, 0, 2, 1},
    };
    for (const Case& c : cases) {
        EditWorld world;
        VURN::PlayerImage& image = *world.seat.GetPlayerImage();
        FillBanks(world, 2, 1);
        Civil* bronze = world.loader->TouchCertainCivil("BRONZE");
        image.DevelopTech(bronze);
        VURN::TechSlot* slot = image.GetCorrespondingSlot(bronze);
        ASSERT_NE(slot, nullptr);
        slot->workers = 1;
        std::vector<Ptr<CivilCard>> cards;
        // Both cards are registered, so the IRON row fails for want of a developed technology and
        // not because the card cannot be found. That second failure has its own row with index -1.
        for (const char* id : {"BRONZE", "IRON"}) {
            cards.emplace_back(new CivilCard(world.loader->TouchCertainCivil(id)));
            world.session->GetCardManager()->AddCard(cards.back().get());
        }
        // The slot's worker count was set directly in the image, which puts nothing on the card.
        // Without this token the card would start one short of the image and the later counts
        // could not agree.
        cards[0]->PutYellowToken(Ptr<QOR::Token>(new QOR::Token()));

        // The registry's key: the seat's own starting cards hold the plain identifiers.
        const Brask::String key = c.card < 0 ? Brask::String("NO_SUCH_CARD") : cards[(size_t)c.card]->GetIDString();
        world.Apply(new VURN::EventEditCubes(key, world.seat.GetID(), c.amount, c.kind));
        // These checks look at BRONZE in every row, also where the event names IRON or no card, so
        // a refused edit must not land on the technology in play.
        EXPECT_EQ(slot->workers, c.workers) << c.name;
        EXPECT_EQ(slot->blueTokens, c.blueTokens) << c.name;
        EXPECT_EQ(image.yellowBank, c.yellowBank) << c.name;
        EXPECT_EQ(image.blueBank, c.blueBank) << c.name;
        EXPECT_EQ(cards[0]->GetYellowTokensCount(), c.workers) << c.name << ": the card shows the workers";
        EXPECT_EQ(cards[0]->GetBlueTokensCount(), c.blueTokens) << c.name;
        // Holds for the refused edits as well: they must not leave card, board and image
        // disagreeing.
        EXPECT_EQ(world.session->GetConsistencyFailureCount(), 0) << c.name;
    }
}

// A replayed log must edit the cards the tester edited, whatever another
// screen shows in its detail area.
TEST(EditMode, TheEventNamesTheCardNotTheDetailArea) {
    EditWorld world;
    ASSERT_NE(world.scene->GetCardDetailArea(), nullptr);
    // Two cards in different slots with definitions far enough apart, 3 and 6, that a step on the
    // wrong one is seen: it would give 4 instead of 7.
    Ptr<CivilCard> shown = world.RowCard(0, 3);
    Ptr<CivilCard> named = world.RowCard(1, 6);
    world.scene->ShowCardDetail(Ptr<MyCard>(shown.get()));
    // Without a card in the detail area the test would pass without proving anything.
    ASSERT_TRUE(world.scene->IsCardDetailShown());
    world.EditRow(1, 1);
    EXPECT_EQ(named->GetCivil(), world.loader->GetCivils()[7].get());
    EXPECT_EQ(shown->GetCivil(), world.loader->GetCivils()[3].get()) << "the shown card stays";
}

// Edit mode is a switch of the device, not of the game: a saved game with
// edits replays them with the switch off. Online no device sends edits, so
// one from another device is dropped; the card changes only when taken.
TEST(EditMode, EditsApplyWithEditModeOffAndOnlineOnlyFromThisDevice) {
    // The last two rows differ only in the sender, so that alone decides online. Offline the
    // switch is off and the edit still applies.
    const struct {
        const char* name;
        bool online;
        bool sentHere;
        bool applied;
    } cases[] = {{"offline, edit mode off", false, true, true},
                 {"online, sent by this device", true, true, true},
                 {"online, sent by another device", true, false, false}};
    for (const auto& c : cases) {
        EditWorld world;
        VURN::Player& other = world.AddSeat(3, nullptr, false);
        // Undoes what the world's constructor switched on, so none of the rows owes its result to
        // edit mode.
        world.game->SetEditMode(false);
        world.session->SetOnline(c.online);
        // Apply always sends as world.seat. Making the other seat this device's player therefore
        // turns the same event into one from elsewhere.
        world.session->SetThisPlayer(c.sentHere ? &world.seat : &other);
        Ptr<CivilCard> card = world.RowCard(0, 3);
        world.EditRow(0, 1);
        // An applied edit moves the card from definition 3 to 4; a dropped one leaves it at 3.
        // Comparing with the start covers both outcomes in one line.
        EXPECT_EQ(card->GetCivil() != world.loader->GetCivils()[3].get(), c.applied) << c.name;
        // Clears the session's pointer to a seat before the world goes away at the end of the
        // pass.
        world.session->SetThisPlayer(nullptr);
    }
}

} // namespace
