// The dialogs of whole games drawn by OpenGL in the program's 1280 x 800
// window. A whole game is tens of thousands of frames, too many for Mesa's
// software renderer, so the whole-game tables on the no-op renderer save
// their game where each dialog first shows ("moment-<run>-<dialog>", see
// Table::ShotOnce); here the program loads each save, which replays to that
// moment, and the dialog is drawn, saved beside the test as PNG and checked:
// every picture it names is loaded, no text shows a string key, and every
// text lies within its box.
#include "TableDriver.h"
#include "TableSteps.h"

#include "BraskBaseScene.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORComponent.h"
#include "QORPopupScene.h"
#include "VURNDialog.h"
#include "VURNEndOfAgeDialog.h"
#include "VURNEndOfGameDialog.h"
#include "VURNEventChoiceDialog.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNMenuScene1.h"
#include "VURNMilitaryCard.h"
#include "VURNNextPlayerScene.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

// Named after the file, not anonymous: the table's sources are compiled in
// batches, and the other sources have helpers of the same names.
namespace TableTest::Shots {

namespace fs = std::filesystem;

using Steps::kSettleFrames;
using Steps::kStartFrames;
// Frames a notice may stay: five seconds shown, one to go.
constexpr int kNoticeFrames = 400;

// The whole-game tables that save their moments, by their run names.
const char* const kSavingRuns[] = {"pass-and-play-game", "versus-level-0-game", "versus-level-1-four"};

class Screens : public ::testing::Test {
protected:
    // One dialog to be drawn: the shot's name (as the whole games name it)
    // and how to find the dialog once the save has replayed.
    struct Moment {
        const char* shot;
        std::function<QOR::Component*()> dialog;
        // False where no whole game of the shipped cards is sure to reach it.
        bool reached = true;
    };

    // The moment saves of the whole-game tables, copied into this run's
    // ram drive at the same place in Ann's folder; their names without the
    // suffix.
    std::vector<std::string> CopyMomentSaves() {
        std::vector<std::string> names;
        const fs::path runs = fs::path(TEST_BINARY_DIR) / "table";
        for (const char* run : kSavingRuns) {
            const fs::path ram = runs / run / "ram";
            std::error_code error;
            if (!fs::is_directory(ram, error))
                continue;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ram, error)) {
                const std::string file = entry.path().filename().string();
                if (!entry.is_regular_file() || file.rfind("moment-", 0) != 0)
                    continue;
                const fs::path to = table->Folder() / "ram" / fs::relative(entry.path(), ram);
                fs::create_directories(to.parent_path());
                fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
                if (entry.path().extension() == ".events")
                    names.push_back(entry.path().stem().string());
            }
        }
        return names;
    }
    // The first save of a shot among the copied ones, empty when none.
    static std::string SaveOf(const std::vector<std::string>& saves, const std::string& shot) {
        for (const std::string& name : saves)
            if (name.size() > shot.size() && name.compare(name.size() - shot.size(), shot.size(), shot) == 0 &&
                name[name.size() - shot.size() - 1] == '-')
                return name;
        return "";
    }

    // Back to the main menu, through the pages of the end-of-game dialog
    // when the game has ended, else through the pause menu; then out of the
    // program.
    void LeaveAndExit() {
        const bool left = Steps::GameEnding(*table) ? Steps::EndOfGameToMainMenu(*table) : Steps::LeaveGame(*table);
        ASSERT_TRUE(left);
        Steps::ExitProgram(*table);
    }

    Brask::Ptr<VURN::GameSession> Session() const { return table->Game().GetVURNGameSession(); }
    // The end-of-game dialog showing the view, or null.
    QOR::Component* EndOfGameView(int view) const {
        VURN::GameSession::EndOfGame* ending = Steps::GameEnding(*table);
        VURN::EndOfGameDialog* dialog = ending ? ending->GetDialog() : nullptr;
        return dialog && dialog->IsShown() && dialog->GetViewType() == view ? dialog : nullptr;
    }
    // The final events' view once its first card has turned and come to
    // rest in the dialog, or null.
    QOR::Component* FinalEventAtRest() const {
        VURN::GameSession::EndOfGame* ending = Steps::GameEnding(*table);
        VURN::MilitaryCard* card = ending ? ending->GetFinalEventCard() : nullptr;
        if (!card || card->IsAnimating())
            return nullptr;
        return EndOfGameView(VURN::EndOfGameDialog::VIEW_FINAL_EVENTS);
    }
    // Loads the save, lets it replay and waits for the moment's dialog,
    // passing a hand-over and the final events on the way; null when it
    // never shows.
    QOR::Component* Replay(const std::string& save, const Moment& moment) {
        Brask::Ptr<VURN::GameSession> before = Session();
        if (!table->Game().LoadGameFromFile(save.c_str())) {
            ADD_FAILURE() << "the save " << save << " does not load";
            return nullptr;
        }
        QOR::Component* dialog = nullptr;
        table->WaitFor(
            [&] {
                Brask::Ptr<VURN::GameSession> loaded = Session();
                if (!loaded || loaded == before || loaded->IsLoading() || loaded->GetEventSaver().IsReplayPending())
                    return false;
                // The hand-over covers the board and its dialogs until OK.
                if (VURN::NextPlayerScene* handOver = Steps::HandOver(*table)) {
                    table->Click(handOver->GetOKButton());
                    return false;
                }
                if ((dialog = moment.dialog()) != nullptr)
                    return true;
                // Passed on the way to a later dialog, waited for when it is the moment.
                if (QOR::Component* next = EndOfGameView(VURN::EndOfGameDialog::VIEW_FINAL_EVENTS);
                         next && std::string(moment.shot) != "final-event" && TableDriver::Shown(static_cast<VURN::EndOfGameDialog*>(next)->GetContinueButton()))
                    table->Click(static_cast<VURN::EndOfGameDialog*>(next)->GetContinueButton());
                return false;
            },
            kStartFrames / 4);
        return dialog;
    }

    void ExpectDrawnWhole(QOR::Component& dialog, const std::string& shot) {
        Steps::ExpectDrawnWhole(*table, dialog, shot);
    }

    std::unique_ptr<TableDriver> table;
};

