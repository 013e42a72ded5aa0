// The options of every decision a player owes, in their fixed order. An
// answer travels between devices and into saved games as an index into
// this list, so an option that cannot be taken stays in it, disabled, and
// the list built on a computer opponent's copy with the texts off differs
// from the live one only in its labels.
#include "VURNPlayerImage.h"
#include "VURNGameShortcuts.h"
#include "VURNPlayerImageAnswers.h"

#include "QORGame.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesContext.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"
#include "VURNTokenSnapshot.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr int kFarm = CivilConsts::TT_FARM;
constexpr int kMine = CivilConsts::TT_MINE;
constexpr int kLab = CivilConsts::TT_LAB;

// A label formatted only when texts are wanted.
template <typename... Args> Brask::String label(bool texts, const char* key, const Args&... args) {
    // Only the formatting is skipped when texts are off. The arguments are evaluated by the caller
    // in any case, so a call that reads a name or an age from a pointer needs its own null test
    // even on a silent copy.
    return texts ? GameText(key, args...) : Brask::String();
}

// The base of the other small builders. It sets just these three fields; amounts and targets keep
// the defaults of EventChoice unless a caller fills them in.
EventChoice option(bool enabled, bool positive, Brask::String text) {
    EventChoice choice;
    choice.enabled = enabled;
    choice.positive = positive;
    choice.text = std::move(text);
    return choice;
}

// The sign depends on the decision. RAIDERS passes negative numbers for a loss, gains are
// positive, and the payments of POLITICS_OF_APPEASEMENT are positive as well.
EventChoice amounts(int food, int resources, bool enabled, Brask::String text) {
    EventChoice choice = option(enabled, false, std::move(text));
    choice.food = food;
    choice.resources = resources;
    return choice;
}

EventChoice onCivil(Civil* card, bool enabled, Brask::String text) {
    EventChoice choice = option(enabled, false, std::move(text));
    choice.targetCivil = card;
    return choice;
}

EventChoice onMilitary(Military* card, bool enabled, Brask::String text) {
    EventChoice choice = option(enabled, false, std::move(text));
    choice.targetMilitary = card;
    return choice;
}

// The food or resources a gain of `amount` would place; the image is left as it was.
int simulatedGain(PlayerImage& image, int amount, bool resources) {
    // The gain is really carried out on the image and then undone from the snapshot. A return
    // placed between the two would leave the player with the trial gain.
    const TokenSnapshot before(image);
    const int gained = resources ? image.GainResources(amount) : image.GainFood(amount);
    before.Restore(image);
    return gained;
}

// Tests both gains together, because each may fit alone and yet not beside the other. Food is
// tried on the state the resources have left. Note that resources come first in the parameters
// here, while amounts() takes food first.
bool fits(PlayerImage& image, int resources, int food) {
    const TokenSnapshot before(image);
    const bool ok = image.GainResources(resources) == resources && image.GainFood(food) == food;
    before.Restore(image);
    return ok;
}

Brask::String accusativeOf(const Civil* card) { return card ? card->GetMsgAccusative() : Brask::String(); }
Brask::String nameOf(const Civil* card) { return card ? card->GetMsgName() : Brask::String(); }

// Without a game or its string table the key itself is answered, so the option still has a visible
// label.
Brask::String commonText(const char* key) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> texts = game ? game->GetStringManager("common") : nullptr;
    return texts ? texts->Msg(Brask::String(key)) : Brask::String(key);
}

} // namespace

