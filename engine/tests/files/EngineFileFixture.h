#pragma once
// The platform file module started over fresh temporary "rom://" and
// "ram://" folders.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BraskConfig.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

class EngineFileTest : public ::testing::Test {
protected:
    std::filesystem::path root;

    void SetUp() override {
        char pattern[] = "/tmp/brask-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* sub : {"rom", "ram"})
            std::filesystem::create_directories(root / sub);
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", (root / "rom").c_str()), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", (root / "ram").c_str()), S3E_RESULT_SUCCESS);
        Brask::Config::Init2F();
    }

    void TearDown() override {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void writeHost(const std::string& relative, const std::string& content) const {
        std::filesystem::path p = root / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }

    std::string readHost(const std::string& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool hostExists(const std::string& relative) const { return std::filesystem::exists(root / relative); }
};
