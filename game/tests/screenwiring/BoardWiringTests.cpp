// What the states and the session show on the board: the inactive look of
// board parts, the pact drawn as a card or a seal, the tactic's tent and
// the pact reminder on the tableau, the spectate controls, the hand handed
// over in pass-and-play, the log button, the tutorial's pulsing, the
// decision slot, the cost texts of the choice buttons, the edit-mode
// editor kept by the session and the zoom option.
#include <gtest/gtest.h>

#include "PhaseWorld.h"

#include "BraskOptions.h"
#include "VURNActionMenu.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardRow.h"
#include "VURNConcludedPact.h"
#include "VURNEditValues.h"
#include "VURNEventChoice.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGameEventsCivil.h"
#include "VURNStrings.h"
#include "VURNTutorial.h"
#include "VURNInGameControlArea.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using PhaseTest::Greyed;
using PhaseTest::Phase;
using PhaseTest::PhaseWorld;

namespace {

using Pick = std::function<bool(const VURN::Civil&)>;

// Reads the look from the drawn cards, one entry per tableau card in GetCivilCards order. The
// vector is meant to be compared whole with the one from tableauPicked.
std::vector<bool> tableauFaded(VURN::Player& seat) {
    std::vector<bool> faded;
    for (const auto& card : seat.GetPlayerArea()->GetCivilCards())
        faded.push_back(Greyed(card.get()));
    return faded;
}

// Asks the predicate about the rules card behind each drawn card, in the same order as
// tableauFaded. Entry i of both vectors therefore means the same card, provided the tableau does
// not change between the two calls.
std::vector<bool> tableauPicked(VURN::Player& seat, const Pick& pick) {
    std::vector<bool> picked;
    for (const auto& card : seat.GetPlayerArea()->GetCivilCards())
        picked.push_back(pick(*card->GetCivil()));
    return picked;
}

} // namespace