void PlayerImage::CreateEventChoices(PlayerImage* other, bool texts) {
    // The old list is dropped before anything can return, so after a failed check the options of
    // an earlier decision are not still on offer.
    ClearEventChoices();
    UnresolvedAction* action = GetCurrentUnresolvedAction();
    ConsistencyCheck(action != nullptr, "CreateEventChoices - no current unresolved action");
    if (!action)
        return;
    Military* card = action->GetMilitary();
    // Answers 0 without a card, so the decisions below that read effects can be built even when
    // the action carries none.
    auto effect = [&](int i) { return card ? card->GetGenericEffect(i) : 0; };
    // True only if the whole amount can be placed; a partial gain does not count.
    auto gains = [&](int amount, bool resources) { return simulatedGain(*this, amount, resources) == amount; };

    // Cases that return have built their whole list. MilitaryCardDecision and AggressionLoot break
    // instead and go on below the switch, where the card decides the options.
    switch (action->GetType()) {
    case UnresolvedAction::MilitaryCardDecision:
        break;
    case UnresolvedAction::AggressionLoot:
        break;
    case UnresolvedAction::PopulationLoss:
        // A free worker is lost before any building, so there is a single option while one exists.
        // Otherwise the player picks among all own units and buildings; the limit of 999 lets
        // cards of any age through.
        if (freeWorkers >= 1)
            AddEventChoice(option(true, true, GameText("ab-event-lose-free-worker")));
        else
            CreateDestroyBuildingEventChoices(this, true, true, true, 999);
        return;
    case UnresolvedAction::PopulationGain:
        AddEventChoice(option(true, true, GameText("ab-event-population-free")));
        return;
    case UnresolvedAction::Shortage:
        shortageCreated = false;
        PrepareShortageEventChoices(texts, action);
        return;
    case UnresolvedAction::WonderBlueShortage:
        // Each slot holding a blue token gives one option, in the order farm, mine, lab within an
        // age. Slots without tokens are left out, so an index here is not an age or a slot number;
        // the card in the choice tells which slot is meant.
        for (int age = 0; age < kAges; ++age) {
            const TechSlot& farm = GetSlot(kFarm, age);
            if (farm.blueTokens >= 1)
                AddEventChoice(onCivil(farm.civil, true,
                                       label(texts, "ab-take-food-from-building",
                                             farm.civil ? farm.civil->GetFood() : 0, nameOf(farm.civil))));
            const TechSlot& mine = GetSlot(kMine, age);
            if (mine.blueTokens >= 1)
                AddEventChoice(onCivil(mine.civil, true,
                                       label(texts, "ab-take-res-from-building",
                                             mine.civil ? mine.civil->GetResources() : 0, nameOf(mine.civil))));
            // Labs are read one age ahead: the round for age 0 offers the lab of age 1. The last
            // round is excluded because age + 1 would then be outside the slots. A lab of age 0 is
            // never offered.
            if (age < kAges - 1 && Rules::Is(leader, "PEMMO_PRUVEL")) {
                const TechSlot& lab = GetSlot(kLab, age + 1);
                if (lab.blueTokens >= 1)
                    AddEventChoice(onCivil(lab.civil, true,
                                           label(texts, "ab-take-res-from-building", age + 1, nameOf(lab.civil))));
            }
        }
        return;
    case UnresolvedAction::TairwenEffect: {
        // Food and resources are disabled when not even one can be placed, but science is always
        // open, so this decision has at least one answer that can be taken. All three keep their
        // places 0, 1 and 2.
        EventChoice food = option(gains(1, false), false, label(texts, "ab-event-gain-food", 1));
        food.food = 1;
        AddEventChoice(food);
        EventChoice res = option(gains(1, true), false, label(texts, "ab-event-gain-res", 1));
        res.resources = 1;
        AddEventChoice(res);
        EventChoice sci = option(true, true, label(texts, "ab-event-gain-sci", 1));
        sci.science = 1;
        AddEventChoice(sci);
        return;
    }
    case UnresolvedAction::SuezDecision:
        // Only colonies are counted, so the index is not a position in the hand. Refusing comes
        // last: with two colonies in hand it is option 2, with none it is option 0.
        for (const MilInHand& entry : militaryHand)
            if (entry.military && entry.military->IsColony())
                AddEventChoice(onMilitary(entry.military, true,
                                          label(texts, "ab-suez-option", entry.military->GetMsgAccusative(),
                                                entry.military->GetColonyBonusString(true))));
        AddEventChoice(option(true, false, label(texts, "ab-suez-option-no")));
        return;
    case UnresolvedAction::UnitedNationsDecision:
        // Built like the previous decision, here from the age 3 events in hand, with the refusal
        // again at the end.
        for (const MilInHand& entry : militaryHand)
            if (entry.military && entry.military->IsEvent() && entry.military->GetAge() == 3)
                AddEventChoice(onMilitary(entry.military, true, label(texts, "ab-un-option", entry.military->GetMsgAccusative())));
        AddEventChoice(option(true, false, label(texts, "ab-un-option-no")));
        return;
    case UnresolvedAction::ZorrickOption: {
        GameSession* session = GetVURNGameSession();
        const int seats = session ? session->GetPlayersCount() : 0;
        for (int i = 0; i < seats; ++i) {
            Player* seat = session->GetVURNPlayer(i);
            // Skipped seats take no place in the list, so an index is not a seat number: for the
            // player in seat 1 of four, option 1 means seat 2. The version test must stay, since
            // leaving out one more seat shifts every option after it.
            if (!seat || seat == GetPlayer() || (Rules::Version() >= 272 && seat == zorrickPlayer.get()))
                continue;
            EventChoice choice(seat, nullptr);
            if (texts) {
                // The seat's name is escaped by the texts before it meets the markup.
                choice.text = GameText("ab-zorrick-option", Named(seat));
                // Shows one small card back for each military card in that hand, by age alone; the
                // cards themselves are not named.
                for (const MilInHand& entry : seat->GetPlayerImage()->militaryHand)
                    choice.text.Append(Brask::String::Format("<img src='Cards/images/ageMil%d_small.png' h='f'/>",
                                                             entry.military ? entry.military->GetAge() : 0));
            }
            AddEventChoice(choice);
        }
        AddEventChoice(option(true, false, Brask::String()));
        return;
    }
    case UnresolvedAction::OlympicGames:
        AddEventChoice(option(true, true, label(texts, "ab-vitramond-declare-olympics")));
        AddEventChoice(option(true, false, label(texts, "ab-vitramond-dont-declare-olympics")));
        return;
    case UnresolvedAction::AutonomousTerritory:
    case UnresolvedAction::AutonomousTerritorySuez: {
        // The options stand as science, resources, food, culture, while the effects they read are
        // numbers 2, 0, 1 and 3. Neither order may be changed to match the other, as answers refer
        // to the position in the list.
        EventChoice sci = option(true, true, label(texts, "ab-event-gain-sci", effect(2)));
        sci.science = effect(2);
        AddEventChoice(sci);
        AddEventChoice(amounts(0, effect(0), gains(1, true), label(texts, "ab-event-gain-res", effect(0))));
        AddEventChoice(amounts(effect(1), 0, gains(1, false), label(texts, "ab-event-gain-food", effect(1))));
        EventChoice cult = option(true, true, label(texts, "ab-event-gain-cult", effect(3)));
        cult.culture = effect(3);
        AddEventChoice(cult);
        return;
    }
    default:
        return;
    }

    // Only the two decisions that left the switch by break arrive here. Both builders below read
    // the card without testing it, so this return protects them, and the list then stays empty.
    if (!card)
        return;
    if (action->GetType() == UnresolvedAction::AggressionLoot)
        createLootChoices(*action, other, texts);
    else
        createEventCardChoices(*action, other, texts);
}

