// Keyboard module: live and frame key states, key events, abstract game
// key mapping and key names.
#include "s3eKeyboard.h"

#include <stdio.h>
#include <string.h>

#include "s3eDevice_internal.h"
#include "s3eKeyboard_internal.h"

namespace {

constexpr int32 kMaxKey = 220;
constexpr int32 kMappingSlots = 16;

struct AbstractKeyMapping {
    int32 abstractKey;
    int32 physicalKey;
};

struct KeyboardGlobals {
    uint8 live[s3eKeyCount];
    uint8 frame[s3eKeyCount];
    AbstractKeyMapping mapping[kMappingSlots];
};

KeyboardGlobals g_Keyboard;

const char* const kAbstractKeyNames[] = {
    "KeyAbsGameA", "KeyAbsGameB", "KeyAbsGameC", "KeyAbsGameD", "KeyAbsUp", "KeyAbsDown",
    "KeyAbsLeft",  "KeyAbsRight", "KeyAbsOk",    "KeyAbsASK",   "KeyAbsBSK",
};

bool isStarted() {
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_KEYBOARD);
}

bool inRange(int32 key) {
    return key >= 0 && key <= kMaxKey;
}

void queueKeyEvent(int32 key, int32 pressed) {
    s3eKeyboardEvent event = {key, pressed};
    s3eCallbacksEnqueue(S3E_MODULE_KEYBOARD, S3E_KEYBOARD_KEY_EVENT, &event, sizeof event, nullptr, S3E_FALSE,
                        nullptr, nullptr);
}

// Display names of the keys not built from a prefix and a number.
const char* namedKey(int32 key) {
    switch (key) {
    case 1: return "Esc";
    case 2: return "Tab";
    case 3: return "Bspc";
    case 4: return "CR";
    case 5: return "Shift";
    case 6: return "Ctrl";
    case 8: return "Spc";
    case 9: return "Left";
    case 10: return "Up";
    case 11: return "Right";
    case 12: return "Down";
    case 69: return "NPPlus";
    case 70: return "NPMin";
    case 71: return "NUMPCR";
    case 72: return "RSK";
    case 73: return "LSK";
    case 74: return "LS";
    case 75: return "RS";
    case 76: return "#";
    case 77: return "*";
    case 78: return "Ok";
    case 79: return "Clr";
    case 80: return "VolUp";
    case 81: return "VolDwn";
    case 82: return "Cam";
    case 83: return "Mic";
    case 84: return "Fn";
    case 85: return "Sym";
    case 86: return "Accept";
    case 87: return "End";
    case 88: return "HomePage";
    case 99: return "Alt";
    case 100: return "R Ctrl";
    case 101: return "R Alt";
    case 102: return "R Shift";
    case 103: return "Backtick";
    case 104: return "Comma";
    case 105: return "Period";
    case 106: return "Slash";
    case 107: return "Back Slash";
    case 108: return ";";
    case 109: return "'";
    case 110: return "L Brkt";
    case 111: return "R Brkt";
    case 112: return "Equals";
    case 113: return "Minus";
    case 114: return "Caps Lock";
    case 115: return "NP Period";
    case 116: return "NP Slash";
    case 117: return "Num Lock";
    case 118: return "Insert";
    case 119: return "Home";
    case 120: return "Page Up";
    case 121: return "Page Down";
    case 122: return "End";
    case 123: return "Delete";
    case 124: return "Pause";
    case 125: return "@";
    case 126: return "Back";
    case 127: return "Menu";
    case 128: return "Search";
    case 131: return "Print Screen";
    case 132: return "Scroll Lock";
    case 211: return "L Windows";
    case 212: return "R Windows";
    case 213: return "L \\";
    default: return "###";
    }
}

// Named keys of the configuration, each with its code.
struct KeyName {
    const char* name;
    int32 key;
};
const KeyName kConfigKeyNames[] = {
    {"Esc", 1},         {"Tab", 2},          {"Backspace", 3},    {"Enter", 4},    {"Shift", 5},
    {"Control", 6},     {"Space", 8},        {"Left", 9},         {"Up", 10},      {"Right", 11},
    {"Down", 12},       {"NumPadPlus", 69},  {"NumPadMinus", 70}, {"NumPadEnter", 71}, {"RSK", 72},
    {"LSK", 73},        {"LS", 74},          {"RS", 75},          {"Hash", 76},    {"Star", 77},
    {"At", 125},        {"Ok", 78},          {"CLR", 79},         {"VolUp", 80},   {"VolDown", 81},
    {"Camera", 82},     {"Mic", 83},         {"Fn", 84},          {"Sym", 85},     {"Accept", 86},
    {"End", 87},        {"HomePage", 88},    {"Home", 119},       {"Back", 126},   {"Menu", 127},
    {"Search", 128},
};

