// The value editor over the board: which games open it, the limits of its
// rows, and the edit events its OK button sends for the seat it was
// opened for, driven by taps through the gesture engine.
#include "CardListWorld.h"

#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNEditValues.h"
#include "VURNGameEventsMilitary.h"
#include "VURNLabel.h"
#include "VURNPlayerImage.h"

#include <string>
#include <vector>

namespace {

using VURN::EditValues;

// An offline single-player game in edit mode, the state in which the editor agrees to open. The
// refusal test starts from this world and spoils one condition at a time.
class EditorWorld : public CardListTest::CardListWorld {
public:
    EditorWorld() {
        game->SetEditMode(true);
        session->GetSessionConfig()->gameType = VURN::GameSession::GTSinglePlayer;
    }
    ~EditorWorld() {
        // A test may end without an editor, so the lookup can give null. The scene is removed here
        // because the base world's destructor runs only afterwards.
        if (auto* editor = game->GetSceneByHash(EditValues::CLASS_NAME))
            game->RemoveScene(editor, false);
    }
    EditValues* Open(int seat) {
        // Gives null when the editor refuses to open, so callers assert the result before they tap
        // on anything.
        EditValues* editor = EditValues::Open(scene.get(), &Seat(seat));
        Frame(16);
        return editor;
    }
    // Taps on the buttons as a string: '+'/'-' then the row's letter
    // (c s y b w a), 'O' for OK.
    void Press(EditValues& editor, const std::string& keys) {
        // A letter's position here is cast straight to the row's enum value, so the order must
        // match EditValues::Row: 'y' is found at 2 and becomes Yellow.
        const std::string rows = "csybwa";
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 'O') {
                TapCentreOf(*editor.GetOkButton());
                continue;
            }
            const auto row = EditValues::Row(rows.find(keys[i + 1]));
            TapCentreOf(keys[i] == '+' ? *editor.GetPlus(row) : *editor.GetMinus(row));
            // A sign and its letter take two characters, an 'O' only one. This skips the letter
            // and the loop's own step skips the sign, so "+c-cO" is read at 0, 2 and 4.
            ++i;
        }
    }
    // The sent edits as "kind amount" words.
    std::string Sent() const {
        std::string out;
        // Events of other types are passed over. The order is that of sending, not of tapping,
        // which lets a case check both the amounts and their sequence.
        for (const auto& event : session->sent)
            if (auto* edit = dynamic_cast<VURN::EventEditValues*>(event.get()))
                out += (out.empty() ? "" : " ") + std::string(1, edit->kind) + std::to_string(edit->amount);
        return out;
    }
};

TEST(EditValues, OkSendsOneEventPerChangedRowAndCloses) {
    struct Case {
        const char* keys;
        const char* sent;
    } cases[] = {
        {"+c+c+cO", "c3"},
        {"O", ""},
        {"+c-cO", ""},                // back to no change
        {"-c-c+s-bO", "s1 c-2 b-1"},  // science first; culture may go below anything
        {"+y+w-a-aO", "y1 w1 a-2"},   // born needs a yellow token in the bank
    };
    // A new world for each case keeps sent events and pending changes out of the next one.
    for (const Case& c : cases) {
        EditorWorld world;
        VURN::PlayerImage& image = *world.Seat(1).GetPlayerImage();
        image.culturePoints = 40;
        // The banks must cover the taps, as a step beyond them is ignored: "-b" takes one of these
        // three blue tokens and "+w" needs a yellow one.
        image.blueBank = 3;
        image.yellowBank = 1;
        EditValues* editor = world.Open(1);
        ASSERT_NE(editor, nullptr);
        world.Press(*editor, c.keys);
        EXPECT_EQ(world.Sent(), c.sent) << c.keys;
        // The editor object outlives its closing, so it can still be asked for its state:
        // inactive, with each row back at no change.
        EXPECT_FALSE(editor->IsActive()) << c.keys;
        for (int row = 0; row < EditValues::RowCount; ++row)
            EXPECT_EQ(editor->GetChange(EditValues::Row(row)), 0) << c.keys;
    }
}

TEST(EditValues, LabelsShowValueChangeAndPicture) {
    EditorWorld world;
    world.Seat(1).GetPlayerImage()->culturePoints = 40;
    EditValues* editor = world.Open(1);
    ASSERT_NE(editor, nullptr);
    world.Press(*editor, "+c+c+c-s");
    // Finding the text at position 0 means the label starts with it. What follows the picture's
    // path in the tag is left open.
    EXPECT_EQ(std::string(editor->GetLabel(EditValues::Culture)->GetText()).rfind("40 +3 <img s='Cards/img/culture.png'", 0), 0u)
        << editor->GetLabel(EditValues::Culture)->GetText();
    const std::string science = editor->GetLabel(EditValues::Science)->GetText();
    // The starting science is not set in this test, so the change and picture are searched for
    // anywhere in the label.
    EXPECT_NE(science.find("  -1 <img s='Cards/img/science.png'"), std::string::npos) << science;
    // A new opening drops what was pending.
    editor = world.Open(1);
    // OK was never tapped, so the three culture points were not sent: the value is still 40 and
    // the change restarts at 0.
    EXPECT_EQ(editor->GetChange(EditValues::Culture), 0);
    EXPECT_EQ(std::string(editor->GetLabel(EditValues::Culture)->GetText()).rfind("40 +0 ", 0), 0u);
}

