#pragma once
// The renderer's base: the primitive types it draws and its blend modes.

namespace Brask {

class Video {
public:
    // The bgfx primitive code (bits 48..50 of a submission's state).
    enum PrimitiveType {
        PrimTriangles = 0,
        PrimTriangleStrip = 1,
        PrimLines = 2,
        PrimLineStrip = 3,
        PrimPoints = 4,
    };

    // 2..5 for textures with premultiplied alpha, 6..9 for straight alpha;
    // anything outside 2..9 draws without blending.
    enum BlendMode {
        BlendNone = 0,
        BlendNormalPremultiplied = 2,
        BlendAddPremultiplied = 3,
        BlendMultiplyPremultiplied = 4,
        BlendScreenPremultiplied = 5,
        BlendNormal = 6,
        BlendAdd = 7,
        BlendMultiply = 8,
        BlendScreen = 9,
    };
};

} // namespace Brask
