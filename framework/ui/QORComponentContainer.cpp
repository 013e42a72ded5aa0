/*
 * Puts each added component at the front of an inner container's list, then passes it to the
 * arranger along with the caller's value. A null component or the inner container itself is handed
 * back with neither step done.
 */
#include "QORComponentContainer.h"

#include <algorithm>

namespace QOR {

Brask::RefCountedPtr<Component> Container::AddToFront(Brask::RefCountedPtr<Component> component) {
    if (!component)
        return component;
    Add(component);
    // Looked up again because Add may leave the component out of the list. With [a, b, c] and c
    // found, the rotation gives [c, a, b].
    auto it = std::find(children.begin(), children.end(), component);
    if (it != children.end())
        std::rotate(children.begin(), it, it + 1); // to the front, the others keep their order
    return component;
}

ComponentContainer::ComponentContainer(IContainerArranger* value) : arranger(value), container(new Container()) {
    Add(Brask::RefCountedPtr<Component>(container));
    if (arranger)
        arranger->container = this;
}

ComponentContainer::~ComponentContainer() {
    container = nullptr;
    delete arranger;
}

Brask::RefCountedPtr<Component> ComponentContainer::AddComponent(Brask::RefCountedPtr<Component> component,
                                                                 float value) {
    if (component && component.get() != container.get()) {
        container->AddToFront(component);
        if (arranger)
            arranger->Arrange(component.get(), value);
    }
    return component;
}

} // namespace QOR
