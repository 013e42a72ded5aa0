#pragma once
// The visual of one military card, built from its definition: an event, a
// territory, a bonus card, a tactic, an aggression, a war, a pact or a
// leader's special card. Its face is composed of pictures, numbers, rows
// of token pictures and two labels, in a big form (the whole card with its
// rules text) and a small form (shorter, without rules text and territory
// bonuses). It also carries the pact marks in the partners' colours and
// the tactic tokens of the players who use a tactic. Lengths of the face
// are designed for a 650 x 958 card and drawn at the layout scale 0.415.
// The illustration loads only while the card is not face down.
#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "VURNLabel.h"
#include "VURNMilitary.h"
#include "VURNMyCard.h"
#include "VURNTacticToken.h"

#include <vector>

namespace VURN {

class Player;

class MilitaryCard : public MyCard {
public:
    static constexpr float kLayoutScale = 0.415f;

    // An empty card that shows nothing until a definition is set and the face built.
    MilitaryCard();
    // In the deck, face down, with its big face built.
    explicit MilitaryCard(Military* military);
    ~MilitaryCard() override;

    static const char* ClassName();
    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;
    Brask::String GetMsgName() const override;

    Brask::String GetIdentifier() const override;
    Military* GetMilitary() const override { return military.get(); }
    // Replaces the definition; the face is not rebuilt.
    void SetMilitary(Military* value) { military = value; }
    // Replaces the definition and rebuilds the face in the big form.
    void ChangeByMilitary(Brask::Ptr<Military> value);

    // ---- the face ----
    // Builds the face's components for the definition and the current form
    // without placing them.
    void SetByMilitary();
    // Places the built components on the front for the current form.
    void AddAll();
    // Takes the face, the pact overlay, the shade, the leader mark and the
    // position icons and note off the card; the card keeps them all.
    void RemoveAll();
    // RemoveAll, then drops the face components, the pact overlay, the
    // shade and the leader mark (the position icons and note stay).
    void ResetAllComponents();
    // The form is rebuilt only when it really changes.
    void SetSmall() override;
    void SetBig() override;
    bool IsSmall() const { return small; }
    // Loads the picture when the card turns up.
    void SetFacing(Facing value) override;
    // The illustration, unless the card is face down.
    void LoadPicture();
    // One segment of a row of unit icons: `count` icons from place `first`
    // of `total`, the row centred in the area, `step` x `scale` apart.
    void AddTacticsRequirement(QOR::Area* area, int count, int first, int total, const char* icon, float step,
                               float scale);
    // The instant bonus of a territory: an icon with the count, or `count` card pictures.
    void CreateInstantColonyCenter(const char* icon, int count, bool asCards);

    // ---- texts ----
    // "Event", "Defence", "Tactics", "Aggression", "War", "Pact"; empty for an unknown type.
    Brask::String GetType() const;
    // Bonus cards have no title.
    bool HasTitle() const;
    // The identifier's text in "milNames".
    Brask::String GetTitle() const;
    // The extra text when set, else the identifier's text in "milTexts" for
    // the number of players (the "_DIGITAL" variant when the session
    // resolves events before the player's turn and the table has it).
    Brask::String GetText() const;
    // Rich text shown instead of the rules text, player colours darkened
    // for the light face. Callers build it from templates that escape the
    // player names they fill in.
    void SetExtraText(Brask::String text);
    const Brask::String& GetExtraText() const { return extraText; }
    void UpdateText();
    Brask::String GetTooltip() const;
    // The definition's age; 99 without definition.
    int GetAge() const;

    // ---- flags set by the owners ----
    void SetListMode(bool value) { listMode = value; }
    bool IsListMode() const { return listMode; }
    // The tactic lies in the common tactics.
    void SetCommonTactic(bool value) { commonTactic = value; }
    bool IsCommonTactic() const { return commonTactic; }
    // The event was played through the leader VORPELIUS: his portrait lies over it.
    void SetLeaderMarkShown(bool value) { leaderMarkShown = value; }
    bool IsLeaderMarkShown() const { return leaderMarkShown; }
    // A tactic with the improved mark counts one more strength per army
    // for the players who adopt it.
    bool IsImproved() const { return improved; }
    void SetImproved(bool value) { improved = value; }

