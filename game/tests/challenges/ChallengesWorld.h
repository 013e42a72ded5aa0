#pragma once
// The game object on the build's rom tree (the shipped challenge lists,
// scenarios and pictures) with a temporary "ram://" holding the active
// profile "ann", whose progress files live in "profiles/ann/saves/".
// Fixture lists are read from YAML text; progress files are written and
// read as the catalogue stores them.
#include "KitWorld.h"

#include "BraskConfigLoader.h"
#include "RecordingAnalytics.h"
#include "VURNChallenges.h"
#include "VURNGameSession.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ChallengesTest {

using VURN::Challenge;
using VURN::Challenges;
using VURN::GameSession;

// Two groups of three, the second group without difficulties.
inline const char* const kTwoGroups = R"(groups:
  - id: "coast"
    challenges:
      - {id: "a1", diff: 1, opponentAvatars: ["avatars/ai/ai1.png"]}
      - {id: "a2", diff: 2, opponentAvatars: ["avatars/ai/ai1.png", "avatars/ai/aif2.png"]}
      - {id: "a3", diff: 3}
  - id: "hills"
    challenges:
      - {id: "b1"}
      - {id: "b2"}
      - {id: "b3"}
)";

// The game with the scene it is to change to in view, and the online
// states it tells the server.
class ChallengesGame : public WindowsTest::WindowsGame {
public:
    Brask::BaseScene* NextScene() const { return nextMainScene.get(); }
    void SendClientOnlineState(Brask::BraskOnlineState::OnlineState state,
                               Brask::Ptr<Brask::ConfigMapping> data) override {
        onlineStates.push_back(int(state));
        WindowsTest::WindowsGame::SendClientOnlineState(state, data);
    }
    std::vector<int> onlineStates;
};

class World : public KitTest::World {
protected:
    WindowsTest::WindowsGame* NewGame() override { return new ChallengesGame(); }
    Brask::BaseScene* NextScene() const { return static_cast<ChallengesGame*>(game.get())->NextScene(); }
    const std::vector<int>& OnlineStates() const { return static_cast<ChallengesGame*>(game.get())->onlineStates; }

    void SetUp() override {
        KitTest::World::SetUp();
        store = new VURN::Profiles();
        game->SetProfiles(Brask::Ptr<QOR::Profiles>(store.get()));
        profile = new VURN::Profile();
        profile->name = "ann";
        profile->favouriteColor = Brask::COLOR_RED;
        store->AddProfile(profile.get(), true);
        game->GetAnalytics().SetInterface(&events);
        saves = root / "ram" / "profiles" / "ann" / "saves";
        std::filesystem::create_directories(saves);
    }
    void TearDown() override {
        game->GetAnalytics().SetInterface(nullptr);
        game->SetProfiles(nullptr);
        profile = nullptr;
        store = nullptr;
        KitTest::World::TearDown();
    }

    static Brask::Ptr<Brask::Config> Yaml(const char* text) { return Brask::Config::LoadFromYamlString(text, int(std::strlen(text))); }

    // A catalogue of a card set whose groups come from a fixture list.
    static Brask::Ptr<Challenges> Fixture(int cardSet, const char* list = kTwoGroups) {
        Brask::Ptr<Challenges> catalogue(new Challenges());
        catalogue->cardSet = cardSet;
        Challenges::Groups groups;
        Challenges::LoadStructFromConfig(Yaml(list).get(), groups);
        catalogue->SetChallsByCardSet(cardSet, groups);
        catalogue->ActualizeChallenges(cardSet);
        return catalogue;
    }

    // A progress file of the profile in its readable form.
    void WriteState(const char* name, const std::string& yaml) const {
        std::ofstream(saves / (std::string(name) + ".yaml")) << yaml;
    }
    // The stored progress of a card set (binary form), null without one.
    static Brask::Ptr<Brask::Config> Stored(int cardSet) {
        return Brask::ConfigLoader::Load(Challenges::GetStateFileName(cardSet).c_str(), "yaml",
                                         Brask::Config::COMPRESSION_NONE);
    }
    // "id=best" of the stored results in their order.
    static std::string StoredResults(const Brask::Config* tree) {
        std::string out;
        if (!tree || !tree->HasSeq("listOfResults"))
            return out;
        for (const Brask::Ptr<Brask::Config>& entry : (*tree)["listOfResults"].AsSeq())
            out += std::string(out.empty() ? "" : " ") + (*entry)["challengeID"].AsString().c_str() + "=" +
                   std::to_string((*entry)["bestResult"].AsInt());
        return out;
    }
    // A saved game of a challenge in the save folder.
    void SaveGameOf(const std::string& id) const { std::ofstream(saves / (id + ".events")) << "log"; }

    bool Logged(const std::string& code) const {
        for (const std::string& line : events.events)
            if (line == code || line.rfind(code + " ", 0) == 0)
                return true;
        return false;
    }

    Brask::Ptr<VURN::Profiles> store;
    Brask::Ptr<VURN::Profile> profile;
    std::filesystem::path saves;
    QORTest::RecordingAnalytics events;
};

} // namespace ChallengesTest
