#pragma once
// The platform's file module with rom:// on the build's data folder and the
// no-op rendering device, started as the drawing benchmarks need them and
// stopped in reverse order after whatever a benchmark built on them.
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <bgfx/bgfx.h>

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

} // namespace BenchSupport
