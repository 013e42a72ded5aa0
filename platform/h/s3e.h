// Every module of the flat platform interface.
#ifndef S3E_H
#define S3E_H

#include "s3eTypes.h"
#include "s3eCallbacks.h"
#include "s3eConfig.h"
#include "s3eDebug.h"
#include "s3eDevice.h"
#include "s3eError.h"
#include "s3eOSExec.h"
#include "s3eTimer.h"

// Modules that are built beside the kernel.
#if __has_include("s3eFile.h")
#include "s3eFile.h"
#endif
#if __has_include("s3eKeyboard.h")
#include "s3eKeyboard.h"
#endif
#if __has_include("s3ePointer.h")
#include "s3ePointer.h"
#endif
#if __has_include("s3eSurface.h")
#include "s3eSurface.h"
#endif
#if __has_include("s3eWindow.h")
#include "s3eWindow.h"
#endif
#if __has_include("s3eTextInput.h")
#include "s3eTextInput.h"
#endif
#if __has_include("s3eAudio.h")
#include "s3eAudio.h"
#endif
#if __has_include("s3eAccelerometer.h")
#include "s3eAccelerometer.h"
#endif

#endif
