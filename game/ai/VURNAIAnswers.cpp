// The computer opponent's answers to the decisions the rules put to its
// seat: event choices, the defence against an aggression, the leader's
// choice of a player, the spoils of a war over technology, the discard down
// to the hand limit and the castle's sacrifice in a war. Each sends exactly
// one game event, as the seat's dialog would.
#include "VURNAI.h"

#include "QORState.h"
#include "VURNAISpecialNodes.h"
#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNGameEventsMilitary.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNTableCards.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace VURN {

namespace {

using Action = AI::TurnDescription::Action;

// The unit technologies: infantry to air force, every age.
constexpr int kFirstUnitSlot = CivilConsts::TT_INFANTRY * PlayerImage::kAges;
constexpr int kLastUnitSlot = CivilConsts::TT_AIR_FORCE * PlayerImage::kAges + PlayerImage::kAges - 1;

// A decision's own search (not the controller's root), reseeded as every
// decision is and run to its whole budget at once; answers the chosen move,
// which keeps its line alive.
template <typename Node, typename... Extra>
Brask::Ptr<AI::TreeNode> searchDecision(AI& ai, bool evaluationFlag, Extra... extra) {
    ai.ReseedRandom();
    ai.FillRandomArray();
    Brask::Ptr<AI::PreparedEvents> events(
        new AI::PreparedEvents(Brask::WeakPtr<Player>(ai.GetPlayer()), ai.GetDifficulty()));
    Brask::Ptr<AI::TreeNode> search(new Node(&ai, AI::GetCurrentCardRowImage(), events, extra...));
    return search->SelectNextMove(evaluationFlag, true);
}

// The first enabled choice, else the first choice; -1 for none.
int firstAcceptedChoice(const std::vector<EventChoice>& choices) {
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].IsEnabled())
            return (int)i;
    return choices.empty() ? -1 : 0;
}

// What a military card adds against an aggression: a defence card twice
// its age, any other card 1.
int defenceValue(const Military* card) {
    if (!card)
        return 0;
    return card->IsBonus() ? 2 * (int)card->GetAge() : 1;
}

// The unit slots with a developed card and at least one unit, in slot order.
std::vector<Civil*> mannedUnits(const PlayerImage& image) {
    std::vector<Civil*> units;
    for (int slot = kFirstUnitSlot; slot <= kLastUnitSlot; ++slot) {
        const TechSlot& place = image.techSlots[(size_t)slot];
        if (place.developed && place.civil && place.GetNPeople(UCM_ALL) >= 1)
            units.push_back(place.civil);
    }
    return units;
}

// The image's own entry of the war that `war` records (a copy of it, in
// the image's own queue); null when the image has none.
UnresolvedAction* ownCopyOfWar(const PlayerImage* image, const UnresolvedAction* war) {
    if (!image || !war)
        return nullptr;
    for (const Brask::Ptr<UnresolvedAction>& entry : image->wars)
        if (entry && entry->GetMilitary() == war->GetMilitary() && entry->GetInitiatior() == war->GetInitiatior() &&
            entry->GetTargetPlayer() == war->GetTargetPlayer())
            return entry.get();
    return nullptr;
}

// Moves up to |amount| technologies of a war over technology from the
// loser's special technologies to the winner's, the largest gain first;
// answers what is left of the amount.
int stealSpecialTechnologies(PlayerImage& winner, PlayerImage& loser, int amount) {
    std::array<bool, 4> taken{};
    for (;;) {
        int best = -1, bestGain = 0;
        for (int type = 0; type < (int)loser.specialTechs.size(); ++type) {
            const Civil* card = loser.specialTechs[(size_t)type];
            if (!card || taken[(size_t)type] || card->GetTechnologyCost() > std::abs(amount))
                continue;
            const Civil* own = winner.specialTechs[(size_t)type];
            const int gain = card->GetTechnologyCost() - (own ? own->GetTechnologyCost() : 0);
            if (gain > 0 && (best < 0 || gain > bestGain)) {
                best = type;
                bestGain = gain;
            }
        }
        if (best < 0)
            return amount;
        Civil* card = loser.specialTechs[(size_t)best];
        taken[(size_t)best] = true;
        winner.DevelopTech(card);
        loser.RemoveTech(card);
        const int cost = card->GetTechnologyCost();
        amount = amount > 0 ? amount - cost : amount + cost;
    }
}

} // namespace

void AI::WalkChosenLine(TreeNode* move, const std::function<void(TreeNode& node, int value)>& visit) {
    for (TreeNode* node = move; node && node->GetActionCode() != Action::END_TURN; node = node->GetBestChild())
        visit(*node, node->GetDescription() ? node->GetDescription()->GetValue1() : -1);
}

