// The event choice dialog: its layouts (ordinary, shortage with its
// notice, planning with three cards and a pass button), the rows and their
// shared cost column, and the answers: one event per decision, none for a
// disabled or invalid row, none after the first.
#include "TurnDialogsWorld.h"

#include "QORUIEvents.h"
#include "VURNDataLoader.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"
#include "VURNUnresolvedAction.h"

#include <algorithm>
#include <string>

using TurnDialogsTest::TurnDialogsWorld;
using VURN::EventChoice;
using VURN::UnresolvedAction;

namespace {

// Keeps the action next to the dialog, which is handed a bare pointer to it; the reference here
// holds the action for as long as the test works with the dialog.
struct Decision {
    Brask::Ptr<UnresolvedAction> action;
    Brask::Ptr<VURN::EventChoiceDialog> dialog;
};

// Seat 0 owes a decision of the kind about the card, with the choices.
Decision Open(TurnDialogsWorld& world, UnresolvedAction::Type kind, const char* military,
              const std::vector<EventChoice>& choices) {
    VURN::PlayerImage& image = world.Image(0);
    // Drops choices left from the position, so the indexes in the image match those of the vector
    // passed in.
    image.ClearEventChoices();
    for (const EventChoice& choice : choices)
        image.AddEventChoice(choice);
    Decision d;
    // The wonder cases pass no card name, and the action is then made without a card.
    d.action = new UnresolvedAction(kind, military ? world.loader->TouchCertainMilitary(military) : nullptr);
    // The choices have to be in the image by now: layout and rows are already there after
    // construction, before any call to Show. The dialog is added to the scene but stays hidden
    // until a test shows it.
    d.dialog = new VURN::EventChoiceDialog(d.action.get(), world.players[0].get(), world.scene.get());
    world.scene->GetRootArea()->Add(d.dialog);
    return d;
}

// Paying choices: "food, resources" gains, all enabled unless listed.
std::vector<EventChoice> Choices(int count, std::vector<int> disabled = {}) {
    // Choice i carries the numbers i and 10 * i, so Choices(4, {1}) gives 0/0, 1/10 disabled, 2/20
    // and 3/30.
    std::vector<EventChoice> out;
    for (int i = 0; i < count; ++i) {
        const bool enabled = std::find(disabled.begin(), disabled.end(), i) == disabled.end();
        out.emplace_back(i, i == 0 ? 0 : 10 * i, enabled, ("choice " + std::to_string(i)).c_str());
    }
    return out;
}

// Imitates the list reporting a selected row. The position is passed on unchecked, so tests can
// also send rows that do not exist.
void Select(VURN::EventChoiceDialog& dialog, int position) {
    QOR::UIOnSelectEvent event;
    event.position = position;
    dialog.ProcessGesture(dialog.GetChoiceList(), &event);
}

// Returns the answers in a list and not just the last one, so a second answer to the same decision
// shows up as an extra element.
std::vector<int> Answers(const TurnDialogsWorld& world) {
    std::vector<int> out;
    for (VURN::EventSendAnswer* event : world.Sent<VURN::EventSendAnswer>())
        out.push_back(event->answer);
    return out;
}

// Gives an empty string when the dialog has no text label, so a case without a notice can be
// written as "".
std::string Notice(const VURN::EventChoiceDialog& dialog) {
    return dialog.GetTextLabel() ? dialog.GetTextLabel()->GetText() : "";
}

} // namespace

// A notice pushes the list down from 140 to 210. The foray counts as a shortage when it offers
// three choices and as ordinary with four. A lone choice without any gain changes the notice to
// the one about having no blue tokens, while a lone choice that gains 2 keeps the shortage notice.
TEST(EventChoice, LayoutFollowsTheKindTheCardAndTheChoices) {
    struct Case {
        const char* name;
        UnresolvedAction::Type kind;
        const char* military;
        std::vector<EventChoice> choices;
        bool wonder;
        float listY;
        std::string notice;
    };
    const Case cases[] = {
        {"foray of 3", UnresolvedAction::MilitaryCardDecision, "FORAY", Choices(3), false, 210,
         "dt_blue_token_shortage"},
        {"foray of 4", UnresolvedAction::MilitaryCardDecision, "FORAY", Choices(4), false, 140, ""},
        {"shortage, one empty choice", UnresolvedAction::Shortage, "FORAY", {EventChoice(0, 0, true, "none")}, false,
         210, "dt_no_blue_tokens"},
        {"shortage, one gaining choice", UnresolvedAction::Shortage, "FORAY", {EventChoice(0, 2, true, "res")},
         false, 210, "dt_blue_token_shortage"},
        {"wonder stage", UnresolvedAction::WonderBlueShortage, nullptr, Choices(2), true, 210,
         "dt-blue-shortage-wonder 2"},
        {"wonder shortage without a wonder", UnresolvedAction::WonderBlueShortage, nullptr, Choices(2), false, 210,
         "dt_blue_token_shortage"},
    };
    for (const Case& c : cases) {
        TurnDialogsWorld world;
        world.Slots("dt-blue-shortage-wonder", "[n]");
        VURN::PlayerImage& image = world.Image(0);
        // Set before Open, because the dialog reads the wonder while it is being built. With one
        // stage built, the notice speaks of stage 2; with no wonder it falls back to the general
        // shortage notice.
        image.wonderUnderConstruction = c.wonder ? world.loader->TouchCertainCivil("RED_CROSS") : nullptr;
        image.wonderStagesBuilt = c.wonder ? 1 : 0;
        Decision d = Open(world, c.kind, c.military, c.choices);
        VURN::EventChoiceDialog& dialog = *d.dialog;
        ASSERT_NE(nullptr, dialog.GetChoiceList()) << c.name;
        EXPECT_FLOAT_EQ(c.listY, dialog.GetChoiceList()->GetY()) << c.name;
        EXPECT_EQ(c.notice, Notice(dialog)) << c.name;
        EXPECT_EQ(c.choices.size(), dialog.GetChoiceButtons().size()) << c.name;
        // The card shown: the wonder in the making, else the action's card.
        EXPECT_EQ(c.wonder || c.military != nullptr, dialog.GetCardImage() != nullptr) << c.name;
    }
}

