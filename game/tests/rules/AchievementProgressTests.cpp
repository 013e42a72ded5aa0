// Achievement progress that an action earns belongs to this device's own
// player: the same action by an opponent (a computer seat, a player on
// another device whose events this device applies) advances nothing here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "QORAchievements.h"
#include "VURNRulesTestTransactions.h"
#include "VURNTransaction.h"

using Brask::Ptr;
using VURN::Atomic;
using VURN::Civil;
using VURN::PlayerImage;
using VURN::Transaction;
using VURNTest::RulesWorld;

namespace {

using Action = std::function<void(RulesWorld&, PlayerImage&, Transaction*)>;

// One action and the progress it must earn for this device's player. The two lists are kept apart
// because progress travels two ways, and one action may use both: a change of government records
// n_techs and also advances a first_government achievement.
struct ProgressCase {
    const char* name;
    Action act;
    // Recorded in the transaction (atomic 73), in order.
    std::vector<std::string> recorded;
    // Advanced at once, outside the transaction.
    std::vector<std::string> advanced;
};

// Every row registers and checks all three names, so an achievement advanced by the wrong action
// is caught too.
const char* const kAtOnce[] = {"first_government_peaceful", "first_government_revolution", "first_age_3_urban"};

// Keeps the order of the atomics and any repeats, so comparing with a row's list also fails on a
// wrong order or a double entry.
std::vector<std::string> recordedNames(const Transaction& t) {
    std::vector<std::string> names;
    for (const auto& a : t.atomics)
        if (a->type == Atomic::AAchievement)
            names.emplace_back(a->text1.c_str());
    return names;
}

// BROADCASTING developed, with resources enough to build or reach it.
void libraryOfAgeThreeDeveloped(RulesWorld& world, PlayerImage& im) {
    world.Develop(0, "BROADCASTING", 0, 0);
    world.Develop(0, "PETROLEUM", 1, 3);
    // The position was set up directly and not by playing, so the resources are counted anew
    // before an action is paid from them.
    im.RecountResources();
}

// MONARCHY from the hand, peacefully or by revolution.
Action governmentChange(bool revolution) {
    // The flag is captured by value, because the action runs long after this function has
    // returned. The card is looked up only then, in the world of the row being played.
    return [revolution](RulesWorld& world, PlayerImage& im, Transaction* t) {
        Civil* card = world.Civ("MONARCHY");
        VURNTest::PutInHand(im, card);
        im.TechPlayingTransactionPI(t, card, revolution, nullptr, -1, false, true);
    };
}

} // namespace

TEST(AchievementProgress, OnlyThisDevicesPlayerAdvancesByItsActions) {
    const ProgressCase cases[] = {
        {"raising population",
         [](RulesWorld&, PlayerImage& im, Transaction* t) { im.PopulationIncreasingTransactionPI(t, nullptr, -1, true, false); },
         {"n_people"},
         {}},
        {"raising population with FRUGALITY",
         [](RulesWorld& world, PlayerImage& im, Transaction* t) {
             // Playing the card adds n_actions after the n_people that the plain action records.
             Civil* card = world.Civ("FRUGALITY");
             // PutInHand runs while the arguments are evaluated, so the card is in the hand before
             // the action starts, and its result is passed on as the card's place there.
             im.PopulationIncreasingTransactionPI(t, card, VURNTest::PutInHand(im, card), true, false);
         },
         {"n_people", "n_actions"},
         {}},
        {"a peaceful change of government", governmentChange(false), {"n_techs"}, {"first_government_peaceful"}},
        {"a revolution", governmentChange(true), {"n_techs"}, {"first_government_revolution"}},
        {"an age III library built with URBAN_GROWTH",
         [](RulesWorld& world, PlayerImage& im, Transaction* t) {
             libraryOfAgeThreeDeveloped(world, im);
             Civil* action = VURNTest::ActionCard(world, Civil::AT_URBAN_GROWTH, 3);
             im.BuildingTransactionPI(t, world.Civ("BROADCASTING"), action, VURNTest::PutInHand(im, action), false,
                                      true, false);
         },
         {"n_actions"},
         {"first_age_3_urban"}},
        {"a library upgraded to age III",
         [](RulesWorld& world, PlayerImage& im, Transaction* t) {
             libraryOfAgeThreeDeveloped(world, im);
             // No action card is involved (null and -1), and this row expects nothing in the
             // transaction: its progress is all made at once.
             im.UpgradingTransactionPI(t, world.Civ("PRINTING_PRESS"), world.Civ("BROADCASTING"), nullptr, -1, false,
                                       true, false);
         },
         {},
         {"first_age_3_urban"}},
        {"an instant action card",
         [](RulesWorld& world, PlayerImage& im, Transaction* t) {
             Civil* card = world.Civ("REVOLUTIONARY_IDEA");
             im.InstantActionCardTransactionPI(t, card, VURNTest::PutInHand(im, card), true, 0);
         },
         {"n_actions"},
         {}},
    };
    for (const ProgressCase& c : cases) {
        // Seat 0 acts in both passes; what changes is whose device this is. With seat 1 as this
        // device's player, the very same action is an opponent's.
        for (bool mine : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (mine ? ", this device's player" : ", an opponent"));
            // A new world and new achievements for each pass, so progress made in one can't show
            // up in the next.
            RulesWorld world;
            VURNTest::MidGame(world);
            Ptr<QOR::Achievements> achievements(new QOR::Achievements());
            for (const char* name : kAtOnce)
                achievements->AddAchievement(Ptr<QOR::Achievement>(new QOR::Achievement(name, 1)));
            // Has to be registered before the action runs, or progress made at once would have no
            // place to be counted.
            world.game->AddDataProvider(achievements.get());
            world.session->SetThisPlayer(world.Seat(mine ? 0 : 1));
            Ptr<Transaction> t(new Transaction());
            // The transaction is built but never performed, so the at-once progress checked below
            // comes from building it.
            c.act(world, world.Image(0), t.get());
            EXPECT_EQ(recordedNames(*t), mine ? c.recorded : std::vector<std::string>());
            for (const char* name : kAtOnce) {
                // For an opponent's action the expected progress is 0 for each name, whatever the
                // row lists.
                const bool expected = mine && std::find(c.advanced.begin(), c.advanced.end(), name) != c.advanced.end();
                EXPECT_EQ(achievements->GetAchievement(name)->GetProgress(), expected ? 1 : 0) << name;
            }
            world.game->EraseDataProvider(achievements.get());
        }
    }
}
