/*
 * Puts the game's look on the framework's seat reservation dialog and leaves its behaviour to the
 * base class. InitUI lets the base run and then replaces textures, colours and the confirm text.
 * SetSize places the controls, and OnParentChange keeps the frame's draw layer in step with the
 * holder. ProcessGesture adds a click sound before handing the event on. Each control is checked
 * for null before use, so a part that does not exist is skipped.
 */
#include "VURNReservationDialog.h"

#include "QORBMLabel.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNSounds.h"

namespace VURN {

namespace {

// The frame's taps reach high above it, so a tap on the suggestions that
// open above the input does not close the dialog.
constexpr float kFrameTouchAbove = 500;
const CIwColour kReservationButtonText{236, 221, 192, 255};

} // namespace

VURNReservationDialog::VURNReservationDialog(int userId) : QOR::ReservationDialog(userId) {}

VURNReservationDialog::~VURNReservationDialog() = default;

// The base runs first so that the styling below lands on top of whatever it set; in the other
// order the base could overwrite it.
void VURNReservationDialog::InitUI() {
    QOR::ReservationDialog::InitUI();
    if (panel) {
        panel->SetBgType(QOR::Area::Bg9Patch);
        panel->SetBgColor(255, 255, 255, 255);
        panel->SetTexture("common/frames/fancy_window.png");
        // The frame picture is cut into equal thirds both ways, so its corners keep their shape
        // while the middle stretches: a picture 300 pixels wide is cut at 100 and 200.
        panel->Set9PatchUV(1.0f / 3, 2.0f / 3, 1.0f / 3, 2.0f / 3);
        panel->SetTouchExtension(0, kFrameTouchAbove, 0, 0);
        panel->SetDrawLayer(GetDrawLayer(-999) + 1);
    }
    if (closeButton) {
        closeButton->SetNormalTexture(Brask::String("common/close_frame.png"));
        closeButton->SetText("");
        closeButton->SetBgColor(255, 255, 255, 255);
        closeButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
        closeButton->SetPressedTextureAndColor(Brask::String("common/close_frame.png"), 255, 255, 255, 255);
        closeButton->SetBgType(QOR::Area::BgImage);
    }
    if (submitButton) {
        Game* game = GetVURNGame();
        // Without a game or its string table the button shows the key itself instead of a text.
        Brask::Ptr<QOR::StringManager> texts = game ? game->GetStringManager("lobbyStrings") : nullptr;
        submitButton->SetText(texts ? texts->GetText("reservation_confirm").c_str() : "reservation_confirm");
        submitButton->Set3PatchU(1.0f / 3, 2.0f / 3);
        submitButton->SetTexture("common/frames/normal_but.png");
        submitButton->SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
        submitButton->SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
        submitButton->SetNormalTexture(Brask::String("common/frames/normal_but.png"));
        submitButton->SetTextColor(kReservationButtonText);
        submitButton->SetBgType(QOR::Area::Bg3Patch);
        submitButton->SetBgColor(255, 255, 255, 255);
        submitButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
        submitButton->SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
        submitButton->SetTextColor(246, 241, 255, 255);
        submitButton->SetPadding(20, 30, 30, 30);
    }
    if (autocomplete) {
        autocomplete->SetBgType(QOR::Area::Bg3Patch);
        autocomplete->SetTexture("common/frames/input_3patch.png");
        autocomplete->Set3PatchU(1.0f / 3, 2.0f / 3);
        autocomplete->SetPadding(15, 15, 15, 25);
        autocomplete->SetBgColor(255, 255, 255, 255);
        autocomplete->SetTextfitType(QOR::UITextArea::FIT_SHRINK_TEXT);
        autocomplete->SetTextColor(0, 0, 0, 255);
        if (QOR::BMLabel* label = autocomplete->GetTextLabel())
            label->SetHAlign(Brask::TextStyle::H_CENTER);
        autocomplete->clearButtonOnlyWhenFocused = true;
        autocomplete->SetClearButton("", "common/close_frame.png", QOR::Area::BgImage);
    }
}

// Calls UIWindow directly and passes over ReservationDialog, so any placing done there does not
// run. At 1000 by 600 the close button ends 20 from the right edge, the input spans x 75 to 925,
// and the confirm button spans x 525 to 925 and y 425 to 525, flush with the input's right end.
void VURNReservationDialog::SetSize(float w, float h) {
    QOR::UIWindow::SetSize(w, h);
    if (closeButton) {
        closeButton->SetPosition(w - 120, 20);
        closeButton->SetSize(100, 100);
    }
    if (autocomplete) {
        autocomplete->SetSize(w - 150, 100);
        autocomplete->SetPivot(0.5f, 0.5f);
        autocomplete->SetPosition(w / 2, h / 2 - 40);
    }
    if (submitButton) {
        submitButton->SetPosition(w - 475, h - 175);
        submitButton->SetSize(400, 100);
    }
}

// The layer set in InitUI is relative to the holder of that moment, so it is worked out again
// here; after a removal there is no parent and the old layer stays.
void VURNReservationDialog::OnParentChange() {
    QOR::UIWindow::OnParentChange();
    if (GetParent() && panel)
        panel->SetDrawLayer(GetDrawLayer(-999) + 1);
}

// The sound is an extra only: the event, null or not, goes on to the base, whose result is
// returned.
bool VURNReservationDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME))
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
    return QOR::ReservationDialog::ProcessGesture(sender, event);
}

} // namespace VURN
