// vurn-headless: plays whole games between computer opponents without a
// screen and prints one line per game. Game i of a run uses seed N + i.
// Exits 1 when a game stalls, fails, or reports an inconsistency, 2 on bad
// options. Settings of the platform (--group:key=value) pass through; by
// default the card data comes from the build tree's "rom" folder and the
// saves go to a temporary folder removed at the end.
#include <SDL_main.h>

#include "VURNHeadlessMatch.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    VURN::HeadlessMatch::Options match;
    int games = 1;
};

Run g_run;
int g_exitCode = 0;

void printUsage(std::FILE* to) {
    std::fputs("usage: vurn-headless --players 2..4 --level 0..3 --seed N --games K\n"
               "                     [--single-round-colonisation] [--save-at E] [--group:key=value ...]\n"
               "Plays K games between computer opponents without a screen (game i with seed N+i),\n"
               "optionally saving after event E and going on from the loaded save.\n",
               to);
}

// The whole text as a number within [low, high].
bool parseNumber(const char* text, long long low, long long high, long long& value) {
    if (!text || !*text)
        return false;
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (*end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// Our own options; the platform's settings go to `passed`.
bool parseArguments(int argc, char** argv, Run& run, std::vector<std::string>& passed) {
    bool players = false, level = false, seed = false, games = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long long value = 0;
        if (arg == "--players" && parseNumber(next, 2, 4, value)) {
            run.match.players = (int)value;
            players = true;
        } else if (arg == "--level" && parseNumber(next, 0, 3, value)) {
            run.match.level = (int)value;
            level = true;
        } else if (arg == "--seed" && parseNumber(next, INT32_MIN, INT32_MAX, value)) {
            run.match.seed = (int32_t)value;
            seed = true;
        } else if (arg == "--games" && parseNumber(next, 1, 100000, value)) {
            run.games = (int)value;
            games = true;
        } else if (arg == "--save-at" && parseNumber(next, 1, INT32_MAX, value)) {
            run.match.saveAtEvent = (int)value;
        } else if (arg == "--single-round-colonisation") {
            run.match.singleRoundColonisation = true;
            continue;
        } else if (arg.rfind("--", 0) == 0 && arg.find(':') != std::string::npos && arg.find('=') != std::string::npos) {
            passed.push_back(arg);
            continue;
        } else {
            return false;
        }
        ++i; // the option's value
    }
    return players && level && seed && games;
}

bool hasSetting(const std::vector<std::string>& passed, const char* prefix) {
    for (const std::string& arg : passed)
        if (arg.rfind(prefix, 0) == 0)
            return true;
    return false;
}

void printResult(int index, const VURN::HeadlessMatch::Result& result) {
    std::string cultures, places;
    for (const auto& seat : result.seats) {
        if (!cultures.empty()) {
            cultures += ',';
            places += ',';
        }
        cultures += std::to_string(seat.culture);
        places += seat.resigned ? std::string("r") : std::to_string(seat.place);
    }
    std::printf("game %d seed=%d result=%s rounds=%d events=%d culture=%s place=%s consistency=%d "
                "seat-checks=%d seconds=%.2f\n",
                index + 1, (int)result.seed, VURN::HeadlessMatch::OutcomeName(result.outcome), result.rounds,
                result.eventsApplied, cultures.c_str(), places.c_str(),
                result.consistencyReports + result.stateInconsistencies, result.seatCheckFailures,
                result.wallSeconds);
    if (result.reloadedAfterEvent > 0)
        std::printf("  saved and reloaded after event %d\n", result.reloadedAfterEvent);
    if (!result.error.empty())
        std::printf("  error: %s\n", result.error.c_str());
    for (const std::string& message : result.consistencyMessages)
        std::printf("  inconsistency: %s\n", message.c_str());
    for (const std::string& message : result.seatCheckMessages)
        std::printf("  seat check failed: %s\n", message.c_str());
    std::fflush(stdout);
}

} // namespace

// Called by the platform once its modules run.
int s3eMain() {
    for (int i = 0; i < g_run.games; ++i) {
        VURN::HeadlessMatch::Options options = g_run.match;
        options.seed = (int32_t)((uint32_t)g_run.match.seed + (uint32_t)i);
        const VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(options).Play();
        printResult(i, result);
        if (!result.IsClean())
            g_exitCode = 1;
    }
    return 0;
}

// The platform's alternative name of the process entry.
int main(int argc, char* argv[]);
int s3e_entry(int argc, char** argv) { return main(argc, argv); }

int main(int argc, char* argv[]) {
    std::vector<std::string> passed;
    if (!parseArguments(argc, argv, g_run, passed)) {
        printUsage(stderr);
        return 2;
    }
    std::error_code ignored;
    if (!hasSetting(passed, "--s3e:RomPath=")) {
        // The build tree's data, beside the folder of the program's folder.
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
        const std::filesystem::path rom = (exe.parent_path() / "../../rom").lexically_normal();
        if (std::filesystem::is_directory(rom, ignored))
            passed.push_back("--s3e:RomPath=" + rom.string());
    }
    std::string scratch;
    if (!hasSetting(passed, "--s3e:RamPath=")) {
        char pattern[] = "/tmp/vurn-headless-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fputs("vurn-headless: no temporary folder for the saves\n", stderr);
            return 1;
        }
        scratch = pattern;
        passed.push_back("--s3e:RamPath=" + scratch);
    }
    std::vector<char*> platformArgs = {argv[0]};
    for (std::string& arg : passed)
        platformArgs.push_back(arg.data());
    platformArgs.push_back(nullptr);
    const int started = SDL_main((int)platformArgs.size() - 1, platformArgs.data());
    if (!scratch.empty())
        std::filesystem::remove_all(scratch, ignored);
    if (started != 0 && g_exitCode == 0)
        g_exitCode = 1;
    return g_exitCode;
}
