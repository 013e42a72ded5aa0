// vurn-headless: plays whole games between computer opponents without a
// screen and prints one line per game. Game i of a run uses seed N + i.
// Exits 1 when a game stalls, fails, or reports an inconsistency, 2 on bad
// options (after a line naming the argument), 0 after --help. A save
// folder that cannot be written is said on standard error and marks each
// game's line with "saves=off". Settings of the platform (--group:key=value) pass through; by
// default the card data comes from the build tree's "rom" folder and the
// saves go to a temporary folder removed at the end.
#include <SDL_main.h>

#include "VURNAI.h"
#include "VURNAITimer.h"
#include "VURNHeadlessMatch.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Run {
    VURN::HeadlessMatch::Options match;
    int games = 1;
};

Run g_run;
int g_exitCode = 0;
// The host folder of "ram://", for messages.
std::string g_savesFolder;

void printUsage(std::FILE* to) {
    std::fputs("usage: vurn-headless --players 2..4 (--level 0..3 | --levels L1,L2[,L3[,L4]]) --seed N --games K\n"
               "                     [--single-round-colonisation] [--save-at E] [--group:key=value ...]\n"
               "Plays K games between computer opponents without a screen (game i with seed N+i),\n"
               "every seat at one level or each seat at its own (seat by seat, one per player),\n"
               "optionally saving after event E and going on from the loaded save.\n",
               to);
}

