#pragma once
// The platform's file module with rom:// on the build's data folder and the
// no-op rendering device, started as the drawing benchmarks need them and
// stopped in reverse order after whatever a benchmark built on them.
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <bgfx/bgfx.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace BenchSupport {

struct RomAndDevice {
    RomAndDevice() {
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        bgfx::init(bgfx::Init{});
    }
    ~RomAndDevice() {
        bgfx::shutdown();
        s3eFileTerminate();
    }
    RomAndDevice(const RomAndDevice&) = delete;
    RomAndDevice& operator=(const RomAndDevice&) = delete;
};

// The file module with rom:// on the build's data and ram:// on a fresh
// temporary folder named after `name`, removed again at the end.
struct RomAndTempRam {
    explicit RomAndTempRam(const char* name) {
        std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
        if (mkdtemp(pattern.data()))
            ram = pattern;
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        s3eFileSetDrivePrefix("ram://", ram.string().c_str());
    }
    ~RomAndTempRam() {
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(ram, ignored);
    }
    RomAndTempRam(const RomAndTempRam&) = delete;
    RomAndTempRam& operator=(const RomAndTempRam&) = delete;

    std::filesystem::path ram;
};

} // namespace BenchSupport
