#pragma once
// The roles of the gate's clients: A creates and starts the games, B joins
// them and loses its connection twice, C watches and replays.
#include "GateSteps.h"

namespace VURN {
class GameSession;
}

namespace Gate {

// The whole role the options name, from the main menu to the program's exit.
void PlayRole(Client& client);
// The players' part (A and B) and the watcher's (C).
void PlayPlayer(Client& client);
void PlayWatcher(Client& client);
// "Gate left" (the options' scenarios "left..."): the seat on turn first
// ends its turn while the server is away and leaves the board by the
// connection panel's "Go to menu" (and, "left-closed", closes the program),
// or, "left-window", closes the window on the board with the panel up (the
// other player waiting in the lobby), or, "left-killed", waits to be
// killed; once the server is back its turn reaches the other board (or
// lobby) and, loaded again, its own. True when the program is to be
// started again.
bool PlayLeftTurn(Client& client);
// The program started again after "left-closed", "left-window" or
// "left-killed": from the main menu to the lobby, the held turn sent, the
// game loaded again.
void PlayLeftTurnAgain(Client& client);
// On A's online board: the game's spectate code as the pause menu's share
// dialog shows it, the board shown again after; empty when none shows.
std::string ReadShareCode(Client& client);
// On an online board: a line written in the game chat, the panel opened by
// the corner's chat button and closed again by the chat's close button.
bool WriteGameChat(Client& client, const std::string& text);
// On the other board: the game chat line holding that text as the opened
// panel draws it, "<name>|<rrggbb>|<text>": the sender's login as shown
// (cut to the panel's length, without the ':'), the colour the name is
// drawn in, and the text's markup (escaped). Empty while none has come;
// once one has, the panel is opened to read it and closed again.
std::string GameChatLine(Client& client, const std::string& text);
// Every end of a turn the board applies, reported under `key` as
// "round <r> seats <digest>"; and the session's event list and seats.
void ReportTurnEnds(Client& client, const std::string& key);
void ReportEvents(Client& client, VURN::GameSession& session);

// The names of the games, as the test checks them.
inline constexpr const char* kLiveGame = "Gate live";
inline constexpr const char* kAsyncGame = "Gate async";
inline constexpr const char* kLobbyLine = "hello <b>B</b>";
inline constexpr const char* kAnswerLine = "hi A";
inline constexpr const char* kGameChatLine = "good luck";
inline constexpr const char* kLeftGame = "Gate left";

} // namespace Gate