void PlayerImage::createLootChoices(UnresolvedAction& action, PlayerImage* victim, bool texts) {
    Military* card = action.GetMilitary();
    const Brask::String id = card->GetIdentifier();
    if (id.StartsWith("RAID_")) {
        // Only urban buildings can be chosen, and the age limit falls by one with each step. A
        // raid card of age 2 allows buildings up to age 2 in step 0 and up to age 1 in step 1.
        if (victim)
            CreateDestroyBuildingEventChoices(victim, false, false, true, card->GetAge() - action.GetStep());
    } else if (id.StartsWith("PLUNDER_")) {
        if (!victim || card->GetAge() < 0)
            return;
        // The loot is divided in every way the victim can pay. Age 2 gives a total of 5; against 3
        // food and 4 resources the options are 3 food with 2 resources, 2 with 3, and 1 with 4.
        // Splits the victim cannot pay are left out, so the amounts must be read from the choice
        // and not worked out from its index.
        const int total = 2 * card->GetAge() + 1;
        for (int r = 0; r <= total; ++r) {
            const int f = total - r;
            if (f <= victim->food && r <= victim->resources)
                AddEventChoice(amounts(f, r, true, label(texts, "ab-aggr-plunder", r, f)));
        }
    } else if (id == "ANNEX") {
        if (!victim)
            return;
        // Each colony gives one option, even for an empty entry, so the index is the position in
        // the victim's colonies.
        for (Military* colony : victim->colonies) {
            EventChoice choice = option(true, true,
                                        label(texts, "ab-aggr-annex", colony ? colony->GetMsgAccusative() : Brask::String(),
                                              colony ? colony->GetColonyBonusString(false) : Brask::String()));
            AddEventChoice(choice);
        }
    } else if (id == "INFILTRATE") {
        // Both options always stand, so the indices keep their meaning; one
        // whose card the victim lacks is disabled and has no label.
        const Civil* victimLeader = victim ? victim->leader : nullptr;
        const Civil* victimWonder = victim ? victim->wonderUnderConstruction : nullptr;
        // The label shows three times the age of the card, 6 for a leader of age 2. The label call
        // sits inside the conditional because its arguments would otherwise read a missing card.
        AddEventChoice(option(victimLeader != nullptr, true,
                              victimLeader ? label(texts, "ab-aggr-infiltrate-person", 3 * victimLeader->GetAge(),
                                                   victimLeader->GetMsgAccusative())
                                           : Brask::String()));
        AddEventChoice(option(victimWonder != nullptr, false,
                              victimWonder ? label(texts, "ab-aggr-infiltrate-wonder", 3 * victimWonder->GetAge(),
                                                   victimWonder->GetMsgAccusative())
                                           : Brask::String()));
    } else if (id == "KIDNAPPING") {
        if (!victim)
            return;
        // Every card of the victim's hand is listed, so the index is the position in that hand.
        // Whether a card can be taken is judged for the player who chooses, not for the victim.
        for (const Brask::Ptr<CivInHand>& entry : victim->civilHand)
            AddEventChoice(onCivil(entry->civil, CanTakeCivil(entry->civil), label(texts, "ab-kidnapping-option", nameOf(entry->civil))));
    }
}

