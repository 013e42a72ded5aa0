// The start-up table: every platform module with its init bit, start and
// stop operations and the phase in which it starts. Entries of a phase start
// in the order of this table; see s3eModuleEntry for the rules.
//
// Start order within the phases:
//   core:     DEVICE, FILE, TIMER, CONFIG
//   settings: device, debug, file, window settings
//   services: CALLBACKS, DEBUG, ERROR
//   (SDL's video starts here)
//   native:   FIREBASE, INAPPREVIEW
//   display:  WINDOW (creation), SURFACE, KEYBOARD, POINTER, ACCELEROMETER, AUDIO,
//             TEXTINPUT, WEBVIEW
// Modules add their own line in its place; entries without an init bit are
// not traced.
#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "s3eFirebase.h"
#include "s3eInAppReview.h"
#include "s3eAccelerometer.h"
#include "s3eAudio.h"
#include "s3eKeyboard.h"
#include "s3ePointer.h"
#include "s3eSurface.h"
#include "s3eTextInput.h"
#include "s3eWebView.h"
#include "s3eWindow_internal.h"

namespace {

s3eResult ReadDeviceSettings()
{
    s3eDeviceReadConfig();
    return S3E_RESULT_SUCCESS;
}

s3eResult ReadDebugSettings()
{
    s3eDebugReadConfig(false);
    return S3E_RESULT_SUCCESS;
}

}

const s3eModuleEntry g_s3eModules[] = {
    // core
    {"DEVICE", S3E_DEVICE_INIT_DEVICE, s3eDeviceInit, nullptr, false, S3E_MODULE_PHASE_CORE},
    {"FILE", S3E_DEVICE_INIT_FILE, s3eFileInit, s3eFileTerminate, false, S3E_MODULE_PHASE_CORE},
    {"TIMER", S3E_DEVICE_INIT_TIMER, s3eTimerInit, s3eTimerTerminate, false, S3E_MODULE_PHASE_CORE},
    {"CONFIG", S3E_DEVICE_INIT_CONFIG, s3eConfigInit, s3eConfigTerminate, false, S3E_MODULE_PHASE_CORE},
    // settings
    {"DEVICE", 0, ReadDeviceSettings, nullptr, true, S3E_MODULE_PHASE_SETTINGS},
    {"DEBUG", 0, ReadDebugSettings, nullptr, true, S3E_MODULE_PHASE_SETTINGS},
    {"FILE", 0, [] { s3eFileReadConfig(); return S3E_RESULT_SUCCESS; }, nullptr, true, S3E_MODULE_PHASE_SETTINGS},
    {"WINDOW", 0, [] { s3eWindowReadConfig(); return S3E_RESULT_SUCCESS; }, nullptr, true, S3E_MODULE_PHASE_SETTINGS},
    // services
    {"CALLBACKS", S3E_DEVICE_INIT_CALLBACKS, s3eCallbacksInit, s3eCallbacksTerminate, false, S3E_MODULE_PHASE_SERVICES},
    {"DEBUG", S3E_DEVICE_INIT_DEBUG, s3eDebugInit, s3eDebugTerminate, false, S3E_MODULE_PHASE_SERVICES},
    {"ERROR", S3E_DEVICE_INIT_ERROR, s3eErrorInit, s3eErrorTerminate, false, S3E_MODULE_PHASE_SERVICES},
    // native
    {"FIREBASE", 0, [] { s3eFirebaseInit(); return S3E_RESULT_SUCCESS; }, nullptr, true, S3E_MODULE_PHASE_NATIVE},
    {"INAPPREVIEW", 0, [] { s3eInAppReviewInit(); return S3E_RESULT_SUCCESS; }, nullptr, true, S3E_MODULE_PHASE_NATIVE},
    // display
    {"WINDOW", 0, s3eWindowStartUp, nullptr, false, S3E_MODULE_PHASE_DISPLAY},
    {"SURFACE", S3E_DEVICE_INIT_SURFACE, s3eSurfaceInit, s3eSurfaceTerminate, false, S3E_MODULE_PHASE_DISPLAY},
    {"KEYBOARD", S3E_DEVICE_INIT_KEYBOARD, s3eKeyboardInit, s3eKeyboardTerminate, true, S3E_MODULE_PHASE_DISPLAY},
    {"POINTER", S3E_DEVICE_INIT_POINTER, s3ePointerInit, s3ePointerTerminate, true, S3E_MODULE_PHASE_DISPLAY},
    {"ACCELEROMETER", S3E_DEVICE_INIT_ACCELEROMETER, s3eAccelerometerInit, s3eAccelerometerTerminate, true, S3E_MODULE_PHASE_DISPLAY},
    {"AUDIO", S3E_DEVICE_INIT_AUDIO, s3eAudioInit, s3eAudioTerminate, true, S3E_MODULE_PHASE_DISPLAY},
    {"TEXTINPUT", 0, s3eTextInputInit, s3eTextInputTerminate, true, S3E_MODULE_PHASE_DISPLAY},
    {"WEBVIEW", 0, s3eWebViewInit, s3eWebViewTerminate, true, S3E_MODULE_PHASE_DISPLAY},
};

const int g_s3eModuleCount = (int)(sizeof g_s3eModules / sizeof g_s3eModules[0]);
