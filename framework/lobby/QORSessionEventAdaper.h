#pragma once
// The event list of one session: a row for the moment the session reached
// this device, then one row per lobby message received for it, each with
// its kind and local time. Main thread only.
#include "QORArea.h"
#include "QORMultiplayerSession.h"
#include "QORUIListAdapter.h"

#include <vector>

namespace QOR {

class UITextArea;

class SessionEventAdaper : public UIListAdapter {
public:
    // Holds the session for its whole life.
    explicit SessionEventAdaper(MultiplayerSession* session);
    // The creation row and one row per message.
    int GetCount() override;
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;

    // "Www Mmm dd hh:mm:ss yyyy" of the local time, without the line break.
    static Brask::String LocalTimeText(int64_t secondsSinceEpoch);

private:
    const std::vector<Brask::Ptr<LobbyMsg>>* lobbyMessages; // the session's own list
    Brask::Ptr<MultiplayerSession> session;
};

class SessionEventArea : public Area {
public:
    SessionEventArea();
    Brask::Ptr<UITextArea> text;
};

} // namespace QOR
