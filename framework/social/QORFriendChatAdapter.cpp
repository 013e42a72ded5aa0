/*
 * Turns game chat events, chat records and information texts into items of one time-ordered set
 * and gives the list a view and a size for each. Every adding path ends in Insert, which also
 * holds the set to its bound. GetItem turns a list index back into an item, and both GetComponent
 * and GetComponentSize start from it. Measured sizes stay in the items until the line width or
 * height changes.
 */
#include "QORFriendChatAdapter.h"

#include "QORFriendList.h"
#include "QORIngameChatLine.h"
#include "s3eTimer.h"

#include <iterator>

namespace QOR {

FriendChatAdapter::FriendChatAdapter(FriendList* panel) : panel(panel) { SetReady(true); }

FriendChatAdapter::~FriendChatAdapter() = default;

void FriendChatAdapter::AddChatEvent(Brask::EventChatMessage* event) {
    if (!event)
        return;
    Brask::Ptr<Item> item(new Item());
    item->kind = Item::GAME_CHAT;
    item->authorId = event->senderUserID;
    // A typed line is the player's own text; the others are predefined texts of the game.
    item->text = event->kind == Brask::EventChatMessage::KIND_TEXT
                     ? Brask::String::escapeHTML(CutChatText(event->text, kChatTextChars).c_str())
                     : (panel ? panel->GetPredefinedChatMsgTxt(event) : Brask::String());
    const long long stamp = event->GetTimestamp();
    // Event stamps count milliseconds, so 1700000000123 becomes 1700000000. An event without a
    // stamp takes the device's UTC clock, cut to seconds in the same way.
    item->time = stamp != 0 ? stamp / 1000 : (int64_t)(s3eTimerGetUTC() / 1000);
    Insert(item);
}

bool FriendChatAdapter::AddChatMsg(const NetChatMessage& message, Item::Type kind) {
    Brask::Ptr<Item> item(new Item());
    item->kind = kind;
    item->authorId = message.authorId;
    item->time = message.timestamp; // a record is stamped in seconds
    item->messageId = message.messageId;
    item->text = Brask::String::escapeHTML(CutChatText(message.text, kChatTextChars).c_str());
    item->customData = message.customData;
    Insert(item);
    return true;
}

void FriendChatAdapter::AddChatMessages(const std::set<NetChatMessage>& messages, Item::Type kind) {
    bool added = false;
    // The call stands before the `||`: the other way round, the short circuit would stop adding
    // after the first record.
    for (const NetChatMessage& message : messages)
        added = AddChatMsg(message, kind) || added;
    if (added)
        NotifyDataSetChanged();
}

void FriendChatAdapter::AddInfoText(const Brask::String& text, int64_t time) {
    Brask::Ptr<Item> item(new Item());
    item->kind = Item::INFO;
    item->text = text;
    // With time 0 the text goes one second past the newest item, 1700000001 after 1700000000; in
    // an empty list it stays at 0.
    if (time != 0)
        item->time = time;
    else
        item->time = items.empty() ? 0 : (*items.rbegin())->time + 1;
    Insert(item);
    NotifyDataSetChanged();
}

void FriendChatAdapter::Insert(Brask::Ptr<Item> item) {
    items.insert(std::move(item));
    // The first item is the oldest. A new item older than all the others in a full list is
    // therefore the one dropped.
    if (items.size() > kChatLinesKept)
        items.erase(items.begin());
}

void FriendChatAdapter::Clear() { items.clear(); }

void FriendChatAdapter::ClearMessages() {
    for (auto item = items.begin(); item != items.end();)
        item = (*item)->kind == Item::INFO ? std::next(item) : items.erase(item);
}

void FriendChatAdapter::ForgetSizes() {
    for (const Brask::Ptr<Item>& item : items)
        item->shownWidth = item->shownHeight = -1;
}

void FriendChatAdapter::SetLineWidth(float value) {
    if (value != lineWidth)
        ForgetSizes();
    lineWidth = value;
}

void FriendChatAdapter::SetLineHeight(float value) {
    if (value != lineHeight)
        ForgetSizes();
    lineHeight = value;
}

void FriendChatAdapter::GetComponentSize(int index, float& width, float& height, Component* parent, bool selected) {
    Item* item = GetItem(index);
    if (!item) {
        width = height = 0;
        return;
    }
    // A negative height marks an unmeasured item. The base class measures straight into the item,
    // so later calls answer from there, whatever `selected` says.
    if (item->shownHeight < 0)
        UIListAdapter::GetComponentSize(index, item->shownWidth, item->shownHeight, parent, selected);
    width = item->shownWidth;
    height = item->shownHeight;
}

FriendChatAdapter::Item* FriendChatAdapter::GetItem(int index) const {
    if (index < 0 || index >= int(items.size()))
        return nullptr;
    // A set has no random access: this walks from the oldest item, in time that grows with the
    // index.
    return std::next(items.begin(), index)->get();
}

Brask::Ptr<ChatLine> FriendChatAdapter::CreateChatLine(Item*, int, bool) {
    return Brask::Ptr<ChatLine>(new IngameChatLine());
}

Brask::Ptr<Component> FriendChatAdapter::GetComponent(int index, Component* reuse, Component*, bool selected) {
    Item* item = GetItem(index);
    if (!item)
        return nullptr;
    ChatLine* line = reuse && reuse->Is(ChatLine::CLASS_NAME) ? static_cast<ChatLine*>(reuse) : nullptr;
    if (line) {
        // A reused view that already matches the item goes back as it is, without a new Init or
        // size.
        if (line->Compare(item))
            return Brask::Ptr<Component>(line);
        line->Init(item, panel);
        line->SetSize(lineWidth, lineHeight);
        return Brask::Ptr<Component>(line);
    }
    Brask::Ptr<ChatLine> made = CreateChatLine(item, index, selected);
    if (!made)
        return nullptr;
    made->Init(item, panel);
    made->SetSize(lineWidth, lineHeight);
    return Brask::Ptr<Component>(made.get());
}

} // namespace QOR
