// Text-input back end on SDL's text input: typed text arrives as
// SDL_TEXTINPUT, text being composed by an input method as SDL_TEXTEDITING.
#include <string.h>

#include "s3eDevice_internal.h"
#include "s3eSurface.h"
#include "s3eTextInput_internal.h"

void s3eTextInputBackendBegin(s3eTextInputSessionProperties properties) {
    (void)properties;  // SDL has no keyboard kinds; the desktop keyboard types anything
    SDL_StartTextInput();
}

void s3eTextInputBackendEnd() {
    SDL_StopTextInput();
}

void s3eTextInputBackendReopen() {
    SDL_StartTextInput();
}

void s3eTextInputBackendUpdate() {}

bool s3eTextInputBackendHandleSDLEvent(const SDL_Event& event) {
    SessionData& session = s3eTextInputSession();
    if (event.type == SDL_TEXTINPUT) {
        const char* text = event.text.text;
        int32 length = int32(strnlen(text, sizeof event.text.text));
        if (session.raw) {
            session.delegate->onRawInput(text, length);
            return true;
        }
        // A lone line break or tab is the key's action, not text: input
        // methods commit them as text where SDL would send a key.
        if (length == 1 && (text[0] == '\n' || text[0] == '\r') && !session.multiLine) {
            session.processShortcut(S3E_TEXTINPUT_SHORTCUT_SUBMIT);
            return true;
        }
        if (length == 1 && text[0] == '\t') {
            session.processShortcut(S3E_TEXTINPUT_SHORTCUT_TAB);
            return true;
        }
        // Committed text replaces what was being composed, else the selection.
        int32 start = session.selStart;
        int32 end = session.selEnd;
        if (session.compositionEnd > session.compositionStart) {
            start = session.compositionStart;
            end = session.compositionEnd;
        }
        session.userTypingBufferReplace(start, end, text, length);
        return true;
    }
    if (event.type == SDL_TEXTEDITING) {
        if (!session.raw) {
            session.userCompositionReplace(event.edit.text, event.edit.start, event.edit.length);
        }
        return true;
    }
    return false;
}

void s3eTextInputBackendNotifyBufferOrSelectionChanged(bool textChanged) {
    (void)textChanged;  // SDL's input method keeps no copy of the text
}

void s3eTextInputBackendResetComposition() {
    SDL_ClearComposition();
}

void s3eTextInputBackendUpdateInputRect(s3eTextInputRect rect) {
    // SDL places the input method's window in window points.
    float ratio = s3eSurfaceToWindowRatio();
    if (ratio <= 0.0f) {
        ratio = 1.0f;
    }
    SDL_Rect sdlRect = {int(float(rect.x) / ratio), int(float(rect.y) / ratio), int(float(rect.width) / ratio),
                        int(float(rect.height) / ratio)};
    SDL_SetTextInputRect(&sdlRect);
}