void PlayerImage::createEventCardChoices(UnresolvedAction& action, PlayerImage* other, bool texts) {
    Military* card = action.GetMilitary();
    const Brask::String id = card->GetIdentifier();
    auto effect = [&](int i) { return card->GetGenericEffect(i); };

    if (id == "DEVELOPMENT_OF_MARKETS") {
        AddEventChoice(amounts(0, 2, true, label(texts, "ab-event-gain-res", 2)));
        AddEventChoice(amounts(2, 0, true, label(texts, "ab-event-gain-food", 2)));
    } else if (id == "DEVELOPMENT_OF_RELIGION") {
        const Brask::String temple = accusativeOf(GetSlot(TT_TEMPLE, 0).civil);
        // The building limit is tested before the free worker, so when both stand in the way the
        // label names the limit. Whatever the reason, the first option is the temple and the
        // second the refusal.
        if (!CanHaveMoreOfUrbanBuildings(TT_TEMPLE))
            AddEventChoice(option(false, true, label(texts, "ab-event-dev-temple-urban-limit", temple)));
        else if (freeWorkers == 0)
            AddEventChoice(option(false, true, label(texts, "ab-event-dev-temple-no-free", temple)));
        else
            AddEventChoice(option(true, true, label(texts, "ab-event-dev-temple-build", temple)));
        AddEventChoice(option(true, false, Brask::String()));
    } else if (id == "DEVELOPMENT_OF_WARFARE") {
        const Brask::String warriors = accusativeOf(GetSlot(TT_INFANTRY, 0).civil);
        // Same pattern as the temple, but only a missing free worker can disable it. The refusal
        // is again option 1.
        const bool free = freeWorkers >= 1;
        AddEventChoice(option(free, true,
                              label(texts, free ? "ab-event-dev-warriors-build" : "ab-event-dev-warriors-no-free", warriors)));
        AddEventChoice(option(true, false, Brask::String()));
    } else if (id == "RAIDERS") {
        const int f = food, r = resources;
        // With two or more goods in all, the three splits keep their places and at least one is
        // enabled: 1 food and 1 resource leave only the middle one, 2 food and no resources only
        // the first. With a single good left the loss shrinks to that one, and with nothing the
        // player just confirms.
        if (f + r >= 2) {
            AddEventChoice(amounts(-2, 0, f > 1, label(texts, "ab-event-lose-food", 2)));
            AddEventChoice(amounts(-1, -1, f >= 1 && r >= 1, label(texts, "ab-event-lose-res+food", 1, 1)));
            AddEventChoice(amounts(0, -2, r > 1, label(texts, "ab-event-lose-res", 2)));
        } else if (f == 1) {
            AddEventChoice(amounts(-1, 0, true, label(texts, "ab-event-lose-food", 1)));
        } else if (r == 1) {
            AddEventChoice(amounts(0, -1, true, label(texts, "ab-event-lose-res", 1)));
        } else {
            AddEventChoice(option(true, false, label(texts, "ab-event-lose-nothing")));
        }
    } else if (id == "FORAY") {
        // From version 245 on, the four full splits are offered only if every one of them can be
        // placed. As soon as one fails, the list comes from PrepareShortageEventChoices, which
        // offers what fits. Older rules always get the four fixed options, so their indices stay
        // valid.
        if (Rules::Version() >= 245 &&
            (!CanProduceFoodAndRes(0, 3) || !CanProduceFoodAndRes(1, 2) || !CanProduceFoodAndRes(2, 1) ||
             !CanProduceFoodAndRes(3, 0))) {
            PrepareShortageEventChoices(texts, &action);
            return;
        }
        AddEventChoice(amounts(0, 3, true, label(texts, "ab-event-gain-res", 3)));
        AddEventChoice(amounts(1, 2, true, label(texts, "ab-event-gain-res+food", 2, 1)));
        AddEventChoice(amounts(2, 1, true, label(texts, "ab-event-gain-res+food", 1, 2)));
        AddEventChoice(amounts(3, 0, true, label(texts, "ab-event-gain-food", 3)));
    } else if (id == "DEVELOPMENT_OF_CIVIL_LIFE") {
        createCivilLifeChoices();
    } else if (id == "DEVELOPMENT_OF_PLANNING") {
        // The top cards of the age-A deck, at most three: fewer when the deck holds fewer.
        GameSession* session = GetVURNGameSession();
        Deck* deck = session ? session->GetMilitaryDeck(0) : nullptr;
        // Without a session or a deck nothing is offered, and the refusal below is then the only
        // option.
        const int offered = deck ? std::min(3, deck->GetCardsCount()) : 0;
        for (int i = 0; i < offered; ++i) {
            Military* offer = deck->GetMilitaryFromTop(i);
            const Brask::String offerId = offer ? offer->GetIdentifier() : Brask::String();
            // A card is blocked when the player lacks what it needs: a free worker, a yellow token
            // or a blue token in the bank. It stays in the list, disabled, so option 2 is still
            // the third card from the top.
            const bool blocked =
                (freeWorkers == 0 && (offerId == "DEVELOPMENT_OF_WARFARE" || offerId == "DEVELOPMENT_OF_RELIGION")) ||
                (yellowBank == 0 && offerId == "DEVELOPMENT_OF_SETTLEMENT") ||
                (blueBank == 0 && (offerId == "DEVELOPMENT_OF_CRAFTS" || offerId == "DEVELOPMENT_OF_AGRICULTURE" ||
                                   offerId == "DEVELOPMENT_OF_MARKETS"));
            AddEventChoice(onMilitary(offer, !blocked, Brask::String()));
        }
        AddEventChoice(option(true, false, Brask::String()));
    } else if (id == "BORDER_CONFLICT") {
        // The player loses one of the own buildings, a farm, mine or urban building; units are not
        // offered.
        CreateDestroyBuildingEventChoices(this, false, true, true, 999);
    } else if (id == "TERRORISM") {
        if (other)
            CreateDestroyBuildingEventChoices(other, false, false, true, 999);
    } else if (id == "INDEPENDENCE_DECLARATION") {
        // The label names the colony lost, so it is formed with the texts off too.
        for (Military* colony : colonies)
            AddEventChoice(option(true, false, GameText("ab-remove-colony", colony ? colony->GetMsgAccusative() : Brask::String())));
        // Without a colony there is nothing to lose, but one plain option is still added so that
        // the decision can be answered and closed.
        if (colonies.empty())
            AddEventChoice(option(true, false, Brask::String()));
    } else if (id == "RAVAGES_OF_TIME") {
        // Only finished wonders of age 0 or 1 that are not yet ravaged are listed. The index
        // therefore differs from the position in finishedWonders, and the choice carries the
        // wonder itself.
        for (Civil* wonder : finishedWonders)
            if (wonder && wonder->GetAge() <= 1 && !wonder->IsRavagedWonder())
                AddEventChoice(onCivil(wonder, true, Brask::String()));
    } else if (id == "INTERNATIONAL_AGREEMENT") {
        AddEventChoice(option(true, true, label(texts, "ab-international-agreement-accept")));
        AddEventChoice(option(true, false, label(texts, "ab-international-agreement-decline")));
    } else if (id == "FREEDOM_OF_MOVEMENT") {
        createFreedomOfMovementChoices(action, texts);
    } else if (id == "POLITICS_OF_APPEASEMENT") {
        // Each way costs 4 and is open from 4 upwards. The amounts are positive although they are
        // payments, unlike the losses of RAIDERS.
        AddEventChoice(amounts(4, 0, food > 3, label(texts, "ab-pay-food", 4)));
        AddEventChoice(amounts(0, 4, resources > 3, label(texts, "ab-pay-res", 4)));
        EventChoice science = option(sciencePoints > 3, true, label(texts, "ab-pay-sci", 4));
        science.science = 4;
        AddEventChoice(science);
        // The option without payment exists only if none of the three can be paid. A player with 4
        // of anything has to pay, and option 3 is then not in the list.
        if (food <= 3 && resources <= 3 && sciencePoints <= 3)
            AddEventChoice(option(true, false, Brask::String()));
    } else if (id == "INTERNATIONAL_NEGOTIATIONS") {
        createNegotiationChoices(*card, texts);
    } else if (id == "REVOLUTION_IN_WARFARE_2") {
        // Two decisions follow each other: in step 0 the player picks a tactic from the hand or
        // refuses, in the later step the player decides about the copy of that same tactic.
        if (action.GetStep() == 0) {
            const int n = effect(1);
            for (size_t i = 0; i < militaryHand.size(); ++i) {
                Military* tactic = militaryHand[i].military;
                if (!tactic || !tactic->IsTactic() || tactic->GetAge() < 2)
                    continue;
                EventChoice choice =
                    onMilitary(tactic, true, label(texts, "ab-rev-warfare-put-tactic-to-play", n, tactic->GetMsgName()));
                // The science field here carries the position in militaryHand, not points. In a
                // hand of an event, a tactic of age 1 and a tactic of age 3, the only tactic
                // offered is option 0 with 2 in this field.
                choice.science = (int)i;
                AddEventChoice(choice);
            }
            AddEventChoice(option(true, false, Brask::String()));
        } else {
            // The tactic is taken from the latest answer, so the choices of step 0 must still be
            // stored in the action when this list is built.
            const auto& previous = action.GetPreviousChoices();
            Military* tactic = previous.empty() ? nullptr : previous.back().GetTargetMilitary();
            AddEventChoice(onMilitary(tactic, true,
                                      label(texts, "ab-rev-warfare-copy-tactic", tactic ? tactic->GetMsgName() : Brask::String())));
            AddEventChoice(option(true, false, label(texts, "ab-rev-warfare-no-copy")));
        }
    }
}

