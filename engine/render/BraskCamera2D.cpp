#include "BraskCamera2D.h"

#include "BraskVirtualScreen.h"

namespace Brask {

Camera2D::Camera2D(VirtualScreen* virtualScreen) : screen(virtualScreen) {
    for (int i = 0; i < 16; ++i)
        projView[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    screenToVirtual.m[0][0] = screenToVirtual.m[1][1] = screenToVirtual.m[2][2] = 1.0f;
}

void Camera2D::RecalcIfDirty() {
    if (!dirty || !screen)
        return;
    dirty = false;
    float w = screen->GetWidth() > 0 ? screen->GetWidth() : 1.0f;
    float h = screen->GetHeight() > 0 ? screen->GetHeight() : 1.0f;
    // Orthographic: x 0..w to -1..1, y 0..h to 1..-1 (y down), column-major.
    for (float& v : projView)
        v = 0.0f;
    projView[0] = 2.0f / w;
    projView[5] = -2.0f / h;
    projView[10] = 1.0f;
    projView[12] = -1.0f;
    projView[13] = 1.0f;
    projView[15] = 1.0f;

    float scale = screen->GetScale() > 0 ? screen->GetScale() : 1.0f;
    screenToVirtual = CIwFMat();
    screenToVirtual.m[0][0] = 1.0f / scale;
    screenToVirtual.m[1][1] = 1.0f / scale;
    screenToVirtual.m[2][2] = 1.0f;
    screenToVirtual.t.x = -screen->GetOffsetX() / scale;
    screenToVirtual.t.y = -screen->GetOffsetY() / scale;
}

} // namespace Brask
