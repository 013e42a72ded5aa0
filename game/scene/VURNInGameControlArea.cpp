/*
 * Lays out the control bar in one of two fixed sizes and swaps the buttons on it. Five big buttons
 * share one spot, so each Show method hides them all before it enables its own.
 * ShowSpectateControls also hides undo and redo and, on its first call, creates a pause and a
 * forward button in their places and a progress bar where the big buttons lie. The other spectate
 * methods have no effect before that call.
 */
#include "VURNInGameControlArea.h"

#include "BraskUtils.h"
#include "VURNGame.h"

namespace VURN {

namespace {

// The progress bar uses this size too, so it covers exactly the place of a big button.
constexpr float kBigWidth = 297, kBigHeight = 128;

// Falls back to the key itself when there is no game, no table or an empty text, so a button is
// never left blank: a missing "end_turn" reads end_turn.
Brask::String Text(const char* table, const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::StringManager> texts = game ? game->GetStringManager(table) : nullptr;
    Brask::String text = texts ? texts->GetText(key) : Brask::String();
    return text.isEmpty() ? Brask::String(key) : text;
}

Brask::Ptr<QOR::Area> MakeImage(const char* image, float width, float height) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(image, QOR::Area::BgImage));
    area->SetSize(width, height);
    return area;
}

} // namespace

InGameControlArea::InGameControlArea() {
    Game* game = GetVURNGame();
    const bool wide = game && game->IsWideScreen();
    // GameScene::ControlsInZoom counts on the tall width of 384 to find the bar's left edge, so
    // the two must change together.
    const float w = wide ? 630.0f : 384.0f, h = wide ? 147.0f : 290.0f;
    // Has to come first, because the positions below and in MakeBigButton are taken from the
    // area's size.
    QOR::Area::SetSize(w, h);

    Brask::Ptr<QOR::Area> plate = wide ? MakeImage("GameScene/undoredo_slot2_wide.png", 320, 159)
                                       : MakeImage("GameScene/undoredo_slot2.png", 306, 159);
    plate->SetName("undoredo_slot");
    // On tall screens the plate lands at 78, 21. Undo and redo are placed from it, so they move
    // along with it.
    Add(plate, wide ? 0.0f : w - 306, wide ? 0.0f : h - 269);
    const float px = plate->GetX(), py = plate->GetY();

    undoSlot = MakeImage("GameScene/undo_slot.png", 160, 132);
    AddArea(undoSlot.get(), "undo_slot");
    undoSlot->SetPosition(px - 32, py + 6);
    undoButton = new Button("GameScene/undo.png", "GameScene/undo_pushed.png", "GameScene/undo_disabled.png");
    undoButton->SetPivot(0.5f, 0.5f);
    undoButton->SetSize(110, 110);
    AddArea(undoButton.get(), "undo");
    // With its pivot in the middle, the button is placed by its centre. The redo button below
    // keeps its default pivot, hence the smaller offsets.
    undoButton->SetPosition(undoSlot->GetX() + 94, undoSlot->GetY() + 66);

    redoSlot = MakeImage("GameScene/redo_slot.png", 150, 147);
    AddArea(redoSlot.get(), "redo_slot");
    redoSlot->SetPosition(px + 125, py - 9);
    redoButton = new Button("GameScene/redo.png", "GameScene/redo_pushed.png", "GameScene/redo_disabled.png");
    redoButton->SetSize(108, 108);
    AddArea(redoButton.get(), "redo");
    redoButton->SetPosition(redoSlot->GetX() + 13, redoSlot->GetY() + 26);

    Brask::Ptr<QOR::Area> endTurnPlate =
        MakeImage(Brask::Utils::IsDisplayWithScreenCutouts() ? "GameScene/endturn_slot_iphonex.png"
                                                             : "GameScene/endturn_slot.png",
                  350, 147);
    endTurnPlate->SetName("endturn_slot");
    Add(endTurnPlate, w - 350, h - 147);

    continueButton = MakeBigButton(Text("common", "continue"), "continue");
    endTurnButton = MakeBigButton(Text("gameStrings", "end_turn"), "end_turn");
    confirmButton = MakeBigButton(Text("gameStrings", "but-confirm"), "confirm");
    passPoliticButton = MakeBigButton(Text("gameStrings", "but-skip-politics"), "pass_politic");
    cancelButton = MakeBigButton(Text("gameStrings", "but-cancel"), "cancel");

    // Nothing can be pressed at first; the owner picks a state through the methods below.
    HideBigButtons();
    undoButton->SetVisible(false);
    redoButton->SetVisible(false);
}

InGameControlArea::~InGameControlArea() = default;

