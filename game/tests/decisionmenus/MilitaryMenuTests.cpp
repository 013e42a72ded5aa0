// The military card menu of hand cards and cards in play, on scripted boards
// with the echo texts table: which texts and buttons each situation gives.
#include "DecisionWorld.h"

#include "BraskGestureEvent.h"
#include "VURNChoosePactPartnerDialog.h"
#include "VURNConcludedPact.h"

namespace {

using DecisionTest::DecisionWorld;
using DecisionTest::Has;
using DecisionTest::Plain;
using DecisionTest::Str;
using MenuTest::Buttons;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Echoes the texts that take arguments. An empty letter list still gives brackets, so a nested
// phase reads "desc-hand-tactic-later(desc-when-your-actions())", while a key not listed here,
// such as "desc-hand-tactic", shows up bare.
void EchoWhenTexts(DecisionWorld& world) {
    MenuTest::UseEchoTexts(*world.game, {{"desc-when-your-actions", ""},
                                         {"desc-when-your-politics", ""},
                                         {"desc-when-your-turn", ""},
                                         {"desc-hand-tactic-later", "s"},
                                         {"desc-hand-event-later", "s"},
                                         {"desc-hand-war-later", "s"},
                                         {"desc-play-tactic-common-later", "s"},
                                         {"ab-play-tactic-replace", "s"},
                                         {"ab-politics-aggression-show", "n"},
                                         {"ab-politics-aggression-show-no", "n"},
                                         {"ab-politics-war-show", "n"},
                                         {"ab-politics-war-show-no", "n"},
                                         {"desc-otherhand-military", "Ps"},
                                         {"desc-play-pact-others", "PP"},
                                         {"desc-play-pact-your-you", "P"},
                                         {"desc-play-pact-your-other", "P"}});
}

// Checks the one button a hand card has during the discard step: mark while more cards are needed,
// a disabled mark once enough are marked, and unmark on a card that is already marked.
TEST(MilitaryMenu, DiscardStepMarksUntilEnoughAreMarked) {
    struct Case {
        bool marked;
        // How many cards the discard step asks for, to be compared with the one or two cards
        // marked below.
        int required;
        const char* id;
        bool disabled;
        const char* additional;
    } cases[] = {
        {false, 2, "mark", false, ""},
        {false, 1, "mark", true, ""},
        {true, 1, "unmark", false, "desc-discard-marked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " of " + std::to_string(c.required));
        DecisionWorld world;
        world.PoliticsPhaseOf(0);
        Brask::Ptr<VURN::MilitaryCard> other = world.Deal(0, "RAID_1");
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "DEFENCE_COLONISATION_1");
        // One other card is marked from the start. With 2 required the tested card may still be
        // marked; with 1 required the count is reached and its button is disabled.
        other->SetMarkedToDiscard(true);
        // In the third case this makes two marked cards for one required, and unmark must stay
        // enabled so that the player can change the choice.
        card->SetMarkedToDiscard(c.marked);
        // Makes a new quiet state current in place of the one set by PoliticsPhaseOf, so the
        // required count belongs to the state the menu looks at.
        world.DiscardStep(c.required);
        // The arguments after the card are the seat and the hand index. The card was dealt second,
        // so its index is 1, and the button has to carry the same number.
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 1);
        ASSERT_EQ(menu->GetButtons().size(), 1u);
        const VURN::ActionButton& button = *menu->GetButtons()[0];
        EXPECT_STREQ(button.id.c_str(), c.id);
        EXPECT_EQ(button.militaryHandIndex, 1);
        EXPECT_EQ(button.military, card->GetMilitary());
        EXPECT_EQ(button.IsDisabled(), c.disabled);
        // A disabled button gives its reason as a text key; an enabled one must give an empty
        // string, not merely a different reason.
        EXPECT_STREQ(button.GetAllDisableReasons().c_str(), c.disabled ? "abdr-discard-enough" : "");
        EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), c.additional);
    }
}

