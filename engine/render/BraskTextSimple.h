#pragma once
// The text box of labels and text areas: builds its tree from the text
// (plain text one node, rich text the markup tree), lays it out and draws
// each glyph as a textured quad, shaded as a distance field when the font
// is one. Main thread only.
#include "BraskTextBase.h"

namespace Brask {

class RenderState;

class TextSimple : public TextBase {
public:
    TextSimple() = default;

    // Rebuilds and lays out what is dirty; the root, or null while the box
    // has no font and was never laid out.
    text::Node* GetRootNode();
    text::Node* RebuildIfNecessary() override { return GetRootNode(); }
    void Draw(Renderer* renderer) override;
    int GetCursorIndexByCoordinates(float x, float y) override;
    void GetCursorCoordinatesByIndex(int index, float& x, float& y, float& lineHeight) override;

    // The k of the distance-field parameters for a display size, model
    // transform, projection and surface width (the box draws with the
    // renderer's and the surface's).
    static float DistanceFieldScale(int displaySize, const glm::mat4x3& model, const glm::mat4& projView,
                                    int surfaceWidth);
    // The distance-field settings of the box into a render state, for a
    // surface of the given width.
    void ApplyDistanceField(RenderState& state, int surfaceWidth) const;

private:
    // Line height and the row of a vertical position, both in box units.
    float rowHeight() const;
    int rowOf(float y) const;
    float alignedEmptyX() const;
    float rowMiddleOf(const Symbol* symbol) const;

    float layoutScale = 1.0f; // s of the last layout
};

} // namespace Brask
