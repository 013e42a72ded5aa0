#pragma once
// One player's row of the players overview: concluded pacts, hand cards of
// the current and the previous age, actions of the turn, faces and workers,
// wonders and the national ratings. Every block is rebuilt from the
// player's rules model; the row keeps no player.
#include "QORArea.h"

#include <map>

namespace VURN {

class ConcludedPact;
class NationRatingsArea;
class Player;

class PlayerOverview : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "PlayerOverview"

    explicit PlayerOverview(Player* player);
    ~PlayerOverview() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void CreateSmiles(Player* player);
    void CreateColonies(Player* player);
    void CreateActions(Player* player);
    void CreateWonders(Player* player);
    void CreateCards(Player* player, float width);
    void CreatePactsAndAggressions(Player* player);
    // Lays the row out with the column widths common to all rows.
    void UpdateData(Player* player, float smilesWidth, float actionsWidth, float wondersWidth, float cardsWidth,
                    float pactsWidth);
    static Brask::Ptr<QOR::Area> Divider();
    // Widens a narrower block, moving its children right with it.
    static void ChangeWidth(QOR::Area* block, float width);

    Brask::Ptr<NationRatingsArea> GetNationsRatingsArea() const;
    QOR::Area* GetSmilesBlock() const { return smiles.get(); }
    QOR::Area* GetCardsBlock() const { return cards.get(); }
    QOR::Area* GetActionsBlock() const { return actions.get(); }
    QOR::Area* GetColoniesBlock() const { return colonies.get(); }
    QOR::Area* GetWondersBlock() const { return wonders.get(); }
    QOR::Area* GetPactsBlock() const { return pacts.get(); }
    // How many pact marks have been drawn so far (each pact once).
    int GetPactMarksDrawn() const { return pactMarksDrawn; }

private:
    // A fresh block in place of `block`, taken off its parent.
    static void Renew(Brask::Ptr<QOR::Area>& block, float width, float height);
    Brask::Ptr<QOR::Area> PactMark(const Brask::Ptr<ConcludedPact>& pact);

    Brask::Ptr<QOR::Area> smiles;
    Brask::Ptr<QOR::Area> cards;
    Brask::Ptr<QOR::Area> actions;
    Brask::Ptr<QOR::Area> colonies;
    Brask::Ptr<QOR::Area> wonders;
    Brask::Ptr<QOR::Area> pacts;
    Brask::Ptr<NationRatingsArea> ratings;
    // A pact's mark is drawn from a card built for it: kept per pact, the
    // pact held so that its address is not reused while cached.
    struct CachedMark {
        Brask::Ptr<ConcludedPact> pact;
        Brask::Ptr<QOR::Area> mark;
    };
    std::map<const ConcludedPact*, CachedMark> pactMarks;
    int pactMarksDrawn = 0;
};

} // namespace VURN
