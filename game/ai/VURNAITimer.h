#pragma once
// The computer opponents' profiling timer: milliseconds per kind of work,
// summed over each computer turn and reported at its end, with averages
// over all turns so far. The tables are shared by every opponent of the
// process and live while one exists (Init and Destroy count them). Nothing
// the game decides reads them. The report goes to the standard output
// unless a caller installs another sink (or none).
#include "VURNAI.h"

#include <cstdint>

namespace VURN {

class AI::Timer {
public:
    enum Type {
        EXPAND = 0,
        SELECT = 1,
        EVALUATE = 2,
        POT_GAINS_CARDS = 3,
        POT_GAINS_SCIENCE = 4,
        POT_GAINS_BUILDING = 5,
        POT_GAINS_FOOD = 6,
        POT_GAINS_LEADER = 7,
        POT_GAINS_TACTICS = 8,
        EVENT_EVALUATION = 9,
        SINGLE_EVENT_EVALUATION = 10,
        COPY_PLAYER_IMAGE = 11,
        CREATE_TRANSACTION = 12,
        CHECK_CONSISTENCY = 13,
        PERFORM_TRANSACTION = 14,
        CLEANUP = 15,
        TOTAL = 16,
        TYPE_COUNT = 17,
    };
    // Receives one report line at a time, each ending in "\n".
    using Sink = void (*)(const char* line);
    // Milliseconds of a steady clock.
    using Clock = uint64_t (*)();

    // The first call creates the tables; each call must be matched by one
    // Destroy, the last of which frees them. Without tables the other calls
    // do nothing.
    static void Init();
    static void Destroy();
    static bool IsActive();
    // Sections of one type do not nest: Start notes the time, Stop adds
    // the time since then to the type's time of this round.
    static void Start(Type type);
    static void Stop(Type type);
    // Ends a round: reports each type's time and share of "TOTAL", adds the
    // round to the totals, zeroes it and reports the averages per round.
    static void EndRound();
    // The type's name in the report; "" for a value that is no type.
    static const char* TypeToString(int type);
    // Null turns the report off; the bookkeeping goes on regardless.
    static void SetSink(Sink sink);
    static Sink GetSink();
    // The standard output, flushed line by line.
    static void StdoutSink(const char* line);
    // s3eTimerGetMs unless replaced; null restores it.
    static void SetClock(Clock clock);

    // Times the enclosing block under one type.
    class Section {
    public:
        explicit Section(Type type) : type(type) { Start(type); }
        ~Section() { Stop(type); }
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;

    private:
        Type type;
    };
};

} // namespace VURN
