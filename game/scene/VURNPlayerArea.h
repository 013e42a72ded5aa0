#pragma once
// One player's tableau: a landscape in the player's colour, loaded from a
// layered picture (layers "0" to "3" the rows of the ages, "4" wonders and
// colonies, "5" the backdrop the skies tint, "6" the skies), on which the
// places of the civilisation stand in columns. The player presentation
// builds it, moves cards on and off it as atomic changes run both ways,
// and the rules rebuild their image from it (it is the seat's board).
#include "BraskSoftLink.h"
#include "QORMultiArea.h"
#include "VURNCivil.h"
#include "VURNCivilCard.h"
#include "VURNMapObject.h"
#include "VURNMilitaryCard.h"
#include "VURNMultiMapObject.h"
#include "VURNSeatBoard.h"
#include "VURNTacticMapObject.h"

#include <array>
#include <vector>

namespace VURN {

class Player;
class TokenBanks;

// Layout of the rows, indexed by age (A, I, II, III).
extern const float SCALE_BY_ROW[4];
extern const float SHIFT_BY_ROW[4];
extern const float TEMPLE_X_SHIFT[4];
extern const float MIN_RIGHT_EDGE_BY_AGE[4];
extern const float MIN_RIGHT_EDGE_BY_AGE_WIDE[4];
extern const float MAX_LEFT_EDGE_BY_AGE[4];
extern const float MAX_LEFT_EDGE_BY_AGE_WIDE[4];

class PlayerArea : public QOR::MultiArea, public CivilConsts {
public:
    static const char* const CLASS_NAME; // "PlayerArea"
    static constexpr int kTechSlots = 44;
    // Size of the tableau and its skies.
    static constexpr float kWidth = 2600;
    static constexpr float kHeight = 1536;
    static constexpr float kSkyHeight = 428;

    PlayerArea();
    explicit PlayerArea(Brask::Texture* unused);
    explicit PlayerArea(Brask::Player* owner);
    ~PlayerArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Builds the landscape and every place. The card containers live in
    // `cardLayer` (a component with a camera of its own), the special
    // technologies, government and pacts on `bottomPanel`, the leader in
    // `screenArea`. Called once, right after construction.
    void CreateComponents(QOR::Component* cardLayer, QOR::Area* bottomPanel, QOR::Area* screenArea);

    Player* GetPlayer() const;
    // The landscape layer named by the decimal n; null when the picture has none.
    QOR::Area* GetContainerByAge(int n) const;
    void SetTokenBanks(Brask::Ptr<TokenBanks> banks);
    TokenBanks* GetTokenBanks() const { return tokenBanks.get(); }

    // ---- layout ----
    void RecalculateMapZoom(bool animated);
    void ScaleAreaByMaxWidth(float left, float right, bool animated);
    void PositionMapObject(Brask::Ptr<MapObject> place);
    // The column of a building or unit; -1 for other cards.
    int GetBuildingIndex(Civil* civil) const;
    // The scale the last fitting gave the landscape (before the screen ratio).
    float GetMapZoom() const { return mapZoom; }
    // The content edges the last fitting used.
    float GetContentLeft() const { return contentLeft; }
    float GetContentRight() const { return contentRight; }
    float GetLayerY(int n) const { return n >= 0 && n < 6 ? layerY[(size_t)n] : 0; }

    // ---- skies ----
    void SetWarSkyVisible(bool on);
    void SetNightSkyVisible(bool on);
    void UpdateDarkLayersVisibility();
    bool IsWarSkyShown() const { return warSkyShown; }
    bool IsNightSkyShown() const { return nightSkyShown; }

    // ---- all places ----
    void SetMapObjectBillboardsVisible(bool visible);
    void SetZoomAreaShown(bool shown);
    void ClearControlElementsOnAllMapObjets();
    void MakeMapObjectControlElementsTapable();
    void ArrangeCards(bool animated);

