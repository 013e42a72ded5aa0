// The control bar and the action slots seen from the scene, and the texts
// of the top bar: the info line, the turn timer's label and the
// inconsistency message.
#include "VURNGameScene.h"

#include "VURNFontKeys.h"

#include <algorithm>

namespace VURN {

namespace {

void SetLayers(QOR::Component* component, int layer) {
    component->SetDrawLayer(layer);
    component->SetAnimLayer(layer);
}

} // namespace

// The bar only gets its container shown here; which of its buttons show is not touched. The action
// area is refreshed for the zoomed player even when no bar exists.
void GameScene::ShowControlArea() {
    if (controlArea)
        controlArea->SetVisible(true);
    UpdateActionAreaFromPlayer(zoomedPlayer.get());
}

void GameScene::HideControlArea() {
    if (controlArea) {
        // A braced list needs one element type, so the ButtonRound pointers are cast to Button*,
        // which Undo and Redo already are. The continue button is not in the list and keeps its
        // state.
        for (Button* button : {(Button*)controlArea->GetCancelButton().get(), (Button*)controlArea->GetEndTurnButton().get(),
                               controlArea->GetUndoButton().get(), controlArea->GetRedoButton().get(),
                               (Button*)controlArea->GetConfirmButton().get(),
                               (Button*)controlArea->GetPassPoliticButton().get()})
            if (button)
                button->SetVisible(false);
    }
    UpdateActionAreaFromPlayer(zoomedPlayer.get());
    // The slots are shown after the refresh, so they end up visible whatever the refresh did with
    // them.
    if (actionSlots)
        actionSlots->SetVisible(true);
}

void GameScene::ShowSpectateControlArea() {
    if (controlArea)
        controlArea->ShowSpectateControls();
}

// This getter and the six after it return null while the bar does not exist, so a caller has to
// test the result before using it.
Brask::Ptr<ButtonRound> GameScene::GetCancelButton() const { return controlArea ? controlArea->GetCancelButton() : nullptr; }
Brask::Ptr<ButtonRound> GameScene::GetEndTurnButton() const {
    return controlArea ? controlArea->GetEndTurnButton() : nullptr;
}
Brask::Ptr<Button> GameScene::GetUndoButton() const { return controlArea ? controlArea->GetUndoButton() : nullptr; }
Brask::Ptr<Button> GameScene::GetRedoButton() const { return controlArea ? controlArea->GetRedoButton() : nullptr; }
Brask::Ptr<ButtonRound> GameScene::GetConfirmButton() const {
    return controlArea ? controlArea->GetConfirmButton() : nullptr;
}
Brask::Ptr<ButtonRound> GameScene::GetPassPoliticButton() const {
    return controlArea ? controlArea->GetPassPoliticButton() : nullptr;
}
Brask::Ptr<ButtonRound> GameScene::GetContinueButton() const {
    return controlArea ? controlArea->GetContinueButton() : nullptr;
}

void GameScene::UpdateCivilActions(int total, int unspent) {
    // Clamped before the cast: an unspent count of -1 would otherwise wrap to a huge unsigned
    // number instead of showing as 0.
    if (actionSlots)
        actionSlots->SetCivilActions((unsigned)std::max(0, total), (unsigned)std::max(0, unspent));
}

void GameScene::UpdateMilitaryActions(int total, int unspent) {
    if (actionSlots)
        actionSlots->SetMilitaryActions((unsigned)std::max(0, total), (unsigned)std::max(0, unspent));
}

void GameScene::SetUlmaridReminderVisible(bool visible) {
    if (actionSlots)
        actionSlots->SetUlmaridReminderVisible(visible);
}

// The info line right of the log button and the timer's text on its panel.
void GameScene::MakeTopBarTexts() {
    // Both labels hang on areas built earlier: the info line takes its x from the log button, the
    // timer's text sits inside the timer area. Called before those exist, this makes neither
    // label.
    if (!topBarHolder || !logButton || !timerArea)
        return;
    infoLabel = new QOR::BMLabel(FontKeys::kCost, " ", false);
    infoLabel->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    infoLabel->SetTextAutoresizing(true);
    infoLabel->SetSize(infoWidth, topBar->GetHeight());
    infoLabel->SetFontSize2Scale(50);
    infoLabel->SetHAlign(Brask::TextStyle::H_LEFT);
    infoLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
    SetLayers(infoLabel.get(), 7);
    infoLabel->SetColor(0, 0, 0, 255);
    // Placed once from the button's right edge: an edge at 200 puts the text at 230. A later move
    // of the button does not carry the label along.
    topBarHolder->Add(infoLabel, logButton->GetRight() + 30, 0);

    countDownLabel = new QOR::CountDownTimerLabel(CIwColour(41, 142, 236, 255), CIwColour(200, 0, 0, 255),
                                                  FontKeys::kCost, false);
    countDownLabel->SetSize(200, 50);
    countDownLabel->SetFontSize2Scale(50);
    timerArea->Add(countDownLabel, 66, 20);
}

} // namespace VURN
