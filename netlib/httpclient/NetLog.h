// The library's log: every record goes to standard error; records of level
// INFO and above are also queued (at most 65 lines) for qorhttp_pop_log.
#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace httpclient {

enum class LogLevel { Error = 1, Warn, Info, Debug, Trace };

inline constexpr const char* kTargetHttp = "httpclient::http";
inline constexpr const char* kTargetLogging = "httpclient::logging";
inline constexpr const char* kTargetRuntime = "httpclient::runtime";
inline constexpr const char* kTargetConnector = "httpclient::tcp_connector";
inline constexpr const char* kTargetWebSocket = "wsclient::websocket";

inline constexpr size_t kLogLineBytes = 512;
inline constexpr size_t kLogQueueEntries = 65;

// One formatted value of a message; numbers are kept inline so a record
// needs no allocation of its own.
class LogPiece {
public:
    LogPiece(std::string_view s) : m_view(s) {}
    LogPiece(const char* s) : m_view(s ? s : "") {}
    LogPiece(const std::string& s) : m_view(s) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    LogPiece(T v)
    {
        auto r = std::to_chars(m_digits, m_digits + sizeof m_digits, v);
        m_view = std::string_view(m_digits, size_t(r.ptr - m_digits));
    }
    LogPiece(const LogPiece& o) : m_view(o.m_view)
    {
        if (o.m_view.data() == o.m_digits) {
            std::copy(o.m_digits, o.m_digits + sizeof m_digits, m_digits);
            m_view = std::string_view(m_digits, o.m_view.size());
        }
    }
    std::string_view view() const { return m_view; }

private:
    std::string_view m_view;
    char m_digits[24] = {};
};

// Called once by the library's initialisation; until then nothing is logged.
void installLogger();
bool loggerInstalled();

void logRecord(LogLevel level, const char* target, std::initializer_list<LogPiece> message);

template <class... A> void logError(const char* target, const A&... a) { logRecord(LogLevel::Error, target, {LogPiece(a)...}); }
template <class... A> void logWarn(const char* target, const A&... a) { logRecord(LogLevel::Warn, target, {LogPiece(a)...}); }
template <class... A> void logInfo(const char* target, const A&... a) { logRecord(LogLevel::Info, target, {LogPiece(a)...}); }
template <class... A> void logDebug(const char* target, const A&... a) { logRecord(LogLevel::Debug, target, {LogPiece(a)...}); }

} // namespace httpclient
