// Whole-file reads and atomic writes on host paths, shared by the build
// tools (they work outside the program's drives).
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace ToolFiles {

inline bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

// Writes a temporary file beside `path`, then renames it into place, so a
// failed write never leaves a half-written file.
inline bool WriteFileAtomically(const std::string& path, const char* data, size_t size) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(data, std::streamsize(size));
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace ToolFiles
