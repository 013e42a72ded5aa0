// The one text-input session and the back-end operations that the session
// calls (the system keyboard: SDL text input on this system).
#ifndef S3E_TEXT_INPUT_INTERNAL_H
#define S3E_TEXT_INPUT_INTERNAL_H

#include "s3eTextInput.h"
#include "s3eTextInputUtils.h"

struct SessionData {
    s3eTextInputDelegate* delegate = nullptr;  // null: no session
    bool raw = false;
    bool multiLine = false;
    bool secure = false;
    uint64 maxLength = 0xFFFFFFFFu;
    int32 rightToLeft = 0;
    bool inBufferChangeNotification = false;
    s3eTextInput::s3eTextEditBuffer buffer;
    int32 selStart = 0;
    int32 selEnd = 0;
    int32 compositionStart = 0;
    int32 compositionEnd = 0;

    // Loads text and selection (no length limit). With `fromIntercept` no
    // line-ending conversion and no notification.
    void requestBufferReset(const char* text, int32 start, int32 end, bool fromIntercept);
    // Replaces bytes [start, end) by typed text; the cursor goes after it.
    bool userTypingBufferReplace(int32 start, int32 end, const char* text, int32 length);
    // Replaces the text being composed (or the selection when nothing is)
    // by `text`, which stays marked as composition; empty text ends it.
    // `cursor` and `selected` count code points into `text`: the selection
    // becomes that part of the composed text.
    bool userCompositionReplace(const char* text, int32 cursor, int32 selected = 0);
    bool shortcutSelect(int32 start, int32 end);
    bool shortcutDeleteSelection();
    bool shortcutCopy();
    bool shortcutCut();
    bool shortcutPaste();
    bool processShortcut(s3eTextInputShortcut shortcut);
    bool doShortcutDefaultImplementation(s3eTextInputShortcut shortcut);
    void notifyDelegateBufferChanged();
    void notifyDelegateSelectionChanged();
    void updateTextInputRect();
    void resetComposition();

    int32 length() const { return int32(buffer.getLength()); }
    // Clamps start to 0 ... length and end to start ... length.
    void clampSelection(int32& start, int32& end) const;
};

SessionData& s3eTextInputSession();

// Back end (source/linux).
void s3eTextInputBackendBegin(s3eTextInputSessionProperties properties);
void s3eTextInputBackendEnd();
void s3eTextInputBackendReopen();
void s3eTextInputBackendUpdate();
bool s3eTextInputBackendHandleSDLEvent(const SDL_Event& event);
void s3eTextInputBackendNotifyBufferOrSelectionChanged(bool textChanged);
void s3eTextInputBackendResetComposition();
void s3eTextInputBackendUpdateInputRect(s3eTextInputRect rect);

#endif
