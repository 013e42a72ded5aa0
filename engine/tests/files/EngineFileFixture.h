#pragma once
// The drive fixture with the binary configuration form's cipher set up.
#include "BraskConfig.h"
#include "EngineDriveFixture.h"

class EngineFileTest : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        Brask::Config::Init2F();
    }
};