// The costs differ in width (1, 12 and 3), so a row sized by its own cost alone would fail the
// comparison with the widest.
TEST(EventChoice, RowsAre135HighAndShareTheWidestCostColumn) {
    TurnDialogsWorld world;
    std::vector<EventChoice> choices = {EventChoice(0, 1, true, "a"), EventChoice(0, 12, true, "b"),
                                        EventChoice(3, 0, false, "c")};
    Decision d = Open(world, UnresolvedAction::MilitaryCardDecision, "FORAY", choices);
    const auto& buttons = d.dialog->GetChoiceButtons();
    ASSERT_EQ(3u, buttons.size());
    float widest = 0;
    for (const auto& button : buttons)
        widest = std::max(widest, button->GetCostRequiredWidth());
    for (const auto& button : buttons) {
        EXPECT_FLOAT_EQ(135.0f, button->GetHeight());
        EXPECT_FLOAT_EQ(widest, button->GetCostWidth());
    }
    // The list shows the dialog's own buttons, in order.
    QOR::UIListAdapter* adapter = d.dialog->GetChoiceList()->GetAdapter();
    ASSERT_NE(nullptr, adapter);
    ASSERT_EQ(3, adapter->GetCount());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(buttons[(size_t)i].get(), adapter->GetComponent(i, nullptr, nullptr, false).get());
    // An index equal to the count gives null and does not read past the end.
    EXPECT_EQ(nullptr, adapter->GetComponent(3, nullptr, nullptr, false).get());
}

TEST(EventChoice, AChoiceWithoutAButtonGetsNoRow) {
    TurnDialogsWorld world;
    // Numbers but neither a label nor a civil-life action: the rules give it no button.
    std::vector<EventChoice> choices = {EventChoice(0, 3, true, "a"), EventChoice(2, 1, true, nullptr),
                                        EventChoice(1, 0, true, "c")};
    // Asks a temporary copy, so the choice later handed to the dialog is untouched. The check
    // proves the premise of the test: this choice really has no button.
    ASSERT_FALSE(EventChoice(choices[1]).CreateButton());
    Decision d = Open(world, UnresolvedAction::MilitaryCardDecision, "FORAY", choices);
    const auto& buttons = d.dialog->GetChoiceButtons();
    // The choice keeps its slot as a null button. The selected position is also the answer that is
    // sent, so closing the gap would make the third row answer 1 and not 2.
    ASSERT_EQ(3u, buttons.size());
    EXPECT_NE(nullptr, buttons[0].get());
    EXPECT_EQ(nullptr, buttons[1].get());
    ASSERT_NE(nullptr, buttons[2].get());
    // The rows after it keep their positions among the choices.
    QOR::UIListAdapter* adapter = d.dialog->GetChoiceList()->GetAdapter();
    ASSERT_EQ(3, adapter->GetCount());
    EXPECT_EQ(nullptr, adapter->GetComponent(1, nullptr, nullptr, false).get());
    EXPECT_EQ(buttons[2].get(), adapter->GetComponent(2, nullptr, nullptr, false).get());
    // The row without a button is skipped when the shared cost width is worked out and applied.
    EXPECT_FLOAT_EQ(buttons[0]->GetCostWidth(), buttons[2]->GetCostWidth());
}

