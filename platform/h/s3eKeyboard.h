// Keyboard: the state of every key in the platform's own key numbering,
// key events for registered callbacks, abstract game keys mapped onto
// physical keys by the configuration, and display names of keys.
//
// Key states: bit 1 down, 2 went down since the last update (pressed),
// 4 went up since the last update (released).
#ifndef S3E_KEYBOARD_H
#define S3E_KEYBOARD_H

#include <SDL.h>

#include "s3eTypes.h"

typedef enum s3eKey {
    s3eKeyFirst = 0,
    s3eKeyEsc = 1,
    s3eKeyTab = 2,
    s3eKeyBackspace = 3,
    s3eKeyEnter = 4,
    s3eKeyShift = 5,
    s3eKeyControl = 6,
    s3eKeyReserved = 7,
    s3eKeySpace = 8,
    s3eKeyLeft = 9,
    s3eKeyUp = 10,
    s3eKeyRight = 11,
    s3eKeyDown = 12,
    s3eKey0 = 13, s3eKey1, s3eKey2, s3eKey3, s3eKey4, s3eKey5, s3eKey6, s3eKey7, s3eKey8, s3eKey9,
    s3eKeyA = 23, s3eKeyB, s3eKeyC, s3eKeyD, s3eKeyE, s3eKeyF, s3eKeyG, s3eKeyH, s3eKeyI, s3eKeyJ,
    s3eKeyK, s3eKeyL, s3eKeyM, s3eKeyN, s3eKeyO, s3eKeyP, s3eKeyQ, s3eKeyR, s3eKeyS, s3eKeyT,
    s3eKeyU, s3eKeyV, s3eKeyW, s3eKeyX, s3eKeyY, s3eKeyZ,
    s3eKeyF1 = 49, s3eKeyF2, s3eKeyF3, s3eKeyF4, s3eKeyF5, s3eKeyF6, s3eKeyF7, s3eKeyF8, s3eKeyF9,
    s3eKeyF10 = 58,
    s3eKeyNumPad0 = 59, s3eKeyNumPad1, s3eKeyNumPad2, s3eKeyNumPad3, s3eKeyNumPad4, s3eKeyNumPad5,
    s3eKeyNumPad6, s3eKeyNumPad7, s3eKeyNumPad8, s3eKeyNumPad9,
    s3eKeyNumPadPlus = 69,
    s3eKeyNumPadMinus = 70,
    s3eKeyNumPadEnter = 71,
    s3eKeyRSK = 72,
    s3eKeyLSK = 73,
    s3eKeyLS = 74,
    s3eKeyRS = 75,
    s3eKeyHash = 76,
    s3eKeyStar = 77,
    s3eKeyOk = 78,
    s3eKeyCLR = 79,
    s3eKeyVolUp = 80,
    s3eKeyVolDown = 81,
    s3eKeyCamera = 82,
    s3eKeyMic = 83,
    s3eKeyFn = 84,
    s3eKeySym = 85,
    s3eKeyAccept = 86,
    s3eKeyEnd = 87,
    s3eKeyHomePage = 88,
    s3eKeyButton1 = 89, s3eKeyButton2, s3eKeyButton3, s3eKeyButton4, s3eKeyButton5, s3eKeyButton6,
    s3eKeyButton7, s3eKeyButton8,
    s3eKeyF11 = 97,
    s3eKeyF12 = 98,
    s3eKeyAlt = 99,
    s3eKeyRightControl = 100,
    s3eKeyRightAlt = 101,
    s3eKeyRightShift = 102,
    s3eKeyBacktick = 103,
    s3eKeyComma = 104,
    s3eKeyPeriod = 105,
    s3eKeySlash = 106,
    s3eKeyBackSlash = 107,
    s3eKeySemicolon = 108,
    s3eKeyApostrophe = 109,
    s3eKeyLeftBracket = 110,
    s3eKeyRightBracket = 111,
    s3eKeyEquals = 112,
    s3eKeyMinus = 113,
    s3eKeyCapsLock = 114,
    s3eKeyNumPadPeriod = 115,
    s3eKeyNumPadSlash = 116,
    s3eKeyNumLock = 117,
    s3eKeyInsert = 118,
    s3eKeyHome = 119,
    s3eKeyPageUp = 120,
    s3eKeyPageDown = 121,
    s3eKeyKbEnd = 122,
    s3eKeyDelete = 123,
    s3eKeyPause = 124,
    s3eKeyAt = 125,
    s3eKeyBack = 126,
    s3eKeyMenu = 127,
    s3eKeySearch = 128,
    s3eKeyPrintScreen = 131,
    s3eKeyScrollLock = 132,
    // Abstract game keys, mapped onto physical keys by "KeyAbs..." settings.
    s3eKeyAbsGameA = 200,
    s3eKeyAbsGameB = 201,
    s3eKeyAbsGameC = 202,
    s3eKeyAbsGameD = 203,
    s3eKeyAbsUp = 204,
    s3eKeyAbsDown = 205,
    s3eKeyAbsLeft = 206,
    s3eKeyAbsRight = 207,
    s3eKeyAbsOk = 208,
    s3eKeyAbsASK = 209,
    s3eKeyAbsBSK = 210,
    s3eKeyLeftWindows = 211,
    s3eKeyRightWindows = 212,
    s3eKeyLeftCommand = 219,
    s3eKeyRightCommand = 220,
    s3eKeyCount = 221
} s3eKey;

