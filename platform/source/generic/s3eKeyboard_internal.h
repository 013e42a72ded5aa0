// Keyboard back-end operations (source/linux).
#ifndef S3E_KEYBOARD_INTERNAL_H
#define S3E_KEYBOARD_INTERNAL_H

#include "s3eKeyboard.h"

s3eResult s3eKeyboardInit_platform();
void s3eKeyboardTerminate_platform();
s3eResult s3eKeyboardGetDisplayName_platform(char* buffer, s3eKey key, bool terminate);
// The physical key an abstract key maps to when the configuration names none.
s3eKey s3eKeyboardGetDefaultAbstractKeysMapping(s3eKey abstractKey);
// The key of an SDL scancode, 0 when it has none.
s3eKey SDL_to_S3E_key(SDL_Scancode scancode);
// Key events the text input did not take (the yield's handler, order 30).
bool s3eKeyboardHandleSDLEvent(const SDL_Event* event);

#endif
