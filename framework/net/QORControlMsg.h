#pragma once
// Remote-control messages a server or a tool may send: a command with its
// response, and their common base. Registered so that received ones are
// read; nothing in the client listens for them or sends them.
#include "BraskNetMessageObject.h"

#include <cstdint>

namespace QOR {

class ControlMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_ControlMsg"
    static bool _registeredInMessageFactory;

    ControlMsg() { routingDirectiveType = 0; }
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

class ControlCommandMsg : public ControlMsg {
public:
    static const char* const CLASS_NAME; // "QOR_ControlCommandMsg"
    static bool _registeredInMessageFactory;

    ControlCommandMsg() : customData(new Brask::ConfigMapping()) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A "customData" that is no mapping leaves the message without one.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // 1 for "full" in any case, else 0.
    static int ConvertOutputFormat(const Brask::String& text);

    Brask::String command;
    Brask::String subCommand;
    int32_t outputFormat = 0;
    Brask::Ptr<Brask::ConfigMapping> customData;
};

class ControlResponseMsg : public Brask::NetMessageObject {
public:
    static const char* const CLASS_NAME; // "QOR_ControlResponseMsg"
    static bool _registeredInMessageFactory;

    ControlResponseMsg() : responseData(new Brask::ConfigMapping()) {}
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A "responseData" that is no mapping keeps the one held.
    void Init(Brask::Config* config) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    Brask::String command;
    Brask::Ptr<Brask::ConfigMapping> responseData;
};

} // namespace QOR
