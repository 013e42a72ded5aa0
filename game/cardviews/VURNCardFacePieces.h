#pragma once
// What the civil and military card faces are built of alike: pictures,
// empty holders, the big digits and the step of an action row. Each face
// brings these into its own file-local helpers with using-declarations.
#include "QORArea.h"
#include "QORGame.h"

namespace VURN::CardFacePieces {

constexpr const char* kBigDigits = "Cards/img/big_";
// Spacing of the balls of an action row, in ball widths.
constexpr float kActionStep = 0.58f;

inline Brask::Ptr<QOR::Area> Picture(const char* path) {
    return Brask::Ptr<QOR::Area>(new QOR::Area(path, QOR::Area::BgImage));
}
inline Brask::Ptr<QOR::Area> Picture(const Brask::String& path) { return Picture(path.c_str()); }

inline Brask::Ptr<QOR::Area> Empty(float w, float h) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(QOR::Area::BgNone));
    area->SetSize(w, h);
    return area;
}

// A string table of the running game; null without one.
inline Brask::StringManager* Table(const char* name) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> table = game ? game->GetStringManager(name) : nullptr;
    return table.get();
}

} // namespace VURN::CardFacePieces
