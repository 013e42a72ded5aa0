#pragma once
// The enlarged view of one kind of a player's cards: a full-screen panel of
// the game scene that takes the cards of one view (army, buildings, special
// technologies, wonders, colonies or pacts) out of the player's tableau,
// lays them out on a grid over a dark, half-transparent background, holds
// the player's token banks where the view needs them and gives every card
// back to the tableau when the view changes or closes. It reads the
// session and the tableau and changes no rules state, apart from recording
// that a player whose tactic token lies among the unused ones has no tactic.
#include "BraskSoftLink.h"
#include "QORArea.h"

#include <vector>

namespace VURN {

class Button;
class CivilCard;
class Label;
class MilitaryCard;
class MyCard;
class Player;
class PlayerArea;
class TacticToken;
class TokenBanks;

// Columns of a grid pack at this many card widths at most (outside the army view).
extern float MAX_CARD_SPACING;

class ZoomArea : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "ZoomArea"

    enum ViewType : int32_t {
        VTArmy = 0,
        VTBuildings = 1,
        VTSpecTechs = 2,
        VTWonders = 4,
        VTColonies = 5,
        VTPacts = 6,
        VTNone = 7,
    };

    ZoomArea();
    ~ZoomArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Opens the panel on a view of a player, or switches the open panel.
    void Show(Player* player, int viewType);
    void Hide();
    // Gives the cards and banks back, drops the unused tactic tokens; view 7.
    void ClearZoomArea();
    void ArrangeZoomArea(bool animate);
    // After a change of the screen's shape: the open view laid out as one
    // opened at the new shape.
    void LayOutForScreen();
    // The previous (true) or next view that has cards, from the given one.
    void ZoomSwiped(int viewType, bool previous);
    // True for the views a swipe can reach.
    bool CanSwipe() const;
    // The tooltip of the view a swipe from the given view would show.
    Brask::String GetTooltip(int viewType, bool previous) const;
    void SetGenericUI();

    // ---- view builders: false (view unchanged) without player, tableau or card ----
    bool PutArmyToZoomArea();
    bool PutBuildingsToZoomArea();
    bool PutSpecTechsToZoomArea();
    bool PutWondersToZoomArea();
    bool PutColoniesToZoomArea();
    bool PutPactsToZoomArea();

    void PutCardToZoomArea(Brask::Ptr<MyCard> card);
    void PutCardsToZoomArea(const std::vector<Brask::Ptr<MyCard>>& list);
    void ReturnCardsFromZoomArea();
    // Off the card list only; nothing when it is not there.
    void RemoveCard(MyCard* card);
    void PlaceToGrid(QOR::Component* c, float column, float row, float scale);
    void PlaceCardStickedUnder(bool animate, float column, float row, const Brask::String& identifier, bool big,
                               float scale);
    void SetTacticArrowTexture(QOR::Area* arrow, MilitaryCard* tactic);
    QOR::Area* GetEnemyTacticArrow(int index);

    // ---- tactic tokens of players without a tactic ----
    void AddUnusedTacticToken(Brask::Ptr<TacticToken> token);
    void ArrangeUnusedTacticTokens();
    Brask::Ptr<TacticToken> TakeUnusedTacticToken(Player* player);
    Brask::Ptr<TacticToken> GetUnusedTacticToken(Player* player) const;
    void SetVisibleUnusedTacticTokens(bool visible);
    void ClearUnusedTacticTokens();
    const std::vector<Brask::Ptr<TacticToken>>& GetUnusedTacticTokens() const { return unusedTacticTokens; }

    float GetCardsYmax() const;
    float CalculatePadding(QOR::Component* c, float& pitch) const;
    void PutCard(MyCard* card);
    void PutCards(const std::vector<Brask::Ptr<MyCard>>& list);
    void PutCards(const std::vector<Brask::Ptr<CivilCard>>& list);
    void RemoveCards();
    void PutTokenBanks();
    void RemoveTokenBanks();
    static void JoinVecMyCards(const std::vector<Brask::Ptr<CivilCard>>& from, std::vector<Brask::Ptr<MyCard>>& to);
    static void JoinVecMyCards(const std::vector<Brask::Ptr<MilitaryCard>>& from,
                               std::vector<Brask::Ptr<MyCard>>& to);

    bool IsShown() const { return shown; }
    // The router offers the shown zoom area a gesture; it takes none: its
    // tap, swipes and common-tactics button are the states' handlers'.
    bool ProcessGesture(Brask::Ptr<QOR::Component>, const Brask::GestureEvent*) { return false; }
    int GetViewType() const { return viewType; }
    Player* GetPlayer() const { return player.get(); }
    const std::vector<Brask::Ptr<MyCard>>& GetCards() const { return cards; }
    TokenBanks* GetHeldTokenBanks() const { return tokenBanks.get(); }
    QOR::Area* GetTacticsFrame() const { return tacticsFrame.get(); }
    QOR::Area* GetOwnTacticArrow() const { return ownTacticArrow.get(); }
    CivilCard* GetCardStickedUnder() const { return cardStickedUnder.get(); }
    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }

private:
    // The grid's width and the band's height, as the grid uses them.
    float GridWidth() const;
    // Returns the shown cards and takes (or gives back) the banks; the
    // zoomed player's tableau, null without one.
    PlayerArea* StartView(bool banks);
    bool BuildView(int view);
    bool Fill(int view, std::vector<Brask::Ptr<MyCard>>& list);
    void LayoutArmy();
    void LayoutBuildings();
    void LayoutSpecTechs();
    void LayoutWonders();
    void LayoutRows();
    void ShowOwnTacticArrow(MilitaryCard* own);

    void ReadScreenShape();
    float bottomReserve = 310;
    float avatarColumnWidth = 0;
    std::vector<Brask::Ptr<MyCard>> cards;
    Brask::Ptr<TokenBanks> tokenBanks;
    int32_t viewType = VTNone;
    // A weak link: the session owns its seats.
    Brask::SoftLinkPtr<Player> player;
    bool shown = false;
    Brask::Ptr<QOR::Area> tacticsFrame;
    Brask::Ptr<QOR::Area> title;
    Brask::Ptr<Button> helpButton;
    int32_t columns = 1;
    int32_t rows = 1;
    std::vector<Brask::Ptr<TacticToken>> unusedTacticTokens;
    Brask::Ptr<QOR::Area> ownTacticArrow;
    std::vector<Brask::Ptr<QOR::Area>> enemyTacticArrows;
    Brask::Ptr<CivilCard> cardStickedUnder;
};

} // namespace VURN