// The same card is shown in three phases. The play button exists in the first; in the other two a
// sentence takes its place that says when the tactic can be played.
TEST(MilitaryMenu, TacticInHandIsPlayedOnlyInTheOwnActionPhase) {
    struct Case {
        const char* name;
        int turnSeat;
        bool politics;
        bool adopted;
        Rows buttons;
        const char* additional;
    } cases[] = {
        {"own actions", 0, false, false, {{"play_tactic", "ab-play-tactic"}}, ""},
        {"own politics", 0, true, false, {}, "desc-hand-tactic-later(desc-when-your-actions())"},
        {"other's turn", 1, false, false, {}, "desc-hand-tactic-later(desc-when-your-turn())"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        EchoWhenTexts(world);
        // PoliticsPhaseOf also puts the seat on turn before it switches the phase, so either
        // branch leaves the turn with turnSeat.
        if (c.politics)
            world.PoliticsPhaseOf(c.turnSeat);
        else
            world.ActionPhaseOf(c.turnSeat, 2);
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "LEGION");
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
        EXPECT_EQ(Buttons(*menu), c.buttons);
        EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), c.additional);
        // What the card is does not depend on the phase, so this text is the same in all the
        // cases.
        EXPECT_STREQ(menu->GetDescription().c_str(), "desc-hand-tactic");
    }
}

// Two rules meet in one button: a tactic already in use changes the button's text, and an adoption
// made earlier disables the button without removing it.
TEST(MilitaryMenu, PlayingASecondTacticNamesTheOldOneAndIsRefusedAfterAnAdoption) {
    DecisionWorld world;
    EchoWhenTexts(world);
    // Both values are written straight into the image, so no tactic has to be played or adopted
    // first.
    world.Image().tactic = world.Military("FIGHTING_BAND");
    world.Image().tacticAdopted = true;
    // The pointer returned by Deal is a temporary. It lives until the end of this full expression,
    // so the card exists for as long as MenuFor works with it.
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, "LEGION").get(), 0, 0);
    ASSERT_EQ(menu->GetButtons().size(), 1u);
    const VURN::ActionButton& button = *menu->GetButtons()[0];
    EXPECT_EQ(Str(button.text), "ab-play-tactic-replace(" + Str(world.Military("FIGHTING_BAND")->GetMsgName()) + ")");
    EXPECT_STREQ(button.GetAllDisableReasons().c_str(), "abdr-double-tactic");
}

// Shows that a lack of military actions changes the wording but does not take away the button,
// which leads on to the list of opponents.
TEST(MilitaryMenu, AggressionAndWarButtonsCountTheOpponentsEvenWhenUnplayable) {
    struct Case {
        const char* card;
        int militaryActions;
        const char* text;
        const char* button;
    } cases[] = {
        {"RAID_1", 0, "desc-hand-aggression-no-actions", "ab-politics-aggression-show-no(3)"},
        {"WAR_OVER_TERRITORY", 0, "desc-hand-war-no-actions", "ab-politics-war-show-no(3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Four seats leave three opponents for seat 0, which is the 3 in both expected button
        // texts.
        DecisionWorld world(4);
        EchoWhenTexts(world);
        world.PoliticsPhaseOf(0);
        // With no military action left neither card can be paid for, which selects the
        // "no-actions" text and the "show-no" form of the button.
        world.Image().militaryActions = c.militaryActions;
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, c.card).get(), 0, 0);
        EXPECT_TRUE(Has(menu->GetDescription(), c.text)) << Str(menu->GetDescription());
        ASSERT_EQ(menu->GetButtons().size(), 1u);
        EXPECT_STREQ(menu->GetButtons()[0]->text.c_str(), c.button);
        // The button stays usable although the card cannot be played now; the missing actions show
        // in the texts and not as a disable reason.
        EXPECT_FALSE(menu->GetButtons()[0]->IsDisabled());
        EXPECT_EQ(menu->GetButtons()[0]->militaryHandIndex, 0);
    }
}

