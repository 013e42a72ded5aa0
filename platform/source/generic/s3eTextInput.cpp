// Text-input sessions: the session's buffer and selection, the delegate's
// notifications, editing shortcuts from SDL key events and their default
// actions, and the clipboard.
#include "s3eTextInput.h"

#include <string.h>

#include <string>

#include "s3eDevice_internal.h"
#include "s3eTextInput_internal.h"

using s3eTextInput::kNoLengthLimit;

namespace {

// Holds the single text-editing session and turns key events into edits of its buffer. An event
// goes to the back end first, then through the shortcut table; the delegate may handle or refuse a
// shortcut, otherwise the default action runs. Typed and composed text changes the buffer and
// selection, then informs the delegate, the back end and the input rectangle, in that order. Text
// set by the program goes through requestBufferReset, which reports back only what had to be
// altered. A session is active while its delegate is non-null, and its positions are byte offsets
// into the buffer.
SessionData g_Session;
// Set while s3eTextInputBegin runs; the delegate's callbacks can call back into it.
bool g_InBegin = false;
// The same for s3eTextInputEnd. It is separate from the begin flag because begin itself calls end
// to close the previous session.
bool g_InEnd = false;

// Marks a running begin / end so that a call made from a callback returns.
struct ReentryGuard {
    // A reference to the caller's flag, so that the destructor clears it on whichever return path
    // is taken.
    bool& flag;
    explicit ReentryGuard(bool& f) : flag(f) { flag = true; }
    ~ReentryGuard() { flag = false; }
};

// Modifiers that take part in shortcuts: num lock and caps lock do not.
uint16 shortcutModifiers(uint16 mod) {
    // Shift with num lock on is thus plain shift; without this, a lit num lock would keep the "no
    // modifier" shortcuts from matching.
    return mod & ~(KMOD_NUM | KMOD_CAPS);
}

// True when some modifier of the group is held and none outside it. Left control is 0x40 within
// KMOD_CTRL, 0xC0, and passes; with left shift added, 0x41 leaves 0x01 outside the group and
// fails. Left and right keys count alike.
bool only(uint16 mod, uint16 group) {
    return (mod & group) != 0 && (mod & ~group) == 0;
}

// The shortcut of a key-down, or 0.
int32 shortcutForKey(SDL_Keycode key, uint16 mod, bool multiLine) {
    // The tests below are exact: a combination such as shift with backspace satisfies neither this
    // nor a single-group test for that key, and gives 0.
    const bool none = mod == 0;
    const bool alt = only(mod, KMOD_ALT);
    const bool command = only(mod, KMOD_GUI);
    const bool control = only(mod, KMOD_CTRL);
    const bool shift = only(mod, KMOD_SHIFT);
    switch (key) {
    case SDLK_BACKSPACE: return none ? S3E_TEXTINPUT_SHORTCUT_DELETE_PREV_LETTER : 0;
    case SDLK_TAB:
        return none ? S3E_TEXTINPUT_SHORTCUT_TAB : shift ? S3E_TEXTINPUT_SHORTCUT_BACK_TAB : 0;
    case SDLK_RETURN:
        // Return with a modifier is no shortcut, and isKeyTypingEvent excludes it too, so the
        // press is left unconsumed unless the back end takes it.
        if (!none) return 0;
        return multiLine ? S3E_TEXTINPUT_SHORTCUT_NEW_LINE : S3E_TEXTINPUT_SHORTCUT_SUBMIT;
    case SDLK_DELETE:
        return none ? S3E_TEXTINPUT_SHORTCUT_DELETE_NEXT_LETTER
                    : alt ? S3E_TEXTINPUT_SHORTCUT_DELETE_TO_WORD_START : 0;
    case SDLK_a: return command ? S3E_TEXTINPUT_SHORTCUT_SELECT_ALL : 0;
    case SDLK_c: return command ? S3E_TEXTINPUT_SHORTCUT_COPY : 0;
    case SDLK_v: return command ? S3E_TEXTINPUT_SHORTCUT_PASTE : 0;
    case SDLK_x: return command ? S3E_TEXTINPUT_SHORTCUT_CUT : 0;
    case SDLK_d: return control ? S3E_TEXTINPUT_SHORTCUT_DELETE_NEXT_LETTER : 0;
    case SDLK_h: return control ? S3E_TEXTINPUT_SHORTCUT_DELETE_PREV_LETTER : 0;
    case SDLK_HOME: return none ? S3E_TEXTINPUT_SHORTCUT_HOME : 0;
    case SDLK_PAGEUP: return none ? S3E_TEXTINPUT_SHORTCUT_PAGE_UP : 0;
    case SDLK_END: return none ? S3E_TEXTINPUT_SHORTCUT_END : 0;
    case SDLK_PAGEDOWN: return none ? S3E_TEXTINPUT_SHORTCUT_PAGE_DOWN : 0;
    case SDLK_RIGHT:
        return none ? S3E_TEXTINPUT_SHORTCUT_NEXT_LETTER
             : alt ? S3E_TEXTINPUT_SHORTCUT_NEXT_WORD_END
             : command ? S3E_TEXTINPUT_SHORTCUT_LINE_END : 0;
    case SDLK_LEFT:
        return none ? S3E_TEXTINPUT_SHORTCUT_PREV_LETTER
             : alt ? S3E_TEXTINPUT_SHORTCUT_PREV_WORD_START
             : command ? S3E_TEXTINPUT_SHORTCUT_LINE_START : 0;
    case SDLK_DOWN:
        return none ? S3E_TEXTINPUT_SHORTCUT_LINE_DOWN : command ? S3E_TEXTINPUT_SHORTCUT_BUFFER_END : 0;
    case SDLK_UP:
        return none ? S3E_TEXTINPUT_SHORTCUT_LINE_UP : command ? S3E_TEXTINPUT_SHORTCUT_BUFFER_START : 0;
    default:
        return 0;
    }
}

// Adapts the pointer signature of the device's event handlers. The same function is passed to
// register and to unregister.
bool handleSDLEventForYield(const SDL_Event* event) {
    return s3eTextInputHandleSDLEvent(*event);
}

}  // namespace

