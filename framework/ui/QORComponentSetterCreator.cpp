/*
 * Finds the setter for a component in a registry and links it to what it works with. The registry
 * is reached through Factory(), which has it made on the first request, so an overridden
 * CreateFactory takes effect there. Loading goes by the class name of a settings node, while a
 * live component is looked up by itself.
 */
#include "QORComponentSetterCreator.h"

#include "QORComponentsLoader.h"
#include "QORSettingsNode.h"

namespace QOR {

void ComponentSetterCreator::CreateFactory() { factory = new ComponentUpdaterFactory(); }

ComponentUpdaterFactory& ComponentSetterCreator::Factory() {
    // CreateFactory must fill the pointer, since it is dereferenced right after.
    if (!factory)
        CreateFactory();
    return *factory;
}

Brask::Ptr<BasicComponentSetter> ComponentSetterCreator::CreateSetter(Brask::Ptr<Component> component,
                                                                      const SettingsNode& node,
                                                                      ComponentsLoader* loader) {
    Brask::Ptr<BasicComponentSetter> setter = Factory().CreateSetter(node.className);
    if (!setter)
        return nullptr;
    setter->SetLoader(loader);
    if (loader && loader->GetStringManager())
        setter->SetStringManager(loader->GetStringManager());
    setter->SetComponent(std::move(component));
    return setter;
}

Brask::Ptr<BasicComponentSetter> ComponentSetterCreator::CreateSetter(const Component& component) {
    return Factory().CreateSetter(component);
}

Brask::String ComponentSetterCreator::GetClassName(const Component& component) {
    return Factory().GetIDFromComponent(component);
}

} // namespace QOR