// Digit `d` (as a character) in 1 ... 9, or -1.
int32 digit1to9(char c) {
    return c >= '1' && c <= '9' ? c - '0' : -1;
}

// A numbered name: `prefix` then "1".."9" (or with `twoDigits` "01".."09").
int32 numberedName(const char* text, size_t length, const char* prefix, size_t prefixLength) {
    if (strncmp(text, prefix, prefixLength) != 0) {
        return -1;
    }
    if (length == prefixLength + 1) {
        return digit1to9(text[prefixLength]);
    }
    if (length == prefixLength + 2 && text[prefixLength] == '0') {
        return digit1to9(text[prefixLength + 1]);
    }
    return -1;
}

}  // namespace

// ---- Start and stop ----

s3eResult s3eKeyboardInit() {
    s3eInitGlobals(S3E_GLOBALS_KEYBOARD, &g_Keyboard, sizeof g_Keyboard);
    memset(&g_Keyboard, 0, sizeof g_Keyboard);
    s3eResult result = s3eKeyboardInit_platform();
    if (result == S3E_RESULT_SUCCESS) {
        s3eKeyboardInitialiseAbstractKeysMapping();
    }
    return result;
}

void s3eKeyboardTerminate() {
    s3eKeyboardTerminate_platform();
    s3eFreeGlobals(S3E_GLOBALS_KEYBOARD, &g_Keyboard, sizeof g_Keyboard);
}

// ---- Frames and states ----

s3eResult s3eKeyboardUpdate() {
    if (!isStarted()) {
        return S3E_RESULT_ERROR;
    }
    uint64 now = uint64(s3eTimerGetMs_internal());
    s3eDeviceTick(now);
    s3eDeviceYield_platform(0);
    for (int32 key = 0; key < s3eKeyCount; ++key) {
        g_Keyboard.frame[key] = g_Keyboard.live[key];
        g_Keyboard.live[key] &= S3E_KEY_STATE_DOWN;
    }
    return S3E_RESULT_SUCCESS;
}

