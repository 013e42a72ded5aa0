#pragma once
// The lobby's short help texts, each shown once per player. The lobby scene
// owns one when its CreateOnlineMultiplayerHelp hook makes one (the
// framework's makes none). Main thread only.
//
// The hints come with their own change; the lobby scene only owns and
// deletes the object.

namespace QOR {

class OnlineMultiplayerHelp {
public:
    virtual ~OnlineMultiplayerHelp() = default;
};

} // namespace QOR
