#pragma once
// Copies and conversions between image data records. None reports a
// failure: records that fail an operation's checks leave the destination
// as it was. Main thread or any one thread; no shared state.
#include "BraskImageData.h"

namespace Brask {

class ImageOperations {
public:
    // Per-pixel rules of the converting operations (defined with them).
    struct Op_blit {};
    struct Op_premultipliedAlpha {};
    struct Op_BGRAtoRGBA {};

    // Same width and height, no bytesPerPixel or pitch of 0, both pixel
    // pointers set; the formats are not compared.
    static bool Check(const ImageData& a, const ImageData& b);
    // The bytes of every row as they are (one block when both are packed
    // alike). The destination rows must hold src's row bytes; no overlap.
    static void Copy(const ImageData& src, ImageData& dst);
    // Equal formats: Copy. Different ones: converted pixel by pixel.
    static void Blit(const ImageData& src, ImageData& dst);
    // Converted with the colour multiplied by the alpha the destination
    // keeps (formats without alpha keep the colour as it was).
    static void BlitPremultiply(const ImageData& src, ImageData& dst);
    // Copy with the last row first; not in place.
    static void FlipY(const ImageData& src, ImageData& dst);
    // A B8G8R8A8 source becomes R8G8B8A8 in dst (dst is relabelled). With
    // one record as both, red and blue change places in place; with two,
    // dst receives the source's colours in red-first order. Any other
    // source format: nothing happens.
    static void BlitBGRAtoRGBA(const ImageData& src, ImageData& dst);

    // The converting family: a dispatch on the source format, then on the
    // destination format, then one pixel loop per (operation, source,
    // destination). Defined and instantiated in the .cpp only.
    template <class Op>
    static void ApplyOperation(const Op& op, const ImageData& src, ImageData& dst);
    template <class SrcPixel, class Op>
    static void SwitchSrcDestT(const Op& op, const SrcPixel& srcPixel, const ImageData& src, ImageData& dst);
    template <class Op, class SrcPixel, class DstPixel>
    static void ApplyOperationT(const Op& op, const SrcPixel& srcPixel, DstPixel& dstPixel, const ImageData& src,
                                ImageData& dst);
};

} // namespace Brask
