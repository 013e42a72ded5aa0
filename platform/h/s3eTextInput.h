// Text-input sessions: a text field implements s3eTextInputDelegate and
// opens a session with its text and selection; typing, composition,
// editing shortcuts and clipboard commands then change the session's UTF-8
// buffer and are reported to the delegate. One session at a time. All
// positions are byte offsets into the text.
#ifndef S3E_TEXT_INPUT_H
#define S3E_TEXT_INPUT_H

#include <SDL.h>

#include "s3eTypes.h"

struct s3eTextInputRect {
    int32 x;
    int32 y;
    int32 width;
    int32 height;
};

typedef enum s3eTextInputKeyboardType {
    S3E_TEXTINPUT_KEYBOARD_DEFAULT = 0,
    S3E_TEXTINPUT_KEYBOARD_NUMBER_PAD = 1,
    S3E_TEXTINPUT_KEYBOARD_DECIMAL_PAD = 2,
    S3E_TEXTINPUT_KEYBOARD_NUMBERS_AND_PUNCTUATION = 3,
    S3E_TEXTINPUT_KEYBOARD_URL = 4,
    S3E_TEXTINPUT_KEYBOARD_PHONE = 5,
    S3E_TEXTINPUT_KEYBOARD_EMAIL = 6
} s3eTextInputKeyboardType;

typedef enum s3eTextInputReturnKeyType {
    S3E_TEXTINPUT_RETURN_DONE = 0,
    S3E_TEXTINPUT_RETURN_GO = 2,
    S3E_TEXTINPUT_RETURN_NEXT = 3,
    S3E_TEXTINPUT_RETURN_SEND = 4,
    S3E_TEXTINPUT_RETURN_SEARCH = 5
} s3eTextInputReturnKeyType;

typedef enum s3eTextInputCapitalization {
    S3E_TEXTINPUT_CAPITALIZE_NONE = 0,
    S3E_TEXTINPUT_CAPITALIZE_SENTENCES = 1,
    S3E_TEXTINPUT_CAPITALIZE_WORDS = 2,
    S3E_TEXTINPUT_CAPITALIZE_ALL = 3
} s3eTextInputCapitalization;

struct s3eTextInputSessionProperties {
    int32 keyboardType;       // s3eTextInputKeyboardType
    int32 returnKeyType;      // s3eTextInputReturnKeyType (single-line fields)
    bool secure;              // password: hidden, never copied, wiped at the end
    bool asciiOnly;
    bool multiLine;           // Return inserts a line feed instead of submitting
    int32 capitalization;     // s3eTextInputCapitalization
    bool autoCorrection;
    bool smartPunctuation;
    bool rawInput;            // text goes to onRawInput; no editing
    uint32 maxLength;         // bytes; 0 = no limit
    int32 rightToLeft;
};

typedef enum s3eTextInputShortcut {
    S3E_TEXTINPUT_SHORTCUT_PREV_LETTER = 100,
    S3E_TEXTINPUT_SHORTCUT_NEXT_LETTER = 101,
    S3E_TEXTINPUT_SHORTCUT_PREV_WORD_START = 102,
    S3E_TEXTINPUT_SHORTCUT_NEXT_WORD_END = 103,
    S3E_TEXTINPUT_SHORTCUT_LINE_UP = 104,
    S3E_TEXTINPUT_SHORTCUT_LINE_DOWN = 105,
    S3E_TEXTINPUT_SHORTCUT_LINE_START = 106,
    S3E_TEXTINPUT_SHORTCUT_LINE_END = 107,
    S3E_TEXTINPUT_SHORTCUT_BUFFER_START = 108,
    S3E_TEXTINPUT_SHORTCUT_BUFFER_END = 109,
    S3E_TEXTINPUT_SHORTCUT_DELETE_PREV_LETTER = 200,
    S3E_TEXTINPUT_SHORTCUT_DELETE_NEXT_LETTER = 201,
    S3E_TEXTINPUT_SHORTCUT_DELETE_TO_WORD_START = 202,
    S3E_TEXTINPUT_SHORTCUT_DELETE_TO_WORD_END = 203,
    S3E_TEXTINPUT_SHORTCUT_CUT = 300,
    S3E_TEXTINPUT_SHORTCUT_COPY = 301,
    S3E_TEXTINPUT_SHORTCUT_PASTE = 302,
    S3E_TEXTINPUT_SHORTCUT_SUBMIT = 303,
    S3E_TEXTINPUT_SHORTCUT_TAB = 306,
    S3E_TEXTINPUT_SHORTCUT_BACK_TAB = 307,
    S3E_TEXTINPUT_SHORTCUT_PAGE_UP = 400,
    S3E_TEXTINPUT_SHORTCUT_PAGE_DOWN = 401,
    S3E_TEXTINPUT_SHORTCUT_HOME = 402,
    S3E_TEXTINPUT_SHORTCUT_END = 403,
    S3E_TEXTINPUT_SHORTCUT_SELECT_ALL = 500,
    S3E_TEXTINPUT_SHORTCUT_NEW_LINE = 600
} s3eTextInputShortcut;

