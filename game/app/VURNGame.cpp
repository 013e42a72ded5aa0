#include "VURNGame.h"

#include "BraskFile.h"
#include "BraskOptions.h"
#include "BraskUtils.h"
#include "QOREventSaver.h"
#include "s3eFile.h"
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

namespace {

// The save folder ends with its separator: names are appended directly.
Brask::String SaveFolder() {
    QOR::Game* game = QOR::GetQORGame();
    if (!game || !game->GetActiveProfile())
        return Brask::String();
    return QOR::EventSaver().GetSaveFolderPath();
}

Brask::String RulebookIn(const Brask::String& language) {
    Brask::String lower = language;
    lower.toLower();
    Brask::String rel("rulebook/manual_");
    rel.Append(lower);
    rel.Append("/index.html");
    for (const char* drive : {"ram://", "rom://"}) {
        if (drive[1] == 'o' && s3eFileGetInt(S3E_FILE_ROM_EXISTS) == 0)
            continue;
        Brask::String path(drive);
        path.Append(rel);
        if (Brask::File::fileExists(path.c_str()))
            return path;
    }
    return Brask::String();
}

} // namespace

Brask::String Game::GetSaveFilePath(int gameType, bool events) const {
    Brask::String stem = SaveFolder();
    if (stem.isEmpty())
        return stem;
    stem.Append("autosave");
    stem.Append(GameSession::GetNameOfTypeGame(gameType));
    if (events)
        return stem + ".events";
    for (const char* extension : {".v2", ".info2"}) {
        Brask::String path = stem + extension;
        if (Brask::File::fileExists(path.c_str()))
            return path;
    }
    return stem + ".info";
}

Brask::String Game::GetPapReloadConfigPath() const {
    Brask::String folder = SaveFolder();
    return folder.isEmpty() ? folder : folder + "pap_reload.config";
}

Brask::String Game::GetTutorialChapterSaveFile(int chapter) {
    return Brask::String::Format("tut_chap%d", chapter);
}

Brask::String Game::GetCurrentLanguageAsString() const {
    const Brask::Options* options = GetOptions();
    return options ? options->GetLanguage() : Brask::String("EN");
}

Brask::String Game::GetBenguiatFontByLang() const {
    return GetCurrentLanguageAsString() == "EN" ? Brask::String("#benguiat") : Brask::String("#merri");
}

Brask::String Game::GetRulebookPath() const {
    Brask::String path = RulebookIn(GetCurrentLanguageAsString());
    return path.isEmpty() ? RulebookIn("en") : path;
}

void Game::StartSong(SongType type, bool force) {
    if (type == currentSong && !force)
        return;
    currentSong = type;
}

// The engine swaps scenes and sessions at the start of its next frame.
void Game::LeaveGame(int destination) {
    leftGameDestination = destination;
    changeGameSession(nullptr, false);
    changeScene(nullptr);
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
