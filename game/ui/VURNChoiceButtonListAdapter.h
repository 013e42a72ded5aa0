#pragma once
// The data source of the event choice list: one button per choice, the
// buttons the dialog made, sized and lined up.
#include "QORUIListAdapter.h"
#include "VURNButtonWithCost.h"
#include "VURNEventChoice.h"

#include <vector>

namespace VURN {

class ChoiceButtonListAdapter : public QOR::UIListAdapter {
public:
    // `buttons` holds one button per choice, in the choices' order (null for
    // a choice without one).
    ChoiceButtonListAdapter(const std::vector<EventChoice>& choices,
                            const std::vector<Brask::Ptr<ButtonWithCost>>& buttons);
    ~ChoiceButtonListAdapter() override;

    int GetCount() override;
    // The choice's own button; null outside the choices.
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;

private:
    std::vector<EventChoice> choices;
    std::vector<Brask::Ptr<ButtonWithCost>> buttons;
};

} // namespace VURN
