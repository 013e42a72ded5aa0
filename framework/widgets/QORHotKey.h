#pragma once
// One keyboard shortcut: a key, the required state of six modifier keys,
// the action name the target widget reacts to, a category, and the text
// form read from a configuration mapping ("lctrl+s").
#include "BraskString.h"

#include "s3eKeyboard.h"

#include <vector>

namespace Brask {
class ConfigMapping;
}

namespace QOR {

class Component;
class Scene;
class UIComponent;

// A tap action carried by a hot key; valid when kind, target and scene are set.
struct ComponentAction {
    int32_t kind = 0;
    Component* target = nullptr; // not owned
    Scene* scene = nullptr;      // not owned
    std::vector<Component*> further;

    bool IsValid() const { return kind && target && scene; }
    // With `pop`, the last further target becomes the target; otherwise empty.
    void Clear(bool pop);
    void RemoveMultiple(Component* component);
    bool HasThisTarget(Component* component) const;
};

class HotKey {
public:
    HotKey(const Brask::String& name, const Brask::String& category, s3eKey key, UIComponent* target, bool repeat,
           bool leftControl = false, bool rightControl = false, bool leftShift = false, bool rightShift = false,
           bool leftAlt = false, bool rightAlt = false);
    explicit HotKey(Brask::ConfigMapping& mapping);
    HotKey(const HotKey&) = default;
    HotKey& operator=(const HotKey&) = default;

    // The device's control keys: on "OSX" the command keys stand in.
    bool CheckEvent(s3eKeyboardEvent* event) const;
    bool CheckEvent(s3eKeyboardEvent* event, bool commandAsControl) const;

    // 0 for a name not in the table; upper case is accepted.
    static s3eKey GetKeyFromString(Brask::String name);
    // Lower case; empty for a code without a name.
    static Brask::String GetStringFromKey(const s3eKey& key);

    bool leftControl = false;
    bool rightControl = false;
    bool leftShift = false;
    bool rightShift = false;
    bool leftAlt = false;
    bool rightAlt = false;
    s3eKey key = (s3eKey)0;
    UIComponent* target = nullptr; // not owned
    Brask::String actionName;
    ComponentAction tapAction;
    Brask::String name;
    Brask::String category;
    bool repeat = false;
    Brask::String shortcut;
};

} // namespace QOR
