#pragma once
// The question whether the active profile is linked to its online account
// (and its achievements kept in step with it). A first question ends with a
// notice of the answer and its OK; a repeated one closes at once on "No".
// States: 0 first question, 1 repeated question, 2 refusal notice, 3
// acceptance notice.
#include "QORUIDialog.h"

namespace VURN {

class AchievSyncDialog : public QOR::UIConfirmDialogText {
public:
    explicit AchievSyncDialog(bool firstQuestion);
    ~AchievSyncDialog() override;

    // Message, buttons and size of the current state.
    void UpdateByState();
    // The window always fits its text: `height` is only a start.
    void SetSize(float width, float height) override;
    using QOR::UIConfirmDialogText::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    int GetState() const { return state; }
    // The player's answer: true after "Yes".
    bool GetAnswer() const { return confirmed; }

private:
    int state = 0;
};

} // namespace VURN
