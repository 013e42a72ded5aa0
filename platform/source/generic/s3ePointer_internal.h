// The pointer's SDL event handler (source/linux), registered with the frame
// yield by s3ePointerInit at order 40.
#ifndef S3E_POINTER_INTERNAL_H
#define S3E_POINTER_INTERNAL_H

#include <SDL.h>

bool s3ePointerHandleSDLEvent(const SDL_Event* event);

#endif