// The defence dialog, an event choice, the end of an age, the final events
// and the end of the game, each loaded from the moment the whole games saved
// and drawn; only the defence may be missing (said in the output).
TEST_F(Screens, DialogsOfWholeGamesDrawnAt1280x800) {
    table = std::make_unique<TableDriver>("screens");
    table->beforeStart = Steps::SeatProfile;
    const std::vector<std::string> saves = CopyMomentSaves();
    const std::vector<Moment> moments = {
        // Only the four-seat game can attack the seat played at the table,
        // and whether it does depends on the card values.
        {"defence-dialog", [this] { return Steps::ShownDialog<VURN::PlayDefenseCardsDialog>(*table); }, false},
        {"event-choice", [this] { return Steps::ShownDialog<VURN::EventChoiceDialog>(*table); }},
        {"end-of-age", [this] { return Steps::ShownDialog<VURN::EndOfAgeDialog>(*table); }},
        {"final-event", [this] { return FinalEventAtRest(); }},
        {"end-of-game", [this] { return EndOfGameView(VURN::EndOfGameDialog::VIEW_RESULTS); }},
    };
    const bool ran = table->Run(
        [&] {
            ASSERT_TRUE(Steps::MainMenuShown(*table)) << "the program opens the main menu";
            ASSERT_TRUE(table->DrawsForReal()) << "the screens are drawn by OpenGL (run under xvfb-run with x11)";
            for (const Moment& moment : moments) {
                const std::string save = SaveOf(saves, moment.shot);
                if (save.empty()) {
                    if (moment.reached)
                        ADD_FAILURE() << "no whole game saved the moment " << moment.shot;
                    else
                        std::cout << "no whole game saved the moment " << moment.shot << ": not drawn\n";
                    continue;
                }
                QOR::Component* dialog = Replay(save, moment);
                if (!dialog) {
                    table->Missing(std::string("the dialog of ") + moment.shot, "replay of " + save);
                    continue;
                }
                table->Frames(kSettleFrames);
                // A notice (an achievement the replay completed) passes over
                // the top of every screen for a few seconds: the dialog is
                // drawn once it has gone.
                table->WaitFor(
                    [this] {
                        QOR::PopupScene* notices = table->Game().GetPopupScene();
                        return !notices || !notices->GetCurrentPopup();
                    },
                    kNoticeFrames);
                if (!(dialog = moment.dialog())) {
                    table->Missing(std::string("the dialog of ") + moment.shot + " after it came to rest",
                                   "replay of " + save);
                    continue;
                }
                table->Screenshot(moment.shot);
                ExpectDrawnWhole(*dialog, moment.shot);
            }
            LeaveAndExit();
        },
        kStartFrames * 2);
    EXPECT_TRUE(ran);
}

} // namespace TableTest::Shots
