/*
 * Formats log records into fixed-size lines, writes them to standard error and keeps a copy in a
 * bounded queue that a caller empties line by line through the exported pop function. A record
 * passes the level filter in logRecord, then two formatters that share LineBuffer but differ in
 * prefix and time precision. Standard error and the queue have a mutex each, and the two are not
 * held together. Nothing is recorded until installLogger has run.
 */
#include "NetLog.h"

#include "netlib.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <unistd.h>

namespace httpclient {
namespace {

struct LogEntry {
    uint32_t length = 0;
    char text[kLogLineBytes];
    // Number of lost lines charged to this one; qorhttp_pop_log hands it out together with the
    // text.
    uint32_t dropped = 0;
};

struct RelayLog {
    std::mutex mutex;
    std::deque<LogEntry> entries;
};

// Leaked on purpose: records may still arrive from the worker thread while
// the process runs its static destructors.
RelayLog& relayLog()
{
    static RelayLog* log = new RelayLog;
    return *log;
}

// Never destroyed, so a record written during process exit still finds a live mutex.
std::mutex& stderrLock()
{
    static std::mutex* m = new std::mutex;
    return *m;
}

std::atomic<bool> g_installed{false};
// Level numbers rise with detail, so this setting filters out Debug and Trace.
constexpr LogLevel kMaxLevel = LogLevel::Info;

const char* levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Error: return "ERROR";
    case LogLevel::Warn: return "WARN";
    case LogLevel::Info: return "INFO";
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Trace: return "TRACE";
    }
    return "INFO";
}

// A line built piece by piece: a piece goes in only when it fits whole.
struct LineBuffer {
    char bytes[kLogLineBytes];
    size_t used = 0;
    bool append(std::string_view piece)
    {
        // used never exceeds kLogLineBytes, so the subtraction cannot wrap, while a sum of both
        // sizes could for a huge piece.
        if (piece.size() > kLogLineBytes - used)
            return false;
        std::memcpy(bytes + used, piece.data(), piece.size());
        used += piece.size();
        return true;
    }
    void appendMessage(std::initializer_list<LogPiece> message)
    {
        for (const LogPiece& p : message)
            if (!append(p.view()))
                return; // the rest of the message is left out
    }
};

// RFC 3339 UTC time with the given number of fractional digits.
std::string_view utcStamp(char (&out)[40], int fractionDigits)
{
    using namespace std::chrono;
    auto now = system_clock::now();
    // With 1500 ms, secs is 1 and frac 500, giving ".500Z" for three digits and ".5Z" otherwise.
    // The single digit is cut, not rounded: 987 gives ".9Z".
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = std::time_t(ms / 1000);
    int frac = int(ms % 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    size_t n = std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%S", &tm);
    if (fractionDigits == 3)
        n += size_t(std::snprintf(out + n, sizeof out - n, ".%03dZ", frac));
    else
        n += size_t(std::snprintf(out + n, sizeof out - n, ".%dZ", frac / 100));
    // The view points into the caller's array, which must outlive it.
    return std::string_view(out, n);
}

void writeStderr(LogLevel level, const char* target, std::initializer_list<LogPiece> message)
{
    LineBuffer line;
    char stamp[40];
    (void)(line.append("[") && line.append(utcStamp(stamp, 3)) && line.append(" ") && line.append(levelName(level)) &&
        line.append(" ") && line.append(target) && line.append("] "));
    line.appendMessage(message);
    // When the newline finds no room or takes the very last byte, the final four bytes become dots
    // and a newline, so a full line still ends in a line break.
    if (!line.append("\n") || line.used == kLogLineBytes) {
        line.used = kLogLineBytes;
        std::memcpy(line.bytes + kLogLineBytes - 4, "...\n", 4);
    }
    // The line goes out in one write under the lock, which keeps the lines of different threads
    // apart.
    std::lock_guard<std::mutex> lock(stderrLock());
    ssize_t ignored = ::write(2, line.bytes, line.used);
    (void)ignored;
}

void queueLine(LogLevel level, const char* target, std::initializer_list<LogPiece> message)
{
    LogEntry entry;
    LineBuffer line;
    char stamp[40];
    (void)(line.append(utcStamp(stamp, 1)) && line.append(" [") && line.append(levelName(level)) && line.append(" ") &&
        line.append(target) && line.append("] "));
    line.appendMessage(message);
    std::memcpy(entry.text, line.bytes, line.used);
    entry.length = uint32_t(line.used);

    RelayLog& log = relayLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    uint32_t dropped = 0;
    // With 65 lines queued the oldest goes, and its own count plus one moves to the new entry: a
    // lost line that carried 3 passes on 4. The counts a caller adds up therefore stay complete.
    if (log.entries.size() >= kLogQueueEntries) {
        while (log.entries.size() > kLogQueueEntries - 1) {
            dropped += log.entries.front().dropped + 1;
            log.entries.pop_front();
        }
    }
    entry.dropped = dropped;
    log.entries.push_back(entry);
}

} // namespace

void installLogger() { g_installed.store(true); }
bool loggerInstalled() { return g_installed.load(); }

void logRecord(LogLevel level, const char* target, std::initializer_list<LogPiece> message)
{
    if (!g_installed.load(std::memory_order_relaxed) || level > kMaxLevel)
        return;
    writeStderr(level, target, message);
    if (level >= LogLevel::Debug)
        return;
    queueLine(level, target, message);
}

} // namespace httpclient

using namespace httpclient;

extern "C" size_t qorhttp_pop_log(char* buffer, size_t capacity, uint32_t* skipped)
{
    if (!buffer) {
        // Argument errors are logged before the queue lock is taken, because logError queues a
        // line under that same mutex, which is not recursive.
        logError(kTargetLogging, "qorhttp_pop_log got null buffer");
        return 0;
    }
    if (capacity < 16) {
        logError(kTargetLogging, "qorhttp_pop_log buffer too small");
        return 0;
    }
    RelayLog& log = relayLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (log.entries.empty())
        return 0;
    const LogEntry& front = log.entries.front();
    // The copy gets no terminating null, so callers must use the returned length. Text beyond the
    // capacity is gone, since the entry is removed below.
    size_t n = std::min<size_t>(front.length, capacity);
    std::memcpy(buffer, front.text, n);
    if (skipped)
        *skipped = front.dropped;
    log.entries.pop_front();
    return n;
}
