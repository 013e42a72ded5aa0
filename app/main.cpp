// The process entry. SDL does not rename main on Linux, so main hands over
// to the platform layer's SDL_main, which starts the modules and calls the
// game's s3eMain.
#include <SDL_main.h>

int main(int argc, char* argv[])
{
    return SDL_main(argc, argv);
}
