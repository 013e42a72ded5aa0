#pragma once
// Asks the server to start a session that is ready; and the names of the
// answers to a load request.
#include "BraskEnumStringConverter.h"
#include "BraskNetMessageObject.h"

#include <cstdint>
#include <memory>

namespace QOR {

class StartSessionMsg : public Brask::NetMessageObject {
public:
    explicit StartSessionMsg(int32_t session = -1) : sessionToStart(session) {}

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    int32_t sessionToStart;
};

// "BRASK_StartSessionMsg"
extern const char* const StartSessionMsg_ClassName;

enum LoadSessionResult : int32_t {
    LOAD_SESSION_ENABLED = 0,
    LOAD_SESSION_ERR_DOESNT_EXIST = 1,
    LOAD_SESSION_ERR_USER_PRIVACY_SETTING = 2,
    LOAD_SESSION_ERR_TOURNAMENT_PRIVACY_SETTING = 3,
    LOAD_SESSION_ERR_CANT_SPECTATE_RUNNING = 4,
    LOAD_SESSION_ERR_WRONG_STATE = 5,
    LOAD_SESSION_ERR_SPECTATE_NOT_SUPPORTED = 6,
};

class LoadSessionResultConverter {
public:
    static std::unique_ptr<Brask::EnumStringConverter<LoadSessionResult>> CreateConverter();
    // Empty for a value outside the table.
    static Brask::String GetLoadSessionResultAsStr(LoadSessionResult value);
    // Exact, case-sensitive; 0 ("Enabled") for an unknown name.
    static LoadSessionResult GetLoadSessionResult(const Brask::String& name);
};

} // namespace QOR
