/*
 * Places images into free rectangles of page textures and adds a page when none fits. Add takes
 * the first free rectangle large enough for the padded image and hands it to Place, which writes
 * the pixels and offers the unused remainder to the free list. A free rectangle names its page by
 * index into pages, so pages must keep their positions.
 */
#include "BraskMultiAtlas.h"

#include "BraskImageData.h"
#include "BraskTexture.h"

#include "s3eDebug.h"

namespace Brask {

namespace {
constexpr uint64_t kClampUVW = 0x2A;
constexpr size_t kMaxPages = 256; // the page index is one byte
} // namespace

bool MultiAtlas::SortRects(const Rect& a, const Rect& b) {
    // Compares the shorter sides, so a 100x1 strip sorts before a 10x10 square.
    return std::min(a.width, a.height) < std::min(b.width, b.height);
}

MultiAtlas::MultiAtlas(int pageW, int pageH, int minimumSide, TextureFormat pageFormat, int padX, int padY)
    : pageWidth(pageW), pageHeight(pageH), minimumFreeSide(minimumSide), format(pageFormat), paddingX(padX),
      paddingY(padY) {}

MultiAtlas::~MultiAtlas() = default;

int MultiAtlas::Add(const ImageData& image, RectT<int>& out, Texture*& page) {
    const int cellWidth = image.width + paddingX, cellHeight = image.height + paddingY;
    for (auto it = freeList.begin(); it != freeList.end(); ++it) {
        if (it->width >= cellWidth && it->height >= cellHeight) {
            // Copied because erase invalidates the iterator. The entry is removed before Place
            // runs, since Place puts the leftover pieces of the same area into this list.
            const Rect free = *it;
            freeList.erase(it);
            Place(free, cellWidth, cellHeight, image, page, out);
            return free.page;
        }
    }
    // A new page could not take it either: refuse rather than make pages
    // that stay empty.
    if (cellWidth > pageWidth - 2 * paddingX || cellHeight > pageHeight - 2 * paddingY) {
        IwTraceChannel("TEXTURE", "image of %dx%d is larger than an atlas page", image.width, image.height);
        return -1;
    }
    if (pages.size() >= kMaxPages)
        return -1;
    Ptr<Texture> texture = Texture::CreateEmptyMutableTexture(pageWidth, pageHeight, kClampUVW, format);
    TextureData* record = texture ? texture->ref.resolvePtr() : nullptr;
    // Checked before the page is listed, so a texture that cannot take region updates never
    // becomes a page.
    if (!record || !(record->flags & TextureData::MUTABLE))
        return -1;
    pages.push_back(texture);
    // The usable area is inset by the padding on every side: a 512 page with padding 2 offers 508,
    // starting at 2.
    const Rect free{(uint8_t)(pages.size() - 1), paddingX, paddingY, pageWidth - 2 * paddingX,
                    pageHeight - 2 * paddingY};
    Place(free, cellWidth, cellHeight, image, page, out);
    return free.page;
}

void MultiAtlas::Place(const Rect& free, int cellWidth, int cellHeight, const ImageData& image, Texture*& page,
                       RectT<int>& out) {
    // An odd spare pixel falls to the right or bottom: padding 3 leaves 1 before the image and 2
    // after it.
    const int left = (cellWidth - image.width) / 2, top = (cellHeight - image.height) / 2;
    out = {free.x + left, free.y + top, image.width, image.height};
    page = free.page < pages.size() ? pages[free.page].get() : nullptr;
    if (TextureData* record = page ? page->ref.resolvePtr() : nullptr) {
        if (cellWidth == image.width && cellHeight == image.height)
            record->UpdateRegion(free.x, free.y, image);
        else
            record->UpdateRegionPadded(free.x, free.y, cellWidth, cellHeight, left, top, image);
    }
    RectT<int> below, right;
    SplitFreeRect({free.x, free.y, free.width, free.height}, cellWidth, cellHeight, below, right);
    for (const RectT<int>& piece : {below, right})
        if (KeepFreePiece(piece, minimumFreeSide))
            InsertFreeRect(freeList, Rect{free.page, piece.x, piece.y, piece.width, piece.height});
}

} // namespace Brask
