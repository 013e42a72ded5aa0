// Console output and message boxes on Linux.
#include <stdio.h>

#include "s3eDebug_internal.h"
#include "s3eWindow.h"

void s3eDebugOutputString_platform(const char* text)
{
    fputs(text, stdout);
    fflush(stdout);
}

int32 s3eDebugBoxAnswer(int pressed)
{
    return pressed > 2 ? 3 : pressed;
}

int32 s3eDebugDisplayError(int32 type, const char* text, bool isAssertion)
{
    static const SDL_MessageBoxButtonData kButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "Continue"},
        {0, 1, "Stop"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "Ignore"},
    };
    static const SDL_MessageBoxColorScheme kColours = {{
        {255, 255, 255},   // background
        {0, 0, 0},         // text
        {0, 0, 0},         // button border
        {100, 100, 100},   // button background
        {200, 200, 200},   // selected button
    }};
    // A box must be seen: no splash screen over it, no full screen under it.
    s3eWindowKeepShowingSplashScreen(false);
    s3eWindowSetFullscreen(false);
    SDL_MessageBoxData box = {};
    box.flags = SDL_MESSAGEBOX_ERROR;
    box.window = nullptr;
    box.title = isAssertion ? "Assertion" : "Error";
    box.message = text ? text : "<null text pointer>";
    box.numbuttons = type == 2 ? 3 : type == 1 ? 2 : 1;
    box.buttons = kButtons;
    box.colorScheme = &kColours;
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        fputs("error displaying message box\n", stderr);
        return 3;
    }
    return s3eDebugBoxAnswer(pressed);
}
