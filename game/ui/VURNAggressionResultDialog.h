#pragma once
// What a successful aggression did: what the attacker takes and the
// defender loses, by the aggression card, or, while the attacker still
// chooses what to take, a line that explains that choice.
#include "VURNBaseAggressionOrWarDialog.h"

#include <vector>

namespace VURN {

class AggressionResultDialog : public BaseAggressionOrWarDialog {
public:
    static const char* const CLASS_NAME; // "AggressionResultDialog"

    // `amount1`/`amount2`: resources and food of a plunder; `civils`: the
    // destroyed buildings of a raid, the lost leader or wonder of an
    // infiltration, the kidnapped leader (first entry); `colony`: the
    // annexed colony or null.
    AggressionResultDialog(Military* card, Player* attacker, Player* defender, int attackerStrength,
                           bool choicePending, int amount1, int amount2, const std::vector<Civil*>& civils,
                           Military* colony);
    ~AggressionResultDialog() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The label "+N" and an icon right of the attacker (null when none).
    QOR::BMLabel* GetGainLabel() const { return gainLabel.get(); }

private:
    void ShowLoot(const char* icon, int attackerValue, int defenderValue, int amount, float y, float delay);
    void ShowRaid(const std::vector<Civil*>& buildings);
    void ShowInfiltration(const std::vector<Civil*>& civils);
    // A card under each avatar, the defender's crossed out.
    void ShowTakenCard(Brask::Ptr<MyCard> forAttacker, Brask::Ptr<MyCard> forDefender);
    QOR::BMLabel* AddNumberLabel(const Brask::String& text, float x, float y, float width, float height);

    Player* attackerSeat = nullptr;
    Player* defenderSeat = nullptr;
    Brask::Ptr<QOR::BMLabel> gainLabel;
};

// The number labels of the result dialogs: "fonts/myriadNums.fnt", rich
// text, centred, size step 80, shrunk to fit.
Brask::Ptr<QOR::BMLabel> MakeResultNumberLabel(const Brask::String& text, float x, float y, float width,
                                               float height);

} // namespace VURN
