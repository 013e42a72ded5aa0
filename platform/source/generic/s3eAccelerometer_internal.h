// Accelerometer back end (source/linux) and the filter step.
#ifndef S3E_ACCELEROMETER_INTERNAL_H
#define S3E_ACCELEROMETER_INTERNAL_H

#include "s3eAccelerometer.h"

// 1 when there is no sensor.
s3eResult s3eAccelerometerInit_platform();
void s3eAccelerometerTerminate_platform();
s3eResult s3eAccelerometerStart_platform();
void s3eAccelerometerStop_platform();
int32 s3eAccelerometerGetInt_platform(int32 property);
// The back end's damping factor (percent), before the setting applies.
void s3eAccelerometerSetDamping_internal(int32 damping);

// One axis of one reading: scaled (scale percent, 0 none), mirrored, then
// smoothed with the previous value (damping percent).
int32 s3eAccelerometerFilter(int32 stored, int32 value, int32 damping, int32 scale, bool flip);
// "AccelDampingFactor" limited to 0 ... 99 (with an assertion outside).
int32 s3eAccelerometerClampDamping(int32 damping);

#endif
