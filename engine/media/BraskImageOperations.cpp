/*
 * Copies image rows as bytes or converts them pixel by pixel between ten formats. A conversion
 * passes through three levels: ApplyOperation picks the source pixel type, SwitchSrcDestT the
 * destination type, and ApplyOperationT walks the rows with a loop compiled for that operation and
 * pair. In the loop a pixel is read into a PixelRGBA, changed by the operation's Apply rule and
 * written in the destination format. The caller provides both records and their pixel memory;
 * nothing is allocated here.
 */
#include "BraskImageOperations.h"

#include "BraskPixelFormats.h"

#include <cstdint>
#include <cstring>

namespace Brask {
namespace {

// The per-pixel rule of each operation, given the destination's pixel type.
template <class Dst>
PixelRGBA Apply(const ImageOperations::Op_blit&, PixelRGBA c) {
    return c;
}

// The alpha is first reduced to the destination's alpha depth, so the colour is scaled by the
// alpha that will be stored and not by the finer one read. With c.r = 200 and e = 128 the red
// becomes 200 * 128 / 255 = 100, the fraction dropped. c.a is passed on as read.
template <class Dst>
PixelRGBA Apply(const ImageOperations::Op_premultipliedAlpha&, PixelRGBA c) {
    unsigned e = PixelBits::QuantiseAlpha(c.a, Dst::alphaBits);
    return {uint8_t(c.r * e / 255u), uint8_t(c.g * e / 255u), uint8_t(c.b * e / 255u), c.a};
}

// Meant for an image whose label already says red-first while its bytes are still blue-first:
// reading gives the two colours swapped, and this puts them right.
template <class Dst>
PixelRGBA Apply(const ImageOperations::Op_BGRAtoRGBA&, PixelRGBA c) {
    return {c.b, c.g, c.r, c.a};
}

// One row. Called with the pixel types' own sizes as steps when the records
// agree with them, so the common case runs with constant strides.
template <class Op, class Src, class Dst>
inline void ConvertRow(const uint8_t* s, uint8_t* d, int width, int srcStep, int dstStep) {
    // A pixel is read whole before it is written, so both pointers may name the same row when the
    // steps are equal.
    for (int x = 0; x < width; ++x, s += srcStep, d += dstStep)
        Dst::Write(d, Apply<Dst>(Op{}, Src::Read(s)));
}

} // namespace

bool ImageOperations::Check(const ImageData& a, const ImageData& b) {
    return a.width == b.width && a.height == b.height && a.bytesPerPixel != 0 && b.bytesPerPixel != 0 &&
           a.pitch != 0 && b.pitch != 0 && a.pixels && b.pixels;
}

void ImageOperations::Copy(const ImageData& src, ImageData& dst) {
    if (!Check(src, dst))
        return;
    int64_t rowBytes = int64_t(src.bytesPerPixel) * src.width;
    // Rows without padding lie end to end and go in one memcpy: 100 pixels of 4 bytes with both
    // pitches 400. With pitches of 416 the rows go one by one and the destination's 16 padding
    // bytes stay untouched.
    if (src.pitch == dst.pitch && rowBytes == dst.pitch) {
        // A negative height would turn into a huge size_t.
        if (src.height > 0)
            std::memcpy(dst.pixels, src.pixels, size_t(int64_t(src.height) * src.pitch));
        return;
    }
    const unsigned char* s = src.pixels;
    unsigned char* d = dst.pixels;
    for (int y = 0; y < src.height; ++y, s += src.pitch, d += dst.pitch)
        std::memcpy(d, s, size_t(rowBytes));
}

void ImageOperations::Blit(const ImageData& src, ImageData& dst) {
    if (src.format == dst.format)
        Copy(src, dst);
    else
        ApplyOperation(Op_blit{}, src, dst);
}

void ImageOperations::BlitPremultiply(const ImageData& src, ImageData& dst) {
    // Converts even between equal formats, since a plain Copy would leave the colour unmultiplied.
    ApplyOperation(Op_premultipliedAlpha{}, src, dst);
}

void ImageOperations::FlipY(const ImageData& src, ImageData& dst) {
    // Without a row, height - 1 would put the start pointer before the buffer.
    if (!Check(src, dst) || src.height < 1)
        return;
    size_t rowBytes = size_t(int64_t(src.bytesPerPixel) * src.width);
    const unsigned char* s = src.pixels;
    // Starts at the destination's last row and steps back: 4 rows of pitch 400 are written at
    // offsets 1200, 800, 400 and 0.
    unsigned char* d = dst.pixels + int64_t(src.height - 1) * dst.pitch;
    for (int y = 0; y < src.height; ++y, s += src.pitch, d -= dst.pitch)
        std::memcpy(d, s, rowBytes);
}

void ImageOperations::BlitBGRAtoRGBA(const ImageData& src, ImageData& dst) {
    if (src.format != TF_B8G8R8A8)
        return;
    // Set before the dispatch, which reads the format. When both references name one record this
    // changes src.format as well, so the conversion runs from R8G8B8A8 to R8G8B8A8.
    dst.format = TF_R8G8B8A8;
    if (&src == &dst) {
        // Relabelled already: the pixels read as red-first and are written
        // back with red and blue exchanged.
        ApplyOperation(Op_BGRAtoRGBA{}, src, dst);
    } else {
        // Two records: a plain conversion gives dst the right colours.
        ApplyOperation(Op_blit{}, src, dst);
    }
}

template <class Op>
void ImageOperations::ApplyOperation(const Op& op, const ImageData& src, ImageData& dst) {
    switch (src.format) {
    case TF_A8: SwitchSrcDestT(op, PixelA8{}, src, dst); break;
    case TF_L8: SwitchSrcDestT(op, PixelL8{}, src, dst); break;
    case TF_A8L8: SwitchSrcDestT(op, PixelA8L8{}, src, dst); break;
    case TF_R8G8B8A8: SwitchSrcDestT(op, PixelR8G8B8A8{}, src, dst); break;
    case TF_B8G8R8A8: SwitchSrcDestT(op, PixelB8G8R8A8{}, src, dst); break;
    case TF_R8G8B8: SwitchSrcDestT(op, PixelR8G8B8{}, src, dst); break;
    case TF_R5G5B5A1: SwitchSrcDestT(op, PixelR5G5B5A1{}, src, dst); break;
    case TF_R4G4B4A4: SwitchSrcDestT(op, PixelR4G4B4A4{}, src, dst); break;
    case TF_R5G6B5: SwitchSrcDestT(op, PixelR5G6B5{}, src, dst); break;
    case TF_B5G6R5: SwitchSrcDestT(op, PixelB5G6R5{}, src, dst); break;
    default: break; // no pixel type: nothing is written
    }
}

template <class SrcPixel, class Op>
void ImageOperations::SwitchSrcDestT(const Op& op, const SrcPixel& s, const ImageData& src, ImageData& dst) {
    switch (dst.format) {
    case TF_A8: { PixelA8 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_L8: { PixelL8 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_A8L8: { PixelA8L8 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_R8G8B8A8: { PixelR8G8B8A8 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_B8G8R8A8: { PixelB8G8R8A8 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_R8G8B8: { PixelR8G8B8 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_R5G5B5A1: { PixelR5G5B5A1 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_R4G4B4A4: { PixelR4G4B4A4 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_R5G6B5: { PixelR5G6B5 d; ApplyOperationT(op, s, d, src, dst); break; }
    case TF_B5G6R5: { PixelB5G6R5 d; ApplyOperationT(op, s, d, src, dst); break; }
    default: break;
    }
}

template <class Op, class SrcPixel, class DstPixel>
void ImageOperations::ApplyOperationT(const Op&, const SrcPixel&, DstPixel&, const ImageData& src, ImageData& dst) {
    if (src.width != dst.width || src.height != dst.height || src.height == 0 || src.bytesPerPixel == 0 ||
        dst.bytesPerPixel == 0 || src.pitch == 0 || dst.pitch == 0 || !src.pixels || !dst.pixels)
        return;
    // When bytesPerPixel differs from the pixel type's size, the record's own value is the step
    // from pixel to pixel.
    bool packedSteps = src.bytesPerPixel == SrcPixel::size && dst.bytesPerPixel == DstPixel::size;
    const unsigned char* s = src.pixels;
    unsigned char* d = dst.pixels;
    for (int y = 0; y < src.height; ++y, s += src.pitch, d += dst.pitch) {
        if (packedSteps)
            ConvertRow<Op, SrcPixel, DstPixel>(s, d, src.width, SrcPixel::size, DstPixel::size);
        else
            ConvertRow<Op, SrcPixel, DstPixel>(s, d, src.width, src.bytesPerPixel, dst.bytesPerPixel);
    }
}

// The three operations; every (source, destination) member follows from these.
template void ImageOperations::ApplyOperation(const Op_blit&, const ImageData&, ImageData&);
template void ImageOperations::ApplyOperation(const Op_premultipliedAlpha&, const ImageData&, ImageData&);
template void ImageOperations::ApplyOperation(const Op_BGRAtoRGBA&, const ImageData&, ImageData&);

} // namespace Brask
