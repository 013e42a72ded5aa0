#pragma once
// The laid-out tree of a text box: plain text is one text node, rich text a
// tree of markup nodes. Each node lays its own part out through the aligner,
// then its children, and draws the same way.
#include "BraskGlyph.h"
#include "BraskTextStyle.h"
#include "IwColour.h"

#include <cstdint>
#include <vector>

namespace Brask {

class Renderer;
class RenderState;

// One placed character.
struct Symbol {
    uint32_t index = 0;     // byte offset in the text, or a picture's index
    uint32_t codePoint = 0;
    int16_t x = 0, y = 0;   // image's top-left corner, font units, from the text origin
    const Glyph* glyph = nullptr; // into the font's table; null when not drawn
    float rect[4] = {0, 0, 0, 0}; // x, y, width, height in box units
    float advance = 0;            // box units
};

namespace text {

class Aligner;

class Node : public RefCount {
public:
    Node() = default;
    ~Node() override;

    virtual void Draw(Renderer* renderer, const CIwColour& colour, unsigned limit);
    // The symbols that have a glyph, in tree order.
    virtual void GetSymbols(std::vector<const Symbol*>& out) const;
    virtual void _Resize(Aligner&) {}
    virtual void _FinalPass(Aligner&) {}

    // Lays out this node, then its children; what the node changes in the
    // aligner's font and style holds for its own subtree only.
    void Resize(Aligner& aligner);
    void FinalPass(Aligner& aligner);
    void DrawChildren(Renderer* renderer, const CIwColour& colour, unsigned limit);
    void AppendNode(Node* child);

    Ptr<Node> firstChild;
    Ptr<Node> lastChild;
    Ptr<Node> nextSibling;
};

// A run of text, one symbol per character.
class TextNode : public Node {
public:
    // Decodes `length` bytes of UTF-8; symbol indices start at `index`,
    // which then grows by the byte length.
    TextNode(const char* text, unsigned length, TextMode mode, unsigned& index);

    void Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) override;
    void GetSymbols(std::vector<const Symbol*>& out) const override;
    void _Resize(Aligner& aligner) override;
    void _FinalPass(Aligner& aligner) override;

    std::vector<Symbol> symbols;
};

// Draws one glyph-like quad of the box with the current render state.
void DrawSymbolQuad(Renderer* renderer, const Symbol& symbol);
// Turns distance-field shading on with an outline colour and the parameters
// weight, contrast, outline width and outline contrast, the two contrasts
// scaled by k.
void SetDistanceField(RenderState& state, const float* outlineColor, const float* params, float k);

} // namespace text
} // namespace Brask
