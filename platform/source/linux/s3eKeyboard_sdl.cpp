// Keyboard back end: SDL scancodes to key codes, default abstract keys.
#include "s3eDevice_internal.h"
#include "s3eKeyboard_internal.h"

// Turns SDL key events into key state changes. Initialising registers s3eKeyboardHandleSDLEvent
// with the device layer; it passes key presses and releases to HandleSDLKeyEvent, which translates
// the scancode with SDL_to_S3E_key and reports the result through s3eKeyboardSetKeyState.
// Throughout, s3eKeyFirst stands for "no such key". A few keys also act as soft keys, change the
// volume or request quitting.
s3eResult s3eKeyboardInit_platform() {
    s3eDeviceRegisterSDLEventHandler(30, s3eKeyboardHandleSDLEvent);
    return S3E_RESULT_SUCCESS;
}

// Must name the same function that s3eKeyboardInit_platform registered, as that is what identifies
// the handler.
void s3eKeyboardTerminate_platform() {
    s3eDeviceUnregisterSDLEventHandler(s3eKeyboardHandleSDLEvent);
}

s3eResult s3eKeyboardGetDisplayName_platform(char* buffer, s3eKey key, bool terminate) {
    return s3eKeyboardGetDisplayName_generic(buffer, key, terminate);
}

s3eKey s3eKeyboardGetDefaultAbstractKeysMapping(s3eKey abstractKey) {
    // Indexed by distance from s3eKeyAbsGameA: offset 0 gives s3eKey1, offset 4 s3eKeyUp. The
    // order must follow the abstract key constants up to s3eKeyAbsBSK, or keys map to the wrong
    // default.
    static const s3eKey kDefaults[] = {
        s3eKey1,    s3eKey2,  s3eKey3,   s3eKey4,  s3eKeyUp,  s3eKeyDown,
        s3eKeyLeft, s3eKeyRight, s3eKeyOk, s3eKeyRSK, s3eKeyLSK,
    };
    if (abstractKey < s3eKeyAbsGameA || abstractKey > s3eKeyAbsBSK) {
        return s3eKeyFirst;
    }
    return kDefaults[abstractKey - s3eKeyAbsGameA];
}

// Takes character codes, and only digits are known: '7' is 55, less 48 for '0' leaves 7, giving
// s3eKey0 + 7.
s3eKey s3eKeyboardNativeKeyTos3eKey(int32 nativeKey) {
    return nativeKey >= '0' && nativeKey <= '9' ? s3eKey(s3eKey0 + (nativeKey - '0')) : s3eKeyFirst;
}

int32 s3eKeyboardIsKeySupported(s3eKey) {
    return 1;
}

