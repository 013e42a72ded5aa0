#pragma once
// The lobby's chat panel in the game's look: a frame around the tabs of
// the lobby chat and of the opened session's chat, the input box and the
// send button below them. What the panel does is the framework's; sizes
// follow the game's interface scale.
#include "QORLobbyComponents.h"

namespace VURN {

class VURNChatHolder : public QOR::ChatHolder {
public:
    VURNChatHolder(QOR::MultiplayerLobbyV2* scene, QOR::LobbyData* data);
    ~VURNChatHolder() override;

    void SetSize(float width, float height) override;
    using QOR::ChatHolder::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override;
    void InitUI() override;
    QOR::ChatWidget* CreateChatWidget(ChatType type) override;
    QOR::ChatAdapter* CreateChatAdapter(ChatType type) override;

    QOR::Area* GetFrame() const { return frame.get(); }

protected:
    Brask::Ptr<QOR::Area> frame;
};

} // namespace VURN
