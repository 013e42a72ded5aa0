/*
 * Forwards bgfx's trace text to the platform's debug trace and leaves the remaining callbacks
 * without effect. The shader cache callbacks report that nothing is stored, and one shared
 * instance serves all callers.
 */
#include "OskelBgfxCallbacks.h"

#include "s3eDebug.h"

void OskelBgfxCallbacks::fatal(const char*, uint16_t, bgfx::Fatal::Enum, const char*) {}

void OskelBgfxCallbacks::traceVargs(const char*, uint16_t, const char* format, va_list argList) {
    IwDebugTraceLineVPrintf(format, argList);
}

void OskelBgfxCallbacks::profilerBegin(const char*, uint32_t, const char*, uint16_t) {}
void OskelBgfxCallbacks::profilerBeginLiteral(const char*, uint32_t, const char*, uint16_t) {}
void OskelBgfxCallbacks::profilerEnd() {}
uint32_t OskelBgfxCallbacks::cacheReadSize(uint64_t) { return 0; }
bool OskelBgfxCallbacks::cacheRead(uint64_t, void*, uint32_t) { return false; }
void OskelBgfxCallbacks::cacheWrite(uint64_t, const void*, uint32_t) {}
void OskelBgfxCallbacks::screenShot(const char*, uint32_t, uint32_t, uint32_t, const void*, uint32_t, bool) {}
void OskelBgfxCallbacks::captureBegin(uint32_t, uint32_t, uint32_t, bgfx::TextureFormat::Enum, bool) {}
void OskelBgfxCallbacks::captureEnd() {}
void OskelBgfxCallbacks::captureFrame(const void*, uint32_t) {}

OskelBgfxCallbacks& s3eSurfaceBgfxCallbacks() {
    // Built on the first call, with thread-safe initialisation, and destroyed at program exit, so
    // callers must not delete it.
    static OskelBgfxCallbacks callbacks;
    return callbacks;
}
