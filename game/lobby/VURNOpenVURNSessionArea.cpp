/*
 * Builds the card's fixed parts once and leaves sizes, places and most contents to the adapter
 * that fills it. The constructor works on the frame, seat squares and status icons the base class
 * has already made, moving the seats from their old parent to the strip. Both the strip and the
 * icon row are children of the frame, so their positions count from its corner. ResetSeat serves
 * the constructor as well as each later refill, which keeps new and reused cards alike.
 */
#include "VURNOpenVURNSessionArea.h"

namespace VURN {

const char* const OpenVURNSessionArea::CLASS_NAME = "OpenVURNSessionArea";

namespace {

Brask::Ptr<QOR::Area> SettingIcon(QOR::Area& row, const char* image) {
    Brask::Ptr<QOR::Area> icon(QOR::Area::CreateImage(image));
    icon->SetBgType(QOR::Area::BgImage);
    row.Add(Brask::RefCountedPtr<QOR::Component>(icon.get()));
    return icon;
}

} // namespace

OpenVURNSessionArea::OpenVURNSessionArea() {
    background->SetBgColor(255, 255, 255, 255);
    background->SetBgType(QOR::Area::Bg9Patch);
    SetSelected(false);

    // The picture is cut at one and two thirds both ways, so the corners keep their shape when the
    // strip is resized.
    seatStrip = QOR::Area::Create9Patch("lobby/player_slots_bg.png", 0.333333f, 0.666666f, 0.333333f, 0.666666f);
    seatStrip->SetBgType(QOR::Area::Bg9Patch);
    background->Add(Brask::RefCountedPtr<QOR::Component>(seatStrip.get()));
    // Square and status icon side by side on the strip, each centred on its
    // seat's point.
    for (int i = 0; i < kSeats; ++i) {
        for (QOR::Area* part : {seatFrames[size_t(i)].get(), seatMarkers[size_t(i)].get()}) {
            // Keeps the part counted during the move, while it belongs to no parent.
            const Brask::Ptr<QOR::Area> hold(part);
            part->RemoveFromParent();
            part->SetPivot(0.5f, 0.5f);
            seatStrip->Add(Brask::RefCountedPtr<QOR::Component>(part));
        }
        ResetSeat(i);
    }

    iconRow = QOR::Area::CreateTransparent();
    iconRow->SetBgType(QOR::Area::BgNone);
    background->Add(Brask::RefCountedPtr<QOR::Component>(iconRow.get()));
    // These pictures are starting values; the adapter sets visibility, place and size for each
    // session.
    rulesIcon = SettingIcon(*iconRow, "settings/rules_boardgame.png");
    speedIcon = SettingIcon(*iconRow, "settings/speed_endless.png");
    startIcon = SettingIcon(*iconRow, "settings/start_manual.png");
    cardSetIcon = SettingIcon(*iconRow, "settings/card_set_original.png");
}

OpenVURNSessionArea::~OpenVURNSessionArea() {
    cardSetIcon = nullptr;
    startIcon = nullptr;
    speedIcon = nullptr;
    rulesIcon = nullptr;
    iconRow = nullptr;
    seatStrip = nullptr;
}

// Compares addresses, not characters, so a caller has to pass CLASS_NAME itself to match here.
bool OpenVURNSessionArea::Is(const char* className) const {
    return className == CLASS_NAME || QOR::OpenSessionArea::Is(className);
}

void OpenVURNSessionArea::SetSelected(bool selected) {
    background->SetTexture(selected ? "lobby/basic_frame_selected.png" : "lobby/basic_frame.png");
}

void OpenVURNSessionArea::ResetSeat(int i) {
    QOR::Area& square = *seatFrames[size_t(i)];
    // The cast picks the overload taking a texture, since a bare null would fit the path overload
    // as well. The position is not reset, so whoever shows the seat again must place it.
    square.SetTexture(static_cast<Brask::Texture*>(nullptr));
    square.SetBgType(QOR::Area::BgImage);
    square.SetBgColor(255, 255, 255, 255);
    square.SetAlpha(255);
    square.SetSize(0, 0);
    square.SetVisible(false);
    QOR::Area& icon = *seatMarkers[size_t(i)];
    icon.SetTexture(static_cast<Brask::Texture*>(nullptr));
    icon.SetSize(0, 0);
    icon.SetVisible(false);
}

} // namespace VURN