TEST(ScreenWiring, InactiveLookFadesOnlyThePartsNamed) {
    using State = VURN::GameSession::BaseState;
    // Each row pairs one setter with everything expected to look faded after it. Member functions
    // of the state fit straight into `set`, with the state as their object. SetCardRowInactive
    // takes no seat, so its row wraps it in a lambda that drops the argument.
    struct Case {
        const char* name;
        std::function<void(State&, VURN::Player*)> set;
        Pick tableau;   // the seat's tableau cards expected faded
        bool civilHand, militaryHand, cardRow;
    };
    // Expects no tableau card to be faded: used for the hand and card row cases, and for the other
    // seat in each case.
    const Pick none = [](const VURN::Civil&) { return false; };
    const Case cases[] = {
        {"production", &State::SetProductingInactive, [](const VURN::Civil& c) { return c.IsProdBuilding(); },
         false, false, false},
        {"urban", &State::SetUrbansInactive, [](const VURN::Civil& c) { return c.IsUrbanBuilding(); }, false, false,
         false},
        {"units", &State::SetUnitsInactive, [](const VURN::Civil& c) { return c.IsUnit(); }, false, false, false},
        {"others", &State::SetOtherCardsInactive,
         [](const VURN::Civil& c) { return c.IsLeader() || c.IsSpecTech() || c.IsWonder() || c.IsGovernment(); },
         false, false, false},
        {"whole tableau", &State::SetPlayerAreaInactive, [](const VURN::Civil&) { return true; }, false, false,
         false},
        {"civil hand", &State::SetCivilHandInactive, none, true, false, false},
        {"military hand", &State::SetMilitaryHandInactive, none, false, true, false},
        {"card row", [](State& s, VURN::Player*) { s.SetCardRowInactive(); }, none, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, because nothing here undoes the fading. In a shared world
        // the units faded by one case would still be grey in the next.
        PhaseWorld world;
        auto state = world.Enter(Phase::Actions);
        VURN::Player& seat = *world.players[0];
        // A card goes into each hand and into the row before the setter runs, whichever part the
        // case names, so a setter that fades too much is caught as well as one that fades too
        // little.
        auto civil = world.InHand(0, "PHILOSOPHY");
        auto military = world.Deal(0, "FIGHTING_BAND");
        auto inRow = world.InRow("BRONZE", 2);
        // With an empty tableau both vectors below would be empty and equal, and the comparison
        // would prove nothing.
        ASSERT_FALSE(seat.GetPlayerArea()->GetCivilCards().empty());

        c.set(*state, &seat);
        // Comparing whole vectors catches both kinds of error: in the units case an unfaded unit
        // fails, and so does a faded leader.
        EXPECT_EQ(tableauFaded(seat), tableauPicked(seat, c.tableau));
        EXPECT_EQ(Greyed(civil.get()), c.civilHand);
        EXPECT_EQ(Greyed(military->GetFrontArea().get()), c.militaryHand);
        EXPECT_FALSE(Greyed(military.get())) << "the military hand fades the card's face only";
        EXPECT_EQ(Greyed(inRow.get()), c.cardRow);
        // The other seat keeps its look.
        EXPECT_EQ(tableauFaded(*world.players[1]), tableauPicked(*world.players[1], none));
        // No seat, nothing faded and no fault.
        c.set(*state, nullptr);
    }
}


TEST(ScreenWiring, APactIsShownAsASmallCardWithItsTextOrAsItsSeal) {
    PhaseWorld world;
    // The second string gives the arguments the echoed text lists. "PP" stands for two players, so
    // the text comes back as its key followed by (P0|P1); an empty string, as used for the choice
    // buttons further down, gives the key and ().
    MenuTest::UseEchoTexts(*world.game, {{"desc-play-pact-PEACE_TREATY", "PP"}});
    VURN::Player* a = world.players[0].get();
    VURN::Player* b = world.players[1].get();
    // Seat 0 is both the holder and side A, seat 1 is side B, which is what the three colour
    // checks below expect.
    VURN::ConcludedPact pact(world.Military("PEACE_TREATY"), a, b, a);

    Brask::Ptr<VURN::MilitaryCard> card = pact.ShowPactAsCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetMilitary(), world.Military("PEACE_TREATY"));
    EXPECT_TRUE(card->IsSmall());
    EXPECT_EQ(DecisionTest::Plain(card->GetExtraText()), "desc-play-pact-PEACE_TREATY(P0|P1)");
    EXPECT_EQ(card->GetHolderColor(), a->GetPlayerColor());
    EXPECT_EQ(card->GetSideAColor(), a->GetPlayerColor());
    EXPECT_EQ(card->GetSideBColor(), b->GetPlayerColor());

    Brask::Ptr<QOR::Area> seal = pact.ShowPactAsSignet();
    ASSERT_TRUE(seal);
    EXPECT_EQ(seal->GetParent(), nullptr) << "the seal alone, without its card";
    // The seal is measured against a reminder made afresh from the card, so a change in the number
    // of its parts needs no change here.
    EXPECT_EQ(seal->GetChildren().size(), card->CreatePactRemainder()->GetChildren().size());

    // A pact without a card model must give an empty pointer from both calls instead of failing on
    // the null.
    VURN::ConcludedPact cardless(nullptr, a, b, a);
    EXPECT_FALSE(cardless.ShowPactAsCard());
    EXPECT_FALSE(cardless.ShowPactAsSignet());
}


TEST(ScreenWiring, TheTacticsTentShowsOneUnitIconPerRequirementInOrder) {
    struct Case {
        const char* tactic;
        std::vector<const char*> icons;
    };
    const Case cases[] = {
        {"FIGHTING_BAND", {"Cards/img/Infantry_icon.png", "Cards/img/Infantry_icon.png", "Cards/img/Cavalry_icon.png"}},
        {"CONQUISTADORS", {"Cards/img/Infantry_icon.png", "Cards/img/Cavalry_icon.png", "Cards/img/Artilery_icon.png"}},
        {"FLANKING_CAVALRY", {"Cards/img/Cavalry_icon.png", "Cards/img/Cavalry_icon.png", "Cards/img/Artilery_icon.png"}},
    };
    PhaseWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tactic);
        Brask::Ptr<VURN::MilitaryCard> tactic = world.InPlay(c.tactic);
        Brask::Ptr<VURN::BuildingImageArea> area(new VURN::BuildingImageArea());
        area->UpdateImagesByCard(tactic.get());
        ASSERT_EQ(area->GetChildren().size(), 1u);
        // The picture is nested: the area holds one tent, the tent one group of rows, and the
        // group the icons. The size assertions stand before each index because a missing level
        // would otherwise be read out of bounds.
        QOR::Component* tent = area->GetChildren()[0].get();
        ASSERT_EQ(tent->GetChildren().size(), 1u);
        QOR::Component* rows = tent->GetChildren()[0].get();
        EXPECT_FLOAT_EQ(rows->GetX(), 115);
        EXPECT_FLOAT_EQ(rows->GetY(), 89);
        ASSERT_EQ(rows->GetChildren().size(), c.icons.size());
        // Starts far to the left of any real position, so the first icon passes the order check
        // and each later one is compared with its neighbour.
        float lastX = -1e9f;
        for (size_t i = 0; i < c.icons.size(); ++i) {
            auto* icon = dynamic_cast<QOR::Area*>(rows->GetChildren()[i].get());
            ASSERT_TRUE(icon);
            // The expected picture is loaded by the same path and in the same mode, and the
            // textures are compared instead of file names. This relies on two areas with one path
            // getting the same texture.
            Brask::Ptr<QOR::Area> expected(new QOR::Area(c.icons[i], QOR::Area::BgImage));
            EXPECT_EQ(icon->GetTexture(), expected->GetTexture()) << i;
            EXPECT_FLOAT_EQ(icon->GetHeight(), 25);
            EXPECT_GT(icon->GetX(), lastX) << "one row, left to right";
            lastX = icon->GetX();
        }
        // The row is centred in the 90 wide strip, 25 apart.
        const float first = rows->GetChildren().front()->GetX(), last = rows->GetChildren().back()->GetX();
        // With three icons the first stands at 20 and the last at 70: their middle is 45, half of
        // 90, and their distance is 50, two steps of 25. The small tolerance allows for float
        // rounding.
        EXPECT_NEAR((first + last) / 2, 45, 0.01f);
        EXPECT_NEAR(last - first, 25.0f * float(c.icons.size() - 1), 0.01f);
    }
}

