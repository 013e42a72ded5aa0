/*
 * Lays out one chat's tab in two passes: SetSize sets rows and heights as if the tab had the whole
 * width, then NotifyNumberOfDisplaedChats cuts it down to this chat's share and fits the frame and
 * overlays to the title's edges. ShowChatScroll and HideChatScroll switch between the current and
 * the background look. The second pass has to follow SetSize, which sets full widths again, and
 * ShowChatScroll, which makes the right overlay visible whatever the index.
 */
#include "VURNChatWidget.h"

#include "QORBMLabel.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "VURNMultiplayerLobbyV2.h"

namespace VURN {

namespace {

const char* const kOverlayAfterTab = "lobby/chat_overlay_left_right.png";
const char* const kOverlayBeforeTab = "lobby/chat_overlay_right_left.png";
const char* const kOverlayFirstTab = "lobby/frame_of_basic_frame.png";
const char* const kTabCurrent = "lobby/basic_frame_bottomless.png";
const char* const kTabBehind = "lobby/basic_frame_dark_bottomless.png";
// How far an overlay reaches under the tab's frame.
constexpr float kOverlayJoin = 13;

// Returns a bare pointer, which the constructor puts straight into a counted member. Any type
// other than Bg3Patch is cut into thirds both ways.
QOR::Area* NewOverlay(const char* image, QOR::Area::BgType type) {
    QOR::Area* area = new QOR::Area(image, type);
    if (type == QOR::Area::Bg3Patch)
        area->Set3PatchU(1.0f / 3, 2.0f / 3);
    else
        area->Set9PatchUV(1.0f / 3, 2.0f / 3, 1.0f / 3, 2.0f / 3);
    return area;
}

} // namespace

VURNChatWidget::VURNChatWidget(QOR::ChatAdapter* chatAdapter, const Brask::String& text)
    : QOR::ChatWidget(chatAdapter) {
    title->SetText(text.c_str());
    title->SetBgType(QOR::Area::BgNone);
    scrollList->SetBgType(QOR::Area::BgNone);
    leftOverlay = NewOverlay(kOverlayAfterTab, QOR::Area::Bg3Patch);
    rightOverlay = NewOverlay(kOverlayBeforeTab, QOR::Area::Bg3Patch);
    tabFrame = NewOverlay(kTabCurrent, QOR::Area::Bg9Patch);
    // Each goes in at the front, so the last one added, the tab's frame, ends up first.
    for (QOR::Area* each : {leftOverlay.get(), rightOverlay.get(), tabFrame.get()})
        AddAsFirst(Brask::RefCountedPtr<QOR::Component>(each));
    scrollList->EnableScrollToEndAfterChange(true);
}

VURNChatWidget::~VURNChatWidget() {
    tabFrame = nullptr;
    rightOverlay = nullptr;
    leftOverlay = nullptr;
}

void VURNChatWidget::SetSize(float w, float h) {
    QOR::ChatWidget::SetSize(w, h);
    // At a lobby scaling of 1, s is 0.9 and m is 12.2. The list's top then rises from 145 to 132.8
    // while its height grows by the same 12.2, so its bottom stays at h + 20.
    const float s = MultiplayerLobbyV2::GetLobbyUIScaling() - 0.1f;
    const float m = 122 * (1 - s);
    scrollList->SetPosition(30, 145 - m);
    scrollList->SetSize(w - 60, h - 125 + m);
    for (QOR::Area* overlay : {leftOverlay.get(), rightOverlay.get()}) {
        overlay->SetPosition(0, 99 - m);
        overlay->SetSize(w, 60);
    }
    tabFrame->SetPosition(0, 0);
    tabFrame->SetSize(w, 124 - m);
    title->SetPosition(title->GetX(), 0);
    title->SetSize(w, tabFrame->GetHeight());
    title->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    title->SetPadding(10 * s, 20 * s, 10 * s, 20 * s);
    if (QOR::BMLabel* label = title->GetTextLabel()) {
        label->SetFontSize2Scale(int(45 * s));
        label->SetHAlign(Brask::TextStyle::H_CENTER);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    title->UpdateLabel(title->GetPadding());
}

void VURNChatWidget::NotifyNumberOfDisplaedChats(int count, int index) {
    // A single chat still gets half the width, not all of it. With a width of 900, three chats and
    // index 1, the tab runs from 300 to 600 and the left overlay from 0 to 313.
    const float tab = GetWidth() / float(count > 1 ? count : 2);
    title->SetSize(tab, title->GetHeight());
    title->UpdateLabel(title->GetPadding());
    title->SetPosition(tab * float(index), title->GetY());
    leftOverlay->SetPosition(0, leftOverlay->GetY());
    leftOverlay->SetSize(title->GetLeft() + kOverlayJoin, leftOverlay->GetHeight());
    if (index != 0) {
        leftOverlay->SetTexture(kOverlayAfterTab);
        rightOverlay->SetVisible(false);
    } else {
        leftOverlay->SetTexture(kOverlayFirstTab);
        rightOverlay->SetPosition(title->GetRight() - kOverlayJoin, rightOverlay->GetY());
        rightOverlay->SetSize(GetWidth() - title->GetRight() + kOverlayJoin, rightOverlay->GetHeight());
    }
    tabFrame->SetPosition(title->GetX(), tabFrame->GetY());
    tabFrame->SetSize(title->GetWidth(), tabFrame->GetHeight());
}

void VURNChatWidget::HideChatScroll(int) {
    // The casts give the list one element type, which the braces need. Title and frame stay
    // visible, so the tab remains on show.
    for (QOR::Component* each : {static_cast<QOR::Component*>(scrollList.get()),
                                 static_cast<QOR::Component*>(leftOverlay.get()),
                                 static_cast<QOR::Component*>(rightOverlay.get())})
        each->SetVisible(false);
    tabFrame->SetTexture(kTabBehind);
}

void VURNChatWidget::ShowChatScroll(int) {
    for (QOR::Component* each : {static_cast<QOR::Component*>(scrollList.get()),
                                 static_cast<QOR::Component*>(leftOverlay.get()),
                                 static_cast<QOR::Component*>(rightOverlay.get())})
        each->SetVisible(true);
    tabFrame->SetTexture(kTabCurrent);
}

} // namespace VURN
