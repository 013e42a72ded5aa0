#pragma once
// The base of the turn notices: the players whose turn starts or ends, the
// game's own state number and optional custom data for the lobby.
#include "BraskId.h"
#include "QORInfoMessage.h"

#include <vector>

namespace QOR {

class TurnMessage : public InfoMessage {
public:
    TurnMessage(const Brask::SessionId& session = Brask::SessionId(), int inGameState = 0,
                const std::vector<Brask::UserId>& users = {});
    TurnMessage(const TurnMessage& other) = default;
    TurnMessage(TurnMessage&& other) noexcept;
    TurnMessage& operator=(const TurnMessage& other);
    TurnMessage& operator=(TurnMessage&& other) noexcept;
    void Swap(TurnMessage& other);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    // "info_custom_data" is written only, never read back.
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t inGameState = 0;
    Brask::Ptr<Brask::Config> infoCustomData;
    std::vector<Brask::UserId> users;
};

// "BRASK_TurnMessage"
extern const char* const TurnMessage_ClassName;

} // namespace QOR
