// Accelerometer front end: filters the back end's raw readings and answers
// the application's queries.
#include "s3eAccelerometer.h"

#include <string.h>

#include "s3eAccelerometer_internal.h"
#include "s3eDevice_internal.h"

namespace {

// State shared by the functions below. The axis values hold filtered output and not raw readings,
// because the filter feeds each result into its next step. The block is cleared with memset, so
// its fields must stay plain data.
struct AccelerometerGlobals {
    int32 x;
    int32 y;
    int32 z;
    bool flipX;
    bool flipY;
    bool flipZ;
    int32 damping;
    int32 scale;
    bool started;
};

AccelerometerGlobals g_Accel;

bool isRunning() {
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_ACCELEROMETER);
}

bool requireRunning() {
    if (isRunning()) {
        return true;
    }
    s3eErrorSet_internal(S3E_MODULE_ACCELEROMETER, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
    return false;
}

// Common path of the three getters. A module that is not initialised records an error and yields
// 0; one that is initialised but not started yields 0 with no error.
int32 value(const int32& axis) {
    if (!requireRunning()) {
        return 0;
    }
    return g_Accel.started ? axis : 0;
}

}  // namespace

// Scaling and mirroring touch just the new reading, since the stored value already went through
// them. With stored 100, value 500, damping 80, scale 50 and no flip, value becomes 250 and the
// result is (8000 + 5000) / 100 = 130.
int32 s3eAccelerometerFilter(int32 stored, int32 value, int32 damping, int32 scale, bool flip) {
    if (scale != 0) {
        value = scale * value / 100;
    }
    if (flip) {
        value = -value;
    }
    return (damping * stored + (100 - damping) * value) / 100;
}

// A factor of 100 would give new readings the weight 0 in the filter and freeze the axis, so 99 is
// the highest result.
int32 s3eAccelerometerClampDamping(int32 damping) {
    if (damping >= 100) {
        IwAssertMsg(S3E, false, ("damping factor is greater than 99%%"));
        return 99;
    }
    if (damping < 0) {
        IwAssertMsg(S3E, false, ("damping factor is less than 0"));
        return 0;
    }
    return damping;
}

void s3eAccelerometerSetDamping_internal(int32 damping) {
    g_Accel.damping = damping;
}

s3eResult s3eAccelerometerInit() {
    s3eInitGlobals(S3E_GLOBALS_ACCELEROMETER, &g_Accel, sizeof g_Accel);
    memset(&g_Accel, 0, sizeof g_Accel);
    g_Accel.flipX = s3eConfigGetBool("AccelFlipX", S3E_FALSE) != 0;
    g_Accel.flipY = s3eConfigGetBool("AccelFlipY", S3E_FALSE) != 0;
    g_Accel.flipZ = s3eConfigGetBool("AccelFlipZ", S3E_FALSE) != 0;
    // The back end may call s3eAccelerometerSetDamping_internal in here, so the fields are cleared
    // before this call and the damping setting is read after it, with the back end's value as the
    // default.
    if (s3eAccelerometerInit_platform() != S3E_RESULT_SUCCESS) {
        memset(&g_Accel, 0, sizeof g_Accel);
        return S3E_RESULT_ERROR;
    }
    g_Accel.damping = s3eAccelerometerClampDamping(s3eConfigGet("AccelDampingFactor", g_Accel.damping));
    g_Accel.scale = s3eConfigGet("AccelScaleFactor", g_Accel.scale);
    IwTrace(ACCELEROMETER, ("damping=%d scaling=%d", g_Accel.damping, g_Accel.scale));
    return S3E_RESULT_SUCCESS;
}

void s3eAccelerometerTerminate() {
    s3eAccelerometerStop_platform();
    s3eAccelerometerTerminate_platform();
    s3eFreeGlobals(S3E_GLOBALS_ACCELEROMETER, &g_Accel, sizeof g_Accel);
}

s3eResult s3eAccelerometerStart() {
    if (!requireRunning()) {
        return S3E_RESULT_ERROR;
    }
    if (g_Accel.started) {
        return S3E_RESULT_SUCCESS;
    }
    IwTrace(ACCELEROMETER, ("Start"));
    // One g downwards: the device lying flat.
    g_Accel.x = 0;
    g_Accel.y = 0;
    g_Accel.z = -1000;
    // The resting values are stored first, so readings that arrive during the start are smoothed
    // from them.
    s3eResult result = s3eAccelerometerStart_platform();
    if (result == S3E_RESULT_SUCCESS) {
        g_Accel.started = true;
    } else {
        IwTrace(ACCELEROMETER, ("failed to start acceleromoter"));
    }
    return result;
}

s3eResult s3eAccelerometerStop() {
    if (!requireRunning()) {
        return S3E_RESULT_ERROR;
    }
    // The axis values stay as they were; value() answers 0 once started is false.
    if (g_Accel.started) {
        s3eAccelerometerStop_platform();
        g_Accel.started = false;
    }
    return S3E_RESULT_SUCCESS;
}

int32 s3eAccelerometerGetX() {
    return value(g_Accel.x);
}

int32 s3eAccelerometerGetY() {
    return value(g_Accel.y);
}

int32 s3eAccelerometerGetZ() {
    return value(g_Accel.z);
}

int32 s3eAccelerometerGetInt(s3eAccelerometerProperty property) {
    // Answered without recording an error when the module is not initialised.
    if (property == S3E_ACCELEROMETER_AVAILABLE) {
        return isRunning() ? 1 : 0;
    }
    return s3eAccelerometerGetInt_platform(property);
}

void s3eAccelerometerSetValues(int32 x, int32 y, int32 z) {
    g_Accel.x = s3eAccelerometerFilter(g_Accel.x, x, g_Accel.damping, g_Accel.scale, g_Accel.flipX);
    g_Accel.y = s3eAccelerometerFilter(g_Accel.y, y, g_Accel.damping, g_Accel.scale, g_Accel.flipY);
    g_Accel.z = s3eAccelerometerFilter(g_Accel.z, z, g_Accel.damping, g_Accel.scale, g_Accel.flipZ);
}

int32 s3eAccelerometerGetError() {
    return s3eErrorGet(S3E_MODULE_ACCELEROMETER);
}

const char* s3eAccelerometerGetErrorString() {
    return s3eErrorGetString(S3E_MODULE_ACCELEROMETER);
}
