/*
 * Runs text input sessions and records what each one tells its delegate. Keys go straight to
 * s3eTextInputHandleSDLEvent, whose result says whether the key was consumed; typed and composed
 * text is pushed as SDL events and delivered by pump(). There is one session at a time, held in
 * shared state that some tests read through s3eTextInputSession(), and beginning another ends the
 * current one. The delegate hears of changes it did not make itself, and it can answer shortcuts
 * or replace text while a change is being reported. Offsets are bytes, except the cursor and
 * selection of a composition event, which count code points.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../input/PlatformKernelFixture.h"
#include "s3eTextInput.h"
#include "s3eTextInput_internal.h"

namespace {

// Positions start at -1, which is not a valid offset, so a test can tell "not told yet" from 0.
struct RecordingDelegate : s3eTextInputDelegate {
    std::vector<std::string> calls;
    std::string text;
    int32 selStart = -1, selEnd = -1, compStart = -1, compEnd = -1;
    int32 shortcutAnswer = S3E_TEXTINPUT_SHORTCUT_DEFAULT;
    std::vector<int32> shortcuts;
    std::string raw;
    bool upperCaseTyping = false;

    void onSessionStart() override { calls.push_back("start"); }
    void onBufferChange(const char* t, int32 s, int32 e, int32 cs, int32 ce) override {
        calls.push_back("buffer");
        text = t;
        selStart = s;
        selEnd = e;
        compStart = cs;
        compEnd = ce;
        // Replaces the text from inside the callback, the one place where an interception takes
        // effect. The caret is passed on unchanged, which is right only because upper-casing ASCII
        // keeps the length.
        if (upperCaseTyping) {
            std::string upper = text;
            // The cast keeps bytes above 127 from reaching toupper as negative values, which would
            // be undefined.
            for (char& c : upper) c = char(toupper(static_cast<unsigned char>(c)));
            int32 a = s, b = e;
            s3eTextInputInterceptBufferChange(this, upper.c_str(), a, b);
            text = upper;
        }
    }
    void onSelectionChange(int32 s, int32 e, int32 cs, int32 ce) override {
        calls.push_back("selection");
        selStart = s;
        selEnd = e;
        compStart = cs;
        compEnd = ce;
    }
    // The text is appended by its length, so input that arrives in several events adds up.
    void onRawInput(const char* t, int32 length) override { raw.append(t, size_t(length)); }
    // The shortcut is noted before the answer is given, so refused ones show up in the list as
    // well.
    int32 onShortcut(s3eTextInputShortcut shortcut) override {
        shortcuts.push_back(shortcut);
        return shortcutAnswer;
    }
    void onSessionEnd() override { calls.push_back("end"); }
};

class SessionTest : public test::PlatformKernelFixture {
protected:
    void SetUp() override {
        PlatformKernelFixture::SetUp();
        // The module starts after the fixture's kernel and ends before it in TearDown.
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eTextInputInit());
    }
    void TearDown() override {
        s3eTextInputTerminate();
        PlatformKernelFixture::TearDown();
    }
    void begin(const char* text, int32 s, int32 e, s3eTextInputSessionProperties props = {}) {
        s3eTextInputBegin(&delegate, text, s, e, props);
    }
    static SDL_Event keyEvent(SDL_Keycode key, uint16 mod = KMOD_NONE, bool down = true) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        // The scancode is looked up from the key, so both fields agree whichever one the handler
        // reads.
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        event.key.keysym.mod = mod;
        return event;
    }
    static bool key(SDL_Keycode key, uint16 mod = KMOD_NONE, bool down = true) {
        // Calls the handler directly instead of using the queue, because the test needs its
        // answer.
        return s3eTextInputHandleSDLEvent(keyEvent(key, mod, down));
    }
    static void type(const char* text) {
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        // The event was zeroed and the copy stops one byte short, so the text stays terminated.
        // Longer text is cut to the size of SDL's field.
        strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
        pump();
    }
    static void compose(const char* text, int32 cursor, int32 selected = 0) {
        SDL_Event event = {};
        event.type = SDL_TEXTEDITING;
        strncpy(event.edit.text, text, sizeof event.edit.text - 1);
        event.edit.start = cursor;
        event.edit.length = selected;
        SDL_PushEvent(&event);
        pump();
    }
    RecordingDelegate delegate;
};

TEST_F(SessionTest, BeginTellsTheDelegateOnlyWhatItDoesNotKnow) {
    begin("ab\r\ncd", 0, 0);
    // The pair of line-ending characters became one, so the buffer differs from the text the
    // delegate passed in and has to be reported.
    EXPECT_EQ((std::vector<std::string>{"start", "buffer"}), delegate.calls);
    EXPECT_EQ("ab\ncd", delegate.text);
    EXPECT_TRUE(s3eTextInputIsActive());

    RecordingDelegate second;
    // The start of 9 is clamped to the length of 4, and the end of 2 lies before it, so both
    // become 4. The text was taken as given, so only the selection is reported.
    s3eTextInputBegin(&second, "abcd", 9, 2, {});
    EXPECT_EQ("end", delegate.calls.back()) << "the first session ended";
    EXPECT_EQ((std::vector<std::string>{"start", "selection"}), second.calls);
    EXPECT_EQ(4, second.selStart);
    EXPECT_EQ(4, second.selEnd);

    s3eTextInputBegin(nullptr, "x", 0, 0, {});
    EXPECT_TRUE(s3eTextInputIsActive()) << "a null delegate begins nothing";
    // Ending with a delegate that does not own the session is refused, so a late call from an old
    // owner cannot close a newer session.
    EXPECT_FALSE(s3eTextInputEnd(&delegate)) << "not the session's delegate";
    EXPECT_TRUE(s3eTextInputEnd(&second));
    EXPECT_FALSE(s3eTextInputIsActive());
}

TEST_F(SessionTest, TypingReplacesTheSelectionUnderTheMaximumLength) {
    s3eTextInputSessionProperties props = {};
    props.maxLength = 5;
    begin("abc", 3, 3, props);
    // Three of the five bytes are used, so only "de" fits.
    type("defg");
    EXPECT_EQ("abcde", delegate.text);
    EXPECT_EQ(5, delegate.selStart);
    EXPECT_EQ(5, delegate.selEnd);
    // A full field keeps its text; typing in the middle drops nothing.
    s3eTextInputNotifyChange(&delegate, 2, 2);
    type("X");
    EXPECT_EQ("abcde", delegate.text);
    EXPECT_EQ(2, delegate.selStart);
}

TEST_F(SessionTest, CompositionIsReplacedByTheCommittedText) {
    begin("a", 1, 1);
    // The composition begins at the caret, 1, and spans two bytes, to 3. A cursor of 2 inside it
    // lands at 1 + 2 = 3.
    compose("ni", 2);
    EXPECT_EQ("ani", delegate.text);
    EXPECT_EQ(1, delegate.compStart);
    EXPECT_EQ(3, delegate.compEnd);
    EXPECT_EQ(3, delegate.selStart);
    // The new composition replaces the former one whole, so "ni" does not stay in front of "nih".
    compose("nih", 1);
    EXPECT_EQ("anih", delegate.text);
    EXPECT_EQ(2, delegate.selStart) << "the cursor counts code points into the composition";
    // The committed character takes three bytes and replaces all of the composition, which puts
    // the caret at 1 + 3 = 4. A range of 0 to 0 then means that nothing is being composed.
    type("\xE4\xBD\xA0");  // the committed character
    EXPECT_EQ("a\xE4\xBD\xA0", delegate.text);
    EXPECT_EQ(0, delegate.compStart);
    EXPECT_EQ(0, delegate.compEnd);
    EXPECT_EQ(4, delegate.selEnd);
}

TEST_F(SessionTest, EmptyCompositionOnlyCancelsWhatIsComposed) {
    begin("hello", 0, 5);
    // Drops the calls made by begin, so that the check below sees only what the empty composition
    // causes.
    delegate.calls.clear();
    compose("", 0);  // an input method closing: nothing is being composed
    EXPECT_EQ("hello", std::string(s3eTextInputSession().buffer.getData()));
    EXPECT_EQ(0, s3eTextInputSession().selStart);
    EXPECT_EQ(5, s3eTextInputSession().selEnd);
    EXPECT_TRUE(delegate.calls.empty()) << "the selection survives";

    compose("xy", 2);  // replaces the selection and is being composed
    EXPECT_EQ("xy", delegate.text);
    // Cancelling removes the composed text but does not bring back "hello", which was replaced
    // when the composition began.
    compose("", 0);  // cancelled: the composed text goes
    EXPECT_EQ("", delegate.text);
    EXPECT_EQ(0, delegate.compEnd);
}

TEST_F(SessionTest, ShortcutsFromKeys) {
    begin("one two", 7, 7);
    // From the end, a word back is 4, the start of "two".
    EXPECT_TRUE(key(SDLK_LEFT, KMOD_LALT));
    EXPECT_EQ(4, delegate.selStart);
    EXPECT_TRUE(key(SDLK_RIGHT, KMOD_LGUI));
    EXPECT_EQ(7, delegate.selStart);
    EXPECT_TRUE(key(SDLK_a, KMOD_LGUI));
    EXPECT_EQ(0, delegate.selStart);
    EXPECT_EQ(7, delegate.selEnd);
    // A shortcut whose action changes nothing is not consumed, so the key stays free for others.
    EXPECT_FALSE(key(SDLK_a, KMOD_LGUI)) << "everything is selected already";
    EXPECT_TRUE(key(SDLK_UP, KMOD_LGUI | KMOD_NUM | KMOD_CAPS)) << "num and caps lock are not modifiers";
    EXPECT_EQ(0, delegate.selEnd);
    EXPECT_FALSE(key(SDLK_UP, KMOD_LGUI)) << "already at the start";
    // The caret is at 0 now, so the key removes the "o"; Ctrl+D then removes the "n" in the same
    // way.
    EXPECT_TRUE(key(SDLK_DELETE));
    EXPECT_EQ("ne two", delegate.text);
    EXPECT_TRUE(key(SDLK_d, KMOD_LCTRL));
    EXPECT_EQ("e two", delegate.text);
    EXPECT_FALSE(key(SDLK_DELETE, KMOD_RALT)) << "delete to word start with nothing before: no change";
    // Nine keys give nine entries: the delegate is asked even when the default action turns out to
    // change nothing.
    EXPECT_EQ((std::vector<int32>{102, 107, 500, 500, 108, 108, 201, 201, 202}), delegate.shortcuts);
}

TEST_F(SessionTest, ScrollLockIsAModifierThatMakesNoShortcut) {
    begin("abc", 3, 3);
    // Without a matching shortcut no edit takes place, yet the key still counts as typing and is
    // held back. Num lock and caps lock are ignored, so the same key below does delete.
    EXPECT_TRUE(key(SDLK_BACKSPACE, KMOD_SCROLL)) << "consumed as a typing key";
    EXPECT_EQ("abc", std::string(s3eTextInputSession().buffer.getData()));
    EXPECT_TRUE(delegate.shortcuts.empty());
    EXPECT_TRUE(key(SDLK_BACKSPACE, KMOD_NUM | KMOD_CAPS));
    EXPECT_EQ("ab", delegate.text);
}

TEST_F(SessionTest, BackspaceDeletesAWholeLetter) {
    // Four bytes but two letters: the first deletion takes the "e" together with its accent, three
    // bytes at once.
    std::string text = "xe\xCC\x81";
    begin(text.c_str(), int32(text.size()), int32(text.size()));
    EXPECT_TRUE(key(SDLK_BACKSPACE));
    EXPECT_EQ("x", delegate.text);
    EXPECT_TRUE(key(SDLK_h, KMOD_LCTRL));
    EXPECT_EQ("", delegate.text);
}

TEST_F(SessionTest, ReturnOffersSubmitOrNewLine) {
    begin("ab", 2, 2);
    // "Handled" means the delegate has done the work: the key is consumed and the buffer is left
    // alone.
    delegate.shortcutAnswer = S3E_TEXTINPUT_SHORTCUT_HANDLED;
    EXPECT_TRUE(key(SDLK_RETURN));
    delegate.shortcutAnswer = S3E_TEXTINPUT_SHORTCUT_DEFAULT;
    EXPECT_FALSE(key(SDLK_RETURN)) << "submit has no default action";
    EXPECT_EQ((std::vector<int32>{303, 303}), delegate.shortcuts);
    EXPECT_EQ("ab", std::string(s3eTextInputSession().buffer.getData()));

    RecordingDelegate multi;
    s3eTextInputSessionProperties props = {};
    props.multiLine = true;
    s3eTextInputBegin(&multi, "ab", 1, 1, props);
    // In a multi-line field the same key inserts a break at the caret instead of offering submit.
    EXPECT_TRUE(key(SDLK_RETURN));
    EXPECT_EQ("a\nb", multi.text);
    delegate.shortcutAnswer = S3E_TEXTINPUT_SHORTCUT_REFUSED;
    multi.shortcutAnswer = S3E_TEXTINPUT_SHORTCUT_REFUSED;
    // A refusal overrides the rule that typing keys are consumed.
    EXPECT_FALSE(key(SDLK_BACKSPACE)) << "a refused shortcut is not consumed";
    EXPECT_EQ("a\nb", multi.text);
    // The session refers to this local delegate, so it has to end before the delegate goes out of
    // scope.
    s3eTextInputEnd(&multi);
}

TEST_F(SessionTest, CommittedLineBreakOrTabIsTheKeysActionInASingleLineField) {
    struct Case {
        const char* typed;
        bool multiLine;
        const char* text;
        std::vector<int32> shortcuts;
    };
    // A lone line break acts as the key only in a single-line field, a lone tab in both kinds. Two
    // breaks together are ordinary text and go in even where the field has one line.
    const Case cases[] = {
        {"\n", false, "ab", {303}},
        {"\r", false, "ab", {303}},
        {"\t", false, "ab", {306}},
        {"\t", true, "ab", {306}},
        {"\n", true, "a\nb", {}},
        {"\n\n", false, "a\n\nb", {}},  // only a lone one is the key
    };
    for (const Case& c : cases) {
        RecordingDelegate field;
        s3eTextInputSessionProperties props = {};
        props.multiLine = c.multiLine;
        s3eTextInputBegin(&field, "ab", 1, 1, props);
        type(c.typed);
        EXPECT_EQ(c.text, std::string(s3eTextInputSession().buffer.getData())) << c.multiLine;
        EXPECT_EQ(c.shortcuts, field.shortcuts) << c.multiLine;
        s3eTextInputEnd(&field);
    }
}

TEST_F(SessionTest, CompositionSelectsItsSelectedPartAndTakesTheBuffersLineEndings) {
    begin("a", 1, 1);
    compose("x\xC3\xA9yz", 1, 2);  // the input method selects "\xC3\xA9y"
    // The composition takes five bytes, 1 to 6. Its selection starts one code point in, at 2, and
    // covers a two-byte and a one-byte character, so it ends at 5.
    EXPECT_EQ("ax\xC3\xA9yz", delegate.text);
    EXPECT_EQ(1, delegate.compStart);
    EXPECT_EQ(6, delegate.compEnd);
    EXPECT_EQ(2, delegate.selStart);
    EXPECT_EQ(5, delegate.selEnd);
    // After conversion three bytes remain, so the range is 1 to 4. The cursor of 3 is counted in
    // the converted text and therefore lands at its end.
    compose("p\r\nq", 3);
    EXPECT_EQ("ap\nq", delegate.text) << "the second composition replaces the first";
    EXPECT_EQ(1, delegate.compStart);
    EXPECT_EQ(4, delegate.compEnd);
    EXPECT_EQ(4, delegate.selStart);
    EXPECT_EQ(4, delegate.selEnd);
}

TEST_F(SessionTest, SystemTextInputRunsOnlyDuringASession) {
    EXPECT_FALSE(SDL_IsTextInputActive()) << "stopped by the module's start";
    begin("", 0, 0);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // A null delegate ends whichever session is running.
    s3eTextInputEnd(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SessionTest, TypingKeysAreConsumedUnlessRaw) {
    begin("", 0, 0);
    // Releases of typing keys are consumed like presses, so other key handling does not see half
    // of a keystroke.
    EXPECT_TRUE(key(SDLK_q, KMOD_NONE, false)) << "key-up of a letter";
    EXPECT_TRUE(key(SDLK_q));
    EXPECT_FALSE(key(SDLK_ESCAPE));
    EXPECT_FALSE(key(SDLK_F5));
    // With the command modifier, "q" is neither text nor a known shortcut, so it passes through.
    EXPECT_FALSE(key(SDLK_q, KMOD_LGUI));
    EXPECT_FALSE(key(SDLK_LSHIFT));

    RecordingDelegate raw;
    s3eTextInputSessionProperties props = {};
    props.rawInput = true;
    s3eTextInputBegin(&raw, "", 0, 0, props);
    // In a raw session keys pass through and typed text goes to onRawInput, so the same keystroke
    // can serve both.
    EXPECT_FALSE(key(SDLK_q, KMOD_NONE, false));
    EXPECT_FALSE(key(SDLK_BACKSPACE));
    type("hi");
    EXPECT_EQ("hi", raw.raw);
    EXPECT_EQ("", raw.text) << "a raw session edits nothing";
    s3eTextInputEnd(nullptr);
    EXPECT_FALSE(key(SDLK_q)) << "no session";
}

TEST_F(SessionTest, ClipboardCopyCutAndPaste) {
    begin("hello world", 0, 5);
    // Emptied first, so the text found below can come only from the copy.
    SDL_SetClipboardText("");
    EXPECT_TRUE(key(SDLK_c, KMOD_LGUI));
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ("hello", clip);
    // SDL hands out an allocated string, which the caller has to release with SDL_free.
    SDL_free(clip);
    s3eTextInputNotifyChange(&delegate, 11, 11);
    EXPECT_TRUE(key(SDLK_v, KMOD_LGUI));
    EXPECT_EQ("hello worldhello", delegate.text);
    // Selects "hello " with its space, so the cut leaves "worldhello" and the caret at 0, where
    // the next paste goes in.
    s3eTextInputNotifyChange(&delegate, 0, 6);
    EXPECT_TRUE(key(SDLK_x, KMOD_RGUI));
    EXPECT_EQ("worldhello", delegate.text);
    SDL_SetClipboardText("a\r\nb");
    EXPECT_TRUE(key(SDLK_v, KMOD_LGUI));
    EXPECT_EQ("a\nbworldhello", delegate.text) << "pasted line endings are converted";
    s3eTextInputNotifyChange(&delegate, 3, 3);
    EXPECT_FALSE(key(SDLK_c, KMOD_LGUI)) << "nothing selected";
}

TEST_F(SessionTest, SecureSessionNeverCopiesAndIsWipedAtTheEnd) {
    s3eTextInputSessionProperties props = {};
    props.secure = true;
    begin("secret", 0, 6, props);
    // A known text on the clipboard shows that neither key wrote to it.
    SDL_SetClipboardText("before");
    EXPECT_FALSE(key(SDLK_c, KMOD_LGUI));
    EXPECT_FALSE(key(SDLK_x, KMOD_LGUI));
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ("before", clip);
    SDL_free(clip);
    // The refused cut must not delete the text either.
    EXPECT_EQ("secret", std::string(s3eTextInputSession().buffer.getData()));
    const s3eTextInput::s3eTextEditBuffer& buffer = s3eTextInputSession().buffer;
    // Pointer and capacity are fetched while the session runs. Reading them after the end depends
    // on the buffer keeping its storage, which it does between sessions.
    const char* storage = buffer.getData();
    uint64 capacity = buffer.getCapacity();
    ASSERT_TRUE(s3eTextInputEnd(&delegate));
    // The bound includes the capacity itself, because the terminator's byte lies one past it.
    for (uint64 i = 0; i <= capacity; ++i) {
        ASSERT_EQ(0, storage[i]) << "byte " << i;
    }
}

TEST_F(SessionTest, DelegateChangesAndInterception) {
    begin("abc", 0, 0);
    RecordingDelegate stranger;
    s3eTextInputNotifyChange(&stranger, "zzz", 1, 1);
    EXPECT_EQ("abc", std::string(s3eTextInputSession().buffer.getData())) << "ignored";
    delegate.calls.clear();
    s3eTextInputNotifyChange(&delegate, 1, 99);
    // The end of 99 became 3, which the delegate cannot know, so it is told. The change to 2 and 3
    // below is taken as given and stays silent.
    EXPECT_EQ((std::vector<std::string>{"selection"}), delegate.calls) << "clamping is reported";
    EXPECT_EQ(3, delegate.selEnd);
    delegate.calls.clear();
    s3eTextInputNotifyChange(&delegate, 2, 3);
    EXPECT_TRUE(delegate.calls.empty()) << "the delegate knows its own selection";

    delegate.upperCaseTyping = true;
    s3eTextInputNotifyChange(&delegate, 3, 3);
    type("de");
    // The interception replaces the whole buffer and not just the typed part, so "abc" turns to
    // capitals as well.
    EXPECT_EQ("ABCDE", std::string(s3eTextInputSession().buffer.getData()));
    EXPECT_EQ(5, s3eTextInputSession().selStart);
    // Outside onBufferChange an interception does nothing.
    int32 s = 0, e = 0;
    s3eTextInputInterceptBufferChange(&delegate, "nope", s, e);
    EXPECT_EQ("ABCDE", std::string(s3eTextInputSession().buffer.getData()));
}

TEST_F(SessionTest, DefaultActionsOfLinesAndBufferEnds) {
    begin("ab\ncd\nef", 4, 4);
    // Runs the action without a key. The caret at 4 is in the middle line, which covers 3 to 5.
    EXPECT_TRUE(s3eTextInputPerformDefaultShortcutAction(S3E_TEXTINPUT_SHORTCUT_LINE_START));
    EXPECT_EQ(3, delegate.selStart);
    EXPECT_TRUE(s3eTextInputPerformDefaultShortcutAction(S3E_TEXTINPUT_SHORTCUT_LINE_END));
    EXPECT_EQ(5, delegate.selStart);
    EXPECT_TRUE(s3eTextInputPerformDefaultShortcutAction(S3E_TEXTINPUT_SHORTCUT_BUFFER_END));
    EXPECT_EQ(8, delegate.selStart);
    // Some shortcuts have no default action; false tells the caller that nothing was done.
    EXPECT_FALSE(s3eTextInputPerformDefaultShortcutAction(S3E_TEXTINPUT_SHORTCUT_LINE_UP));
    EXPECT_FALSE(s3eTextInputPerformDefaultShortcutAction(S3E_TEXTINPUT_SHORTCUT_TAB));
    EXPECT_TRUE(s3eTextInputPerformDefaultShortcutAction(S3E_TEXTINPUT_SHORTCUT_DELETE_TO_WORD_START));
    // From the end at 8 the word start is 6, so "ef" goes and the line break before it stays.
    EXPECT_EQ("ab\ncd\n", delegate.text);
}

}  // namespace
