/*
 * Keeps one process-wide table of component classes and copies it into two kinds of registry, one
 * creating components by name and the other their setters. A registry's constructor registers the
 * core classes, then copies what the table holds at that moment, so later table entries do not
 * reach it. Going from a live component to a setter takes two steps: the table's identity tests
 * give a name, and the registry's own creators are searched for it.
 */
#include "QORComponentFactory.h"

#include "QORArea.h"
#include "QORAreaSetter.h"
#include "QORBasicComponentSetter.h"
#include "QORLayoutBox.h"
#include "QORLayoutBoxSetter.h"


namespace QOR {

namespace {

std::vector<FrameworkComponentClass>& Table() {
    // Built on the first call, so a registration that runs during another file's static
    // initialisation still finds a constructed table.
    static std::vector<FrameworkComponentClass> table;
    return table;
}

// By class name, the base class entry each refines.
std::map<Brask::String, Brask::String>& Refined() {
    static std::map<Brask::String, Brask::String> refined;
    return refined;
}

bool Refines(const FrameworkComponentClass& entry, const FrameworkComponentClass& base) {
    auto it = Refined().find(entry.name);
    return it != Refined().end() && it->second == base.name;
}

template <typename T> bool AnswersAs(const Component& c) { return c.GetQORClassName() == T::CLASS_NAME; }

// Both boxes answer "LayoutBox"; the direction tells them apart.
template <typename T> bool IsBox(const Component& c) {
    // The name test turns away a derived box that answers with a name of its own, which the cast
    // alone would accept.
    return c.GetQORClassName() == LayoutBox::CLASS_NAME && dynamic_cast<const T*>(&c) != nullptr;
}

} // namespace

void RegisterFrameworkComponentClass(const FrameworkComponentClass& entry) {
    for (const FrameworkComponentClass& existing : Table())
        if (existing.name == entry.name)
            return;
    Table().push_back(entry);
}

void RegisterFrameworkComponentClass(const FrameworkComponentClass& entry, const Brask::String& refines) {
    // Stored before the table is checked for duplicates, so the link is kept even when an entry of
    // that name already exists; the first link for a name stays.
    Refined().emplace(entry.name, refines);
    RegisterFrameworkComponentClass(entry);
}

void RegisterComponentClasses() {
    RegisterFrameworkComponentClass(
        {"QORComponent", &CreateComponent<Component>, &CreateComponentSetter<BasicComponentSetter>,
         &AnswersAs<Component>});
    RegisterFrameworkComponentClass({"QORLayoutHBox", &CreateComponent<LayoutHBox>,
                                     &CreateComponentSetter<LayoutBoxSetter>, &IsBox<LayoutHBox>});
    RegisterFrameworkComponentClass({"QORLayoutVBox", &CreateComponent<LayoutVBox>,
                                     &CreateComponentSetter<LayoutBoxSetter>, &IsBox<LayoutVBox>});
    RegisterFrameworkComponentClass(
        {"QORArea", &CreateComponent<Area>, &CreateComponentSetter<AreaSetter>, &AnswersAs<Area>});
}

const std::vector<FrameworkComponentClass>& GetFrameworkComponentClasses() { return Table(); }

ComponentFactory::ComponentFactory() {
    RegisterComponentClasses();
    for (const FrameworkComponentClass& entry : Table())
        RegisterComponent(entry.name, entry.component);
}

void ComponentFactory::RegisterComponent(const Brask::String& name, ComponentCreator creator) {
    // A null creator is not stored, so the name stays free for a later registration and lookups
    // never call a null pointer.
    if (creator)
        creators.emplace(name, creator);
}

Brask::Ptr<Component> ComponentFactory::CreateComponent(const Brask::String& name) const {
    auto it = creators.find(name);
    return it != creators.end() ? it->second() : nullptr;
}

std::vector<Brask::String> ComponentFactory::GetAvailableClassNames() const {
    std::vector<Brask::String> names;
    for (const auto& entry : creators)
        names.push_back(entry.first);
    return names;
}

ComponentUpdaterFactory::ComponentUpdaterFactory() {
    RegisterComponentClasses();
    for (const FrameworkComponentClass& entry : Table())
        RegisterSetter(entry.name, entry.setter);
}

void ComponentUpdaterFactory::RegisterSetter(const Brask::String& name, ComponentSetterCreatorFunction creator) {
    if (creator)
        creators.emplace(name, creator);
}

Brask::Ptr<BasicComponentSetter> ComponentUpdaterFactory::CreateSetter(const Brask::String& name) const {
    auto it = creators.find(name);
    return it != creators.end() ? it->second() : nullptr;
}

Brask::Ptr<BasicComponentSetter> ComponentUpdaterFactory::CreateSetter(const Component& component) const {
    const Brask::String name = GetIDFromComponent(component);
    return name.isEmpty() ? nullptr : CreateSetter(name);
}

Brask::String ComponentUpdaterFactory::GetIDFromComponent(const Component& component) const {
    const FrameworkComponentClass* found = nullptr;
    // Several entries can pass for one component. If B refines A, the order A, B finds A and then
    // replaces it with B; the order B, A keeps B, because A does not refine B. Only a direct link
    // counts.
    for (const FrameworkComponentClass& entry : Table())
        if (entry.identity && entry.identity(component) && (!found || Refines(entry, *found)))
            found = &entry;
    return found ? found->name : Brask::String();
}

} // namespace QOR
