#pragma once
// Packs images into as many pages as it needs, making each page texture
// itself; outline fonts keep their glyphs in one. Each image is centred in a
// cell grown by the padding (totals, shared between the sides), the cell is
// written with zeros around the image, and nothing is ever removed.
#include "BraskAtlas.h"
#include "BraskRefCount.h"
#include "BraskTextureFormat.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Brask {

class MultiAtlas {
public:
    struct Rect {
        uint8_t page = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    static bool SortRects(const Rect& a, const Rect& b);

    MultiAtlas(int pageWidth, int pageHeight, int minimumFreeSide, TextureFormat format, int paddingX, int paddingY);
    ~MultiAtlas();
    MultiAtlas(const MultiAtlas&) = delete;
    MultiAtlas& operator=(const MultiAtlas&) = delete;

    // The page index the image went to, with its page and rectangle; -1 when
    // a needed page cannot be made, the image is larger than an empty page
    // or the pages are used up.
    int Add(const ImageData& image, RectT<int>& out, Texture*& page);
    void Place(const Rect& free, int cellWidth, int cellHeight, const ImageData& image, Texture*& page,
               RectT<int>& out);
    const std::vector<Ptr<Texture>>& GetTextures() const { return pages; }
    const std::deque<Rect>& GetFreeList() const { return freeList; }

private:
    std::deque<Rect> freeList;
    std::vector<Ptr<Texture>> pages;
    int pageWidth, pageHeight;
    int minimumFreeSide;
    TextureFormat format;
    int paddingX, paddingY;
};

} // namespace Brask
