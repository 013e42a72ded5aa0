#pragma once
// Text as a keyboard types it: one SDL text event, handed to the
// platform's text input (a typing session must be open).
#include "s3eTextInput.h"

#include <SDL.h>

#include <cstring>

namespace KeyboardText {

inline void Type(const char* text) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    s3eTextInputHandleSDLEvent(event);
}

} // namespace KeyboardText
