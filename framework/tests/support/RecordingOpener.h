// A recording "xdg-open" first on PATH, so that every address the program
// hands the system's opener is written to a file instead of reaching a
// browser; the PATH comes back when the opener is dropped.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace QORTest {

class RecordingOpener {
public:
    // The script and its record live in `folder`.
    explicit RecordingOpener(const std::filesystem::path& folder) : record(folder / "opened") {
        const std::filesystem::path bin = folder / "bin";
        std::filesystem::create_directories(bin);
        const std::filesystem::path script = bin / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string()
                              << "'; done\n";
        chmod(script.c_str(), 0755);
        const char* path = getenv("PATH");
        savedPath = path ? path : "/usr/bin:/bin";
        setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
    }
    ~RecordingOpener() { setenv("PATH", savedPath.c_str(), 1); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // The arguments the opener was started with, one a line, waiting up to
    // 5 s for `count` of them (the opener runs as its own process).
    std::vector<std::string> Opened(size_t count) const {
        std::vector<std::string> lines;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            lines.clear();
            std::ifstream in(record);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            if (lines.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        return lines;
    }

private:
    std::filesystem::path record;
    std::string savedPath;
};

} // namespace QORTest
