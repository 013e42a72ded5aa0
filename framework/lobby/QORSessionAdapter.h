#pragma once
// The lobby's two session lists: adapters over an ordered list of sessions
// that the caller keeps (the lobby data provider's lists), and the item
// views they fill. Open items show the name and one square per seat (the
// seat's kind by colour, a marker for the seated user's online state);
// running items show the name and the unseen chat count. Main thread only.
#include "QORArea.h"
#include "QORMultiplayerSession.h"
#include "QORUIListAdapter.h"

#include <vector>

namespace QOR {

class BMLabel;

class SessionAdapter : public UIListAdapter {
public:
    using SessionList = std::vector<Brask::Ptr<MultiplayerSession>>;

    // Keeps a pointer to the list, which must outlive the adapter's use.
    void SetList(const SessionList* list);
    int GetCount() override;
    // Null outside the list.
    MultiplayerSession* GetSessionOn(int position) const;
    // The position of that very object, -1 when absent.
    int GetSessionPos(const Brask::Ptr<MultiplayerSession>& session) const;
    void SetOnlineUserID(int id) { onlineUserId = id; }
    int GetOnlineUserID() const { return onlineUserId; }
    // From the positions the provider recorded before its last change.
    int GetOldPosition(int position) const override;
    int GetNewPosition(int oldPosition) const override;
    // The view to fill: `view` when given, else a new item.
    virtual Component* CreateArea(Component* view) = 0;

protected:
    int Count() const { return list ? int(list->size()) : 0; }

    int onlineUserId = -1;
    const SessionList* list = nullptr; // not owned
};

class OpenSessionAdapter : public SessionAdapter {
public:
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
    Component* CreateArea(Component* view) override;
};

class RunningSessionAdapter : public SessionAdapter {
public:
    Brask::Ptr<Component> GetComponent(int position, Component* view, Component* parent, bool selected) override;
    Component* CreateArea(Component* view) override;
};

class OpenSessionArea : public Area {
public:
    static const char* const CLASS_NAME; // "OpenSessionArea"
    static constexpr int kSeats = 4;

    OpenSessionArea();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    virtual void SetSelected(bool selected);

    Brask::Ptr<Area> background;
    Brask::Ptr<BMLabel> nameLabel;
    std::vector<Brask::Ptr<Area>> seatFrames;
    std::vector<Brask::Ptr<Area>> seatMarkers;
    MultiplayerSession* session = nullptr; // not owned; set on every bind
};

class RunningSessionArea : public Area {
public:
    static const char* const CLASS_NAME; // "RunningSessionArea"

    RunningSessionArea();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    Brask::Ptr<Area> background;
    Brask::Ptr<BMLabel> nameLabel;
    Brask::Ptr<BMLabel> chatCountLabel;
    MultiplayerSession* session = nullptr; // not owned; set on every bind
};

// The user-interface manager's default font, "" without a manager.
const char* LobbyDefaultFont();

// The colour of an open item's seat frame and of a seated user's marker.
CIwColour OpenSeatFrameColour(const MultiplayerSession& session, const LobbySlot& seat, int index);
CIwColour OnlineMarkerColour(int onlineState);

} // namespace QOR