// A war gets no button in the last round, nor when the end is triggered and this seat's turn in
// the round is already over. A triggered end alone does not forbid it while the seat is on turn.
TEST(MilitaryMenu, WarInTheRoundThatEndsTheGameHasNoButtonInAnyPhase) {
    struct Case {
        const char* name;
        bool lastRound;
        bool endTriggered;
        // Seat 0 holds the card. With 1 here its turn in the round has passed, with 0 it is having
        // it.
        int turnSeat;
        const char* additional;
    } cases[] = {
        {"last round", true, false, 0, "desc-hand-war-last-round"},
        {"end triggered, turn player after this seat", false, true, 1, "desc-hand-war-last-round"},
        {"end triggered, this seat on turn", false, true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world(3);
        EchoWhenTexts(world);
        world.PoliticsPhaseOf(c.turnSeat);
        world.session->SetLastRound(c.lastRound);
        world.session->SetGameEndsAfterRound(c.endTriggered);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, "WAR_OVER_CULTURE").get(), 0, 0);
        EXPECT_STREQ(menu->GetAdditionalDescription().c_str(), c.additional);
        // The comparison with 0 asks whether the expected text is non-empty. The two go together:
        // either the last-round text appears and there is no button, or there is no text and a
        // button is offered.
        EXPECT_EQ(menu->GetButtons().empty(), *c.additional != 0);
    }
}

// During the discard step the mark button does not push out the ability of the special card: both
// are offered, mark first.
TEST(MilitaryMenu, SpecialConquestCardIsOfferedAlsoWhileDiscarding) {
    DecisionWorld world;
    world.PoliticsPhaseOf(1);
    Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "DEMARIONS_CONQUEST");
    world.DiscardStep(2);
    // Seat 1 is on turn, so seat 0, which has to discard, is set active by hand.
    world.players[0]->active = true;
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
    EXPECT_EQ(Buttons(*menu), (Rows{{"mark", "ab-discard-mark"}, {"demarion", "ab-leader-demarion"}}));
}

// No phase is set, so the world stays as it was built, which is outside the politics phase.
TEST(MilitaryMenu, TerritoryOutsideThePoliticsPhaseGetsTheGenericExtraText) {
    DecisionWorld world;
    EchoWhenTexts(world);
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, "FERTILE_TERRITORY_1").get(), 0, 0);
    // Two keys joined by one blank: the sentence for a territory and the general one about events.
    // The second has no brackets because EchoWhenTexts does not list it.
    EXPECT_EQ(Str(menu->GetDescription()), "desc-hand-territory desc-hand-event-extra");
    // The first half takes the phase as its argument and is shared with events; the second half is
    // the territory's own addition.
    EXPECT_EQ(Str(menu->GetAdditionalDescription()),
              "desc-hand-event-later(desc-when-your-politics()) desc-hand-event-later-territory");
    EXPECT_TRUE(menu->GetButtons().empty());
}

// The sentences of a text, each without its surrounding blanks.
std::vector<std::string> SentencesOf(const std::string& text) {
    // Collects characters until a full stop or a colon closes a sentence. "An event. Later: now"
    // gives "An event." and "Later:"; the rest, having no closing mark, is not returned.
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        current += c;
        if (c == '.' || c == ':') {
            // Cuts the blank that separates a sentence from the one before it. Without this the
            // same sentence would compare as different depending on where it stands.
            size_t first = current.find_first_not_of(' ');
            if (first != std::string::npos)
                out.push_back(current.substr(first));
            current.clear();
        }
    }
    return out;
}