void PlayerImage::createCivilLifeChoices() {
    const int populationCost = GetPopulationIncreasingCost();
    // Every action of this card is one cheaper, and the amount is stored as a negative change. A
    // cost of 3 needs 2 food and stores -2. The option stays in first place even when it cannot be
    // paid.
    EventChoice raise(EventChoice::RaisePopulation, food >= populationCost - 1, nullptr);
    raise.food = 1 - populationCost;
    AddEventChoice(raise);

    // A revolution needs all civil actions unspent; with HasDravenholt true, no military action
    // spent is enough instead. The test does not depend on the card, so it is made once before the
    // loop.
    const bool revolutionAllowed = GetCivilActions() == GetCivilActionsTotal() ||
                                   (HasDravenholt() && militaryActionsSpent == 0);
    for (const Brask::Ptr<CivInHand>& entry : civilHand) {
        Civil* card = entry->civil;
        if (!card || !card->IsTech())
            continue;
        // The same discount as above, on science: a technology of cost 5 needs 4 points and stores
        // -4.
        const int cost = GetTechCost(card, false, true);
        EventChoice develop(EventChoice::DevelopTech, sciencePoints >= cost - 1, card);
        develop.science = 1 - cost;
        AddEventChoice(develop);
        // A government can give two options, the revolution directly after the peaceful
        // development. Whether it is there shifts all the later options, so the condition must
        // come out the same on every device.
        if (card->IsGovernment() && revolutionAllowed) {
            const int revolutionCost = GetTechCost(card, true, true);
            EventChoice revolution(EventChoice::DevelopTechRevolution, sciencePoints >= revolutionCost - 1, card);
            revolution.science = 1 - revolutionCost;
            AddEventChoice(revolution);
        }
    }

    // The two orders cover the slots differently: by age and then type before version 258, in the
    // order of techSlots afterwards. Merging them would make an index stored under the older rules
    // point at another building.
    if (Rules::Version() < 258) {
        for (int age = 0; age < kAges; ++age)
            for (int type = 0; type < kTechTypes; ++type)
                CreateCivilLifeEventChoice(&GetSlot(type, age));
    } else {
        for (TechSlot& slot : techSlots)
            CreateCivilLifeEventChoice(&slot);
    }
    AddEventChoice(EventChoice(EventChoice::NoCivilLifeAction, true, nullptr));
}

