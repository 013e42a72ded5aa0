// The offer to play on that a watched online game makes once its replay
// has caught up.
#include "EndScreensWorld.h"

#include "VURNGameConfirmDialog.h"

namespace {

class EndOfReplay : public EndScreensTest::EndScreensWorld {};

TEST_F(EndOfReplay, OnlyAWatchedOnlineGameOffersToPlayOnWhenItsReplayEnds) {
    struct Case {
        bool online, spectate, localPlayer, offered;
    };
    // The first row sets all three flags and expects the offer; each later row clears just one of
    // them, so a condition that stops being checked fails exactly one row.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
                          Case{true, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.spectate) + std::to_string(c.localPlayer));
        StartGame({.seats = 2});
        game->SetHeadless(false);
        session->SetOnline(c.online);
        session->SetSpectate(c.spectate);
        session->SetThisPlayer(c.localPlayer ? Seat(0) : nullptr);
        session->OnAnimLoadingFinished();
        VURN::GameConfirmDialog* offer = scene->GetForfeitWindow();
        EXPECT_EQ(offer != nullptr && offer->IsShown(), c.offered);
        // The session gives up its online and watched flags before the world is taken down. The
        // fresh world built here serves the next row, and after the last row the fixture's own
        // TearDown.
        session->SetOnline(false);
        session->SetSpectate(false);
        TearDown();
        SetUp();
    }
}

} // namespace
