// The end-turn button and the confirmations it may open, tapped through the
// gesture engine: warnings ask first (unless a tutorial runs), the leader
// ULMARID chooses a bonus first, the international agreement asks while
// civil actions are left, and the end of turn goes out at once unless cards
// must still be discarded.
#include "PhaseWorld.h"

#include "VURNActionButton.h"
#include "VURNActionMenu.h"
#include "VURNConfirmEndTurnDialog.h"
#include "VURNGameConfirmDialog.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <functional>

namespace {

using PA = VURN::GameSession::PoliticsAndActions;
using PhaseTest::PhaseWorld;
using PhaseTest::Wire;

// Gives the plain end of turn as Wire text, the form in which the tests compare both sent and
// queued events.
std::string EndTurnOf(VURN::Player* seat) {
    VURN::EventEndTurn event(seat);
    return Wire(event);
}

// The seat has no civil action left and nothing else to warn about.
void NothingLeft(PhaseWorld& world) {
    // Only the civil actions are cleared; the check then proves that nothing else in the fresh
    // world warns. A failed ASSERT leaves just this helper, so the calling test is marked as
    // failed but runs on.
    VURN::PlayerImage& image = world.Image(0);
    image.civilActions = 0;
    ASSERT_FALSE(image.HasEndTurnWarnings());
}

// The rows fix which case wins when several could apply. Each one states all five outcomes, so a
// dialog that opens beside a sent event fails just like a missing event.
TEST(PhaseEndTurn, TheEndTurnButtonEndsAsksOrOffersByTheFirstCaseThatApplies) {
    struct Case {
        const char* name;
        std::function<void(PhaseWorld&)> prepare;
        bool sent;       // the end of turn went out at once
        bool queued;     // the end of turn was only applied here, to go out later
        bool confirm;    // the warnings dialog shows
        bool agreement;  // the agreement's confirmation shows
        bool leaderMenu; // the ULMARID bonus menu shows
    };
    const Case cases[] = {
        {"nothing to warn about", [](PhaseWorld& w) { NothingLeft(w); }, true, false, false, false, false},
        {"civil actions left", [](PhaseWorld& w) { w.Image(0).civilActions = 2; }, false, false, true, false, false},
        {"warnings in a tutorial",
         [](PhaseWorld& w) {
             // The same two civil actions as in the row before, so the attached tutorial alone
             // accounts for the turn ending without a question.
             w.Image(0).civilActions = 2;
             w.AttachTutorial();
         },
         true, false, false, false, false},
        {"the tutorial refuses the end of turn",
         [](PhaseWorld& w) {
             // With the warnings out of the way, the refusal is the only thing left that can hold
             // the event back.
             NothingLeft(w);
             w.AttachTutorial().refused.insert("endturn");
         },
         false, false, false, false, false},
        {"ULMARID",
         [](PhaseWorld& w) {
             // No warning is left either, so the menu must open on account of the leader alone.
             NothingLeft(w);
             w.Image(0).leader = w.Civil("ULMARID");
         },
         false, false, false, false, true},
        {"agreement with civil actions left",
         [](PhaseWorld& w) {
             // Replaces the Actions phase that the loop has already set, which works because the
             // preparation runs after it.
             w.state->Set(PA::EventsEvaluation, PA::SubStepInternationalAgreement, w.players[0].get());
             w.Image(0).useEventCivilActions = true;
             w.Image(0).eventCivilActions = 2;
         },
         false, false, false, true, false},
        {"agreement spent, ULMARID does not ask",
         [](PhaseWorld& w) {
             // Differs from the row before in having no event civil actions left and ULMARID as
             // leader: the turn ends at once, and the menu that the leader opens in the Actions
             // phase stays away.
             w.state->Set(PA::EventsEvaluation, PA::SubStepInternationalAgreement, w.players[0].get());
             w.Image(0).useEventCivilActions = true;
             w.Image(0).eventCivilActions = 0;
             w.Image(0).leader = w.Civil("ULMARID");
         },
         true, false, false, false, false},
        {"cards to discard first",
         [](PhaseWorld& w) {
             // Warnings are ruled out first, so the turn is queued because of the six cards and
             // not stopped by a dialog.
             NothingLeft(w);
             for (int i = 0; i < 6; ++i)
                 w.Deal(0, "RATS");
             ASSERT_TRUE(w.players[0]->HasToDiscardMilitary());
         },
         false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        world.session->SetOnline(true); // batch sending: a definitive event goes out at once
        // The common starting point for all rows; it must come before the preparation, or it would
        // undo the phase chosen by the agreement rows.
        world.state->Set(PA::Actions, PA::SubStepNone, world.players[0].get());
        c.prepare(world);
        VURN::ButtonRound& endTurn = *world.scene->GetEndTurnButton();
        PhaseWorld::Touchable(endTurn);
        world.Tap(endTurn);

        const std::string expected = EndTurnOf(world.players[0].get());
        EXPECT_EQ(world.SentWire(), c.sent ? std::vector<std::string>{expected} : std::vector<std::string>{});
        // Fatal on a mismatch, because the queued case reads the first applied event next.
        ASSERT_EQ(world.state->applied.size(), c.queued ? 1u : 0u);
        if (c.queued) {
            EXPECT_EQ(Wire(*world.state->applied[0]), expected);
        }
        EXPECT_EQ(world.scene->GetConfirmEndTurnDialog()->IsShown(), c.confirm);
        // The dialog may be absent, so a null pointer counts as not shown instead of being
        // dereferenced.
        VURN::GameConfirmDialog* agreement = world.scene->GetAgreementConfirmDialog();
        EXPECT_EQ(agreement && agreement->IsShown(), c.agreement);
        EXPECT_EQ(world.scene->GetDecisionMenu() != nullptr, c.leaderMenu);
        // The button stays only while the turn has not ended and no leader menu replaces it.
        EXPECT_EQ(endTurn.IsVisible(), !(c.sent || c.queued || c.leaderMenu));
    }
}

// The dialog is opened directly, without the end-turn button or the leader's menu, so only its two
// answers are tested. Cancelling must close it and send nothing.
TEST(PhaseEndTurn, TheConfirmationsEndTheTurnOrGoBack) {
    struct Case {
        const char* name;
        bool ulmarid;
        // Stands for the bonus picked earlier in the leader's menu; it reaches the expected event
        // only in the row with ULMARID.
        int leaderChoice;
        // Which control is tapped once the confirmation shows.
        std::function<QOR::Component*(PhaseWorld&)> answer;
        bool ends;
    };
    auto confirmYes = [](PhaseWorld& w) -> QOR::Component* {
        return w.scene->GetConfirmEndTurnDialog()->GetConfirmButton().get();
    };
    auto confirmNo = [](PhaseWorld& w) -> QOR::Component* {
        return w.scene->GetConfirmEndTurnDialog()->GetCancelButton().get();
    };
    const Case cases[] = {
        {"confirmed", false, 0, confirmYes, true},
        {"confirmed with the ULMARID bonus", true, 2, confirmYes, true},
        {"cancelled", false, 0, confirmNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        world.state->Set(PA::Actions, PA::SubStepNone, world.players[0].get());
        world.Image(0).civilActions = 2;
        if (c.ulmarid)
            world.Image(0).leader = world.Civil("ULMARID");
        VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
        // Set before the dialog shows, the same order as in play, where the menu stores the pick
        // and then opens the warnings.
        world.players[0]->pendingUlmaridChoice = c.leaderChoice;
        dialog.Show(world.players[0].get());
        world.Frame();
        QOR::Component* button = c.answer(world);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(world.HandTap(*button));

        std::vector<std::string> expected;
        // With the leader the bonus travels inside a different event that replaces the plain end
        // of turn; the two are not sent together.
        if (c.ends && c.ulmarid) {
            VURN::EventEndTurnWithUlmarid event(world.players[0].get(), c.leaderChoice);
            expected.push_back(Wire(event));
        } else if (c.ends) {
            expected.push_back(EndTurnOf(world.players[0].get()));
        }
        EXPECT_EQ(world.SentWire(), expected);
        EXPECT_FALSE(dialog.IsShown());
    }
}

// The session's rules version, as a game of that version sets it.
struct RulesVersion : VURN::GameSession {
    // Naming the member through the derived type gets past protected access, while the resulting
    // pointer still belongs to GameSession. It can therefore be applied to a session that is not a
    // RulesVersion, without a cast.
    static void Set(VURN::GameSession& session, int version) { session.*(&RulesVersion::rulesVersion) = version; }
};

// The leader's bonus picked in its menu reaches the warnings before they
// are written: under rules before 266 the bonus takes one civil action left,
// so a single one is no warning.
TEST(PhaseEndTurn, TheLeadersBonusFromItsMenuDecidesTheCivilActionWarning) {
    // Under 265 one action left minus one for the bonus gives 0, so no warning, whichever bonus is
    // picked; two left gives 1 and a warning. Under 266 the bonus takes nothing, so the single
    // action still warns.
    struct Case {
        int version;
        int civilActions;
        int choice;
        bool warned;
    };
    const Case cases[] = {
        {265, 1, 1, false},
        {265, 1, 2, false},
        {266, 1, 1, true},
        {265, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rules " << c.version << ", " << c.civilActions << " left, bonus "
                                        << c.choice);
        PhaseWorld world;
        RulesVersion::Set(*world.session, c.version);
        world.state->Set(PA::Actions, PA::SubStepNone, world.players[0].get());
        VURN::PlayerImage& image = world.Image(0);
        image.leader = world.Civil("ULMARID");
        image.civilActions = c.civilActions;
        // A coming uprising: the warnings show whatever the civil actions.
        image.happyFaces = 0;
        image.yellowBank = 0;
        // Without the uprising the 265 rows with one action would have nothing to warn about and
        // no dialog to read; the missing civil warning can only be seen in a dialog that shows for
        // another reason.
        ASSERT_GE(image.PredictUprising(), 1);
        VURN::ButtonRound& endTurn = *world.scene->GetEndTurnButton();
        PhaseWorld::Touchable(endTurn);
        world.Tap(endTurn);
        VURN::ActionMenu* menu = world.scene->GetDecisionMenu();
        ASSERT_NE(menu, nullptr);
        VURN::ActionButton* pick = nullptr;
        // The button is found by id and value together, so its position in the menu does not
        // matter.
        for (const auto& button : menu->GetButtons())
            if (button->id == "ulmarid" && button->value == c.choice)
                pick = button.get();
        ASSERT_NE(pick, nullptr);
        // The menu has only just opened; a frame runs before its button is tapped.
        world.Frame();
        world.Tap(*pick);

        VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
        ASSERT_TRUE(dialog.IsShown());
        // The pick is kept on the player while the dialog waits, ready for the event that the
        // confirmation sends.
        EXPECT_EQ(world.players[0]->pendingUlmaridChoice, c.choice);
        const std::string content = dialog.GetContent().c_str();
        // Only this one text is searched for, since the uprising's warning is in the content in
        // every row.
        EXPECT_EQ(content.find(VURN::GameText("warning-civil").c_str()) != std::string::npos, c.warned) << content;
        EXPECT_TRUE(world.SentWire().empty()) << "the bonus waits for the confirmation";
    }
}

TEST(PhaseEndTurn, ADetailButtonSwitchesTheWarningsToItsTopic) {
    PhaseWorld world;
    world.state->Set(PA::Actions, PA::SubStepNone, world.players[0].get());
    world.Image(0).civilActions = 3;
    VURN::ConfirmEndTurnDialog& dialog = *world.scene->GetConfirmEndTurnDialog();
    dialog.Show(world.players[0].get());
    // Added by hand after the dialog shows, so the test does not depend on which topics the
    // warnings offer by themselves.
    dialog.AddDetailButton("tactic", VURN::ConfirmEndTurnDialog::TopicTactic, true);
    world.Frame();
    // The new button is expected last in the list; the topic check below confirms that the right
    // one was taken before it is tapped.
    const auto& [button, topic] = dialog.GetDetailButtons().back();
    ASSERT_EQ(topic, VURN::ConfirmEndTurnDialog::TopicTactic);
    EXPECT_TRUE(world.HandTap(*button));
    EXPECT_EQ(dialog.GetTopic(), VURN::ConfirmEndTurnDialog::TopicTactic);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_TRUE(world.SentWire().empty());
}

// Both answers close the dialog, and only yes sends. Three event civil actions are still left, so
// yes ends the turn in spite of them.
TEST(PhaseEndTurn, TheAgreementsConfirmationEndsTheTurnAtOnceOrCloses) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        PhaseWorld world;
        // An online session can hold an event back as merely applied, which is what makes the
        // empty applied list below worth checking.
        world.session->SetOnline(true);
        world.state->Set(PA::EventsEvaluation, PA::SubStepInternationalAgreement, world.players[0].get());
        world.Image(0).useEventCivilActions = true;
        world.Image(0).eventCivilActions = 3;
        world.scene->ShowInterantionalAgreementConfirmDialog();
        world.Frame();
        VURN::GameConfirmDialog& agreement = *world.scene->GetAgreementConfirmDialog();
        EXPECT_TRUE(world.HandTap(yes ? *agreement.confirmButton : *agreement.cancelButton));
        EXPECT_EQ(world.SentWire(),
                  yes ? std::vector<std::string>{EndTurnOf(world.players[0].get())} : std::vector<std::string>{});
        EXPECT_TRUE(world.state->applied.empty()) << "the agreement's end of turn is never only queued";
        EXPECT_FALSE(agreement.IsShown());
    }
}

} // namespace
