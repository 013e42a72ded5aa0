// The war-over-technology choice made in the dialog sends the very event
// the computer opponent sends for the same choice, on a game of the
// shipped catalogue.
#include <gtest/gtest.h>

#include "AnswersWorld.h"
#include "BraskGestureEvent.h"
#include "VURNCivilCard.h"
#include "VURNWarOverTechnologyDialog.h"

#include <algorithm>
#include <string>

namespace {

// Checks that a person using the war-over-technology dialog and the computer opponent send equal
// events for one choice. Scripted position values steer the computer to a card and its event is
// taken; then its AI is removed, the dialog is worked to the same choice, and the two events are
// compared. The seat gets a new AI at the end of each round.
class ComputerChoice : public AITest::AnswersWorld {};

TEST_F(ComputerChoice, TheDialogSendsTheComputerOpponentsEventForTheSameChoice) {
    StartPosition({.seats = 2, .aiSeat = 0});
    Image(1).specialTechs[0] = CivilCard("CARTOGRAPHY");
    Image(1).specialTechs[1] = CivilCard("CIVIC_LAW");
    Image(1).specialTechs[2] = CivilCard("WARFARE");
    for (const char* valued : {"WARFARE", "CIVIC_LAW"}) {
        SCOPED_TRACE(valued);
        ClearWars();
        VURN::UnresolvedAction* war = DeclareWar("WAR_OVER_TECHNOLOGY", 0, 1, 16, 5);
        VURN::Civil* wanted = CivilCard(valued);
        // The wanted card is worth 10 in seat 0's hands and any other 1, so the wanted one with
        // one more scores 11.
        ScriptEvaluation([wanted](TreeNode& node) {
            float value = 0.0f;
            for (const VURN::Civil* card : node.GetImageAt(0)->specialTechs)
                value += card == wanted ? 10.0f : (card ? 1.0f : 0.0f);
            return value;
        });
        ASSERT_TRUE(ai->ResolveWarChoice());
        Brask::Ptr<VURN::EventStealBlueTechs> theirs = TakeOne<VURN::EventStealBlueTechs>();
        ASSERT_NE(theirs, nullptr);
        // Rules out an empty choice, which the dialog would match without a single row being
        // touched.
        ASSERT_NE(std::count(theirs->takeSpecialTech.begin(), theirs->takeSpecialTech.end(), true), 0);

        // A person on this device makes the same choice for that seat.
        ai->ReleaseRoot();
        aiSeat->RemoveAI();
        Brask::Ptr<VURN::WarOverTechnologyDialog> dialog(new VURN::WarOverTechnologyDialog(war));
        // Rows are matched by technology type, the index into the event's flags, since row order
        // need not follow it.
        for (size_t row = 0; row < dialog->GetRowCount(); ++row)
            if (theirs->takeSpecialTech[(size_t)dialog->GetTechCard(row)->GetCivil()->GetSpecTechType()])
                dialog->StealOrReturnTech((int)row);
        Brask::TapGestureEvent tap;
        EXPECT_TRUE(dialog->ProcessGesture(dialog->GetOkButton(), &tap));
        Brask::Ptr<VURN::EventStealBlueTechs> ours = TakeOne<VURN::EventStealBlueTechs>();
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(ours->GetType(), theirs->GetType());
        EXPECT_EQ(ours->GetPlayer(), theirs->GetPlayer());
        EXPECT_EQ(ours->takeSpecialTech, theirs->takeSpecialTech);
        aiSeat->CreateAI(0);
        // The earlier pointer went stale with the removed AI, and the next round uses it again.
        ai = aiSeat->GetAI();
    }
}

} // namespace
