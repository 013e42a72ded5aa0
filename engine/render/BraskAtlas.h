#pragma once
// Packing images into one texture that the caller owns. `Atlas` splits its
// area as a tree of two-way cuts; `Atlas2` keeps a list of free rectangles,
// smallest shorter side first. Images are uploaded at once and never removed.
#include "BraskRect.h"

#include "IwGeomVec2.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace Brask {

struct ImageData;
class Texture;

// Free-list ordering: the first rectangle's shorter side is the smaller.
bool SortRects(const RectT<int>& a, const RectT<int>& b);
// The leftover of `free` around a cell at its top-left corner, split along
// the axis with the shorter leftover: the piece below and the piece right.
void SplitFreeRect(const RectT<int>& free, int cellWidth, int cellHeight, RectT<int>& below, RectT<int>& right);
// Whether a leftover piece is worth listing.
inline bool KeepFreePiece(const RectT<int>& piece, int minimumFreeSide) {
    return piece.width > 0 && piece.height > 0 && std::min(piece.width, piece.height) > minimumFreeSide;
}

class AtlasNode {
public:
    AtlasNode(AtlasNode* parent, const RectT<int>& rect) : parent(parent), rect(rect) {}
    // The node that takes a width × height image, or null.
    AtlasNode* Insert(int width, int height);

    AtlasNode* parent;
    std::unique_ptr<AtlasNode> left, right;
    RectT<int> rect;
    int used = 0;
};

class Atlas {
public:
    void Init(int width, int height);
    void Clean() { root.reset(); }
    // Places and uploads the image, with 2 pixels of gap right and below
    // unless it spans the texture; false when it fits nowhere.
    bool Add(Texture* texture, const ImageData& image, RectT<int>& out);

    RectT<int> bounds;
    std::unique_ptr<AtlasNode> root;
};

class Atlas2 {
public:
    void Init(int width, int height, int minimumFreeSide);
    void Clean() { freeList.clear(); }
    // Places the image with `padding` on each side (none along an axis the
    // image spans) and uploads it when the texture is valid; false when no
    // free rectangle holds it.
    bool Add(Texture* texture, const ImageData& image, RectT<int>& out, const CIwVec2& padding);

    RectT<int> bounds;
    std::deque<RectT<int>> freeList;
    int minimumFreeSide = 3;
};

// Inserts before the first entry whose shorter side is not less than the
// piece's, so the newest of equal pieces comes first.
template <class R> void InsertFreeRect(std::deque<R>& list, const R& piece) {
    auto shorter = [](const R& r) { return std::min(r.width, r.height); };
    auto it = list.begin();
    while (it != list.end() && shorter(*it) < shorter(piece))
        ++it;
    list.insert(it, piece);
}

} // namespace Brask
