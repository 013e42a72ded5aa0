// A messages response of 100 older lines into a chat group that holds
// 1,000, then the group's unseen count, against inserting the same ids into
// a bare std::set<int> of the same 1,000 ids, in the same loop on the same
// data. "ratio" is the group's time over the bare set's; goal: ratio <= 4
// (a line is a record of strings, the set holds plain ints).
#include "QORChatGroup.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <set>
#include <vector>

namespace {

// Processor time of this thread, which other work on the machine does not inflate.
double chatThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

QOR::NetChatMessage chatLine(int id) {
    QOR::NetChatMessage line;
    line.messageId = id;
    line.authorId = 1000 + id % 7;
    line.text = "a chat line of ordinary length, as people write them";
    line.timestamp = 1700000000000LL + id;
    line.login = "player";
    return line;
}

void BM_ResponseIntoChatGroup(benchmark::State& state) {
    QOR::ChatGroup held(3);
    held.SetIdentity("", {1001, 1002}, -1);
    std::set<int> heldIds;
    std::vector<QOR::NetChatMessage> lines;
    for (int id = 1001; id <= 2000; ++id)
        lines.push_back(chatLine(id));
    held.AddMessages(lines);
    held.SetLastSeenMsgID(1990);
    for (int id = 1001; id <= 2000; ++id)
        heldIds.insert(id);
    std::vector<QOR::NetChatMessage> response;
    std::vector<int> responseIds;
    for (int id = 901; id <= 1000; ++id) {
        response.push_back(chatLine(id));
        responseIds.push_back(id);
    }
    double ours = 0, bare = 0;
    for (auto _ : state) {
        QOR::ChatGroup group(held);
        std::set<int> ids(heldIds);
        double start = chatThreadSeconds();
        group.AddMessages(response);
        benchmark::DoNotOptimize(group.GetUnseenMsgsCnt());
        double middle = chatThreadSeconds();
        for (int id : responseIds)
            ids.insert(id);
        benchmark::DoNotOptimize(ids.size());
        ours += middle - start;
        bare += chatThreadSeconds() - middle;
    }
    double n = (double)state.iterations();
    state.counters["ours_us"] = 1e6 * ours / n;
    state.counters["baseline_us"] = 1e6 * bare / n;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_ResponseIntoChatGroup);

} // namespace