// With the shipped English texts, a card in hand outside its phase says each
// thing once (what the card is, and when it can be played), and a territory
// is never said to happen.
TEST(MilitaryMenu, AHandCardOutsideItsPhaseSaysNothingTwice) {
    // One territory, one event and one tactic, the last in the own politics phase and again on
    // another seat's turn, as these take their "later" texts from different situations.
    const struct {
        const char* card;
        int turnSeat;
        bool politics; // else the action phase
    } cases[] = {{"FERTILE_TERRITORY_1", 0, false},
                 {"DEVELOPMENT_OF_SETTLEMENT", 0, false},
                 {"FIGHTING_BAND", 0, true},
                 {"FIGHTING_BAND", 1, false}};
    for (const auto& c : cases) {
        DecisionWorld world;
        // Real wording is needed here: echoed keys would differ even where two texts say the same
        // thing.
        VURNTest::UseEnglishTexts(*world.game);
        if (c.politics)
            world.PoliticsPhaseOf(c.turnSeat);
        else
            world.ActionPhaseOf(c.turnSeat, 2);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, c.card).get(), 0, 0);
        // Colour runs are taken out first, so that markup cannot make equal sentences look
        // different.
        const std::string description = Plain(menu->GetDescription());
        const std::string additional = Plain(menu->GetAdditionalDescription());
        SCOPED_TRACE(std::string(c.card) + ": " + description + " / " + additional);
        // If the second text were missing, the search for repetitions would pass without having
        // compared the two texts.
        ASSERT_FALSE(additional.empty());
        const std::string words = description + " " + additional;
        const std::vector<std::string> sentences = SentencesOf(words);
        // Compares each pair once, across both texts: three sentences give the pairs 0-1, 0-2 and
        // 1-2. The match is exact, so a reworded repetition is not caught.
        for (size_t i = 0; i < sentences.size(); ++i)
            for (size_t j = i + 1; j < sentences.size(); ++j)
                EXPECT_NE(sentences[i], sentences[j]);
        // The phase is named once only.
        for (const char* phase : {"political phase", "action phase"}) {
            // The second search starts one character after the first hit, so it finds a further
            // mention and not the same one. A phase that is not named at all is fine too.
            const size_t first = words.find(phase);
            EXPECT_TRUE(first == std::string::npos || words.find(phase, first + 1) == std::string::npos) << phase;
        }
        // Picks the territory case by its id. The search is for a part of a word, so "happens"
        // would fail as well.
        if (std::string(c.card).find("TERRITORY") != std::string::npos) {
            EXPECT_EQ(words.find("happen"), std::string::npos);
        }
    }
}

// In the own politics phase an event or a territory in hand has a sentence
// appended after its first: in each language the two stand one blank apart
// ("Ein Ereignis. Vorbereitet wartet es ...").
TEST(MilitaryMenu, AnAppendedSentenceStandsOneBlankAfterTheFirst) {
    // Ten combinations, each in a world of its own, because the texts of a language are loaded
    // into that world's game.
    for (const char* language : {"EN", "DE", "ES", "CS", "KO"}) {
        for (const char* card : {"DEVELOPMENT_OF_SETTLEMENT", "FERTILE_TERRITORY_1"}) {
            SCOPED_TRACE(std::string(language) + " " + card);
            DecisionWorld world;
            VURNTest::UseTexts(*world.game, language);
            world.PoliticsPhaseOf(0);
            Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, card).get(), 0, 0);
            const std::string description = Plain(menu->GetDescription());
            // A full stop followed by a blank proves that a second sentence was appended with a
            // gap; the next check proves that the gap is not two blanks wide.
            EXPECT_NE(description.find(". "), std::string::npos) << description;
            EXPECT_EQ(description.find("  "), std::string::npos) << description;
        }
    }
}