    // ---- accessors ----
    const std::vector<Brask::Ptr<CivilCard>>& GetSpecTechs() const { return specTechs; }
    Brask::Ptr<CivilCard> GetGovernment() const { return government; }
    Brask::Ptr<CivilCard> GetLeader() const { return leader; }
    Brask::Ptr<CivilCard> GetUnfinishedWonder() const { return unfinishedWonder; }
    const std::vector<Brask::Ptr<CivilCard>>& GetFinishedWonders() const { return finishedWonders; }
    const std::vector<Brask::Ptr<MilitaryCard>>& GetColonies() const { return colonies; }
    const std::vector<Brask::Ptr<MilitaryCard>>& GetDestroyedColonies() const { return destroyedColonies; }
    const std::vector<Brask::Ptr<CivilCard>>& GetCivilCards() const { return civilCards; }
    const std::vector<Brask::Ptr<MapObject>>& GetMapObjects() const { return mapObjects; }
    Brask::Ptr<MapObject> GetUnfinishedWonderMapObject() const { return unfinishedWonderMapObject; }
    const std::vector<Brask::Ptr<MapObject>>& GetFinishedWonderMapObjects() const { return finishedWonderMapObjects; }
    Brask::Ptr<MapObject> GetGovernmentMapObject() const { return governmentMapObject; }
    Brask::Ptr<MapObject> GetLeaderMapObject() const { return leaderMapObject; }
    Brask::Ptr<TacticMapObject> GetTacticMapObject() const { return tacticMapObject; }
    Brask::Ptr<MultiMapObject> GetColoniesMapObject() const { return coloniesMapObject; }
    const std::vector<Brask::Ptr<MapObject>>& GetSpecTechMapObjects() const { return specTechMapObjects; }
    const std::vector<Brask::Ptr<MapObject>>& GetPactsMapObjects() const { return pactsMapObjects; }
    const std::vector<Brask::Ptr<MapObject>>& GetUnitMapObjects() const { return unitMapObjects; }
    const std::vector<Brask::Ptr<MapObject>>& GetProductionMapObjects() const { return productionMapObjects; }
    const std::vector<Brask::Ptr<MapObject>>& GetUrbanMapObjects() const { return urbanMapObjects; }
    Brask::Ptr<MilitaryCard> GetPact() const { return pact; }
    // The card of a technology slot (index age + 4 x type); null when empty.
    Brask::Ptr<CivilCard> GetTechCard(int index) const;
    int GetMaxAge() const { return maxAge; }
    const std::vector<int32_t>& GetBuildingTypes() const { return buildingTypes; }
    const std::vector<Brask::Ptr<QOR::Area>>& GetQuosimenesTokens() const { return quosimenesTokens; }
    QOR::Area* GetWarSky() const { return warSky.get(); }
    QOR::Area* GetNightSky() const { return nightSky.get(); }
    QOR::Area* GetSpecialArea() const { return specialArea.get(); }

    // ---- lookups ----
    Brask::Ptr<CivilCard> GetCardByCivil(Civil* civil) const;
    Brask::Ptr<CivilCard> GetTechnologyByCivil(Civil* civil) const;
    Brask::Ptr<MapObject> GetMapObjectByCivil(Civil* civil) const;

    // ---- cards on and off the tableau ----
    // The place a card belongs to (a pact with its three colours gets a new place).
    Brask::Ptr<MapObject> GetCardRightMapObject(MyCard* card);
    // Puts the card there, in play, invisible; null when it has no place.
    Brask::Ptr<MapObject> PutCardToRightMapObject(MyCard* card);
    // The place that holds the card now; null when none.
    Brask::Ptr<MapObject> GetCardMapObject(MyCard* card) const;
    void DoAddCivilCard(Brask::Ptr<CivilCard> card);
    void AddCivilCard(Brask::Ptr<CivilCard> card);
    void RemoveCivilCard(Brask::Ptr<CivilCard> card);
    void DoDiscardCivilCard(Brask::Ptr<CivilCard> card);
    void ReplacePlayedCard(Civil* oldCivil, Civil* newCivil);
    void RecalculateMaxAgeAndDevelopedUrbans();
    void UpdateLowerBuildingImage(Civil* civil);
    // Refresh the zoom area when it shows this player's view of the kind.
    void CheckAndRefreshZoomArea(int viewType);
    void RemoveCardFormZoomArea(MyCard* card);

    // ---- wonders ----
    void DoFinishWonder();
    // Undo of DoFinishWonder; false (nothing changes) when no wonder was finished.
    bool DoUnfinishLastWonder();

    // ---- tactics ----
    void PlayTactic(MilitaryCard* card);
    void RemoveTactic(MilitaryCard* card);

    // ---- colonies ----
    // A negative index appends.
    void AddColony(MilitaryCard* card, int index);
    // With keep the colony is remembered as destroyed (for the undo).
    void RemoveColony(MilitaryCard* card, bool keep);
    // Null when no colony was destroyed.
    Brask::Ptr<MilitaryCard> PopLastDestroyedColony();

    // ---- pacts ----
    void AddPact(MilitaryCard* card, bool holder);
    void RemovePact(MilitaryCard* card);
    void RemovePactByMilitary(Brask::Ptr<Military> military, bool holder, Brask::Color partner);
    void RemoveMapObject(std::vector<Brask::Ptr<MapObject>>& list, MapObject* place);

    // ---- tokens ----
    void CreateStartingTokens();
    void CreateYellowTokens(Brask::Ptr<CivilCard> card, int count);
    void AddQuosimenesToken();
    void TransformQuosimenesToken();

