// Cards played by the pointer that need one more question: a technology
// with a breakthrough card or a second way, a leader whose predecessor
// changes the play, an event or territory whose next event is known. The
// menu is shown instead of sending; its answer sends what the computer
// opponent sends for the same move; "cancel" sends nothing; a game without
// a person on this screen sends the plain event at once.
#include "CardPlayWorld.h"

#include "VURNAIMoveEvents.h"
#include "VURNEventBoard.h"
#include "VURNGameEventsMilitary.h"

#include <functional>

namespace {

using CardPlayTest::CardPlayWorld;
using Move = VURN::AI::TurnDescription::Action;
using Event = Brask::Ptr<VURN::BaseGameEvent>;

Event OpponentEvent(CardPlayWorld& world, Move action, int a, int b = -1, bool politics = false) {
    Brask::Ptr<VURN::AI::TurnDescription> move(new VURN::AI::TurnDescription(nullptr, action, a, b, false));
    VURN::Player* seat = world.players[0].get();
    VURN::BaseGameEvent* event =
        politics ? VURN::AIMoveEvents::Politics(seat, *seat->GetPlayerImage(), world.session.get(), *move, nullptr)
                 : VURN::AIMoveEvents::Action(seat, *seat->GetPlayerImage(), world.session.get(), *move);
    EXPECT_NE(event, nullptr);
    return Event(event);
}

// A card of the catalogue on top of the current events (the next to be revealed).
Brask::Ptr<VURN::MilitaryCard> NextEvent(CardPlayWorld& world, const char* id) {
    Brask::Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(world.Military(id)));
    world.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(card.get(), false);
    return card;
}

struct Play {
    const char* name;
    // Sets the seat up (two civil actions unspent unless it says otherwise)
    // and deals the played card last; answers it.
    std::function<Brask::Ptr<VURN::MyCard>(CardPlayWorld&)> arrange;
    // The answer tapped: the button's id and, where several share it, which.
    const char* answer;
    std::function<bool(const VURN::ActionButton&)> which;
    std::function<Event(CardPlayWorld&)> expected;
};

Brask::Ptr<VURN::MyCard> Civil(CardPlayWorld& world, const char* id) {
    return Brask::Ptr<VURN::MyCard>(world.InHand(0, id).get());
}

Brask::Ptr<VURN::MyCard> Military(CardPlayWorld& world, const char* id) {
    return Brask::Ptr<VURN::MyCard>(world.Deal(0, id).get());
}

const Play kPlays[] = {
    {"a government by revolution with a breakthrough card",
     [](CardPlayWorld& w) {
         w.Image().sciencePoints = 20;
         w.InHand(0, "BREAKTHROUGH_1");
         return Civil(w, "MONARCHY");
     },
     "revolution", [](const VURN::ActionButton& b) { return b.actionHandIndex == 0; },
     [](CardPlayWorld& w) { return OpponentEvent(w, Move::DO_REVOLUTION, 1, 0); }},
    {"a technology the leader DALMO_WENNICK's way",
     [](CardPlayWorld& w) {
         w.Image().sciencePoints = 20;
         w.Image().resources = 5;
         w.Image().leader = w.Civil("DALMO_WENNICK");
         return Civil(w, "IRRIGATION");
     },
     "develop-wennick", [](const VURN::ActionButton&) { return true; },
     [](CardPlayWorld& w) { return OpponentEvent(w, Move::WENNICK_PLAY_TECH, 0); }},
    {"a leader after PANDRO, who stays as a wonder",
     [](CardPlayWorld& w) {
         w.Image().leader = w.Civil("PANDRO");
         w.Image().finishedWonders = {w.Civil("PYRAMIDS"), w.Civil("COLOSSUS")};
         return Civil(w, "VORPELIUS");
     },
     "play_leader", [](const VURN::ActionButton& b) { return b.secondCard && b.secondCard->GetIdentifier() == "COLOSSUS"; },
     [](CardPlayWorld& w) { return OpponentEvent(w, Move::PLAY_LEADER, 0, 1); }},
    {"a leader paid with SELIVORUS's military action",
     [](CardPlayWorld& w) {
         VURN::PlayerImage& image = w.Image();
         image.leader = w.Civil("SELIVORUS");
         image.militaryActions = 2;
         image.civilActions = 2;
         image.civilActionsSpent = 1;
         return Civil(w, "VORPELIUS");
     },
     "play_leader", [](const VURN::ActionButton& b) { return b.option; },
     [](CardPlayWorld& w) {
         return Event(new VURN::EventPlayLeader(w.players[0].get(), w.Civil("VORPELIUS"), true, nullptr));
     }},
    {"an event played while the next event is known",
     [](CardPlayWorld& w) {
         w.PoliticsPhase();
         w.players[0]->AddToMyMilEventsInPreparedDecks(NextEvent(w, "RATS"));
         return Military(w, "PESTILENCE");
     },
     "event", [](const VURN::ActionButton&) { return true; },
     [](CardPlayWorld& w) { return OpponentEvent(w, Move::PREPARE_EVENT, 0, -1, true); }},
    {"a territory settled with BALTHEMAR_FARNWICK",
     [](CardPlayWorld& w) {
         w.PoliticsPhase();
         w.Image().leader = w.Civil("BALTHEMAR_FARNWICK");
         return Military(w, "FERTILE_TERRITORY_1");
     },
     "farnwick", [](const VURN::ActionButton&) { return true; },
     [](CardPlayWorld& w) { return OpponentEvent(w, Move::COLONIZE, 0, -1, true); }},
};