// The owner's name goes into a text that understands markup, so a name that looks like a tag must
// not arrive there as one.
TEST(MilitaryMenu, AnotherSeatsHandShowsOnlyTheAgeWithTheEscapedName) {
    DecisionWorld world;
    EchoWhenTexts(world);
    world.players[1]->SetName("<b>Ann</b>");
    // Dealt to seat 1 while this device sits on seat 0, so the card belongs to somebody else's
    // hand.
    Brask::Ptr<VURN::MilitaryCard> card = world.Deal(1, "RAID_2");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 1, 0);
    EXPECT_TRUE(menu->GetButtons().empty());
    const std::string text = Str(menu->GetDescription());
    // Looks for the raw tag in the full text, colour runs included. The check after it makes sure
    // the right text was used, so that an empty one cannot pass.
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    EXPECT_NE(text.find("desc-otherhand-military("), std::string::npos) << text;
}

// A card neither in a hand nor in play shows one fixed line and no button.
TEST(MilitaryMenu, CardOutsideHandsAndPlayShowsTheFixedLine) {
    using VURN::MyCard;
    for (MyCard::CardStatus status :
         {MyCard::CSInCardRow, MyCard::CSInDeck, MyCard::CSInOverview, MyCard::CSReminderCard, MyCard::CSRemoved}) {
        SCOPED_TRACE(int(status));
        DecisionWorld world;
        // The card is dealt first and its status overwritten afterwards. It still lies in the hand
        // manager of seat 0, so the result shows that the menu goes by the status.
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "RAID_1");
        card->SetStatus(status);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 0);
        EXPECT_STREQ(menu->GetDescription().c_str(), "Action menu for military card in play is not done yet, sorry :)");
        EXPECT_TRUE(menu->GetAdditionalDescription().isEmpty());
        EXPECT_TRUE(menu->GetButtons().empty());
        // Even without a button the menu is shown, so the player gets an answer to the tap.
        EXPECT_TRUE(menu->IsVisible());
    }
}

