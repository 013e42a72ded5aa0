#include "VURNGame.h"

#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "VURNGameScene.h"
#include "VURNGameEvent.h"
#include "VURNGameSession.h"

namespace VURN {

// The game's events are made by the event factory when saved games and
// the server's frames are read.
Game::Game() { VURNGEvent::RegisterAllEvents(); }
Game::~Game() = default;

void Game::InitVirtualScreen(Brask::VirtualScreen& screen) {
    screen.setVirtualTransform(2048, 1536, Brask::VirtualScreen::FitWidth, Brask::VirtualScreen::OriginTopLeft);
}

float Game::GetScreenRatio() const {
    const Brask::VirtualScreen* screen = GetVirtualScreen();
    if (!screen || screen->canvasHeight <= 0)
        return 1.0f;
    return (float)(int)screen->canvasHeight / 1536.0f;
}

float Game::GetUIScaling() const {
    const float ratio = GetScreenRatio();
    if (ratio >= 0.89f)
        return ratio;
    if (Brask::Utils::IsDisplayWithScreenCutouts())
        return 0.7f;
    return QOR::Game::GetUIScaling();
}

void Game::ResizeUI() {
    if (GameScene* scene = GetVURNScene())
        scene->ResizeUI();
}

Brask::Ptr<Brask::StringManager> Game::GetStringManager(const Brask::String& name) {
    auto found = tables.find(name);
    return found != tables.end() ? found->second : nullptr;
}

void Game::SetStringTable(const char* name, Brask::Ptr<Brask::StringManager> table) { tables[name] = table; }

Brask::String Game::GetGText(const char* key) {
    Brask::Ptr<Brask::StringManager> texts = GetGTexts();
    Brask::String text = texts ? texts->GetText(key) : Brask::String();
    return text.isEmpty() ? Brask::String(key) : text;
}

Brask::Ptr<GameSession> Game::GetVURNGameSession() const { return VURN::GetVURNGameSession(); }

void Game::StartSong(SongType type, bool force) {
    if (type == currentSong && !force)
        return;
    currentSong = type;
}

Game* GetVURNGame() { return dynamic_cast<Game*>(Brask::GetGame()); }

GameScene* GetVURNScene() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game)
        return nullptr;
    Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene();
    return scene && scene->Is(GameScene::CLASS_NAME) ? static_cast<GameScene*>(scene.get()) : nullptr;
}

} // namespace VURN