// Scancodes name a key's place, not its letter: the key marked A on a French keyboard arrives as
// SDL_SCANCODE_Q and gives the key code for Q.
s3eKey SDL_to_S3E_key(SDL_Scancode scancode) {
    int s = scancode;
    // The ranges need both sets of constants to run without gaps. SDL_SCANCODE_C is 6 and
    // SDL_SCANCODE_A is 4, so C becomes s3eKeyA + 2.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return s3eKey(s3eKeyA + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return s3eKey(s3eKey1 + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10) return s3eKey(s3eKeyF1 + (s - SDL_SCANCODE_F1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return s3eKey(s3eKeyNumPad1 + (s - SDL_SCANCODE_KP_1));
    switch (scancode) {
    // SDL numbers 0 after 9, outside the range above, so it needs its own case; the keypad's 0 is
    // the same.
    case SDL_SCANCODE_0: return s3eKey0;
    case SDL_SCANCODE_RETURN: return s3eKeyEnter;
    case SDL_SCANCODE_ESCAPE: return s3eKeyEsc;
    case SDL_SCANCODE_BACKSPACE: return s3eKeyBackspace;
    case SDL_SCANCODE_TAB: return s3eKeyTab;
    case SDL_SCANCODE_SPACE: return s3eKeySpace;
    case SDL_SCANCODE_MINUS: return s3eKeyMinus;
    case SDL_SCANCODE_EQUALS: return s3eKeyEquals;
    case SDL_SCANCODE_LEFTBRACKET: return s3eKeyLeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return s3eKeyRightBracket;
    case SDL_SCANCODE_BACKSLASH: return s3eKeyBackSlash;
    case SDL_SCANCODE_SEMICOLON: return s3eKeySemicolon;
    case SDL_SCANCODE_APOSTROPHE: return s3eKeyApostrophe;
    case SDL_SCANCODE_GRAVE: return s3eKeyBacktick;
    case SDL_SCANCODE_COMMA: return s3eKeyComma;
    case SDL_SCANCODE_PERIOD: return s3eKeyPeriod;
    case SDL_SCANCODE_SLASH: return s3eKeySlash;
    case SDL_SCANCODE_PAUSE: return s3eKeyPause;
    case SDL_SCANCODE_HOME: return s3eKeyHome;
    case SDL_SCANCODE_PAGEUP: return s3eKeyPageUp;
    case SDL_SCANCODE_DELETE: return s3eKeyDelete;
    case SDL_SCANCODE_END: return s3eKeyEnd;
    case SDL_SCANCODE_PAGEDOWN: return s3eKeyPageDown;
    case SDL_SCANCODE_RIGHT: return s3eKeyRight;
    case SDL_SCANCODE_LEFT: return s3eKeyLeft;
    case SDL_SCANCODE_DOWN: return s3eKeyDown;
    case SDL_SCANCODE_UP: return s3eKeyUp;
    case SDL_SCANCODE_NUMLOCKCLEAR: return s3eKeyNumLock;
    case SDL_SCANCODE_KP_MULTIPLY: return s3eKeyStar;
    case SDL_SCANCODE_KP_MINUS: return s3eKeyNumPadMinus;
    case SDL_SCANCODE_KP_PLUS: return s3eKeyNumPadPlus;
    case SDL_SCANCODE_KP_ENTER: return s3eKeyNumPadEnter;
    case SDL_SCANCODE_KP_0: return s3eKeyNumPad0;
    case SDL_SCANCODE_KP_HASH: return s3eKeyHash;
    case SDL_SCANCODE_LCTRL: return s3eKeyControl;
    case SDL_SCANCODE_LSHIFT: return s3eKeyShift;
    case SDL_SCANCODE_LALT: return s3eKeyAlt;
    case SDL_SCANCODE_LGUI: return s3eKeyLeftCommand;
    case SDL_SCANCODE_RCTRL: return s3eKeyRightControl;
    case SDL_SCANCODE_RSHIFT: return s3eKeyRightShift;
    case SDL_SCANCODE_RALT: return s3eKeyRightAlt;
    case SDL_SCANCODE_RGUI: return s3eKeyRightCommand;
    // Shares a key code with the right Alt key, so releasing either one reports it as up.
    case SDL_SCANCODE_MODE: return s3eKeyRightAlt;
    case SDL_SCANCODE_AC_BACK: return s3eKeyBack;
    default:
        // Keys without a counterpart end here, such as F11 and F12.
        return s3eKeyFirst;
    }
}

void HandleSDLKeyEvent(const SDL_KeyboardEvent& event, bool pressed) {
    SDL_Scancode scancode = event.keysym.scancode;
    s3eKey key = SDL_to_S3E_key(scancode);
    if (key != s3eKeyFirst) {
        s3eKeyboardSetKeyState(key, pressed ? 1 : 0);
    } else {
        // Does not return: SDL_SCANCODE_POWER has no key code either, yet must still reach the
        // quit request below.
        IwTrace(KEYBOARD, ("got unmapped SDL key: %u", unsigned(scancode)));
    }
    // F1, F2 and F3 double as the soft keys.
    if (scancode == SDL_SCANCODE_F1) {
        // Sent in addition to the key's own code, on press and release alike, so F1 sets both
        // s3eKeyF1 and s3eKeyLSK.
        s3eKeyboardSetKeyState(s3eKeyLSK, pressed ? 1 : 0);
    } else if (scancode == SDL_SCANCODE_F2) {
        s3eKeyboardSetKeyState(s3eKeyOk, pressed ? 1 : 0);
    } else if (scancode == SDL_SCANCODE_F3) {
        s3eKeyboardSetKeyState(s3eKeyRSK, pressed ? 1 : 0);
    }
    // Presses only, otherwise one keystroke would change the volume twice. SDL repeats key-down
    // events while a key is held, so holding it keeps stepping.
    if (pressed) {
        if (scancode == SDL_SCANCODE_KP_MINUS) {
            s3eDeviceVolumeChange(0);
        } else if (scancode == SDL_SCANCODE_KP_PLUS) {
            s3eDeviceVolumeChange(1);
        } else if (scancode == SDL_SCANCODE_POWER) {
            s3eDeviceRequestQuit();
        }
    }
}

bool s3eKeyboardHandleSDLEvent(const SDL_Event* event) {
    if (event->type == SDL_KEYDOWN || event->type == SDL_KEYUP) {
        HandleSDLKeyEvent(event->key, event->type == SDL_KEYDOWN);
        // True for unmapped keys as well: the result tells whether this was a key event, not
        // whether it had an effect.
        return true;
    }
    return false;
}