// The description depends on who holds the common tactic: nobody, this seat, this seat with
// others, or others. This seat's own name, P0, is not listed among the holders.
TEST(MilitaryMenu, CommonTacticNamesItsHolders) {
    struct Case {
        const char* name;
        std::vector<int> holders;
        std::string text;
    } cases[] = {
        {"nobody", {}, "desc-play-tactic-common-abandoned"},
        {"this seat alone", {0}, "desc-play-tactic-common-your"},
        {"this seat and two others", {0, 1, 2}, "desc-play-tactic-common-your-and-others(P1,P2)"},
        {"another seat", {1}, "desc-play-tactic-common-others(P1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world(3);
        for (int i = 0; i < 3; ++i)
            world.players[size_t(i)]->SetName(("P" + std::to_string(i)).c_str());
        Brask::Ptr<QOR::StringManager> texts = world.game->GetStringManager("gameStrings");
        // These two texts take a list of players, so they get a hand-written echo. The bracketed
        // part joins the names with commas: seats 1 and 2 give "P1,P2", seat 1 alone gives "P1".
        texts->SetText("desc-play-tactic-common-your-and-others", "desc-play-tactic-common-your-and-others([vecP(,|,)])");
        texts->SetText("desc-play-tactic-common-others", "desc-play-tactic-common-others([vecP(,|,)])");
        Brask::Ptr<VURN::MilitaryCard> tactic = world.InPlay("LEGION");
        // The tactic is entered as a common one even if nobody holds it, since the first case
        // needs a common tactic without holders.
        world.session->GetCommonTactics().push_back(tactic);
        for (int seat : c.holders)
            world.session->SetPlayerTactic(world.players[size_t(seat)].get(), tactic);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(tactic.get(), 0);
        // Player names come wrapped in colour runs, which have to go before the text can equal the
        // plain expectation.
        EXPECT_EQ(Plain(menu->GetDescription()), c.text);
    }
}

// Two halves on one world: first the adopt button with too few actions, then the same tactic in
// the politics phase, where a sentence replaces the button.
TEST(MilitaryMenu, CommonTacticIsAdoptedForTwoMilitaryActionsInTheOwnActionPhase) {
    DecisionWorld world;
    EchoWhenTexts(world);
    Brask::Ptr<VURN::MilitaryCard> tactic = world.InPlay("LEGION");
    tactic->SetImproved(true);
    world.session->GetCommonTactics().push_back(tactic);
    // One action short of the two an adoption costs, so the button is there but disabled with that
    // reason.
    world.Image().militaryActions = 1;
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(tactic.get(), 1);
    ASSERT_EQ(menu->GetButtons().size(), 1u);
    const VURN::ActionButton& adopt = *menu->GetButtons()[0];
    EXPECT_STREQ(adopt.id.c_str(), "tactic_adopt");
    EXPECT_TRUE(adopt.option) << "the improved mark goes along";
    EXPECT_STREQ(adopt.GetAllDisableReasons().c_str(), "abdr-military-actions");

    // Nothing else about the tactic changes, so the loss of the button below comes with the phase.
    tactic->SetImproved(false);
    world.PoliticsPhaseOf(0);
    menu = world.MenuFor(tactic.get(), 1);
    EXPECT_TRUE(menu->GetButtons().empty());
    EXPECT_EQ(Str(menu->GetAdditionalDescription()), "desc-play-tactic-common-later(desc-when-your-actions())");
}

// A spectator is told, like a seat off its turn, when the tactic can be adopted.
TEST(MilitaryMenu, TacticInPlayWhileSpectatingSaysWhenItCanBeAdopted) {
    DecisionWorld world;
    EchoWhenTexts(world);
    Brask::Ptr<VURN::MilitaryCard> tactic = world.InPlay("LEGION");
    world.session->GetCommonTactics().push_back(tactic);
    // With no player on this device there is no own seat to check a phase or actions for, and the
    // menu has to cope with a null player.
    world.session->SetThisPlayer(nullptr);
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(tactic.get(), 1);
    // No seat was given this tactic, so the text for an abandoned one is right for a spectator
    // too.
    EXPECT_STREQ(menu->GetDescription().c_str(), "desc-play-tactic-common-abandoned");
    EXPECT_EQ(Str(menu->GetAdditionalDescription()), "desc-play-tactic-common-later(desc-when-your-actions())");
    EXPECT_TRUE(menu->GetButtons().empty());
}

// The same card is looked at twice from seat 0: first as a pact between two others, then as a pact
// of its own that it can cancel.
TEST(MilitaryMenu, PactInPlayIsCancelledByItsPartiesAndDescribedToOthers) {
    DecisionWorld world(3);
    EchoWhenTexts(world);
    for (int i = 0; i < 3; ++i)
        world.players[size_t(i)]->SetName(("P" + std::to_string(i)).c_str());
    VURN::Military* card = world.Military("OPEN_BORDERS_AGREEMENT");
    // Enters one shared pact object into the images of both parties. Seat a is passed a second
    // time as the player who played the card.
    auto conclude = [&](int a, int b) {
        Brask::Ptr<VURN::ConcludedPact> pact(
            new VURN::ConcludedPact(card, world.players[size_t(a)].get(), world.players[size_t(b)].get(),
                                    world.players[size_t(a)].get()));
        world.Image(a).pacts.push_back(pact);
        world.Image(b).pacts.push_back(pact);
    };
    Brask::Ptr<VURN::MilitaryCard> shown = world.InPlay("OPEN_BORDERS_AGREEMENT");

    conclude(1, 2);
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(shown.get(), 1);
    EXPECT_EQ(Plain(menu->GetDescription()), "desc-play-pact-others(P1|P2)");
    EXPECT_TRUE(menu->GetButtons().empty());

    // Both parties hold the pact, so both lists are emptied. If one were left, the old pact would
    // still be there beside the new one.
    world.Image(1).pacts.clear();
    world.Image(2).pacts.clear();
    conclude(1, 0);
    world.PoliticsPhaseOf(0);
    // The 4 is an arbitrary position that differs from the default, so the button check below can
    // tell that the number was passed through.
    menu = world.MenuFor(shown.get(), 1, 4);
    EXPECT_EQ(Plain(menu->GetDescription()), "desc-play-pact-your-other(P1)");
    ASSERT_EQ(menu->GetButtons().size(), 1u);
    const VURN::ActionButton& cancel = *menu->GetButtons()[0];
    EXPECT_STREQ(cancel.id.c_str(), "pact_cancel");
    // The flag is about who played the pact, not who cancels it: seat 0 looks at the menu, but
    // seat 1 played the card.
    EXPECT_FALSE(cancel.option) << "seat 1 played it";
    // Seen from seat 0 the other party is seat 1, although seat 1 comes first in the pact.
    EXPECT_EQ(cancel.otherPlayer, world.players[1].get());
    EXPECT_EQ(cancel.militaryHandIndex, 4);
}

// With no pact in any image there are no parties to name, so the menu falls back to the card's own
// text and offers nothing to cancel.
TEST(MilitaryMenu, PactThatNoSeatHoldsShowsTheCardTextOnly) {
    DecisionWorld world;
    Brask::Ptr<VURN::MilitaryCard> shown = world.InPlay("OPEN_BORDERS_AGREEMENT");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(shown.get(), 1);
    EXPECT_EQ(Str(menu->GetDescription()), Str(shown->GetText()));
    EXPECT_TRUE(menu->GetButtons().empty());
}

// The pact button of a hand card opens the choice of the partner for that card.
TEST(MilitaryMenu, PactButtonOpensThePartnerChoice) {
    DecisionWorld world(3);
    // Made before PoliticsPhaseOf, which keeps a quiet state that is already current. The other
    // way round, this pointer would belong to a second state that replaced the one the phase was
    // set on.
    Brask::Ptr<DecisionTest::QuietState> state = world.MakeStateCurrent();
    world.PoliticsPhaseOf(0);
    // Fills index 0, so that the pact card is at index 1 and a mix-up of hand positions would
    // show.
    world.Deal(0, "RAID_1");
    Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "OPEN_BORDERS_AGREEMENT");
    Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 1);
    ASSERT_EQ(Buttons(*menu), (Rows{{"pact", "ab-politics-pact-show"}}));
    Brask::TapGestureEvent tap;
    // The tap is handed straight to the state with the button as its target, so neither screen
    // positions nor a running turn are needed.
    EXPECT_TRUE(state->ProcessGestureActionButton(Brask::Ptr<QOR::Component>(menu->GetButtons()[0].get()), &tap));
    VURN::ChoosePactPartnerDialog* dialog = nullptr;
    // The dialog is not returned by the call, so it is searched for by type among the direct
    // children of the root area.
    for (const auto& child : world.scene->GetRootArea()->GetChildren())
        if (auto* found = dynamic_cast<VURN::ChoosePactPartnerDialog*>(child.get()))
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    // Three seats less this one leave two possible partners.
    EXPECT_EQ(dialog->GetRowsCount(), 2u) << "one row per other seat";
}