    // ---- pact marks ----
    // Holder, side A and side B colours; the overlay is built when all three are set.
    void SetPactProperties(Player* holder, Player* sideA, Player* sideB);
    void SetPactProperties(Brask::Color holder, Brask::Color sideA, Brask::Color sideB);
    void RemovePactProperties();
    // The side A mark at the left edge and the side B mark at the right,
    // placed with the face at the next layout.
    void SetPactColors();
    // A square badge of the pact in the three colours; null for other cards.
    Brask::Ptr<QOR::Area> CreatePactRemainder() const;
    // The pact's small seal icon; null for other cards.
    Brask::Ptr<QOR::Area> CreatePactSeal() const;
    Brask::Color GetHolderColor() const { return holderColor; }
    Brask::Color GetSideAColor() const { return sideAColor; }
    Brask::Color GetSideBColor() const { return sideBColor; }
    // The components of the four player colours; 0 for any other value.
    static int GetColorR(Brask::Color colour);
    static int GetColorG(Brask::Color colour);
    static int GetColorB(Brask::Color colour);

    // ---- tactic tokens ----
    // Lists the token (once) and lays all tokens out; null is ignored.
    void PutTacticToken(TacticToken* token);
    void AddTacticToken2Vector(TacticToken* token);
    // The player's token off the list, the rest laid out again; null when
    // none. A counted reference: the list may have been its only holder.
    Brask::Ptr<TacticToken> TakeTacticToken(Player* player);
    Brask::Ptr<TacticToken> RemovePlayerTacticTokenFromVector(Player* player);
    Brask::Ptr<TacticToken> RemoveTacticTokenFromVector(TacticToken* token);
    // The last token; null when the card has none.
    Brask::Ptr<TacticToken> RemoveTacticTokenFromVector();
    const std::vector<Brask::Ptr<TacticToken>>& GetTacticTokens() const { return tacticTokens; }
    int GetTacticTokensCount() const { return int(tacticTokens.size()); }
    // Side by side along the card's top, each 0.3 of the card's width.
    void PlaceTacticTokens();

    // The face's components, for the board and for tests; null when absent.
    struct Pieces {
        Brask::Ptr<QOR::Area> picture, topFrame, bottomFrame, ageIcon, defenceBonus, colonizationBonus,
            tacticRequirement, mainStrength, secondStrength, instantBonus, permanentBonus, actionCost, leaderMark;
    };
    const Pieces& GetPieces() const { return pieces; }
    Brask::Ptr<QOR::BMLabel> GetTitleLabel() const { return title; }
    Brask::Ptr<Label> GetTextLabel() const { return text; }
    Brask::Ptr<QOR::Area> GetPactOverlay() const { return pactOverlay; }

private:
    void buildBonusCard();
    void buildFrames();
    void buildTitle();
    void buildAgeIcon();
    void buildTactic();
    void buildTerritory();
    void buildPermanentBonus();
    void buildText();
    void placeTitle();
    void PlaceTitleInSight() override;
    void placeStrengths();
    void placeLeaderMark();
    void tintSpecial(QOR::Area* frame) const;
    void setBottomFrame(const char* suffix, float height);
    Brask::String ageMark() const;
    Brask::String typePicture(const char* suffix) const;
    bool hasSides() const;

    Brask::Ptr<Military> military;
    float layoutScale = 1;
    bool small = true;
    Brask::Ptr<QOR::BMLabel> title;
    // The look's title width and step, for a hand that covers part of the card.
    TitlePlace titlePlace;
    Brask::Ptr<Label> text;
    Brask::String extraText;
    Pieces pieces;
    bool listMode = false;
    bool commonTactic = false;
    bool leaderMarkShown = false;
    bool improved = false;
    std::vector<Brask::Ptr<TacticToken>> tacticTokens;
    Brask::Ptr<QOR::Area> pactOverlay;
    Brask::Color holderColor = Brask::COLOR_NONE;
    Brask::Color sideAColor = Brask::COLOR_NONE;
    Brask::Color sideBColor = Brask::COLOR_NONE;

