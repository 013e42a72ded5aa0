// The process entry of the platform layer. Kept in an object file of its
// own: it is the only place that names the game's s3eMain, so programs that
// link the platform without a game (the tests) never pull it in.
#include <SDL_main.h>

#include "s3eDevice_internal.h"

int SDL_main(int argc, char* argv[])
{
    return s3ePlatformRun(argc, argv, s3eMain, g_s3eModules, g_s3eModuleCount);
}

int runMain()
{
    return s3eMain();
}
