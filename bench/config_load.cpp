// Loading a 1 MB configuration tree from YAML, JSON and the binary form in
// each compression mode, beside the bare library work on the same input
// (libyaml events, RapidJSON DOM, zlib inflate, LZ4 block). The "vs_bare"
// counter is our time over the bare time: the overhead of building the tree.
#include "BraskConfig.h"
#include "BraskConfigCipher.h"
#include "BraskUtilsData.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <rapidjson/document.h>
#include <yaml.h>

#include <chrono>
#include <cstdlib>
#include <functional>

using namespace Brask;

namespace {

// About 1 MB of YAML: card-like records with strings, numbers and lists.
Ptr<Config> makeTree() {
    Ptr<ConfigMapping> root(new ConfigMapping());
    Ptr<ConfigSequence> cards(new ConfigSequence());
    for (int i = 0; i < 7000; ++i) {
        Ptr<ConfigMapping> card(new ConfigMapping());
        card->Add("id", new ConfigScalar(String::Format("CARD_%05d", i)));
        card->Add("name", new ConfigScalar(String::Format("Card number %d of the civil deck", i)));
        card->Add("age", new ConfigScalar(i % 4));
        card->Add("cost", new ConfigScalar(i % 9));
        card->Add("weight", new ConfigScalar(0.25 * (i % 17)));
        card->Add("expansion", new ConfigScalar(i % 5 == 0));
        Ptr<ConfigSequence> effects(new ConfigSequence());
        for (int e = 0; e < 4; ++e)
            effects->Add(new ConfigScalar((i * 7 + e) % 13));
        card->Add("effects", effects.get());
        cards->Add(card.get());
    }
    root->Add("cards", cards.get());
    root->Add("version", new ConfigScalar(356));
    return Ptr<Config>(root);
}

struct Inputs {
    String yaml, json, binary[4];
    Inputs() {
        Config::Init2F();
        Ptr<Config> tree = makeTree();
        // Text forms hold strings only, as authored files do.
        tree->SaveAsYamlString(yaml);
        Ptr<Config> authored = Config::LoadFromYamlString(yaml);
        authored->SaveAsJsonString(json, true);
        for (int mode = 0; mode < 4; ++mode)
            authored->SaveAsBinaryString(binary[mode], (Config::Compression)mode);
    }
};

const Inputs& inputs() {
    static Inputs data;
    return data;
}

void bareYaml(const String& text) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.c_str()), (size_t)text.getLength());
    yaml_event_t event;
    bool done = false;
    while (!done && yaml_parser_parse(&parser, &event)) {
        done = event.type == YAML_STREAM_END_EVENT;
        yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
}

void bareJson(const String& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), (size_t)text.getLength());
    benchmark::DoNotOptimize(document.IsObject());
}

void bareInflate(const String& data) {
    char* out = nullptr;
    unsigned int size = 0;
    Utils::UncompressString(data.c_str(), (unsigned)data.getLength(), &out, &size);
    std::free(out);
}

void bareLz4(const String& data) {
    static char* buffer = static_cast<char*>(std::malloc(16 << 20));
    benchmark::DoNotOptimize(LZ4_decompress_safe(data.c_str(), buffer, data.getLength(), 16 << 20));
}

void bareCopy(const String& data) {
    String copy(data);
    benchmark::DoNotOptimize(copy.c_str());
}

// Mean seconds of one call, measured once outside the benchmark loop.
double meanSeconds(const std::function<void()>& work) {
    const int runs = 5;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

template <typename Load>
void runOurs(benchmark::State& state, const String& input, Load load, const std::function<void()>& bare) {
    double bareSeconds = meanSeconds(bare);
    auto start = std::chrono::steady_clock::now();
    int64_t iterations = 0;
    for (auto _ : state) {
        Ptr<Config> tree = load();
        benchmark::DoNotOptimize(tree.get());
        ++iterations;
    }
    double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / (double)iterations;
    state.SetBytesProcessed(iterations * input.getLength());
    state.counters["input_bytes"] = input.getLength();
    state.counters["vs_bare"] = bareSeconds > 0 ? ours / bareSeconds : 0;
}

void BM_LoadYaml(benchmark::State& state) {
    const String& yaml = inputs().yaml;
    runOurs(state, yaml, [&] { return Config::LoadFromYamlString(yaml); }, [&] { bareYaml(yaml); });
}

void BM_BareLibyamlParse(benchmark::State& state) {
    const String& yaml = inputs().yaml;
    for (auto _ : state)
        bareYaml(yaml);
    state.SetBytesProcessed(state.iterations() * yaml.getLength());
}

void BM_LoadJson(benchmark::State& state) {
    const String& json = inputs().json;
    runOurs(state, json, [&] { return Config::LoadFromJsonString(json); }, [&] { bareJson(json); });
}

void BM_BareRapidJsonParse(benchmark::State& state) {
    const String& json = inputs().json;
    for (auto _ : state)
        bareJson(json);
    state.SetBytesProcessed(state.iterations() * json.getLength());
}

void BM_LoadBinary(benchmark::State& state) {
    int mode = (int)state.range(0);
    const String& data = inputs().binary[mode];
    std::function<void()> bare;
    switch (mode) {
    case 1: bare = [&] { bareLz4(data); }; break;
    case 2: bare = [&] { bareInflate(data); }; break;
    case 3:
        bare = [&] {
            String copy(data);
            ConfigCipher::Decrypt(copy);
            bareInflate(copy);
        };
        break;
    default: bare = [&] { bareCopy(data); }; break;
    }
    runOurs(state, data, [&] { return Config::LoadFromBinaryString(data, (Config::Compression)mode); }, bare);
}

void BM_BareZlibInflate(benchmark::State& state) {
    const String& data = inputs().binary[2];
    for (auto _ : state)
        bareInflate(data);
    state.SetBytesProcessed(state.iterations() * data.getLength());
}

} // namespace

BENCHMARK(BM_LoadYaml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibyamlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRapidJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBinary)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareZlibInflate)->Unit(benchmark::kMillisecond);
