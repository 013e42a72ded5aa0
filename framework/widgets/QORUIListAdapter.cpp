/*
 * Supplies the list adapter's defaults: an item is measured by building its view, no position maps
 * to an earlier one, and both notifications walk the registered observers through TellObservers.
 */
#include "QORUIListAdapter.h"

#include <algorithm>

namespace QOR {

void UIListAdapter::GetComponentSize(int position, float& width, float& height, Component* parent, bool selected) {
    width = height = 0;
    // No view is offered for reuse, so each measurement asks for a fresh one; a null view leaves 0
    // by 0.
    const Brask::Ptr<Component> view = GetComponent(position, nullptr, parent, selected);
    if (!view)
        return;
    width = view->GetWidth();
    height = view->GetHeight();
}

int UIListAdapter::GetOldPosition(int) const { return -1; }
int UIListAdapter::GetNewPosition(int) const { return -1; }

void UIListAdapter::TellObservers(void (UIDataSetObserver::*notification)()) {
    // Over a copy: an observer may leave (or die) while it is told; one
    // that left is skipped.
    const std::vector<UIDataSetObserver*> copy = observers;
    for (UIDataSetObserver* observer : copy)
        if (std::find(observers.begin(), observers.end(), observer) != observers.end())
            (observer->*notification)();
}

void UIListAdapter::NotifyDataSetChanged() {
    TellObservers(&UIDataSetObserver::NotifyDataSetChanged);
    // Comes last, so observers still see the state from before an override refreshes it.
    RefreshPositions();
}

void UIListAdapter::NotifyDataSetInvalid() {
    // Cleared first, so an observer that asks IsReady while being told reads false.
    ready = false;
    TellObservers(&UIDataSetObserver::NotifyDataSetInvalid);
}

void UIListAdapter::RegisterDataSetObserver(UIDataSetObserver* observer) {
    if (observer)
        observers.push_back(observer);
}

void UIListAdapter::UnregisterDataSetObserver(UIDataSetObserver* observer) {
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

} // namespace QOR
