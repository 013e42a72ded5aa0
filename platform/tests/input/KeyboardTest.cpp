/*
 * Feeds SDL key events through the keyboard module and checks what comes out on two paths: events
 * delivered to a registered callback, and key states read by polling. Pumping delivers the events
 * and changes the live state, while s3eKeyboardUpdate takes the per-frame state that
 * s3eKeyboardGetState answers. The remaining tests cover the mapping of abstract keys and the
 * conversion between keys, names and characters. The callback writes to one list shared by the
 * tests, so the fixture empties it before each of its tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PlatformKernelFixture.h"
#include "s3eKeyboard.h"

namespace {

std::vector<s3eKeyboardEvent> g_Events;

// Stores a copy of the event, so the checks can read it after the callback's own data is gone.
int32 recordKey(void* systemData, void*) {
    g_Events.push_back(*static_cast<s3eKeyboardEvent*>(systemData));
    return 0;
}

// Leaves the module stopped after SetUp. A test calls start() itself, which lets it write settings
// first or check the stopped module.
class KeyboardTest : public test::PlatformKernelFixture {
protected:
    void SetUp() override {
        PlatformKernelFixture::SetUp();
        g_Events.clear();
    }
    // An ASSERT that fails in here leaves only this helper, not the calling test.
    void start() {
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eKeyboardInit());
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_KEYBOARD, true);
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eKeyboardRegister(S3E_KEYBOARD_KEY_EVENT, recordKey, nullptr));
    }
    // Runs for tests that never called start() as well, so s3eKeyboardTerminate also gets called
    // on a module that was not started. The keyboard is shut down before the base fixture.
    void TearDown() override {
        s3eKeyboardTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_KEYBOARD, false);
        PlatformKernelFixture::TearDown();
    }
    // On return the callback has run, but s3eKeyboardGetState still answers the previous frame
    // until the next s3eKeyboardUpdate.
    static void key(SDL_Scancode scancode, bool down) {
        pushKey(scancode, down);
        pump();
    }
};

// The state is a set of bits: 1 down, 2 pressed since the last update, 4 released since the last
// update. A key tapped between updates reads 2 + 4 = 6 without the down bit, because it is already
// up when the update looks.
TEST_F(KeyboardTest, FrameStatesFollowPressAndRelease) {
    start();
    // Pressed and released between two updates: 6, then 0.
    pushKey(SDL_SCANCODE_A, true);
    // No pump between press and release, so both reach the module before the same update.
    pushKey(SDL_SCANCODE_A, false);
    pump();
    s3eKeyboardUpdate();
    EXPECT_EQ(S3E_KEY_STATE_PRESSED | S3E_KEY_STATE_RELEASED, s3eKeyboardGetState(s3eKeyA));
    s3eKeyboardUpdate();
    EXPECT_EQ(0, s3eKeyboardGetState(s3eKeyA));

    // Held over several updates: 3, then 1, and its release reads 4.
    key(SDL_SCANCODE_B, true);
    // Read before any update: s3eKeyboardGetKeyState answers the live state, not the frame's.
    EXPECT_EQ(S3E_KEY_STATE_DOWN | S3E_KEY_STATE_PRESSED, s3eKeyboardGetKeyState(s3eKeyB));
    s3eKeyboardUpdate();
    EXPECT_EQ(3, s3eKeyboardGetState(s3eKeyB));
    EXPECT_EQ(s3eKeyB, s3eKeyboardAnyKey());
    s3eKeyboardUpdate();
    EXPECT_EQ(1, s3eKeyboardGetState(s3eKeyB));
    // s3eKeyboardAnyKey reports a key only in the frame it was pressed; B is still held here and
    // no longer counts.
    EXPECT_EQ(s3eKeyFirst, s3eKeyboardAnyKey());
    key(SDL_SCANCODE_B, false);
    s3eKeyboardUpdate();
    EXPECT_EQ(4, s3eKeyboardGetState(s3eKeyB));

    // Out of range and stopped queries answer 0.
    EXPECT_EQ(0, s3eKeyboardGetState(s3eKey(221)));
    EXPECT_EQ(0, s3eKeyboardGetState(s3eKey(-1)));
}

TEST_F(KeyboardTest, EventsAreQueuedOncePerChange) {
    start();
    key(SDL_SCANCODE_RETURN, true);
    key(SDL_SCANCODE_RETURN, true);   // a second down (auto-repeat): no event
    key(SDL_SCANCODE_RETURN, false);
    key(SDL_SCANCODE_RETURN, false);  // a lone up: no event
    ASSERT_EQ(2u, g_Events.size());
    EXPECT_EQ(s3eKeyEnter, g_Events[0].m_Key);
    EXPECT_EQ(1, g_Events[0].m_Pressed);
    EXPECT_EQ(s3eKeyEnter, g_Events[1].m_Key);
    EXPECT_EQ(0, g_Events[1].m_Pressed);
}

// Each key must give exactly one event down and one up, so the table can only hold keys without an
// abstract mapping. The 2 key, for example, is the default for s3eKeyAbsGameB and would raise
// extra events.
TEST_F(KeyboardTest, ScancodesTranslateToKeys) {
    start();
    struct Case {
        SDL_Scancode scancode;
        s3eKey key;
    } cases[] = {
        {SDL_SCANCODE_Z, s3eKeyZ},          {SDL_SCANCODE_0, s3eKey0},
        {SDL_SCANCODE_9, s3eKey9},          {SDL_SCANCODE_ESCAPE, s3eKeyEsc},
        {SDL_SCANCODE_GRAVE, s3eKeyBacktick}, {SDL_SCANCODE_F10, s3eKeyF10},
        {SDL_SCANCODE_END, s3eKeyEnd},      {SDL_SCANCODE_KP_0, s3eKeyNumPad0},
        {SDL_SCANCODE_KP_9, s3eKeyNumPad9}, {SDL_SCANCODE_RGUI, s3eKeyRightCommand},
        {SDL_SCANCODE_MODE, s3eKeyRightAlt}, {SDL_SCANCODE_AC_BACK, s3eKeyBack},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty list, so that index 0 is this key's press.
        g_Events.clear();
        key(c.scancode, true);
        key(c.scancode, false);
        ASSERT_EQ(2u, g_Events.size()) << SDL_GetScancodeName(c.scancode);
        EXPECT_EQ(c.key, g_Events[0].m_Key) << SDL_GetScancodeName(c.scancode);
    }
    // Unmapped keys (F11) change nothing.
    g_Events.clear();
    key(SDL_SCANCODE_F11, true);
    EXPECT_TRUE(g_Events.empty());
}

// One press of F1 raises events in a fixed order: the key itself, the soft key it doubles as, then
// the abstract key mapped to that soft key.
TEST_F(KeyboardTest, FunctionKeysDoubleAsSoftKeys) {
    start();
    key(SDL_SCANCODE_F1, true);
    s3eKeyboardUpdate();
    EXPECT_EQ(3, s3eKeyboardGetState(s3eKeyF1));
    EXPECT_EQ(3, s3eKeyboardGetState(s3eKeyLSK));
    // LSK is the default mapping of the abstract key BSK: a third event.
    ASSERT_EQ(3u, g_Events.size());
    EXPECT_EQ(s3eKeyF1, g_Events[0].m_Key);
    EXPECT_EQ(s3eKeyLSK, g_Events[1].m_Key);
    EXPECT_EQ(s3eKeyAbsBSK, g_Events[2].m_Key);
}

TEST_F(KeyboardTest, AbstractKeysFollowTheConfiguration) {
    // The settings are written before start(). KeyAbsOk2 gives the same abstract key a second
    // physical key: the mapping query answers the first, Space, yet pressing Enter raises
    // s3eKeyAbsOk as well.
    setting("KeyAbsOk", "Space");
    setting("KeyAbsOk2", "Enter");
    setting("KeyAbsGameA", "NumPad07");
    start();
    EXPECT_EQ(s3eKeySpace, s3eKeyboardGetAbstractGameKeyMapping(s3eKeyAbsOk));
    EXPECT_EQ(s3eKeyNumPad7, s3eKeyboardGetAbstractGameKeyMapping(s3eKeyAbsGameA));
    EXPECT_EQ(s3eKey2, s3eKeyboardGetAbstractGameKeyMapping(s3eKeyAbsGameB)) << "default";
    key(SDL_SCANCODE_RETURN, true);
    ASSERT_EQ(2u, g_Events.size());
    EXPECT_EQ(s3eKeyEnter, g_Events[0].m_Key);
    EXPECT_EQ(s3eKeyAbsOk, g_Events[1].m_Key);
    s3eKeyboardUpdate();
    EXPECT_EQ(3, s3eKeyboardGetState(s3eKeyAbsOk));
    EXPECT_EQ(0, s3eKeyboardGetState(s3eKeyAbsGameA));

    char name[16];
    // An abstract key shows the name of the key it is mapped to, here Space.
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eKeyboardGetDisplayName(name, s3eKeyAbsOk, true));
    EXPECT_STREQ("Spc", name);
}

TEST_F(KeyboardTest, MappingTableHoldsSixteenEntries) {
    start();  // the eleven abstract keys take eleven entries
    // Equal pairs are not merged: each of the five calls takes an entry, and 11 + 5 fills the
    // table. The next one is dropped with an assertion.
    for (int i = 0; i < 5; ++i) {
        s3eKeyboardAddAbstractKeyMapping(s3eKeyAbsUp, s3eKeyW);
    }
    EXPECT_TRUE(test::assertions().empty());
    s3eKeyboardAddAbstractKeyMapping(s3eKeyAbsUp, s3eKeyE);
    ASSERT_EQ(1u, test::assertions().size());
    EXPECT_NE(std::string::npos, test::assertions()[0].find("Out of abstract key mapping space"));
    g_Events.clear();
    key(SDL_SCANCODE_E, true);
    EXPECT_EQ(1u, g_Events.size()) << "the dropped mapping raises no abstract event";
}

// In ASCII '/' comes just before '0' and ':' just after '9', so these two cases catch a range that
// is off by one. Anything but a digit, letters included, gives s3eKeyFirst.
TEST(KeyboardNativeKeys, DigitsGiveTheirKeysAndEveryKeyIsSupported) {
    const struct {
        int32 native;
        s3eKey key;
    } cases[] = {{'0', s3eKey0}, {'5', s3eKey5}, {'9', s3eKey9}, {'/', s3eKeyFirst}, {':', s3eKeyFirst},
                 {'a', s3eKeyFirst}, {0, s3eKeyFirst}, {-1, s3eKeyFirst}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.key, s3eKeyboardNativeKeyTos3eKey(c.native)) << c.native;
    }
    for (s3eKey key : {s3eKeyFirst, s3eKeyEsc, s3eKeyA, s3eKeyAbsBSK}) {
        EXPECT_EQ(1, s3eKeyboardIsKeySupported(key)) << key;
    }
}

// Numbers in configuration names may carry a leading zero (F09, NumPad09, Button01), and single
// letters match in either case, though longer names do not.
TEST(KeyboardNames, ConfigurationNamesAndDisplayNames) {
    test::assertions().clear();
    IwAssertRegisterCallback(test::recordAssertion);
    struct NameCase {
        const char* name;
        s3eKey key;
    } names[] = {
        {"Esc", s3eKeyEsc},      {"F1", s3eKeyF1},          {"F09", s3eKeyF9},       {"F10", s3eKeyF10},
        {"F12", s3eKeyF12},      {"NumPad0", s3eKeyNumPad0}, {"NumPad09", s3eKeyNumPad9}, {"Button8", s3eKeyButton8},
        {"Button01", s3eKeyButton1}, {"q", s3eKeyQ},         {"Q", s3eKeyQ},          {"7", s3eKey7},
        {"Alt", s3eKeyAlt},      {"Minus", s3eKeyMinus},    {"Home", s3eKeyHome},    {"Search", s3eKeySearch},
    };
    for (const NameCase& c : names) {
        EXPECT_EQ(c.key, s3eKeyboardCodeFromKeyMappingName(c.name)) << c.name;
    }
    EXPECT_TRUE(test::assertions().empty());
    EXPECT_EQ(s3eKeyFirst, s3eKeyboardCodeFromKeyMappingName("esc")) << "names are case-sensitive";
    EXPECT_EQ(s3eKeyFirst, s3eKeyboardCodeFromKeyMappingName(nullptr));
    // The two failed lookups above raise one assertion between them, not one each.
    EXPECT_EQ(1u, test::assertions().size());

    // A key without a display name, or a number out of range such as 300, shows as "###" and the
    // call still succeeds.
    struct DisplayCase {
        s3eKey key;
        const char* display;
    } displays[] = {
        {s3eKeyNumPad6, "NP6"}, {s3eKeyFirst, "###"},   {s3eKeyF10, "F10"},  {s3eKeyF11, "F11"},
        {s3eKeyButton3, "BT3"}, {s3eKeyA, "A"},         {s3eKey5, "5"},      {s3eKeyBackspace, "Bspc"},
        {s3eKeyVolDown, "VolDwn"}, {s3eKey(213), "L \\"}, {s3eKeyRightCommand, "###"}, {s3eKey(300), "###"},
    };
    for (const DisplayCase& c : displays) {
        char buffer[16];
        // Filled with 'x' so that a missing terminator shows up in the string comparison.
        memset(buffer, 'x', sizeof buffer);
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eKeyboardGetDisplayName(buffer, c.key, true));
        EXPECT_STREQ(c.display, buffer) << c.key;
    }
    // With false as the last argument only the character is written and no terminator, so the
    // buffer is checked byte by byte and must not be read as a string.
    char unterminated[4] = {'x', 'x', 'x', 'x'};
    s3eKeyboardGetDisplayName(unterminated, s3eKeyA, false);
    EXPECT_EQ('A', unterminated[0]);
    EXPECT_EQ('x', unterminated[1]);

    // Letters come back in lower case and Enter as a newline; a key that stands for no character
    // gives -1.
    EXPECT_EQ('a', s3eKeyToChar(s3eKeyA));
    EXPECT_EQ(10, s3eKeyToChar(s3eKeyEnter));
    EXPECT_EQ('\\', s3eKeyToChar(s3eKeyBackSlash));
    EXPECT_EQ(-1, s3eKeyToChar(s3eKeyLeft));
    EXPECT_EQ(-1, s3eKeyToChar(s3eKeyF1));
    EXPECT_TRUE(s3eKeyboardIsValidKey(s3eKeyPause));
    EXPECT_FALSE(s3eKeyboardIsValidKey(s3eKeyReserved));
    EXPECT_FALSE(s3eKeyboardIsValidKey(s3eKeyAt));
    // A key can be valid and still have no display name, as the "###" case for this key shows.
    EXPECT_TRUE(s3eKeyboardIsValidKey(s3eKeyRightCommand));
    EXPECT_STREQ("KeyAbsBSK", s3eKeyboardGetIcfNameForAbsKey(s3eKeyAbsBSK));
    EXPECT_EQ(nullptr, s3eKeyboardGetIcfNameForAbsKey(s3eKeyA));
    IwAssertRegisterCallback(nullptr);
}

// Clearing delivers a release event for the held key, but the frame state drops straight to 0
// without another update. An ordinary release would read 4 in the next frame.
TEST_F(KeyboardTest, ClearReleasesHeldKeys) {
    start();
    key(SDL_SCANCODE_C, true);
    s3eKeyboardUpdate();
    g_Events.clear();
    s3eKeyboardClear(true);
    pump();
    ASSERT_EQ(1u, g_Events.size());
    EXPECT_EQ(0, g_Events[0].m_Pressed);
    EXPECT_EQ(0, s3eKeyboardGetKeyState(s3eKeyC));
    EXPECT_EQ(0, s3eKeyboardGetState(s3eKeyC));
}

// start() is left out on purpose: the update fails, and a key state set meanwhile is not kept.
TEST_F(KeyboardTest, StoppedModuleIgnoresEvents) {
    EXPECT_EQ(S3E_RESULT_ERROR, s3eKeyboardUpdate());
    EXPECT_EQ(0, s3eKeyboardSetKeyState(s3eKeyA, 1));
    EXPECT_EQ(0, s3eKeyboardGetState(s3eKeyA));
}

}  // namespace
