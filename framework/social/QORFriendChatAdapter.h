#pragma once
// The lines of one conversation in the friend list's chat window: the
// private chat with a friend or the chat of the running game. Lines are
// kept in time order (ties by identity, so none is ever dropped as a
// duplicate), the newest kChatLinesKept of them, and shown one view per
// line, each measured once for a line size. Adding never merges: the panel
// clears an adapter's messages before it refills it from a downloaded group.
#include "BraskEvents.h"
#include "QORChatMessages.h"
#include "QORUIListAdapter.h"

#include <set>

namespace QOR {

class ChatLine;
class FriendList;

class FriendChatAdapter : public UIListAdapter {
public:
    // One line. Its text is always markup-safe: outside texts are escaped
    // when they are added.
    class Item : public Brask::RefCount {
    public:
        enum Type : int32_t { GAME_CHAT = 0, PRIVATE_CHAT = 1, INFO = 2 };

        Type kind = INFO;
        int32_t messageId = -1;
        int32_t authorId = -1;
        Brask::String text;
        int64_t time = 0; // seconds since 1970, UTC
        Brask::Ptr<Brask::Config> customData;
        // Its view's size at the adapter's line size; negative until measured.
        float shownWidth = -1;
        float shownHeight = -1;
    };

    // By time, then by identity: two items never compare equal.
    struct ItemComparator {
        bool operator()(const Brask::Ptr<Item>& a, const Brask::Ptr<Item>& b) const {
            if (a->time != b->time)
                return a->time < b->time;
            return std::less<const Item*>()(a.get(), b.get());
        }
    };

    explicit FriendChatAdapter(FriendList* panel);
    ~FriendChatAdapter() override;

    // A game chat line from the session's event stream; no notification.
    void AddChatEvent(Brask::EventChatMessage* event);
    // One record as a line of that kind; no notification. Always true.
    bool AddChatMsg(const NetChatMessage& message, Item::Type kind);
    // Every record, then one notification when any was added.
    void AddChatMessages(const std::set<NetChatMessage>& messages, Item::Type kind);
    // An information line; time 0 puts it after the last line. Notifies.
    void AddInfoText(const Brask::String& text, int64_t time);
    // Empties the list without notification.
    void Clear();
    // Drops the chat's messages, keeping the information lines, which only
    // this device wrote: before a refill from a downloaded group.
    void ClearMessages();

    int GetCount() override { return int(items.size()); }
    Brask::Ptr<Component> GetComponent(int index, Component* reuse, Component* parent, bool selected) override;
    void GetComponentSize(int index, float& width, float& height, Component* parent, bool selected) override;
    // A new empty line view; a game may give its own.
    virtual Brask::Ptr<ChatLine> CreateChatLine(Item* item, int index, bool selected);

    // The index-th item in order (0 the oldest); none outside.
    Item* GetItem(int index) const;
    // A new size has every line measured again.
    void SetLineWidth(float value);
    void SetLineHeight(float value);
    float GetLineWidth() const { return lineWidth; }
    float GetLineHeight() const { return lineHeight; }

private:
    // Drops the oldest line beyond the bound.
    void Insert(Brask::Ptr<Item> item);
    void ForgetSizes();

    float lineWidth = 200;
    float lineHeight = 160;
    std::set<Brask::Ptr<Item>, ItemComparator> items;
    FriendList* panel; // not counted: the panel owns the adapter
};

} // namespace QOR
