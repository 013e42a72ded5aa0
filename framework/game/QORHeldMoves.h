#pragma once
// Moves made on an online board that the player left before the server
// took them ("Go to menu" on the connection panel, the pause menu, closing
// the program). They are kept here and in a file, and sent once the client
// is connected again, whatever screen is up: first the server's list of
// the game's events is read, so that nothing is sent twice and nothing is
// sent after the game went on without it.
#include "BraskBaseEvent.h"
#include "BraskNetClient.h"
#include "BraskPlayerID.h"
#include "BraskString.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace QOR {

class EventSession;
class Game;

class HeldMoves {
public:
    // In the documents folder; the binary configuration form.
    static constexpr const char* FILE_NAME = "heldMoves.bin";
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
        // Game events and configuration messages, in the order made.
        Brask::NetClient::MessageList messages;
        // The configuration messages went once; the server cannot show them.
        bool configsSent = false;
        // The game went on without the moves: they wait for the player's word.
        bool refused = false;
    };

    // What the server's events after the board's last one say of an entry.
    enum class Verdict {
        SEND,      // the messages in `toSend` are still wanted
        DELIVERED, // the server has every held event
        REFUSED,   // the server holds another move of a seat played here
    };
    // The server's events after the entry's last one, in order.
    static Verdict Judge(const Entry& entry, const std::vector<Brask::Ptr<Brask::BaseEvent>>& serverEvents,
                         Brask::NetClient::MessageList& toSend);
    // The same event: type and fields as the frames carry them.
    static bool SameEvent(Brask::BaseEvent& a, Brask::BaseEvent& b);

    // The left session's moves the client still holds, taken from it.
    void Hold(EventSession& leaving, Brask::NetClient& client, int userId);
    // Each frame: the entries read from the file once, then, while the
    // client is connected and no game runs, the server asked for the oldest
    // entry's game and its moves sent.
    void Update(Game& game, float ms);
    // The server's answer for a held game (read without entering it): its
    // moves sent when still wanted, the entry dropped when the server has them.
    void TakeAnswer(Brask::Ptr<Brask::ConfigMapping> answer);
    // An acknowledgement: the sent entry is done once its last message is.
    void OnAck(uint16_t id);
    // The player's word on refused moves: given up, or kept for a later try.
    void Answer(const Brask::SessionId& session, bool giveUp);

    const std::vector<Entry>& GetEntries() const { return entries; }
    bool IsSending() const { return phase == Phase::SENDING; }

    // The entries to and from the file; false when it cannot be written or read.
    bool Save() const;
    bool Load();

    // Told when the server refused an entry's moves; the player is asked.
    std::function<void(const Entry&)> onRefused;

private:
    enum class Phase { IDLE, ASKING, SENDING };
    Entry* Find(const Brask::SessionId& session);
    void Remove(const Brask::SessionId& session);
    void StopAsking(Game& game);

    std::vector<Entry> entries;
    bool loaded = false;
    Phase phase = Phase::IDLE;
    Brask::SessionId current;
    float waitedMs = 0;
    uint16_t lastSentId = 0;
    Game* game = nullptr;
};

} // namespace QOR
