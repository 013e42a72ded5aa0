// The library's log in a process of its own: nothing is logged before the
// library starts, then every line goes to standard error and (INFO and up)
// into the bounded queue.
#include "NetLog.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <regex>
#include <unistd.h>

using namespace httpclient;

namespace {

struct Popped {
    size_t length;
    std::string text;
    uint32_t skipped;
};

Popped pop(size_t capacity = 600)
{
    std::vector<char> buf(capacity + 8, '#');
    uint32_t skipped = 12345;
    size_t n = qorhttp_pop_log(buf.data(), capacity, &skipped);
    return {n, std::string(buf.data(), n), skipped};
}

void drain()
{
    while (pop().length)
        ;
}

// Runs f with standard error sent to a file and returns what was written.
template <class F> std::string captureStderr(F f)
{
    std::fflush(stderr);
    char path[] = "/tmp/netlib_log_XXXXXX";
    int fd = mkstemp(path);
    int saved = dup(2);
    dup2(fd, 2);
    f();
    dup2(saved, 2);
    close(saved);
    std::string out;
    lseek(fd, 0, SEEK_SET);
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        out.append(buf, size_t(n));
    close(fd);
    unlink(path);
    return out;
}

void startLibrary()
{
    // A refused method starts the library without a log line of its own.
    EXPECT_EQ(qorhttp_new_request_builder("http://127.0.0.1/", "get"), nullptr);
}

} // namespace

// Kept first: it needs a process in which the library has not started.
TEST(LogQueue, NothingIsLoggedBeforeTheLibraryStarts)
{
    qorhttp_request_builder_delete(nullptr);
    websocket_free(nullptr);
    char buf[32];
    EXPECT_EQ(qorhttp_pop_log(buf, sizeof buf, nullptr), 0u);
    startLibrary();
    EXPECT_EQ(pop().length, 0u);
}

TEST(LogQueue, SmallOrNullBuffersAreRefusedAndReported)
{
    startLibrary();
    drain();
    char small[15];
    EXPECT_EQ(qorhttp_pop_log(small, sizeof small, nullptr), 0u);
    Popped first = pop(16);
    EXPECT_EQ(first.length, 16u);
    Popped rest = pop(); // the line itself was taken; the rest of it is gone
    EXPECT_EQ(rest.length, 0u);

    EXPECT_EQ(qorhttp_pop_log(nullptr, 100, nullptr), 0u);
    Popped line = pop();
    EXPECT_NE(line.text.find("[ERROR httpclient::logging] qorhttp_pop_log got null buffer"), std::string::npos) << line.text;
    EXPECT_TRUE(std::regex_match(line.text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\dZ \[ERROR httpclient::logging\] .*)")))
        << line.text;
    char tooSmall[15];
    qorhttp_pop_log(tooSmall, sizeof tooSmall, nullptr);
    EXPECT_NE(pop().text.find("qorhttp_pop_log buffer too small"), std::string::npos);
}

TEST(LogQueue, LinesAreCopiedWithoutNul)
{
    startLibrary();
    drain();
    logInfo(kTargetHttp, std::string(300 - 40, 'x'));
    std::vector<char> buf(600, '#');
    size_t n = qorhttp_pop_log(buf.data(), 512, nullptr); // skipped may be null
    ASSERT_GT(n, 260u);
    EXPECT_EQ(buf[n], '#');
    EXPECT_EQ(std::string(buf.data() + n - 3, 3), "xxx");
}

TEST(LogQueue, FullQueueDropsOldestAndCountsThem)
{
    startLibrary();
    drain();
    for (int i = 1; i <= 70; ++i)
        logInfo(kTargetHttp, "record ", i);
    std::vector<Popped> lines;
    for (int i = 0; i < 64; ++i)
        lines.push_back(pop());
    logInfo(kTargetHttp, "record ", 71);
    lines.push_back(pop());
    lines.push_back(pop());
    EXPECT_EQ(pop().length, 0u);
    ASSERT_EQ(lines.size(), 66u);
    for (int i = 0; i < 66; ++i) {
        int record = i + 6;
        auto& l = lines[size_t(i)];
        EXPECT_EQ(l.text.substr(l.text.find("] ") + 2), "record " + std::to_string(record));
        EXPECT_EQ(l.skipped, record >= 66 && record <= 70 ? 1u : 0u) << record;
    }
}

TEST(LogQueue, LevelsAndLongLines)
{
    startLibrary();
    drain();
    std::string err = captureStderr([] {
        logDebug(kTargetHttp, "debug line");
        logInfo(kTargetHttp, "info line");
    });
    EXPECT_EQ(err.find("debug line"), std::string::npos);
    EXPECT_TRUE(std::regex_match(err, std::regex(R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z INFO httpclient::http\] info line\n)")))
        << err;
    Popped info = pop();
    EXPECT_NE(info.text.find("[INFO httpclient::http] info line"), std::string::npos);
    EXPECT_EQ(pop().length, 0u);

    // A message piece that does not fit whole is left out.
    std::string longLine = captureStderr([] { logWarn(kTargetHttp, std::string(600, 'm')); });
    EXPECT_EQ(longLine.back(), '\n');
    EXPECT_EQ(longLine.find('m'), std::string::npos);
    Popped queued = pop();
    EXPECT_EQ(queued.text.substr(queued.text.size() - 2), "] ");

    // A line that fills the buffer ends in an ellipsis ("WARN" is as long as "INFO").
    size_t prefix = err.find("] ") + 2;
    std::string full = captureStderr([&] { logWarn(kTargetHttp, std::string(511 - prefix, 'f')); });
    EXPECT_EQ(full.size(), 512u) << full;
    EXPECT_EQ(full.substr(full.size() - 4), "...\n");
    drain();
}
