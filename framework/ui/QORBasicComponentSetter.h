#pragma once
// The object through which a layout reaches one component's properties.
// A setter publishes two ordered lists of parameter definitions: the set
// list, applied when a tree is built, and the resize list, applied when it
// is laid out. Each definition couples a layout key with an apply function
// and a read-back that turns the component's state back into layout form.
// Derived setters append their definitions after the base ones.
//
// Within a pass a node's preset values are applied first and its own after
// them, each in definition order, so the node's value wins whatever the
// key order of the file. Kinds are not checked when a layout is applied:
// every apply function converts what it is given; a value it cannot use
// converts to 0, white or no change.
#include "BraskConfigParams.h"
#include "BraskRefCount.h"
#include "IwColour.h"
#include "IwGeomFVec2.h"
#include "QORComponent.h"
#include "QORComponentLayout.h"

#include <memory>

namespace QOR {

class ComponentsLoader;
class SettingsNode;
class StringManager;

// Applies a node's preset parameters, then its own, in definition order.
class SettingsNodeParamsLoader : public Brask::ConfigParamsLoader {
public:
    using Brask::ConfigParamsLoader::ConfigParamsLoader;
    void Load(const SettingsNode& node) const;
    template <typename Parameters>
    bool FindDefinitionInParamsAndProcess(const Parameters& parameters,
                                          const Brask::ConfigParamDefinition& definition) const {
        auto it = parameters.find(definition.name);
        return it != parameters.end() && CheckAndLoadDefinition(it->second.get(), definition);
    }
};

class BasicComponentSetter : public Brask::RefCount {
public:
    static const char* const CLASS_NAME; // "BasicComponentSetter"

    BasicComponentSetter() = default;
    ~BasicComponentSetter() override;
    BasicComponentSetter(const BasicComponentSetter&) = delete;
    BasicComponentSetter& operator=(const BasicComponentSetter&) = delete;

    virtual bool Is(const char* className) const { return className == CLASS_NAME; }
    virtual const char* GetQORClassName() const { return CLASS_NAME; }
    // Built on first call and kept.
    virtual const Brask::ConfigParamsDefinitions& GetSetDefinitions();
    virtual const Brask::ConfigParamsDefinitions& GetResizeDefinitions();
    // The set list followed by the resize list.
    Brask::ConfigParamsDefinitions GetDefinitions();

    // The two passes over one layout node.
    void Set(const SettingsNode& node);
    void Resize(const SettingsNode& node);

    // A null component is ignored.
    void SetComponent(Brask::Ptr<Component> value);
    Component* GetComponent() const { return component.get(); }
    void RemoveComponentFromScene();
    void SetStringManager(StringManager* manager) { stringManager = manager; }
    StringManager* GetStringManager() const { return stringManager; }
    // The loader that made the setter (cleared when that loader goes).
    void SetLoader(ComponentsLoader* value) { loader = value; }
    ComponentsLoader* GetLoader() const { return loader; }
    // An axis the layout record makes expanding gets 0.
    void SetComponentSize(const CIwFVec2& size);

    // ---- Value conversions shared with derived setters ----
    // [r, g, b], [r, g, b, a] (low eight bits of each), a hex text
    // ("#RRGGBB"), anything else opaque white. False for a sequence of
    // fewer than three elements.
    static bool ReadColor(const Brask::Config* value, CIwColour& out);
    static CIwColour GetColorFromConfig(const Brask::Config* value);
    static CIwColour GetColorFromSeqConfig(const Brask::Config* sequence);
    static Brask::Ptr<Brask::Config> CreateColorConfig(const CIwColour& colour);
    // [x, y] or {x, y}; either may be "center"; the scalar "center"
    // centres both. Anything else (a short sequence too) changes nothing.
    static void SetPosition(Component* target, const Brask::Config* value);
    // [w, h] or {w, h}: "parent" is the parent's size, "this" (sequence
    // form) the component's scaled size, anything else a number. Anything
    // else gives 0 x 0. False for a sequence of fewer than two elements.
    static bool GetSize(Component* target, const Brask::Config* value, CIwFVec2& out);
    static CIwFVec2 GetSize(Component* target, const Brask::Config* value);
    static Brask::Ptr<Brask::Config> CreateSizeConfig(const CIwFVec2& size);
    // [a, b, c, d], {x, y, z, w} or one value four times.
    static LayoutPadding GetPadding(const Brask::Config* value);
    static Brask::Ptr<Brask::Config> CreateConfigFromPadding(const float padding[4]);

    // ---- Definitions of the parameters every component has ----
    Brask::ConfigParamDefinition CreateColorDefinition();
    Brask::ConfigParamDefinition CreateVisibleDefinition();
    Brask::ConfigParamDefinition CreateAlwaysInLayoutDefinition();
    Brask::ConfigParamDefinition CreateExtendedAllDefinition();
    Brask::ConfigParamDefinition CreateExtendedBottomDefinition();
    Brask::ConfigParamDefinition CreateLayoutHSizeDefinition();
    Brask::ConfigParamDefinition CreateLayoutVSizeDefinition();
    Brask::ConfigParamDefinition CreateLayoutPaddingLeftDefinition();
    Brask::ConfigParamDefinition CreateLayoutPaddingTopDefinition();
    Brask::ConfigParamDefinition CreateLayoutPaddingRightDefinition();
    Brask::ConfigParamDefinition CreateLayoutPaddingBottomDefinition();
    Brask::ConfigParamDefinition CreateLayoutHAlignDefinition();
    Brask::ConfigParamDefinition CreateLayoutVAlignDefinition();
    Brask::ConfigParamDefinition CreateIsByCenterDefinition();
    Brask::ConfigParamDefinition CreateSizeDefinition();
    Brask::ConfigParamDefinition CreateScaleDefinition();
    Brask::ConfigParamDefinition CreatePositionDefinition();
    Brask::ConfigParamDefinition CreateRotationDefinition();
    Brask::ConfigParamDefinition CreateKeepRatioDefinition();

    // A definition of `name` with the given kinds (none: any kind).
    static Brask::ConfigParamDefinition Definition(const char* name, std::vector<int> kinds, const char* help,
                                                   std::function<bool(Brask::Config*)> apply,
                                                   std::function<Brask::Ptr<Brask::Config>()> readBack = nullptr);

protected:
    Brask::ConfigParamsDefinitions setDefinitions;
    Brask::ConfigParamsDefinitions resizeDefinitions;
    Brask::Ptr<Component> component;
    StringManager* stringManager = nullptr; // not owned
    ComponentsLoader* loader = nullptr;     // not owned; cleared by the loader
    std::unique_ptr<SettingsNodeParamsLoader> setLoader;
    std::unique_ptr<SettingsNodeParamsLoader> resizeLoader;

private:
    Brask::ConfigParamDefinition PaddingDefinition(const char* name, LayoutSize ComponentLayout::*side);
    Brask::ConfigParamDefinition PolicyDefinition(const char* name, ComponentLayout::SizePolicy ComponentLayout::*axis);
};

} // namespace QOR
