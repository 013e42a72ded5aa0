#pragma once
// The military card component: one copy of a military card definition.
#include "VURNMilitary.h"
#include "VURNMyCard.h"

namespace VURN {

class MilitaryCard : public MyCard {
public:
    explicit MilitaryCard(Military* military);
    ~MilitaryCard() override = default;

    static const char* ClassName();
    const char* GetQORClassName() const override;
    bool Is(const char* className) const override;

    Brask::String GetIdentifier() const override;
    Military* GetMilitary() const { return military.get(); }

    // Its small form, as cards lie in a deck.
    void SetSmall() override { small = true; }
    bool IsSmall() const { return small; }

    // A tactic with the improved mark counts one more strength per army
    // for the players who adopt it.
    bool IsImproved() const { return improved; }
    void SetImproved(bool value) { improved = value; }

private:
    Brask::Ptr<Military> military;
    bool small = false;
    bool improved = false;
};

} // namespace VURN
