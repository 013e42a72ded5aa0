#pragma once
// The game object. Here: what the board needs of it — the running session,
// the string tables, the interface scale from the screen's shape, the
// music request, the in-game chat's information lines, the loading scene's
// permission, the editing mode and the headless switch.
#include "QORGame.h"

#include <map>
#include <vector>

namespace VURN {

class GameScene;
class GameSession;
class Profile;

class Game : public QOR::Game {
public:
    enum SongType {
        SONG_NONE = 0,
        SONG_MENU = 1,
        SONG_TUTORIAL = 2,
        SONG_AGE1 = 3,
        SONG_AGE2 = 4,
        SONG_AGE3 = 5,
        SONG_WAR = 7,
    };

    Game();
    ~Game() override;

    // A canvas of 2048 x 1536 units, fitted to the width, origin top left:
    // wide screens keep the width and lose height.
    void InitVirtualScreen(Brask::VirtualScreen& screen) override;
    // The game's events are registered under application id 2.
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}

    // The visible canvas height over 1536; 1 before a screen exists.
    float GetScreenRatio() const;
    // Below 0.89 a screen counts as wide.
    bool IsWideScreen() const { return GetScreenRatio() < 0.89f; }
    // The ratio on tall screens; otherwise 0.7 on notched layouts or wide
    // surfaces, else the framework's value.
    float GetUIScaling() const;
    // Lays the running game scene out again.
    void ResizeUI();

    // Named string tables: "gameStrings" and "common".
    Brask::Ptr<Brask::StringManager> GetStringManager(const Brask::String& name) override;
    void SetStringTable(const char* name, Brask::Ptr<Brask::StringManager> table);
    Brask::Ptr<Brask::StringManager> GetGTexts() { return GetStringManager("gameStrings"); }
    Brask::Ptr<Brask::StringManager> GetCommonTexts() { return GetStringManager("common"); }
    // The title font: "#benguiat" for the language option "EN" exactly, else "#merri".
    Brask::String GetBenguiatFontByLang() const;
    // The option "language", "EN" without options.
    Brask::String GetCurrentLanguageAsString() const;
    // The text of a key of the game texts; the key itself when missing.
    Brask::String GetGText(const char* key);

    Brask::Ptr<GameSession> GetVURNGameSession() const;
    // A game session built from the session-info file of a save; null when
    // the file is missing or unreadable, or the configuration seats no game.
    Brask::Ptr<QOR::EventSession> CreateSessionForSave(const Brask::String& name) override;
    // The active profile when it is this game's kind of profile, else null.
    Profile* GetActiveVOZProfile() const;

    // ---- saved games ----
    // The autosave of a game type in the active profile's save folder: its
    // event log (".events") or its session information (".v2", else
    // ".info2" when that exists, else ".info"); empty without a profile.
    Brask::String GetSaveFilePath(int gameType, bool events) const;
    // The pass-and-play reload configuration; empty without a profile.
    Brask::String GetPapReloadConfigPath() const;
    // "tut_chap" and the chapter number: the stem of a tutorial chapter's files.
    static Brask::String GetTutorialChapterSaveFile(int chapter);
    // The offline rulebook of the current language, downloaded ("ram://")
    // before shipped ("rom://"), else the English one; empty without any.
    Brask::String GetRulebookPath() const;

    // The music of a song type; nothing when it already plays unless forced.
    void StartSong(SongType type, bool force);
    SongType GetCurrentSong() const { return currentSong; }
    void AddInfoTextToIngameChat(const Brask::String& text) { chatInfoLines.push_back(text); }
    const std::vector<Brask::String>& GetIngameChatInfoLines() const { return chatInfoLines; }

    bool IsAbleToHideLoadingScene() const { return ableToHideLoadingScene; }
    void SetAbleToHideLoadingScene(bool value) { ableToHideLoadingScene = value; }
    bool GetEditMode() const { return editMode; }
    void SetEditMode(bool value) { editMode = value; }
    // Set by tests and the headless runner: information dialogs close
    // themselves and game time steps in fixed frames.
    bool IsHeadless() const { return headless; }
    void SetHeadless(bool value) { headless = value; }

    // Leaves the running game on the next frame: the session and the game
    // scene are dropped then, never inside the session's own update.
    // `destination` is where the player goes (0 the main menu, 1 the lobby,
    // 3 to 5 the challenges of a card set); it is kept for the screen that
    // takes over. -1 until a game was left.
    void LeaveGame(int destination);
    int GetLeftGameDestination() const { return leftGameDestination; }

private:
    std::map<Brask::String, Brask::Ptr<Brask::StringManager>> tables;
    std::vector<Brask::String> chatInfoLines;
    SongType currentSong = SONG_NONE;
    bool ableToHideLoadingScene = true;
    bool editMode = false;
    bool headless = false;
    int leftGameDestination = -1;
};

// The running game object when it is this game, else null.
Game* GetVURNGame();
// The current scene when it is the game scene, else null.
GameScene* GetVURNScene();

} // namespace VURN