// The whole text as a number within [low, high].
bool parseNumber(const char* text, long long low, long long high, long long& value) {
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    if (*end || errno == ERANGE || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// "3,1": two to four levels from 0 to 3, one per seat; the whole text.
bool parseLevels(const char* text, std::vector<int>& levels) {
    levels.clear();
    if (!text)
        return false;
    const std::string list = text;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long long level = 0;
        if (levels.size() == 4 || !parseNumber(item.c_str(), 0, 3, level))
            return false;
        levels.push_back((int)level);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return levels.size() >= 2;
}

// One numeric option: its name, range and where its value goes.
struct NumberOption {
    const char* name;
    long long low, high;
    std::function<void(Run&, long long)> store;
    bool required;
};

const std::vector<NumberOption>& numberOptions() {
    static const std::vector<NumberOption> options = {
        {"--players", 2, 4, [](Run& run, long long v) { run.match.players = (int)v; }, true},
        {"--level", 0, 3, [](Run& run, long long v) { run.match.level = (int)v; }, false},
        {"--seed", INT32_MIN, INT32_MAX, [](Run& run, long long v) { run.match.seed = (int32_t)v; }, true},
        {"--games", 1, 100000, [](Run& run, long long v) { run.games = (int)v; }, true},
        {"--save-at", 1, INT32_MAX, [](Run& run, long long v) { run.match.saveAtEvent = (int)v; }, false},
    };
    return options;
}

enum class Parsed { Run, Help, Bad };

// Our own options; the platform's settings go to `passed`. A bad command
// line leaves the reason, naming the argument, in `why`.
Parsed parseArguments(int argc, char** argv, Run& run, std::vector<std::string>& passed, std::string& why) {
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return Parsed::Help;
        if (arg == "--single-round-colonisation") {
            run.match.singleRoundColonisation = true;
            continue;
        }
        if (arg == "--levels") {
            if (!parseLevels(i + 1 < argc ? argv[i + 1] : nullptr, run.match.seatLevels)) {
                why = "--levels takes 2 to 4 levels from 0 to 3 separated by commas, as in 3,1";
                return Parsed::Bad;
            }
            given.insert(arg);
            ++i; // the option's value
            continue;
        }
        if (arg.rfind("--", 0) == 0 && arg.find(':') != std::string::npos && arg.find('=') != std::string::npos) {
            passed.push_back(arg);
            continue;
        }
        const auto option = std::find_if(numberOptions().begin(), numberOptions().end(),
                                         [&arg](const NumberOption& o) { return arg == o.name; });
        if (option == numberOptions().end()) {
            why = "unknown argument '" + arg + "'";
            return Parsed::Bad;
        }
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long long value = 0;
        if (!parseNumber(next, option->low, option->high, value)) {
            why = arg + " takes a whole number from " + std::to_string(option->low) + " to " +
                  std::to_string(option->high) + (next ? ", not '" + std::string(next) + "'" : ", and none was given");
            return Parsed::Bad;
        }
        option->store(run, value);
        given.insert(arg);
        ++i; // the option's value
    }
    for (const NumberOption& option : numberOptions()) {
        if (option.required && !given.count(option.name)) {
            why = std::string(option.name) + " is missing";
            return Parsed::Bad;
        }
    }
    if (given.count("--level") == given.count("--levels")) {
        why = given.count("--level") ? "--level and --levels exclude each other" : "--level or --levels is missing";
        return Parsed::Bad;
    }
    if (!run.match.seatLevels.empty() && (int)run.match.seatLevels.size() != run.match.players) {
        why = "--levels names " + std::to_string(run.match.seatLevels.size()) + " levels for " +
              std::to_string(run.match.players) + " players";
        return Parsed::Bad;
    }
    return Parsed::Run;
}

// The value of the last setting that starts with `prefix`; null when none does.
const char* settingValue(const std::vector<std::string>& passed, const char* prefix) {
    const char* value = nullptr;
    for (const std::string& arg : passed)
        if (arg.rfind(prefix, 0) == 0)
            value = arg.c_str() + std::strlen(prefix);
    return value;
}

bool hasSetting(const std::vector<std::string>& passed, const char* prefix) {
    return settingValue(passed, prefix) != nullptr;
}

void printResult(int index, const VURN::HeadlessMatch::Options& options, const VURN::HeadlessMatch::Result& result) {
    std::string cultures, places, levels;
    for (const auto& seat : result.seats) {
        if (!cultures.empty()) {
            cultures += ',';
            places += ',';
        }
        cultures += std::to_string(seat.culture);
        places += seat.resigned ? std::string("r") : std::to_string(seat.place);
    }
    for (int i = 0; i < options.players; ++i)
        levels += (i ? "," : "") +
                  std::to_string(options.seatLevels.empty() ? options.level : options.seatLevels[(size_t)i]);
    std::printf("game %d seed=%d result=%s rounds=%d events=%d culture=%s place=%s levels=%s consistency=%d "
                "seat-check-failures=%d seconds=%.2f%s\n",
                index + 1, (int)result.seed, VURN::HeadlessMatch::OutcomeName(result.outcome), result.rounds,
                result.eventsApplied, cultures.c_str(), places.c_str(), levels.c_str(),
                result.consistencyReports + result.stateInconsistencies, result.seatCheckFailures,
                result.wallSeconds, result.savesOff ? " saves=off" : "");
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

// The computer opponents' console lines (branching factor, resignation)
// and their timer reports would fill the standard output, which holds one
// line per game here.
void dropOpponentConsoleLine(const char*) {}

} // namespace

// Called by the platform once its modules run.
int s3eMain() {
    VURN::AI::SetConsoleSink(dropOpponentConsoleLine);
    VURN::AI::Timer::SetSink(nullptr);
    if (!VURN::HeadlessMatch::CanWriteSaves(g_run.match.savePath))
        std::fprintf(stderr, "vurn-headless: the saves folder %s (%s) cannot be written: no game is saved\n",
                     g_run.match.savePath.c_str(), g_savesFolder.c_str());
    for (int i = 0; i < g_run.games; ++i) {
        VURN::HeadlessMatch::Options options = g_run.match;
        options.seed = (int32_t)((uint32_t)g_run.match.seed + (uint32_t)i);
        const VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(options).Play();
        printResult(i, options, result);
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
    std::string why;
    switch (parseArguments(argc, argv, g_run, passed, why)) {
    case Parsed::Help:
        printUsage(stdout);
        return 0;
    case Parsed::Bad:
        std::fprintf(stderr, "vurn-headless: %s\n", why.c_str());
        printUsage(stderr);
        return 2;
    case Parsed::Run:
        break;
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
    g_savesFolder = settingValue(passed, "--s3e:RamPath=");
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
