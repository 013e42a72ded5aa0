#pragma once
// Moves made on an online board that the player left before the server
// took them ("Go to menu" on the connection panel, the pause menu, closing
// the program). They are kept here and in a file, and sent once the client
// is connected again, whatever screen is up: first the server's list of
// the game's events is read, so that nothing is sent twice and nothing is
// sent after the game went on without it. A running board's moves are
// written to the file as they go out too, so that a program killed before
// the server had them still holds them when it starts again.
#include "BraskBaseEvent.h"
#include "BraskInfoMsgID.h"
#include "BraskNetClient.h"
#include "BraskPlayerID.h"
#include "BraskString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace QOR {

class EventSession;
class Game;

class HeldMoves {
public:
    // In the documents folder; the binary configuration form.
    static constexpr const char* FILE_NAME = "heldMoves.bin";
    // A file beyond this size holds far more than a player can have held
    // (a few turns of a few games take some kilobytes): it is refused,
    // moved aside under this name, and never read at start-up.
    static constexpr long long MAX_FILE_BYTES = 1 << 20;
    static constexpr const char* REFUSED_FILE_NAME = "heldMoves.bin.refused";
    // How long the server's list of events is waited for before the next try.
    static constexpr float ANSWER_WAIT_MS = 30000;

    // The moves of one left game.
    struct Entry {
        int userId = 0;
        Brask::SessionId sessionId;
        Brask::String sessionName;
        // The last of the server's events the board had.
        int lastEventId = -1;
        // The seats the board played (their player ids): the server's
        // events of these seats are the ones the held events may be.
        std::vector<int32_t> ownSeats;
        // Game events and configuration messages, in the order made; the
        // turn messages the events will bring follow them.
        Brask::NetClient::MessageList messages;
        // The configuration messages without a stamp went once; the server
        // cannot show them.
        bool configsSent = false;
        // The game went on without the moves: they wait for the player's word.
        bool refused = false;
        // Copies of the moves of the board that still runs (its client
        // sends them itself); not in the file.
        bool copied = false;
    };

    // What the server's answer says besides its events.
    struct ServerView {
        // The last stamp of this user's info messages the server has seen.
        bool stamped = false;
        Brask::InfoMsgID seen{0, 0};
        // User id to whether the user is on turn; empty when the answer does not say.
        std::map<int, bool> onTurn;
        static ServerView Of(const Brask::ConfigMapping& answer);
    };

    // What the server's events after the board's last one say of an entry.
    enum class Verdict {
        SEND,      // the messages in `toSend` are still wanted
        DELIVERED, // the server has every held event and turn message
        REFUSED,   // the server holds another move of a seat played here
    };
    // The server's events after the entry's last one, in order. A turn
    // message goes once: not when the server has seen its stamp, not when
    // the game went on after the held events, and not when the server's
    // turns already are as it would make them.
    static Verdict Judge(const Entry& entry, const std::vector<Brask::Ptr<Brask::BaseEvent>>& serverEvents,
                         Brask::NetClient::MessageList& toSend, const ServerView& server);
    // An answer that says nothing besides its events.
    static Verdict Judge(const Entry& entry, const std::vector<Brask::Ptr<Brask::BaseEvent>>& serverEvents,
                         Brask::NetClient::MessageList& toSend);
    // The same event: type and fields as the frames carry them.
    static bool SameEvent(Brask::BaseEvent& a, Brask::BaseEvent& b);

    // The left session's moves the client still holds, taken from it, with
    // the turn messages they bring; `programEnds` takes also what the
    // connection would still deliver.
    void Hold(EventSession& leaving, Brask::NetClient& client, int userId, bool programEnds = false);
    // The running board's moves the client still holds, copied with the
    // turn messages they bring, and written to the file.
    void Keep(EventSession& running, Brask::NetClient& client, int userId);
    // Each frame: the entries read from the file once; the running board's
    // copies dropped once its client has delivered them; then, while the
    // client is connected and no game runs, the server asked for the oldest
    // entry's game and its moves sent.
    void Update(Game& game, float ms);
    // The server's answer for a held game (read without entering it): its
    // moves sent when still wanted, the entry dropped when the server has
    // them. An answer for another game, or whose list does not read, counts
    // as none: the next try comes after the answer wait.
    void TakeAnswer(Brask::Ptr<Brask::ConfigMapping> answer);
    // An acknowledgement: the sent entry is done once its last message is.
    void OnAck(uint16_t id);
    // The player's word on refused moves: given up, or kept for a later try.
    void Answer(const Brask::SessionId& session, bool giveUp);

    const std::vector<Entry>& GetEntries() const { return entries; }
    bool IsSending() const { return phase == Phase::SENDING; }
    bool IsAsking() const { return phase == Phase::ASKING; }

    // The entries to and from the file; false when it cannot be written or
    // read, or is refused for its size.
    bool Save() const;
    bool Load();

    // Told when the server refused an entry's moves; the player is asked.
    std::function<void(const Entry&)> onRefused;

private:
    enum class Phase { IDLE, ASKING, SENDING };
    Entry* Find(const Brask::SessionId& session);
    void Remove(const Brask::SessionId& session);
    void StopAsking(Game& game);
    // An answer that tells nothing of the asked game: asked again once the
    // answer wait is over.
    void WaitForNextTry(const char* why);
    // The entry of the board's session for new moves: a fresh one, or the
    // copies of the running board replaced; null for moves held earlier.
    Entry* EntryForBoard(EventSession& board, Brask::NetClient& client, int userId, bool replaceHeld);
    void DropDeliveredCopies(EventSession& running, Brask::NetClient& client);

    std::vector<Entry> entries;
    bool loaded = false;
    Phase phase = Phase::IDLE;
    Brask::SessionId current;
    float waitedMs = 0;
    // The asked game's request has had an answer (a useless one).
    bool answered = false;
    uint16_t lastSentId = 0;
    Game* game = nullptr;
};

} // namespace QOR
