#pragma once
// A two-player game played by script on seats with their boards: each
// step lists what the acting player may legally do in that position,
// picks one with a seeded generator and builds its transaction with the
// rules' own builders. Between turns the card row is refilled and the new
// turn's hand marks are cleared, as the turn flow does, outside any
// transaction; both are recorded so that a walk back can take them out.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "SeatCivilWorld.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNTransaction.h"

namespace SeatReplayTest {

using VURN::Civil;
using VURN::PlayerImage;
using VURN::Transaction;

// One legal action of the acting player: its name for messages and the
// builder that writes its transaction.
struct Choice {
    std::string name;
    std::function<void(PlayerImage&, Transaction&)> build;
};

inline const char* Id(const Civil* card) { return card ? card->GetIdentifier().c_str() : "-"; }
inline const char* Id(const VURN::Military* card) { return card ? card->GetIdentifier().c_str() : "-"; }

// Action cards whose effect comes at once, played on their own.
inline bool IsInstantAction(const Civil& card) {
    switch (card.GetActionType()) {
    case Civil::AT_SCIENCE:
    case Civil::AT_MIL_DISCOUNT:
    case Civil::AT_MIL_BOOST:
    case Civil::AT_CULT_BOOST:
    case Civil::AT_CULTURAL_HERITAGE:
    case Civil::AT_STOCK_PILE:
    case Civil::AT_RESERVES:
        return true;
    default:
        return false;
    }
}

// Everything the player may do now, in a fixed order: taking from the
// row, raising population, building, upgrading, playing the hand's civil
// cards (technologies, governments, leaders, action cards with what they
// improve), a wonder stage and a tactic from the military hand.
inline std::vector<Choice> LegalChoices(PlayerImage& im, VURN::CardRow& row) {
    std::vector<Choice> out;
    for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot) {
        Brask::Ptr<VURN::CivilCard> shown = row.GetCardBySlotIndex(slot);
        Civil* card = shown ? shown->GetCivil() : nullptr;
        if (card && im.CanTakeCivilFromCardRow(card, VURN::CardRow::GetSlotCostbyIndex(slot)))
            out.push_back({std::string("take ") + Id(card), [card, slot](PlayerImage& p, Transaction& t) {
                               p.CardTakingTransactionPI(&t, card, slot, false, true);
                           }});
    }
    if (im.CanDoPopulationIncreasingAction(false))
        out.push_back({"raise population", [](PlayerImage& p, Transaction& t) {
                           p.PopulationIncreasingTransactionPI(&t, nullptr, -1, true, false);
                       }});
    std::vector<Civil*> developed;
    for (const VURN::TechSlot& slot : im.techSlots)
        if (slot.developed && slot.civil && slot.civil->IsBuildable())
            developed.push_back(slot.civil);
    for (Civil* card : developed)
        if (im.CanBuildTech(card, false))
            out.push_back({std::string("build ") + Id(card), [card](PlayerImage& p, Transaction& t) {
                               p.BuildingTransactionPI(&t, card, nullptr, -1, false, true, false);
                           }});
    for (Civil* from : developed)
        for (Civil* to : developed)
            if (from->GetTechType() == to->GetTechType() && from->GetAge() < to->GetAge() &&
                im.GetSlot(from->GetTechType(), from->GetAge()).workers > 0 && im.CanUpgradeTech(from, to, false))
                out.push_back({std::string("upgrade ") + Id(from) + " to " + Id(to),
                               [from, to](PlayerImage& p, Transaction& t) {
                                   p.UpgradingTransactionPI(&t, from, to, nullptr, -1, false, true, false);
                               }});
    for (int i = 0; i < (int)im.civilHand.size(); ++i) {
        Civil* card = im.civilHand[(size_t)i]->civil;
        if (!card)
            continue;
        const std::string name = std::string("play ") + Id(card);
        if (card->IsTech() && im.CanPlayCivil(card, i, false)) {
            const bool revolution = card->IsGovernment() && !im.CanPlayTech(card, false, false, false);
            out.push_back({name, [card, revolution](PlayerImage& p, Transaction& t) {
                               p.TechPlayingTransactionPI(&t, card, revolution, nullptr, -1, false, true);
                           }});
        } else if (card->IsLeader() && im.CanPlayCivil(card, i, false)) {
            out.push_back({name, [card](PlayerImage& p, Transaction& t) {
                               p.LeaderPlayingTransactionPI(&t, card, nullptr, false, true);
                           }});
        } else if (card->IsAction() && im.CanPlayAction(card, i, false)) {
            if (IsInstantAction(*card)) {
                out.push_back({name, [card, i](PlayerImage& p, Transaction& t) {
                                   p.InstantActionCardTransactionPI(&t, card, i, true, 0);
                               }});
            } else if (card->GetActionType() == Civil::AT_POP_KEEP) {
                out.push_back({name + " raising population", [card, i](PlayerImage& p, Transaction& t) {
                                   p.PopulationIncreasingTransactionPI(&t, card, i, true, false);
                               }});
            } else if (card->GetActionType() == Civil::AT_WONDER_DISCOUNT) {
                out.push_back({name + " on the wonder", [card, i](PlayerImage& p, Transaction& t) {
                                   p.WonderBuildingTransactionPI(&t, 1, card, i, true, false, nullptr);
                               }});
            } else if (card->GetActionType() == Civil::AT_PROD_DISCOUNT ||
                       card->GetActionType() == Civil::AT_BUILD_DISCOUNT) {
                const bool production = card->GetActionType() == Civil::AT_PROD_DISCOUNT;
                for (Civil* building : developed)
                    if ((production ? building->IsProdBuilding() : building->IsUrbanBuilding()) &&
                        im.CanBuildTech(building, card, false)) {
                        out.push_back({name + " building " + Id(building),
                                       [card, i, building](PlayerImage& p, Transaction& t) {
                                           p.BuildingTransactionPI(&t, building, card, i, false, true, false);
                                       }});
                        break;
                    }
            }
        }
    }
    if (im.wonderUnderConstruction && im.CanBuildStageOfWonder(nullptr, false))
        out.push_back({std::string("build a stage of ") + Id(im.wonderUnderConstruction),
                       [](PlayerImage& p, Transaction& t) {
                           p.WonderBuildingTransactionPI(&t, 1, nullptr, -1, true, false, nullptr);
                       }});
    for (int i = 0; i < (int)im.militaryHand.size(); ++i) {
        VURN::Military* card = im.militaryHand[(size_t)i].military;
        if (card && card->IsTactic() && im.CanPayMilitaryActions(1) && card != im.tactic)
            out.push_back({std::string("play tactic ") + Id(card), [card, i](PlayerImage& p, Transaction& t) {
                               p.TacticPlayingTransactionPI(&t, card, i, true);
                           }});
    }
    return out;
}