TEST(ScreenWiring, APactOnTheTableauShowsItsReminderInPlaceOfTheCard) {
    PhaseWorld world;
    Brask::Ptr<VURN::MilitaryCard> pact = world.InPlay("PEACE_TREATY");
    pact->SetPactProperties(world.players[0].get(), world.players[0].get(), world.players[1].get());
    Brask::Ptr<VURN::BuildingImageArea> area(new VURN::BuildingImageArea());
    area->UpdateImagesByCard(pact.get());
    // UpdateImagesByCard also changes the card it is given: a pact card is hidden, as the reminder
    // takes its place.
    EXPECT_FALSE(pact->IsVisible());
    ASSERT_EQ(area->GetChildren().size(), 1u);
    QOR::Component* reminder = area->GetChildren()[0].get();
    EXPECT_EQ(reminder->GetChildren().size(), pact->CreatePactRemainder()->GetChildren().size());
    // The expected place is worked out from the area's own size, half its width across and 60
    // short of its height, so it still holds if the area is resized.
    EXPECT_FLOAT_EQ(reminder->GetX(), area->GetWidth() * 0.5f);
    EXPECT_FLOAT_EQ(reminder->GetY(), area->GetHeight() - 60);
    EXPECT_FALSE(PhaseTest::Taps(area.get())) << "the reminder area refuses taps";
}

TEST(ScreenWiring, EndingTheSpectateHidesItsControls) {
    PhaseWorld world;
    world.session->SetSpectate(true);
    world.scene->ShowSpectateControlArea();
    VURN::InGameControlArea& controls = world.Controls();
    ASSERT_TRUE(controls.GetSpPauseButton());
    // The button has to be seen visible first. Otherwise the check after EndSpectate would also
    // pass if the controls had never been shown.
    ASSERT_TRUE(controls.GetSpPauseButton()->IsVisible());
    world.session->EndSpectate();
    EXPECT_FALSE(world.session->IsSpectate());
    EXPECT_FALSE(controls.GetSpPauseButton()->IsVisible());
    EXPECT_FALSE(controls.GetSpForwardButton()->IsVisible());
}

TEST(ScreenWiring, ThisDevicesSeatWhileSpectatingAndThePassAndPlayHandOver) {
    PhaseWorld world;
    VURN::Player* own = world.players[0].get();
    world.session->SetSpectate(true);
    EXPECT_EQ(world.session->GetThisPlayerWithSpectate().get(), own);
    EXPECT_TRUE(own->IsThisPlayerWithSpectate());
    // Spectating is switched off again before the second half, so that the seat reported there
    // comes from the hand-over alone.
    world.session->SetSpectate(false);

    // The hand handed over stops favouring one kind of card.
    world.session->GetSessionConfig()->gameType = VURN::GameSession::GTHotSeat;
    // Sets a value other than EmphasizeNone beforehand, so that the reset made by the hand-over
    // can be seen. The seat that gives up the device is the one reset, not the one that receives
    // it.
    own->GetHandManager()->SetEmphasizeType(VURN::HandManager::EmphasizeMilitary);
    world.session->SwitchToPlayerHotSeat(world.players[1]);
    EXPECT_EQ(own->GetHandManager()->GetEmphasizeType(), VURN::HandManager::EmphasizeNone);
    EXPECT_EQ(world.session->GetThisPlayerWithSpectate().get(), world.players[1].get());
}

