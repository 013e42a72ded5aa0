#pragma once
// The lines of one lobby chat in the game's look: no row shading, type
// and line height following the interface scale, session lines with the
// sender's name in the game's brown.
#include "QORLobbyComponents.h"

namespace VURN {

class VURNChatAdapter : public QOR::ChatAdapter {
public:
    explicit VURNChatAdapter(int32_t chatType);
    ~VURNChatAdapter() override;

    Brask::Ptr<QOR::Component> GetComponent(int index, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    // The sender's login is escaped, and so is the text unless it is a
    // message of the game's own string table.
    Brask::String CreateMsgText(const QOR::NetChatMessage& message) override;
};

} // namespace VURN