// The end of a turn in two steps: production (food and resources onto the
// farms and mines, science and culture by the ratings), then the
// consumption paid and the actions made available again.
inline void BuildProduction(PlayerImage& im, Transaction& t) {
    im.AddFoodAndResourceGainToTransaction(&t, im.foodProduction, im.resourceProduction);
    t.AddChangeScience(im.scienceRating, false);
    t.AddChangeCulture(im.cultureRating);
}

inline void BuildRefresh(PlayerImage& im, Transaction& t) {
    const int consumption = im.GetCurrentConsumption();
    if (consumption > 0 && im.CanPayFood(consumption))
        im.AddFoodPaymentToTransaction(&t, consumption);
    t.AddSpendCivilActions(-im.civilActionsSpent);
    t.AddSpendMilitaryActions(-im.militaryActionsSpent);
}

// What the turn flow did between two turns: the cards it dealt into the
// row and the acting player's hand marks it cleared.
struct TurnStart {
    int seat = 0;
    std::vector<std::pair<int, Brask::Ptr<VURN::CivilCard>>> dealt;
    std::vector<int> clearedMarks;
};

// The civil cards of the decks, one of each dealt card, ages A and I
// shuffled, then age II shuffled, drawn from the back.
inline std::vector<Civil*> RowDeck(VURN::DataLoader& loader, std::mt19937& generator) {
    std::vector<Civil*> early, late;
    for (const Brask::Ptr<Civil>& civil : loader.GetCivils()) {
        const auto& counts = civil->GetCounts(false);
        bool dealt = false;
        for (int16_t count : counts)
            dealt = dealt || count > 0;
        if (!dealt || civil->IsVirtual() || civil->IsFromExpansion() || civil->GetAge() > 2)
            continue;
        (civil->GetAge() <= 1 ? early : late).push_back(civil.get());
    }
    // A portable shuffle: the standard distributions differ between libraries.
    auto shuffle = [&generator](std::vector<Civil*>& cards) {
        for (size_t i = cards.size(); i > 1; --i)
            std::swap(cards[i - 1], cards[generator() % i]);
    };
    shuffle(early);
    shuffle(late);
    // Drawn from the back: age II comes after A and I.
    late.insert(late.end(), early.begin(), early.end());
    return late;
}

} // namespace SeatReplayTest