SessionData& s3eTextInputSession() {
    return g_Session;
}

// ---- SessionData ----

void SessionData::clampSelection(int32& start, int32& end) const {
    // The order matters: start is brought into range first, so that raising end to start and then
    // cutting it to the length keeps start <= end. With a length of 5, (-2, 9) becomes (0, 5) and
    // (4, 2) becomes (4, 4).
    int32 len = length();
    if (start < 0) start = 0;
    if (start > len) start = len;
    if (end < start) end = start;
    if (end > len) end = len;
}

void SessionData::resetComposition() {
    // An empty range means that nothing is being composed; userCompositionReplace tests for end >
    // start.
    compositionStart = 0;
    compositionEnd = 0;
}

void SessionData::requestBufferReset(const char* text, int32 start, int32 end, bool fromIntercept) {
    // A null text is treated as empty, so it clears the buffer.
    if (!text) {
        text = "";
    }
    bool changed = false;
    uint64 textLength = strlen(text);
    // The session's maxLength does not apply to text set by the program; it is put in force only
    // around typed and composed edits.
    buffer.setLengthLimit(kNoLengthLimit);
    if (!buffer.replace(0, buffer.getLength(), text, textLength)) {
        // Keep what fits the storage we have.
        buffer.setLengthLimit(buffer.getCapacity());
        buffer.replace(0, buffer.getLength(), text, textLength);
        buffer.setLengthLimit(kNoLengthLimit);
        IwTrace(TEXT_INPUT, ("Text editing buffer is too large and has been truncated"));
        changed = true;
    }
    // Intercepted text is stored with its line endings untouched, and the delegate would not be
    // told of a change to it.
    if (!fromIntercept && buffer.sanitizeLineEndingsInPlace()) {
        changed = true;
    }
    int32 clampedStart = start;
    int32 clampedEnd = end;
    clampSelection(clampedStart, clampedEnd);
    selStart = clampedStart;
    selEnd = clampedEnd;
    resetComposition();
    // An intercept comes from inside the delegate's own onBufferChange, so notifying it again here
    // would recurse.
    if (fromIntercept || !delegate) {
        return;
    }
    // The delegate knows what it passed in, so it hears only of differences. For "abc" with a
    // selection of 5..5, the stored 3..3 is reported through onSelectionChange; if the text itself
    // was altered, onBufferChange carries the selection as well.
    if (changed) {
        notifyDelegateBufferChanged();
    } else if (clampedStart != start || clampedEnd != end) {
        delegate->onSelectionChange(selStart, selEnd, 0, 0);
    }
}

