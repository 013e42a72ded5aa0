// The rendering device's callbacks: its trace output goes to the platform's
// trace.
#ifndef OSKEL_BGFX_CALLBACKS_H
#define OSKEL_BGFX_CALLBACKS_H

#include <bgfx/bgfx.h>

// Has no fields, so the single instance can be entered from more than one thread without a lock of
// its own. Adding state here would end that.
class OskelBgfxCallbacks : public bgfx::CallbackI {
public:
    ~OskelBgfxCallbacks() override {}
    void fatal(const char* filePath, uint16_t line, bgfx::Fatal::Enum code, const char* str) override;
    // argList can be walked only once; an override that needs the arguments twice must use va_copy
    // first.
    void traceVargs(const char* filePath, uint16_t line, const char* format, va_list argList) override;
    void profilerBegin(const char* name, uint32_t abgr, const char* filePath, uint16_t line) override;
    void profilerBeginLiteral(const char* name, uint32_t abgr, const char* filePath, uint16_t line) override;
    void profilerEnd() override;
    uint32_t cacheReadSize(uint64_t id) override;
    // Returns false and leaves data untouched, in line with cacheReadSize answering 0 for any id.
    bool cacheRead(uint64_t id, void* data, uint32_t size) override;
    void cacheWrite(uint64_t id, const void* data, uint32_t size) override;
    void screenShot(const char* filePath, uint32_t width, uint32_t height, uint32_t pitch, const void* data,
                    uint32_t size, bool yflip) override;
    void captureBegin(uint32_t width, uint32_t height, uint32_t pitch, bgfx::TextureFormat::Enum format,
                      bool yflip) override;
    void captureEnd() override;
    void captureFrame(const void* data, uint32_t size) override;
};

// The one instance handed to bgfx at start.
OskelBgfxCallbacks& s3eSurfaceBgfxCallbacks();

#endif
