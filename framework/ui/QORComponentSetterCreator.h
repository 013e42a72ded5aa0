#pragma once
// Makes the setter for a component through the setter registry, which it
// makes on first use. A game overrides CreateFactory to install its own
// derived registry.
#include "QORBasicComponentSetter.h"
#include "QORComponentFactory.h"

namespace QOR {

class ComponentsLoader;
class SettingsNode;

class ComponentSetterCreator {
public:
    ComponentSetterCreator() = default;
    virtual ~ComponentSetterCreator() = default;
    ComponentSetterCreator(const ComponentSetterCreator&) = delete;
    ComponentSetterCreator& operator=(const ComponentSetterCreator&) = delete;

    // Makes and holds the setter registry.
    virtual void CreateFactory();

    // The setter of the node's class, linked to the loader (and its string
    // manager) and holding the component; null for an unregistered class.
    Brask::Ptr<BasicComponentSetter> CreateSetter(Brask::Ptr<Component> component, const SettingsNode& node,
                                                  ComponentsLoader* loader);
    // The setter of a live component's class, holding nothing.
    Brask::Ptr<BasicComponentSetter> CreateSetter(const Component& component);
    // The layout class name of a live component, or an empty text.
    Brask::String GetClassName(const Component& component);

protected:
    ComponentUpdaterFactory& Factory();

    Brask::Ptr<ComponentUpdaterFactory> factory;
};

} // namespace QOR
