/*
 * Adds up elapsed milliseconds per kind of work in one process-wide set of tables, which exists
 * only between the first Init and the matching last Destroy. Start stamps the clock and Stop adds
 * the difference to the current round; EndRound prints that round, folds it into the totals and
 * prints the averages. The sink and the clock live outside the tables, so they can be set before
 * Init and survive Destroy. Nothing here locks, so callers have to share one thread.
 */
#include "VURNAITimer.h"

#include "s3eTimer.h"

#include <array>
#include <cstdio>
#include <memory>

namespace VURN {

namespace {

struct Tables {
    std::array<uint64_t, AI::Timer::TYPE_COUNT> start{};
    std::array<bool, AI::Timer::TYPE_COUNT> running{};
    std::array<int64_t, AI::Timer::TYPE_COUNT> round{};
    std::array<int64_t, AI::Timer::TYPE_COUNT> total{};
    int64_t rounds = 0;
};

std::unique_ptr<Tables> tables;
int users = 0;
// The report goes to the standard output unless a caller says otherwise.
AI::Timer::Sink sink = AI::Timer::StdoutSink;

uint64_t platformClock() { return s3eTimerGetMs(); }
AI::Timer::Clock clock = platformClock;

// Indexed by Type, so the order must follow the enum; a type added without a name here would leave
// a null pointer for the report.
const char* const kNames[AI::Timer::TYPE_COUNT] = {
    "Expand",
    "Select",
    "Evaluate",
    "- Pot.gains/cards",
    "- Pot.gains/science",
    "- Pot.gains/building",
    "- Pot.gains/food",
    "- Pot.gains/leader",
    "- Pot.gains/tactics",
    "- Event evaluation",
    "- Single event evaluation",
    "Copy player image",
    "Create transaction",
    "Check consistency",
    "Perform transaction",
    "Cleanup",
    "TOTAL",
};

// A share in percent; a whole of 0 counts as no share rather than NaN.
float percent(int64_t part, int64_t whole) { return whole == 0 ? 0.0f : (float)part * 100.0f / (float)whole; }

// The formats are fixed; names only ever fill a "%s".
void report(bool average, const char* name, int64_t ms, float share) {
    char line[128];
    if (average)
        std::snprintf(line, sizeof line, "AVG. %s: %dms (%.1f%%)\n", name, (int)ms, share);
    else
        std::snprintf(line, sizeof line, "%s: %dms (%.1f%%)\n", name, (int)ms, share);
    sink(line);
}

bool validType(AI::Timer::Type type) { return type >= 0 && type < AI::Timer::TYPE_COUNT; }

} // namespace

void AI::Timer::Init() {
    // Later users only raise the count, so the totals gathered so far are kept.
    if (users++ > 0)
        return;
    tables = std::make_unique<Tables>();
}

void AI::Timer::Destroy() {
    if (users == 0)
        return;
    if (--users == 0)
        tables.reset();
}

bool AI::Timer::IsActive() { return tables != nullptr; }

void AI::Timer::Start(Type type) {
    if (!tables || !validType(type))
        return;
    // A second Start overwrites the stamp: starts at 100 and 130 with a stop at 150 count 20 ms.
    tables->start[type] = clock();
    tables->running[type] = true;
}

void AI::Timer::Stop(Type type) {
    if (!tables || !validType(type) || !tables->running[type])
        return;
    tables->round[type] += (int64_t)(clock() - tables->start[type]);
    tables->running[type] = false;
}

void AI::Timer::EndRound() {
    if (!tables)
        return;
    Tables& t = *tables;
    t.rounds += 1;
    // Printed before the loop below zeroes the round. TOTAL gets no line because it is the whole
    // of each share: 30 ms of 120 prints 25.0%.
    if (sink)
        for (int i = 0; i < TOTAL; ++i)
            report(false, kNames[i], t.round[i], percent(t.round[i], t.round[TOTAL]));
    for (int i = 0; i < TYPE_COUNT; ++i) {
        t.total[i] += t.round[i];
        t.round[i] = 0;
    }
    if (!sink)
        return;
    char line[64];
    // The round was counted above, so the divisor is at least 1; the division truncates, 250 ms
    // over 3 rounds giving 83.
    std::snprintf(line, sizeof line, "AVERAGE ROUND TIME: %dms\n", (int)(t.total[TOTAL] / t.rounds));
    sink(line);
    for (int i = 0; i < TOTAL; ++i)
        report(true, kNames[i], t.total[i] / t.rounds, percent(t.total[i], t.total[TOTAL]));
}

const char* AI::Timer::TypeToString(int type) { return type >= 0 && type < TYPE_COUNT ? kNames[type] : ""; }

void AI::Timer::SetSink(Sink newSink) { sink = newSink; }

AI::Timer::Sink AI::Timer::GetSink() { return sink; }

void AI::Timer::StdoutSink(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// Switch only while no section runs, since Stop subtracts a stamp taken from the earlier clock.
void AI::Timer::SetClock(Clock newClock) { clock = newClock ? newClock : platformClock; }

} // namespace VURN