// Refused rows must leave the decision open; the first valid one closes it for good.
TEST(EventChoice, OneDecisionSendsOneAnswer) {
    TurnDialogsWorld world;
    Decision d = Open(world, UnresolvedAction::MilitaryCardDecision, "FORAY", Choices(4, {1}));
    VURN::EventChoiceDialog& dialog = *d.dialog;
    dialog.Show();

    // Refused rows: disabled, before the first and past the last.
    for (int refused : {1, -1, 4})
        Select(dialog, refused);
    EXPECT_TRUE(Answers(world).empty());
    EXPECT_TRUE(dialog.IsShown());

    // A selection through the scene, as the list reports it, then a second
    // tap while the dialog hides.
    QOR::UIOnSelectEvent first;
    first.position = 2;
    // Goes through the scene and not straight to the dialog, which also checks that the scene
    // passes the list's events on.
    world.scene->ProcessGesture(dialog.GetChoiceList(), &first);
    // Rows 3 and 0 are both enabled, so what turns them away is the answer already given and not
    // their own state.
    Select(dialog, 3);
    world.Frame(100);
    Select(dialog, 0);
    EXPECT_EQ(std::vector<int>{2}, Answers(world));
    EXPECT_FALSE(dialog.IsShown());
}

// The check goes to the owner's image on each call and not to a copy made when the dialog was
// built. Once the choices are cleared, index 0 turns from valid to invalid without a new dialog.
TEST(EventChoice, ValidityReadsTheOwnersCurrentChoices) {
    TurnDialogsWorld world;
    Decision d = Open(world, UnresolvedAction::MilitaryCardDecision, "FORAY", Choices(4, {2}));
    VURN::EventChoiceDialog& dialog = *d.dialog;
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {2, false}, {3, true}, {4, false}};
    for (const auto& [index, valid] : cases)
        EXPECT_EQ(valid, dialog.IsSelectedChoiceValid(index)) << index;
    // The rules model changed its mind: the dialog follows it.
    world.Image(0).ClearEventChoices();
    EXPECT_FALSE(dialog.IsSelectedChoiceValid(0));
}

// Three choices that carry cards become a hand, and the fourth becomes the pass button, so there
// is no list. Pass answers 3 because that is the index of its choice.
TEST(EventChoice, PlanningShowsTheOfferedCardsAndPassAnswersThree) {
    TurnDialogsWorld world;
    std::vector<EventChoice> choices;
    for (int i = 0; i < 3; ++i)
        choices.emplace_back(world.loader->TouchCertainMilitary("FORAY"), "take", i != 1);
    choices.emplace_back(0, 0, true, "none");
    Decision d = Open(world, UnresolvedAction::MilitaryCardDecision, "DEVELOPMENT_OF_PLANNING", choices);
    VURN::EventChoiceDialog& dialog = *d.dialog;
    EXPECT_EQ(nullptr, dialog.GetChoiceList());
    ASSERT_NE(nullptr, dialog.GetPlanningHand());
    ASSERT_NE(nullptr, dialog.GetPassButton());
    EXPECT_FLOAT_EQ(1800.0f, dialog.GetWidth());
    EXPECT_EQ("dt-dev-of-planing", Notice(dialog));
    QOR::PlayerHand& hand = *dialog.GetPlanningHand();
    ASSERT_EQ(3, hand.GetHandSize());
    // Only the invalid card lies under the cover, one more child than the
    // same card offered validly.
    const size_t plain = hand.GetCardOnIndex(0)->GetChildren().size();
    EXPECT_EQ(plain, hand.GetCardOnIndex(2)->GetChildren().size());
    EXPECT_EQ(plain + 1, hand.GetCardOnIndex(1)->GetChildren().size());
    dialog.Show();

    Brask::TapGestureEvent tap;
    dialog.ProcessGesture(hand.GetCardOnIndex(1).get(), &tap);
    // The covered card can still be tapped but must not answer, and the decision stays open for
    // the pass button.
    EXPECT_TRUE(Answers(world).empty());
    dialog.ProcessGesture(dialog.GetPassButton(), &tap);
    // Card 0 is a valid choice, so it is ignored just because the pass has already answered.
    dialog.ProcessGesture(hand.GetCardOnIndex(0).get(), &tap);
    EXPECT_EQ(std::vector<int>{3}, Answers(world));
}

// The hand takes its size from the choices that carry a card, not from a fixed three: here one
// card is shown, and tapping it answers its index, 0.
TEST(EventChoice, PlanningWithFewerOfferedCardsShowsOnlyThose) {
    TurnDialogsWorld world;
    std::vector<EventChoice> choices = {EventChoice(world.loader->TouchCertainMilitary("FORAY"), "take", true),
                                        EventChoice(0, 0, true, "none")};
    Decision d = Open(world, UnresolvedAction::MilitaryCardDecision, "DEVELOPMENT_OF_PLANNING", choices);
    ASSERT_NE(nullptr, d.dialog->GetPlanningHand());
    EXPECT_EQ(1, d.dialog->GetPlanningHand()->GetHandSize());
    d.dialog->Show();
    Brask::TapGestureEvent tap;
    d.dialog->ProcessGesture(d.dialog->GetPlanningHand()->GetCardOnIndex(0).get(), &tap);
    EXPECT_EQ(std::vector<int>{0}, Answers(world));
}
