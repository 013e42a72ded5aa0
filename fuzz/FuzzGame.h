#pragma once
// The game object of the harnesses that need the whole game: headless, on
// the card catalogue of the build's rom tree (VURN_ROM_DIR, the rom_data
// target), and the end of a session as the game ends one.
#include "FuzzSupport.h"

#include "BraskVirtualScreen.h"
#include "QORStringManager.h"
#include "VURNDataLoader.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

namespace fuzz {

// The game object on a 4:3 surface, headless: nothing is drawn and no
// dialog waits for a person.
class HeadlessGame : public VURN::Game {
public:
    HeadlessGame() {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
        SetHeadless(true);
    }
    void SetStringTable(const char* name, Brask::Ptr<QOR::StringManager> table) { stringManagers[name] = table; }
};

// rom:// is the build's rom tree: the card catalogue, layouts and texts the
// game reads while it loads a session.
inline void UseRomTree() {
    s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
    Brask::Config::Init2F();
    VURN::VURNGEvent::RegisterAllEvents();
    auto* loader = new VURN::DataLoader();
    loader->AddRef();
    Check(loader->LoadCivilsFromYaml("rom://Cards/CivilCards") && loader->LoadMilitaryFromYaml("rom://Cards/MilitaryCards"),
          "the card catalogue of the rom tree cannot be read (build the rom_data target)");
    VURN::DataLoader::_instance = loader;
}

// Drops the running session (and one prepared to run), as the game does
// when it leaves a game.
inline void EndSession(VURN::Game& game) {
    if (game.IsNewSessionPrepared())
        game.ActiveNewSession();
    Brask::Ptr<VURN::GameSession> session = game.GetVURNGameSession();
    if (session) {
        for (int i = 0; i < session->GetPlayersCount(); ++i)
            if (VURN::Player* seat = session->GetVURNPlayer(i))
                seat->ClearTransactionsForUndoRedo();
        session->ClearStates();
        session->CleanUp();
    }
    game.changeGameSession(nullptr, true);
}

} // namespace fuzz
