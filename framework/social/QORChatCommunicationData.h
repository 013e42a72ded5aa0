#pragma once
// The data provider of the chat channels and their messages, filled from the game server. Registered under "ChatCommunicationData" at start-up; the
// online client fills it.
#include "BraskDataModules.h"

namespace QOR {

class ChatCommunicationData : public Brask::DataProvider {
public:
    static const char* const CLASS_NAME; // "ChatCommunicationData"

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
};

} // namespace QOR