#define S3E_KEY_STATE_DOWN 1
#define S3E_KEY_STATE_PRESSED 2
#define S3E_KEY_STATE_RELEASED 4
#define S3E_KEY_STATE_UP 0

// Data of notification 0 of module 13.
struct s3eKeyboardEvent {
    int32 m_Key;       // s3eKey
    int32 m_Pressed;   // 1 down, 0 up
};

typedef enum s3eKeyboardCallback {
    S3E_KEYBOARD_KEY_EVENT = 0,
    S3E_KEYBOARD_CALLBACK_MAX = 1
} s3eKeyboardCallback;

s3eResult s3eKeyboardInit();
void s3eKeyboardTerminate();

// Starts a new frame: copies the live states into the frame states. 1 when
// the module is not started.
s3eResult s3eKeyboardUpdate();
// Frame state; for an abstract key the or of its physical keys' states.
int32 s3eKeyboardGetState(s3eKey key);
// Live state (changed by events as they arrive).
int32 s3eKeyboardGetKeyState(s3eKey key);
// Applies one key event (pressed 1 down, 0 up).
int32 s3eKeyboardSetKeyState(s3eKey key, int32 pressed);
// The lowest key below 200 pressed this frame, else 0.
s3eKey s3eKeyboardAnyKey();
// With `release`, keys still down get key-up events first; then all states
// are zeroed.
void s3eKeyboardClear(bool release);
void s3eKeyboardClearState();

// The character of a key, else -1.
int32 s3eKeyToChar(s3eKey key);
// Writes the key's display name (at most 12 characters) into `buffer`,
// with a terminating zero when `terminate`.
s3eResult s3eKeyboardGetDisplayName(char* buffer, s3eKey key, bool terminate);
s3eResult s3eKeyboardGetDisplayName_generic(char* buffer, s3eKey key, bool terminate);

bool s3eKeyboardIsAbstractKey(s3eKey key);
bool s3eKeyboardIsValidKey(s3eKey key);
// "KeyAbsGameA" ... for the abstract keys, null for others.
const char* s3eKeyboardGetIcfNameForAbsKey(s3eKey abstractKey);
s3eKey s3eKeyboardGetAbstractGameKeyMapping(s3eKey abstractKey);
// The key of a native key code: the characters "0" to "9" (48 to 57) give
// s3eKey0 to s3eKey9, everything else s3eKeyFirst (0).
s3eKey s3eKeyboardNativeKeyTos3eKey(int32 nativeKey);
// Every key can be pressed on a desktop keyboard: 1.
int32 s3eKeyboardIsKeySupported(s3eKey key);
void s3eKeyboardAddAbstractKeyMapping(s3eKey abstractKey, s3eKey physicalKey);
void s3eKeyboardReadAbstractMapFromConfig(s3eKey abstractKey);
void s3eKeyboardInitialiseAbstractKeysMapping();
// The key of a configuration key name ("Esc", "F10", "NumPad3", "A", ...);
// 0 for unknown names.
s3eKey s3eKeyboardCodeFromKeyMappingName(const char* name);

s3eResult s3eKeyboardRegister(s3eKeyboardCallback notification, s3eCallback callback, void* userData);
s3eResult s3eKeyboardUnRegister(s3eKeyboardCallback notification, s3eCallback callback);

int32 s3eKeyboardGetError();
const char* s3eKeyboardGetErrorString();

// Translates an SDL key event (that the text input did not take).
void HandleSDLKeyEvent(const SDL_KeyboardEvent& event, bool pressed);

#endif
