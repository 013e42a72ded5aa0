#pragma once
// The online steps of a gate client: what a person does in the lobby and
// on an online board, by SDL events at the components' places alone, each
// waiting for what its own screen shows, within a wall-clock limit.
#include "GateRun.h"
#include "TableDriver.h"
#include "TableSeat.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace QOR {
class MultiplayerLobbyV2;
class MultiplayerSession;
class UIDropdown;
} // namespace QOR

namespace Gate {

struct Options {
    std::string role;  // "a", "b" or "c"
    std::filesystem::path run;
    std::string login;
    std::string password;
    std::string other; // the other player's login
    int protocol = 0;  // the server's frame version, for the event lists
    bool shots = false; // screenshots at the key moments (the screens test)
    int rounds = 0;     // the live game is played to the end of this round; 0: to the game's end
    bool replay = false; // the watcher replays the finished game from round 2
    // Empty: the whole run. "left", "left-closed", "left-window",
    // "left-killed": a turn left while the server is away (by "Go to menu",
    // then also the program closed; by the window closed on the board; by
    // the program killed); "left-killed-again": the killed program started again.
    std::string scenario;
};

// A client at the table: the driver, its report and the run's facts.
class Client {
public:
    Client(TableTest::TableDriver& table, const Options& options);

    TableTest::TableDriver& table;
    const Options& options;
    Report report;

    // A step reached: its name with the frame count and the seconds since the start.
    void Step(const std::string& name);
    // Frames run at about the pace of the real clock, for waits on the
    // other clients and the server: unpaced frames would run the game's
    // clock ahead of the server's.
    bool PacedWaitFor(const std::function<bool()>& done, double seconds);
    // A fact for the other clients and the test; waits for another's.
    void Publish(const std::string& fact, const std::string& value = "1");
    std::string WaitForFact(const std::string& fact, double seconds);
    // A screenshot when the run takes them.
    void Shot(const std::string& name);
    // Reports the last saved frame as the shot `name`: "<name> <colours>",
    // the distinct colours it holds (a blank or a white box holds few).
    void ReportShot(const std::string& name);

    // ---- the lobby ----
    QOR::MultiplayerLobbyV2* Lobby() const;
    // The shown card of the open (or running) list whose session has the
    // name; null when none shows.
    QOR::Component* OpenCard(const std::string& sessionName) const;
    QOR::Component* RunningCard(const std::string& sessionName) const;
    QOR::MultiplayerSession* OpenSession(const std::string& sessionName) const;
    // A line typed into the lobby's chat and sent with its button.
    bool WriteLobbyChat(const std::string& text);
    // The lobby chat's line (markup) that holds that text, escaped as
    // the chat shows a text; empty when none has come.
    std::string LobbyChatLine(const std::string& text) const;
    // A dropdown's item chosen: the dropdown opened by a click, the item's
    // view clicked.
    bool Choose(QOR::UIDropdown* dropdown, int item, const std::string& what);

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// A step's wall-clock limit, generous for a busy machine with two cores.
inline constexpr double kStepSeconds = 90;

} // namespace Gate