void PlayerImage::createFreedomOfMovementChoices(UnresolvedAction& action, bool texts) {
    if (action.GetStep() == 0) {
        // The first step lists every developed card with a worker on it, units included. The last
        // option is to move nobody.
        for (const TechSlot& slot : techSlots)
            if (slot.developed && slot.civil && slot.workers >= 1)
                AddEventChoice(onCivil(slot.civil, true, label(texts, "ab-fom-option-take", slot.civil->GetMsgName())));
        AddEventChoice(option(true, false, Brask::String()));
        return;
    }
    const auto& previous = action.GetPreviousChoices();
    // The first stored answer is the card the worker leaves. It decides both which cards are left
    // out below and what the move costs.
    const Civil* from = previous.empty() ? nullptr : previous.front().GetTargetCivil();
    for (const TechSlot& slot : techSlots) {
        Civil* card = slot.civil;
        if (!card || card == from || !slot.developed || !card->IsBuildable())
            continue;
        // The limit is waived within one type, because the worker leaves the same type it enters
        // and the number there does not grow. A player at the temple limit can still move from one
        // temple card to another.
        if (!CanHaveMoreOfThese(card) && !(from && card->GetTechType() == from->GetTechType()))
            continue;
        // Only the extra cost is paid: from a card of cost 3 to one of cost 5 it is 2. A move to a
        // cheaper card costs 0 and gives nothing back.
        const int cost = std::max(0, GetBuildingCost(card) - GetBuildingCost(from));
        const bool ok = CanPayResources(cost, nullptr);
        EventChoice choice = onCivil(card, ok, Brask::String());
        choice.resources = cost;
        if (texts) {
            // The label begins with the price if it can be paid and with what is missing if it
            // cannot, so a disabled option explains itself.
            choice.text = ok ? GetSimpleResourceCostString(cost) : GetResourceShortageString(this, cost);
            choice.text.Append(": ");
            choice.text.Append(GameText("ab-fom-option-place", card->GetMsgName()));
        }
        AddEventChoice(choice);
    }
}

