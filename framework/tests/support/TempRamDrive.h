#pragma once
// A fresh temporary host folder mounted as "ram://" for one test, removed
// afterwards. Call Mount() from SetUp (it asserts) and Unmount() from TearDown.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace QORTest {

class TempRamDrive {
public:
    void Mount(const char* name) {
        std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "ram");
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);
    }
    void Unmount() {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The host folder; "ram://" is its "ram" subfolder.
    std::filesystem::path root;
};

} // namespace QORTest