bool SessionData::userTypingBufferReplace(int32 start, int32 end, const char* text, int32 textLength) {
    // Nothing to remove and nothing to insert, for instance backspace at the start of the buffer:
    // false means that no change was made and no one is notified.
    if (start == end && textLength <= 0) {
        return false;
    }
    clampSelection(start, end);
    uint64 inserted = 0;
    // The limit holds for this one replacement and is lifted again before the result is checked,
    // so a failure does not leave it in place.
    buffer.setLengthLimit(maxLength);
    bool ok = buffer.replace(uint64(start), uint64(end), text, textLength > 0 ? uint64(textLength) : 0, &inserted);
    buffer.setLengthLimit(kNoLengthLimit);
    // On failure the selection and composition stay as they were.
    if (!ok) {
        return false;
    }
    resetComposition();
    // The cursor goes behind what was really inserted, as the buffer reports it, not behind
    // textLength. Replacing 2..5 with two bytes puts it at 4.
    int32 cursor = start + int32(inserted);
    selStart = selEnd = cursor < length() ? cursor : length();
    // The selection must be set by now, because the notification passes it on. The delegate comes
    // before the back end: it may replace the text from inside the callback, and the back end is
    // then told after that.
    notifyDelegateBufferChanged();
    s3eTextInputBackendNotifyBufferOrSelectionChanged(true);
    updateTextInputRect();
    return true;
}

namespace {

// Byte offset of the code point `count` code points into `text`, at most `length`.
int32 codePointOffset(const char* text, int32 length, int32 count) {
    // Steps over one lead byte and then its continuation bytes, those of the form 10xxxxxx. In the
    // bytes 61 C3 A9 62, a count of 2 gives offset 3. A count of zero or less gives 0.
    int32 offset = 0;
    for (int32 i = 0; i < count && offset < length; ++i) {
        ++offset;
        while (offset < length && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) {
            ++offset;
        }
    }
    return offset;
}

}  // namespace

bool SessionData::userCompositionReplace(const char* composed, int32 cursor, int32 selected) {
    // Composed text gets the line endings of the buffer, as pasted text does.
    std::string copy(composed ? composed : "");
    // The length is updated when line endings are converted, and the string is then resized to
    // match.
    uint64 copyLength = copy.size();
    s3eTextInput::sanitizeLineEndings(copy.data(), copyLength);
    copy.resize(size_t(copyLength));
    const char* text = copy.c_str();
    bool composing = compositionEnd > compositionStart;
    if (!composing && text[0] == 0) {
        // Input methods send an empty composition when they close or reset;
        // with nothing being composed that must not delete the selection.
        return false;
    }
    // The first composed text replaces the selection; later ones replace the previous composition.
    // With a composition at 3..5, three new bytes make it 3..6. An empty text then removes the
    // composed part.
    int32 start = selStart;
    int32 end = selEnd;
    if (composing) {
        start = compositionStart;
        end = compositionEnd;
    }
    clampSelection(start, end);
    uint64 inserted = 0;
    buffer.setLengthLimit(maxLength);
    bool ok = buffer.replace(uint64(start), uint64(end), text, copy.size(), &inserted);
    buffer.setLengthLimit(kNoLengthLimit);
    if (!ok) {
        return false;
    }
    compositionStart = start;
    compositionEnd = start + int32(inserted);
    // Nothing is left to compose, so the empty range at start is normalised to 0..0.
    if (inserted == 0) {
        resetComposition();
    }
    // The input method counts in code points, while the session counts in bytes. For two
    // three-byte characters inserted at 10, cursor 1 and selected 1 give offsets 3 and 6, hence a
    // selection of 13..16. Limiting to the inserted bytes keeps the selection inside text that was
    // accepted.
    const int32 first = codePointOffset(text, int32(inserted), cursor);
    const int32 last = selected > 0 ? codePointOffset(text, int32(inserted), cursor + selected) : first;
    selStart = start + first;
    selEnd = start + last;
    notifyDelegateBufferChanged();
    s3eTextInputBackendNotifyBufferOrSelectionChanged(true);
    updateTextInputRect();
    return true;
}

