#pragma once
// The shipped card catalogue loaded for a rules benchmark: the data loader
// is the process's loader while this object lives.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "VURNDataLoader.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"
#include "VURNPlayerImagePool.h"

namespace RulesBench {

inline Brask::Ptr<Brask::Config> ReadCatalogue(const char* name) {
    std::ifstream in(std::string(CARDS_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string yaml = text.str();
    return Brask::Config::LoadFromYamlString(yaml.c_str(), (int)yaml.size());
}

struct Catalogue {
    Catalogue() : loader(new VURN::DataLoader()) {
        VURN::DataLoader::_instance = loader.get();
        loader->AddCivilsFromConfig(*ReadCatalogue("CivilCards.yaml"));
        loader->AddMilitaryFromConfig(*ReadCatalogue("MilitaryCards.yaml"));
    }
    ~Catalogue() { VURN::DataLoader::_instance = nullptr; }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    VURN::Civil* civ(const char* id) const { return loader->TouchCertainCivil(Brask::String(id)); }
    VURN::Military* mil(const char* id) const { return loader->TouchCertainMilitary(Brask::String(id)); }
    // Puts each technology in play with the same workers and blue tokens.
    void develop(VURN::PlayerImage& image, std::initializer_list<const char*> ids, int workers, int tokens) const {
        for (const char* id : ids) {
            image.DevelopTech(civ(id));
            VURN::TechSlot* slot = image.GetTechSlotForTech(civ(id));
            slot->workers = (int8_t)workers;
            slot->blueTokens = (int8_t)tokens;
        }
    }

    Brask::Ptr<VURN::DataLoader> loader;
};

// Seconds per image copy from the pool, over enough copies to be steady:
// the unit the rules benchmarks express their times in.
inline double SecondsPerCopy(const VURN::PlayerImage& source) {
    VURN::PlayerImagePool pool;
    constexpr int kCopies = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {
        Brask::Ptr<VURN::PlayerImage> copy = pool.GetPlayerImageCopy(&source);
        benchmark::DoNotOptimize(copy.get());
        pool.ReleasePlayerImage(copy);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kCopies;
}

} // namespace RulesBench
