/*
 * Makes the game label known to the framework's layout loading. ComponentsLoader overrides two
 * creation hooks: one installs the factory that creates labels, the other supplies a creator whose
 * CreateFactory installs the factory for their setters.
 */
#include "VURNComponentsLoader.h"

#include "VURNLabel.h"
#include "VURNLabelSetter.h"

namespace VURN {

ComponentFactory::ComponentFactory() { RegisterComponent(kLabelClassName, QOR::CreateComponent<Label>); }

ComponentUpdaterFactory::ComponentUpdaterFactory() {
    // Creation and setting use separate registries, so a component needs an entry in both, under
    // the same name.
    RegisterSetter(kLabelClassName, QOR::CreateComponentSetter<LabelSetter>);
}

Brask::String ComponentUpdaterFactory::GetIDFromComponent(const QOR::Component& component) const {
    if (component.GetQORClassName() == Label::CLASS_NAME)
        return kLabelClassName;
    return QOR::ComponentUpdaterFactory::GetIDFromComponent(component);
}

void ComponentSetterCreator::CreateFactory() { factory = new ComponentUpdaterFactory(); }

void ComponentsLoader::CreateComponentFactory() { factory = std::make_unique<ComponentFactory>(); }

std::unique_ptr<QOR::ComponentSetterCreator> ComponentsLoader::CreateComponentSetterCreator() {
    return std::make_unique<ComponentSetterCreator>();
}

} // namespace VURN
