#pragma once
// One action of a turn the computer opponent searches, linked to the
// actions before it in the same turn. The action codes are the opponent's
// whole vocabulary; their numeric order is the canonical order of a turn,
// which keeps the search from trying one set of actions in every order.
#include "BraskRefCount.h"
#include "VURNAI.h"

#include <cstdint>
#include <string>

namespace VURN {

class CardRowImage;
class PlayerImage;

class AI::TurnDescription : public Brask::RefCount {
public:
    enum Action : int32_t {
        RESOLVE_INTERNATIONAL_AGREEMENT_DECISION = 0,
        PASS_POLITIC = 1,
        TRY_AGGRESION = 2,
        PLAY_AGGRESSION = 3,
        FAIL_AGGRESSION = 4,
        SACRIFICE_DEMARION = 5,
        COLONIZE = 6,
        CONQUER_WITH_NOLVENNE = 7,
        VITRAMOND_OLYMPICS = 8,
        OFFER_PACT = 9,
        CANCEL_PACT = 10,
        PREPARE_EVENT = 11,
        RESOLVE_EVENT = 12,
        TAKE_AND_PLAY_LEADER = 13,
        PLAY_LEADER = 14,
        TAKE_CARD = 15,
        DO_REVOLUTION = 16,
        WENNICK_DO_REVOLUTION = 17,
        USE_HALDECK = 18,
        PLAY_BOOSTER_CARD = 19,
        TAKE_CARD_2 = 20,
        USKAVEL_PLAY_TECH = 21,
        WENNICK_PLAY_TECH = 22,
        BUILD_WONDER = 23,
        PLAY_TECH = 24,
        TAKE_AND_PLAY_TECH = 25,
        SPEND_LOUVRE_TOKEN = 26,
        BUILD_WONDER_2 = 27,
        BUILD_OPPONENTS_WONDER = 28,
        MOLVEDARI_BUILD = 29,
        RAISE_POPULATION = 30,
        RAISE_POPULATION_LINER = 31,
        DESTROY = 32,
        REBUILD = 33,
        USKAVEL_UPGRADE = 34,
        UPGRADE = 35,
        USKAVEL_BUILD = 36,
        BUILD = 37,
        PLAY_TACTIC = 38,
        ADOPT_TACTIC = 39,
        TAKE_AND_EXCHANGE_LEADER = 40,
        EXCHANGE_LEADER = 41,
        TAKE_WONDER = 42,
        USKAVEL_TAKE_CARD = 43,
        TAKE_CARD_3 = 44,
        USE_KORDANNE = 45,
        DESTROY_2 = 46,
        DISCARD = 47,
        STEAL_BLUE_TECH = 48,
        END_TURN = 49,
    };
    static constexpr int kActionCount = 50;

    // Stores the fields, holds `previous` and judges the order at once.
    TurnDescription(Brask::Ptr<TurnDescription> previous, Action action, int value1, int value2, bool flag);
    ~TurnDescription() override = default;

    // Whether this action may follow its chain in a canonical turn.
    bool IsOrderCorrect() const;
    // Codes 0-11 but TRY_AGGRESION.
    bool IsPolitic() const;
    bool SpendsResources() const;
    bool SpendsFood() const;

    // The action's name in a trace line ("TAKE_CARD", "USE HALDECK", ...);
    // "" for a code outside 0-49.
    static const char* GetActionName(int action);

    Action GetAction() const { return action; }
    int GetValue1() const { return value1; }
    int GetValue2() const { return value2; }
    bool GetFlag() const { return flag; }
    // The order judged at construction, or forced by the search when the
    // node's parent became the root.
    bool GetOrderCorrect() const { return orderCorrect; }
    void SetOrderCorrect(bool value) { orderCorrect = value; }
    TurnDescription* GetPrevious() const { return previous.get(); }

    // The one-line diagnostic text of the action in the position of
    // `image` (the acting player's) and `cardRow`; either may be null,
    // then the card names are left out.
    std::string ToTraceLine(const PlayerImage* image, const CardRowImage* cardRow) const;

private:
    Brask::Ptr<TurnDescription> previous;
    Action action;
    int32_t value1;
    int32_t value2;
    bool orderCorrect = true;
    bool flag;
};

} // namespace VURN
