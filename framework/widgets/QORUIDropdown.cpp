/*
 * Runs a dropdown as two parts: a preview inside the widget, and a scroll list that is hung into
 * the container's root while open. A press and release on the widget calls Open; the list's
 * selection events come back through ProcessGesture, which closes the list and passes them on to
 * the dropdown's listeners. UpdateUIState fetches the preview from the adapter for the index the
 * list has selected. For dropdowns described by layout trees, the setter makes a layout adapter on
 * demand, and that adapter loads one element of the tree for each view asked of it.
 */
#include "QORUIDropdown.h"

#include "BraskGestureEvent.h"
#include "QORComponentsLoader.h"
#include "QORPressDrag.h"
#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const UIDropdown::CLASS_NAME = "UIDropdown";
const char* const UIPreOpenEvent::CLASS_NAME = "UIPreOpenEvent";
const char* const UIOpenEvent::CLASS_NAME = "UIOpenEvent";
const char* const UIDisabledTapEvent::CLASS_NAME = "UIDisabledTapEvent";

UIDropdown::UIDropdown(DropListVAlign alignment) : dropListAlign(alignment) { Init(); }

UIDropdown::UIDropdown(Brask::Texture* texture, DropListVAlign alignment)
    : UIComponent(texture), dropListAlign(alignment) {
    Init();
}

UIDropdown::UIDropdown(const char* image, DropListVAlign alignment) : UIComponent(image), dropListAlign(alignment) {
    Init();
}

// The base is built first, so bgColor already holds the given colour. It is kept as normalColor
// because UpdateUIState overwrites bgColor for the pressed and disabled looks.
UIDropdown::UIDropdown(uint8_t r, uint8_t g, uint8_t b, uint8_t a, DropListVAlign alignment)
    : UIComponent(r, g, b, a), normalColor(bgColor), dropListAlign(alignment) {
    Init();
}

UIDropdown::~UIDropdown() {
    // TakeListDown and not Close, which would go on to fetch a new preview for a dropdown that is
    // being destroyed.
    if (opened)
        TakeListDown();
    listContainer = nullptr;
    previewView = nullptr;
    dropDownList = nullptr;
    adapter = nullptr;
}

bool UIDropdown::Is(const char* className) const { return className == CLASS_NAME || UIComponent::Is(className); }

void UIDropdown::Init() {
    opened = false;
    pressed = false;
    dropDownList = new UIScrollList(UIScrollList::LIST_PLAIN, true, false);
    dropDownList->SetValignCenter(true);
    // The dropdown listens to its own list; ProcessGesture tells these events from the widget's
    // own gestures by the sender.
    for (const char* name : {UIOnSelectEvent::CLASS_NAME, UIOnNothingSelectedEvent::CLASS_NAME,
                             UIOnScrollEvent::CLASS_NAME})
        dropDownList->RegisterListener(name, this);
    // A tap beside the items while one is selected re-sends the selection.
    dropDownList->announceSelectionOnEmptyTap = true;
    dropDownList->SetSelected(0, true);
    std::fill(std::begin(listInsets), std::end(listInsets), 0.0f);
    // Comes last because it runs UpdateUIState on the fields set above. During construction that
    // call reaches this class's version, not an override in a subclass.
    Enable();
}

void UIDropdown::SetAdapter(UIDropdownAdapter* value) {
    adapter = value;
    // List and dropdown must share one adapter: the selected index comes from the list and is then
    // used to ask the adapter for the preview.
    dropDownList->SetAdapter(value);
    UpdateUIState();
}

void UIDropdown::SetListContainer(Component* container) { listContainer = container; }

void UIDropdown::SetSize(float width, float height) {
    UIComponent::SetSize(width, height);
    UpdateUIState();
}

void UIDropdown::UpdateUIState() {
    // Starts from an empty set, because the enabled and disabled states accept different gestures.
    ClearAcceptingEvent();
    if (enabled) {
        SetBlockingEvent(Brask::TapGestureEvent_ClassName, false);
        SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);
    } else {
        // A tap on a disabled dropdown arrives, to be reported.
        SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    }
    // While the list is open the preview stays as it was. Close clears opened before it calls this
    // method, so the newly chosen item appears at that moment.
    if (adapter && !opened && adapter->IsReady()) {
        // The adapter gets the current preview and may detach it or hand it back. Holding the
        // result in next before the old view is removed keeps it alive in either case.
        const Brask::Ptr<Component> next =
            adapter->GetPreviewComponent(dropDownList->GetSelectedIndex(), previewView.get(), this, pressed);
        if (previewView)
            previewView->RemoveFromParent();
        previewView = next;
        if (previewView)
            Add(Brask::RefCountedPtr<Component>(previewView.get()));
    }
    if (bgType == BgColor) {
        // The sum is made in int and capped before the cast: 100 becomes 200, 180 becomes 255. A
        // channel already at 255 looks the same pressed or not.
        auto twice = [](uint8_t c) { return uint8_t(std::min(2 * c, 255)); };
        const CIwColour& n = normalColor;
        bgColor = !enabled ? CIwColour(100, 100, 100, 255)
                  : pressed ? CIwColour(twice(n.r), twice(n.g), twice(n.b), twice(n.a))
                            : normalColor;
    }
}

