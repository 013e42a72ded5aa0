#pragma once
// The bar in the bottom right corner of the board: undo and redo, and one
// big round button that the current game-flow state chooses (end turn, pass
// politics, confirm, cancel or continue); while a replay is watched, the
// spectate controls (pause or resume, forward and a progress bar).
#include "QORMultiArea.h"
#include "QORProgressBar.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"

namespace VURN {

class InGameControlArea : public QOR::MultiArea {
public:
    // The layout is chosen once, from the screen's shape at construction.
    InGameControlArea();
    ~InGameControlArea() override;

    Brask::Ptr<Button> GetUndoButton() const { return undoButton; }
    Brask::Ptr<Button> GetRedoButton() const { return redoButton; }
    Brask::Ptr<ButtonRound> GetEndTurnButton() const { return endTurnButton; }
    Brask::Ptr<ButtonRound> GetConfirmButton() const { return confirmButton; }
    Brask::Ptr<ButtonRound> GetPassPoliticButton() const { return passPoliticButton; }
    Brask::Ptr<ButtonRound> GetCancelButton() const { return cancelButton; }
    Brask::Ptr<ButtonRound> GetContinueButton() const { return continueButton; }
    // Null before the spectate controls were first shown.
    Brask::Ptr<Button> GetSpPauseButton() const { return spectatePauseButton; }
    Brask::Ptr<Button> GetSpForwardButton() const { return spectateForwardButton; }
    QOR::ProgressBar* GetProgressBar() const { return progressBar.get(); }

    void HideBigButtons();
    // Each hides the big buttons, then shows its own, dark when disabled.
    void ShowEndTurn(bool enabled);
    void ShowPassPolitic(bool enabled);
    void ShowConfirm(bool enabled);

    void ShowSpectateControls();
    void HideSpectateControls();
    void SetSpectatePaused();
    void SetSpectateResumed();
    // Nothing before the spectate controls exist.
    void SetProgress(int value, int maximum);

private:
    Brask::Ptr<ButtonRound> MakeBigButton(const Brask::String& text, const char* name);
    void SetSpectateImages(const char* normal, const char* pushed, const char* disabled);

    Brask::Ptr<QOR::Area> undoSlot;
    Brask::Ptr<QOR::Area> redoSlot;
    Brask::Ptr<Button> undoButton;
    Brask::Ptr<Button> redoButton;
    Brask::Ptr<ButtonRound> endTurnButton;
    Brask::Ptr<ButtonRound> confirmButton;
    Brask::Ptr<ButtonRound> passPoliticButton;
    Brask::Ptr<ButtonRound> cancelButton;
    Brask::Ptr<ButtonRound> continueButton;
    Brask::Ptr<Button> spectatePauseButton;
    Brask::Ptr<Button> spectateForwardButton;
    Brask::Ptr<QOR::ProgressBar> progressBar;
};

} // namespace VURN
