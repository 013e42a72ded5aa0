/*
 * Creates the application object and then the game, lets an optional callback adjust both, runs
 * the loop to its end and writes one summary line. The summary reads the application's renderer,
 * so it has to come before the references are dropped, game first.
 */
#include "VURNProgram.h"

#include "BraskBaseApp.h"
#include "BraskRenderer.h"
#include "VURNGame.h"

#include "s3e.h"

#include <cstdio>

namespace VURN {

int RunProgram(const std::function<void(Brask::BaseApp&, Game&)>& beforeRun)
{
    Brask::Ptr<Brask::BaseApp> app(new Brask::BaseApp());
    Brask::Ptr<Game> game(new Game());
    if (beforeRun)
        beforeRun(*app, *game);
    // Started after the callback, so time spent on its setup is not counted in the milliseconds.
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

} // namespace VURN
