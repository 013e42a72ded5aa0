#pragma once
// The pact offer: the offering player picks the partner among the other
// playing seats and, for a pact with sides, the side to take, then
// confirms. The offer goes out as one game event; cancelling sends
// nothing and takes the pact text and marks off the hand's card. Players
// and the card are held weakly: the session and the hand own them.
#include "BraskSoftLink.h"
#include "VURNButtonRound.h"
#include "VURNDialog.h"

#include <map>

namespace VURN {

class MilitaryCard;
class PactSwitch;
class Player;

class ChoosePactPartnerDialog : public Dialog {
public:
    static constexpr float kWidth = 1440;
    static constexpr float kRowX = 400;
    static constexpr float kRowTop = 50;
    static constexpr float kRowStep = 230;

    ChoosePactPartnerDialog(MilitaryCard* card, Player* offerer);
    ~ChoosePactPartnerDialog() override;

    // Frames p's row, enables confirming and writes the pact text.
    void SelectPlayer(Player* p);
    // The offerer on side A (true) or side B of the switch.
    void SetMySwitchOnSideA(bool onA);
    // The pact text formatted by side, on the hand's card with the marks.
    void SetInfoLabelText();
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;
    void SetAcceptingEvents() override;
    // Always removes the dialog once hidden.
    void Hide(bool removeWhenDone) override;

    Player* GetPartner() const { return partner.get(); }
    QOR::Area* GetPartnerRow(Player* p) const;
    size_t GetRowsCount() const { return rows.size(); }
    ButtonRound* GetConfirmButton() const { return confirmButton.get(); }
    ButtonRound* GetCancelButton() const { return cancelButton.get(); }
    PactSwitch* GetPactSwitch() const { return pactSwitch.get(); }

private:
    struct Row {
        Brask::SoftLinkPtr<Player> player;
        Brask::Ptr<QOR::Area> area;
        bool choosable = true;
    };
    float addOwnedPact(int players);
    void addRow(Player* p, int index);
    void fillInformation(QOR::Component* box, Player* p);
    bool offererIsSideA() const;
    void confirm();
    void cancel();

    Brask::SoftLinkPtr<Player> offerer;
    Brask::SoftLinkPtr<Player> partner;
    Brask::SoftLinkPtr<MilitaryCard> pactCard;
    std::vector<Row> rows;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> cancelButton;
    Brask::Ptr<PactSwitch> pactSwitch;
    bool sent = false;
};

} // namespace VURN
