// One platform frame: the SDL event pump, timers, queued callbacks and the
// wait for the rest of the frame.
#include <algorithm>
#include <vector>

#include "s3eDeviceGlobals_internal.h"
#include "s3eSurface.h"
#include "s3eTextInput_internal.h"
#include "s3eWindow.h"

namespace {

struct HandlerEntry {
    int m_Order;
    s3eDeviceSDLEventHandler m_Handler;
};

std::vector<HandlerEntry> s_Handlers;
std::vector<s3eDevicePumpHook> s_PumpHooks;
s3eHandleEventHook s_EventHook = nullptr;

const int32 kForever = 0x7fffffff;

bool Paused()
{
    return g_s3eDeviceGlobals.m_AppState == S3E_DEVICE_STATE_PAUSED;
}

void HandleWindowEvent(const SDL_WindowEvent& w)
{
    IwTrace(DEVICE_VERBOSE, ("Received window event: %d, windowId: %d", (int)w.event, (int)w.windowID));
    switch (w.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        s3eWindowNotifyAboutSizeChange();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        s3eDeviceNotify_internal(S3E_DEVICE_PAUSE, 0);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (Paused())
            s3eDeviceNotify_internal(S3E_DEVICE_UNPAUSE, 0);
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        s3eWindowNotifyAboutDisplayChange();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing focus does not pause. A paused yield does not return, so
        // the main loop stops: a desktop window still on screen (behind
        // another one, or beside it on a second display) would stop drawing,
        // and an online game's moves and clocks would stop showing, until a
        // focus-gained event came back. Without a window manager, as under
        // a bare X server, that event never comes and the game never resumes.
        break;
    default:
        break;
    }
}

// Events the device, window and surface act on before the hook and the
// modules see them, so that a hook dropping events never leaves the window
// size or the renderer behind. Answers false for a quit, which ends the
// pump for this frame.
bool HandleDeviceEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        IwTrace(DEVICE, ("Quit requested by SDL"));
        s3eDeviceRequestQuit();
        return false;
    case SDL_APP_LOWMEMORY:
        s3eCallbacksEnqueue(S3E_MODULE_DEVICE, S3E_DEVICE_MEMORY_LOW, nullptr, 0, nullptr, S3E_FALSE, nullptr, nullptr);
        break;
    case SDL_DISPLAYEVENT:
        if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION)
            s3eWindowNotifyAboutSizeChange();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        s3eSurfaceContextLost();
        break;
    default:
        break;
    }
    return true;
}

// What the hook and the modules leave of an event.
void HandleRemainingEvent(const SDL_Event& e)
{
    if (e.type == SDL_USEREVENT)
        IwTrace(DEVICE, ("got SDL_USEREVENT: %#x %p %p", (unsigned)e.user.code, e.user.data1, e.user.data2));
}

void HandleSDLEvents()
{
    s3eWindowUpdate();
    s3eTextInputBackendUpdate();
    // Copies: a hook or handler may register or unregister others.
    const std::vector<s3eDevicePumpHook> hooks = s_PumpHooks;
    for (s3eDevicePumpHook hook : hooks)
        hook();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!HandleDeviceEvent(e))
            return;   // the rest stays queued
        if (s_EventHook && !s_EventHook(&e))
            continue;
        const std::vector<HandlerEntry> handlers = s_Handlers;
        bool consumed = false;
        for (const HandlerEntry& h : handlers) {
            if (h.m_Handler(&e)) {
                consumed = true;
                break;
            }
        }
        if (!consumed)
            HandleRemainingEvent(e);
    }
}

void AutoStop(uint64 now, int32* ms)
{
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    if (g.m_AutoStopTime < 0)
        return;
    const uint64 stop = (uint64)g.m_AutoStopTime;
    if (now < stop) {
        if (ms && stop - now < (uint64)*ms)
            *ms = (int32)(stop - now);
        return;
    }
    IwTrace(DEVICE, ("Auto stop reached"));
    s3eDeviceRequestQuit();
    g.m_AutoStopTime = -1;
    if (ms)
        *ms = 0;
}

