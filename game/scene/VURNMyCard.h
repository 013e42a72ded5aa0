#pragma once
// The base of the game's card components: one physical copy of a card,
// known in the game's card registry by its id string. The visual side
// (tokens, status looks, tooltips) is added by the board's widgets.
#include "QORCard.h"

namespace VURN {

class MyCard : public QOR::Card {
public:
    MyCard() = default;
    ~MyCard() override = default;

    static const char* ClassName();
    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;

    // The definition's identifier; "NO_IDENT" for a plain component.
    virtual Brask::String GetIdentifier() const { return "NO_IDENT"; }

    void SetIDString(const Brask::String& key) { idString = key; }
    const Brask::String& GetIDString() const { return idString; }

    // Where the card lies: 0 in a hand, 1 in the card row, 2 on a tableau.
    void SetStatus(int value) { status = value; }
    int GetStatus() const { return status; }

private:
    Brask::String idString;
    int status = 0;
};

} // namespace VURN
