#pragma once
// The base of the game's card components: one physical copy of a card,
// known in the game's card registry by its id string, with the yellow
// tokens (workers, units) and blue tokens (food, resources) lying on it.
// A two-sided card whose face is built by the civil and military visuals.
// The card decides nothing about the rules: its owners set its status and
// move tokens onto and off it. The card layer (cards/) holds it as a
// framework card and reads its definition and registry key through the
// card identity it implements (VURNCardIdentity.h).
#include "QORCard.h"
#include "QORToken.h"
#include "VURNButton.h"
#include "VURNCardIdentity.h"

#include <vector>

namespace VURN {


class MyCard : public QOR::CompositeCard, public CardIdentity {
public:
    // Where the card is. The numbers travel in the edit-mode card event.
    enum CardStatus : int32_t {
        CSInHand = 0,
        CSInCardRow = 1,
        CSInPlay = 2,
        CSInDeck = 4,
        CSNone = 5,
        CSInOverview = 6,
        CSReminderCard = 8,
        CSRemoved = 9,
    };

    using TokenList = std::vector<Brask::Ptr<QOR::Token>>;

    MyCard() = default;
    ~MyCard() override;

    static const char* ClassName();
    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;

    // The definition's identifier; "NO_IDENT" for a plain component.
    Brask::String GetIdentifier() const override { return "NO_IDENT"; }
    // Switch the card to its small or big look; nothing in the base.
    virtual void SetSmall() {}
    virtual void SetBig() {}
    // Blue token number n (n tokens before it) at (50 + 30 (n mod 7), 220 + 25 (n div 7)).
    virtual void PutBlueToken(Brask::Ptr<QOR::Token> token);
    // Yellow tokens the same, from y 170.
    void PutYellowToken(Brask::Ptr<QOR::Token> token);
    // The last token, off the list (it stays a child for the caller to
    // move); null for none.
    Brask::Ptr<QOR::Token> TakeBlueToken();
    Brask::Ptr<QOR::Token> TakeYellowToken();
    // The same for callers that know the list is not empty; an empty list
    // still gives null and changes nothing.
    Brask::Ptr<QOR::Token> RemoveBlueTokenFromVector() { return TakeBlueToken(); }
    Brask::Ptr<QOR::Token> RemoveYellowTokenFromVector() { return TakeYellowToken(); }
    Brask::Ptr<QOR::Token> GetLastBlueToken() const { return blueTokens.empty() ? nullptr : blueTokens.back(); }
    Brask::Ptr<QOR::Token> GetLastYellowToken() const { return yellowTokens.empty() ? nullptr : yellowTokens.back(); }
    TokenList& GetBlueTokens() { return blueTokens; }
    TokenList& GetYellowTokens() { return yellowTokens; }
    const TokenList& GetBlueTokens() const { return blueTokens; }
    const TokenList& GetYellowTokens() const { return yellowTokens; }
    int GetBlueTokensCount() const { return (int)blueTokens.size(); }
    int GetBlueTokensCount(bool) const { return GetBlueTokensCount(); }
    int GetYellowTokensCount() const { return (int)yellowTokens.size(); }

    // Looks of every token of one list.
    void SetBlueTokensVisible(bool visible);
    void SetYellowTokensVisible(bool visible);
    // Draw and animation layer of the card itself.
    void SetBlueTokensInheritLayer();
    void SetYellowTokensInheritLayer();
    // The colour's alpha becomes a x 255 cut to 0..255.
    void SetBlueTokensAlphaF(float a);
    void SetYellowTokensAlphaF(float a);
    void BeginAnimationBlueTokens();
    void BeginAnimationYellowTokens();
    void CommitAnimationBlueTokens(float seconds, Brask::AnimEaseType ease);
    void CommitAnimationYellowTokens(float seconds, Brask::AnimEaseType ease);
    // Yellow tokens take the board's or the detail look's picture; blue
    // tokens keep theirs.
    void ChangeTokensVisualMode(bool detail);

    void SetStatus(CardStatus value) { status = value; }
    CardStatus GetStatus() const { return status; }
    bool HasStatus(CardStatus value) const { return status == value; }

    // The player marked this military card of the hand for discarding.
    void SetMarkedToDiscard(bool value);
    bool IsMarkedToDiscard() const { return markedToDiscard; }
    // The discard check mark just right of the card's top edge, kept in the
    // game scene's root area (so the hand's overlapping cards never cover
    // it) and made on first use; while shown it takes the taps on it itself
    // (the state marks its card), since it lies mostly outside the card.
    void ShowCheckMark();
    void HideCheckMark();
    Button* GetCheckMark() const;

    // Recorded for the tableau; the card itself never reads them.
    void SetCanHaveBlueTokens() { canHaveBlueTokens = true; }
    void SetCanHaveYellowTokens() { canHaveYellowTokens = true; }
    bool CanHaveBlueTokens() const { return canHaveBlueTokens; }
    bool CanHaveYellowTokens() const { return canHaveYellowTokens; }

    // The card's unique key in the card registry.
    void SetIDString(const Brask::String& key) override { idString = key; }
    Brask::String GetIDString() const override { return idString; }
    bool HasIDString(const Brask::String& key) const { return idString == key; }

    void SetFrontPath(const Brask::String& path) { frontPath = path; }
    Brask::String GetFrontPath() const { return frontPath; }

    // Appends a grey effect line ("tooltip_effect" of the tooltip table, a
    // blank, the effect) to a tooltip's rich text.
    static void AppendEffect(Brask::String& text, Brask::String effect);
    // A card partly covered in a hand writes its title in the part left in
    // sight (see FitTitle).
    void SetUncoveredWidth(float width) override;
    float GetUncoveredWidth() const { return uncoveredWidth; }

protected:
    void PlaceToken(QOR::Token* token, int index, float top, float rowStep);
    // Where the look writes the title upright; `spineTop` is the highest
    // point of the card from which a turned title may run down.
    struct TitlePlace {
        float left = 0, y = 0, width = 0, height = 0;
        int step = 0;
        float spineTop = 0;
    };
    // The title as the look placed it, or in the uncovered part when that
    // is narrower: left-aligned from the card's margin, wrapped or at a
    // smaller step until it fits; a strip too narrow for a readable line
    // gets the title turned to read down along it.
    void FitTitle(QOR::BMLabel& title, const TitlePlace& place);
    // The look's own title placement runs again with the uncovered width.
    virtual void PlaceTitleInSight() {}

    Brask::String frontPath;
    CardStatus status = CSNone;
    bool markedToDiscard = false;
    bool canHaveBlueTokens = false;
    bool canHaveYellowTokens = false;
    TokenList blueTokens;
    TokenList yellowTokens;
    float tokenWidth = 40;
    float tokenHeight = 40;
    float uncoveredWidth = 0;

private:
    void ShowMarkedState();

    Brask::String idString;
    Brask::Ptr<Button> checkMark;
};

} // namespace VURN
