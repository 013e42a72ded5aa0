#pragma once
// The steps of a person at the table that the whole games and the pictures
// of their dialogs take alike: the profile an earlier session left, the
// main menu, clicks on a text or a named control, the way out of a game and
// out of the program, and the pages of the end-of-game dialog. A step that
// cannot be taken fails the test with the screen saved and answers false.
#include "TableDriver.h"

#include "BraskBaseScene.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNProfile.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace QOR {
class Component;
class MultiplayerLobbyV2;
} // namespace QOR
namespace VURN {
class Dialog;
class EndOfGameDialog;
class NextPlayerScene;
} // namespace VURN

namespace TableTest::Steps {

// Frames enough for a screen to open or a scene to load.
inline constexpr int kScreenFrames = 600;
// The start-up: the splash holds for two seconds of the real clock.
inline constexpr int kStartFrames = 20000;
// The program's start loads on threads of its own: at least this long.
inline constexpr double kStartSeconds = 120;
// Real seconds an answer of the server may take on a busy machine.
inline constexpr double kServerSeconds = 30;
// Frames a dialog takes to slide in and come to rest.
inline constexpr int kSettleFrames = 60;

// Ann's profile, made in an earlier session and active: the program opens
// the main menu instead of the profile creation, and the saves lie in her
// folder. The computer's turns replay at the given speed.
void SeatProfileReplaying(VURN::Profile::TurnReplaySpeed computerTurns);
void SeatProfile();
// The same profile with the language of the code ("EN", "DE", ...) chosen:
// the program opens in it.
void SeatProfileIn(const std::string& language);

// A first start without profiles: the profile creation, the name typed
// and confirmed; true once the profile is the active one.
bool CreateProfileOnScreen(TableDriver& table, const std::string& name);

// The current scene is of the class.
bool Current(const TableDriver& table, const char* className);
// The scene of the class among the game's scenes, or null.
Brask::BaseScene* SceneOfClass(const TableDriver& table, const char* className);
template <typename Scene>
Scene* SceneOf(const TableDriver& table) {
    return static_cast<Scene*>(SceneOfClass(table, Scene::CLASS_NAME));
}
// The main menu, once the loading screen has gone; the news of this
// version, shown over it on the first opening, is closed.
bool MainMenuShown(TableDriver& table);
// Waits for a text of a string table, or a component of the name, to show,
// then clicks it.
// With `minSeconds`, the wait does not give up before that much real time
// (for what comes from the server).
bool ClickText(TableDriver& table, const char* stringTable, const char* key, const char* phase,
               double minSeconds = 0);
bool ClickNamed(TableDriver& table, const char* name, const char* phase);
// The pause menu's way back to the main menu.
bool LeaveGame(TableDriver& table);
// The back key's exit question, answered yes, from the main menu.
bool ExitProgram(TableDriver& table);

// The hand-over of pass-and-play when it shows and waits for its OK; null
// while it only covers a reload.
VURN::NextPlayerScene* HandOver(const TableDriver& table);

VURN::GameSession::EndOfGame* GameEnding(const TableDriver& table);
// Page after page of the end-of-game dialog to the main menu: `onPage`
// sees each page once it has come to rest, before its way on is clicked.
bool EndOfGameToMainMenu(TableDriver& table, const std::function<void(VURN::EndOfGameDialog&)>& onPage = nullptr);
// The same for an online game, whose end leads to the lobby.
bool EndOfGameToLobby(TableDriver& table);

// From the main menu's online button, for a profile without an account:
// the login and password typed on the profile screen's login, the question
// linking the profile to the account answered yes and its notice closed.
// `shot` names a screenshot of the filled login (none when empty).
bool SignInFromTheOnlineButton(TableDriver& table, const std::string& login, const std::string& password,
                               const std::string& shot = "");
// The lobby of the current scene, whichever class draws it; null while
// another scene shows.
QOR::MultiplayerLobbyV2* LobbyShown(const TableDriver& table);
// The lobby once its lists and numbers have come; null (with the screen
// saved) when they never do.
QOR::MultiplayerLobbyV2* LobbyWithLists(TableDriver& table);

// The shown dialog of the board of a class, or null.
template <typename Dialog>
Dialog* ShownDialog(const TableDriver& table) {
    Brask::Ptr<VURN::GameSession> session = table.Game().GetVURNGameSession();
    Brask::Ptr<VURN::GameScene> board = session ? session->GetVURNGameScene() : nullptr;
    if (!board)
        return nullptr;
    for (const Brask::Ptr<VURN::Dialog>& shown : board->GetShownDialogs())
        if (auto* dialog = dynamic_cast<Dialog*>(shown.get()); dialog && dialog->IsShown())
            return dialog;
    return nullptr;
}

// Where a rectangle of a component's own coordinates lies in the window.
SDL_Rect OnWindow(const TableDriver& table, QOR::Component& c, float x0, float y0, float x1, float y1);
// Where the whole component lies in the window.
SDL_Rect OnWindow(const TableDriver& table, QOR::Component& c);
// Whether `inner` lies wholly within `outer`.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer);
// "(x, y, w x h)", for failure messages.
std::string Text(const SDL_Rect& r);

// The window shapes a person gives the window in turn, each by sizing it
// from the one before: 10:7, a low wide one, a portrait one, 16:10 (the X
// screen's whole size), and back to the first. The program opens full
// screen; a run sizes its window to the first shape once it is up.
struct WindowShape {
    int width;
    int height;
};
const std::vector<WindowShape>& ResizedShapes();
// Components with the words that name them in failures.
using NamedParts = std::vector<std::pair<QOR::Component*, const char*>>;
std::string ShapeName(const WindowShape& shape);
// Whether the component is shown and lies wholly inside the window; a
// test failure naming `what` when not.
bool ExpectInsideWindow(const TableDriver& table, QOR::Component* component, const std::string& what);

// How much smaller than at 1280 x 800 a window may draw the screens: the
// factor that fits a 1280 x 800 picture into it.
float WindowScale(const TableDriver& table);
// A shown text and the height of its lines in window pixels.
struct TextSize {
    std::string text;
    float pixels = 0;
};
// Every text under `root` a person sees in the window now: shown with
// every ancestor, not faded out, not cut away whole by a clipping ancestor
// and at least partly in the window.
std::vector<TextSize> ShownTextSizes(const TableDriver& table, QOR::Component& root);
// The smallest of them; none (0 pixels) when no text shows.
TextSize SmallestText(const TableDriver& table, QOR::Component& root);
// The smallest text measured at each moment, with the window's scale then.
using SmallestTexts = std::map<std::string, std::pair<TextSize, float>>;
// No measured text is smaller than the one at `reference` (1280 x 800)
// times the window's scale: a screen laid out for a smaller window may
// shrink its texts with it, no more.
void ExpectTextsNoSmallerThan(const SmallestTexts& measured, const std::string& reference);
// Every text measured at each moment, with the window's scale then.
using MeasuredTexts = std::map<std::string, std::pair<std::vector<TextSize>, float>>;
// Each text shown at a moment and at `reference` (1280 x 800) is no
// smaller than there times the window's scale: a screen whose smallest
// text keeps its size may still shrink a larger one below it.
void ExpectEveryTextNoSmallerThan(const MeasuredTexts& measured, const std::string& reference);

// A text that is a string key rather than words.
bool LooksLikeKey(const std::string& text);
// Every picture the component's shown parts draw is loaded, no text of them
// is a string key, each text lies within its box, and no picture drawn after
// a text covers a third of it or more; `shot` names the screen in failures.
void ExpectDrawnWhole(const TableDriver& table, QOR::Component& root, const std::string& shot);

} // namespace TableTest::Steps
