// Hot keys: the text form, key names both ways, and matching key events
// against the state of the six modifiers.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "QORHotKey.h"

#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eKeyboard.h"

using QOR::HotKey;

namespace {

// Builds hot keys from config text or key codes and checks them against key events fed through the
// platform's keyboard state. A test reads a hot key, sets which keys are held, then sends one
// press. The modifiers come from the held keys and the pressed code from the event, so the holding
// step has to come before the matching one. The component action test at the end uses none of
// this.
class HotKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here leaves SetUp at once and gtest skips the test body, so the
        // keyboard is marked as initialised only when it really started.
        ASSERT_EQ(s3eKeyboardInit(), S3E_RESULT_SUCCESS);
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_KEYBOARD, true);
    }
    void TearDown() override {
        s3eKeyboardTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_KEYBOARD, false);
    }
    // Each hot key read this way is named "save"; only the shortcut text differs between the
    // checks.
    static HotKey Read(const char* shortcut) {
        Brask::Ptr<Brask::ConfigMapping> mapping(new Brask::ConfigMapping());
        mapping->Set("name", "save");
        mapping->Set("shortcut", shortcut);
        return HotKey(*mapping);
    }
    // Holds exactly these keys for the next check.
    static void Hold(std::initializer_list<int> keys) {
        // Clearing first keeps the keys of an earlier call from adding up, so an empty list means
        // that no key is held.
        s3eKeyboardClearState();
        for (int key : keys)
            s3eKeyboardSetKeyState((s3eKey)key, 1);
        // The update comes after the last key is set, so that the checks see the new state as the
        // current one.
        s3eKeyboardUpdate();
    }
    static bool Matches(const HotKey& key, int code, bool commandAsControl = false) {
        s3eKeyboardEvent event{code, 1};
        return key.CheckEvent(&event, commandAsControl);
    }
};

TEST_F(HotKeys, ShortcutTextGivesKeyAndModifiers) {
    // Neither the order of the parts nor their case matters: all three give key 41 and the left
    // control flag alone.
    for (const char* text : {"lctrl+s", "s+lctrl", "LCtrl+S"}) {
        SCOPED_TRACE(text);
        const HotKey key = Read(text);
        EXPECT_EQ(key.key, 41);
        EXPECT_TRUE(key.leftControl);
        EXPECT_FALSE(key.rightControl || key.leftShift || key.rightShift || key.leftAlt || key.rightAlt);
        EXPECT_EQ(key.name, "save");
        EXPECT_TRUE(key.actionName.isEmpty());
    }
    EXPECT_EQ(Read("lctrl + s").key, 0) << "blanks are not trimmed";
    // Every "+" splits, so a trailing one leaves an empty, unnamed last part.
    for (const char* text : {"s+", "lctrl+"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Read(text).key, 0);
    }
    // The empty last part spoils the key but not the modifier already read.
    EXPECT_TRUE(Read("lctrl+").leftControl);
    // A modifier on its own is both the key, 5, and a required modifier.
    const HotKey shift = Read("lshift");
    EXPECT_EQ(shift.key, 5);
    EXPECT_TRUE(shift.leftShift);
}

TEST_F(HotKeys, ModifiersMustBeInTheirRequiredState) {
    const HotKey save = Read("lctrl+s");
    Hold({6});
    EXPECT_TRUE(Matches(save, 41));
    // Key 102 is right shift. The required control key is held too, so the extra modifier alone
    // must cause the refusal.
    Hold({6, 102});
    EXPECT_FALSE(Matches(save, 41)) << "right shift must not be held";
    Hold({});
    EXPECT_FALSE(Matches(save, 41));
    Hold({219});
    EXPECT_FALSE(Matches(save, 41));
    EXPECT_TRUE(Matches(save, 41, true)) << "command stands in for control on the desktop that has it";

    const HotKey shift = Read("lshift");
    Hold({5});
    EXPECT_TRUE(Matches(shift, 5)) << "the hot key's own modifier is exempt";
}

TEST_F(HotKeys, KeyEquivalents) {
    Hold({});
    const HotKey five("five", "focus", (s3eKey)18, nullptr, false);
    const HotKey enter("push", "focus", (s3eKey)4, nullptr, false);
    const HotKey none("none", "focus", (s3eKey)0, nullptr, false);
    EXPECT_TRUE(Matches(five, 18));
    // Code 18 is the "5" key, and the hot key bound to it also answers to code 64. The neighbour
    // 19 shows that the match is not a loose range.
    EXPECT_TRUE(Matches(five, 64));
    EXPECT_FALSE(Matches(five, 19));
    EXPECT_TRUE(Matches(enter, 71));
    // Key 0 stands for no key, as for an unreadable shortcut, so even an event with code 0 must
    // not fire it.
    EXPECT_FALSE(Matches(none, 0));
    EXPECT_EQ(enter.actionName, "push");
}

TEST_F(HotKeys, KeyNamesBothWays) {
    struct Case {
        const char* name;
        int code;
    };
    // The function keys are not one run of codes: f1 is 49 and f10 is 58, but f12 is 98 and not 49
    // + 11 = 60.
    for (const Case& c : {Case{"a", 23}, Case{"z", 48}, Case{"5", 18}, Case{"f1", 49}, Case{"f10", 58},
                          Case{"f12", 98}, Case{"space", 8}, Case{"rshift", 102}, Case{"apostrophe", 109}}) {
        EXPECT_EQ(HotKey::GetKeyFromString(c.name), c.code) << c.name;
        EXPECT_EQ(HotKey::GetStringFromKey((s3eKey)c.code), c.name) << c.code;
    }
    // The two directions are not mirror images: some keys have a name in one direction only, so a
    // name written from a key may not read back.
    EXPECT_EQ(HotKey::GetKeyFromString("tab"), 2);
    EXPECT_EQ(HotKey::GetStringFromKey((s3eKey)2), "");
    EXPECT_EQ(HotKey::GetStringFromKey((s3eKey)1), "esc");
    EXPECT_EQ(HotKey::GetKeyFromString("esc"), 0);
    EXPECT_EQ(HotKey::GetStringFromKey((s3eKey)71), "enter");
    EXPECT_EQ(HotKey::GetKeyFromString("f13"), 0);
    EXPECT_EQ(HotKey::GetKeyFromString("f01"), 0);
}

TEST(ComponentActions, ClearPopsFurtherTargets) {
    // These are made-up addresses. The action may compare and move them, but following one would
    // crash the test.
    QOR::Component* a = reinterpret_cast<QOR::Component*>(0x10);
    QOR::Component* b = reinterpret_cast<QOR::Component*>(0x20);
    QOR::ComponentAction action;
    action.kind = 1;
    action.target = a;
    action.scene = reinterpret_cast<QOR::Scene*>(0x30);
    action.further = {b};
    EXPECT_TRUE(action.IsValid());
    EXPECT_TRUE(action.HasThisTarget(b));
    // With a further target waiting, clearing moves it up instead of emptying the action. Only the
    // second call, with none left, makes the action invalid.
    action.Clear(true);
    EXPECT_EQ(action.target, b);
    EXPECT_TRUE(action.IsValid());
    action.Clear(true);
    EXPECT_FALSE(action.IsValid());
    EXPECT_EQ(action.target, nullptr);
}

} // namespace