    // ---- where the card is in the running game (the card browser's notes) ----
public:
    enum PositionInGame : int32_t {
        PIGDiscard = 0,
        PIGHandRed = 1,
        PIGHandBlue = 2,
        PIGHandGreen = 3,
        PIGHandYellow = 4,
        PIGTableRed = 5,
        PIGTableBlue = 6,
        PIGTableGreen = 7,
        PIGTableYellow = 8,
        PIGEventRed = 9,
        PIGEventBlue = 10,
        PIGEventGreen = 11,
        PIGEventYellow = 12,
        PIGTacticsCommon = 13,
        PIGEventCurrent = 14,
        PIGEventFuture = 15,
        PIGEventPast = 16,
        PIGDeck = 17,
        PIGTacticsExclusive = 18,
        PIGPact = 19,
        PIGRemovedCard = 20,
        PIGWarDeclared = 21,
        PIGKnownByLeader = 22,
        PIGLeaderMark = 23,
        PIGRevealedByPlanning = 24,
    };
    // Whether p can go together with the positions already listed.
    bool IsPosiblePositionInGame(PositionInGame p) const;
    // Appends p when it fits (and empties the note override); else nothing.
    void AddPositionInGame(PositionInGame p);
    bool HasPositionInGame(PositionInGame p) const;
    // False for an empty list of wanted positions.
    bool HasAnyPositionInGame(const std::vector<PositionInGame>& wanted) const;
    // True for an empty list of wanted positions.
    bool HasAllPositionsInGame(const std::vector<PositionInGame>& wanted) const;
    bool HasPlayerEventPosition() const;
    // The listed event positions of a player (red to yellow), in list order.
    std::vector<PositionInGame> GetPlayersEventPositionInGame() const;
    const std::vector<PositionInGame>& GetPositionsInGame() const { return positionsInGame; }
    // Empties the list and drops the icons and the note label (they are
    // not taken off the card here).
    void ClearPositionsInGame();
    // The override when set, else the note texts of the listed positions.
    Brask::String GetNotePositionInGame() const;
    // "tactics_common_", "tactics_", "aggression_bg_" or "board_".
    Brask::String GetPrefixTacticsOrWar() const;
    // The icon of p in a slot of the icon column; false when none was drawn.
    bool ShowOnePositionInGame(PositionInGame p, int slot);
    // Builds the icon column for the whole list and places it and the note.
    void ShowPositionsInGame(bool showNote);
    void SetPositionInGamePosition(bool toFront, bool showNote);
    void SetPositionInGameToFront(bool showNote);
    void SetPositionInGameToBack(bool showNote);
    // Takes the icons and the note off the card; the card keeps both.
    void HidePositionInGame();
    // A ready icon area and note text from the enlarged card view.
    void SetPositionIconAndLabel(Brask::Ptr<QOR::Area> icons, Brask::String note);
    void AddPositionIconAndLabelToCard();
    Brask::Ptr<QOR::Area> GetPositionIcons() const { return positionIcons; }
    Brask::Ptr<Label> GetPositionNoteLabel() const { return positionNoteLabel; }
    Brask::Ptr<QOR::Area> GetPositionShade() const { return positionShade; }

private:
    // Lays the shade over the face again, or drops it: it stays only on a
    // list-mode card that is small, discarded, a past event, or a pact on a
    // player's table.
    void placePositionShade();
    void dropPositionIcons();
    void detachPositionPieces();
    Brask::Ptr<QOR::Area> positionIcon(PositionInGame p) const;

    std::vector<PositionInGame> positionsInGame;
    Brask::Ptr<QOR::Area> positionIcons;
    Brask::Ptr<Label> positionNoteLabel;
    Brask::String positionNoteOverride;
    Brask::Ptr<QOR::Area> positionShade;
};

} // namespace VURN
