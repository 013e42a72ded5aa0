// The decision menus for playing an event or territory card and for
// playing a leader: which situations ask, with which texts and buttons.
#include "CardPlayWorld.h"
#include "VURNActionMenuDecisions.h"

#include "VURNEventBoard.h"

#include <functional>

namespace {

using CardPlayTest::CardPlayWorld;
using DecisionTest::DecisionWorld;
using DecisionTest::Str;
using MenuTest::Buttons;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Replaces the listed texts by echoes, so a test can check both the key that was picked and what
// went into it. The second string holds one letter per argument: a key with "ss" comes out as
// "desc-decision-savette(first|second)". Call it before the menu is prepared, because the menu's
// texts are built then.
void EchoEventTexts(QOR::Game& game) {
    MenuTest::UseEchoTexts(game, {{"desc-decision-savette", "ss"},
                                  {"desc-hand-event-savette-none", "s"},
                                  {"desc-decision-sure-event", "s"},
                                  {"desc-decision-sure-event-kalvirandus", "s"},
                                  {"desc-decision-farnwick", "s"},
                                  {"desc-decision-presuez", "s"},
                                  {"desc-decision-prefarnwick", "s"},
                                  {"ab-decision-sure-event-confirm", "P"},
                                  {"ab-decision-farnwick-use", "s"},
                                  {"ab-decision-farnwick-standard", "n"}});
}

// Card names in a case's texts: {CARD_ID} becomes the card's name.
std::string Named(CardPlayWorld& world, std::string text) {
    // The loop ends because a pass swaps one {ID} for a name without a brace. In
    // "desc-decision-sure-event({RATS})" the brace is at 25 and its partner at 30, so the id is
    // the 4 characters from 26 and 6 characters are replaced.
    for (size_t at; (at = text.find('{')) != std::string::npos;) {
        const size_t end = text.find('}', at);
        const std::string id = text.substr(at + 1, end - at - 1);
        // The civil catalogue is asked first and the military one when it has no such card, so an
        // id in braces must exist in one of the two.
        VURN::Civil* civil = world.Civil(id.c_str());
        VURN::Military* military = civil ? nullptr : world.Military(id.c_str());
        text.replace(at, end - at + 1, civil ? Str(civil->GetMsgName()) : Str(military->GetMsgName()));
    }
    return text;
}

// Runs a table of situations, each in its own world: arrange sets the board, the tested card is
// dealt, and the prepared menu is compared by texts, button ids and button contents.
TEST(EventPlayingDecision, AskedWhenTheNextEventIsKnownOrASettlerWaits) {
    struct Case {
        const char* name;
        const char* card;
        // Runs before the tested card is dealt, so cards dealt here come earlier in the hand.
        std::function<void(CardPlayWorld&)> arrange;
        const char* description; // null: no menu
        // The second text of the menu. It is filled when two reasons to ask meet: the known event
        // takes the description and the settler's question moves here.
        const char* additional;
        // The button ids in display order, with cancel last.
        std::vector<std::string> ids;
    } cases[] = {
        {"nothing known, no leader", "PESTILENCE", [](CardPlayWorld&) {}, nullptr, "", {}},
        {"SAVETTE_OF_VELLOR names the next event", "PESTILENCE",
         [](CardPlayWorld& w) {
             // Here the knowledge comes from the leader alone: RATS goes into the current events,
             // but into none of the player's own lists of known cards.
             w.Image().leader = w.Civil("SAVETTE_OF_VELLOR");
             w.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(new VURN::MilitaryCard(w.Military("RATS")),
                                                                         false);
         },
         "desc-decision-savette({SAVETTE_OF_VELLOR}|{RATS})", "", {"event", "cancel"}},
        {"SAVETTE_OF_VELLOR with no current event left", "PESTILENCE",
         [](CardPlayWorld& w) { w.Image().leader = w.Civil("SAVETTE_OF_VELLOR"); },
         "desc-hand-event-savette-none({SAVETTE_OF_VELLOR})", "", {"event", "cancel"}},
        {"a sure event", "PESTILENCE",
         [](CardPlayWorld& w) {
             // One card object goes both into the current events and into the player's list of
             // prepared events. That pairing is what makes the next event a sure one.
             Brask::Ptr<VURN::MilitaryCard> next(new VURN::MilitaryCard(w.Military("RATS")));
             w.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(next.get(), false);
             w.players[0]->AddToMyMilEventsInPreparedDecks(next);
         },
         "desc-decision-sure-event({RATS})", "", {"event", "cancel"}},
        {"a sure event through KALVIRANDUS", "PESTILENCE",
         [](CardPlayWorld& w) {
             // The same setup as the case above, but the card is recorded in the other list, and
             // the text changes with it.
             Brask::Ptr<VURN::MilitaryCard> next(new VURN::MilitaryCard(w.Military("RATS")));
             w.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(next.get(), false);
             w.players[0]->AddToKalvirandusList(next);
         },
         "desc-decision-sure-event-kalvirandus({RATS})", "", {"event", "cancel"}},
        {"a sure event, BALTHEMAR_FARNWICK and a territory", "FERTILE_TERRITORY_1",
         [](CardPlayWorld& w) {
             // Both reasons hold at once. The buttons do not double up: the farnwick button comes
             // first, followed by one event button and one cancel.
             w.Image().leader = w.Civil("BALTHEMAR_FARNWICK");
             Brask::Ptr<VURN::MilitaryCard> next(new VURN::MilitaryCard(w.Military("RATS")));
             w.scene->GetEventBoard()->GetCurrentEvents()->AddCardToDeck(next.get(), false);
             w.players[0]->AddToMyMilEventsInPreparedDecks(next);
         },
         "desc-decision-sure-event({RATS})", "desc-decision-farnwick({FERTILE_TERRITORY_1})",
         {"farnwick", "event", "cancel"}},
        {"BALTHEMAR_FARNWICK and a territory", "FERTILE_TERRITORY_1",
         [](CardPlayWorld& w) { w.Image().leader = w.Civil("BALTHEMAR_FARNWICK"); },
         "desc-decision-farnwick({FERTILE_TERRITORY_1})", "", {"farnwick", "event", "cancel"}},
        {"the last territory while SUEZ is being built", "FERTILE_TERRITORY_1",
         [](CardPlayWorld& w) { w.Image().wonderUnderConstruction = w.Civil("SUEZ"); },
         "desc-decision-presuez({SUEZ})", "", {"event", "cancel"}},
        {"the last territory with BALTHEMAR_FARNWICK in the civil hand", "FERTILE_TERRITORY_1",
         [](CardPlayWorld& w) { w.InHand(0, "BALTHEMAR_FARNWICK"); },
         "desc-decision-prefarnwick({BALTHEMAR_FARNWICK})", "", {"event", "cancel"}},
        {"one of two territories while SUEZ is being built", "FERTILE_TERRITORY_1",
         [](CardPlayWorld& w) {
             // The counterpart of the earlier SUEZ case: with WEALTHY_TERRITORY_1 also in hand,
             // the played territory is not the last one, and no question is asked.
             w.Image().wonderUnderConstruction = w.Civil("SUEZ");
             w.Deal(0, "WEALTHY_TERRITORY_1");
         },
         nullptr, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps leaders, decks and hands of one situation out of the next.
        CardPlayWorld world;
        EchoEventTexts(*world.game);
        c.arrange(world);
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, c.card);
        // The index is looked up, not taken as 0, because arrange may have dealt another card
        // first.
        const int index = world.players[0]->GetHandManager()->GetCardIndex(card.get());
        // Taken after arrange and the deal, which write to the image themselves, so a later
        // difference can come from preparing the menu alone.
        const std::string before = DecisionTest::ImageBytes(world.Image());
        Brask::Ptr<VURN::ActionMenu> menu = VURN::ActionMenu::TryToPrepareDecisionMenuForEventPlaying(
            world.players[0].get(), card->GetMilitary(), index);
        // Preparing a menu is a question and no move. This is checked before the null test below,
        // so it also covers the cases in which no menu comes back.
        EXPECT_EQ(DecisionTest::ImageBytes(world.Image()), before);
        if (!c.description) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        // The expected text gets its card names from this case's world, so the table does not
        // depend on how a card is called.
        EXPECT_EQ(Str(menu->GetDescription()), Named(world, c.description));
        EXPECT_EQ(Str(menu->GetAdditionalDescription()), Named(world, c.additional));
        std::vector<std::string> ids;
        for (const auto& button : menu->GetButtons()) {
            ids.push_back(button->id.c_str());
            // Cancel is left out because it plays no card. The others must carry the card and its
            // hand index, which tell what to play once the button is tapped.
            if (button->id != "cancel") {
                EXPECT_EQ(button->military, card->GetMilitary());
                EXPECT_EQ(button->militaryHandIndex, index);
            }
        }
        EXPECT_EQ(ids, c.ids);
    }
}

// The settler's two buttons: the leader's way, and the territory played
// as usual, named by its age.
TEST(EventPlayingDecision, SettlerButtonsNameTheLeaderAndTheAge) {
    // No event is known here, so the settler is the one reason to ask. The dealt card is alone in
    // the hand, hence index 0 below.
    CardPlayWorld world;
    EchoEventTexts(*world.game);
    world.Image().leader = world.Civil("BALTHEMAR_FARNWICK");
    Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, "FERTILE_TERRITORY_1");
    Brask::Ptr<VURN::ActionMenu> menu =
        VURN::ActionMenu::TryToPrepareDecisionMenuForEventPlaying(world.players[0].get(), card->GetMilitary(), 0);
    ASSERT_TRUE(menu);
    // The whole rows are compared, so order counts too. The 1 in the standard button's text is the
    // age of FERTILE_TERRITORY_1.
    EXPECT_EQ(Buttons(*menu), (Rows{{"farnwick", Named(world, "ab-decision-farnwick-use({BALTHEMAR_FARNWICK})")},
                                    {"event", "ab-decision-farnwick-standard(1)"},
                                    {"cancel", "ab-decision-cancel"}}));
}