// ---- the log, the tutorial's pulsing, the decision slot, the choice buttons, the editor

namespace {

// A tutorial that refuses the actions named and records every question.
class RefusingTutorial : public VURN::Tutorial {
public:
    // Inside the initialiser the name `refused` in std::move means the parameter, while the one
    // outside the brackets is the member.
    RefusingTutorial(VURN::GameSession* session, std::vector<std::string> refused)
        : Tutorial(nullptr, session), refused(std::move(refused)) {}
    // Returns 1 to refuse an action and 0 to let it pass. The question is recorded before the
    // answer is worked out, so refused actions appear in `asked` too, in the order they came.
    int CheckAction(Brask::String action, QOR::Component*) override {
        asked.push_back(action.c_str());
        return std::find(refused.begin(), refused.end(), action.c_str()) != refused.end() ? 1 : 0;
    }
    std::vector<std::string> refused, asked;
};

} // namespace

TEST(ScreenWiring, TheLogButtonOpensAndClosesTheLogUnlessTheTutorialRefuses) {
    struct Case {
        const char* name;
        std::vector<std::string> refused; // with a tutorial; empty list: no tutorial
        bool tutorial;
        bool openAfterFirst, openAfterSecond;
        // Questions expected over both taps together. A refused opening is asked again on the
        // second tap, because the log is still closed then.
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"no tutorial", {}, false, true, false, {}},
        {"tutorial allows", {}, true, true, false, {"log-open", "log-close"}},
        {"tutorial refuses opening", {"log-open"}, true, false, false, {"log-open", "log-open"}},
        {"tutorial refuses closing", {"log-close"}, true, true, true, {"log-open", "log-close", "log-open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseWorld world;
        auto state = world.Enter(Phase::Actions);
        Brask::Ptr<RefusingTutorial> tutorial;
        if (c.tutorial) {
            tutorial = new RefusingTutorial(world.session.get(), c.refused);
            world.session->SetTutorial(tutorial);
        }
        QOR::LogArea& log = *world.scene->GetLogArea();
        QOR::Area& button = *world.scene->GetLogButton();
        ASSERT_FALSE(log.IsVisible());
        state->LogTapped();
        EXPECT_EQ(log.IsVisible(), c.openAfterFirst);
        EXPECT_EQ(world.scene->GetLogBackground()->IsVisible(), c.openAfterFirst);
        // The button turns with the log: half a turn, pi in radians, while it is open and back to
        // zero when it is closed.
        EXPECT_FLOAT_EQ(button.GetAngle(), c.openAfterFirst ? 3.1415927f : 0.0f);
        // When closing is refused, this tap goes on to ask "log-open" as well. Two taps then give
        // three questions, and the log stays open.
        state->LogTapped();
        EXPECT_EQ(log.IsVisible(), c.openAfterSecond);
        if (tutorial) {
            EXPECT_EQ(tutorial->asked, c.asked);
        }
        // Detaches the tutorial while the session it was built with still exists. In the case
        // without a tutorial this changes nothing.
        world.session->SetTutorial(nullptr);
    }
}

TEST(ScreenWiring, TheInterfaceRefreshPulsesWhatTheTutorialEmphasises) {
    PhaseWorld world;
    world.Enter(Phase::Actions);
    Brask::Ptr<RefusingTutorial> tutorial(new RefusingTutorial(world.session.get(), {}));
    world.session->SetTutorial(tutorial);
    Brask::Ptr<QOR::Area> marked(new QOR::Area(QOR::Area::BgNone));
    world.scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(marked.get()), 10, 10);
    // Two steps are needed: this tells the tutorial which component it emphasises, and the next
    // line switches the pulsing on. The refresh then has to keep the pulse because the tutorial
    // names the component.
    tutorial->SetComponentPulsing(marked.get());
    marked->SetVisualState(QOR::Component::Pulsing, true);
    world.session->SetUI();
    EXPECT_TRUE(PhaseTest::Pulses(marked.get()));
    // Without the tutorial the refresh leaves it alone.
    world.session->SetTutorial(nullptr);
    // Switched on once more by hand, so that there is a pulse for the refresh to end. With no
    // tutorial to name the component, SetUI leaves it not pulsing.
    marked->SetVisualState(QOR::Component::Pulsing, true);
    world.session->SetUI();
    EXPECT_FALSE(PhaseTest::Pulses(marked.get()));
}

