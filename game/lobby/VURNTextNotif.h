#pragma once
// The lobby's one-message notice in the game's framed look; it closes when
// tapped, as the framework's does.
#include "QORLobbyNotices.h"

namespace VURN {

class VURNTextNotif : public QOR::TextNotif {
public:
    explicit VURNTextNotif(const Brask::String& text);
    ~VURNTextNotif() override;
    // The message keeps its margin of 100, in large type shrunk only when
    // it would overflow.
    void SetSize(float width, float height) override;
};

} // namespace VURN