bool SessionData::shortcutSelect(int32 start, int32 end) {
    // False tells the caller that the shortcut had no effect; for a key such as left at the start
    // of the text, the event is then not consumed.
    if (start == selStart && end == selEnd) {
        return false;
    }
    // Moving the cursor ends the composition as far as the session is concerned, so the next
    // composed text goes to the new selection.
    resetComposition();
    clampSelection(start, end);
    selStart = start;
    selEnd = end;
    notifyDelegateSelectionChanged();
    s3eTextInputBackendNotifyBufferOrSelectionChanged(false);
    updateTextInputRect();
    return true;
}

bool SessionData::shortcutDeleteSelection() {
    if (selStart >= selEnd) {
        return false;
    }
    return userTypingBufferReplace(selStart, selEnd, "", 0);
}

bool SessionData::shortcutCopy() {
    if (secure) {
        // A password is never put in the clear on the clipboard, where any
        // program can read it: copy and cut do nothing in a secure session.
        IwTrace(TEXT_INPUT, ("Copy refused in a secure session"));
        return false;
    }
    if (selStart >= selEnd) {
        return false;
    }
    // The selection lies in the middle of the buffer without a terminator of its own, so it is
    // copied out with one extra byte for the zero.
    int32 size = selEnd - selStart;
    char* selected = static_cast<char*>(SDL_malloc(size_t(size) + 1));
    if (!selected) {
        return false;
    }
    memcpy(selected, buffer.getData() + selStart, size_t(size));
    selected[size] = 0;
    // SDL keeps its own copy of the text, so the temporary one can be freed straight after the
    // call.
    int result = SDL_SetClipboardText(selected);
    SDL_free(selected);
    if (result != 0) {
        IwTrace(TEXT_INPUT, ("Copy shortcut failed: %s", SDL_GetError()));
        return false;
    }
    return true;
}

bool SessionData::shortcutCut() {
    // Delete only after the copy has succeeded; otherwise a clipboard failure would lose the text.
    if (!shortcutCopy()) {
        return false;
    }
    return shortcutDeleteSelection();
}

bool SessionData::shortcutPaste() {
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard) {
        return false;
    }
    uint64 size = strlen(clipboard);
    bool result = false;
    // An empty clipboard must not reach userTypingBufferReplace, which would take the empty text
    // as a request to delete the selection.
    if (size > 0) {
        s3eTextInput::sanitizeLineEndings(clipboard, size);
        result = userTypingBufferReplace(selStart, selEnd, clipboard, int32(size));
    }
    // SDL allocates the returned string and the caller has to release it with SDL_free, whether or
    // not it was pasted.
    SDL_free(clipboard);
    return result;
}

bool SessionData::processShortcut(s3eTextInputShortcut shortcut) {
    if (!delegate) {
        return false;
    }
    // The delegate decides first: handled gives true, refused gives false, and other answers run
    // the default action. For a key press, the result tells the event handler whether the key was
    // consumed.
    int32 answer = delegate->onShortcut(shortcut);
    if (answer == S3E_TEXTINPUT_SHORTCUT_HANDLED) {
        return true;
    }
    if (answer == S3E_TEXTINPUT_SHORTCUT_REFUSED) {
        return false;
    }
    return doShortcutDefaultImplementation(shortcut);
}

