#pragma once
// The seat reservation dialog in the game's framed look: the same login
// input with suggestions and the same confirm rule as the framework's.
#include "QORReservationDialog.h"

namespace VURN {

class VURNReservationDialog : public QOR::ReservationDialog {
public:
    explicit VURNReservationDialog(int userId);
    ~VURNReservationDialog() override;

    void SetSize(float width, float height) override;
    // The frame is drawn one layer above whatever holds the dialog.
    void OnParentChange() override;
    using QOR::ReservationDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void InitUI() override;
};

} // namespace VURN
