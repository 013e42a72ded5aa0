#include "VURNZoomArea.h"

namespace VURN {

const char* const ZoomArea::CLASS_NAME = "ZoomArea";

ZoomArea::ZoomArea() : QOR::Area(0, 0, 0, 160) { SetVisible(false); }

ZoomArea::~ZoomArea() = default;

bool ZoomArea::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

void ZoomArea::Show(Player* zoomed, int type) {
    player = zoomed;
    viewType = type;
    shown = true;
    SetVisible(true);
}

void ZoomArea::Hide() {
    ClearZoomArea();
    shown = false;
    SetVisible(false);
}

void ZoomArea::ClearZoomArea() { viewType = VTNone; }

bool ZoomArea::CanSwipe() const {
    switch (viewType) {
    case VTArmy: case VTBuildings: case VTSpecTechs: case VTWonders: case VTColonies: case VTPacts: return true;
    default: return false;
    }
}

} // namespace VURN
