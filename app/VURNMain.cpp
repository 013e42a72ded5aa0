// The game's entry: builds the engine's application object and the game's
// application object and runs the main loop until the window is closed or
// the device asks to quit.
#include "BraskBaseApp.h"
#include "BraskRenderer.h"
#include "VURNGame.h"

#include "s3e.h"

#include <cstdio>

int s3eMain()
{
    Brask::Ptr<Brask::BaseApp> app(new Brask::BaseApp());
    Brask::Ptr<VURN::Game> game(new VURN::Game());
    uint64 start = s3eTimerGetMs();
    app->run(game.get());
    char summary[160];
    snprintf(summary, sizeof summary, "s3eMain: %llu frames in %llu ms, average frame rate %.2f fps\n",
             (unsigned long long)app->GetRenderer()->GetFramesEnded(), (unsigned long long)(s3eTimerGetMs() - start),
             app->GetAverageFrameRate());
    s3eDebugOutputString(summary);
    game = nullptr;
    app = nullptr;
    return 0;
}

// The platform's alternative name of the process entry.
int main(int argc, char* argv[]);
int s3e_entry(int argc, char** argv)
{
    return main(argc, argv);
}
