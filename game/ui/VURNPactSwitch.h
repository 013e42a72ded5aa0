#pragma once
// The small switch of a pact with sides: two colour marks under the
// letters A and B. Which mark lies left is fixed when the switch is built;
// changing the players later changes only the marks' colours. The players
// are held weakly: the session owns them.
#include "BraskSoftLink.h"
#include "QORArea.h"

namespace VURN {

class Avatar;
class ConcludedPact;
class Military;
class Player;

// What the pact dialogs share: a player's avatar, centred, 200 units
// high, with the strength shown; and the pact's text with its two players
// (names escaped) filled in.
Brask::Ptr<Avatar> MakePactAvatar(Player* player, bool colonisationBonus);
Brask::String PactText(const Military* pact, Player* first, Player* second);
// The small card of a pact in force with its marks and description, face
// up at half size, at (x, y) of `parent`, and right of it (20 apart) the
// line `text` with the player colours darkened, `total` minus the card's
// width minus `trim` wide. Returns the card's scaled height (0 and nothing
// added for a pact without a card).
float AddPactInForce(QOR::Component& parent, const ConcludedPact& pact, Brask::String text, float x, float y,
                     float total, float trim);

class PactSwitch : public QOR::Area {
public:
    static constexpr float kWidth = 286;
    static constexpr float kHeight = 86;

    // With `swapped` side B's mark lies left and the picture reads "BA".
    PactSwitch(Player* sideA, Player* sideB, bool swapped);
    ~PactSwitch() override;

    // Both sides at once; then the marks take the players' colours.
    void SetPlayers(Player* sideA, Player* sideB);
    // Each mark shows its side's colour; a missing player keeps the mark.
    void UpdateColors();

    Player* GetSideAPlayer() const { return sideAPlayer.get(); }
    Player* GetSideBPlayer() const { return sideBPlayer.get(); }
    QOR::Area* GetMarkA() const { return markA.get(); }
    QOR::Area* GetMarkB() const { return markB.get(); }
    bool IsSwapped() const { return swapped; }

private:
    Brask::SoftLinkPtr<Player> sideAPlayer;
    Brask::SoftLinkPtr<Player> sideBPlayer;
    Brask::Ptr<QOR::Area> markA;
    Brask::Ptr<QOR::Area> markB;
    bool swapped;
};

} // namespace VURN
