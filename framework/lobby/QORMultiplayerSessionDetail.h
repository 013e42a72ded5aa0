#pragma once
// A fixed-size summary window of one session: its name and six captioned
// image buttons, of which the session's kind shows some, and a close image.
// It only shows; whoever places it handles the taps.
#include "QORMultiArea.h"
#include "QORMultiplayerSession.h"

#include <array>

namespace QOR {

class BMLabel;

class MultiplayerSessionDetail : public MultiArea {
public:
    // Which buttons show: 1 start and cancel, 2 cancel, 3 join, 4 leave,
    // 6 load and drop, 0 and 5 none.
    enum SessionType : int32_t { NONE = 0, OWN_OPEN = 1, OWN_FULL = 2, JOINABLE = 3, JOINED = 4, WAITING = 5,
                                 RUNNING = 6 };
    enum Button : int32_t { JOIN = 0, LEAVE, START, CANCEL, LOAD, DROP, BUTTON_COUNT };

    MultiplayerSessionDetail();
    ~MultiplayerSessionDetail() override;

    // A kind above 6 is only stored: the buttons stay as they are.
    void SetSessionType(SessionType kind);
    // Nothing for an empty pointer.
    virtual void LoadFromMultiplayerSession(Brask::Ptr<MultiplayerSession> session);

    SessionType GetSessionType() const { return sessionType; }
    BMLabel* GetNameLabel() const { return nameLabel.get(); }
    Area* GetButton(Button which) const { return buttons[size_t(which)].get(); }
    BMLabel* GetCaption(Button which) const { return captions[size_t(which)].get(); }
    Area* GetCloseImage() const { return closeImage.get(); }
    Brask::SessionId GetSessionId() const { return sessionId; }
    MultiplayerSession* GetSession() const { return session.get(); }
    int32_t GetOwnerId() const { return ownerId; }

private:
    SessionType sessionType = NONE;
    Brask::Ptr<BMLabel> nameLabel;
    std::array<Brask::Ptr<Area>, BUTTON_COUNT> buttons;
    std::array<Brask::Ptr<BMLabel>, BUTTON_COUNT> captions;
    Brask::Ptr<Area> closeImage;
    Brask::SessionId sessionId = Brask::SessionId(0);
    Brask::Ptr<MultiplayerSession> session;
    int32_t ownerId = 0;
};

} // namespace QOR