TEST(EditValues, StepsBeyondTheBanksAndActionsAreIgnored) {
    struct Case {
        const char* what;
        // The last two become civilActions and civilActionsSpent. Minus is limited by the actions
        // left and plus by those spent, so with 2 and 2 three plus taps stop at a change of 2.
        int yellow, blue, workers, actionsLeft, actionsSpent;
        const char* keys;
        EditValues::Row row;
        int change;
    } cases[] = {
        {"empty yellow bank, minus", 0, 0, 0, 4, 0, "-y", EditValues::Yellow, 0},
        {"empty yellow bank, born", 0, 0, 0, 4, 0, "+w", EditValues::Born, 0},
        {"born up to the bank", 2, 0, 0, 4, 0, "+w+w+w", EditValues::Born, 2},
        {"removed workers up to the idle ones", 0, 0, 1, 4, 0, "-w-w", EditValues::Born, -1},
        {"blue bank down to empty", 0, 2, 0, 4, 0, "-b-b-b", EditValues::Blue, -2},
        {"all actions left, plus", 0, 0, 0, 4, 0, "+a", EditValues::WhiteActions, 0},
        {"none left, minus", 0, 0, 0, 0, 4, "-a", EditValues::WhiteActions, 0},
        {"spent ones given back", 0, 0, 0, 2, 2, "+a+a+a", EditValues::WhiteActions, 2},
    };
    for (const Case& c : cases) {
        EditorWorld world;
        VURN::PlayerImage& image = *world.Seat(0).GetPlayerImage();
        image.yellowBank = c.yellow;
        image.blueBank = c.blue;
        image.freeWorkers = c.workers;
        image.useEventCivilActions = false;
        image.civilActions = c.actionsLeft;
        image.civilActionsSpent = c.actionsSpent;
        EditValues* editor = world.Open(0);
        ASSERT_NE(editor, nullptr);
        world.Press(*editor, c.keys);
        // The keys hold no 'O' on purpose: this reads the pending change, which OK would reset to
        // 0.
        EXPECT_EQ(editor->GetChange(c.row), c.change) << c.what;
    }
}

TEST(EditValues, TargetsTheSeatItWasOpenedForAsThisDevicesPlayer) {
    EditorWorld world;
    EditValues* editor = world.Open(2);
    ASSERT_NE(editor, nullptr);
    world.session->SetZoomedPlayer(&world.Seat(3)); // the zoom moved on meanwhile
    world.Press(*editor, "+cO");
    // Must hold before the first event and its sender are read by index below.
    ASSERT_EQ(world.session->sent.size(), 1u);
    auto* edit = dynamic_cast<VURN::EventEditValues*>(world.session->sent[0].get());
    ASSERT_NE(edit, nullptr);
    // The owner is the seat being edited, here 2, while the sender stays this device's player,
    // seat 0. Neither follows the zoom to seat 3.
    EXPECT_EQ((int32_t)edit->ownerID, (int32_t)world.Seat(2).GetID());
    EXPECT_EQ((int32_t)world.session->senders[0], (int32_t)world.Seat(0).GetID());
    // The second opening reuses the one editor.
    EXPECT_EQ(world.Open(1), editor);
}

TEST(EditValues, RefusedOutsideOfflineGamesPlayedOnThisDevice) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each one changes
        // a single condition of a world that would otherwise open the editor.
        void (*shape)(EditorWorld&);
    } cases[] = {
        {"edit mode off", [](EditorWorld& w) { w.game->SetEditMode(false); }},
        {"online session", [](EditorWorld& w) { w.session->SetOnline(true); }},
        {"multiplayer game", [](EditorWorld& w) { w.session->GetSessionConfig()->gameType = VURN::GameSession::GTMultiPlayer; }},
        {"spectated", [](EditorWorld& w) { w.session->SetSpectate(true); }},
        {"no seat of this device", [](EditorWorld& w) { w.session->SetThisPlayer(nullptr); }},
    };
    for (const Case& c : cases) {
        EditorWorld world;
        c.shape(world);
        EXPECT_EQ(world.Open(1), nullptr) << c.what;
        // A refusal must also leave no editor scene behind in the game, not just return null.
        EXPECT_EQ(world.game->GetSceneByHash(EditValues::CLASS_NAME), nullptr) << c.what;
    }
}

TEST(EditValues, AnEditorOpenedOfflineSendsNothingOnceTheGameWentOnline) {
    EditorWorld world;
    EditValues* editor = world.Open(1);
    ASSERT_NE(editor, nullptr);
    // Without a pending change OK would have nothing to send anyway, and the empty list below
    // would prove nothing.
    world.Press(*editor, "+c");
    // The session changes between opening and OK, so the check made at opening cannot be what
    // stops the event.
    world.session->SetOnline(true);
    world.Press(*editor, "O");
    EXPECT_TRUE(world.session->sent.empty());
}

} // namespace
