// The reminder menus: which texts a pending action shows to the player
// concerned, to the other seats and to a spectator.
#include "DecisionWorld.h"

#include "VURNDeck.h"
#include "VURNUnresolvedAction.h"

namespace {

using DecisionTest::DecisionWorld;
using DecisionTest::Plain;
using DecisionTest::Str;
using Type = VURN::UnresolvedAction::Type;

// Fills a new menu with the reminder for action, taking the seat at index owner as the player
// concerned. The owner must be a real seat, since the index goes straight into world.players; a
// spectator is expressed through the session's local player instead, which the caller sets
// beforehand.
Brask::Ptr<VURN::ActionMenu> Remind(DecisionWorld& world, VURN::UnresolvedAction& action, int owner) {
    Brask::Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
    menu->PrepareActionMenuForReminder(&action, world.players[size_t(owner)].get());
    return menu;
}

// The letters after each key stand for its arguments, one letter each. An echoed text is the key
// followed by its arguments in parentheses, joined by a bar: "PP" gives
// "desc-reminder-war-other(P0|P1)", "P" gives one player, and an empty list leaves "()".
void EchoReminders(DecisionWorld& world) {
    MenuTest::UseEchoTexts(*world.game, {{"desc-reminder-war-you-attacker", "PP"},
                                         {"desc-reminder-war-you-defender", "PP"},
                                         {"desc-reminder-war-other", "PP"},
                                         {"desc-reminder-war-cont-you", "P"},
                                         {"desc-reminder-war-cont-other", "P"},
                                         {"desc-reminder-event-you", "P"},
                                         {"desc-reminder-event-immediate-you", "P"},
                                         {"desc-reminder-event-other", "P"},
                                         {"desc-reminder-event-immediate-other", "P"},
                                         {"desc-reminder-blue-shortage-other", "P"},
                                         {"desc-reminder-generic", "P"},
                                         {"desc-reminder-event-dev-of-planning", ""}});
}

// The war runs from seat 0 to seat 1 in every case and only the local seat changes. The attacker
// and the defender each get their own text, while a third seat and a spectator share one.
TEST(ReminderMenu, WarReadsByTheLocalSeatsSide) {
    struct Case {
        int local; // -1: spectating
        const char* description;
        const char* additional;
    } cases[] = {
        {0, "desc-reminder-war-you-attacker(P0|P1)", "desc-reminder-war-cont-you(P0)"},
        {1, "desc-reminder-war-you-defender(P0|P1)", "desc-reminder-war-cont-other(P0)"},
        {2, "desc-reminder-war-other(P0|P1)", "desc-reminder-war-cont-other(P0)"},
        {-1, "desc-reminder-war-other(P0|P1)", "desc-reminder-war-cont-other(P0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        DecisionWorld world(3);
        EchoReminders(world);
        // A null local player is how the session is told that nobody at this screen has a seat.
        world.session->SetThisPlayer(c.local < 0 ? nullptr : world.players[size_t(c.local)].get());
        VURN::UnresolvedAction war(VURN::UnresolvedAction::War, world.Military("WAR_OVER_CULTURE"),
                                   world.players[0].get(), world.players[1].get(), 0);
        // The owner stays seat 1 throughout, yet the additional text names P0 and turns to "you"
        // only for local seat 0. It therefore follows the war's first player, not the owner passed
        // in here.
        Brask::Ptr<VURN::ActionMenu> menu = Remind(world, war, 1);
        EXPECT_EQ(Plain(menu->GetDescription()), c.description);
        EXPECT_EQ(Plain(menu->GetAdditionalDescription()), c.additional);
        // A war reminder only informs, so it must not offer anything to press.
        EXPECT_TRUE(menu->GetButtons().empty());
    }
}

// Cases that differ only in politics expect the same text, which pins that the phase has no say.
// Owner 0 reads as "you" and owner 1 as "other", with the local seat left as the world sets it up.
TEST(ReminderMenu, EventTextFollowsTheSessionRuleOnlyNotThePhase) {
    struct Case {
        bool beforeTurn;
        bool politics;
        int owner;
        const char* description;
    } cases[] = {
        {true, false, 0, "desc-reminder-event-you(P0)"},
        {true, true, 0, "desc-reminder-event-you(P0)"},
        {false, false, 0, "desc-reminder-event-immediate-you(P0)"},
        {false, true, 0, "desc-reminder-event-immediate-you(P0)"},
        {true, false, 1, "desc-reminder-event-other(P1)"},
        {false, true, 1, "desc-reminder-event-immediate-other(P1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        DecisionWorld world;
        EchoReminders(world);
        // The rule is written into the config before the session starts from it, and the phase is
        // changed only afterwards, so that starting cannot undo it.
        world.session->GetSessionConfig()->areEventsResolvedBeforePlayerTurn = c.beforeTurn;
        world.session->StartFromConfig(Brask::Ptr<VURN::SessionConfig>(world.session->GetSessionConfig()));
        if (c.politics)
            world.PoliticsPhaseOf(0);
        VURN::UnresolvedAction event(VURN::UnresolvedAction::MilitaryCardDecision,
                                     world.Military("DEVELOPMENT_OF_SCIENCE"));
        EXPECT_EQ(Plain(Remind(world, event, c.owner)->GetDescription()), c.description);
    }
}

// Owner 0, who reads "you" in the event test, gets the "-other" text for a shortage.
// WonderBlueShortage does not share that text despite its name but falls to the generic one.
TEST(ReminderMenu, ShortageAndUnlistedTypesReadTheSameForEveryone) {
    struct Case {
        Type type;
        const char* description;
    } cases[] = {
        {VURN::UnresolvedAction::Shortage, "desc-reminder-blue-shortage-other(P0)"},
        {VURN::UnresolvedAction::WonderBlueShortage, "desc-reminder-generic(P0)"},
        {VURN::UnresolvedAction::EndOfGame, "desc-reminder-generic(P0)"},
        {VURN::UnresolvedAction::OlympicGames, "desc-reminder-generic(P0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        DecisionWorld world;
        EchoReminders(world);
        VURN::UnresolvedAction action(c.type, world.Military("DEVELOPMENT_OF_SCIENCE"));
        EXPECT_EQ(Plain(Remind(world, action, 0)->GetDescription()), c.description);
    }
}

TEST(ReminderMenu, PlanningEventListsAtMostTheCardsTheDeckHolds) {
    DecisionWorld world;
    EchoReminders(world);
    Brask::Ptr<VURN::Deck> deck(new VURN::Deck());
    // The deck receives new card objects built from the world's cards. RAID_1 goes in first, but
    // the list expected below starts with LEGION.
    for (const char* id : {"RAID_1", "LEGION"})
        deck->AddCardToDeck(new VURN::MilitaryCard(world.Military(id)), false);
    world.scene->SetMilitaryDeck(0, deck);
    VURN::UnresolvedAction event(VURN::UnresolvedAction::MilitaryCardDecision,
                                 world.Military("DEVELOPMENT_OF_PLANNING"));
    Brask::Ptr<VURN::ActionMenu> menu = Remind(world, event, 0);
    // The heading takes no arguments, hence "()". After it come exactly the two cards of the deck,
    // each preceded by a line break, so a short deck must not leave blank entries.
    EXPECT_EQ(Str(menu->GetAdditionalDescription()), "desc-reminder-event-dev-of-planning() <br/> " +
                                                         Str(world.Military("LEGION")->GetMsgName()) + " <br/> " +
                                                         Str(world.Military("RAID_1")->GetMsgName()));
}

} // namespace
