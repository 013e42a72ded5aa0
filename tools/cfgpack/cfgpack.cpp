// cfgpack: converts configuration files between their authored text form
// (YAML or JSON) and the binary form the program ships.
//
//   cfgpack pack [--mode N] IN OUT   YAML/JSON (by extension) -> binary, mode 0..3 (default 3)
//   cfgpack unpack [--mode N] IN     binary -> YAML on standard output
//
// Works on host paths with plain file I/O; no drive is involved.
#include "BraskConfig.h"
#include "ToolFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using Brask::Config;

namespace {

// Returns 1 so that main can hand the result straight back as the exit code.
int usage() {
    std::fprintf(stderr,
                 "usage: cfgpack pack [--mode N] IN OUT\n"
                 "       cfgpack unpack [--mode N] IN\n"
                 "N is the compression mode: 0 none, 1 LZ4, 2 zlib, 3 zlib enciphered (default 3)\n");
    return 1;
}

// Compares the end of the text without regard to case. The ending itself must be given in lower
// case, since only the text's characters are lowered: "A.YAML" matches ".yaml".
bool endsWithNoCase(const std::string& text, const char* ending) {
    size_t n = std::strlen(ending);
    // The subtraction in the loop is unsigned, so a text shorter than the ending has to leave here
    // before it can wrap round.
    if (text.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)text[text.size() - n + i]) != ending[i])
            return false;
    return true;
}

// Returns the exit code: 0 when the output is in place, 1 after a message on standard error. The
// input is read, parsed and encoded before the output path is touched, so a bad input leaves an
// existing output file as it was.
int pack(int mode, const std::string& in, const std::string& out) {
    if (!endsWithNoCase(in, ".yaml") && !endsWithNoCase(in, ".yml") && !endsWithNoCase(in, ".json")) {
        std::fprintf(stderr, "cfgpack: %s: not a .yaml or .json file\n", in.c_str());
        return 1;
    }
    std::string text;
    if (!ToolFiles::ReadFile(in, text)) {
        std::fprintf(stderr, "cfgpack: %s: cannot read the file\n", in.c_str());
        return 1;
    }
    // YAML and JSON go through the same loader. The extension only decides whether the file is
    // accepted and which format the error message names.
    Brask::Ptr<Config> tree = Config::LoadFromYamlString(text.data(), (int)text.size());
    if (!tree) {
        std::fprintf(stderr, "cfgpack: %s: not a valid %s file (or it holds no value)\n", in.c_str(),
                     endsWithNoCase(in, ".json") ? "JSON" : "YAML");
        return 1;
    }
    Brask::String binary;
    if (!tree->SaveAsBinaryString(binary, (Config::Compression)mode)) {
        std::fprintf(stderr, "cfgpack: %s: the tree could not be encoded\n", in.c_str());
        return 1;
    }
    // The length is passed along with the pointer, so zero bytes inside the binary do not cut the
    // output short.
    if (!ToolFiles::WriteFileAtomically(out, binary.c_str(), size_t(binary.getLength()))) {
        std::fprintf(stderr, "cfgpack: %s: cannot write the file\n", out.c_str());
        return 1;
    }
    return 0;
}

// The mode comes from the command line and is not looked up in the file, so a file packed with
// --mode 1 has to be unpacked with --mode 1 as well.
int unpack(int mode, const std::string& in) {
    std::string bytes;
    if (!ToolFiles::ReadFile(in, bytes)) {
        std::fprintf(stderr, "cfgpack: %s: cannot read the file\n", in.c_str());
        return 1;
    }
    Brask::Ptr<Config> tree =
        Config::LoadFromBinaryString(Brask::String(bytes.data(), (int)bytes.size()), (Config::Compression)mode);
    if (!tree) {
        std::fprintf(stderr, "cfgpack: %s: not a binary configuration in mode %d (truncated, corrupt or another mode)\n",
                     in.c_str(), mode);
        return 1;
    }
    Brask::String yaml;
    if (!tree->SaveAsYamlString(yaml)) {
        std::fprintf(stderr, "cfgpack: %s: the tree could not be written as YAML\n", in.c_str());
        return 1;
    }
    std::fwrite(yaml.c_str(), 1, (size_t)yaml.getLength(), stdout);
    // The flush pushes buffered text out before the exit code is chosen, so an error at that point
    // gives 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Trace lines of the engine would mix with the YAML on standard output.
    setenv("S3E_QUIET", "1", 0);
    if (argc < 2)
        return usage();
    std::string command = argv[1];
    int mode = Config::COMPRESSION_ZLIB_TWOFISH;
    int at = 2;
    // The option is recognised only directly after the command. In "pack a b --mode 1" four words
    // remain, which fits neither command and ends in the usage text.
    if (at < argc && std::strcmp(argv[at], "--mode") == 0) {
        if (at + 1 >= argc)
            return usage();
        char* end = nullptr;
        long value = std::strtol(argv[at + 1], &end, 10);
        // An empty argument would parse as 0 with nothing left over, so it is tested first. "2x"
        // fails because the parse stops at the "x", and "7" fails on the range.
        if (!*argv[at + 1] || *end || value < 0 || value > 3) {
            std::fprintf(stderr, "cfgpack: --mode takes 0, 1, 2 or 3\n");
            return 1;
        }
        mode = (int)value;
        at += 2;
    }
    Config::Init2F();
    // The count of remaining words must match exactly. For "pack --mode 1 a.yaml b.bin", argc is 6
    // and at is 4, which leaves the two paths.
    if (command == "pack" && argc - at == 2)
        return pack(mode, argv[at], argv[at + 1]);
    if (command == "unpack" && argc - at == 1)
        return unpack(mode, argv[at]);
    return usage();
}
