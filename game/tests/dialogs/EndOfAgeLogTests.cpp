// The end-of-age dialog after a change of age in a game built as the
// program builds it: the log of what left play is its text, with the
// players' names escaped before they join the markup.
#include "TurnFlowWorld.h"

#include "QORBMLabel.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNPlayerImage.h"
#include "VURNShowInfoDialogState.h"

#include <string>

namespace {

// Adds nothing to the turn-flow world; it gives these tests their own suite name.
class EndOfAgeLog : public TurnFlowTest::TurnFlowWorld {};

TEST_F(EndOfAgeLog, TheDialogShowsTheLeaderWonderAndPactThatLeave) {
    Start({.seats = 2, .seed = 76});
    // Ages 1 and 2 pass before the leader, wonder and pact are set, so only the change to 3 can
    // report them.
    scene->SwitchToNewAge(1);
    scene->SwitchToNewAge(2);
    VURN::Player* ann = session->GetVURNPlayer(0);
    VURN::Player* ben = session->GetVURNPlayer(1);
    ann->SetName("<b>Ann</b>");
    // Sets the log's sentences here, so the words searched for below don't depend on a language's
    // texts.
    for (auto [key, text] : {std::pair{"log-age-leader", "[P] loses the leader [s]."},
                             std::pair{"log-age-wonder", "[P] loses the wonder [s]."},
                             std::pair{"log-age-pact", "[s] between [P] and [P1] ends."}})
        texts->SetText(key, text);
    VURN::PlayerImage& image = *ann->GetPlayerImage();
    image.leader = loader->TouchCertainCivil("SAVETTE_OF_VELLOR");
    image.wonderUnderConstruction = loader->TouchCertainCivil("GREAT_WALL");
    image.AddPact(loader->TouchCertainMilitary("OPEN_BORDERS_AGREEMENT"), ann, ben, ann);

    scene->SwitchToNewAge(3);

    auto* waiting = Current<VURN::GameSession::ShowInfoDialogState>();
    ASSERT_NE(nullptr, waiting);
    auto* dialog = dynamic_cast<VURN::EndOfAgeDialog*>(waiting->GetDialog());
    ASSERT_NE(nullptr, dialog);
    ASSERT_NE(nullptr, dialog->GetLogBox());
    // Keeps the text of the last label found. Without a label it stays empty and the searches for
    // the three lines fail.
    std::string text;
    for (const auto& child : dialog->GetLogBox()->GetChildren())
        if (auto* label = dynamic_cast<QOR::BMLabel*>(child.get()))
            text = label->GetText();
    for (const char* line : {"loses the leader", "loses the wonder", "ends."}) {
        EXPECT_NE(std::string::npos, text.find(line)) << line << " in " << text;
    }
    // Together with the next check this shows that the name is escaped: its letters are still
    // there, but its tag is not.
    EXPECT_NE(std::string::npos, text.find("Ann")) << text;
    EXPECT_EQ(std::string::npos, text.find("<b>")) << "a name never joins the markup";
    // A negative time means no automatic close.
    EXPECT_LT(dialog->GetAutoCloseMs(), 0) << "a log is closed by the player";
}

} // namespace
