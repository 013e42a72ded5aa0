// The device module's state block, shared by the device, error and start-up
// code (the error module keeps its slots in the device block).
#ifndef S3E_DEVICE_GLOBALS_INTERNAL_H
#define S3E_DEVICE_GLOBALS_INTERNAL_H

#include "s3eDevice_internal.h"

struct s3eErrorSlot {
    int32 m_Code;
    int32 m_Priority;
};

struct s3eDeviceGlobals {
    uint64 m_LastTickTime;
    int32 m_ErrorLevel;
    uint8 m_ExitCode;
    uint64 m_LastYieldTime;
    int32 m_EnableErrors;
    uint8 m_InternalCallDepth;
    s3eErrorSlot m_Errors[S3E_MODULE_MAX_ERROR_SLOT + 1];
    uint32 m_InitialisedMask;
    uint8 m_PauseRequest;
    uint8 m_QuitRequest;
    uint8 m_HandleCpuExceptions;
    int32 m_AppState;
    uint8 m_ApiTrace;
    uint8 m_Running;
    int32 m_OverrideArch;
    int32 m_OverrideFpu;
    uint8 m_AppVersionMajor;
    uint8 m_AppVersionMinor;
    int64 m_AutoStopTime;   // -1: not armed
};

extern s3eDeviceGlobals g_s3eDeviceGlobals;

#endif