uint64 Now()
{
    return (uint64)s3eTimerGetMs_internal();
}

}

void s3eDeviceRegisterSDLEventHandler(int order, s3eDeviceSDLEventHandler handler)
{
    if (!handler)
        return;
    s3eDeviceUnregisterSDLEventHandler(handler);
    auto at = std::upper_bound(s_Handlers.begin(), s_Handlers.end(), order,
                               [](int o, const HandlerEntry& h) { return o < h.m_Order; });
    s_Handlers.insert(at, HandlerEntry{order, handler});
}

void s3eDeviceUnregisterSDLEventHandler(s3eDeviceSDLEventHandler handler)
{
    s_Handlers.erase(std::remove_if(s_Handlers.begin(), s_Handlers.end(),
                                    [&](const HandlerEntry& h) { return h.m_Handler == handler; }),
                     s_Handlers.end());
}

void s3eDeviceRegisterPumpHook(s3eDevicePumpHook hook)
{
    if (hook && std::find(s_PumpHooks.begin(), s_PumpHooks.end(), hook) == s_PumpHooks.end())
        s_PumpHooks.push_back(hook);
}

void s3eDeviceUnregisterPumpHook(s3eDevicePumpHook hook)
{
    s_PumpHooks.erase(std::remove(s_PumpHooks.begin(), s_PumpHooks.end(), hook), s_PumpHooks.end());
}

void s3eSetHandleEventHook(s3eHandleEventHook hook)
{
    s_EventHook = hook;
}

s3eHandleEventHook s3eGetHandleEventHook()
{
    return s_EventHook;
}

uint64 s3eDeviceYield(int32 ms)
{
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    uint64 now = Now();
    if (ms < 0) {
        if (ms != (-2147483647 - 1))
            IwAssertMsgUID(S3E, ms == (-2147483647-1), 42,
                           ("s3eDeviceYield called with a negative number of milliseconds (%d)", ms));
        if (now - g.m_LastYieldTime < 10)
            return now;
        ms = 0;
    }
    // Small waits shortly after a full frame only tick the timers.
    if (ms < 10 && now + (uint64)ms - g.m_LastYieldTime <= 9) {
        if (now - g.m_LastTickTime >= 1) {
            g.m_LastTickTime = now;
            s3eTimerTick(now);
        }
        return now;
    }

    if (!g.m_QuitRequest)
        HandleSDLEvents();
    now = Now();
    s3eDeviceTick(now);
    s3eTimerTick(now);
    s3eCallbacksDispatch();
    AutoStop(now, &ms);

    if (ms == 0 && !Paused()) {
        s3eDeviceYield_platform(0);
        now = Now();
    } else {
        uint64 waited = 0;
        uint64 previous = now;
        for (;;) {
            const int32 toNext = s3eTimerGetTimeToNextActivation((int32)now);
            if (Paused()) {
                s3eDeviceYield_platform(10);
                HandleSDLEvents();
            } else if (ms == kForever) {
                s3eDeviceYield_platform(toNext);
            } else {
                const int64 left = (int64)ms - (int64)waited;
                s3eDeviceYield_platform(toNext != kForever && toNext <= left ? toNext : (int32)left);
            }
            // The window may have changed size while we waited; the
            // surface only exists while its module runs.
            if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_SURFACE))
                s3eSurfaceNotifyWindowChange();
            s3eCallbacksDispatch();
            s3eDeviceTick(Now());
            s3eTimerTick(Now());
            s3eCallbacksDispatch();
            now = Now();
            waited += now - previous;
            previous = now;
            // A "forever" wait ends at the first timer or wake-up.
            if (!Paused() && (ms == kForever || waited >= (uint64)ms))
                break;
        }
        s3eTimerTick(now);
    }
    AutoStop(now, nullptr);
    g.m_LastYieldTime = now;
    return now;
}

void s3eDeviceSleep(uint32 ms)
{
    const uint64 start = Now();
    for (;;) {
        const uint64 elapsed = Now() - start;
        if (elapsed >= ms)
            return;
        s3eDeviceYield_platform((int32)(ms - elapsed));
    }
}
