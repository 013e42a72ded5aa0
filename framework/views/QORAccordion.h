#pragma once
// Main items stacked vertically, each with optional sub-items; at most one
// main item is expanded, its sub-items shown right below it. Changing the
// expanded item animates: the old sub-items fade out, the main items glide,
// the new sub-items fade in. The accordion only makes its items accept
// taps; its owner calls Expand and Collapse.
#include "QORComponent.h"

#include "BraskSoftLink.h"

#include <utility>
#include <vector>

namespace QOR {

class BMLabel;

class Accordion : public Component {
public:
    static const char* const CLASS_NAME; // "Accordion"

    enum HorizontalAlign { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
    enum VerticalAlign { AlignTop = 0, AlignMiddle = 1, AlignBottom = 2 };

    Accordion();
    ~Accordion() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Lays the items out (without animation) when asked to; draws nothing
    // of its own.
    void DrawContent(DrawParams params) override;

    virtual void Expand(Component* mainItem);
    // With no item, or the expanded one, closes it; another does nothing.
    virtual void Collapse(Component* mainItem);
    // Expand without the early return for the expanded item.
    void DoExpand(Component* mainItem);
    bool IsExpanded(const Component* item) const;

    Component* AddMainItem(Component* item) { return AddSubItem(item, nullptr); }
    Component* AddSubItem(Component* item, Component* mainItem);
    BMLabel* AddMainBMLabel(const char* text, int fontSizeStep, float height, bool richText);
    BMLabel* AddSubBMLabel(const char* text, Component* mainItem, int fontSizeStep, float height, bool richText,
                           float minimalRealHeight);
    void SetFont(const Brask::String& name) { font = name; }

    void SetHorizontalAlign(HorizontalAlign align);
    void SetVerticalAlign(VerticalAlign align);
    HorizontalAlign GetHorizontalAlign() const { return hAlign; }
    VerticalAlign GetVerticalAlign() const { return vAlign; }
    void SetAssembleRequired(bool required) { assembleRequired = required; }
    bool IsAssembleRequired() const { return assembleRequired; }

    // Largest width and summed height of the main items and the expanded
    // item's sub-items.
    CIwFVec2 GetCurrentSize() const;
    void AssembleItems(bool animate);

private:
    struct Entry {
        Brask::SoftLinkPtr<Component> owner; // none for a main item
        Brask::SoftLinkPtr<Component> item;
        bool isMain = false;
    };
    // Entries whose items died are dropped first.
    void Prune();
    bool IsSubOfExpanded(const Entry& entry) const;
    void ShowItem(bool isMain, Component& item, const CIwFVec2& size, float y, bool animate);
    void HideItem(Component& item, bool animate);

    float fadeDelay = 0.0f;
    float moveDelay = 0.0f;
    // In insertion order; an item's group is the main item it belongs to.
    std::vector<Entry> items;
    // Soft, so that removing the expanded item leaves no dangling link.
    Brask::SoftLinkPtr<Component> expanded;
    HorizontalAlign hAlign = AlignLeft;
    VerticalAlign vAlign = AlignTop;
    float moveDuration = 0.4f;
    float fadeDuration = 0.4f;
    Brask::String font;
    bool assembleRequired = false;
};

} // namespace QOR
