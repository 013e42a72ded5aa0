/*
 * Serves the prepared buttons to a list view by choice index, with the number of choices as the
 * row count.
 */
#include "VURNChoiceButtonListAdapter.h"

namespace VURN {

ChoiceButtonListAdapter::ChoiceButtonListAdapter(const std::vector<EventChoice>& list,
                                                 const std::vector<Brask::Ptr<ButtonWithCost>>& made)
    : choices(list), buttons(made) {
    // Keeps both lists equally long, so GetComponent's check against the choices also covers the
    // buttons: three choices with two buttons get a null third.
    buttons.resize(choices.size());
    SetReady(true);
}

ChoiceButtonListAdapter::~ChoiceButtonListAdapter() = default;

int ChoiceButtonListAdapter::GetCount() { return (int)choices.size(); }

Brask::Ptr<QOR::Component> ChoiceButtonListAdapter::GetComponent(int position, QOR::Component*, QOR::Component*,
                                                                 bool) {
    if (position < 0 || position >= GetCount())
        return nullptr;
    return Brask::Ptr<QOR::Component>(buttons[(size_t)position].get());
}

} // namespace VURN
