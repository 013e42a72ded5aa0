// A started file module whose "rom://" and "ram://" drives are fresh
// temporary folders, for engine tests that read and write files.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "s3eDevice_internal.h"
#include "s3eFile.h"

class EngineDriveTest : public ::testing::Test {
protected:
    std::filesystem::path root;

    void SetUp() override {
        char pattern[] = "/tmp/brask-drives-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "rom");
        std::filesystem::create_directories(root / "ram");
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", host("rom").c_str()), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", host("ram").c_str()), S3E_RESULT_SUCCESS);
    }

    void TearDown() override {
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string host(const std::string& relative) const { return (root / relative).string(); }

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

    // Copies a fixture of engine/tests/data into the "rom://" folder.
    void copyFixture(const std::string& fixture, const std::string& relative) const {
        std::filesystem::path to = root / "rom" / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / fixture, to,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};
