#pragma once
// A running game for the card tests: a framework game object with optional
// string tables, a game session started from a session configuration, and
// the data loader filled from the small test catalogue.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QOREventSession.h"
#include "QORGame.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "BraskStringManager.h"
#include "VURNTestWorldBase.h"

namespace VURNTest {

// A card file of the small test catalogue.
inline std::string ReadFixture(const std::string& name) { return ReadFile(std::string(TEST_DATA_DIR) + "/cards/" + name); }

// A test game's string tables, filled text by text; a game class mixes them in.
template <typename GameBase> class WithStringTables : public GameBase {
public:
    Brask::Ptr<QOR::StringManager> GetStringManager(const Brask::String& name) override {
        auto found = tables.find(name.c_str());
        return found != tables.end() ? found->second : nullptr;
    }
    void SetText(const char* table, const char* key, const char* text) {
        Brask::Ptr<QOR::StringManager>& store = tables[table];
        if (!store)
            store = new QOR::StringManager("EN");
        store->SetText(key, text);
    }

    std::map<std::string, Brask::Ptr<QOR::StringManager>> tables;
};

class CardsTestGame : public WithStringTables<QOR::Game> {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

// One game of the test catalogue. Flags are YAML mappings, e.g. "{allLeaders: 1}".
class CardsWorld : public GameWorld<CardsTestGame> {
public:
    explicit CardsWorld(int version = 300, int seed = 1234, const char* flags = nullptr,
                        std::vector<const char*> playerFlags = {}) {
        game = new CardsTestGame();
        LoadCatalogue(ReadFixture("CivilCards.yaml"), ReadFixture("MilitaryCards.yaml"));
        Brask::Ptr<VURN::SessionConfig> config = NewSessionConfig(version, seed, flags);
        for (const char* player : playerFlags) {
            Brask::Ptr<VURN::ConfigPlayer> configured(new VURN::ConfigPlayer());
            if (player)
                configured->flags = YamlTree(player);
            config->configPlayers.push_back(configured);
        }
        Start(new VURN::GameSession(game.get()), config);
    }
};

// A dealt card as the card layer reads it: its definition and registry key.
inline VURN::CardIdentity& Identity(const Brask::Ptr<QOR::Card>& card) { return *VURN::CardIdentity::Of(card.get()); }

// The identifiers of a deck's cards, bottom first.
inline std::vector<std::string> Identifiers(const VURN::Deck& deck) {
    std::vector<std::string> ids;
    for (const auto& card : deck.GetCards())
        ids.push_back(Identity(card).GetIdentifier().c_str());
    return ids;
}

inline std::map<std::string, int> Copies(const VURN::Deck& deck) {
    std::map<std::string, int> copies;
    for (const auto& card : deck.GetCards())
        ++copies[Identity(card).GetIdentifier().c_str()];
    return copies;
}

inline std::vector<std::string> IdentifiersOf(const VURN::Deck& deck, bool (VURN::Civil::*kind)() const) {
    std::vector<std::string> ids;
    for (const auto& card : deck.GetCards()) {
        auto* civil = static_cast<VURN::CivilCard*>(card.get())->GetCivil();
        if ((civil->*kind)())
            ids.push_back(civil->GetIdentifier().c_str());
    }
    return ids;
}

// A card of the loaded catalogue by identifier; a missing one fails the test.
inline VURN::Civil* CertainCivil(VURN::DataLoader& loader, const char* id) {
    VURN::Civil* card = loader.TouchCertainCivil(Brask::String(id));
    EXPECT_NE(card, nullptr) << id;
    return card;
}
inline VURN::Military* CertainMilitary(VURN::DataLoader& loader, const char* id) {
    VURN::Military* card = loader.TouchCertainMilitary(Brask::String(id));
    EXPECT_NE(card, nullptr) << id;
    return card;
}

} // namespace VURNTest
