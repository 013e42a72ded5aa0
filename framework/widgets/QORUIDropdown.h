#pragma once
// A widget that shows the selected item of a list in a compact form (the
// preview) and, pressed and released, opens the whole list over another
// component of the screen, the list container. Choosing an item, or
// tapping anywhere beside the items, closes the list; the dropdown then
// shows the chosen item's preview and passes the list's selection on to its
// own listeners. The list is the dropdown's own and lies in the container's
// root only while open.
//
// Layout files describe items, previews and the container as layout trees;
// for them the setter makes a layout-driven adapter that builds every view
// with a components loader of its own.
#include "BraskSoftLink.h"
#include "QORAreaSetter.h"
#include "QORUIComponent.h"
#include "QORUIListAdapter.h"
#include "QORUIScrollList.h"

#include <memory>

namespace QOR {

class ComponentsLoader;

class UIPreOpenEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIOpenEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };
class UIDisabledTapEvent : public UIEvent { QOR_UI_EVENT_IDENTITY };

class UIDropdown : public UIComponent {
public:
    static const char* const CLASS_NAME; // "UIDropdown"

    // 0 centres items that do not fill the opened list; any other value
    // keeps them at the top.
    enum DropListVAlign : int32_t { ALIGN_CENTER = 0, ALIGN_TOP = 1 };

    explicit UIDropdown(DropListVAlign alignment);
    UIDropdown(Brask::Texture* texture, DropListVAlign alignment);
    UIDropdown(const char* image, DropListVAlign alignment);
    UIDropdown(uint8_t r, uint8_t g, uint8_t b, uint8_t a, DropListVAlign alignment);
    // An open list leaves the screen with its dropdown: left in the root,
    // its touch extension over the whole root would take every touch with
    // no dropdown left to close it.
    ~UIDropdown() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void Init();
    void SetAdapter(UIDropdownAdapter* adapter);
    UIDropdownAdapter* GetAdapter() const { return adapter.get(); }
    void SetListContainer(Component* container);
    Component* GetListContainer() const { return listContainer.get(); }
    // Nothing without a container or items.
    void Open();
    void Close();
    bool IsOpened() const { return opened; }
    bool IsPressed() const { return pressed; }
    UIScrollList* GetList() const { return dropDownList.get(); }
    Component* GetPreview() const { return previewView.get(); }
    CIwColour GetNormalColor() const { return normalColor; }
    void SetNormalColor(const CIwColour& colour) { normalColor = colour; }
    DropListVAlign GetDropListAlign() const { return dropListAlign; }
    void SetDropListAlign(DropListVAlign alignment) { dropListAlign = alignment; }

    void SetSize(float width, float height) override;
    void UpdateUIState() override;
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

protected:
    // Takes the list off the screen and hides the container.
    void TakeListDown();

    Brask::Ptr<UIDropdownAdapter> adapter;
    Brask::Ptr<UIScrollList> dropDownList;
    Brask::Ptr<Component> previewView;
    Brask::Ptr<Component> listContainer;
    float listInsets[4] = {0, 0, 0, 0}; // left, top, right, bottom
    bool opened = false;
    bool pressed = false;
    CIwColour normalColor{255, 255, 255, 255};
    UIPreOpenEvent preOpenEvent;
    UIOpenEvent openEvent;
    UIDisabledTapEvent disabledTapEvent;
    DropListVAlign dropListAlign;
};

// The adapter of dropdowns described by layout trees: one layout element
// per item and per preview, and the list container's node.
class UIDropdownCLAdapter : public UIDropdownAdapter {
public:
    UIDropdownCLAdapter();
    ~UIDropdownCLAdapter() override;

    // Ready once both the items and the previews are given.
    void SetConfig(Brask::Config* items);
    void SetPreviewConfig(Brask::Config* previews);
    void SetListContainerConfig(Brask::Config* container) { listContainerLayout = container; }
    // The views are built by a plain copy of `loader` (same root and string
    // manager).
    void CreateComponentLoader(ComponentsLoader* loader);
    void SetDropdown(UIDropdown* dropdown) { dropdownLink.AssignPtr(dropdown); }
    UIDropdown* GetDropdown() const { return dropdownLink.get(); }

    // 0 without an items layout.
    int GetCount() override;
    bool isEmpty() override { return GetCount() == 0; }
    // Builds the container into the shared root on first use.
    void CreateListContainer();
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
    Brask::Ptr<Component> GetPreviewComponent(int position, Component* view, UIComponent* parent,
                                              bool selected) override;

protected:
    Brask::Ptr<Component> LoadElement(Brask::Config* layout, int position, Component* view);

    Brask::Ptr<Brask::Config> itemsLayout;
    Brask::Ptr<Brask::Config> previewsLayout;
    Brask::Ptr<Brask::Config> listContainerLayout;
    Brask::String fontName;
    std::unique_ptr<ComponentsLoader> loader;
    Brask::SoftLinkPtr<UIDropdown> dropdownLink;
};

// The layout setter of "QORUIDropdown": the area's parameters, then
// "valign_center", "list_container_area", "items" and "items_previews".
class UIDropdownSetter : public AreaSetter {
public:
    const Brask::ConfigParamsDefinitions& GetSetDefinitions() override;

private:
    UIDropdown* HeldDropdown() const;
    // The dropdown's layout-driven adapter, made when it has none.
    UIDropdownCLAdapter* LayoutAdapter();
};

} // namespace QOR
