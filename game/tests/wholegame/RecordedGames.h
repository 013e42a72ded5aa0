#pragma once
// The logs of whole games as recorded: for each named game, the event log
// ("<name>.events", the file's bytes with each record's wall-clock time
// stamp zeroed) and the statistics log ("<name>.stats") under
// WHOLEGAME_RECORDS_DIR. A game played now must reproduce both byte for
// byte, however the frames and game time are stepped.
//
// Re-recording: after a change that alters games on purpose (the rules, the
// computer opponents), run the whole-game tests once with
// VURN_RECORD_WHOLE_GAMES=1; each game then writes its logs over the
// recorded ones instead of comparing, and the test says so. Commit the new
// files with the change that explains them.
#include "BraskEventArchive.h"
#include "BraskSerializer.h"
#include "GameStateRecord.h"
#include "VURNHeadlessMatch.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace WholeGameTest {

inline bool RecordingGames() {
    const char* value = std::getenv("VURN_RECORD_WHOLE_GAMES");
    return value && *value && std::string(value) != "0";
}

inline std::string RecordPath(const std::string& name, const char* suffix) {
    return std::string(WHOLEGAME_RECORDS_DIR) + "/" + name + suffix;
}

inline bool ReadRecord(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

inline bool WriteRecord(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    return (bool)out;
}

// The event log with the wall-clock time stamp that opens each record (the
// one field in which two plays of a game differ) set to zero. Records are
// found by reading them as the game does; anything after a record that
// cannot be read stays as it is.
inline std::string WithoutWallClock(const std::vector<uint8_t>& log) {
    std::string bytes(log.begin(), log.end());
    Brask::StringStream in(bytes);
    Brask::StringStreamBinFormatter formatter(&in);
    Brask::Serializer reader;
    reader.formatter = &formatter;
    reader.writing = false;
    reader.appId = Brask::QOR_APP_2;
    int version = 0, count = 0, seed = 0;
    if (formatter.Transfer(version, false) || formatter.Transfer(count, false) || formatter.Transfer(seed, false))
        return bytes;
    reader.version = version;
    for (;;) {
        const std::streamoff start = in.tellg();
        if (start < 0 || (size_t)start + sizeof(long long) > bytes.size() ||
            !Brask::LoadEventFromArchive(reader, nullptr, nullptr))
            break;
        std::memset(&bytes[(size_t)start], 0, sizeof(long long));
    }
    return bytes;
}

// Where two byte strings first differ, for a failure message.
inline std::string FirstDifferentByte(const std::string& expected, const std::string& actual) {
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return "sizes " + std::to_string(expected.size()) + " and " + std::to_string(actual.size()) +
           ", first difference at byte " + std::to_string(at);
}

// Empty when the game's event and statistics logs equal the recorded ones
// (or were just recorded); otherwise what differs.
inline std::string DifferenceFromRecord(const std::string& name, const VURN::HeadlessMatch::Result& result) {
    const std::string events = WithoutWallClock(result.eventLog);
    const std::string eventsPath = RecordPath(name, ".events"), statsPath = RecordPath(name, ".stats");
    if (RecordingGames()) {
        if (!WriteRecord(eventsPath, events) || !WriteRecord(statsPath, result.statsLog))
            return "could not write the records of " + name;
        std::printf("recorded %s: %zu event-log bytes, %zu statistics-log bytes\n", name.c_str(), events.size(),
                    result.statsLog.size());
        return "";
    }
    std::string recordedEvents, recordedStats;
    if (!ReadRecord(eventsPath, recordedEvents) || !ReadRecord(statsPath, recordedStats))
        return "no record of " + name + " (run with VURN_RECORD_WHOLE_GAMES=1 to make one)";
    std::string out;
    if (recordedEvents != events)
        out += "event log: " + FirstDifferentByte(recordedEvents, events) + "\n";
    if (recordedStats != result.statsLog)
        out += "statistics log: " + FirstDifferentLine(recordedStats, result.statsLog) + "\n";
    return out;
}

} // namespace WholeGameTest
