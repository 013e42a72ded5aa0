#pragma once
// The data source of a list widget: how many items there are and the
// component that shows one (its view). Lists watch their adapter as data
// set observers and are told when its data changes; an adapter can also say
// where each current item stood before the change, so that a list keeps its
// selection and reuses views.
#include "BraskRefCount.h"
#include "QORComponent.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace QOR {

class UIComponent;

class UIDataSetObserver {
public:
    virtual void NotifyDataSetChanged() = 0;
    virtual void NotifyDataSetInvalid() = 0;

protected:
    ~UIDataSetObserver() = default; // never deleted through this interface
};

class UIListAdapter : public Brask::RefCount {
public:
    virtual int GetCount() = 0;
    // The view of the item at `position`: `view` is an earlier view offered
    // for reuse (may be null), `parent` the list (its width sizes the
    // view). Null for a position outside the items.
    virtual Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) = 0;
    // Builds the item's view to measure its unscaled size.
    virtual void GetComponentSize(int position, float& width, float& height, Component* parent, bool selected);
    // Where the item now at `position` stood before the last change, and
    // back; -1 for none.
    virtual int GetOldPosition(int position) const;
    virtual int GetNewPosition(int oldPosition) const;
    virtual void RefreshPositions() {}
    // False refuses the selection.
    virtual bool Select(int) { return true; }
    virtual bool isEmpty() { return GetCount() == 0; }
    // Every observer in registration order, then RefreshPositions.
    virtual void NotifyDataSetChanged();
    // Not ready any more; every observer is told.
    virtual void NotifyDataSetInvalid();

    // An observer registered twice is told twice.
    void RegisterDataSetObserver(UIDataSetObserver* observer);
    // Every occurrence; observers call it before they die, so that no
    // notification reaches a dead observer.
    void UnregisterDataSetObserver(UIDataSetObserver* observer);
    const std::vector<UIDataSetObserver*>& GetObservers() const { return observers; }
    bool IsReady() const { return ready; }
    void SetReady(bool value) { ready = value; }

    // Element i becomes the former element at permutation[i]; each element
    // moves once, cycle by cycle.
    template <typename T> static void ApplyPermutationInPlace(std::vector<T>& list, const std::vector<size_t>& permutation);
    // The stable order of the indices of `list` by `before`.
    template <typename T, typename Compare>
    static std::vector<size_t> SortPermutation(const std::vector<T>& list, Compare before);

protected:
    void TellObservers(void (UIDataSetObserver::*notification)());

    std::vector<UIDataSetObserver*> observers; // not owned
    bool ready = false;
};

// An adapter that also makes the view shown inside a closed dropdown.
class UIDropdownAdapter : public UIListAdapter {
public:
    virtual Brask::Ptr<Component> GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                                      bool selected) = 0;
};

template <typename T>
void UIListAdapter::ApplyPermutationInPlace(std::vector<T>& list, const std::vector<size_t>& permutation) {
    std::vector<bool> placed(list.size(), false);
    for (size_t start = 0; start < list.size() && start < permutation.size(); ++start) {
        if (placed[start])
            continue;
        placed[start] = true;
        size_t current = start;
        T first = std::move(list[start]);
        while (permutation[current] != start) {
            const size_t next = permutation[current];
            list[current] = std::move(list[next]);
            placed[next] = true;
            current = next;
        }
        list[current] = std::move(first);
    }
}

template <typename T, typename Compare>
std::vector<size_t> UIListAdapter::SortPermutation(const std::vector<T>& list, Compare before) {
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return before(list[a], list[b]); });
    return order;
}

} // namespace QOR
