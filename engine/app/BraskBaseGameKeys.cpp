// Keyboard routing: the game first, then the scenes from the top down, with
// timed repeats of keys whose handler asked for them.
#include "BraskBaseGame.h"

#include "s3eKeyboard.h"

#include <imgui.h>

namespace Brask {

namespace {
// Key codes as the platform numbers them: they are cast to s3eKey or compared with m_Key.
const int kKeyEsc = 1;
const int kKeyShift = 5;
const int kKeyF9 = 57;
const int kKeyF10 = 58;
const int kKeyBack = 126;
} // namespace

int32_t BaseGame::KeyboardHandler(void* systemData, void* userData) {
    auto* game = static_cast<BaseGame*>(userData);
    auto* event = static_cast<s3eKeyboardEvent*>(systemData);
    // Keys typed into the developer console are the console's alone: no
    // scene sees them, and they neither start nor end a repeat.
    if (ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureKeyboard)
        return 0;
    if (game && event && !game->destroying)
        game->HandleKeyboardEvent(event);
    return 0;
}

int BaseGame::ProcessKeyEvent(s3eKeyboardEvent*) {
    // The chord is read from the platform's key state, not from the event. An override that does
    // not call this version loses the chord.
    if (s3eKeyboardGetState((s3eKey)kKeyF9) == S3E_KEY_STATE_DOWN &&
        s3eKeyboardGetState((s3eKey)kKeyF10) == S3E_KEY_STATE_DOWN &&
        s3eKeyboardGetState((s3eKey)kKeyShift) == S3E_KEY_STATE_DOWN) {
        debugMode = !debugMode;
        return KEY_HANDLED;
    }
    return KEY_NOT_HANDLED;
}

void BaseGame::HandleKeyboardEvent(s3eKeyboardEvent* event) {
    if (!event)
        return;
    // Recorded before any handler runs, so KeyDownAtEvent already includes this event. A release
    // also ends its repeat here, whoever handles it later.
    keysDown[event->m_Key] = event->m_Pressed != 0;
    if (!event->m_Pressed)
        repeatKeys.erase(event->m_Key);

    int result = ProcessKeyEvent(event);
    if (result == KEY_HANDLED)
        return;
    if (result == KEY_HANDLED_REPEAT) {
        RepeatKeyEvent& entry = repeatKeys[event->m_Key];
        entry = RepeatKeyEvent();
        entry.event = *event;
        entry.targetIsGame = true;
        entry.timeLeft = keyRepeatDelay;
        return;
    }

    // Held while asked: a scene may leave the stack from its handler.
    auto copy = scenes;
    // The top scene is last in the vector. The position check skips scenes that an earlier handler
    // in this loop took off the stack.
    for (size_t i = copy.size(); i-- > 0;) {
        Ptr<BaseScene> scene = copy[i];
        if (!scene || !scene->IsValid() || scene->IsPaused() || scenePosition(scene.get()) < 0)
            continue;
        int answer = scene->ProcessKeyboardEvent(event);
        if (answer == KEY_HANDLED)
            return;
        if (answer == KEY_HANDLED_REPEAT) {
            // A scene that removed itself while handling the key gets no repeat.
            if (scenePosition(scene.get()) < 0)
                return;
            RepeatKeyEvent& entry = repeatKeys[event->m_Key];
            entry = RepeatKeyEvent();
            entry.event = *event;
            // A soft link, so a pending repeat does not keep the scene alive.
            entry.scene.AssignPtr(scene.get());
            entry.timeLeft = keyRepeatDelay;
            return;
        }
    }

    if (event->m_Key != kKeyBack && event->m_Key != kKeyEsc)
        return;
    if (event->m_Pressed) {
        backKeyDown = true;
        return;
    }
    // Back acts on release, and only if the press also came through unhandled. If a scene took the
    // press, the release alone does nothing.
    if (!backKeyDown)
        return;
    backKeyDown = false;
    // Copied again, as the handlers above may have changed the stack.
    copy = scenes;
    for (size_t i = copy.size(); i-- > 0;)
        if (copy[i] && copy[i]->OnBackButtonTapped())
            return;
}

void BaseGame::UpdateKeyRepeat(float ms) {
    // The keys are listed first because handlers may add or erase entries during the walk.
    std::vector<int> keys;
    for (auto& [key, entry] : repeatKeys)
        keys.push_back(key);
    for (int key : keys) {
        auto it = repeatKeys.find(key);
        if (it == repeatKeys.end())
            continue;
        it->second.timeLeft -= ms;
        // A long frame is caught up. With 700 left and a frame of 850, the time goes to -150, -80,
        // -10, then 60: three repeats. keyRepeatInterval must be positive, or a key that stays
        // handled never leaves this loop.
        while (true) {
            it = repeatKeys.find(key);
            if (it == repeatKeys.end() || it->second.timeLeft > 0)
                break;
            // Works on a copy, since the handler may erase the entry.
            RepeatKeyEvent entry = it->second;
            int answer = KEY_NOT_HANDLED;
            if (entry.targetIsGame) {
                answer = ProcessKeyEvent(&entry.event);
            } else if (BaseScene* scene = entry.scene.get()) {
                Ptr<BaseScene> hold(scene);
                answer = scene->ProcessKeyboardEvent(&entry.event);
            }
            it = repeatKeys.find(key);
            if (it == repeatKeys.end())
                break; // released or replaced by the handler
            // Plain KEY_HANDLED keeps a repeat going, though it cannot start one. A scene that is
            // gone leaves KEY_NOT_HANDLED, which ends it.
            if (answer != KEY_HANDLED && answer != KEY_HANDLED_REPEAT)
                repeatKeys.erase(it);
            else
                it->second.timeLeft += keyRepeatInterval;
        }
    }
}

void BaseGame::dropRepeatsOf(const BaseScene* scene) {
    // Repeats aimed at the game itself stay.
    for (auto it = repeatKeys.begin(); it != repeatKeys.end();)
        if (!it->second.targetIsGame && it->second.scene.get() == scene)
            it = repeatKeys.erase(it);
        else
            ++it;
}

} // namespace Brask
