// The desktop store adapter: the order of what it passes on, its sign-in
// event, and the one instance of a run.
#include "QORSteam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using QOR::Achievement;
using QOR::Steam;

namespace {

// Records each report with the synchronising flag as it stood.
class RecordingStore : public Steam {
public:
    // Replaces the adapter's own reporting, so nothing is passed on. An entry reads "a=0 syncing"
    // during synchronisation and lacks the suffix outside it.
    void ReportAchievement(Achievement* achievement, int value) override {
        reports.push_back(std::string(achievement->GetName().c_str()) + "=" + std::to_string(value) +
                          (IsSynchronizing() ? " syncing" : ""));
    }
    std::vector<std::string> reports;
};

// The handlers share one list by reference, so the entries show the order across handlers, and the
// list has to outlive them.
struct Handler {
    void OnSignIn() { calls.push_back(name); }
    std::string name;
    std::vector<std::string>& calls;
};

} // namespace

TEST(SteamAdapter, SynchronisesInNameOrderWithZero) {
    RecordingStore store;
    Steam::AchievementMap achievements;
    // Inserted as b, a but reported as a, b. Both objectives are achieved beforehand, yet
    // synchronising still reports the value 0.
    for (const char* name : {"b", "a"}) {
        Brask::Ptr<Achievement> achievement(new Achievement(name));
        achievement->AchieveObjective();
        achievements[name] = achievement;
    }
    store.SynchronizeAchievements(achievements);
    EXPECT_EQ(store.reports, (std::vector<std::string>{"a=0 syncing", "b=0 syncing"}));
    EXPECT_FALSE(store.IsSynchronizing());
    store.ReportAchievements(achievements);
    // Two reports from synchronising plus two from ReportAchievements make 4.
    EXPECT_EQ(store.reports.size(), 4u);
    EXPECT_FALSE(store.IsAvailable());
    EXPECT_TRUE(store.Is(QOR::IGameSocialService::CLASS_NAME));
    EXPECT_TRUE(store.Is(Steam::CLASS_NAME));
    EXPECT_STREQ(store.GetQORClassName(), "Steam") << "the hub finds the adapter by this name";
}

TEST(SteamAdapter, GrantedTicketFiresTheSignInEventInOrder) {
    Steam store;
    std::vector<std::string> calls;
    Handler first{"first", calls}, second{"second", calls};
    store.signInEvent.Subscribe(fastdelegate::MakeDelegate(&first, &Handler::OnSignIn));
    store.signInEvent.Subscribe(fastdelegate::MakeDelegate(&second, &Handler::OnSignIn));
    // The adapter travels as the last argument, which is how the static callback reaches the store
    // whose event it fires.
    EXPECT_EQ(Steam::AuthTicketCallback(false, "ticket", 6, &store), 0);
    EXPECT_TRUE(calls.empty()) << "a refused ticket calls no handler";
    Steam::AuthTicketCallback(true, "ticket", 6, &store);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(SteamAdapter, TheFirstAdapterStaysTheInstance) {
    // Relies on no other adapter being alive at this point in the process; one left over from
    // another test would already be the instance.
    ASSERT_EQ(Steam::GetInstance(), nullptr);
    {
        // Locals are destroyed in reverse order, so second goes while first is still the instance,
        // and the instance is cleared once both are gone.
        Steam first;
        Steam second;
        EXPECT_EQ(Steam::GetInstance(), &first);
    }
    EXPECT_EQ(Steam::GetInstance(), nullptr) << "no instance outlives its adapter";
}
