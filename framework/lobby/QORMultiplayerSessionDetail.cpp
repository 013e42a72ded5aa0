/*
 * Builds a fixed 800 by 500 window once, in the constructor, and afterwards only changes what it
 * shows. All six buttons exist from the start but hidden; SetSessionType picks the visible ones
 * from a table, and LoadFromMultiplayerSession fills in the name and remembers the session. The
 * two calls are independent: loading a session does not derive its kind, so a caller has to set
 * both.
 */
#include "QORMultiplayerSessionDetail.h"

#include "BraskGestureEvent.h"
#include "QORBMLabel.h"
#include "QORSessionAdapter.h"

namespace QOR {

namespace {

constexpr float kWindowWidth = 800, kWindowHeight = 500;
constexpr float kButtonWidth = 300, kButtonHeight = 150;
constexpr float kCloseSide = 52;
// The close image takes taps this far around it.
constexpr float kCloseTouchMargin = 70;

// In the order of the Button enum, as are the columns of the table below: the constructor and
// SetSessionType index them with the same number, so a new button needs a place in all three.
const char* const kCaptions[MultiplayerSessionDetail::BUTTON_COUNT] = {"join", "leave", "start",
                                                                       "cancel", "load", "drop"};

// Visible buttons per kind 0 to 6, in the order join, leave, start, cancel,
// load, drop.
constexpr bool kVisibleByKind[7][MultiplayerSessionDetail::BUTTON_COUNT] = {
    {false, false, false, false, false, false}, {false, false, true, true, false, false},
    {false, false, false, true, false, false},  {true, false, false, false, false, false},
    {false, true, false, false, false, false},  {false, false, false, false, false, false},
    {false, false, false, false, true, true},
};

} // namespace

MultiplayerSessionDetail::MultiplayerSessionDetail() {
    SetSize(kWindowWidth, kWindowHeight);
    nameLabel = new BMLabel(LobbyDefaultFont(), 50, 50, 300, 85, "No Name", true);
    nameLabel->SetFontSize2Scale(60);
    Add(Brask::RefCountedPtr<Component>(nameLabel.get()));
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        Brask::Ptr<Area> button(new Area("common/button.png", BgImage));
        button->SetSize(kButtonWidth, kButtonHeight);
        button->SetVisible(false);
        button->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
        // Six buttons share two places. CANCEL and DROP go to x 50, the other four to x 450 on top
        // of each other, which works because no row of the table shows two of those four: kind 1
        // puts cancel at 50 to 350 and start at 450 to 750.
        const bool left = i == CANCEL || i == DROP;
        button->SetPosition(left ? 50.0f : 450.0f, 300);
        Add(Brask::RefCountedPtr<Component>(button.get()));
        Brask::Ptr<BMLabel> caption(new BMLabel(LobbyDefaultFont(), 0, 0, kButtonWidth, kButtonHeight, kCaptions[i], true));
        caption->SetFontSize2Scale(50);
        caption->SetVAlign(Brask::TextStyle::V_MIDDLE);
        caption->SetHAlign(Brask::TextStyle::H_CENTER);
        caption->SetTextAutoresizing(true);
        button->Add(Brask::RefCountedPtr<Component>(caption.get()));
        buttons[size_t(i)] = button;
        captions[size_t(i)] = caption;
    }
    closeImage = new Area("common/close_win.png", BgImage);
    closeImage->SetPosition(720, 0);
    closeImage->SetSize(kCloseSide, kCloseSide);
    closeImage->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    closeImage->SetTouchExtension(kCloseTouchMargin, kCloseTouchMargin, kCloseTouchMargin, kCloseTouchMargin);
    Add(Brask::RefCountedPtr<Component>(closeImage.get()));
}

MultiplayerSessionDetail::~MultiplayerSessionDetail() = default;

void MultiplayerSessionDetail::SetSessionType(SessionType kind) {
    sessionType = kind;
    if (kind < NONE || kind > RUNNING)
        return;
    for (int i = 0; i < BUTTON_COUNT; ++i)
        buttons[size_t(i)]->SetVisible(kVisibleByKind[kind][i]);
}

void MultiplayerSessionDetail::LoadFromMultiplayerSession(Brask::Ptr<MultiplayerSession> shown) {
    if (!shown)
        return;
    session = shown;
    sessionId = shown->GetSessionId();
    // The label reads rich text, so the name is escaped first; otherwise a < in it could be taken
    // as markup.
    nameLabel->SetText(Brask::String::escapeHTML(shown->GetName().c_str()), Brask::TEXT_MODE_RICH);
    ownerId = shown->GetOwnerId();
}

} // namespace QOR