static int32 readState(const uint8* table, s3eKey key) {
    if (!isStarted()) {
        s3eErrorSet_internal(S3E_MODULE_KEYBOARD, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return 0;
    }
    if (!inRange(key)) {
        s3eErrorSet_internal(S3E_MODULE_KEYBOARD, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return 0;
    }
    if (!s3eKeyboardIsAbstractKey(key)) {
        return table[key];
    }
    // Abstract keys have no state of their own.
    int32 state = 0;
    for (const AbstractKeyMapping& m : g_Keyboard.mapping) {
        if (m.abstractKey == key && inRange(m.physicalKey)) {
            state |= table[m.physicalKey];
        }
    }
    return state;
}

int32 s3eKeyboardGetState(s3eKey key) {
    return readState(g_Keyboard.frame, key);
}

int32 s3eKeyboardGetKeyState(s3eKey key) {
    return readState(g_Keyboard.live, key);
}

int32 s3eKeyboardSetKeyState(s3eKey key, int32 pressed) {
    if (!isStarted()) {
        return 0;
    }
    if (key < 1 || key > kMaxKey) {
        IwTrace(KEYBOARD, ("warning: got key event (%d) out of range [%d-%d]", key, 1, kMaxKey));
        return 0;
    }
    // An abstract key without a physical key has no name: nothing is written.
    char name[16] = "";
    s3eKeyboardGetDisplayName(name, key, true);
    IwTrace(KEYBOARD_VERBOSE, ("Key Event: key #%d, %s %s", key, name, pressed ? "down" : "up"));
    uint8& state = g_Keyboard.live[key];
    if (pressed) {
        if (state & S3E_KEY_STATE_DOWN) {
            IwTrace(KEYBOARD_VERBOSE, ("Got multiple down event for key %s", name));
            return 0;
        }
        state |= S3E_KEY_STATE_DOWN | S3E_KEY_STATE_PRESSED;
    } else {
        if (!(state & S3E_KEY_STATE_DOWN)) {
            IwTrace(KEYBOARD_VERBOSE, ("Got lone up event for key %s", name));
            return 0;
        }
        state = uint8((state & ~S3E_KEY_STATE_DOWN) | S3E_KEY_STATE_RELEASED);
        if (key == s3eKeyVolDown) {
            s3eDeviceVolumeChange(0);
        } else if (key == s3eKeyVolUp) {
            s3eDeviceVolumeChange(1);
        }
    }
    queueKeyEvent(key, pressed ? 1 : 0);
    for (const AbstractKeyMapping& m : g_Keyboard.mapping) {
        if (m.physicalKey == key && m.abstractKey != 0) {
            IwTrace(KEYBOARD_VERBOSE, ("Mapping key #%d(%s) to abstract key s3eKey%s", key, name,
                                       s3eKeyboardGetIcfNameForAbsKey(s3eKey(m.abstractKey))));
            queueKeyEvent(m.abstractKey, pressed ? 1 : 0);
        }
    }
    return 0;
}

s3eKey s3eKeyboardAnyKey() {
    bool started = isStarted();
    for (int32 key = 0; key < 200; ++key) {
        if (!started) {
            s3eErrorSet_internal(S3E_MODULE_KEYBOARD, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
            continue;
        }
        if (g_Keyboard.frame[key] & S3E_KEY_STATE_PRESSED) {
            return s3eKey(key);
        }
    }
    return s3eKeyFirst;
}

void s3eKeyboardClear(bool release) {
    IwTrace(KEYBOARD_VERBOSE, ("s3eKeyboardClear"));
    if (!isStarted()) {
        s3eErrorSet_internal(S3E_MODULE_KEYBOARD, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return;
    }
    if (release) {
        for (int32 key = 0; key < 200; ++key) {
            if (g_Keyboard.frame[key] & S3E_KEY_STATE_DOWN) {
                s3eKeyboardSetKeyState(s3eKey(key), 0);
            }
        }
    }
    memset(g_Keyboard.live, 0, sizeof g_Keyboard.live);
    memset(g_Keyboard.frame, 0, sizeof g_Keyboard.frame);
}

void s3eKeyboardClearState() {
    IwTrace(KEYBOARD_VERBOSE, ("s3eKeyboardClear"));
    if (!isStarted()) {
        s3eErrorSet_internal(S3E_MODULE_KEYBOARD, S3E_ERROR_UNINITIALISED, S3E_ERROR_PRI_NORMAL);
        return;
    }
    memset(g_Keyboard.live, 0, sizeof g_Keyboard.live);
    memset(g_Keyboard.frame, 0, sizeof g_Keyboard.frame);
}

// ---- Characters and names ----

int32 s3eKeyToChar(s3eKey key) {
    int32 c = -1;
    if (key >= s3eKey0 && key <= s3eKey9) {
        c = '0' + (key - s3eKey0);
    } else if (key >= s3eKeyA && key <= s3eKeyZ) {
        c = 'a' + (key - s3eKeyA);
    } else {
        switch (key) {
        case s3eKeyTab: c = 9; break;
        case s3eKeyBackspace: c = 8; break;
        case s3eKeyEnter: c = 10; break;
        case s3eKeySpace: c = ' '; break;
        case s3eKeyHash: c = '#'; break;
        case s3eKeyStar: c = '*'; break;
        case s3eKeyBacktick: c = '`'; break;
        case s3eKeyComma: c = ','; break;
        case s3eKeyPeriod: c = '.'; break;
        case s3eKeySlash: c = '/'; break;
        case s3eKeyBackSlash: c = '\\'; break;
        case s3eKeySemicolon: c = ';'; break;
        case s3eKeyApostrophe: c = '\''; break;
        case s3eKeyLeftBracket: c = '['; break;
        case s3eKeyRightBracket: c = ']'; break;
        case s3eKeyEquals: c = '='; break;
        case s3eKeyMinus: c = '-'; break;
        case s3eKeyAt: c = '@'; break;
        case s3eKeyLeft:
        case s3eKeyUp:
        case s3eKeyRight:
        case s3eKeyDown:
            return -1;
        default:
            break;
        }
    }
    if (c < 0) {
        IwTrace(KEYBOARD, ("s3eKeyToChar - unknown key %d", key));
        return -1;
    }
    IwTrace(KEYBOARD_VERBOSE, ("s3eKeyToChar %d -> %c", key, c));
    return c;
}

s3eResult s3eKeyboardGetDisplayName(char* buffer, s3eKey key, bool terminate) {
    return s3eKeyboardGetDisplayName_platform(buffer, key, terminate);
}

s3eResult s3eKeyboardGetDisplayName_generic(char* buffer, s3eKey key, bool terminate) {
    if (s3eKeyboardIsAbstractKey(key)) {
        for (const AbstractKeyMapping& m : g_Keyboard.mapping) {
            if (m.abstractKey == key) {
                if (m.physicalKey != 0) {
                    return s3eKeyboardGetDisplayName_platform(buffer, s3eKey(m.physicalKey), terminate);
                }
                break;
            }
        }
        IwAssertMsg(S3E_INTERNAL, false, ("failed to find mapping for abstract key: %d", key));
        return S3E_RESULT_ERROR;
    }
    char name[16];
    if (key >= s3eKey0 && key <= s3eKey9) {
        snprintf(name, sizeof name, "%c", '0' + (key - s3eKey0));
    } else if (key >= s3eKeyA && key <= s3eKeyZ) {
        snprintf(name, sizeof name, "%c", 'A' + (key - s3eKeyA));
    } else if (key >= s3eKeyF1 && key <= s3eKeyF10) {
        snprintf(name, sizeof name, "F%d", 1 + (key - s3eKeyF1));
    } else if (key == s3eKeyF11 || key == s3eKeyF12) {
        snprintf(name, sizeof name, "F%d", key == s3eKeyF11 ? 11 : 12);
    } else if (key >= s3eKeyNumPad0 && key <= s3eKeyNumPad9) {
        snprintf(name, sizeof name, "NP%d", key - s3eKeyNumPad0);
    } else if (key >= s3eKeyButton1 && key <= s3eKeyButton8) {
        snprintf(name, sizeof name, "BT%d", 1 + (key - s3eKeyButton1));
    } else {
        IwTrace(KEYBOARD_VERBOSE, ("s3eKeyName %i", key & 0xff));
        snprintf(name, sizeof name, "%s", namedKey(key));
    }
    size_t length = strlen(name);
    memcpy(buffer, name, length);
    if (terminate) {
        buffer[length] = 0;
    }
    return S3E_RESULT_SUCCESS;
}

bool s3eKeyboardIsAbstractKey(s3eKey key) {
    return key >= s3eKeyAbsGameA && key <= s3eKeyAbsBSK;
}

bool s3eKeyboardIsValidKey(s3eKey key) {
    return (key >= 1 && key <= 124 && key != s3eKeyReserved) || (key >= 200 && key <= kMaxKey);
}

// ---- Abstract keys ----

const char* s3eKeyboardGetIcfNameForAbsKey(s3eKey abstractKey) {
    if (!s3eKeyboardIsAbstractKey(abstractKey)) {
        IwAssertReportUID(S3E_INTERNAL, "s3eKeyboardIsAbstractKey(abstractKey)", 0, ("%s", ""));
        return nullptr;
    }
    return kAbstractKeyNames[abstractKey - s3eKeyAbsGameA];
}

s3eKey s3eKeyboardGetAbstractGameKeyMapping(s3eKey abstractKey) {
    for (const AbstractKeyMapping& m : g_Keyboard.mapping) {
        if (m.abstractKey == abstractKey) {
            return s3eKey(m.physicalKey);
        }
    }
    return s3eKeyFirst;
}

void s3eKeyboardAddAbstractKeyMapping(s3eKey abstractKey, s3eKey physicalKey) {
    char name[16];
    if (s3eKeyboardGetDisplayName(name, physicalKey, true) != S3E_RESULT_SUCCESS) {
        name[0] = 0;
    }
    const char* icfName = s3eKeyboardGetIcfNameForAbsKey(abstractKey);
    IwTrace(KEYBOARD_VERBOSE, ("Mapping abstract key s3eKey%s to %s ", icfName ? icfName : "", name));
    for (AbstractKeyMapping& m : g_Keyboard.mapping) {
        if (m.abstractKey == 0 && m.physicalKey == 0) {
            m.abstractKey = abstractKey;
            m.physicalKey = physicalKey;
            return;
        }
    }
    IwAssertMsg(S3E, false, ("Out of abstract key mapping space, key mappings ignored"));
}

void s3eKeyboardReadAbstractMapFromConfig(s3eKey abstractKey) {
    const char* name = s3eKeyboardGetIcfNameForAbsKey(abstractKey);
    if (!name) {
        return;
    }
    char value[S3E_CONFIG_STRING_MAX];
    s3eKey code;
    if (s3eConfigGetStringS3E(name, value) == S3E_RESULT_SUCCESS) {
        code = s3eKeyboardCodeFromKeyMappingName(value);
    } else {
        code = s3eKeyboardGetDefaultAbstractKeysMapping(abstractKey);
    }
    if (code == s3eKeyFirst) {
        IwTrace(KEYBOARD, ("No abstract key mapping for %s", name));
    }
    s3eKeyboardAddAbstractKeyMapping(abstractKey, code);
    for (int n = 2;; ++n) {
        char further[64];
        snprintf(further, sizeof further, "%s%d", name, n);
        if (s3eConfigGetStringS3E(further, value) != S3E_RESULT_SUCCESS) {
            break;
        }
        s3eKeyboardAddAbstractKeyMapping(abstractKey, s3eKeyboardCodeFromKeyMappingName(value));
    }
}

void s3eKeyboardInitialiseAbstractKeysMapping() {
    memset(g_Keyboard.mapping, 0, sizeof g_Keyboard.mapping);
    for (int32 key = s3eKeyAbsGameA; key <= s3eKeyAbsBSK; ++key) {
        s3eKeyboardReadAbstractMapFromConfig(s3eKey(key));
    }
}

s3eKey s3eKeyboardCodeFromKeyMappingName(const char* text) {
    if (!text) {
        return s3eKeyFirst;
    }
    for (const KeyName& k : kConfigKeyNames) {
        if (strcmp(text, k.name) == 0) {
            return s3eKey(k.key);
        }
    }
    size_t length = strlen(text);
    if (text[0] == 'F') {
        if (length == 3 && text[1] == '1' && text[2] >= '0' && text[2] <= '2') {
            static const int32 kTenToTwelve[] = {s3eKeyF10, s3eKeyF11, s3eKeyF12};
            return s3eKey(kTenToTwelve[text[2] - '0']);
        }
        int32 n = numberedName(text, length, "F", 1);
        if (n > 0) {
            return s3eKey(s3eKeyF1 + n - 1);
        }
    }
    if (strncmp(text, "NumPad", 6) == 0) {
        // "NumPad0" ... "NumPad9" and "NumPad00" ... "NumPad09".
        if ((length == 7 || (length == 8 && text[6] == '0')) && text[length - 1] >= '0' && text[length - 1] <= '9') {
            return s3eKey(s3eKeyNumPad0 + (text[length - 1] - '0'));
        }
    }
    int32 button = numberedName(text, length, "Button", 6);
    if (button >= 1 && button <= 8) {
        return s3eKey(s3eKeyButton1 + button - 1);
    }
    if (length == 1) {
        char c = text[0];
        if (c >= '0' && c <= '9') return s3eKey(s3eKey0 + (c - '0'));
        if (c >= 'a' && c <= 'z') return s3eKey(s3eKeyA + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return s3eKey(s3eKeyA + (c - 'A'));
    }
    if (strcmp(text, "Alt") == 0) return s3eKeyAlt;
    if (strcmp(text, "Period") == 0) return s3eKeyPeriod;
    if (strcmp(text, "Comma") == 0) return s3eKeyComma;
    if (strcmp(text, "Minus") == 0) return s3eKeyMinus;
    IwAssertMsg(S3E, false, ("Unknown key name %s", text));
    return s3eKeyFirst;
}

// ---- Callbacks and errors ----

s3eResult s3eKeyboardRegister(s3eKeyboardCallback notification, s3eCallback callback, void* userData) {
    return s3eCallbacksRegister(S3E_MODULE_KEYBOARD, S3E_KEYBOARD_CALLBACK_MAX, notification, callback, userData,
                                S3E_FALSE);
}

s3eResult s3eKeyboardUnRegister(s3eKeyboardCallback notification, s3eCallback callback) {
    return s3eCallbacksUnRegister(S3E_MODULE_KEYBOARD, S3E_KEYBOARD_CALLBACK_MAX, notification, callback, nullptr);
}

int32 s3eKeyboardGetError() {
    return s3eErrorGet(S3E_MODULE_KEYBOARD);
}

const char* s3eKeyboardGetErrorString() {
    return s3eErrorGetString(S3E_MODULE_KEYBOARD);
}