void AI::showDecisionProgress(float progress) const {
    TableCards::ShowSearchProgress(player.get(), progress);
}

// ---- event choices ------------------------------------------------------------

bool AI::ResolveEventChoice() {
    GameSession* session = GetVURNGameSession();
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!session || !image)
        return false;
    // While the previous player's moves are replayed the answer waits.
    if (Brask::Ptr<QOR::State> state = session->GetCurrentState(); state && state->IsEventBlocked())
        return false;
    UnresolvedAction* action = image->GetCurrentUnresolvedAction();
    if (action && action->GetType() == UnresolvedAction::Aggression) {
        ResolveAggresionDefense();
        return true;
    }
    if (action && action->GetType() == UnresolvedAction::ZorrickOption) {
        ResolveZorrickDecision();
        return true;
    }

    Timer::Start(Timer::TOTAL);
    int answer = -1;
    bool searching = false;
    if (CheckAndCreateRootNode() && root) {
        if (root->GetChildren().empty())
            root->ExpandEventChoices();
        if (!root->GetChildren().empty()) {
            Brask::Ptr<TreeNode> move = root->SelectNextMove(true, false);
            if (move) {
                showDecisionProgress(-1.0f);
                answer = move->GetDescription() ? move->GetDescription()->GetValue1() : -1;
                const std::vector<EventChoice>& choices = image->GetEventChoices();
                const EventChoice* chosen =
                    answer >= 0 && answer < (int)choices.size() ? &choices[(size_t)answer] : nullptr;
                const bool namesSomething = chosen && (chosen->GetTargetCivil() || chosen->GetTargetMilitary() ||
                                                       chosen->GetTargetPlayer());
                // The first step of "FREEDOM_OF_MOVEMENT" is followed by a
                // second decision that the chosen line already looked into.
                if (action && action->GetMilitaryIdentifier() == "FREEDOM_OF_MOVEMENT" && action->GetStep() == 0 &&
                    namesSomething)
                    UpdateRoot(move.get());
                else
                    ReleaseRoot();
            } else if (!root->IsExhausted() && root->GetAllVisitsCount() < GetIterationsCount()) {
                showDecisionProgress((float)root->GetAllVisitsCount() / (float)GetIterationsCount());
                searching = true;
            } else {
                // The search is complete and chose nothing.
                showDecisionProgress(-1.0f);
                answer = firstAcceptedChoice(image->GetEventChoices());
                ReleaseRoot();
            }
        } else {
            // Nothing worth searching: the rules still take one of the
            // choices (the first enabled one), never an index outside them.
            answer = firstAcceptedChoice(image->GetEventChoices());
            ReleaseRoot();
        }
    }
    Timer::Stop(Timer::TOTAL);
    if (searching)
        return false;
    if (answer < 0)
        ConsoleLine("AI: no answer found for the choice, answering -1\n");
    SendEvent(new EventSendAnswer(seat, answer));
    return true;
}

// ---- aggression defence --------------------------------------------------------

