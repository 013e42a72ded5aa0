#pragma once
// rom:// is the build's rom tree (the packed card files, the generated
// sounds), for test programs that read the shipped data as the game does.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace VURNTest {

class RomEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", ROM_DIR), S3E_RESULT_SUCCESS);
        Brask::Config::Init2F();
    }
    void TearDown() override {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
    }
};

} // namespace VURNTest
