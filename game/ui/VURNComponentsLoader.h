#pragma once
// The game's layout loader: the framework's registries plus the game label
// under the layout class name "VURNLabel". Every game screen that loads a
// layout file uses this loader; the framework's own registries stay
// without the name.
#include "QORComponentsLoader.h"

namespace VURN {

// The layout class name of VURN::Label.
inline constexpr const char* kLabelClassName = "VURNLabel";

class ComponentFactory : public QOR::ComponentFactory {
public:
    ComponentFactory();
};

class ComponentUpdaterFactory : public QOR::ComponentUpdaterFactory {
public:
    ComponentUpdaterFactory();
    // "VURNLabel" for a component that is a VURN::Label itself (not a class
    // derived from it with a name of its own), else the framework's answer.
    Brask::String GetIDFromComponent(const QOR::Component& component) const override;
};

class ComponentSetterCreator : public QOR::ComponentSetterCreator {
public:
    void CreateFactory() override;
};

class ComponentsLoader : public QOR::ComponentsLoader {
public:
    void CreateComponentFactory() override;
    std::unique_ptr<QOR::ComponentSetterCreator> CreateComponentSetterCreator() override;
};

} // namespace VURN
