/*
 * Ties an autocomplete field to the confirm button of the base dialog. The constructor creates the
 * field, listens to its change and select events and starts with the button disabled;
 * ProcessGesture then switches the button on those two events. InitUI gives colours and captions
 * and SetSize places the parts; the constructor calls neither.
 */
#include "QORReservationDialog.h"

#include "QORLobbyPaint.h"

namespace QOR {

namespace {

const CIwColour kReservationBlue(41, 80, 109, 255);
const CIwColour kReservationDarkBlue(18, 54, 82, 255);
const CIwColour kReservationInputBlue(73, 109, 137, 255);
const CIwColour kReservationBlack(0, 0, 0, 255);

} // namespace

ReservationDialog::ReservationDialog(int userId) {
    autocomplete = new UserFindAutocomplete(UserFindAutocomplete::SKIP_IGNORED, 0, 0, 0, 255);
    autocomplete->ownUserId = userId;
    autocomplete->RegisterListener(UIInputChangeEvent::CLASS_NAME, this);
    autocomplete->RegisterListener(UIOnSelectEvent::CLASS_NAME, this);
    Add(Brask::RefCountedPtr<Component>(autocomplete.get()));
    submitButton->Disable();
}

ReservationDialog::~ReservationDialog() = default;

void ReservationDialog::InitUI() {
    LobbyPaint::Paint(*panel, kReservationBlue);
    closeButton->SetText("X");
    LobbyPaint::Paint(*closeButton, kReservationDarkBlue);
    closeButton->SetTextColor(kReservationBlack);
    autocomplete->SetBgType(Area::BgColor);
    autocomplete->SetBgColor(kReservationInputBlue.r, kReservationInputBlue.g, kReservationInputBlue.b,
                             kReservationInputBlue.a);
    LobbyPaint::Caption(*autocomplete, 15, UITextArea::FIT_SHRINK_TEXT);
    autocomplete->SetTextColor(kReservationBlack);
    autocomplete->GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    submitButton->SetText("Confirm");
    LobbyPaint::Paint(*submitButton, kReservationDarkBlue);
    LobbyPaint::Caption(*submitButton, 15, UITextArea::FIT_SHRINK_TEXT);
    submitButton->SetTextColor(kReservationBlack);
}

void ReservationDialog::SetSize(float w, float h) {
    UIDialog::SetSize(w, h);
    // At 800 by 600 the close button covers x 680 to 780, 20 from the top; the field is 760 wide
    // around the centre (400, 300), as its pivot is its middle; the confirm button covers x 380 to
    // 780 and y 480 to 580. A width below 420 would push that button past the left edge.
    closeButton->SetPosition(w - 120, 20);
    closeButton->SetSize(100, 100);
    autocomplete->SetSize(w - 40, 100);
    autocomplete->SetPivot(0.5f, 0.5f);
    autocomplete->SetPosition(w / 2, h / 2);
    submitButton->SetPosition(w - 420, h - 120);
    submitButton->SetSize(400, 100);
}

bool ReservationDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && sender == static_cast<Brask::GestureAccepter*>(autocomplete.get())) {
        if (event->Is(UIInputChangeEvent::CLASS_NAME)) {
            // An edit drops the earlier pick, since the typed text need no longer name that user;
            // only a new select event enables the button again here.
            submitButton->Disable();
            return true;
        }
        if (event->Is(UIOnSelectEvent::CLASS_NAME)) {
            submitButton->Enable();
            return true;
        }
    }
    return UIDialog::ProcessGesture(sender, event);
}

} // namespace QOR
