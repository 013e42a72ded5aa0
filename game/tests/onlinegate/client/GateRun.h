#pragma once
// What a client of the online gate shares with the test that runs it: the
// run's folder, where facts are left for the other clients and the test
// (one file a fact, written whole before it shows), and the client's report,
// a file of "key=value" lines written as the steps pass.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Gate {

// A fact's file name: "fact-<name>".
inline std::filesystem::path FactPath(const std::filesystem::path& run, const std::string& name) {
    return run / ("fact-" + name);
}

// Written to a side file first, then renamed: a reader never sees half.
inline bool PublishFact(const std::filesystem::path& run, const std::string& name, const std::string& value) {
    const std::filesystem::path final = FactPath(run, name);
    const std::filesystem::path part = final.string() + ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << value;
        if (!out)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(part, final, error);
    return !error;
}

inline std::optional<std::string> ReadFact(const std::filesystem::path& run, const std::string& name) {
    std::ifstream in(FactPath(run, name));
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The client's report: each line "key=value", a key may repeat (one line a
// step); values hold no line breaks.
class Report {
public:
    explicit Report(std::filesystem::path file) : file(std::move(file)) { std::ofstream(this->file, std::ios::trunc); }

    void Add(const std::string& key, const std::string& value) {
        std::string flat = value;
        for (char& c : flat)
            if (c == '\n' || c == '\r')
                c = '|';
        std::ofstream(file, std::ios::app) << key << "=" << flat << "\n";
    }

    // Every value of a key in a report file, in order.
    static std::vector<std::string> Values(const std::filesystem::path& file, const std::string& key) {
        std::vector<std::string> values;
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (line.compare(0, key.size() + 1, key + "=") == 0)
                values.push_back(line.substr(key.size() + 1));
        return values;
    }

private:
    std::filesystem::path file;
};

// 64-bit FNV-1a, the digest of an event list's text.
inline std::string Digest(const std::vector<std::string>& lines) {
    uint64_t hash = 1469598103934665603ull;
    for (const std::string& line : lines) {
        for (unsigned char c : line + "\n") {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace Gate