Brask::Ptr<VURN::MyCard> Arrange(CardPlayWorld& world,
                                 const std::function<Brask::Ptr<VURN::MyCard>(CardPlayWorld&)>& arrange) {
    world.Image().civilActions = 2;
    world.Image().civilActionsSpent = 0;
    return arrange(world);
}

// The card double-tapped in its hand, as a person plays it.
void DoubleTapInHand(CardPlayWorld& world, VURN::MyCard& card) {
    world.players[0]->GetHandManager()->ArrangeHands(false, false);
    CardPlayWorld::Touchable(card);
    world.Ticks(60); // the hand's arrangement animates
    world.DoubleTap(CardPlayWorld::Centre(card));
    // The interface refresh the running state makes after a play (this
    // world's state leaves it to the test): the shown menu takes taps.
    world.scene->SetGenericUI();
    world.Ticks(2);
}

// A finger's tap on the button where the menu shows it.
void TapOnScreen(CardPlayWorld& world, VURN::ActionButton& button) {
    const CIwFVec2 at = CardPlayWorld::Centre(button);
    world.Touch(at, Brask::TouchPoint::TOUCH_PRESSED);
    world.Tick(30);
    world.Touch(at, Brask::TouchPoint::TOUCH_RELEASED);
    world.Ticks(30);
}

VURN::ActionButton* Find(VURN::ActionMenu* menu, const char* id,
                         const std::function<bool(const VURN::ActionButton&)>& which) {
    for (const auto& button : menu ? menu->GetButtons() : std::vector<Brask::Ptr<VURN::ActionButton>>{})
        if (button->id == id && which(*button))
            return button.get();
    return nullptr;
}

TEST(CardPlayDecisions, AskedOnScreenAndAnsweredWithTheOpponentsEvent) {
    for (const Play& play : kPlays) {
        SCOPED_TRACE(play.name);
        CardPlayWorld world;
        Brask::Ptr<VURN::MyCard> card = Arrange(world, play.arrange);
        const Event expected = play.expected(world);
        DoubleTapInHand(world, *card);
        EXPECT_TRUE(world.TakeSent().empty()) << "nothing leaves before the answer";
        VURN::ActionMenu* menu = world.scene->GetDecisionMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->IsVisible());
        VURN::ActionButton* answer = Find(menu, play.answer, play.which);
        ASSERT_NE(answer, nullptr);
        EXPECT_FALSE(answer->IsDisabled()) << answer->GetAllDisableReasons().c_str();
        TapOnScreen(world, *answer);
        EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
        EXPECT_EQ(world.state->GetPendingEvent(), nullptr);
    }
}

TEST(CardPlayDecisions, CancelSendsNothingAndTheCardStaysInHand) {
    for (const Play& play : kPlays) {
        SCOPED_TRACE(play.name);
        CardPlayWorld world;
        Brask::Ptr<VURN::MyCard> card = Arrange(world, play.arrange);
        DoubleTapInHand(world, *card);
        VURN::ActionButton* cancel =
            Find(world.scene->GetDecisionMenu(), "cancel", [](const VURN::ActionButton&) { return true; });
        ASSERT_NE(cancel, nullptr);
        TapOnScreen(world, *cancel);
        world.Ticks(30);
        EXPECT_TRUE(world.TakeSent().empty());
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
        EXPECT_EQ(world.state->GetPendingEvent(), nullptr);
        EXPECT_EQ(card->GetStatus(), VURN::MyCard::CSInHand);
    }
}

// Where nobody on this screen would answer, the play sends its plain event.
TEST(CardPlayDecisions, GameWithoutAScreenSendsThePlainEventAtOnce) {
    struct Case {
        const char* name;
        std::function<Brask::Ptr<VURN::MyCard>(CardPlayWorld&)> arrange;
        std::function<Event(CardPlayWorld&)> plain;
    } cases[] = {
        {"a government with a breakthrough card", kPlays[0].arrange,
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::PLAY_TECH, 1); }},
        {"a leader after PANDRO", kPlays[2].arrange,
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::PLAY_LEADER, 0); }},
        {"an event while the next is known", kPlays[4].arrange,
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::PREPARE_EVENT, 0, -1, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        Brask::Ptr<VURN::MyCard> card = Arrange(world, c.arrange);
        const Event plain = c.plain(world);
        world.game->SetHeadless(true);
        DoubleTapInHand(world, *card);
        EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
        EXPECT_EQ(world.TakeSent(), world.AsSent({plain}));
    }
}

} // namespace