bool SessionData::doShortcutDefaultImplementation(s3eTextInputShortcut shortcut) {
    if (!delegate) {
        return false;
    }
    // Moves towards the start of the text work from s and moves towards the end from e. Both
    // collapse the selection to the resulting point.
    const int32 s = selStart;
    const int32 e = selEnd;
    int32 p = 0;
    switch (shortcut) {
    case S3E_TEXTINPUT_SHORTCUT_PREV_LETTER:
        p = buffer.cursorToPreviousLetter(s);
        return shortcutSelect(p, p);
    case S3E_TEXTINPUT_SHORTCUT_NEXT_LETTER:
        p = buffer.cursorToNextLetter(e);
        return shortcutSelect(p, p);
    case S3E_TEXTINPUT_SHORTCUT_PREV_WORD_START:
        p = buffer.cursorToWordStart(s);
        return shortcutSelect(p, p);
    case S3E_TEXTINPUT_SHORTCUT_NEXT_WORD_END:
        p = buffer.cursorToWordEnd(e);
        return shortcutSelect(p, p);
    case S3E_TEXTINPUT_SHORTCUT_LINE_START:
        p = buffer.cursorToLineStart(s);
        return shortcutSelect(p, p);
    case S3E_TEXTINPUT_SHORTCUT_LINE_END:
        p = buffer.cursorToLineEnd(e);
        return shortcutSelect(p, p);
    case S3E_TEXTINPUT_SHORTCUT_BUFFER_START:
        if (s == 0 && e == 0) return false;
        return shortcutSelect(0, 0);
    case S3E_TEXTINPUT_SHORTCUT_BUFFER_END:
        return shortcutSelect(length(), length());
    case S3E_TEXTINPUT_SHORTCUT_SELECT_ALL:
        if (s == 0 && e == length()) return false;
        return shortcutSelect(0, length());
    case S3E_TEXTINPUT_SHORTCUT_DELETE_PREV_LETTER:
    case S3E_TEXTINPUT_SHORTCUT_DELETE_TO_WORD_START:
        // An existing selection is deleted as a whole; the letter or word before the cursor is
        // looked up only when nothing is selected. At offset 0 with no earlier letter, p equals e
        // and the replacement reports no change.
        if (s < e) return shortcutDeleteSelection();
        p = shortcut == S3E_TEXTINPUT_SHORTCUT_DELETE_PREV_LETTER ? buffer.cursorToPreviousLetter(s)
                                                                  : buffer.cursorToWordStart(s);
        return userTypingBufferReplace(p, e, "", 0);
    case S3E_TEXTINPUT_SHORTCUT_DELETE_NEXT_LETTER:
    case S3E_TEXTINPUT_SHORTCUT_DELETE_TO_WORD_END:
        if (s < e) return shortcutDeleteSelection();
        p = shortcut == S3E_TEXTINPUT_SHORTCUT_DELETE_NEXT_LETTER ? buffer.cursorToNextLetter(e)
                                                                  : buffer.cursorToWordEnd(e);
        return userTypingBufferReplace(s, p, "", 0);
    case S3E_TEXTINPUT_SHORTCUT_CUT: return shortcutCut();
    case S3E_TEXTINPUT_SHORTCUT_COPY: return shortcutCopy();
    case S3E_TEXTINPUT_SHORTCUT_PASTE: return shortcutPaste();
    case S3E_TEXTINPUT_SHORTCUT_NEW_LINE: return userTypingBufferReplace(s, e, "\n", 1);
    default:
        // Tab, submit, home, end, page and line up or down have no default action, so they take
        // effect only if the delegate handles them.
        return false;
    }
}

void SessionData::notifyDelegateBufferChanged() {
    if (!delegate) {
        return;
    }
    // Notifications can nest, since the delegate may set new text from inside onBufferChange.
    // Restoring the old value instead of clearing it keeps the flag set for the outer call, where
    // an intercept is still allowed.
    bool wasInside = inBufferChangeNotification;
    inBufferChangeNotification = true;
    delegate->onBufferChange(buffer.getData(), selStart, selEnd, compositionStart, compositionEnd);
    inBufferChangeNotification = wasInside;
}

void SessionData::notifyDelegateSelectionChanged() {
    if (delegate) {
        delegate->onSelectionChange(selStart, selEnd, compositionStart, compositionEnd);
    }
}

void SessionData::updateTextInputRect() {
    if (delegate) {
        // The delegate supplies the rectangle anew on each call, because an edit or a cursor move
        // can shift it.
        s3eTextInputBackendUpdateInputRect(delegate->getInputScreenRect());
    }
}

// ---- Sessions ----

