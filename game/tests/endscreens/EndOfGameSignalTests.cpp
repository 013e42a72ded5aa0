// What the end of the game lets the player hear: every final event turned
// over sounds the reveal, every button of the result dialog it handles
// clicks, and a tap elsewhere is left alone in silence.
#include "EndScreensWorld.h"

namespace {

using namespace EndScreensTest;

class EndOfGameSignals : public EndScreensWorld {
protected:
    NamedSounds sounds; // before the game, which keeps it
};

TEST_F(EndOfGameSignals, EachFinalEventSoundsItsRevealAndEachHandledButtonClicks) {
    HearSounds();
    StartGame({.seats = 2});
    game->SetHeadless(false);
    PutFinalEvents({"IMPACT_OF_SCIENCE", "IMPACT_OF_STRENGTH"});
    EndOfGame* end = EnterEnd();
    ASSERT_TRUE(RunToFinalEvent(1));
    EXPECT_EQ(sounds.Played("REVEAL_EVENT"), 1);
    EXPECT_EQ(sounds.Played("BUTTON_GENERIC"), 0);

    struct Tap {
        QOR::Component* target;
        bool handled;
    };
    VURN::EndOfGameDialog* dialog = end->GetDialog();
    for (const Tap& t : {Tap{dialog, false}, Tap{dialog->GetContinueButton(), true}}) {
        const int before = sounds.Played("BUTTON_GENERIC");
        Brask::TapGestureEvent tap;
        EXPECT_EQ(end->ProcessStateSpecificGestures(Brask::Ptr<QOR::Component>(t.target), &tap), t.handled);
        EXPECT_EQ(sounds.Played("BUTTON_GENERIC") - before, t.handled ? 1 : 0);
    }
    ASSERT_TRUE(RunToFinalEvent(2));
    EXPECT_EQ(sounds.Played("REVEAL_EVENT"), 2) << "the second event after Continue";
}

} // namespace
