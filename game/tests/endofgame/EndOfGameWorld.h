#pragma once
// A game of the shipped catalogue brought to its end: the seats' culture set
// as a test needs it, the end-of-game state made current as the turn flow
// makes it, the statistics log's "EOG_ORDER" lines read back, and the
// achievement store with the definitions a test names.
#include <algorithm>
#include <sstream>

#include "BraskGestureEvent.h"
#include "QORAchievements.h"
#include "QORProfiles.h"
#include "QORServerUpdateUserRankResponseMessage.h"
#include "TurnFlowWorld.h"
#include "VURNEndOfGameDialog.h"
#include "VURNEventBoard.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerImage.h"
#include "VURNProfile.h"

namespace EndOfGameTest {

using VURN::GameSession;
using EndOfGame = VURN::GameSession::EndOfGame;

// One "EOG_ORDER" item: the place, the number of others sharing it, the
// age of a resignation and the culture.
// A profile whose files live where the test's save path says: its folder
// is not put in front of it.
class FolderlessProfile : public VURN::Profile {
public:
    Brask::String GetProfileDirectory() const override { return Brask::String(); }
};

struct Order {
    int seat, place, shared, age, culture;
    bool operator==(const Order&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Order& o) {
    return out << "{seat " << o.seat << " place " << o.place << " shared " << o.shared << " age " << o.age
               << " culture " << o.culture << "}";
}

class EndOfGameWorld : public TurnFlowTest::TurnFlowWorld {
protected:
    void SetUp() override {
        TurnFlowWorld::SetUp();
        for (const char* key : {"log-player-result", "log-player-result-shared", "log-player-result-resigned",
                                "log-last-player-left", "log-resign-next-turn", "log-player-resigned"})
            texts->SetText(key, Brask::String(key) + " [p] [n] [n1]");
        texts->SetText("log-player-result-shared", "log-player-result-shared [n] [n1]");
    }

    // The set-up done and the first turn begun.
    void StartGame(const TurnFlowTest::GameSetup& setup = {}) {
        Start(setup);
        ASSERT_TRUE(RunUntil<GameSession::PoliticsAndActions>());
    }

    VURN::Civil* Civ(const char* id) const { return loader->TouchCertainCivil(Brask::String(id)); }

    void SetCulture(int seat, int culture) { Seat(seat)->GetPlayerImage()->culturePoints = culture; }

    // The end of the game becomes the session's only state, as after the last round.
    EndOfGame* EnterEnd() {
        session->SetState(Brask::Ptr<QOR::State>(new EndOfGame(scene.get())), true);
        return Current<EndOfGame>();
    }

    // Frames until the state reaches the step; false after `maxMs` of game time.
    bool RunToStep(int wanted, float maxMs = 60000) {
        for (float done = 0; done <= maxMs; done += kFrameMs) {
            EndOfGame* state = Current<EndOfGame>();
            if (state && state->GetStep() == wanted)
                return true;
            Frame();
        }
        return false;
    }

    // The age III event cards of the identifiers on top of the current events.
    void PutFinalEvents(std::initializer_list<const char*> ids) {
        VURN::Deck* current = scene->GetEventBoard()->GetCurrentEvents();
        for (const char* id : ids)
            current->AddCardToDeck(new VURN::MilitaryCard(loader->TouchCertainMilitary(Brask::String(id))), false);
    }

    std::vector<Order> Orders() const {
        std::vector<Order> orders;
        for (const auto& item : session->GetStats()->GetItems()) {
            std::istringstream line(item->GetText().c_str());
            std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
            auto code = std::find(words.begin(), words.end(), "EOG_ORDER");
            if (code == words.end() || code - words.begin() < 1 || words.end() - code < 5)
                continue;
            orders.push_back({std::stoi(*(code - 1)), std::stoi(code[1]), std::stoi(code[2]), std::stoi(code[3]),
                              std::stoi(code[4])});
        }
        return orders;
    }

    // A profile of this device's player, saving under the game's "ram://saves/".
    VURN::Profile& SignIn() {
        Brask::Ptr<VURN::Profile> profile(new FolderlessProfile());
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profile->name = "Ann";
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        return *profile;
    }

    // Frames until the state has shown `count` final events and waits or
    // pauses after the last of them.
    bool RunToFinalEvent(int count, float maxMs = 30000) {
        for (float done = 0; done <= maxMs; done += kFrameMs) {
            EndOfGame* state = Current<EndOfGame>();
            if (state && state->GetFinalEventsShown() == count &&
                (state->GetStep() == EndOfGame::kFinalEventShown || state->GetStep() == EndOfGame::kAfterFinalEvent))
                return true;
            Frame();
        }
        return false;
    }

    // Every word of `words` is in the line.
    static bool HasWords(const std::string& line, const std::string& words) {
        std::istringstream in(words);
        for (std::string word; in >> word;)
            if (line.find(word) == std::string::npos)
                return false;
        return true;
    }

    std::vector<std::string> LinesWith(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& line : LogLines())
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }

    bool LogHas(const std::string& text) const { return !LinesWith(text).empty(); }

    void Tap(QOR::Component* target) {
        Brask::TapGestureEvent tap;
        EndOfGame* state = Current<EndOfGame>();
        ASSERT_NE(state, nullptr);
        state->ProcessStateSpecificGestures(Brask::Ptr<QOR::Component>(target), &tap);
    }

    // The store of the game's achievements with definitions of the names.
    QOR::Achievements& Achievements(std::initializer_list<const char*> names) {
        if (!achievements) {
            achievements = new QOR::Achievements();
            game->AddDataProvider(achievements.get());
        }
        for (const char* name : names)
            achievements->AddAchievement(new QOR::Achievement(name, 100));
        return *achievements;
    }

    Brask::Ptr<QOR::Achievements> achievements;
};

} // namespace EndOfGameTest
