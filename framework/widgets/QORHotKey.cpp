/*
 * Matches keyboard events against a key and six modifier states, and converts between key codes
 * and their text names. A HotKey is filled from explicit arguments or from a configuration
 * mapping, whose shortcut text goes through GetKeyFromString part by part. CheckEvent compares the
 * pressed key first and looks at the modifiers only if that fits. ComponentAction holds one
 * current target and a list of further ones that can take its place.
 */
#include "QORHotKey.h"

#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskUtils.h"

#include <algorithm>

namespace QOR {

namespace {

// These codes must agree with the numbers in kNamedKeys: the mapping constructor recognises a
// modifier only when the code found for its name equals one of these constants.
constexpr int kLeftShift = 5, kLeftControl = 6, kLeftAlt = 99, kRightControl = 100, kRightAlt = 101,
              kRightShift = 102, kEnter = 4, kNumPadEnter = 71, kLeftCommand = 219, kRightCommand = 220;

// The names that read and write alike; "tab" and "esc" go one way only.
struct KeyName {
    const char* name;
    int code;
};
// Both conversions scan this table in order, so a name or code entered twice would answer with its
// first entry.
const KeyName kNamedKeys[] = {
    {"f11", 97},    {"f12", 98},    {"backspace", 3}, {"enter", 4},    {"space", 8},      {"larrow", 9},
    {"uarrow", 10}, {"rarrow", 11}, {"darrow", 12},   {"lshift", 5},   {"lctrl", 6},      {"lalt", 99},
    {"rctrl", 100}, {"ralt", 101},  {"rshift", 102},  {"apostrophe", 109},
};

} // namespace

void ComponentAction::Clear(bool pop) {
    // Kind and scene stay as they are, so the action carries on with the promoted target. The full
    // reset below runs when pop is false or no further target is left.
    if (pop && !further.empty()) {
        target = further.back();
        further.pop_back();
        return;
    }
    kind = 0;
    scene = nullptr;
    target = nullptr;
    further.clear();
}

// Erases at most the first match among the further targets. The current target is not looked at,
// so a component that is the current one stays.
void ComponentAction::RemoveMultiple(Component* component) {
    auto it = std::find(further.begin(), further.end(), component);
    if (it != further.end())
        further.erase(it);
}

bool ComponentAction::HasThisTarget(Component* component) const {
    return target == component || std::find(further.begin(), further.end(), component) != further.end();
}

HotKey::HotKey(const Brask::String& name, const Brask::String& category, s3eKey key, UIComponent* target,
               bool repeat, bool leftControl, bool rightControl, bool leftShift, bool rightShift, bool leftAlt,
               bool rightAlt)
    : leftControl(leftControl), rightControl(rightControl), leftShift(leftShift), rightShift(rightShift),
      leftAlt(leftAlt), rightAlt(rightAlt), key(key), target(target), actionName(name), name(name),
      category(category), repeat(repeat) {}

HotKey::HotKey(Brask::ConfigMapping& mapping)
    : name(mapping.GetValueAsString("name", "")), category(mapping.GetValueAsString("category", "")),
      repeat(mapping.GetValueAsBool("repeat", false)), shortcut(mapping.GetValueAsString("shortcut", "")) {
    // Every "+" splits, a trailing one too: "s+" ends on an empty part (key 0).
    const std::vector<Brask::String> parts = shortcut.Explode(Brask::String("+"));
    // "lctrl+s" gives the codes 6 and 41: the first sets leftControl, the second becomes the key.
    // With several ordinary keys the last one wins, and an unknown name counts as an ordinary key
    // with code 0.
    for (const Brask::String& part : parts) {
        const int code = GetKeyFromString(part);
        switch (code) {
        case kLeftControl: leftControl = true; break;
        case kRightControl: rightControl = true; break;
        case kLeftShift: leftShift = true; break;
        case kRightShift: rightShift = true; break;
        case kLeftAlt: leftAlt = true; break;
        case kRightAlt: rightAlt = true; break;
        default: key = (s3eKey)code; break;
        }
    }
    // A lone modifier such as "lshift" has only set its flag in the loop; here it becomes the key
    // as well, so that the shortcut can fire on the modifier itself.
    if (parts.size() == 1)
        key = GetKeyFromString(parts[0]);
}

bool HotKey::CheckEvent(s3eKeyboardEvent* event) const {
    return CheckEvent(event, Brask::Utils::getDeviceTypeAsStr() == "OSX");
}

bool HotKey::CheckEvent(s3eKeyboardEvent* event, bool commandAsControl) const {
    // Code 0 is also what an unknown name yields, so without this test a hot key that has no key
    // would match an event with code 0.
    if (!event || event->m_Key == 0)
        return false;
    const int pressed = event->m_Key;
    // The alternatives work one way only. A hot key on "5" (18) also accepts 64, and one on enter
    // (4) accepts 71, but a hot key set to 64 or 71 does not accept 18 or 4.
    const bool keyMatches = pressed == key || (key == kEnter && pressed == kNumPadEnter) ||
                            (key >= 13 && key <= 22 && pressed == key + 46);
    if (!keyMatches)
        return false;
    // A modifier in its required state; the hot key's own key is exempt.
    auto inState = [this](int code, bool required) {
        // A hot key on left shift with leftShift unset would otherwise never match, because its
        // own key is down at the event.
        if (code == key)
            return true;
        // The state at the event: a modifier pressed in the same frame as
        // the key is not down yet in the platform's frame state.
        const Brask::BaseGame* game = Brask::GetGame();
        // A negative answer means that the state at the event is not known; the platform's current
        // state, bit 0, then decides.
        const int atEvent = game ? game->KeyDownAtEvent(code) : -1;
        const bool down = atEvent >= 0 ? atEvent == 1 : (s3eKeyboardGetState((s3eKey)code) & 1) != 0;
        return down == required;
    };
    auto control = [&](int code, int command, bool required) {
        return inState(code, required) || (commandAsControl && inState(command, required));
    };
    return control(kLeftControl, kLeftCommand, leftControl) && control(kRightControl, kRightCommand, rightControl) &&
           inState(kLeftShift, leftShift) && inState(kRightShift, rightShift) && inState(kLeftAlt, leftAlt) &&
           inState(kRightAlt, rightAlt);
}

s3eKey HotKey::GetKeyFromString(Brask::String name) {
    name.toLower();
    const char* text = name.c_str();
    if (name.getLength() == 1 && text[0] >= 'a' && text[0] <= 'z')
        return (s3eKey)(23 + text[0] - 'a');
    if (name.getLength() == 1 && text[0] >= '0' && text[0] <= '9')
        return (s3eKey)(13 + text[0] - '0');
    if (text[0] == 'f' && name.getLength() >= 2 && name.getLength() <= 3) {
        const int n = atoi(text + 1);
        // Formatting the number back rejects loose spellings that atoi lets through: "f05" becomes
        // "f5" and "f1x" becomes "f1", neither equal to the input. "f7" gives 55, while "f11" and
        // "f12" pass on to the table.
        const Brask::String canonical = Brask::String::Format("f%d", n);
        if (canonical == name && n >= 1 && n <= 10)
            return (s3eKey)(48 + n);
    }
    if (name == "tab")
        return (s3eKey)2;
    for (const KeyName& entry : kNamedKeys)
        if (name == entry.name)
            return (s3eKey)entry.code;
    return (s3eKey)0;
}

Brask::String HotKey::GetStringFromKey(const s3eKey& key) {
    const int code = key;
    if (code >= 23 && code <= 48)
        return Brask::String::Format("%c", 'a' + (code - 23));
    if (code >= 13 && code <= 22)
        return Brask::String::Format("%c", '0' + (code - 13));
    if (code >= 49 && code <= 58)
        return Brask::String::Format("f%d", code - 48);
    if (code == 1)
        return "esc";
    // Must precede the table, which knows only code 4 for "enter". Reading the name back gives 4,
    // not 71, yet CheckEvent still accepts 71 for it.
    if (code == kNumPadEnter)
        return "enter";
    for (const KeyName& entry : kNamedKeys)
        if (code == entry.code)
            return entry.name;
    return "";
}

} // namespace QOR