void AI::ResolveAggresionDefense() {
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    UnresolvedAction* action = image ? image->GetCurrentUnresolvedAction() : nullptr;
    if (!image || !action)
        return;
    Player* attacker = action->GetInitiatior();
    PlayerImage* attackerImage = attacker ? attacker->GetPlayerImage() : nullptr;
    const int defence = attackerImage ? image->GetStrengthForDefenseAgainstPlayer(attackerImage, false) : 0;
    int deficit = action->GetFirstNumber() - defence;

    // The cards: each time the one whose value comes closest to the deficit.
    const size_t hand = image->militaryHand.size();
    std::vector<bool> played(hand, false);
    const int limit = image->GetDefenseCardLimit();
    for (int round = 0; round < limit && deficit > 0; ++round) {
        size_t best = hand;
        int bestDistance = 0;
        for (size_t i = 0; i < hand; ++i) {
            const Military* card = image->militaryHand[i].military;
            if (played[i] || !card)
                continue;
            const int distance = std::abs(deficit - defenceValue(card));
            if (best == hand || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        if (best == hand)
            break;
        played[best] = true;
        deficit -= defenceValue(image->militaryHand[best].military);
    }

    // The castle: a unit given up when that closes the rest of the deficit,
    // the one whose loss costs the least strength; then the cards that are
    // no longer needed go back to the hand.
    Civil* sacrificed = nullptr;
    if (deficit >= 1 && image->GetMaxStrengthBonusForHimejiCastle(false) >= deficit) {
        const int bonus = image->GetHimejiBonusStrengthForSacrificing(false);
        int bestRating = 0;
        for (Civil* unit : mannedUnits(*image)) {
            if (unit->GetStrength() + bonus < deficit)
                continue;
            TechSlot* slot = image->GetTechSlotForTech(unit);
            const int scratch = image->armyCountScratch;
            --slot->workers;
            const int rating = image->CountStrengthRating(false, UCM_ALL);
            ++slot->workers;
            image->armyCountScratch = scratch;
            if (!sacrificed || rating > bestRating) {
                sacrificed = unit;
                bestRating = rating;
            }
        }
        if (sacrificed) {
            deficit -= sacrificed->GetStrength() + bonus;
            while (deficit < 0) {
                size_t back = hand;
                int backValue = 0;
                for (size_t i = 0; i < hand; ++i) {
                    const int value = defenceValue(image->militaryHand[i].military);
                    if (played[i] && deficit + value <= 0 && (back == hand || value > backValue)) {
                        back = i;
                        backValue = value;
                    }
                }
                if (back == hand)
                    break;
                played[back] = false;
                deficit += backValue;
            }
        }
    }

    const bool defended = deficit < 1;
    auto* event = new EventAggresionDefenseWithSacrifice(seat, defended, sacrificed);
    // A lost defence spends no cards.
    if (defended)
        for (size_t i = 0; i < hand; ++i)
            if (played[i])
                event->defenceCardIndexes.push_back((int32_t)i);
    SendEvent(event);
}

// ---- the leader's choice of a player -------------------------------------------

void AI::ResolveZorrickDecision() {
    Player* seat = player.get();
    PlayerImage* own = seat ? seat->GetPlayerImage() : nullptr;
    if (!own)
        return;
    const std::vector<EventChoice> choices = own->GetEventChoices();
    if (choices.size() == 1) {
        SendEvent(new EventSendAnswer(seat, 0));
        return;
    }
    ReseedRandom();
    const int ownStrength = own->strengthRating;
    int bestIndex = 0;
    float bestScore = 0.0f;
    for (size_t index = 0; index < choices.size(); ++index) {
        Player* other = choices[index].GetTargetPlayer();
        const PlayerImage* model = other ? other->GetPlayerImage() : nullptr;
        if (!model)
            continue;
        const int strength = model->strengthRating;
        float score = 0.0f;
        if (strength > ownStrength) {
            // A stronger player: how likely its hidden cards hurt us.
            const int diff = strength - ownStrength;
            const int defence = CalculateDefenseFromAggression(own, 0);
            if (diff > 10 || defence < diff) {
                const std::array<int, 4> held = model->GetNumOfMilCardsByAges();
                float noAggression = 1.0f, noWar = 1.0f;
                for (int age = 1; age <= 3; ++age) {
                    const int drawn = held[(size_t)age];
                    if (drawn == 0)
                        continue;
                    int total = 0, aggressions = 0, wars = 0;
                    for (const Military* card : seat->GetUnseenMilitaries(age)) {
                        ++total;
                        aggressions += card && card->IsAggression() ? 1 : 0;
                        wars += card && card->IsWar() ? 1 : 0;
                    }
                    if (aggressions > 0)
                        noAggression *= GetPstOfDrawingExactCards(0, drawn, aggressions, total - aggressions);
                    if (wars > 0)
                        noWar *= GetPstOfDrawingExactCards(0, drawn, wars, total - wars);
                }
                if (defence < diff)
                    score += 50.0f - 100.0f * std::fabs(noAggression - 0.5f);
                if (diff > 10)
                    score += 5.0f * (float)diff * (0.5f - std::fabs(noWar - 0.5f));
            }
        } else if (strength < ownStrength) {
            // A weaker player: how uncertain an aggression against it would be.
            for (const MilInHand& entry : own->militaryHand)
                if (entry.military && entry.military->IsAggression()) {
                    const float p = GetProbabilityOfSuccesfulAggression(ownStrength, strength, own, model, 0);
                    score = 50.0f - 100.0f * std::fabs(p - 0.5f);
                    break;
                }
        }
        score += DrawRandom();
        if (score > bestScore) {
            bestScore = score;
            bestIndex = (int)index;
        }
    }
    SendEvent(new EventSendAnswer(seat, bestIndex));
}

// ---- war over technology ---------------------------------------------------------

bool AI::ResolveWarChoice() {
    Player* seat = player.get();
    if (!seat || !GetVURNGameSession())
        return false;
    Brask::Ptr<EventStealBlueTechs> event(new EventStealBlueTechs(seat));
    Brask::Ptr<TreeNode> move = searchDecision<StealBlueTechTreeNode>(*this, true);
    WalkChosenLine(move.get(), [&](TreeNode&, int type) {
        if (type >= 0 && type < (int)event->takeSpecialTech.size())
            event->takeSpecialTech[(size_t)type] = true;
    });
    SendEvent(event.get());
    return true;
}

// ---- discarding down to the hand limit ---------------------------------------------

bool AI::DiscardCards(int count) {
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!image || !GetVURNGameSession())
        return false;
    Brask::Ptr<EventDiscardMilitaryCards> event(new EventDiscardMilitaryCards(seat));
    Brask::Ptr<TreeNode> move = searchDecision<MilDiscardTreeNode>(*this, false, count);
    const int hand = (int)image->militaryHand.size();
    std::vector<int> positions;
    WalkChosenLine(move.get(), [&](TreeNode& node, int index) {
        if (node.GetActionCode() == Action::DISCARD && index >= 0 && index < hand &&
            std::find(positions.begin(), positions.end(), index) == positions.end())
            positions.push_back(index);
    });
    // A line cut short still discards as many cards as the rules ask for:
    // the first ones of the hand that are not chosen yet.
    for (int index = 0; index < hand && (int)positions.size() < count; ++index)
        if (std::find(positions.begin(), positions.end(), index) == positions.end())
            positions.push_back(index);
    // The rules discard from the last position to the first.
    std::sort(positions.begin(), positions.end());
    for (int index : positions)
        event->PutDiscardedCard(index);
    SendEvent(event.get());
    return true;
}

// ---- the castle's sacrifice in a war ---------------------------------------------

bool AI::ResolveWarHimejiSacrifice() {
    Player* seat = player.get();
    PlayerImage* image = seat ? seat->GetPlayerImage() : nullptr;
    if (!image || !GetVURNGameSession())
        return false;
    // Every estimate starts from a fresh root, reseeded as each decision is.
    ReleaseRoot();
    Civil* chosen = nullptr;
    float best = EvaluateWarResult(nullptr);
    for (Civil* unit : mannedUnits(*image)) {
        const float value = EvaluateWarResult(unit);
        if (value > best) {
            best = value;
            chosen = unit;
        }
    }
    SendEvent(new EventSacrificeUnitInWar(seat, chosen));
    return true;
}

float AI::EvaluateWarResult(Civil* unit) {
    Player* seat = player.get();
    if (!seat || !CheckAndCreateRootNode() || !root)
        return 0.0f;
    PlayerImage* own = root->GetActingImage();
    UnresolvedAction* war = own ? own->GetNextWarToBeResolved() : nullptr;
    Player* attacker = war ? war->GetInitiatior() : nullptr;
    Player* target = war ? war->GetTargetPlayer() : nullptr;
    PlayerImage* r = attacker ? root->GetImageAt(attacker->GetSeatIndex()) : nullptr;
    PlayerImage* t = target ? root->GetImageAt(target->GetSeatIndex()) : nullptr;
    if (!war || !r || !t) {
        ReleaseRoot();
        return 0.0f;
    }
    // Hold the war: it leaves the queues below.
    Brask::Ptr<UnresolvedAction> held(war);
    int a = war->GetFirstNumber();
    int c = war->GetSecondNumber();
    if (unit) {
        if (attacker == seat)
            a += unit->GetStrength() + own->GetHimejiBonusStrengthForSacrificing(true);
        else
            c += unit->GetStrength() + own->GetHimejiBonusStrengthForSacrificing(false);
    }
    const Military* card = war->GetMilitary();
    int l = PlayerImage::CalculateWarGainsOrLosses(card, a, c);
    const Brask::String id = card ? card->GetIdentifier() : Brask::String();
    if (id == "WAR_OVER_TERRITORY") {
        const int k = std::clamp(l, -r->yellowBank, t->yellowBank);
        r->yellowBank += k;
        t->yellowBank -= k;
    } else if (id == "WAR_OVER_TECHNOLOGY") {
        PlayerImage& loser = l > 0 ? *t : *r;
        PlayerImage& winner = l > 0 ? *r : *t;
        l = stealSpecialTechnologies(winner, loser, l);
        const int k = std::clamp(l, -loser.sciencePoints, loser.sciencePoints);
        r->sciencePoints = std::max(0, r->sciencePoints + k);
        t->sciencePoints = std::max(0, t->sciencePoints - k);
    } else if (id == "WAR_OVER_CULTURE" || id == "WAR_HYBRID") {
        const int k = std::clamp(l, -r->culturePoints, t->culturePoints);
        r->culturePoints = std::max(0, r->culturePoints + k);
        t->culturePoints = std::max(0, t->culturePoints - k);
    }
    if (unit) {
        Brask::Ptr<Transaction> sacrifice(new Transaction());
        own->SacrificeUnitInWarTransactionPI(sacrifice.get(), unit, false);
        root->PerformTransaction(sacrifice, false);
    }
    for (PlayerImage* side : {r, t})
        side->RemoveUnresolvedAction(ownCopyOfWar(side, held.get()));
    root->RecountAllStats();
    const float value = EvaluateLeaf(*root, true, true, true, false);
    ReleaseRoot();
    return value;
}

} // namespace VURN