Brask::Ptr<ButtonRound> InGameControlArea::MakeBigButton(const Brask::String& text, const char* name) {
    Brask::Ptr<ButtonRound> button(new ButtonRound(text, kBigWidth, kBigHeight, ButtonRound::Standard));
    button->SetPivot(0.5f, 0.5f);
    AddArea(button.get(), name);
    // Gives the centre, the same for all five. On a tall bar it is 200.5, 218, so the button spans
    // x 52 to 349 and y 154 to 282, inside the end-turn plate.
    button->SetPosition(GetWidth() - 183.5f, GetHeight() - 72);
    return button;
}

// Touches the five big buttons only. Undo, redo and the spectate controls keep their state.
void InGameControlArea::HideBigButtons() {
    for (ButtonRound* button :
         {endTurnButton.get(), passPoliticButton.get(), confirmButton.get(), cancelButton.get(), continueButton.get()})
        button->SetVisible(false);
}

void InGameControlArea::ShowEndTurn(bool enabled) {
    HideBigButtons();
    endTurnButton->Enable(enabled);
}

void InGameControlArea::ShowPassPolitic(bool enabled) {
    HideBigButtons();
    passPoliticButton->Enable(enabled);
}

void InGameControlArea::ShowConfirm(bool enabled) {
    HideBigButtons();
    confirmButton->Enable(enabled);
}

void InGameControlArea::ShowSpectateControls() {
    HideBigButtons();
    undoButton->SetVisible(false);
    redoButton->SetVisible(false);
    // The three controls are made together and once, so one pointer stands for all of them. Later
    // calls reuse them with the images set last.
    if (!spectatePauseButton) {
        spectatePauseButton = new Button("GameScene/spectate_pause.png", "GameScene/spectate_pause_pushed.png",
                                         "GameScene/spectate_pause_disabled.png");
        spectatePauseButton->SetPivot(0.5f, 0.5f);
        spectatePauseButton->SetSize(110, 110);
        AddArea(spectatePauseButton.get(), "spectate_resume");
        spectatePauseButton->SetPosition(undoSlot->GetX() + 94, undoSlot->GetY() + 66);

        spectateForwardButton =
            new Button("GameScene/spectate_forward.png", "GameScene/spectate_forward_pushed.png",
                       "GameScene/spectate_forward_disabled.png");
        spectateForwardButton->SetSize(108, 108);
        AddArea(spectateForwardButton.get(), "spectate_forward");
        spectateForwardButton->SetPosition(redoSlot->GetX() + 13, redoSlot->GetY() + 26);

        progressBar = QOR::ProgressBar::CreateFrom3Patches(kBigWidth, kBigHeight, "common/progressBar/bg.png",
                                                           "common/progressBar/normal_bar.png",
                                                           "common/progressBar/green_bar.png");
        progressBar->SetPivot(0.5f, 0.5f);
        Add(progressBar, GetWidth() - 183.5f, GetHeight() - 72);
        progressBar->minimum = 0;
        progressBar->UpdateProgress();
        // A starting range only; SetProgress replaces the maximum with each call.
        progressBar->maximum = 350;
        progressBar->UpdateProgress();
        progressBar->SetProgress(0);
    }
    spectatePauseButton->Enable(true);
    spectateForwardButton->Enable(true);
}

void InGameControlArea::HideSpectateControls() {
    // The casts give the list one element type, which the loop needs. The pointers are null until
    // spectating has begun, hence the test.
    for (QOR::Component* control :
         {(QOR::Component*)progressBar.get(), (QOR::Component*)spectatePauseButton.get(),
          (QOR::Component*)spectateForwardButton.get()})
        if (control)
            control->SetVisible(false);
}

void InGameControlArea::SetSpectateImages(const char* normal, const char* pushed, const char* disabled) {
    if (!spectatePauseButton || !spectateForwardButton)
        return;
    spectatePauseButton->SetImages(normal, pushed, disabled);
    spectatePauseButton->SetNormal();
    spectatePauseButton->Enable(true);
    spectateForwardButton->Enable(true);
}

// The picture shows what a press will do, not the present state: paused shows resume, running
// shows pause.
void InGameControlArea::SetSpectatePaused() {
    SetSpectateImages("GameScene/spectate_resume.png", "GameScene/spectate_resume_pushed.png",
                      "GameScene/spectate_resume_disabled.png");
}

void InGameControlArea::SetSpectateResumed() {
    SetSpectateImages("GameScene/spectate_pause.png", "GameScene/spectate_pause_pushed.png",
                      "GameScene/spectate_pause_disabled.png");
}

void InGameControlArea::SetProgress(int value, int maximum) {
    if (!progressBar)
        return;
    // The maximum goes in before the value, so that 30 of 120 is set against 120 and not against
    // the range before.
    progressBar->maximum = maximum;
    progressBar->UpdateProgress();
    progressBar->SetProgress(value);
}

} // namespace VURN