// In the own politics phase an event or territory is played from its menu,
// the leader VORPELIUS plays any other card as an event, and the leaders'
// special cards offer their abilities in every phase.
TEST(MilitaryMenu, PlayingButtonsOfEventsLeadersAndSpecialCards) {
    struct Case {
        const char* name;
        const char* card;
        const char* leader;
        bool politics;
        // A capital L before the closing bracket stands for the leader's name, which is filled in
        // further down.
        Rows buttons;
    } cases[] = {
        {"an event", "RATS", nullptr, true, {{"event", "ab-politics-event(1)"}}},
        {"a territory", "FERTILE_TERRITORY_1", nullptr, true, {{"event", "ab-politics-territory(1)"}}},
        {"a territory with BALTHEMAR_FARNWICK", "FERTILE_TERRITORY_1", "BALTHEMAR_FARNWICK", true,
         {{"event", "ab-politics-territory(1)"}, {"farnwick", "ab-politics-farnwick(L)"}}},
        {"an event outside the politics phase", "RATS", nullptr, false, {}},
        {"a defense card", "DEFENCE_COLONISATION_1", nullptr, true, {}},
        {"a defense card with VORPELIUS", "DEFENCE_COLONISATION_1", "VORPELIUS", true,
         {{"event", "ab-politics-other-vorpelius(1|L)"}}},
        {"an aggression with VORPELIUS", "RAID_1", "VORPELIUS", true,
         {{"aggression", "ab-politics-aggression-show-no(1)"}, {"event", "ab-politics-other-vorpelius(1|L)"}}},
        {"a defense card with VORPELIUS outside the politics phase", "DEFENCE_COLONISATION_1", "VORPELIUS", false,
         {}},
        {"the Olympic card", "VITRAMOND_OLYMPIC", nullptr, false, {{"vitramond", "ab-leader-vitramond(5|5)"}}},
        {"the expansion card against no weaker seat", "NOLVENNES_EXPANSION", nullptr, true,
         {{"nolvenne", "ab-leader-nolvenne-none()"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        EchoWhenTexts(world);
        // Adds to the echoes set above and does not replace them: the aggression row still relies
        // on a key from EchoWhenTexts.
        MenuTest::UseEchoTexts(*world.game, {{"ab-politics-event", "n"},
                                             {"ab-politics-territory", "n"},
                                             {"ab-politics-farnwick", "s"},
                                             {"ab-politics-other-vorpelius", "ns"},
                                             {"ab-leader-vitramond", "nn"},
                                             {"ab-leader-nolvenne-none", ""}});
        if (c.politics)
            world.PoliticsPhaseOf(0);
        VURN::PlayerImage& image = world.Image();
        // Null is a real case here: it means that the seat has no leader, and the menu must handle
        // that.
        image.leader = c.leader ? world.Civil(c.leader) : nullptr;
        image.militaryActions = 2;
        // Takes index 0, so the tested card has index 1, the number passed to MenuFor and expected
        // on the buttons.
        world.Deal(0, "PEACE_TREATY");
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, c.card);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(card.get(), 0, 1);
        Rows expected = c.buttons;
        const std::string leader = c.leader ? Str(world.Civil(c.leader)->GetMsgName()) : "";
        // The search includes the bracket so that a capital L elsewhere is left alone, while just
        // the letter is replaced: "(1|L)" becomes "(1|name)" with the bracket kept.
        for (auto& [id, text] : expected)
            if (auto at = text.find("L)"); at != std::string::npos)
                text.replace(at, 1, leader);
        EXPECT_EQ(Buttons(*menu), expected);
        for (const auto& button : menu->GetButtons()) {
            // These two ids play the card itself and need its hand position. The other buttons in
            // the table are checked by id and text alone.
            if (button->id == "event" || button->id == "farnwick") {
                EXPECT_EQ(button->military, card->GetMilitary());
                EXPECT_EQ(button->militaryHandIndex, 1);
            }
        }
    }
}

// A spent ability of the leaders' special cards leaves no button.
TEST(MilitaryMenu, SpentSpecialAbilityHasNoButton) {
    // Both abilities are marked as used before either card is shown, so one world serves both
    // cards. The cards stay in the hand; just their buttons are gone.
    DecisionWorld world;
    world.Image().vitramondUsed = true;
    world.Image().nolvenneUsed = true;
    for (const char* id : {"VITRAMOND_OLYMPIC", "NOLVENNES_EXPANSION"}) {
        SCOPED_TRACE(id);
        Brask::Ptr<VURN::ActionMenu> menu = world.MenuFor(world.Deal(0, id).get(), 0, 0);
        EXPECT_TRUE(menu->GetButtons().empty());
    }
}

} // namespace
