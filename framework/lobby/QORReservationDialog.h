#pragma once
// The small dialog of a reserved seat: the player types a login, picks one
// of the server's suggestions and confirms; "Confirm" is enabled only while
// a picked suggestion stands. Main thread only.
#include "QORUIDialog.h"
#include "QORUserFindAutocomplete.h"

namespace QOR {

class ReservationDialog : public UIDialog {
public:
    // The given user (the player himself) is never suggested.
    explicit ReservationDialog(int userId);
    ~ReservationDialog() override;

    virtual void InitUI();
    void SetSize(float width, float height) override;
    using UIDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    UserFindAutocomplete* GetAutocomplete() const { return autocomplete.get(); }

protected:
    Brask::Ptr<UserFindAutocomplete> autocomplete;
};

} // namespace QOR
