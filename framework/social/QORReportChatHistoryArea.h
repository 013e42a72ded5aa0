#pragma once
// A panel for reporting another user's chat: a title over a scrolling list
// of the lines other users wrote, each entry carrying its sender's id
// ("senderID") and text ("msg") so that a chosen entry names what is
// reported. The signed-in user's own lines are left out.
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORTextScrollArea.h"

#include <vector>

namespace QOR {

// One chat line as the report panel lists it.
class ChatMsg : public Brask::RefCount {
public:
    ChatMsg() = default;
    ChatMsg(int32_t senderId, Brask::String senderName, Brask::String text)
        : senderId(senderId), senderName(std::move(senderName)), text(std::move(text)) {}

    int32_t senderId = -1;
    Brask::String senderName;
    Brask::String text;
};

class ReportChatHistoryArea : public Area {
public:
    // Built hidden: invisible, scaled to nothing, transparent.
    ReportChatHistoryArea();
    ~ReportChatHistoryArea() override;

    // Hiding ignores the delay.
    void Show(bool show, bool animated, float delay);
    // Replaces the listed lines. Without a signed-in account nothing is
    // listed.
    void LoadFromChatHistory(std::vector<Brask::Ptr<ChatMsg>> lines);

    bool IsShown() const { return shown; }
    BMLabel* GetTitle() const { return title.get(); }
    TextScrollArea* GetHistory() const { return history.get(); }

private:
    Brask::Ptr<BMLabel> title;
    Brask::Ptr<TextScrollArea> history;
    bool shown = false;
};

} // namespace QOR
