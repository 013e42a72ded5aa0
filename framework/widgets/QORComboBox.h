#pragma once
// A drop-down selector built from components: a header for the selected
// item above a scroll list of item components, opened and closed with a
// short vertical scale animation. The owner hands it the gestures; derived
// combo boxes make the header for an item.
#include "BraskGestureEvent.h"
#include "BraskSoftLink.h"
#include "QORScrollArea.h"

#include <vector>

namespace QOR {

class Scene;

class ComboBox : public Component {
public:
    // The list never grows beyond this height.
    static constexpr float kMaxListHeight = 1200;
    static const char* const kListBackground;

    ComboBox() = default;
    ComboBox(Scene* scene, const Brask::String& name, const std::vector<Brask::Ptr<Component>>& items);

    // Without items there is a header but no list.
    void Init(Scene* scene, const Brask::String& name, const std::vector<Brask::Ptr<Component>>& items);
    // The header to show for an item (null: none).
    virtual Brask::Ptr<Component> OnItemSelected(const Brask::Ptr<Component>& item);
    // Takes the item as the selection and closes an open list.
    void OnItemSelect(int index, const Brask::Ptr<Component>& item);
    // Takes the item as the selection; the list stays as it is.
    void SelectItemByIndex(int index);
    // Taps select (false); drags scroll the list (true).
    bool ProcessGesture(const Brask::GestureEvent* event);
    void OpenList();
    void CloseList();

    int GetSelectedIndex() const { return selectedIndex; }
    bool IsListHidden() const { return listHidden; }
    ScrollArea* GetList() const { return list.get(); }
    Component* GetHeader() const { return header.get(); }

protected:
    void ShowHeader(const Brask::Ptr<Component>& item);

    int32_t selectedIndex = 0;
    Brask::SoftLinkPtr<Scene> scene;
    bool listHidden = true;
    Brask::Ptr<Component> header;
    Brask::Ptr<ScrollArea> list;
};

// Opening and closing of the lists of both combo boxes, and their gestures
// on the list.
namespace ComboList {
constexpr float kDuration = 0.1f;
void Open(Component& list);
void Close(Component& list);
// Drag steps on the list through the scene's drag; true for every drag
// event, false otherwise.
bool Drag(ScrollArea& list, Scene* scene, const Brask::GestureEvent* event);
} // namespace ComboList

} // namespace QOR