void UIDropdown::Open() {
    if (!listContainer || !adapter || adapter->GetCount() <= 0)
        return;
    // Listeners run before the container is measured, so a change they make to its place or size
    // still counts.
    InvokeListeners(UIPreOpenEvent::CLASS_NAME, &preOpenEvent);
    Component* root = listContainer.get();
    while (root->GetParent())
        root = root->GetParent();
    const float rootWidth = root->GetWidth(), rootHeight = root->GetHeight();
    root->Add(Brask::RefCountedPtr<Component>(dropDownList.get()));
    // The list becomes a child of the root and not of the container, so the container's position
    // and size are taken in world units.
    const CIwFVec2 at = listContainer->GetWorldPos2(CIwFVec2(0, 0));
    // The insets come off after scaling. A container 300 wide at world scale 2, with insets of 10
    // left and right, gives a list 300 * 2 - 10 - 10 = 580 wide.
    const float width = listContainer->GetWidth() * listContainer->GetWorldScaleX() - listInsets[0] - listInsets[2];
    const float height = listContainer->GetHeight() * listContainer->GetWorldScaleY() - listInsets[1] - listInsets[3];
    dropDownList->SetWidth(width);
    dropDownList->SetHeight(height);
    dropDownList->SetPosition(at.x + listInsets[0], at.y + listInsets[1]);
    // The open list takes every touch on the root: a tap beside the items
    // closes it.
    dropDownList->SetTouchExtension(at.x, at.y, rootWidth - at.x - width, rootHeight - at.y - height);
    const int layer = listContainer->GetDrawLayer(LAYER_INHERIT);
    dropDownList->SetDrawLayer(layer);
    dropDownList->SetAnimLayer(layer);
    dropDownList->SetValignCenter(dropListAlign == ALIGN_CENTER);
    listContainer->SetVisible(true);
    opened = true;
    // Sent once the list is in place and opened is set, so a listener that asks IsOpened() gets
    // true.
    InvokeListeners(UIOpenEvent::CLASS_NAME, &openEvent);
}

void UIDropdown::TakeListDown() {
    opened = false;
    dropDownList->RemoveFromParent();
    dropDownList->SetTouchExtension(0, 0, 0, 0);
    if (listContainer)
        listContainer->SetVisible(false);
}

void UIDropdown::Close() {
    if (!listContainer)
        return;
    TakeListDown();
    UpdateUIState();
}

bool UIDropdown::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return false;
    // The answer is that of the listeners: with nobody registered, the tap counts as unhandled.
    if (!enabled && event->Is(Brask::TapGestureEvent_ClassName))
        return InvokeListeners(UIDisabledTapEvent::CLASS_NAME, &disabledTapEvent);
    const bool fromList = sender == static_cast<Brask::GestureAccepter*>(dropDownList.get());
    if (fromList && (event->Is(UIOnSelectEvent::CLASS_NAME) || event->Is(UIOnNothingSelectedEvent::CLASS_NAME))) {
        // Closing comes before the listeners are told, so they find the list down and the new
        // preview in place.
        if (listContainer)
            Close();
        return InvokeListeners(event->GetQORClassName(), event);
    }
    // Taken without going through TrackPress, so a scroll or drag move leaves the pressed state
    // alone.
    if (event->Is(UIOnScrollEvent::CLASS_NAME) || event->Is(Brask::DragMoveGestureEvent_ClassName))
        return true;
    CIwFVec2 at;
    switch (TrackPress(*this, *event, at)) {
    case PressStep::None: return false;
    case PressStep::Pressed: pressed = true; break;
    // Letting go counts as a choice just when it happens on the widget; sliding off it first
    // cancels the press.
    case PressStep::Released:
        if (IsOn(at.x, at.y))
            Open();
        // Cleared after Open, so IsPressed() is still true while the open listeners run.
        pressed = false;
        break;
    }
    UpdateUIState();
    return true;
}

// ---- Layout-driven adapter ----

UIDropdownCLAdapter::UIDropdownCLAdapter() {
    if (UIManager* manager = UIManager::GetInstance())
        if (const char* font = manager->GetDefaultFont())
            fontName = font;
}

UIDropdownCLAdapter::~UIDropdownCLAdapter() = default;

// The two layouts may come in either order; the second to arrive sets ready. Nothing here
// refreshes the dropdown, so the preview appears at its next UpdateUIState.
void UIDropdownCLAdapter::SetConfig(Brask::Config* items) {
    itemsLayout = items;
    if (previewsLayout)
        ready = true;
}

void UIDropdownCLAdapter::SetPreviewConfig(Brask::Config* previews) {
    previewsLayout = previews;
    if (itemsLayout)
        ready = true;
}

void UIDropdownCLAdapter::CreateComponentLoader(ComponentsLoader* source) {
    // LoadElement keeps changing the loader's root, which must not happen to the loader passed in,
    // so the adapter works on a clone.
    loader = source ? source->Clone() : std::make_unique<ComponentsLoader>();
}