// Answers of s3eTextInputDelegate::onShortcut.
#define S3E_TEXTINPUT_SHORTCUT_HANDLED 0
#define S3E_TEXTINPUT_SHORTCUT_DEFAULT 1
#define S3E_TEXTINPUT_SHORTCUT_REFUSED 2

class s3eTextInputDelegate {
public:
    virtual ~s3eTextInputDelegate() {}
    // The session has begun (before its buffer is loaded).
    virtual void onSessionStart() {}
    // The text (the whole buffer) and the selection changed.
    virtual void onBufferChange(const char* text, int32 selStart, int32 selEnd, int32 compositionStart,
                                int32 compositionEnd) {
        (void)text; (void)selStart; (void)selEnd; (void)compositionStart; (void)compositionEnd;
    }
    // Only the selection changed.
    virtual void onSelectionChange(int32 selStart, int32 selEnd, int32 compositionStart, int32 compositionEnd) {
        (void)selStart; (void)selEnd; (void)compositionStart; (void)compositionEnd;
    }
    // Text typed in a raw session.
    virtual void onRawInput(const char* text, int32 length) { (void)text; (void)length; }
    virtual s3eTextInputRect getInputScreenRect() { return s3eTextInputRect{0, 0, 0, 0}; }
    virtual s3eTextInputRect getCharacterScreenRect(int32 position) {
        (void)position;
        return s3eTextInputRect{-1, -1, 0, 0};
    }
    // S3E_TEXTINPUT_SHORTCUT_HANDLED, _REFUSED (the key is not consumed) or
    // anything else for the platform's default action.
    virtual int32 onShortcut(s3eTextInputShortcut shortcut) {
        (void)shortcut;
        return S3E_TEXTINPUT_SHORTCUT_DEFAULT;
    }
    virtual void onSessionEnd() {}
};

// Begins a session (ending any running one first). A null delegate begins
// nothing.
void s3eTextInputBegin(s3eTextInputDelegate* delegate, const char* text, int32 selStart, int32 selEnd,
                       s3eTextInputSessionProperties properties);
// Ends the session when `delegate` is null or the session's delegate.
bool s3eTextInputEnd(const s3eTextInputDelegate* delegate);
void s3eTextInputReopen(const s3eTextInputDelegate* delegate);
bool s3eTextInputIsActive();

// The delegate moved the selection / changed its text. Calls from a
// delegate other than the session's are ignored.
void s3eTextInputNotifyChange(const s3eTextInputDelegate* delegate, int32 selStart, int32 selEnd);
void s3eTextInputNotifyChange(const s3eTextInputDelegate* delegate, const char* text, int32 selStart,
                              int32 selEnd);
// Replaces the buffer from inside onBufferChange (to filter what was
// typed); the clamped selection is written back.
void s3eTextInputInterceptBufferChange(const s3eTextInputDelegate* delegate, const char* text, int32& selStart,
                                       int32& selEnd);
// The field moved on screen.
void s3eTextInputNotifyPositionChange(const s3eTextInputDelegate* delegate);

bool s3eTextInputPerformDefaultShortcutAction(s3eTextInputShortcut shortcut);

// Offered every SDL event before the keyboard and pointer; true consumes it.
bool s3eTextInputHandleSDLEvent(const SDL_Event& event);

// Registers the SDL event handler and the pump hook with the frame yield.
s3eResult s3eTextInputInit();
// Ends any session and unregisters.
void s3eTextInputTerminate();

namespace s3eTextInput {
// Key events that type text (so a non-raw session consumes them).
bool isKeyTypingEvent(const SDL_Event& event);
}  // namespace s3eTextInput

#endif
