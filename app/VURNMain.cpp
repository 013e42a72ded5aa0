// The game's entry: builds the engine's application object and a game
// object and runs the main loop until the window is closed or the device
// asks to quit. The game's own screens come with the game's application
// object; until then the scene stack stays empty.
#include "BraskBaseApp.h"
#include "BraskBaseGame.h"

#include "s3e.h"

#include <cstdio>

namespace {

class EngineGame : public Brask::BaseGame {
public:
    // The landscape canvas the game's layouts are made for.
    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(2048, 1536, Brask::VirtualScreen::FitWidth, Brask::VirtualScreen::OriginTopLeft);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

} // namespace

int s3eMain()
{
    Brask::Ptr<Brask::BaseApp> app(new Brask::BaseApp());
    Brask::Ptr<EngineGame> game(new EngineGame());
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
