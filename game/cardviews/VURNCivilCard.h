#pragma once
// The visual of one civil card wherever it is shown: its picture and every
// value of its definition as pieces on its face, in a small look (card
// row, hands, tableaus) and a big look (detail views). It prices its costs
// for the player who matters (its owner while in a hand, the zoomed player
// while in the card row), builds its tooltip, shows where it lies in the
// game for the card browser and the built stages of a wonder. The
// full-size picture loads only once the card is first drawn large.
#include "QORToken.h"
#include "VURNCivil.h"
#include "VURNLabel.h"
#include "VURNMyCard.h"

namespace VURN {

class Player;

// Age names by the definition's age 0 to 3, as the card pictures name them.
extern const char* const ages[4];

class CivilCard : public MyCard {
public:
    static const char* const CLASS_NAME; // "CivilCard"
    static const char* ClassName() { return CLASS_NAME; }

    // Where the card lies, for the card browser.
    enum PositionInGame : int32_t {
        PIG_NONE = -1,
        PIG_DISCARDED = 0,
        PIG_HAND_RED = 1,
        PIG_HAND_BLUE = 2,
        PIG_HAND_GREEN = 3,
        PIG_HAND_YELLOW = 4,
        PIG_TABLE_RED = 5,
        PIG_TABLE_BLUE = 6,
        PIG_TABLE_GREEN = 7,
        PIG_TABLE_YELLOW = 8,
        PIG_ROW_1 = 9,
        PIG_ROW_2 = 10,
        PIG_ROW_3 = 11,
        PIG_IN_DECK = 12,
        PIG_TABLE_RED_RAVAGED = 13,
        PIG_TABLE_BLUE_RAVAGED = 14,
        PIG_TABLE_GREEN_RAVAGED = 15,
        PIG_TABLE_YELLOW_RAVAGED = 16,
        PIG_FUTURE_DECK = 17,
        PIG_SCIENCE_PRIZE = 18,
    };

    // Card sizes of the two looks (a card designed 650 x 958, drawn at 0.415).
    static constexpr float kWidth = 269.75f;
    static constexpr float kBigHeight = 397.57f;
    static constexpr float kTopBandHeight = 85.49f;
    static constexpr float kSmallHeight = 309.59f;
    static constexpr float kPieceScale = 0.415f;

    // Builds the pieces, then takes the small look; the picture is not loaded.
    explicit CivilCard(Brask::Ptr<Civil> civil);
    ~CivilCard() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    Brask::String GetMsgName() const override;
    Brask::String GetIdentifier() const override;

    Civil* GetCivil() const override { return civil.get(); }
    // Replaces the definition without rebuilding anything.
    void SetCivil(Brask::Ptr<Civil> value) { civil = value; }
    // Replaces the definition, reloads the picture and rebuilds the pieces;
    // they are placed at the next change of look.
    void ChangeByCivil(Brask::Ptr<Civil> value);
    // The identifier's text in the "civNames" table. "HOLLYWOOD" too: the
    // generated pictures carry no printed title, so an empty one would leave
    // the card nameless.
    Brask::String GetTitle() const;

    void SetSmall() override;
    void SetBig() override;
    bool IsSmall() const { return small; }

    // Loads the small picture unless the card turns face down.
    void SetFacing(Facing value) override;
    // Switches once to the full-size picture when first drawn large on screen.
    void DrawContent(DrawParams params) override;
    // Loads the picture once.
    void SetBg();
    Brask::String GetFilename() const;
    void LoadLeaderPicture();
    bool IsPictureLoaded() const { return pictureLoaded; }
    bool IsFullSizeWanted() const { return fullSizeWanted; }

    void SetByCivil();
    void AddAll();
    void RemoveAll();
    void ResetAllComponents();
    // The cost pieces with the viewer's prices.
    void UpdateTechnologyCostImg();
    void UpdateBuildingCostImg();
    // The effect text again, for the current number of players.
    void UpdateText();
    Brask::String GetTooltip();

