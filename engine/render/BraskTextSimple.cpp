/*
 * Brings a text box's tree and layout up to date only when needed, then draws it. GetRootNode
 * works in two stages: a dirty text replaces the tree and forces a layout, while a dirty layout
 * alone reuses the tree. Draw calls it first, so the tree, the text rectangle and the scale belong
 * together before any glyph is drawn.
 */
#include "BraskTextSimple.h"

#include "BraskRenderer.h"
#include "BraskTextAligner.h"
#include "BraskTextMarkup.h"
#include "s3eSurface.h"

#include <cmath>

namespace Brask {

text::Node* TextSimple::GetRootNode() {
    if (textDirty && font) {
        textDirty = false;
        layoutDirty = true;
        root = nullptr;
        unsigned index = 0;
        if (mode == TEXT_MODE_RICH) {
            bool ok = false;
            Ptr<text::HTMLDocumentNode> document = new text::HTMLDocumentNode(text, ok, index);
            if (ok)
                root = document.get();
        }
        // Plain modes, and markup that did not parse, show the text itself.
        if (!root) {
            index = 0;
            root = new text::TextNode(text.c_str(), (unsigned)text.getLength(), mode, index);
        }
        renderableCount = index;
    }
    // Without a font both flags stay set, so the work is done on the first call after a font
    // arrives.
    if (layoutDirty && root && font) {
        layoutDirty = false;
        text::Aligner aligner;
        aligner.font = font;
        aligner.style = style;
        std::copy(outlineColor, outlineColor + 4, aligner.outlineColor);
        std::copy(sdfParams, sdfParams + 4, aligner.sdfParams);
        aligner.boxWidth = (int)width;
        aligner.boxHeight = (int)height;
        aligner.Begin();
        root->Resize(aligner);
        aligner.End();
        linesCount = aligner.linesCount;
        root->FinalPass(aligner);
        const float s = aligner.GetScaleFactor();
        layoutScale = s;
        // The aligner measures in scaled units and dividing by s returns to box units: with s = 2,
        // a text height of 60 becomes 30.
        textRect[0] = aligner.textLeft / s;
        textRect[1] = aligner.textTop / s;
        textRect[2] = aligner.widestLine / s;
        textRect[3] = aligner.textHeight / s;
    }
    return root.get();
}

float TextSimple::DistanceFieldScale(int displaySize, const glm::mat4x3& model, const glm::mat4& projView,
                                     int surfaceWidth) {
    const float a = model[0][0], b = model[0][1], c = model[1][0], d = model[1][1];
    float m = a;
    // For a turn with uniform scale k the root yields k, whatever the angle. An unturned box has c
    // near zero, which cannot be a divisor, so its horizontal scale is taken directly.
    if (std::fabs(c) >= 0.001f)
        m = std::sqrt(std::max(0.0f, b * (c * b - a * d) / c));
    float p = projView[0][0];
    // Under perspective w depends on z, so the horizontal step is measured between two projected
    // points after the divide.
    if (projView[2][3] != 0.0f) {
        const glm::vec4 one = projView * glm::vec4(1, 0, 0, 1), origin = projView * glm::vec4(0, 0, 0, 1);
        p = one.x / one.w - origin.x / origin.w;
    }
    return m * (float)displaySize * std::sqrt(std::max(0.0f, (float)surfaceWidth * 0.5f * p));
}

void TextSimple::ApplyDistanceField(RenderState& state, int surfaceWidth) const {
    text::SetDistanceField(state, outlineColor, sdfParams,
                           DistanceFieldScale(style.displaySize, state.model, state.projView, surfaceWidth));
}

void TextSimple::Draw(Renderer* renderer) {
    GetRootNode();
    if (!renderer || !font || !root)
        return;
    RenderState& state = renderer->currentState;
    // The offset, blend colour and distance-field settings below are for this box only; the copy
    // puts the renderer's state back afterwards.
    const RenderState saved = state;
    const CIwColour colour = state.GetColor(true);
    state.SetOffset(x, y);
    state.SetColorBlend(style.color, true);
    if (font->IsSDF())
        ApplyDistanceField(state, s3eSurfaceGetWidth());
    root->Draw(renderer, colour, visibleLimit);
    state = saved;
}

} // namespace Brask
