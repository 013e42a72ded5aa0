// Accelerometer back end on SDL's sensors. A desktop usually has none; the
// module then does not start. Readings are taken at the start of each event
// pump, at most twenty a second.
#include <SDL.h>

#include "s3eAccelerometer_internal.h"
#include "s3eDevice_internal.h"

namespace {

// Also sets the rate that s3eAccelerometerGetInt_platform reports: 1000 / 50 = 20 readings a
// second.
constexpr uint64 kReadingIntervalMs = 50;

// Non-null exactly while the pump hook is registered and the sensor subsystem is held;
// s3eAccelerometerTerminate_platform relies on this to release all three.
SDL_Sensor* g_Sensor = nullptr;
bool g_Active = false;
uint64 g_LastReading = 0;

// Stays registered from init to terminate. Start and stop only flip g_Active, so a stopped module
// costs one test per pump.
void readSensor() {
    if (!g_Active || !g_Sensor) {
        return;
    }
    uint64 now = uint64(s3eTimerGetMs_internal());
    // After a reading at 1000 ms, a pump at 1049 returns here and one at 1050 reads again.
    if (now - g_LastReading < kReadingIntervalMs) {
        return;
    }
    g_LastReading = now;
    SDL_SensorUpdate();
    float data[3] = {0, 0, 0};
    // The casts drop the fraction towards zero: 4.9 m/s² on an axis becomes 499, and -4.9 becomes
    // -499.
    if (SDL_SensorGetData(g_Sensor, data, 3) == 0) {
        // SDL reports m/s²; the module counts thousandths of g.
        s3eAccelerometerSetValues(int32(data[0] / SDL_STANDARD_GRAVITY * 1000.0f),
                                  int32(data[1] / SDL_STANDARD_GRAVITY * 1000.0f),
                                  int32(data[2] / SDL_STANDARD_GRAVITY * 1000.0f));
    }
}

}  // namespace

s3eResult s3eAccelerometerInit_platform() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        return S3E_RESULT_ERROR;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            g_Sensor = SDL_SensorOpen(i);
            break;
        }
    }
    if (!g_Sensor) {
        IwTrace(ACCELEROMETER, ("no accelerometer"));
        // Terminate does nothing without a sensor, so the subsystem has to be given back here.
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
        return S3E_RESULT_ERROR;
    }
    s3eAccelerometerSetDamping_internal(20);
    s3eDeviceRegisterPumpHook(readSensor);
    return S3E_RESULT_SUCCESS;
}

void s3eAccelerometerTerminate_platform() {
    if (g_Sensor) {
        // Unhooked before the close, so that no pump reads a closed sensor.
        s3eDeviceUnregisterPumpHook(readSensor);
        SDL_SensorClose(g_Sensor);
        g_Sensor = nullptr;
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
}

s3eResult s3eAccelerometerStart_platform() {
    g_Active = g_Sensor != nullptr;
    return g_Active ? S3E_RESULT_SUCCESS : S3E_RESULT_ERROR;
}

void s3eAccelerometerStop_platform() {
    g_Active = false;
}

int32 s3eAccelerometerGetInt_platform(int32 property) {
    switch (property) {
    case S3E_ACCELEROMETER_ACTIVE: return g_Active ? 1 : 0;
    case S3E_ACCELEROMETER_READINGS_PER_SECOND: return int32(1000 / kReadingIntervalMs);
    default:
        s3eErrorSet_internal(S3E_MODULE_ACCELEROMETER, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return -1;
    }
}
