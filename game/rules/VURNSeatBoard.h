#pragma once
// What the rules model reads of a seat's board: the cards lying on the
// player's tableau with their tokens, and the counts of the token banks.
// The board's widgets implement it; the image is rebuilt from it.
#include <vector>

namespace VURN {

class Civil;
class Military;

class SeatBoard {
public:
    virtual ~SeatBoard() = default;

    // The card on the technology place of a type (0-10) and age (0-3) with
    // its workers and blue tokens; null (and both counts 0) for an empty place.
    virtual Civil* GetTechCard(int type, int age, int& workers, int& blueTokens) const = 0;
    // The special technology of a type (0-3); null for an empty place.
    virtual Civil* GetSpecTech(int type) const = 0;
    virtual Civil* GetGovernment() const = 0;
    virtual Civil* GetLeader() const = 0;
    // The unfinished wonder with the blue tokens on it (its built stages); null when none.
    virtual Civil* GetUnfinishedWonder(int& blueTokens) const = 0;
    // In the board's order.
    virtual std::vector<Civil*> GetFinishedWonders() const = 0;
    // The tokens in the blue bank, the yellow bank and the worker pool.
    virtual int GetBlueTokensCount() const = 0;
    virtual int GetYellowTokensCount() const = 0;
    virtual int GetFreeWorkersCount() const = 0;
    // The cards the seat's hand shows, in hand order.
    virtual std::vector<Civil*> GetCivilHand() const = 0;
    virtual std::vector<Military*> GetMilitaryHand() const = 0;
    // The pact cards lying on the tableau, the seat's own and its partners', in the board's order.
    virtual std::vector<Military*> GetPacts() const = 0;
    // The tactic the seat's token marks; null when none.
    virtual Military* GetTactic() const = 0;
};

} // namespace VURN
