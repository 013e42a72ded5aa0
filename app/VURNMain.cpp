// The game's entry until the application object exists: runs platform
// frames until the device asks to quit (window closed, Ctrl+C, or the
// automatic stop of the settings "SysQuitAfterTime" / "AutoStop").
#include "s3e.h"

namespace {
const int32 kFrameMs = 16;
}

int s3eMain()
{
    uint32 frames = 0;
    while (!s3eDeviceCheckQuitRequest()) {
        s3eDeviceYield(kFrameMs);
        ++frames;
    }
    s3eDebugTraceLinef("s3eMain: %u frames", frames);
    return 0;
}
