#pragma once
// The players whose turn starts, with the seconds they have for it and
// whether their time reserve starts afresh.
#include "QORTurnMessage.h"

#include <cstdint>

namespace QOR {

class StartTurnMessage : public TurnMessage {
public:
    using TurnMessage::TurnMessage;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // "time" reads back through the tree's 32-bit conversion.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    int64_t time = 0;
    bool resetReserve = false;
};

// "BRASK_StartTurnMessage"
extern const char* const StartTurnMessage_ClassName;

} // namespace QOR
