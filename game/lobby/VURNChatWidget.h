#pragma once
// One chat of the lobby's panel: its tab drawn as a frame open to the
// lines below, with overlays that join the current tab to the panel's
// frame on either side.
#include "QORLobbyComponents.h"

namespace VURN {

class VURNChatWidget : public QOR::ChatWidget {
public:
    VURNChatWidget(QOR::ChatAdapter* adapter, const Brask::String& title);
    ~VURNChatWidget() override;

    void SetSize(float width, float height) override;
    void NotifyNumberOfDisplaedChats(int count, int index) override;
    void HideChatScroll(int index) override;
    void ShowChatScroll(int index) override;

    QOR::Area* GetLeftOverlay() const { return leftOverlay.get(); }
    QOR::Area* GetRightOverlay() const { return rightOverlay.get(); }
    QOR::Area* GetTabFrame() const { return tabFrame.get(); }

protected:
    Brask::Ptr<QOR::Area> leftOverlay;
    Brask::Ptr<QOR::Area> rightOverlay;
    Brask::Ptr<QOR::Area> tabFrame;
};

} // namespace VURN
