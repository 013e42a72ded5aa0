// The information, question and end-of-age dialogs: the OK button and the
// waiting state, the strip of units and cards, the question's layout, and
// the end-of-age dialog after a change of age, tapped through the gesture
// engine.
#include "DialogWorld.h"

#include "BraskOptions.h"
#include "QORBMLabel.h"
#include "VURNBasicInfoDialog.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardManager.h"
#include "VURNCivilCard.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNGameConfirmDialog.h"
#include "VURNLabel.h"
#include "VURNMilitaryCard.h"
#include "VURNShowInfoDialogState.h"

#include <string>

using DialogTest::DialogWorld;

namespace {

// A state that waits for a dialog, as the session's states do.
class WaitingState : public VURN::DialogOwnerState {};

// The session's card registry, with a card of each id (the strip looks
// units and cards up there).
VURN::CardManager& Registry(DialogWorld& world, std::initializer_list<const char*> civils,
                            std::initializer_list<const char*> militaries) {
    // Creates the registry on the first call only. Later calls add just the ids still absent, so
    // repeating an id makes no second card.
    if (!world.session->GetCardManager())
        world.session->SetCardManager(new VURN::CardManager());
    VURN::CardManager& registry = *world.session->GetCardManager();
    for (const char* id : civils)
        if (!registry.GetCivilByID(id))
            registry.AddCard(new VURN::CivilCard(world.loader->TouchCertainCivil(id)));
    for (const char* id : militaries)
        if (!registry.GetMilitaryByID(id))
            registry.AddCard(new VURN::MilitaryCard(world.loader->TouchCertainMilitary(id)));
    return registry;
}

// Returns once the grow animation has played out, so a caller can tap the dialog at once.
Brask::Ptr<VURN::BasicInfoDialog> ShowInfo(DialogWorld& world, const char* title) {
    Brask::Ptr<VURN::BasicInfoDialog> dialog(new VURN::BasicInfoDialog(title, 1000, 700));
    world.scene->GetRootArea()->Add(dialog);
    dialog->Show();
    world.Settle();
    return dialog;
}

// Gives null both when the session is in another state and when that state waits for another kind
// of dialog, so callers must check the result.
VURN::EndOfAgeDialog* WaitingEndOfAgeDialog(DialogWorld& world) {
    auto* waiting = dynamic_cast<VURN::GameSession::ShowInfoDialogState*>(world.session->GetCurrentState().get());
    return waiting ? dynamic_cast<VURN::EndOfAgeDialog*>(waiting->GetDialog()) : nullptr;
}

TEST(BasicInfoDialog, OkFinishesTheWaitingStateAndAGoneStateChangesNothing) {
    DialogWorld world;
    Brask::Ptr<VURN::BasicInfoDialog> untitled = ShowInfo(world, "");
    EXPECT_EQ(nullptr, untitled->GetTitleBar()) << "no title, no bar";
    EXPECT_FALSE(untitled->GetMinimizeButton()->IsVisible());
    // Closed before the loop, so it is not in the way of the taps on the dialogs that follow on
    // the same board.
    untitled->Hide(true);

    for (bool stateAlive : {true, false}) {
        SCOPED_TRACE(stateAlive);
        Brask::Ptr<VURN::BasicInfoDialog> dialog = ShowInfo(world, "Title");
        ASSERT_NE(nullptr, dialog->GetTitleBar());
        // On the heap, so that one pass can destroy the state while the dialog still links to it.
        auto state = std::make_unique<WaitingState>();
        dialog->stateLink = state.get();
        if (!stateAlive)
            state.reset();
        // The tap runs on for 20 frames of 50 ms after the release, one second in which the
        // closing animation ends and the dialog leaves its parent.
        world.Tap(*dialog->GetOkButton());
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(nullptr, dialog->GetParent()) << "removed once its animation ended";
        if (stateAlive) {
            EXPECT_TRUE(state->closed);
        } else {
            // The link is expected to empty itself when its state dies; OK then closes the dialog
            // without a state to finish.
            EXPECT_EQ(nullptr, dialog->stateLink.get());
        }
    }
}

TEST(BasicInfoDialog, OkWaitsForTheTutorial) {
    struct Case {
        const char* name;
        bool waitForTap;
        bool refuse;
        bool closes;
    };
    // In the first row the tap only ends the tutorial's queued delay, so the phase becomes 1 and
    // OK is not pressed. In the second OK is pressed, but CheckAction answers 1. Only the third
    // closes the dialog and with it the waiting state.
    const Case cases[] = {
        {"a waiting tutorial takes the tap", true, false, false},
        {"a refused close leaves it open", false, true, false},
        {"an allowed close closes it", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWorld world(true);
        auto tutorial = world.StartTutorial(c.waitForTap);
        tutorial->refuseClose = c.refuse;
        Brask::Ptr<VURN::BasicInfoDialog> dialog = ShowInfo(world, "");
        WaitingState state;
        dialog->stateLink = &state;
        world.Tap(*dialog->GetOkButton());
        // The dialog and its state must agree: a state closed under an open dialog, or left
        // waiting after a closed one, fails one of these two checks.
        EXPECT_EQ(!c.closes, dialog->IsShown());
        EXPECT_EQ(c.closes, state.closed);
        EXPECT_EQ(c.waitForTap ? 1 : 0, tutorial->phase);
        world.session->SetTutorial(nullptr);
    }
}

TEST(BasicInfoDialog, UnitsMakeOnePicturePerKindInFirstOrderAndCardsKeepRepeats) {
    DialogWorld world;
    Registry(world, {"FARM_I", "MINE_I"}, {"BONUS_I"});

    struct Case {
        const char* name;
        std::vector<Brask::String> units;
        std::vector<Brask::String> cards;
        std::vector<std::pair<std::string, int>> pictures; // unit and workers, in order
        int cardsShown;
    };
    // In the second row MINE_I comes first and third, so its picture stands first with two workers
    // and FARM_I follows with one. In the last, NO_SUCH_UNIT and NO_SUCH_CARD leave no gap or
    // empty picture, while BONUS_I, given twice, is shown twice.
    const Case cases[] = {
        {"two alike: one picture with two workers", {"FARM_I", "FARM_I"}, {}, {{"FARM_I", 2}}, 0},
        {"first occurrence orders", {"MINE_I", "FARM_I", "MINE_I"}, {}, {{"MINE_I", 2}, {"FARM_I", 1}}, 0},
        {"unknown ids are skipped", {"NO_SUCH_UNIT", "FARM_I"}, {"NO_SUCH_CARD", "BONUS_I", "BONUS_I"},
         {{"FARM_I", 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Brask::Ptr<VURN::BasicInfoDialog> dialog(new VURN::BasicInfoDialog("", 1400, 900));
        // The dialog is neither added to the board nor shown; the strip is complete when this call
        // returns.
        Brask::Ptr<QOR::Component> strip = dialog->PlaceUnitsAndCards(c.units, c.cards, 100, 50, 1200, 300);
        std::vector<std::pair<std::string, int>> pictures;
        int cards = 0;
        // The type of a child tells units from cards: a unit is wrapped in a picture area, a
        // military card lies in the strip directly. Other children are passed over.
        for (const auto& child : strip->GetChildren()) {
            if (auto* picture = dynamic_cast<VURN::BuildingImageArea*>(child.get())) {
                Brask::Ptr<VURN::MyCard> card = picture->GetCard();
                ASSERT_NE(nullptr, card);
                // A unit's worker count is read from the yellow tokens on its card.
                pictures.emplace_back(card->GetIdentifier().c_str(), card->GetYellowTokensCount());
            } else if (auto* military = dynamic_cast<VURN::MilitaryCard*>(child.get())) {
                ++cards;
                EXPECT_TRUE(military->IsFaceUp()) << "bonus cards show their face";
            }
        }
        EXPECT_EQ(c.pictures, pictures);
        EXPECT_EQ(c.cardsShown, cards);
        // The width as drawn, scale included. Whatever the span of 1200 has left is split evenly,
        // so a strip 300 wide would start at 100 + 900 / 2 = 550.
        const float width = strip->GetWidth() * strip->GetScaleX();
        EXPECT_LE(width, 1200.01f);
        EXPECT_NEAR(100 + (1200 - width) / 2, strip->GetX(), 0.01f) << "centred in the span";
    }
}

TEST(BasicInfoDialog, AStripWiderThanTheSpanIsScaledToIt) {
    DialogWorld world;
    Registry(world, {"FARM_I"}, {});
    Brask::Ptr<VURN::BasicInfoDialog> dialog(new VURN::BasicInfoDialog("", 1400, 900));
    // A span of 100 is less than a single picture needs at this height. Scaled to fill it, the
    // strip leaves nothing to split, so it starts exactly at 40.
    Brask::Ptr<QOR::Component> strip = dialog->PlaceUnitsAndCards({"FARM_I"}, {}, 40, 50, 100, 300);
    EXPECT_FLOAT_EQ(100.0f, strip->GetWidth() * strip->GetScaleX());
    EXPECT_FLOAT_EQ(40.0f, strip->GetX());
}

TEST(GameConfirmDialog, TheTextSetsTheHeightAndTheButtonsSitOnTheLowerEdge) {
    DialogWorld world;
    world.game->GetGTexts()->SetText("q-one", "Leave the game?");
    // 641 characters with a single space: after the first 40 letters comes a run of 600 that
    // offers no place to break. The height rule must hold for this text as well as for the short
    // one.
    world.game->GetGTexts()->SetText("q-long", std::string(40, 'x').append(" ").append(std::string(600, 'y')).c_str());
    for (const char* key : {"q-one", "q-long"}) {
        SCOPED_TRACE(key);
        Brask::Ptr<VURN::GameConfirmDialog> dialog(
            new VURN::GameConfirmDialog("resign", "resign-confirmation-title", key, "resign-yes", "resign-no"));
        // The question is found by type among the dialog's children; if there were several labels,
        // the last would be taken.
        VURN::Label* text = nullptr;
        for (const auto& child : dialog->GetChildren())
            if (auto* label = dynamic_cast<VURN::Label*>(child.get()))
                text = label;
        ASSERT_NE(nullptr, text);
        // The height follows the text with a fixed 180 on top, so a text 100 high would give a
        // dialog of 280.
        EXPECT_FLOAT_EQ(text->GetTextHeight() + 180, dialog->GetHeight());
        // The buttons stand at three quarters and one quarter of a width of 1400, that is at 1050
        // and 350, whatever the text's length.
        EXPECT_FLOAT_EQ(1400 * 0.75f, dialog->confirmButton->GetX()) << "confirm on the right";
        EXPECT_FLOAT_EQ(1400 * 0.25f, dialog->cancelButton->GetX()) << "cancel on the left";
        // The buttons' y equals the dialog's height, so they move down with a longer text.
        EXPECT_FLOAT_EQ(dialog->GetHeight(), dialog->confirmButton->GetY());
        EXPECT_FLOAT_EQ(dialog->GetHeight(), dialog->cancelButton->GetY());
        EXPECT_FALSE(dialog->GetMinimizeButton()->IsVisible());
        EXPECT_STREQ("resign", dialog->name.c_str());
    }
}

// Shown, the question darkens the board on layer 6, under the top layer
// where the board keeps its control bar and top bar, and draws itself on
// layer 7; the darkening fades out with it.
TEST(GameConfirmDialog, TheQuestionDarkensTheBoardUnderTheTopLayer) {
    DialogWorld world;
    Brask::Ptr<VURN::GameConfirmDialog> dialog(
        new VURN::GameConfirmDialog("resign", "resign-confirmation-title", "resign-confirmation", "resign-yes",
                                    "resign-no"));
    QOR::Area* root = world.scene->GetRootArea();
    root->Add(Brask::Ptr<QOR::Component>(dialog.get()));
    dialog->Show();
    world.Settle();
    QOR::Area* dark = dialog->GetDarkening();
    ASSERT_NE(nullptr, dark);
    // The darkening is a child of the root area beside the dialog, not inside it, which lets it
    // lie one layer lower and cover the board alone.
    EXPECT_EQ(root, dark->GetParent());
    EXPECT_EQ(6, dark->GetDrawLayer(-5));
    EXPECT_EQ(6, dark->GetAnimLayer(-5));
    EXPECT_EQ(178, dark->GetColor().a) << "0.7 x 255 truncated";
    EXPECT_EQ(7, dialog->GetDrawLayer(-5));
    EXPECT_EQ(7, dialog->confirmButton->GetDrawLayer(-5));
    dialog->Hide(true);
    // Gives the fade a full second; the darkening leaves its parent only at the end of it.
    world.Settle();
    EXPECT_EQ(nullptr, dark->GetParent()) << "faded out and gone";
}

TEST(EndOfAgeDialog, WithoutALogItClosesAfterThreeSecondsAndATapClosesItEarlier) {
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap);
        DialogWorld world;
        world.game->SetHeadless(false);
        // Remembered before the change of age puts the waiting state on top, to check at the end
        // that the session has come back to it.
        Brask::Ptr<QOR::State> below = world.session->GetCurrentState();
        world.scene->SwitchToNewAge(1);
        // Holds the dialog itself, so it can still be asked whether it is shown after the session
        // has let go of it.
        Brask::Ptr<VURN::EndOfAgeDialog> dialog(WaitingEndOfAgeDialog(world));
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(nullptr, dialog->GetLogBox());
        EXPECT_FALSE(dialog->GetOkButton()->IsVisible());
        if (tap) {
            // Settle takes 1000 ms and the tap 1050, together well under three seconds, so in this
            // pass it is the tap that closes the dialog and not the clock.
            world.Settle();
            world.Tap(dialog->GetHeader()->GetWorldPosOfCenter2());
            EXPECT_FALSE(dialog->IsShown());
        } else {
            // 2990 ms is just short of the limit and 20 more make 3010, which brackets the three
            // seconds closely.
            world.Frame(2990);
            EXPECT_TRUE(dialog->IsShown());
            world.Frame(20);
            EXPECT_FALSE(dialog->IsShown());
        }
        // The session gets an update before the states are compared, so that the finished state
        // can give way to the one below.
        world.session->update(100);
        EXPECT_EQ(below, world.session->GetCurrentState()) << "closing finished the waiting state";
    }
}

TEST(EndOfAgeDialog, InATutorialOnlyTheAllowedOkClosesIt) {
    DialogWorld world(true);
    auto tutorial = world.StartTutorial(false);
    // Given a log, the dialog has an OK button to tap.
    Brask::Ptr<VURN::EndOfAgeDialog> dialog(new VURN::EndOfAgeDialog(2, "Leaders of age A leave play."));
    world.scene->GetRootArea()->Add(dialog);
    dialog->Show();
    world.Settle();
    world.Tap(dialog->GetHeader()->GetWorldPosOfCenter2());
    EXPECT_TRUE(dialog->IsShown()) << "a tap beside OK does nothing in a tutorial";
    // Now the tap lands on OK, but the tutorial answers 1 to "close-dialog". The same dialog is
    // used for the next try, so a refusal must leave it able to close later.
    tutorial->refuseClose = true;
    world.Tap(*dialog->GetOkButton());
    EXPECT_TRUE(dialog->IsShown());
    tutorial->refuseClose = false;
    world.Tap(*dialog->GetOkButton());
    EXPECT_FALSE(dialog->IsShown());
    world.session->SetTutorial(nullptr);
}

// Each part fades in on its own clock, quicker than it grows: the header at
// once, the log after 0.8 s, the OK button after 1.2 s.
TEST(EndOfAgeDialog, ItsPartsFadeInBeforeTheyHaveGrown) {
    DialogWorld world;
    Brask::Ptr<VURN::EndOfAgeDialog> dialog(new VURN::EndOfAgeDialog(2, "Leaders of age A leave play."));
    world.scene->GetRootArea()->Add(dialog);
    dialog->Show();
    struct Row {
        const char* part;
        QOR::Component* component;
        float seconds; // after Show
        int alpha;
    };
    // Rows must stay in order of time, because the clock below only runs forward and an earlier
    // time would be checked too late. Each waiting part is looked at 0.05 s before its start,
    // where it is still at 0, and again 0.25 s or 0.2 s after it, where it must be fully opaque.
    const Row rows[] = {
        {"header", dialog->GetHeader(), 0.25f, 255},
        {"log box while it waits", dialog->GetLogBox(), 0.75f, 0},
        {"log box", dialog->GetLogBox(), 1.05f, 255},
        {"OK while it waits", dialog->GetOkButton(), 1.15f, 0},
        {"OK", dialog->GetOkButton(), 1.4f, 255},
    };
    float now = 0;
    // Runs frames of 10 ms up to the given time, so 0.25 takes 25 of them. The margin of 0.0005
    // keeps a sum that rounding left slightly short from costing one frame more.
    auto until = [&](float seconds) {
        for (; now + 0.0005f < seconds; now += 0.01f)
            world.Frame(10);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        until(row.seconds);
        EXPECT_EQ(row.alpha, int(row.component->animValues.color.a));
    }
    EXPECT_LT(dialog->GetOkButton()->animValues.Get(QOR::Component::SCALEX), 1.1f) << "still growing at 1.4 s";
    // By now the growing must be over: the header rests at a scale of 1.4, the log box and the OK
    // button at 1.
    until(2.5f);
    EXPECT_FLOAT_EQ(1.4f, dialog->GetHeader()->animValues.Get(QOR::Component::SCALEX));
    EXPECT_FLOAT_EQ(1.0f, dialog->GetLogBox()->animValues.Get(QOR::Component::SCALEY));
    EXPECT_FLOAT_EQ(1.0f, dialog->GetOkButton()->animValues.Get(QOR::Component::SCALEY));
}

TEST(EndOfAgeDialog, TheLanguageOrdersNumeralAndWordAndNamesOnlyPlainPictures) {
    struct Case {
        const char* language;
        bool numeralFirst;
        const char* picture;
    };
    // The match is exact, including case: "KO" puts the numeral first, while "ko" gets the order
    // and picture of "EN". "../X" falls back too, so its path characters don't reach a picture's
    // name.
    const Case cases[] = {
        {"KO", true, "KO"},
        {"EN", false, "EN"},
        {"ko", false, "EN"},
        {"../X", false, "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_STREQ(c.picture, VURN::EndOfAgeDialog::PictureLanguage(c.language).c_str());
        DialogWorld world;
        Brask::Ptr<Brask::Options> options(new Brask::Options("ram://dialog_test_options"));
        // The language has to be on the game before the dialog is built, since the positions are
        // read straight after construction without Show.
        options->SetLanguage(c.language, false);
        world.game->SetOptions(options);
        Brask::Ptr<VURN::EndOfAgeDialog> dialog(new VURN::EndOfAgeDialog(3, ""));
        // Smaller x means further left, so this compares which of the two is read first.
        EXPECT_EQ(c.numeralFirst, dialog->GetNumeral()->GetX() < dialog->GetWord()->GetX());
        world.game->SetOptions(nullptr);
    }
}

} // namespace
