#pragma once
// The game's 2-D camera over the virtual canvas: its projection-view matrix
// for the renderer and the screen-to-virtual transform for touch input.
#include "BraskRefCount.h"

#include "IwGeomFMat.h"

namespace Brask {

class VirtualScreen;

class Camera2D : public RefCount {
public:
    explicit Camera2D(VirtualScreen* screen);

    void SetDirty() { dirty = true; }
    bool IsDirty() const { return dirty; }
    void RecalcIfDirty();

    const float* GetProjView() const { return projView; }
    // Surface pixels to virtual canvas units, as rotation part and translation.
    const CIwFMat& GetScreenToVirtual() const { return screenToVirtual; }

private:
    Ptr<VirtualScreen> screen;
    bool dirty = true;
    float projView[16];
    CIwFMat screenToVirtual;
};

} // namespace Brask
