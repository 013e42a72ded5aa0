#pragma once
// A component that keeps what is added to it in an inner component, newest
// first, and lets a pluggable arranger place each one as it arrives.
#include "QORComponent.h"

namespace QOR {

class ComponentContainer;

// The inner component: each newly added child goes first in its list.
class Container : public Component {
public:
    // Adds (leaving any former parent) and moves the component to the front.
    Brask::RefCountedPtr<Component> AddToFront(Brask::RefCountedPtr<Component> component);
};

// Places an added component; owned by its container (not counted).
class IContainerArranger {
public:
    virtual ~IContainerArranger() = default;
    virtual void Arrange(Component* component, float value) = 0;

    ComponentContainer* container = nullptr; // set by the owning container
};

class ComponentContainer : public Component {
public:
    // Takes ownership of `arranger` (may be null: nothing is placed).
    explicit ComponentContainer(IContainerArranger* arranger);
    ~ComponentContainer() override;

    // The inner container itself is refused (and not arranged).
    Brask::RefCountedPtr<Component> AddComponent(Brask::RefCountedPtr<Component> component, float value);
    Container* GetContainer() const { return container.get(); }

private:
    IContainerArranger* arranger;
    Brask::RefCountedPtr<Container> container;
};

} // namespace QOR
