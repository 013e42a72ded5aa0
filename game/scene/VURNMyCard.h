#pragma once
// The base of the game's card components: one physical copy of a card,
// known in the game's card registry by its id string, with the yellow
// tokens (workers, units) and blue tokens (food, resources) lying on it.
// A two-sided card whose face is built by the civil and military visuals.
#include "QORCard.h"
#include "QORToken.h"

#include <vector>

namespace VURN {

class MyCard : public QOR::CompositeCard {
public:
    MyCard() = default;
    ~MyCard() override;

    static const char* ClassName();
    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;

    // The definition's identifier; "NO_IDENT" for a plain component.
    virtual Brask::String GetIdentifier() const { return "NO_IDENT"; }
    // Switch the card to its small or big look; nothing in the base.
    virtual void SetSmall() {}
    virtual void SetBig() {}
    // Blue token number n (n tokens before it) at (50 + 30 (n mod 7), 220 + 25 (n div 7)).
    virtual void PutBlueToken(Brask::Ptr<QOR::Token> token);
    // Yellow tokens the same, from y 170.
    void PutYellowToken(Brask::Ptr<QOR::Token> token);
    // The last token, off the list (it stays a child); null for none.
    Brask::Ptr<QOR::Token> TakeBlueToken();
    Brask::Ptr<QOR::Token> TakeYellowToken();
    int GetBlueTokensCount() const { return (int)blueTokens.size(); }
    int GetYellowTokensCount() const { return (int)yellowTokens.size(); }
    const std::vector<Brask::Ptr<QOR::Token>>& GetBlueTokens() const { return blueTokens; }
    const std::vector<Brask::Ptr<QOR::Token>>& GetYellowTokens() const { return yellowTokens; }

    void SetIDString(const Brask::String& key) { idString = key; }
    const Brask::String& GetIDString() const { return idString; }

    // Where the card lies: 0 in a hand, 1 in the card row, 2 on a tableau.
    void SetStatus(int value) { status = value; }
    int GetStatus() const { return status; }

    // Appends a grey effect line ("tooltip_effect" of the tooltip table, a
    // blank, the effect) to a tooltip's rich text.
    static void AppendEffect(Brask::String& text, const Brask::String& effect);

protected:
    void PlaceToken(QOR::Token* token, int index, float top, float rowStep);

    std::vector<Brask::Ptr<QOR::Token>> blueTokens;
    std::vector<Brask::Ptr<QOR::Token>> yellowTokens;
    float tokenWidth = 40;
    float tokenHeight = 40;

private:
    Brask::String idString;
    int status = 0;
};

} // namespace VURN