void PlayerImage::createNegotiationChoices(const Military& card, bool texts) {
    Player *payer = nullptr, *receiver = nullptr;
    // Payer and receiver are found outside this image, so the list is the same whoever looks at
    // it. If no payer is found, all three options are present but disabled.
    Answers::NegotiationSides(payer, receiver);
    const PlayerImage* payerImage = payer ? payer->GetPlayerImage() : nullptr;
    const int a0 = card.GetGenericEffect(0), a1 = card.GetGenericEffect(1), a2 = card.GetGenericEffect(2);
    auto text = [&](const char* own, const char* mine, const char* others, int amount) {
        if (!texts)
            return Brask::String();
        // The wording follows the viewer: the payer reads the bare amount, the receiver who pays
        // them, and anyone else both names.
        if (payer == GetPlayer())
            return GameText(own, amount);
        if (receiver == GetPlayer())
            return GameText(mine, Named(payer), amount);
        return GameText(others, Named(payer), Named(receiver), amount);
    };
    // The three effects of the card are the prices in food, resources and science, in that order.
    // They are measured against the payer's stock, not against that of the player whose list this
    // is.
    AddEventChoice(amounts(a0, 0, payerImage && a0 <= payerImage->food,
                           text("ab-pay-food", "ab-p-pays-you-food", "log-p-pays-food", a0)));
    AddEventChoice(amounts(0, a1, payerImage && a1 <= payerImage->resources,
                           text("ab-pay-res", "ab-p-pays-you-res", "log-p-pays-res", a1)));
    EventChoice science = option(payerImage && a2 <= payerImage->sciencePoints, true,
                                 text("ab-pay-sci", "ab-p-pays-you-sci", "log-p-pays-sci", a2));
    science.science = a2;
    AddEventChoice(science);
}

