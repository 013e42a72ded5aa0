// A on its online board: the pause menu's share button, the code its dialog
// shows, then the dialog's OK and the menu's resume back to the board.
#include "GateTable.h"

#include "BraskNumberToReadableCodeConvert.h"
#include "TableSteps.h"
#include "VURNConfirmDialog.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNPauseScene.h"
#include "VURNSettingsButton.h"

namespace Gate {

namespace Steps = TableTest::Steps;
using TableTest::TableDriver;

namespace {

// The code within a shown share text: what stands in place of the
// template's "[s]"; empty when the text is not of that template.
std::string CodeIn(const std::string& shown, const std::string& pattern) {
    const size_t at = pattern.find("[s]");
    if (at == std::string::npos)
        return {};
    const std::string before = pattern.substr(0, at), after = pattern.substr(at + 3);
    if (shown.size() <= before.size() + after.size() || shown.compare(0, before.size(), before) != 0 ||
        shown.compare(shown.size() - after.size(), after.size(), after) != 0)
        return {};
    return shown.substr(before.size(), shown.size() - before.size() - after.size());
}

} // namespace

std::string ReadShareCode(Client& client) {
    TableDriver& table = client.table;
    if (!Steps::ClickNamed(table, "pause", "online board"))
        return {};
    VURN::PauseScene* pause = nullptr;
    if (!table.WaitFor(
            [&] {
                pause = Steps::SceneOf<VURN::PauseScene>(table);
                return pause && pause->IsPauseMenuShown() && TableDriver::Shown(pause->GetShareButton());
            },
            Steps::kScreenFrames)) {
        table.Missing("the pause menu's share button", "online board");
        return {};
    }
    table.Frames(Steps::kSettleFrames);
    if (!table.Click(pause->GetShareButton())) {
        table.Missing("click the share button", "pause menu");
        return {};
    }
    VURN::ConfirmDialog* dialog = nullptr;
    if (!table.WaitFor(
            [&] {
                dialog = pause->GetShareDialog();
                return dialog && dialog->open && TableDriver::Shown(dialog->GetYesButton());
            },
            Steps::kScreenFrames)) {
        table.Missing("the share dialog", "pause menu");
        return {};
    }
    table.Frames(Steps::kSettleFrames);
    client.Shot("share-dialog");
    const std::string shown = dialog->GetMessageLabel()->GetText();
    std::string code;
    for (const char* key : {"spectate_share_info", "spectate_share_only_finished_info"})
        if (code.empty())
            code = CodeIn(shown, table.Text("common", key).c_str());
    // Closed either way: the board must be back for the game to go on.
    const bool closed = table.Click(dialog->GetYesButton()) &&
                        table.WaitFor([&] { return !TableDriver::Shown(dialog); }, Steps::kScreenFrames) &&
                        table.Click(pause->GetResumeButton()) &&
                        table.WaitFor([&] { return !pause->IsPauseMenuShown(); }, Steps::kScreenFrames);
    if (code.empty() || !Brask::NumberToReadableCodeConvert().Validate(code.c_str())) {
        table.Missing("a spectate code in the share dialog's text \"" + shown + "\"", "share dialog");
        return {};
    }
    if (!closed) {
        table.Missing("closing the share dialog and the pause menu", "share dialog");
        return {};
    }
    return code;
}

} // namespace Gate
