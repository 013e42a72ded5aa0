/*
 * Stacks main items in one column and opens the sub-items of at most one of them beneath it.
 * Adding an item or changing the alignment only sets a flag, which the next DrawContent turns into
 * a layout without animation. Expand, DoExpand and Collapse set the delays, change the expanded
 * link and run AssembleItems with animation at once. AssembleItems prunes first, because its loops
 * dereference the soft links without a test, then places what is shown through ShowItem and passes
 * the rest to HideItem.
 */
#include "QORAccordion.h"

#include "BraskGestureEvent.h"
#include "QORBMLabel.h"
#include "QORUIManager.h"

#include <algorithm>

namespace QOR {

const char* const Accordion::CLASS_NAME = "Accordion";

namespace {
constexpr auto kEaseCubic = Brask::AnimEaseType(2);
}

Accordion::Accordion() {
    if (UIManager* manager = UIManager::GetInstance())
        font = Brask::String(manager->GetDefaultFont());
}

Accordion::~Accordion() { items.clear(); }

bool Accordion::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

Component* Accordion::AddSubItem(Component* item, Component* mainItem) {
    if (!item)
        return nullptr;
    // isMain is stored because the owner link alone can't tell the cases apart later: it reads
    // null both for a main item and for a sub-item whose main item was destroyed. Prune relies on
    // the difference.
    items.push_back(Entry{Brask::SoftLinkPtr<Component>(mainItem), Brask::SoftLinkPtr<Component>(item),
                          mainItem == nullptr});
    item->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    Add(Brask::Ptr<Component>(item));
    // The layout waits for the next DrawContent, so ten items added in a row cost one layout.
    assembleRequired = true;
    return item;
}

BMLabel* Accordion::AddMainBMLabel(const char* text, int fontSizeStep, float height, bool richText) {
    return AddSubBMLabel(text, nullptr, fontSizeStep, height, richText, -1.0f);
}

BMLabel* Accordion::AddSubBMLabel(const char* text, Component* mainItem, int fontSizeStep, float height,
                                  bool richText, float minimalRealHeight) {
    auto* label = new BMLabel(font.c_str(), 0, 0, GetWidth(), GetHeight(), text, richText);
    if (fontSizeStep > 0)
        label->SetFontSize2Scale(fontSizeStep);
    // The label's own rule: its font grows until a line is that tall on
    // this screen (the component's real-size rule would scale the label).
    if (minimalRealHeight > 0)
        label->minimalRealHeight = minimalRealHeight;
    label->SetHAlign(Brask::TextStyle::H_CENTER);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    // The font size must be settled before this point, as the text is measured from here on.
    if (height <= 0)
        height = label->GetTextHeight();
    label->SetSize(label->GetWidth(), height);
    // A tenth is added to the text's width: text 100 wide gives a label of 110, which in an
    // accordion 300 wide moves 95 to the right.
    const float width = 1.1f * label->GetTextWidth();
    label->SetSize(width, height);
    label->SetPosition(label->GetX() + (GetWidth() - width) / 2, label->GetY());
    AddSubItem(label, mainItem);
    return label;
}

void Accordion::Prune() {
    // Sub-items of a main item that is gone are hidden for good.
    for (const Entry& e : items)
        if (!e.isMain && !e.owner && e.item)
            e.item->SetVisible(false);
    // An item taken out of the accordion (or destroyed) leaves its entries.
    std::erase_if(items, [this](const Entry& e) {
        // The null test comes first, since only a living item can be asked for its parent. A
        // sub-item whose main item was destroyed loses its entry here and no later layout reaches
        // it, so the loop above has to hide it beforehand.
        return !e.item || e.item->GetParent() != this || (!e.isMain && !e.owner);
    });
    if (expanded && expanded->GetParent() != this)
        expanded.Reset();
}

bool Accordion::IsExpanded(const Component* item) const { return item && expanded.get() == item; }

bool Accordion::IsSubOfExpanded(const Entry& entry) const {
    return !entry.isMain && expanded && entry.owner.get() == expanded.get();
}

void Accordion::Expand(Component* mainItem) {
    if (IsExpanded(mainItem))
        return;
    // The delays order the phases. With both durations at 0.4, switching items fades the old
    // sub-items out from 0 to 0.4, moves the main items from 0.4 to 0.8 and fades the new
    // sub-items in from 0.8 to 1.2. With nothing expanded before, fadeDelay stays 0 and the later
    // phases start 0.4 sooner.
    if (expanded)
        fadeDelay = fadeDuration;
    moveDelay = moveDuration;
    expanded = mainItem;
    AssembleItems(true);
}

void Accordion::DoExpand(Component* mainItem) {
    if (expanded)
        fadeDelay = fadeDuration;
    if (!IsExpanded(mainItem))
        moveDelay = moveDuration;
    expanded = mainItem;
    AssembleItems(true);
}

void Accordion::Collapse(Component* mainItem) {
    if (mainItem && !IsExpanded(mainItem))
        return;
    if (expanded) {
        fadeDelay = fadeDuration;
        moveDelay = moveDuration;
    }
    expanded.Reset();
    AssembleItems(true);
}

void Accordion::SetHorizontalAlign(HorizontalAlign align) {
    hAlign = align;
    assembleRequired = true;
}

void Accordion::SetVerticalAlign(VerticalAlign align) {
    vAlign = align;
    assembleRequired = true;
}

CIwFVec2 Accordion::GetCurrentSize() const {
    CIwFVec2 size(0, 0);
    for (const Entry& e : items) {
        Component* item = e.item.get();
        if (!item || !(e.isMain || IsSubOfExpanded(e)))
            continue;
        size.x = std::max(size.x, item->GetWidth());
        size.y += item->GetHeight();
    }
    return size;
}

void Accordion::AssembleItems(bool animate) {
    Prune();
    OnParentChange(); // the transform is rebuilt
    const CIwFVec2 size = GetCurrentSize();
    float y = 0;
    for (const Entry& main : items) {
        if (!main.isMain)
            continue;
        ShowItem(true, *main.item.get(), size, y, animate);
        y += main.item->GetHeight();
        if (!IsExpanded(main.item.get()))
            continue;
        for (const Entry& sub : items) {
            if (!sub.isMain && sub.owner.get() == main.item.get()) {
                ShowItem(false, *sub.item.get(), size, y, animate);
                y += sub.item->GetHeight();
            }
        }
    }
    for (const Entry& e : items)
        if (!e.isMain && !IsSubOfExpanded(e))
            HideItem(*e.item.get(), animate);
    assembleRequired = false;
    // The delays serve one layout only; left standing, they would hold back the next animated one.
    fadeDelay = moveDelay = 0;
}

void Accordion::ShowItem(bool isMain, Component& item, const CIwFVec2& size, float y, bool animate) {
    if (animate) {
        item.BeginAnimation();
        if (isMain) {
            item.RemoveAnimation(ANIM_POSITION_HASH);
            item.AddAnimationDelay(ANIM_POSITION_HASH, fadeDelay);
        } else {
            item.RemoveAnimation(ANIM_COLOR_HASH);
            item.RemoveAnimation(ANIM_VISIBLE_HASH);
            item.AddAnimationDelay(ANIM_COLOR_HASH, fadeDelay + moveDelay);
            item.AddAnimationDelay(ANIM_VISIBLE_HASH, fadeDelay + moveDelay);
        }
    }
    if (!isMain) {
        item.SetAlpha(255);
        item.SetVisible(true);
    }
    // y arrives as the offset within the stack, so all items shift by the same amount: in a height
    // of 600, a stack of 400 moves by 100 for the middle and by 200 for the bottom. A stack taller
    // than the accordion gets a negative shift.
    if (vAlign == AlignMiddle)
        y += (GetHeight() - size.y) * 0.5f;
    else if (vAlign == AlignBottom)
        y += GetHeight() - size.y;
    float x = 0;
    if (hAlign == AlignCenter)
        x = (GetWidth() - item.GetWidth()) * 0.5f;
    else if (hAlign == AlignRight)
        x = GetWidth() - item.GetWidth();
    item.SetPosition(x, y);
    if (!animate)
        return;
    // The new values were set after BeginAnimation, and the keyframes lead to them. A sub-item
    // gets no position keyframe: it takes its place at once and only fades in.
    if (isMain) {
        item.AddAnimPosKeyframe(moveDuration, kEaseCubic, kEaseCubic);
    } else {
        item.AddAnimColorKeyframe(fadeDuration, kEaseCubic, kEaseCubic);
        item.AddAnimVisibleKeyframe(fadeDuration, kEaseCubic, kEaseCubic);
    }
}

void Accordion::HideItem(Component& item, bool animate) {
    if (animate) {
        item.BeginAnimation();
        item.RemoveAnimation(ANIM_COLOR_HASH);
        item.RemoveAnimation(ANIM_VISIBLE_HASH);
    }
    item.SetAlpha(0);
    item.SetVisible(false);
    if (animate) {
        item.AddAnimColorKeyframe(fadeDuration, kEaseCubic, kEaseCubic);
        item.AddAnimVisibleKeyframe(fadeDuration, kEaseCubic, kEaseCubic);
    }
}

void Accordion::DrawContent(DrawParams) {
    if (assembleRequired)
        AssembleItems(false);
}

} // namespace QOR
