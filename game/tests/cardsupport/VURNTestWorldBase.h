#pragma once
// What every game test world builds and tears down alike: the card
// catalogue in a data loader installed as the running one, a session made
// current on the world's game object and started from its configuration,
// seats joined as the game joins them, and the tear-down in reverse order
// (a data loader left installed after its world would dangle). Worlds that
// own their game derive from GameWorld; test fixtures with a game of their
// own call the same steps.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "BraskConfig.h"
#include "QOREventSession.h"
#include "QORGame.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNSessionConfig.h"

namespace VURNTest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Brask::Ptr<Brask::Config> YamlTree(const std::string& text) {
    return Brask::Config::LoadFromYamlString(text.c_str(), (int)text.size());
}

#ifdef CARDS_DIR
// A card file of the shipped catalogue.
inline std::string ReadCatalogue(const char* name) { return ReadFile(std::string(CARDS_DIR) + "/" + name); }
#endif

// A data loader filled from the civil and military card files' texts,
// installed as the running one.
inline Brask::Ptr<VURN::DataLoader> InstallCatalogue(const std::string& civils, const std::string& militaries) {
    Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
    VURN::DataLoader::_instance = loader.get();
    loader->AddCivilsFromConfig(*YamlTree(civils));
    loader->AddMilitaryFromConfig(*YamlTree(militaries));
    return loader;
}

inline void UninstallCatalogue(Brask::Ptr<VURN::DataLoader>& loader) {
    if (VURN::DataLoader::_instance == loader.get())
        VURN::DataLoader::_instance = nullptr;
    loader = nullptr;
}

// A session configuration; flags are a YAML mapping, e.g. "{allLeaders: 1}".
inline Brask::Ptr<VURN::SessionConfig> NewSessionConfig(int version, int seed, const char* flags = nullptr,
                                                        bool tutorial = false) {
    Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->version = version;
    config->seed = seed;
    config->isTutorial = tutorial;
    if (flags)
        config->flags = YamlTree(flags);
    return config;
}

// `made` becomes the game's current session, started from the configuration.
template <typename Session>
void StartSession(QOR::Game& game, Brask::Ptr<Session>& session, Session* made,
                  const Brask::Ptr<VURN::SessionConfig>& config) {
    session = made;
    game.changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
    session->StartFromConfig(config);
}

// A seat numbered `id` joins the session, its image bound while the session
// runs, and is kept in `players`. `prepare` runs before it joins (names,
// colours, this device's seat); "P<id>" names it when `named`.
template <typename Seat>
Seat* JoinSeat(VURN::GameSession& session, std::vector<Brask::Ptr<Seat>>& players, Seat* made, int id,
               bool named = true, const std::type_identity_t<std::function<void(Seat&)>>& prepare = {}) {
    Brask::Ptr<Seat> seat(made);
    seat->SetID(Brask::PlayerID(id));
    if (named)
        seat->SetName(Brask::String::Format("P%d", id));
    if (prepare)
        prepare(*seat);
    session.AddPlayer(seat.get());
    seat->GetPlayerImage()->InitData();
    players.push_back(seat);
    return seat.get();
}

// The seats' undo and redo lists: they hold transactions that hold the seats.
template <typename Seat> void ClearUndoLists(std::vector<Brask::Ptr<Seat>>& players) {
    for (auto& seat : players)
        seat->ClearTransactionsForUndoRedo();
}

// The seats leave and the session stops being the game's.
template <typename Seat, typename Session>
void EndSession(QOR::Game& game, Brask::Ptr<Session>& session, std::vector<Brask::Ptr<Seat>>& players) {
    if (!session)
        return;
    session->RemoveAllPlayers();
    players.clear();
    game.changeGameSession(nullptr, true);
    session = nullptr;
}

// The members every world offers its tests, with the steps above. A world
// that holds a board releases it between ClearUndoLists() and Close().
template <typename Game, typename Session = VURN::GameSession, typename Seat = VURN::Player> class GameWorld {
public:
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Brask::Ptr<Game> game;
    Brask::Ptr<VURN::DataLoader> loader;
    Brask::Ptr<Session> session;
    std::vector<Brask::Ptr<Seat>> players;

protected:
    GameWorld() = default;
    ~GameWorld() { Close(); }

    void LoadCatalogue(const std::string& civils, const std::string& militaries) {
        loader = InstallCatalogue(civils, militaries);
    }
    void Start(Session* made, const Brask::Ptr<VURN::SessionConfig>& config) {
        StartSession(*game, session, made, config);
    }
    Seat* Join(Seat* made, int id, bool named = true, const std::function<void(Seat&)>& prepare = {}) {
        return JoinSeat(*session, players, made, id, named, prepare);
    }
    void ClearUndoLists() { VURNTest::ClearUndoLists(players); }
    // Undo lists cleared, seats gone, session ended, catalogue uninstalled,
    // game dropped; a second call does nothing.
    void Close() {
        ClearUndoLists();
        if (game)
            EndSession(*game, session, players);
        UninstallCatalogue(loader);
        game = nullptr;
    }
};

} // namespace VURNTest
