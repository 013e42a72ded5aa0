#pragma once
// The shipped card catalogue loaded for a rules benchmark: the data loader
// is the process's loader while this object lives.
#include <fstream>
#include <sstream>
#include <string>

#include "VURNDataLoader.h"
#include "VURNMilitary.h"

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

    Brask::Ptr<VURN::DataLoader> loader;
};

} // namespace RulesBench
