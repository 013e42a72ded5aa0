// Loading and laying out a layout of about 500 nodes (a column of 50 rows
// of 9 areas, every row a box with margins and expanding cells, half the
// cells from one preset) against the bare YAML parse of the same file.
// "vs_yaml_parse" is the ratio.
#include "BraskConfig.h"
#include "QORArea.h"
#include "QORComponentsLoader.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// With nine cells a row this makes 450 cells, 50 rows, the column and the screen: 502 nodes.
constexpr int kRows = 50;
// The stretch_factors list in LayoutText is written out with nine values, one for each cell, so a
// change here needs the same change there.
constexpr int kCells = 9;

// The nesting rests on the spaces inside these strings: the rows sit under the column's children
// and the cells under the row's. Shifting one piece alone changes the tree or breaks the parse.
std::string LayoutText() {
    std::string text = "- class_name: QORArea\n  name: screen\n  size: [1280, 720]\n  children:\n"
                       "    - class_name: QORLayoutVBox\n      name: column\n      size: [parent, parent]\n"
                       "      margin: 2%\n      children:\n";
    for (int r = 0; r < kRows; ++r) {
        text += "        - class_name: QORLayoutHBox\n          name: row" + std::to_string(r) +
                "\n          hsize_policy: expanding\n          size: [0, 12]\n          margin: [1, 4, 1, 4]\n"
                "          minimal_offset: 3\n          stretch_factors: [1, 2, 1, 2, 1, 2, 1, 2, 1]\n"
                "          children:\n";
        for (int c = 0; c < kCells; ++c) {
            // Even columns use the preset: 0, 2, 4, 6 and 8, so five cells of nine, 250 in the
            // whole layout, against 200 written in place.
            if (c % 2 == 0)
                text += "            - preset: cell.yaml\n              name: cell" + std::to_string(r) + "_" +
                        std::to_string(c) + "\n";
            else
                text += "            - class_name: QORArea\n              hsize_policy: expanding\n"
                        "              vsize_policy: expanding\n              bg_color: [40, 80, 120]\n";
        }
    }
    return text;
}

struct Drive {
    Drive() {
        // The process number keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vurn-layout-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is read.
        std::ofstream(folder / "layout.yaml") << LayoutText();
        std::ofstream(folder / "cell.yaml") << "{class_name: QORArea, hsize_policy: expanding, vsize_policy: "
                                               "expanding, lvalign: middle, bg_color: '#C08040'}\n";
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("ram://", folder.c_str());
    }
    ~Drive() {
        // The file layer is shut down before the folder behind its drive is removed.
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

// One load and layout with a fresh loader (its presets read anew).
double LoadSeconds(int& components) {
    auto start = std::chrono::steady_clock::now();
    Brask::Ptr<QOR::Area> root(new QOR::Area());
    // The same size as the layout's outer area, 1280 x 720.
    root->SetSize(1280, 720);
    QOR::ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    loader.Load("ram://layout.yaml");
    loader.Resize(true);
    // Read before the nodes are counted, and before root and loader are destroyed, so neither is
    // in the result.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    components = root->GetSubcomponentsCount(false);
    return seconds;
}

double ParseSeconds() {
    auto start = std::chrono::steady_clock::now();
    Brask::Ptr<Brask::Config> config = Brask::Config::LoadFromYaml("ram://layout.yaml");
    benchmark::DoNotOptimize(config.get());
    // The clock is read while config is still alive, so freeing the tree is not counted, as in
    // LoadSeconds.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LayoutLoad(benchmark::State& state) {
    // The files are written each time the library calls this function, but outside the measured
    // loop.
    Drive drive;
    double parse = 0;
    for (int i = 0; i < 20; ++i)
        parse += ParseSeconds();
    parse /= 20;
    double total = 0;
    int64_t loads = 0;
    int components = 0;
    for (auto _ : state) {
        total += LoadSeconds(components);
        ++loads;
    }
    // Mean load over mean parse: 12 ms against 3 ms gives 4.
    state.counters["vs_yaml_parse"] = parse > 0 ? total / double(loads) / parse : 0;
    state.counters["nodes"] = double(components);
}
BENCHMARK(BM_LayoutLoad)->Unit(benchmark::kMillisecond);

void BM_YamlParse(benchmark::State& state) {
    Drive drive;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSeconds());
}
BENCHMARK(BM_YamlParse)->Unit(benchmark::kMillisecond);

} // namespace