// Replaces a current leader by KALVIRANDUS in a table of situations. A menu is due when the old
// leader leaves a choice open; otherwise the result is null.
TEST(LeaderDecision, AskedForSelivorusAfterASpentActionAndForPandrosWonders) {
    struct Case {
        const char* name;
        const char* leader;
        // Feeds two values of the image, the actions left and the actions spent, which always add
        // up to 3 here.
        int spent;
        // Finished wonders in the order in which their buttons are expected.
        std::vector<const char*> wonders;
        std::vector<std::string> texts; // empty: no menu
    } cases[] = {
        {"SELIVORUS, no civil action spent yet", "SELIVORUS", 0, {}, {}},
        {"SELIVORUS after a spent civil action", "SELIVORUS", 1, {},
         {"ab-decision-selivorus-ignore", "ab-decision-selivorus-use", "ab-decision-cancel"}},
        {"PANDRO without a finished wonder", "PANDRO", 0, {}, {}},
        {"PANDRO with three finished wonders", "PANDRO", 0, {"PYRAMIDS", "COLOSSUS", "GREAT_WALL"},
         {"ab-decision-pandro-ignore", "ab-decision-pandro-use", "ab-decision-pandro-use", "ab-decision-pandro-use",
          "ab-decision-cancel"}},
        {"another leader", "VORPELIUS", 1, {"PYRAMIDS"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionWorld world;
        MenuTest::UseEchoTexts(*world.game, {{"desc-decision-what-leader", "s"},
                                             {"desc-decision-selivorus", "s"},
                                             {"desc-decision-pandro", "s"},
                                             {"ab-decision-selivorus-ignore", "s"},
                                             {"ab-decision-selivorus-use", "s"},
                                             {"ab-decision-pandro-ignore", "s"},
                                             {"ab-decision-pandro-use", "ss"}});
        VURN::PlayerImage& image = world.Image();
        // This is the leader in play who is about to be replaced; the texts and the choice depend
        // on him and not on the new one.
        image.leader = world.Civil(c.leader);
        image.militaryActions = 2;
        image.civilActions = 3 - c.spent;
        image.civilActionsSpent = c.spent;
        for (const char* wonder : c.wonders)
            image.finishedWonders.push_back(world.Civil(wonder));
        VURN::Civil* newLeader = world.Civil("KALVIRANDUS");
        const std::string before = DecisionTest::ImageBytes(image);
        Brask::Ptr<VURN::ActionMenu> menu =
            VURN::ActionMenu::TryToPrepareDecisionMenuForLeader(world.players[0].get(), newLeader);
        EXPECT_EQ(DecisionTest::ImageBytes(image), before);
        // Cases without texts end here, so the code below sees SELIVORUS and PANDRO but not
        // VORPELIUS.
        if (c.texts.empty()) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        const std::string current = Str(image.leader->GetMsgName());
        // The question is two texts joined by one blank: the first names the new leader, the
        // second the current one. That is why anything but PANDRO can stand for SELIVORUS here.
        const std::string question = "desc-decision-what-leader(" + Str(newLeader->GetMsgName()) + ") desc-decision-" +
                                     (std::string(c.leader) == "PANDRO" ? "pandro" : "selivorus") + "(" + current +
                                     ")";
        EXPECT_EQ(Str(menu->GetDescription()), question);
        // Each text is cut at its first bracket, so "ab-decision-pandro-use(...)" counts as its
        // bare key. A text without a bracket, like the cancel one, stays whole because find then
        // returns npos.
        std::vector<std::string> texts;
        for (const auto& button : menu->GetButtons())
            texts.push_back(Str(button->text).substr(0, Str(button->text).find('(')));
        EXPECT_EQ(texts, c.texts);
        const auto& buttons = menu->GetButtons();
        // Stops before the last button, which is cancel. With PANDRO's five buttons i runs from 0
        // to 3. Adding to i instead of subtracting from the unsigned size keeps an empty list from
        // wrapping around.
        for (size_t i = 0; i + 1 < buttons.size(); ++i) {
            EXPECT_STREQ(buttons[i]->id.c_str(), "play_leader");
            EXPECT_EQ(buttons[i]->card, newLeader);
            if (std::string(c.leader) == "SELIVORUS") {
                // For SELIVORUS the buttons differ by this flag alone: false on the first, true on
                // the second.
                EXPECT_EQ(buttons[i]->option, i == 1) << "the second pays with a military action";
            } else {
                // Button 0 ignores the ability and names no wonder. The others are shifted by one
                // against the table: button 1 carries PYRAMIDS, button 3 GREAT_WALL.
                EXPECT_EQ(buttons[i]->secondCard, i == 0 ? nullptr : world.Civil(c.wonders[i - 1]));
            }
        }
    }
}

} // namespace
