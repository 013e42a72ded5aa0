#pragma once
// The game's card of an open session: the framework item's frame, title
// and four seat squares, dressed in the lobby's pictures, with a row of
// four setting icons (rules, speed, start mode, card set) under the title
// and the seat squares moved onto a strip of their own.
#include "QORSessionAdapter.h"

namespace VURN {

class OpenVURNSessionArea : public QOR::OpenSessionArea {
public:
    static const char* const CLASS_NAME; // "OpenVURNSessionArea"

    OpenVURNSessionArea();
    ~OpenVURNSessionArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The frame's picture, plain or selected.
    void SetSelected(bool selected) override;
    // Seat i as a new card shows it: a white square without a picture, no
    // size, hidden, and its status icon hidden.
    void ResetSeat(int i);

    Brask::Ptr<QOR::Area> seatStrip;
    Brask::Ptr<QOR::Area> iconRow;
    Brask::Ptr<QOR::Area> rulesIcon;
    Brask::Ptr<QOR::Area> speedIcon;
    Brask::Ptr<QOR::Area> startIcon;
    Brask::Ptr<QOR::Area> cardSetIcon;
};

} // namespace VURN
