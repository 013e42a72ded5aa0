// Listeners of the friend and chat tests that keep what they heard.
#pragma once

#include "BraskSoftLink.h"
#include "QORFriendlistDialog.h"
#include "QORUIListener.h"

#include <string>
#include <vector>

namespace FriendChatTest {

// The answers of "FriendlistDialogEvent" and the names of every other event.
class AnswerRecorder : public Brask::RefCount, public Brask::RemoveSoftLinks, public QOR::UIListener {
public:
    bool ProcessGesture(Brask::GestureAccepter*, const Brask::GestureEvent* event) override {
        names.push_back(event->GetQORClassName());
        if (event->Is(QOR::FriendlistDialogEvent::CLASS_NAME))
            answers.push_back(static_cast<const QOR::FriendlistDialogEvent*>(event)->answer);
        return false;
    }
    Brask::RefCount* ReinterpretUIListenerAsRefCount() override { return this; }
    Brask::RemoveSoftLinks* ReinterpretUIListenerAsRemoveSoftLinks() override { return this; }

    std::vector<int> answers;
    std::vector<std::string> names;
};

} // namespace FriendChatTest
