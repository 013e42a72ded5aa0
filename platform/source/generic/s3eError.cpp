// Error slots of the modules. Recording only happens while the error-enable
// level is at least 1; it starts at 0 and nothing raises it, so callers see
// 0 from every get-error operation (the engine's file readers rely on it).
#include <stdio.h>

#include "s3eDeviceGlobals_internal.h"

namespace {

// The level is changed by traces of any thread (a callback queued from
// another thread traces), so every change is one atomic step.
int32 LevelAdd(int32 delta)
{
    return __atomic_add_fetch(&g_s3eDeviceGlobals.m_EnableErrors, delta, __ATOMIC_SEQ_CST);
}

int32 Level()
{
    return __atomic_load_n(&g_s3eDeviceGlobals.m_EnableErrors, __ATOMIC_SEQ_CST);
}

s3eErrorSlot* SlotFor(uint32 moduleId)
{
    if (moduleId > S3E_MODULE_MAX_ERROR_SLOT) {
        IwAssertMsg(S3E, false, ("attempt to access error info for unknown deviceid: %u", moduleId));
        return nullptr;
    }
    return &g_s3eDeviceGlobals.m_Errors[moduleId];
}

}

int32 s3eErrorSet_internal(uint32 moduleId, int32 code, int32 priority)
{
    s3eDeviceGlobals& g = g_s3eDeviceGlobals;
    if (Level() < 1)
        return 0;
    LevelAdd(-1);   // nothing below records again
    char text[127];
    snprintf(text, sizeof text, "%d in device %d", code, (int)moduleId);
    if (priority >= 3 - g.m_ErrorLevel) {
        const char* kind = priority == S3E_ERROR_PRI_MINOR ? " (minor)"
                         : priority == S3E_ERROR_PRI_MAJOR ? " *(MAJOR)*" : "";
        IwDebugTraceLinePrintf("ERROR%s: %s", kind, text);
    }
    if (s3eErrorSlot* slot = SlotFor(moduleId)) {
        slot->m_Code = code;
        slot->m_Priority = priority;
    }
    s3eErrorEnable();
    return 0;
}

int32 s3eErrorGet(uint32 moduleId)
{
    s3eErrorSlot* slot = SlotFor(moduleId);
    if (!slot)
        return 0;
    const int32 code = slot->m_Code;
    slot->m_Code = 0;
    return code;
}

int32 s3eErrorPeek(uint32 moduleId, const char** text)
{
    s3eErrorSlot* slot = SlotFor(moduleId);
    if (text)
        *text = "";
    return slot ? slot->m_Code : 0;
}

const char* s3eErrorGetString(uint32)
{
    return "";
}

void s3eErrorDisable()
{
    LevelAdd(-1);
}

void s3eErrorEnable()
{
    const int32 before = Level();
    if (before > 0)
        IwAssertReportUID(S3E, "g->g_EnableErrors <= 0", 0, ("%d", before));
    const int32 after = LevelAdd(1);
    if (after > 1)
        IwAssertReportUID(S3E, "g->g_EnableErrors <= 1", 0, ("%d", after));
}

void s3eInternalCallBegin()
{
    LevelAdd(-1);
    __atomic_add_fetch(&g_s3eDeviceGlobals.m_InternalCallDepth, 1, __ATOMIC_SEQ_CST);
}

void s3eInternalCallEnd()
{
    s3eErrorEnable();
    __atomic_sub_fetch(&g_s3eDeviceGlobals.m_InternalCallDepth, 1, __ATOMIC_SEQ_CST);
}

void s3eErrorSetString(const char*) {}
void s3eErrorSetStringf(const char*, ...) {}

s3eResult s3eErrorInit()
{
    // Shares the device block: s3eInitGlobals leaves it untouched.
    s3eInitGlobals(S3E_GLOBALS_DEVICE, &g_s3eDeviceGlobals, sizeof g_s3eDeviceGlobals);
    g_s3eDeviceGlobals.m_ErrorLevel = 2;
    int32 level = 2;
    if (s3eConfigGetIntS3E("SysTraceError", &level) == S3E_RESULT_SUCCESS)
        g_s3eDeviceGlobals.m_ErrorLevel = level;
    return S3E_RESULT_SUCCESS;
}

void s3eErrorTerminate() {}
