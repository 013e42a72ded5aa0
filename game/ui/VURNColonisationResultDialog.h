#pragma once
// The result of a colonisation, shown after the sacrifice: the territory,
// who colonised it and for which bid, the units and cards sent, and an
// optional extra line (the leader's bought strength). OK closes it and
// finishes the state that shows it.
#include "VURNBasicInfoDialog.h"

namespace VURN {

class EventSacrificeUnits;
class Label;
class Military;
class Player;

class ColonisationResultDialog : public BasicInfoDialog {
public:
    static const char* const CLASS_NAME; // "ColonisationResultDialog"

    ColonisationResultDialog(EventSacrificeUnits* event, Player* player, Military* colony, int bid,
                             const Brask::String& extraText);
    ~ColonisationResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Label* GetInfoLabel() const { return infoLabel.get(); }
    // Null when the extra text was empty.
    Label* GetExtraLabel() const { return extraLabel.get(); }
    QOR::Component* GetStrip() const { return strip.get(); }

private:
    Brask::Ptr<Label> infoLabel;
    Brask::Ptr<Label> extraLabel;
    Brask::Ptr<QOR::Component> strip;
};

} // namespace VURN
