// A whole game of two computer opponents with the board's consistency check
// run after every applied event: the hands on the board and the rules never
// part, so the error never shows.
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "WholeGameWorld.h"

#include <string>

namespace {

using WholeGameTest::WholeGameWorld;
using VURN::HeadlessMatch;

TEST_F(WholeGameWorld, TwoComputerOpponentsPlayToTheEndWithoutAFailedCheck) {
    HeadlessMatch::Options options = Game(2, 0, 23);
    int checks = 0;
    std::string failure;
    options.onEventApplied = [&](VURN::GameSession& session, int event) {
        Brask::Ptr<VURN::GameScene> scene = VURN::GetSessionScene();
        if (!scene || session.IsLoading())
            return;
        scene->CheckForConsistency();
        ++checks;
        if (failure.empty() && scene->GetErrorLabel() && scene->GetErrorLabel()->IsVisible())
            failure = "event " + std::to_string(event) + ": " + session.GetConsistencyMessageText().c_str();
    };
    const HeadlessMatch::Result result = HeadlessMatch(options).Play();
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << WholeGameTest::Account(result);
    EXPECT_EQ(failure, "");
    EXPECT_GT(checks, 100);
    EXPECT_TRUE(result.IsClean()) << WholeGameTest::Account(result);
}

} // namespace
