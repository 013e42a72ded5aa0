#pragma once
// A chat line view of the friend list's chat window: it shows one item of
// a FriendChatAdapter and is reused by the list for other items.
#include "QORComponent.h"
#include "QORFriendChatAdapter.h"

namespace QOR {

class FriendList;

class ChatLine : public Component {
public:
    static const char* const CLASS_NAME; // "ChatLine"

    bool Is(const char* className) const override { return className == CLASS_NAME || Component::Is(className); }
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // The number of text lines of the message.
    virtual float GetLineHeight() = 0;
    // Rebuilds the view for the item.
    virtual void SetVisuals(FriendChatAdapter::Item* item, FriendList* panel) = 0;

    // The item becomes the shown one, then its visuals.
    void Init(FriendChatAdapter::Item* item, FriendList* panel);
    bool Compare(const FriendChatAdapter::Item* item) const { return item == shown.get(); }
    // Lines shrink half as much as the panel's interface.
    void SetUIScale(FriendList* panel);

    FriendChatAdapter::Item* GetItem() const { return shown.get(); }
    float GetLineScale() const { return lineScale; }

protected:
    // Counted: a cleared adapter frees its items, and a new item at the old
    // address must not pass for the shown one.
    Brask::Ptr<FriendChatAdapter::Item> shown;
    float lineScale = 1;
};

} // namespace QOR