TEST(ScreenWiring, AnEventWithoutDecisionEmptiesTheDecisionSlotAndIsSentAtOnce) {
    PhaseWorld world;
    auto state = world.Enter(Phase::Actions);
    // Fills the slot first, so that finding it empty afterwards can only be the result of handling
    // the event.
    world.scene->SetDecisionMenu(Brask::Ptr<VURN::ActionMenu>(new VURN::ActionMenu()));
    state->TestAndSendEvent(Brask::Ptr<VURN::BaseGameEvent>(new VURN::EventEndTurn(world.players[0].get())));
    EXPECT_EQ(world.scene->GetDecisionMenu(), nullptr);
}

TEST(ScreenWiring, TheModelsCostTextsShowOnTheChoiceButtons) {
    PhaseWorld world;
    MenuTest::UseEchoTexts(*world.game, {{"ab-raise-population", ""}, {"ab-event-ok", ""}});
    VURN::PlayerImage& image = world.Image(0);
    VURN::EventChoice raise(VURN::EventChoice::RaisePopulation, true, nullptr);
    // The model counts a cost as a negative change of food, while the button shows the amount to
    // pay: -3 here becomes the cost text for 3 below.
    raise.SetFood(-3);
    // The choices must be in the player's image before the dialog is built, since its buttons are
    // looked at straight after construction. The second choice has no cost, so its button's cost
    // text must be empty.
    image.eventChoices = {raise, VURN::EventChoice(true, true, nullptr)};
    Brask::Ptr<VURN::UnresolvedAction> action(new VURN::UnresolvedAction(
        VURN::UnresolvedAction::MilitaryCardDecision, world.Military("DEVELOPMENT_OF_SETTLEMENT")));
    Brask::Ptr<VURN::EventChoiceDialog> dialog(
        new VURN::EventChoiceDialog(action.get(), world.players[0].get(), world.scene.get()));
    const auto& buttons = dialog->GetChoiceButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(DecisionTest::Str(buttons[0]->GetCost()), DecisionTest::Str(VURN::GetSimpleFoodCostString(3)));
    EXPECT_EQ(std::string(buttons[0]->GetTextLabel()->GetText()), "ab-raise-population()");
    EXPECT_EQ(DecisionTest::Str(buttons[1]->GetCost()), "");
    EXPECT_EQ(std::string(buttons[1]->GetTextLabel()->GetText()), "ab-event-ok()");
}

TEST(ScreenWiring, TheSessionKeepsTheEditorItOpened) {
    PhaseWorld world;
    EXPECT_FALSE(world.session->GetEditValuesScene());
    Brask::Ptr<VURN::EditValues> editor(new VURN::EditValues());
    world.session->SetEditValuesScene(editor);
    // Compares addresses: the session must hand back the very editor it was given. Setting null
    // afterwards clears it again.
    EXPECT_EQ(world.session->GetEditValuesScene().get(), editor.get());
    world.session->SetEditValuesScene(nullptr);
    EXPECT_FALSE(world.session->GetEditValuesScene());
}

TEST(ScreenWiring, TheZoomFollowsTheActingSeatUnlessTheOptionIsOff) {
    PhaseWorld world;
    // Although its name sounds like an action, the call is used here as a question. It is asked
    // before the option is set, so it gives the default.
    EXPECT_TRUE(VURN::GameSession::ChangePlayerZoomOption()) << "on by default";
    // The user options live in memory only: nothing saves them here.
    if (!world.game->GetOptions())
        world.game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    world.game->GetOptions()->SetBool("switchPlayerOption", false);
    EXPECT_FALSE(VURN::GameSession::ChangePlayerZoomOption());
    // The board then stays on this device's seat when another seat acts.
    world.scene->ZoomInPlayer(world.players[1].get(), false);
    // The zoom asked for seat 1 but stays on seat 0. The same call is repeated below with the
    // option on and does move, so the option alone makes the difference.
    EXPECT_EQ(world.scene->GetZoomedPlayer(), world.players[0].get());
    world.game->GetOptions()->SetBool("switchPlayerOption", true);
    world.scene->ZoomInPlayer(world.players[1].get(), false);
    EXPECT_EQ(world.scene->GetZoomedPlayer(), world.players[1].get());
}
