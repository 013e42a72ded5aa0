#pragma once
// A control command's JSON answer read as the engine's tree, for online
// suites that check what the server holds. A failed command fails the test
// and answers an empty mapping, so the caller's lookups read defaults.
#include <gtest/gtest.h>

#include <string>

#include "BraskConfig.h"
#include "TestServerClient.h"

namespace TestServerClient {

inline Brask::Ptr<Brask::ConfigMapping> ControlTree(const std::string& json) {
    Reply reply = Control(json);
    EXPECT_EQ(reply.status, 200) << json << " -> " << reply.body;
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str());
    return tree && tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping())
                                 : Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping());
}

} // namespace TestServerClient
