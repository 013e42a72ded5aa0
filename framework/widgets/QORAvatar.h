#pragma once
// A player's avatar as a text button: the login name in its label, the
// label's background coloured by the player's online state, and the name
// of the player's picture and the player's colour kept for derived
// avatars. A derived avatar that draws its own picture switches the label
// handling off. Login names come from outside, so they show as plain text.
#include "BraskOnlineAccount.h"
#include "BraskPlayerID.h"
#include "BraskUtils.h"
#include "QORUITextArea.h"

namespace QOR {

class Avatar : public UITextButton {
public:
    static const char* const CLASS_NAME; // "Avatar"

    // 0 in the session the avatar is shown for, 1 in the lobby, 2
    // elsewhere, 3 offline.
    enum OnlineState : int32_t { IN_THIS_SESSION = 0, IN_LOBBY = 1, ELSEWHERE = 2, OFFLINE = 3 };

    Avatar();
    ~Avatar() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;

    virtual void SetAvatarFile(const Brask::String& name) { avatarFile = name; }
    virtual void SetAvatarColor(Brask::Color colour) { avatarColor = colour; }
    virtual void SetOnlineState(OnlineState state);
    // A null account changes nothing.
    virtual void LoadFromOnlineAccount(Brask::OnlineAccount* account, const Brask::SessionId& sessionId);
    virtual void ClearAvatar();
    virtual void SetLoginName(const Brask::String& name);
    virtual void ShowRank(bool) {}

    // The engine's state; `inThisSession`: the player is in the session the
    // avatar is shown for.
    void SetOnlineState(Brask::BraskOnlineState::OnlineState state, bool inThisSession);
    bool CheckDefaultName();

    const Brask::String& GetAvatarFile() const { return avatarFile; }
    Brask::Color GetAvatarColor() const { return avatarColor; }
    OnlineState GetOnlineState() const { return onlineState; }
    bool HandlesLabel() const { return labelHandling; }

protected:
    // The label as a band 100 units high centred over the avatar.
    void RefreshLabel();

    Brask::String avatarFile;
    Brask::Color avatarColor = Brask::COLOR_BLUE;
    OnlineState onlineState = OFFLINE;
    bool labelHandling = true;
};

} // namespace QOR