    // ---- effects ----
    void PlayConstructionParticleEffect(Civil* civil);
    void PlayDestructionParticleEffect(Civil* civil);

    // ---- the seat's board as the rules read it ----
    const SeatBoard& GetSeatBoard() const { return seatBoard; }

    // The tactic place where the tactics were last shown (shared by all tableaus).
    static TacticMapObject* GetLastShownTacticMapObject() { return _lastShownTacticMapObject.get(); }

private:
    // What the rules read of the tableau and its token banks.
    class Board : public SeatBoard {
    public:
        explicit Board(const PlayerArea& tableau) : area(tableau) {}
        Civil* GetTechCard(int type, int age, int& workers, int& blueTokens) const override;
        Civil* GetSpecTech(int type) const override;
        Civil* GetGovernment() const override;
        Civil* GetLeader() const override;
        Civil* GetUnfinishedWonder(int& blueTokens) const override;
        std::vector<Civil*> GetFinishedWonders() const override;
        int GetBlueTokensCount() const override;
        int GetYellowTokensCount() const override;
        int GetFreeWorkersCount() const override;
        std::vector<Civil*> GetCivilHand() const override;
        std::vector<Military*> GetMilitaryHand() const override;
        std::vector<Military*> GetPacts() const override;
        Military* GetTactic() const override;

    private:
        // The board is a member of the tableau and never outlives it.
        const PlayerArea& area;
    };

    void init();
    // A new place for a pact that carries its three colours; null otherwise.
    Brask::Ptr<MapObject> MakePactPlace(MilitaryCard& card);
    Brask::Ptr<MapObject> MakePlace(QOR::Component* containerOwner);
    void CreateTechnologyPlaces();
    bool IsWide() const;
    float ScreenWidth() const;
    float ScreenHeight() const;
    float ScreenRatio() const;
    Brask::String ColourName() const;
    void PositionWonder(MapObject& place);
    void PositionBuilding(MapObject& place);
    void AddMapObjectToList(Brask::Ptr<MapObject> place, std::vector<Brask::Ptr<MapObject>>& list);
    void AnimateTo(QOR::Component& c, float x, float y, bool animated);

    Brask::Ptr<QOR::Area> banksUnitsBuildings;
    Brask::SoftLinkPtr<QOR::Component> cardLayer;
    std::vector<Brask::Ptr<CivilCard>> civilCards;
    Brask::Ptr<TokenBanks> tokenBanks;
    std::array<Brask::Ptr<CivilCard>, kTechSlots> techCards;
    Brask::Ptr<QOR::Area> specialArea;
    std::vector<Brask::Ptr<CivilCard>> specTechs;
    Brask::Ptr<CivilCard> government;
    Brask::Ptr<CivilCard> leader;
    Brask::Ptr<CivilCard> unfinishedWonder;
    std::vector<Brask::Ptr<CivilCard>> finishedWonders;
    std::vector<Brask::Ptr<MilitaryCard>> colonies;
    std::vector<Brask::Ptr<MilitaryCard>> destroyedColonies;
    Brask::Ptr<MilitaryCard> pact;
    std::vector<Brask::Ptr<MapObject>> mapObjects;
    Brask::Ptr<MapObject> unfinishedWonderMapObject;
    Brask::Ptr<MapObject> governmentMapObject;
    Brask::Ptr<TacticMapObject> tacticMapObject;
    Brask::Ptr<MapObject> leaderMapObject;
    std::vector<Brask::Ptr<MapObject>> finishedWonderMapObjects;
    std::vector<Brask::Ptr<MapObject>> unitMapObjects;
    std::vector<Brask::Ptr<MapObject>> productionMapObjects;
    std::vector<Brask::Ptr<MapObject>> urbanMapObjects;
    Brask::Ptr<MultiMapObject> coloniesMapObject;
    std::vector<Brask::Ptr<MapObject>> specTechMapObjects;
    std::vector<Brask::Ptr<MapObject>> pactsMapObjects;
    Brask::Ptr<QOR::Area> warSky;
    Brask::Ptr<QOR::Area> nightSky;
    bool warSkyShown = false;
    bool nightSkyShown = false;
    std::array<float, 6> layerY{};
    int32_t maxAge = 0;
    std::vector<int32_t> buildingTypes;
    std::vector<Brask::Ptr<QOR::Area>> quosimenesTokens;
    float mapZoom = 1;
    float contentLeft = 0;
    float contentRight = 0;
    Board seatBoard{*this};

    // A weak link: a tableau that goes away leaves no dangling place behind.
    static Brask::SoftLinkPtr<TacticMapObject> _lastShownTacticMapObject;
};

} // namespace VURN