void PlayerImage::PrepareShortageEventChoices(bool texts, UnresolvedAction* action) {
    // With no blue token in the bank the shortage has no split to choose, so a single option lets
    // the player go on.
    if (blueBank == 0) {
        AddEventChoice(option(true, false, texts ? commonText("continue") : Brask::String()));
        return;
    }
    if (!action)
        return;
    // FORAY gives three goods in any mix, so both wishes are 3 and the sum is capped at 3. Other
    // shortages ask for the two numbers of the action, and 999 stands for no cap on the sum.
    const bool foray = action->GetMilitaryIdentifier() == "FORAY";
    const int wantedFood = foray ? 3 : action->GetFirstNumber();
    const int wantedResources = foray ? 3 : action->GetSecondNumber();
    const int total = foray ? 3 : 999;
    int previous = -1;
    // Food goes down from the full wish, and for each amount the most resources that fit beside it
    // are sought. If k falls below 0, that much food does not fit even alone and no option is
    // added.
    for (int f = wantedFood; f >= 0; --f) {
        int k = std::min(wantedResources, total - f);
        while (k >= 0 && !fits(*this, k, f))
            --k;
        // The same k as one round before means equal resources for less food, which is no real
        // choice. If 2 food fits with 0 resources, 1 with 1 and 0 with 1, only the first two are
        // offered.
        if (k >= 0 && k != previous) {
            AddEventChoice(amounts(f, k, true, label(texts, "ab-event-gain-res+food", k, f)));
            // Once the full wish of resources fits, any further round could only lower the food,
            // so the search ends.
            if (k == wantedResources)
                return;
        }
        previous = k;
    }
}

// Adds one building option for a developed farm, mine or urban building. Units and unfit slots add
// nothing, while a building that merely cannot be paid or placed now is added disabled.
void PlayerImage::CreateCivilLifeEventChoice(TechSlot* slot) {
    if (!slot || !slot->developed || !slot->civil || !slot->civil->IsBuildable() || slot->civil->IsUnit())
        return;
    Civil* card = slot->civil;
    // The discount of one applies as with the other civil life options: a building of cost 3 needs
    // 2 resources and stores -2. A free worker and room under the limit are required as well.
    const int cost = GetBuildingCost(card);
    EventChoice build(EventChoice::Build,
                      resources >= cost - 1 && CanHaveMoreOfThese(card) && freeWorkers > 0, card);
    build.resources = 1 - cost;
    AddEventChoice(build);
}

// The owner may be this player or another one, but the options always go into this image's list.
// The three flags say which kinds of card may be chosen, and cards older than maxAge allows are
// passed over.
void PlayerImage::CreateDestroyBuildingEventChoices(PlayerImage* owner, bool units, bool production, bool urban,
                                                   int maxAge) {
    bool any = false;
    if (owner) {
        // The order is by age and then by type, and only cards with a worker count. Changing the
        // nesting would give every stored index another meaning.
        for (int age = 0; age < kAges; ++age) {
            for (int type = 0; type < kTechTypes; ++type) {
                const TechSlot& slot = owner->GetSlot(type, age);
                Civil* card = slot.civil;
                if (!card || !slot.developed || slot.workers < 1 || card->GetAge() > maxAge)
                    continue;
                if ((card->IsUnit() && !units) || (card->IsProdBuilding() && !production) ||
                    (card->IsUrbanBuilding() && !urban))
                    continue;
                AddEventChoice(onCivil(card, true, Brask::String()));
                any = true;
            }
        }
    }
    // When nothing can be destroyed, or there is no owner, one plain option is added so that the
    // decision still has an answer.
    if (!any)
        AddEventChoice(option(true, false, Brask::String()));
}

} // namespace VURN
