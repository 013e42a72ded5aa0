/*
 * Places images in a shared texture with two packers. Atlas splits a tree of rectangles until a
 * node fits exactly, while Atlas2 keeps a flat list of free rectangles and cuts each chosen one
 * into two leftovers. Both upload the pixels at the chosen place and grow `bounds` to cover it.
 * Init must run before Add, which fails when no space is left.
 */
#include "BraskAtlas.h"

#include "BraskImageData.h"
#include "BraskTexture.h"

namespace Brask {

namespace {

RectT<int> unite(const RectT<int>& a, const RectT<int>& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Without a texture the shared fallback record stands in, so callers can read its size without a
// null test.
TextureData* recordOf(Texture* texture) {
    return texture ? texture->ref.resolve() : &invalidFallbackTextureData;
}

} // namespace

// Ascending by the shorter side: 10x50 comes before 20x20.
bool SortRects(const RectT<int>& a, const RectT<int>& b) {
    return std::min(a.width, a.height) < std::min(b.width, b.height);
}

// The cell sits in the top left corner, and the cut leaves the larger leftover whole. A 100x60
// rectangle with a 30x20 cell leaves 70 and 40, so `right` is 70x60 and `below` 30x40.
void SplitFreeRect(const RectT<int>& free, int cellWidth, int cellHeight, RectT<int>& below, RectT<int>& right) {
    const int lw = free.width - cellWidth, lh = free.height - cellHeight;
    if (lh < lw) {
        below = {free.x, free.y + cellHeight, cellWidth, lh};
        right = {free.x + cellWidth, free.y, lw, free.height};
    } else {
        below = {free.x, free.y + cellHeight, free.width, lh};
        right = {free.x + cellWidth, free.y, lw, cellHeight};
    }
}

AtlasNode* AtlasNode::Insert(int width, int height) {
    // The children are made together, so `left` alone tells a split node; such a node holds no
    // image itself.
    if (left) {
        if (AtlasNode* node = left->Insert(width, height))
            return node;
        return right->Insert(width, height);
    }
    if (used || rect.width < width || rect.height < height)
        return nullptr;
    if (rect.width == width && rect.height == height)
        return this;
    const int dw = rect.width - width, dh = rect.height - height;
    // The first cut matches one side and the recursion cuts the other if needed. For 30x20 in
    // 100x60, `left` becomes 30x60 and is then split into 30x20 and 30x40. The node is returned
    // unmarked; Atlas::Add sets `used`.
    if (dw > dh) {
        left = std::make_unique<AtlasNode>(this, RectT<int>{rect.x, rect.y, width, rect.height});
        right = std::make_unique<AtlasNode>(this, RectT<int>{rect.x + width, rect.y, dw, rect.height});
    } else {
        left = std::make_unique<AtlasNode>(this, RectT<int>{rect.x, rect.y, rect.width, height});
        right = std::make_unique<AtlasNode>(this, RectT<int>{rect.x, rect.y + height, rect.width, dh});
    }
    return left->Insert(width, height);
}

void Atlas::Init(int width, int height) {
    root = std::make_unique<AtlasNode>(nullptr, RectT<int>{0, 0, width, height});
}

bool Atlas::Add(Texture* texture, const ImageData& image, RectT<int>& out) {
    if (!root)
        return false;
    TextureData* record = recordOf(texture);
    // An image as wide or high as the texture gets no gap on that axis, since with 2 extra pixels
    // it could not fit.
    const int padRight = image.width == (int)record->info.width ? 0 : 2;
    const int padBottom = image.height == (int)record->info.height ? 0 : 2;
    AtlasNode* node = root->Insert(image.width + padRight, image.height + padBottom);
    if (!node)
        return false;
    node->used = 1;
    out = {node->rect.x, node->rect.y, node->rect.width - padRight, node->rect.height - padBottom};
    record->UpdateRegion(out.x, out.y, image);
    bounds = unite(bounds, out);
    return true;
}

void Atlas2::Init(int width, int height, int minimumSide) {
    freeList.clear();
    freeList.push_back({0, 0, width, height});
    minimumFreeSide = minimumSide;
    bounds = {};
}

bool Atlas2::Add(Texture* texture, const ImageData& image, RectT<int>& out, const CIwVec2& padding) {
    const bool valid = texture && texture->ref.isValid();
    TextureData* record = recordOf(texture);
    int padX = padding.x, padY = padding.y;
    if (valid && image.width == (int)record->info.width)
        padX = 0;
    if (valid && image.height == (int)record->info.height)
        padY = 0;
    // Padding lies on both sides: an image 30 wide with padding 1 takes 32 and starts one pixel
    // in.
    const int cellWidth = image.width + 2 * padX, cellHeight = image.height + 2 * padY;
    auto it = freeList.begin();
    while (it != freeList.end() && (it->width < cellWidth || it->height < cellHeight))
        ++it;
    if (it == freeList.end())
        return false;
    // Copied first, because erasing invalidates the iterator and the split below still needs the
    // rectangle.
    const RectT<int> free = *it;
    freeList.erase(it);
    out = {free.x + padX, free.y + padY, image.width, image.height};
    // Empty bounds are replaced, not united, or they would stretch to the origin.
    bounds = (bounds.width < 1 || bounds.height < 1) ? out : unite(bounds, out);
    // Without a valid texture the place is still reserved and returned; only the upload is left
    // out.
    if (valid)
        record->UpdateRegion(out.x, out.y, image);
    RectT<int> below, right;
    SplitFreeRect(free, cellWidth, cellHeight, below, right);
    if (KeepFreePiece(below, minimumFreeSide))
        InsertFreeRect(freeList, below);
    if (KeepFreePiece(right, minimumFreeSide))
        InsertFreeRect(freeList, right);
    return true;
}

} // namespace Brask