void s3eTextInputBegin(s3eTextInputDelegate* delegate, const char* text, int32 selStart, int32 selEnd,
                       s3eTextInputSessionProperties properties) {
    if (g_InBegin) {
        return;
    }
    ReentryGuard guard(g_InBegin);
    IwTrace(TEXT_INPUT, ("s3eTextInputBegin"));
    if (!delegate) {
        IwTrace(TEXT_INPUT, ("Can't begin text session, null delegate"));
        return;
    }
    SessionData& s = g_Session;
    s.buffer.initialize();
    s3eTextInputEnd(nullptr);
    s.delegate = delegate;
    s.raw = properties.rawInput;
    s.multiLine = properties.multiLine;
    s.secure = properties.secure;
    // Zero means no limit and is stored as the largest 32-bit value, so the edit paths need no
    // special case.
    s.maxLength = properties.maxLength == 0 ? 0xFFFFFFFFu : properties.maxLength;
    s.rightToLeft = properties.rightToLeft;
    // The delegate gets onSessionStart before requestBufferReset, which may already send it a
    // change if the text or selection had to be adjusted. The back end begins after the text is in
    // place.
    delegate->onSessionStart();
    s.requestBufferReset(text, selStart, selEnd, false);
    s3eTextInputBackendBegin(properties);
    s.updateTextInputRect();
    IwTrace(TEXT_INPUT, ("s3eTextInputBegin - success"));
}

bool s3eTextInputEnd(const s3eTextInputDelegate* delegate) {
    if (g_InEnd) {
        return false;
    }
    ReentryGuard guard(g_InEnd);
    IwTrace(TEXT_INPUT, ("s3eTextInputEnd"));
    SessionData& s = g_Session;
    // A null argument ends whichever session is active; a delegate can end only its own, so a late
    // call from a former owner does not close its successor's session.
    if (!s.delegate || (delegate && delegate != s.delegate)) {
        IwTrace(TEXT_INPUT, ("s3eTextInputEnd - not ending, bad delegate"));
        return false;
    }
    // The delegate is still set during this callback, so s3eTextInputIsActive returns true and the
    // buffer still holds the text.
    s.delegate->onSessionEnd();
    s.delegate = nullptr;
    s3eTextInputBackendEnd();
    s.raw = false;
    s.multiLine = false;
    // The flag has to be read before it is reset below, or a password buffer would take the
    // ordinary path instead of being wiped.
    if (s.secure) {
        s.buffer.wipe();
    } else {
        s.buffer.deinitialize(false);
    }
    s.secure = false;
    s.selStart = s.selEnd = 0;
    s.resetComposition();
    IwTrace(TEXT_INPUT, ("s3eTextInputEnd - success"));
    return true;
}

void s3eTextInputReopen(const s3eTextInputDelegate* delegate) {
    if (delegate && delegate == g_Session.delegate) {
        s3eTextInputBackendReopen();
    }
}

bool s3eTextInputIsActive() {
    return g_Session.delegate != nullptr;
}

void s3eTextInputNotifyChange(const s3eTextInputDelegate* delegate, int32 selStart, int32 selEnd) {
    SessionData& s = g_Session;
    if (!delegate || delegate != s.delegate) {
        return;
    }
    int32 start = selStart;
    int32 end = selEnd;
    s.clampSelection(start, end);
    s.selStart = start;
    s.selEnd = end;
    // The delegate chose these values itself and is told only when clamping altered them.
    if (start != selStart || end != selEnd) {
        s.notifyDelegateSelectionChanged();
    }
    s3eTextInputBackendNotifyBufferOrSelectionChanged(false);
    s.updateTextInputRect();
}

void s3eTextInputNotifyChange(const s3eTextInputDelegate* delegate, const char* text, int32 selStart,
                              int32 selEnd) {
    SessionData& s = g_Session;
    if (!delegate || delegate != s.delegate) {
        return;
    }
    s.requestBufferReset(text, selStart, selEnd, false);
    // requestBufferReset dropped the session's composition; the back end has to drop its own, or
    // it would go on composing against text that has been replaced.
    s3eTextInputBackendResetComposition();
    s3eTextInputBackendNotifyBufferOrSelectionChanged(true);
    s.updateTextInputRect();
}

