// Writes every variant of the 2-D uber shader from one template:
//   shadergen <template> <output folder> <back-end folder>...
// For each feature mask the renderer can make, "<folder>/vs_uber_<mask>.bin"
// and "<folder>/fs_uber_<mask>.bin" go into every back-end folder under the
// output folder. The template holds a "//--- vertex" and a "//--- fragment"
// section; "#if NAME", "#if !NAME", "#else" and "#endif" lines on the
// feature names are resolved here, so each variant is plain GLSL.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Feature {
    const char* name;
    bool (*on)(unsigned mask);
};

const Feature kFeatures[] = {
    {"STRAIGHT", [](unsigned m) { return (m & 1) != 0; }},
    {"ALPHA_TEXTURE", [](unsigned m) { return (m & 4) != 0 && (m & 256) == 0; }},
    {"OUTLINE", [](unsigned m) { return (m & 4) != 0 && (m & 256) != 0; }},
    {"MASK_FLAG", [](unsigned m) { return (m & 8) != 0; }},
    {"MASK", [](unsigned m) { return (m & 16) != 0; }},
    {"UNTEXTURED", [](unsigned m) { return (m & 32) != 0; }},
    {"ALPHA_TEST", [](unsigned m) { return (m & 64) != 0; }},
    {"DISTANCE_FIELD", [](unsigned m) { return (m & 256) != 0; }},
};

// Every mask a render state can make: base (premultiplied, straight,
// untextured) x alpha texture x mask (none, mask, mask with flag) x alpha
// test x distance field.
std::vector<unsigned> AllMasks() {
    std::vector<unsigned> masks;
    for (unsigned base : {0u, 1u, 32u})
        for (unsigned alpha : {0u, 4u})
            for (unsigned mask : {0u, 16u, 24u})
                for (unsigned test : {0u, 64u})
                    for (unsigned sdf : {0u, 256u})
                        masks.push_back(base | alpha | mask | test | sdf);
    return masks;
}

// Resolves the feature conditionals of one section for a mask; false with
// a message on a malformed nesting or an unknown name.
bool Resolve(const std::string& section, unsigned mask, std::string* out, std::string* error) {
    std::istringstream lines(section);
    std::string line;
    std::vector<bool> keep{true};    // whether lines at each depth are kept
    std::vector<bool> taken;         // the condition of each open #if
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string directive, name;
        words >> directive >> name;
        if (directive == "#if") {
            bool negate = !name.empty() && name[0] == '!';
            std::string bare = negate ? name.substr(1) : name;
            const Feature* feature = nullptr;
            for (const Feature& f : kFeatures)
                if (bare == f.name)
                    feature = &f;
            if (!feature) {
                *error = "line " + std::to_string(number) + ": unknown feature " + bare;
                return false;
            }
            bool condition = feature->on(mask) != negate;
            taken.push_back(condition);
            keep.push_back(keep.back() && condition);
        } else if (directive == "#else") {
            if (taken.empty()) {
                *error = "line " + std::to_string(number) + ": #else without #if";
                return false;
            }
            keep.pop_back();
            keep.push_back(keep.back() && !taken.back());
        } else if (directive == "#endif") {
            if (taken.empty()) {
                *error = "line " + std::to_string(number) + ": #endif without #if";
                return false;
            }
            taken.pop_back();
            keep.pop_back();
        } else if (keep.back()) {
            *out += line;
            *out += '\n';
        }
    }
    if (!taken.empty()) {
        *error = "unterminated #if";
        return false;
    }
    return true;
}

bool Split(const std::string& text, std::string* vertex, std::string* fragment) {
    const std::string vertexMark = "//--- vertex\n", fragmentMark = "//--- fragment\n";
    size_t v = text.find(vertexMark), f = text.find(fragmentMark);
    if (v == std::string::npos || f == std::string::npos || f < v)
        return false;
    *vertex = text.substr(v + vertexMark.size(), f - v - vertexMark.size());
    *fragment = text.substr(f + fragmentMark.size());
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: shadergen <template> <output folder> <back-end folder>...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string vertex, fragment;
    if (!in || !Split(buffer.str(), &vertex, &fragment)) {
        std::fprintf(stderr, "shadergen: %s has no vertex and fragment sections\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        std::filesystem::path folder = std::filesystem::path(argv[2]) / argv[i];
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (unsigned mask : AllMasks()) {
            std::string vs, fs, error;
            if (!Resolve(vertex, mask, &vs, &error) || !Resolve(fragment, mask, &fs, &error)) {
                std::fprintf(stderr, "shadergen: %s: %s\n", argv[1], error.c_str());
                return 1;
            }
            std::string number = std::to_string(mask);
            if (!WriteFile(folder / ("vs_uber_" + number + ".bin"), vs) ||
                !WriteFile(folder / ("fs_uber_" + number + ".bin"), fs)) {
                std::fprintf(stderr, "shadergen: cannot write into %s\n", folder.string().c_str());
                return 1;
            }
        }
    }
    return 0;
}