    void SetPositionInGame(PositionInGame value);
    PositionInGame GetPositionInGame() const { return positionInGame; }
    Brask::String GetNotePositionInGame() const;
    // Both take effect at the next placing of the pieces.
    void ShowPositionInGame(bool value) { showPosition = value; }
    void ShowFade(bool value) { showFade = value; }

    // A wonder keeps the token hidden and shows its built stages instead.
    void PutBlueToken(Brask::Ptr<QOR::Token> token) override;
    void UpdateWonderTokens();
    void ShowWonderTokens(bool show);

    void SetNewlyTaken(bool value) { newlyTaken = value; }
    bool IsNewlyTaken() const { return newlyTaken; }
    void SetActive(bool value) { active = value; }
    bool IsActive() const { return active; }
    void SetIsDestroyed(bool value) { destroyed = value; }
    bool IsDestroyed() const { return destroyed; }
    bool IsDeveloped() const { return developed; }

    // The pieces, for the board and for tests; null when the card has none.
    struct Pieces {
        Brask::Ptr<QOR::Area> science, culture, resources, faces, strength, govCivilActions, govMilitaryActions,
            civilActions, militaryActions, blueTokens, yellowTokens, colonizationBonus, buildingCost, wonderCosts,
            urbanLimit, leaderPortrait, topBand, simpleTopBand, bottomBand, technologyCost, revolutionCost,
            bigSymbol, typeIcon, ageIcon;
    };
    const Pieces& GetPieces() const { return pieces; }
    Brask::Ptr<QOR::Area> GetPictureArea() const { return pictureArea; }
    Brask::Ptr<Label> GetTitleLabel() const { return title; }
    Brask::Ptr<Label> GetTextLabel() const { return text; }
    Brask::Ptr<QOR::Area> GetTextBlur() const { return textBlur; }
    Brask::Ptr<QOR::Area> GetTitleBlur() const { return titleBlur; }
    Brask::Ptr<QOR::Area> GetPositionIcon() const { return positionIcon; }
    Brask::Ptr<Label> GetPositionNote() const { return positionNote; }
    Brask::Ptr<QOR::Area> GetFadeFrame() const { return fadeFrame; }
    Brask::Ptr<QOR::Area> GetWonderStages() const { return wonderStages; }
    // The prices the cost pieces show, as last computed.
    int GetShownTechCost() const { return shownTechCost; }
    int GetShownRevolutionCost() const { return shownRevolutionCost; }
    int GetShownBuildingCost() const { return shownBuildingCost; }

private:
    const char* kindName() const;
    float effectBoxHeight() const;
    Brask::String effectText() const;
    // The prices shown to the player who matters: technology, revolution, building.
    int techPrice(bool revolution) const;
    int buildingPrice() const;
    bool raidAgainstZoomedPlayer() const;
    void buildValuePieces();
    void placeValuePieces();
    void placeTextAndCosts();
    void PlaceTitleInSight() override;
    void placePosition();
    void addPiece(const Brask::Ptr<QOR::Area>& piece, float x, float y);

    Brask::Ptr<Civil> civil;
    bool newlyTaken = false;
    bool developed = false;
    bool active = true;
    bool destroyed = false;
    bool small = false;
    Brask::Ptr<QOR::Area> pictureArea;
    Brask::Ptr<Label> title;
    // Where the look put the title, for a hand that covers part of the card.
    TitlePlace titlePlace;
    Brask::Ptr<Label> text;
    Brask::Ptr<QOR::Area> textBlur;
    // A wonder's big look: the light haze its title stands on.
    Brask::Ptr<QOR::Area> titleBlur;
    bool fullSizeWanted = false;
    bool pictureLoaded = false;
    Pieces pieces;
    PositionInGame positionInGame = PIG_NONE;
    Brask::Ptr<QOR::Area> positionIcon;
    Brask::Ptr<Label> positionNote;
    bool showPosition = false;
    bool showFade = false;
    Brask::Ptr<QOR::Area> fadeFrame;
    Brask::Ptr<QOR::Area> wonderStages;
    int shownTechCost = 0;
    int shownRevolutionCost = 0;
    int shownBuildingCost = 0;
};

} // namespace VURN