void s3eTextInputInterceptBufferChange(const s3eTextInputDelegate* delegate, const char* text, int32& selStart,
                                       int32& selEnd) {
    SessionData& s = g_Session;
    // Works only while onBufferChange is running; outside it, s3eTextInputNotifyChange is the way
    // to set text.
    if (!delegate || delegate != s.delegate || !s.inBufferChangeNotification) {
        return;
    }
    s.requestBufferReset(text, selStart, selEnd, true);
    // The clamped selection is handed back through the references: for the text "ab", a selection
    // of 5..5 returns as 2..2.
    selStart = s.selStart;
    selEnd = s.selEnd;
    s3eTextInputBackendResetComposition();
    s3eTextInputBackendNotifyBufferOrSelectionChanged(true);
    s.updateTextInputRect();
}

void s3eTextInputNotifyPositionChange(const s3eTextInputDelegate* delegate) {
    if (delegate && delegate == g_Session.delegate) {
        g_Session.updateTextInputRect();
    }
}

bool s3eTextInputPerformDefaultShortcutAction(s3eTextInputShortcut shortcut) {
    // Goes past processShortcut, so a delegate can call this from onShortcut without being asked
    // about the same shortcut again.
    return g_Session.doShortcutDefaultImplementation(shortcut);
}

bool s3eTextInputHandleSDLEvent(const SDL_Event& event) {
    SessionData& s = g_Session;
    if (!s.delegate) {
        return false;
    }
    // The back end sees the event before the shortcuts, so a key it takes does not also edit the
    // buffer here.
    if (s3eTextInputBackendHandleSDLEvent(event)) {
        return true;
    }
    if (event.type == SDL_KEYUP) {
        // The release of a typing key is consumed like its press, so that the game does not get a
        // release without a press. In raw mode both pass through.
        return !s.raw && s3eTextInput::isKeyTypingEvent(event);
    }
    if (event.type != SDL_KEYDOWN || s.raw) {
        return false;
    }
    int32 shortcut = shortcutForKey(event.key.keysym.sym, shortcutModifiers(event.key.keysym.mod), s.multiLine);
    if (shortcut != 0) {
        return s.processShortcut(static_cast<s3eTextInputShortcut>(shortcut));
    }
    // A typing key without a shortcut is consumed although nothing is edited here, so that a
    // letter meant for the text does not also act as a game key.
    return s3eTextInput::isKeyTypingEvent(event);
}

s3eResult s3eTextInputInit() {
    s3eDeviceRegisterSDLEventHandler(10, handleSDLEventForYield);
    // SDL starts its text input with the video; outside a session an input
    // method must not take the keys meant for the game.
    if (!g_Session.delegate) {
        s3eTextInputBackendEnd();
    }
    return S3E_RESULT_SUCCESS;
}

void s3eTextInputTerminate() {
    // End the session first, so that its delegate receives onSessionEnd while the buffer still
    // exists.
    if (g_Session.delegate) {
        s3eTextInputEnd(nullptr);
    }
    s3eDeviceUnregisterSDLEventHandler(handleSDLEventForYield);
    g_Session.buffer.deinitialize(true);
}

namespace s3eTextInput {

bool isKeyTypingEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return false;
    }
    // A combination with the command key is a command and types no character. Control and alt
    // combinations are not excluded here.
    if (event.key.keysym.mod & KMOD_GUI) {
        return false;
    }
    SDL_Keycode key = event.key.keysym.sym;
    // These three have character codes and would pass the scancode test below, but they control
    // the dialogue and do not type.
    if (key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_ESCAPE) {
        return false;
    }
    // SDL marks keys without a character by this bit and keeps the scancode in the rest of the
    // code; letters and digits skip the table.
    if (key & SDLK_SCANCODE_MASK) {
        int32 scancode = key & ~SDLK_SCANCODE_MASK;
        struct Range {
            int32 first;
            int32 last;
        };
        // Locks, function and navigation keys, keypad enter, application
        // and power, F13 to volume down, the editing keys, keypad memory
        // keys, and keypad clear to the media keys (modifiers included).
        static const Range kNotTyping[] = {
            {57, 83}, {88, 88}, {101, 102}, {104, 129}, {153, 164}, {208, 214}, {216, 286},
        };
        for (const Range& range : kNotTyping) {
            // Both ends are inclusive. F1 has scancode 58, lies in 57..83 and does not type;
            // keypad 1 has 89, falls between the ranges and does.
            if (scancode >= range.first && scancode <= range.last) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace s3eTextInput