// A layout that is not a sequence counts as empty, and Open then does nothing.
int UIDropdownCLAdapter::GetCount() { return (itemsLayout && itemsLayout->IsSeq()) ? itemsLayout->GetSize() : 0; }

void UIDropdownCLAdapter::CreateListContainer() {
    UIDropdown* dropdown = dropdownLink.get();
    // Once the dropdown has a container, later calls stop here; a container set by code therefore
    // takes precedence over the one in the layout.
    if (!dropdown || dropdown->GetListContainer() || !loader || !listContainerLayout)
        return;
    loader->Load(*listContainerLayout);
    loader->Resize(true);
    const Brask::String name =
        listContainerLayout->IsMap() ? listContainerLayout->AsMapping().GetValueAsString("name", "") : "";
    if (Component* container = loader->GetComponent(name)) {
        container->SetDrawLayer(8); // clamped to the top layer
        container->SetAnimLayer(8);
        container->SetVisible(false);
        dropdown->SetListContainer(container);
    }
    // Every later load builds a detached tree.
    loader->SetRootComponent(nullptr);
}

Brask::Ptr<Component> UIDropdownCLAdapter::LoadElement(Brask::Config* layout, int position, Component* view) {
    // A null result leaves the dropdown without a preview.
    if (!loader || !layout || !layout->IsSeq() || position < 0 || position >= layout->GetSize())
        return nullptr;
    // An item's look comes from its layout alone: views are not reused.
    if (view)
        view->RemoveFromParent();
    // Must precede the root reset below: the container belongs in the shared root, while the
    // elements are built detached. The reset is still needed here, since this call may return
    // early and an earlier load may have left a root behind.
    CreateListContainer();
    loader->SetRootComponent(nullptr);
    loader->Load((*layout)[position]);
    loader->Resize(false);
    return loader->GetRoot();
}

Brask::Ptr<Component> UIDropdownCLAdapter::GetComponent(int position, Component* view, Component*, bool) {
    return LoadElement(itemsLayout.get(), position, view);
}

Brask::Ptr<Component> UIDropdownCLAdapter::GetPreviewComponent(int position, Component* view, UIComponent*, bool) {
    return LoadElement(previewsLayout.get(), position, view);
}

// ---- Setter ----

UIDropdown* UIDropdownSetter::HeldDropdown() const {
    return (component && component->Is(UIDropdown::CLASS_NAME)) ? static_cast<UIDropdown*>(component.get())
                                                                : nullptr;
}

UIDropdownCLAdapter* UIDropdownSetter::LayoutAdapter() {
    UIDropdown* dropdown = HeldDropdown();
    if (!dropdown)
        return nullptr;
    // An adapter of another type does not count and is replaced by a new layout adapter.
    if (auto* held = dynamic_cast<UIDropdownCLAdapter*>(dropdown->GetList()->GetAdapter()))
        return held;
    Brask::Ptr<UIDropdownCLAdapter> made(new UIDropdownCLAdapter());
    made->CreateComponentLoader(loader);
    made->SetDropdown(dropdown);
    // The dropdown now holds a reference, so the raw pointer returned stays valid after made goes
    // out of scope. The way back from adapter to dropdown is a soft link, which avoids a reference
    // cycle.
    dropdown->SetAdapter(made.get());
    return made.get();
}

const Brask::ConfigParamsDefinitions& UIDropdownSetter::GetSetDefinitions() {
    // The definitions are built once per setter. Their functions look the component up when they
    // are called, so they serve whichever one the setter holds at that time.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    AreaSetter::GetSetDefinitions();
    using Brask::Config;
    setDefinitions.Add(Definition(
        "valign_center", {Config::TYPE_BOOL}, "centre items that do not fill the list",
        [this](Config* v) {
            if (UIDropdown* dropdown = HeldDropdown())
                dropdown->SetDropListAlign(v->AsBool() ? UIDropdown::ALIGN_CENTER : UIDropdown::ALIGN_TOP);
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIDropdown* dropdown = HeldDropdown();
            if (!dropdown || dropdown->GetDropListAlign() != UIDropdown::ALIGN_CENTER)
                return nullptr;
            return Brask::Ptr<Config>(new Brask::ConfigScalar(true));
        }));
    // This and the next two parameters may come in any order: the first one makes the adapter and
    // the others find it through the dropdown's list.
    setDefinitions.Add(Definition("list_container_area", {}, "the node of the list container", [this](Config* v) {
        if (UIDropdownCLAdapter* adapter = LayoutAdapter())
            adapter->SetListContainerConfig(v);
        return true;
    }));
    setDefinitions.Add(Definition("items", {}, "one layout element per item", [this](Config* v) {
        if (UIDropdownCLAdapter* adapter = LayoutAdapter())
            adapter->SetConfig(v);
        return true;
    }));
    setDefinitions.Add(Definition("items_previews", {}, "one layout element per item's preview", [this](Config* v) {
        if (UIDropdownCLAdapter* adapter = LayoutAdapter())
            adapter->SetPreviewConfig(v);
        return true;
    }));
    return setDefinitions;
}

} // namespace QOR
