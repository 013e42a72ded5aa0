// Accelerometer: the device's acceleration on three axes in thousandths of
// g, smoothed ("AccelDampingFactor"), scaled ("AccelScaleFactor") and
// mirrored ("AccelFlipX/Y/Z") by settings. Without a sensor the module does
// not start.
#ifndef S3E_ACCELEROMETER_H
#define S3E_ACCELEROMETER_H

#include "s3eTypes.h"

typedef enum s3eAccelerometerProperty {
    S3E_ACCELEROMETER_AVAILABLE = 0,
    S3E_ACCELEROMETER_ACTIVE = 2,
    S3E_ACCELEROMETER_READINGS_PER_SECOND = 3
} s3eAccelerometerProperty;

s3eResult s3eAccelerometerInit();
void s3eAccelerometerTerminate();
s3eResult s3eAccelerometerStart();
s3eResult s3eAccelerometerStop();
int32 s3eAccelerometerGetX();
int32 s3eAccelerometerGetY();
int32 s3eAccelerometerGetZ();
int32 s3eAccelerometerGetInt(s3eAccelerometerProperty property);
// A raw reading from the back end (any thread), in thousandths of g.
void s3eAccelerometerSetValues(int32 x, int32 y, int32 z);

int32 s3eAccelerometerGetError();
const char* s3eAccelerometerGetErrorString();

#endif
