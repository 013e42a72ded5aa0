// Loading a 1 MB configuration tree from YAML, JSON and the binary form in
// each compression mode, each against a library baseline run in the same
// loop on the same data: libyaml's event pass for YAML, RapidJSON's DOM
// parse for JSON and for the binary form. Trace output is off.
#include "BraskConfig.h"
#include "BraskConfigCipher.h"
#include "BraskUtilsData.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <rapidjson/document.h>
#include <yaml.h>

#include <ctime>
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
        setenv("S3E_QUIET", "1", 1);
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

// Each iteration loads the tree and runs the baseline on the same input, so
// both see the same machine state; "ratio" is our time over the baseline's
// (the goal is stated beside each benchmark).
// Times are the thread's processor time, which other work on a shared
// machine does not inflate.
double threadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

template <typename Load>
void runAgainst(benchmark::State& state, const String& input, Load load, const std::function<void()>& baseline) {
    double ours = 0, bare = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        Ptr<Config> tree = load();
        benchmark::DoNotOptimize(tree.get());
        tree = nullptr; // freeing the tree is part of its cost
        double middle = threadSeconds();
        baseline();
        ours += middle - start;
        bare += threadSeconds() - middle;
    }
    double n = (double)state.iterations();
    state.SetBytesProcessed(state.iterations() * input.getLength());
    state.counters["input_bytes"] = input.getLength();
    state.counters["ours_ms"] = 1000 * ours / n;
    state.counters["baseline_ms"] = 1000 * bare / n;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

// Goal: ratio <= 1.5 against libyaml's own event pass over the same text.
void BM_LoadYaml(benchmark::State& state) {
    const String& yaml = inputs().yaml;
    runAgainst(state, yaml, [&] { return Config::LoadFromYamlString(yaml); }, [&] { bareYaml(yaml); });
}

// Goal: ratio <= 2 against RapidJSON's DOM parse of the same text.
void BM_LoadJson(benchmark::State& state) {
    const String& json = inputs().json;
    runAgainst(state, json, [&] { return Config::LoadFromJsonString(json); }, [&] { bareJson(json); });
}

// Goal: ratio <= 1 against RapidJSON's DOM parse of the same data as JSON,
// in every compression mode. The bare envelope work (inflate, LZ4, the
// cipher) is shown beside it by the benchmarks below.
void BM_LoadBinary(benchmark::State& state) {
    int mode = (int)state.range(0);
    const String& data = inputs().binary[mode];
    const String& json = inputs().json;
    runAgainst(state, data, [&] { return Config::LoadFromBinaryString(data, (Config::Compression)mode); },
               [&] { bareJson(json); });
}

void BM_BareEnvelope(benchmark::State& state) {
    int mode = (int)state.range(0);
    const String& data = inputs().binary[mode];
    for (auto _ : state) {
        switch (mode) {
        case 1: bareLz4(data); break;
        case 2: bareInflate(data); break;
        case 3: {
            String copy(data);
            ConfigCipher::Decrypt(copy);
            bareInflate(copy);
            break;
        }
        default: bareCopy(data); break;
        }
    }
    state.SetBytesProcessed(state.iterations() * data.getLength());
}

} // namespace

BENCHMARK(BM_LoadYaml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBinary)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEnvelope)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
