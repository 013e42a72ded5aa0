#pragma once
// A list of components shown one under the other, each wrapped in a
// ScrollItem, that the player drags with a finger or turns with a mouse
// wheel: a fling that slows down after release, a spring back when the list
// was pulled past its first or last entry, one selected entry marked by a
// background colour, and indentation levels. It does not clip: it shows the
// entries that fit into its height, hides the others, and squashes and
// fades the entries cut at the top or bottom edge.
//
// Vertical lists (orientation 0) lay out along y, horizontal ones (1) along
// x; positions are in the area's model space.
#include "IwGeomFVec2.h"
#include "QORArea.h"
#include "QORFingerSpeedCalculator.h"
#include "QORScrollItem.h"

#include <vector>

namespace Brask {
class ScrollGestureEvent;
}

namespace QOR {

class Scene;

class ScrollArea : public Area {
public:
    static const char* const CLASS_NAME; // "ScrollArea"
    // One mouse-wheel step, in model units.
    static constexpr float kWheelStep = 25;

    ScrollArea();
    explicit ScrollArea(Brask::Texture* texture);
    explicit ScrollArea(const char* imageFile);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Follows the dragged entry, or runs the fling and spring-back step.
    bool Update(float dt) override;
    // At work every frame while an entry is dragged, a fling runs or the
    // list springs back from past its first or last entry.
    bool HasFrameWork() const override;

    // ---- Entries ----
    // Wraps `component` in a new item at the end; the list is not laid out.
    virtual Brask::Ptr<ScrollItem> AddScrollItem(Component* component);
    // False, with nothing created, for an index outside 0 .. count.
    virtual bool AddScrollItemToIndex(Component* component, int index);
    ScrollItem* GetScrollItem(int index) const;
    ScrollItem* GetLastScrollItem() const;
    int GetScrollItemIndex(const ScrollItem* item) const;
    int GetScrollItemsCount() const { return int(items.size()); }
    const std::vector<Brask::Ptr<ScrollItem>>& GetScrollItems() const { return items; }
    Component* GetScrollItemContent(const ScrollItem* item) const;
    Component* GetScrollItemContent(int index) const;
    Component* GetLastScrollItemContent() const;
    Component* GetSelectedScrollItemContent() const;
    int GetSelectedScrollItemIndex() const;
    void RemoveScrollItem(ScrollItem* item);
    void RemoveScrollItemWithComponent(Component* component);
    Brask::Ptr<ScrollItem> RemoveScrollItem(int index);
    Brask::Ptr<ScrollItem> RemoveLastScrollItem();
    void RemoveScrollItemsFromIndex(int index);
    // Also forgets the selected, dragged and fling entries.
    void ClearScrollItems();
    float CountHeightOfAllScrollItems() const;
    float CountWidthOfAllScrollItems() const;
    void ScaleScrollItemToFit(Component* component);

    // ---- Indentation ----
    virtual void Indent();
    // Never below 0.
    virtual void UnIndent();
    // Negative levels give 0.
    virtual void SetIndentLevel(int level);
    virtual int GetIndentLevel() const;

    // ---- Selection ----
    // Marks `item` (null only clears); the previous selection's background
    // returns to none and white.
    ScrollItem* SelectScrollItem(ScrollItem* item);
    ScrollItem* SelectScrollItemByWorldPosition(CIwFVec2 position);
    ScrollItem* SelectScrollItemByComponentName(const Brask::String& name);
    // An index outside the list changes nothing and gives null.
    ScrollItem* SelectScrollItemByIndex(int index);
    ScrollItem* GetSelectedScrollItem() const { return selectedItem.get(); }
    void SetColorOfSelected(int r, int g, int b, int a);
    void ClearSelectedItem();

    // ---- Dragging and wheel (screen positions) ----
    bool StartDragging(float x, float y);
    bool Dragging(ScrollItem* item, float x, float y);
    CIwFVec2 GetRecountedComponentPositionWhileDragging(float x, float y);
    bool EndDragging(ScrollItem* item, float x, float y);
    bool MouseScrolling(const Brask::ScrollGestureEvent* event, Scene* scene);
    ScrollItem* GetDraggedItem() const { return draggedItem.get(); }

    // ---- Layout ----
    // Lays the list out with `reference` at `position`, or, without one,
    // so that it ends at the bottom (a list that fits starts at the top).
    void ArrangeComponents(ScrollItem* reference, CIwFVec2 position);
    void ArrangeComponentsToFirst();
    void ArrangeComponentsToLast();

    // The extent along the list's axis of the visible part (less the bottom
    // inset) and of an entry.
    float VisibleExtent() const;
    float ItemExtent(const Component* item) const;

    // ---- Fields users set directly ----
    // (A fling set on a list at rest is marked with MarkForUpdate, so that
    // its tree no longer counts as resting.)
    int orientation = 0;
    float indentWidth = 20;
    float bottomInset = 0;
    CIwColour selectionColor{240, 168, 4, 255};
    Brask::Ptr<ScrollItem> flingItem;
    CIwFVec2 flingVelocity{0, 0};

protected:
    Brask::Ptr<ScrollItem> WrapComponent(Component* component);
    // The model point of a screen point.
    CIwFVec2 ScreenToModel(float x, float y);
    // Places an entry along the axis with the given scale and alpha.
    void PlaceItem(ScrollItem* item, float position, float scale, uint8_t alpha);
    // Places an entry of which only `shown` fits; the extent it takes.
    float PlaceCutItem(ScrollItem* item, float position, float shown);
    void ArrangeFromReference(int reference, float position, float visible);
    void ArrangeFromBottom(float visible);
    void FlingStep(float dt);
    // The spring-back step's limit: where the last entry ends up when the
    // list ends at the bottom (or right).
    float SpringLimit() const;

    std::vector<Brask::Ptr<ScrollItem>> items;
    Brask::Ptr<ScrollItem> draggedItem;
    CIwFVec2 grabOffset{0, 0};
    int indentLevel = 0;
    Brask::Ptr<ScrollItem> selectedItem;
    FingerSpeedCalculator fingerSpeed;
};

} // namespace QOR
