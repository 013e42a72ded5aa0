// A started file module over fresh temporary folders for "rom://",
// "ram://", "tmp://" and "cache://", with error recording switched on so
// tests can see the codes.
#ifndef FILE_TEST_FIXTURE_H
#define FILE_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "s3eDevice_internal.h"
#include "s3eError.h"
#include "s3eFile.h"

// Tests derive from this class to reach files from two sides: through the module by drive path, or
// directly on the host by a path relative to m_Root. Writing on one side and reading on the other
// checks the module without relying on it for both halves.
class FileTest : public ::testing::Test
{
protected:
    std::filesystem::path m_Root;

    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/s3efile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Root = pattern;
        for (const char* sub : {"rom", "ram", "tmp", "cache"})
            std::filesystem::create_directories(m_Root / sub);
        // The folders exist before the module starts, and the prefixes are set only once it has
        // started and is marked as initialised.
        ASSERT_EQ(s3eFileInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        ASSERT_EQ(s3eFileSetDrivePrefix("rom://", host("rom").c_str()), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eFileSetDrivePrefix("ram://", host("ram").c_str()), S3E_RESULT_SUCCESS);
        s3eErrorEnable();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse; the module stops before its folders are deleted.
        s3eErrorDisable();
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        // With an error_code argument remove_all reports failure instead of throwing, so a failed
        // cleanup does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }

    void mountTmpAndCache()
    {
        ASSERT_EQ(s3eFileSetDrivePrefix("tmp://", host("tmp").c_str()), S3E_RESULT_SUCCESS);
        ASSERT_EQ(s3eFileSetDrivePrefix("cache://", host("cache").c_str()), S3E_RESULT_SUCCESS);
    }

    std::string host(const std::string& relative) const { return (m_Root / relative).string(); }

    void writeHost(const std::string& relative, const std::string& content) const
    {
        std::filesystem::path p = m_Root / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the method returns.
        std::ofstream(p, std::ios::binary) << content;
    }

    // A missing file gives an empty string, just as an empty file does; hostExists tells them
    // apart.
    std::string readHost(const std::string& relative) const
    {
        std::ifstream in(m_Root / relative, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool hostExists(const std::string& relative) const { return std::filesystem::exists(m_Root / relative); }

    // The whole content of a drive path, read through the module.
    std::string readAll(const char* path, const char* mode = "rb")
    {
        s3eFile* f = s3eFileOpen(path, mode);
        if (!f)
            return "<open failed>";
        std::string out;
        char chunk[100];
        uint32 n;
        // An element size of 1 makes the returned count a byte count. A 250-byte file arrives as
        // 100, 100 and 50 bytes, and the next read returns 0 and ends the loop.
        while ((n = s3eFileRead(chunk, 1, sizeof(chunk), f)) > 0)
            out.append(chunk, n);
        s3eFileClose(f);
        return out;
    }

    bool writeAll(const char* path, const std::string& content, const char* mode = "wb")
    {
        s3eFile* f = s3eFileOpen(path, mode);
        if (!f)
            return false;
        // Empty content skips the write, so opening and closing alone must produce the empty file.
        bool ok = content.empty() || s3eFileWrite(content.data(), 1, (uint32)content.size(), f) == content.size();
        // The close stands first in the condition so that it also runs after a short write.
        return s3eFileClose(f) == S3E_RESULT_SUCCESS && ok;
    }
};

#endif
