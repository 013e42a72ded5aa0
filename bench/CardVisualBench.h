#pragma once
// A world for the card-visual benchmarks: rom and the no-op device, a
// resource manager for the pictures, a framework game and the data loader
// with one catalogue file of the shipped cards loaded.
#include "BenchDevice.h"
#include "BraskConfig.h"
#include "BraskResourceManager.h"
#include "QORGame.h"
#include "VURNDataLoader.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace BenchSupport {

class CardBenchGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

struct CardWorld : RomAndDevice {
    // `catalogue` is "CivilCards.yaml" or "MilitaryCards.yaml".
    explicit CardWorld(const char* catalogue) {
        resources = std::make_unique<Brask::ResourceManager>();
        game = new CardBenchGame();
        loader = new VURN::DataLoader();
        VURN::DataLoader::_instance = loader.get();
        std::ifstream in(std::string(CARDS_DIR) + "/" + catalogue, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string yaml = text.str();
        tree = Brask::Config::LoadFromYamlString(yaml.c_str(), int(yaml.size()));
    }
    ~CardWorld() {
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        game = nullptr;
        resources.reset();
    }
    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<CardBenchGame> game;
    Brask::Ptr<VURN::DataLoader> loader;
    Brask::Ptr<Brask::Config> tree;
};

} // namespace BenchSupport
