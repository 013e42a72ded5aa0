#pragma once
// The two registries that turn a layout's "class_name" into objects: the
// component registry makes the component, the setter registry the setter
// that applies the node's parameters. Both are keyed by the same names,
// kept in the engine's string order (longer names first); the first
// registration of a name wins. The setter registry also answers the
// layout class name of a live component, from its class identity.
//
// The framework's classes reach both registries through a process-wide
// table that each module fills from its one registration function at
// start-up (RegisterComponentClasses for the core classes); every
// registry made afterwards starts with the whole table.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <map>
#include <vector>

namespace QOR {

class Component;
class BasicComponentSetter;

using ComponentCreator = Brask::Ptr<Component> (*)();
using ComponentSetterCreatorFunction = Brask::Ptr<BasicComponentSetter> (*)();
// Whether a live component is of the class itself (not merely derived from
// it while answering with a class name of its own).
using ComponentIdentity = bool (*)(const Component& component);

template <typename T> Brask::Ptr<Component> CreateComponent() { return Brask::Ptr<Component>(new T()); }
template <typename T> Brask::Ptr<BasicComponentSetter> CreateComponentSetter() {
    return Brask::Ptr<BasicComponentSetter>(new T());
}

struct FrameworkComponentClass {
    Brask::String name; // the layout class name, e.g. "QORArea"
    ComponentCreator component = nullptr;
    ComponentSetterCreatorFunction setter = nullptr;
    ComponentIdentity identity = nullptr;
};

// Adds a framework class to the table (the first entry of a name wins).
void RegisterFrameworkComponentClass(const FrameworkComponentClass& entry);
// The same for a class whose objects also pass the identity of the base
// class registered as `refines` (they answer with the base's class name):
// its entry names them, whichever of the two was registered first.
void RegisterFrameworkComponentClass(const FrameworkComponentClass& entry, const Brask::String& refines);
// "QORComponent", "QORLayoutHBox", "QORLayoutVBox" and "QORArea".
// Idempotent; the registries call it themselves too.
void RegisterComponentClasses();
const std::vector<FrameworkComponentClass>& GetFrameworkComponentClasses();

class ComponentFactory {
public:
    // Starts with every framework class.
    ComponentFactory();
    virtual ~ComponentFactory() = default;

    // The first registration of a name wins.
    void RegisterComponent(const Brask::String& name, ComponentCreator creator);
    // Null for a name not registered (names are compared exactly).
    Brask::Ptr<Component> CreateComponent(const Brask::String& name) const;
    std::vector<Brask::String> GetAvailableClassNames() const;

private:
    std::map<Brask::String, ComponentCreator> creators;
};

class ComponentUpdaterFactory : public Brask::RefCount {
public:
    ComponentUpdaterFactory();

    void RegisterSetter(const Brask::String& name, ComponentSetterCreatorFunction creator);
    Brask::Ptr<BasicComponentSetter> CreateSetter(const Brask::String& name) const;
    // By the component's layout class name; null when it has none.
    Brask::Ptr<BasicComponentSetter> CreateSetter(const Component& component) const;
    // The layout class name of a live component, or an empty text. A game
    // registry tests its own classes first and falls back to this.
    virtual Brask::String GetIDFromComponent(const Component& component) const;

private:
    std::map<Brask::String, ComponentSetterCreatorFunction> creators;
};

} // namespace QOR
