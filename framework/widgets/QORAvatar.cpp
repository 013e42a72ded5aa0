/*
 * Shows a player's picture with a name label whose background tells the online state.
 * labelHandling decides whether this class manages the label at all; the picture and the stored
 * state do not depend on it. The methods that change the label's look call RefreshLabel first and
 * then check for a null label.
 */
#include "QORAvatar.h"

namespace QOR {

const char* const Avatar::CLASS_NAME = "Avatar";

Avatar::Avatar() { textMode = Brask::TEXT_MODE_PLAIN; }

Avatar::~Avatar() = default;

bool Avatar::Is(const char* className) const { return className == CLASS_NAME || UITextButton::Is(className); }

void Avatar::SetSize(float width, float height) {
    // The size goes first, since RefreshLabel works out its padding from the new height.
    UITextArea::SetSize(width, height);
    if (labelHandling)
        RefreshLabel();
}

void Avatar::RefreshLabel() {
    textFit = FIT_SHRINK_TEXT;
    UpdateLabel(padding);
    // Half of the height beyond 100 goes to each of two paddings: a height of 160 gives 30 and 30.
    const float band = (GetHeight() - 100) * 0.5f;
    SetPadding(band, 0, band, 0);
}

void Avatar::SetOnlineState(OnlineState state) {
    // Stored before the test, so the state is kept even when the label is not handled here.
    onlineState = state;
    if (!labelHandling)
        return;
    RefreshLabel();
    BMLabel* label = GetTextLabel();
    if (!label)
        return;
    label->SetBgType(Area::BgColor);
    switch (state) {
    case IN_LOBBY: label->SetBgColor(17, 102, 17, 255); break;
    case OFFLINE: label->SetBgColor(128, 21, 21, 255); break;
    // Covers both IN_THIS_SESSION and ELSEWHERE, which share one colour.
    default: label->SetBgColor(128, 82, 21, 255); break;
    }
}

void Avatar::SetOnlineState(Brask::BraskOnlineState::OnlineState state, bool inThisSession) {
    switch (state) {
    case Brask::BraskOnlineState::IN_LOBBY: SetOnlineState(IN_LOBBY); break;
    // The flag counts only here: a player in a session is IN_THIS_SESSION or ELSEWHERE by it,
    // while a state with no case of its own becomes OFFLINE.
    case Brask::BraskOnlineState::IN_SESSION: SetOnlineState(inThisSession ? IN_THIS_SESSION : ELSEWHERE); break;
    case Brask::BraskOnlineState::IN_GAME: SetOnlineState(ELSEWHERE); break;
    default: SetOnlineState(OFFLINE); break;
    }
}

void Avatar::LoadFromOnlineAccount(Brask::OnlineAccount* account, const Brask::SessionId& sessionId) {
    if (!account)
        return;
    if (labelHandling) {
        RefreshLabel();
        SetText(account->login.c_str());
        // Undoes the hiding done by ClearAvatar, so one avatar can be emptied and filled again.
        if (BMLabel* label = GetTextLabel())
            label->SetVisible(true);
    }
    SetAvatarFile(account->avatar);
    SetOnlineState(Brask::BraskOnlineState::OnlineState(account->onlineState), account->sessionId == sessionId.id);
}

void Avatar::SetLoginName(const Brask::String& name) {
    if (labelHandling)
        SetText(name.c_str());
}

void Avatar::ClearAvatar() {
    if (!labelHandling)
        return;
    RefreshLabel();
    if (BMLabel* label = GetTextLabel())
        label->SetVisible(false);
}

// Looks at no name: it refreshes a handled label and returns whether labels are handled.
bool Avatar::CheckDefaultName() {
    if (labelHandling)
        RefreshLabel();
    return labelHandling;
}

} // namespace QOR
