#pragma once
// The decision the rules put in a player's queue of unresolved actions:
// the card that asks (an event, a blue-token shortage, one of five civil
// cards), a column of choice buttons with their costs, disabled where not
// allowed, and one answer event for the pick. For "DEVELOPMENT_OF_PLANNING"
// the three offered military cards and a pass button instead. The dialog
// answers once: later taps, also those during its hide, send nothing.
#include "QORPlayerHand.h"
#include "QORUIScrollList.h"
#include "VURNButtonRound.h"
#include "VURNButtonWithCost.h"
#include "VURNChoiceButtonListAdapter.h"
#include "VURNDialog.h"
#include "VURNEventChoice.h"

#include <vector>

namespace QOR {
class Scene;
}

namespace VURN {

class Player;
class UnresolvedAction;

class EventChoiceDialog : public Dialog {
public:
    // `scene` listens to the list's selections and hands them back to the
    // shown dialog; without a scene selections never arrive.
    EventChoiceDialog(UnresolvedAction* action, Player* player, QOR::Scene* scene);
    ~EventChoiceDialog() override;

    void PrepareForDevelOfPlanning();
    void SetAcceptingEvents() override;
    // A choice of the owner's current choices that is enabled.
    bool IsSelectedChoiceValid(int index) const;
    bool ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) override;

    QOR::UIScrollList* GetChoiceList() const { return choiceList.get(); }
    // One per choice, in their order; null for a choice without a button.
    const std::vector<Brask::Ptr<ButtonWithCost>>& GetChoiceButtons() const { return buttons; }
    QOR::PlayerHand* GetPlanningHand() const { return planningHand.get(); }
    ButtonRound* GetPassButton() const { return passButton.get(); }
    bool IsAnswered() const { return answered; }

private:
    void BuildChoiceList(UnresolvedAction& action, QOR::Scene* scene);
    void PutNotice(UnresolvedAction& action);
    void AlignCostColumn();
    void SendAnswer(int index);
    // The planning card the component is, or lies on; -1 for none.
    int PlanningIndexOf(const QOR::Component* target) const;

    Brask::WeakPtr<Player> owner;
    Brask::Ptr<QOR::UIScrollList> choiceList;
    Brask::Ptr<ChoiceButtonListAdapter> choiceAdapter;
    std::vector<EventChoice> choices;
    std::vector<Brask::Ptr<ButtonWithCost>> buttons;
    Brask::Ptr<QOR::PlayerHand> planningHand;
    // The planning hand's cards by answer index; null where no card is offered.
    std::vector<Brask::Ptr<QOR::Card>> planningCards;
    Brask::Ptr<ButtonRound> passButton;
    bool answered = false;
};

} // namespace VURN
