/*
 * Decodes UTF-8 into symbols and carries them through layout to textured quads. Resize walks the
 * tree in text order and lets each node place its symbols through the shared aligner in font
 * units. FinalPass then applies the top offset and the scale, which writes the box-unit
 * rectangles, and Draw reads those. The passes must therefore run in that order, and a new layout
 * has to go through both of the first two.
 */
#include "BraskTextNode.h"

#include "BraskRenderer.h"
#include "BraskTextAligner.h"

#include <utf8proc.h>

namespace Brask {
namespace text {

namespace {

// Sequence length by the lead byte's top five bits: 1 for ASCII, 2 to 4 for
// lead bytes, 0 for a continuation byte or 0xF8..0xFF.
const uint8_t kSequenceLength[32] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 4, 0};

constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint32_t kCapitalSharpS = 0x1E9E;

// The code point at `at` and its byte length.
uint32_t decode(const unsigned char* text, unsigned length, unsigned at, unsigned& used) {
    const unsigned char lead = text[at];
    const unsigned n = kSequenceLength[lead >> 3];
    used = 1;
    // Every malformed case uses up one byte, so the caller's loop always advances. A stray
    // continuation byte gives the replacement character, while a cut-off or broken sequence gives
    // its lead byte as the code point.
    if (n == 0)
        return kReplacement;
    if (n == 1 || at + n > length)
        return lead;
    // The mask keeps the payload bits of the lead byte, 0x1F for two bytes and 0x0F for three. C3
    // A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    uint32_t value = lead & (0x7F >> n);
    for (unsigned i = 1; i < n; ++i) {
        const unsigned char c = text[at + i];
        if ((c & 0xC0) != 0x80)
            return lead;
        value = (value << 6) | (c & 0x3F);
    }
    used = n;
    return value;
}

} // namespace

Node::~Node() {
    // Unlink long sibling chains one by one instead of recursively.
    lastChild = nullptr;
    Ptr<Node> next = std::move(firstChild);
    while (next && next->GetRefCount() == 1) {
        Ptr<Node> after = std::move(next->nextSibling);
        next = std::move(after);
    }
}

void Node::Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) { DrawChildren(renderer, colour, limit); }

void Node::GetSymbols(std::vector<const Symbol*>& out) const {
    for (Node* child = firstChild.get(); child; child = child->nextSibling.get())
        child->GetSymbols(out);
}

// Saves and restores only the font, style and outline settings. The rest of the aligner's state
// carries on to the next sibling, which continues where this subtree ended.
void Node::Resize(Aligner& aligner) {
    const Ptr<FontSimple> font = aligner.font;
    const TextStyleBlock style = aligner.style;
    float outline[4], params[4];
    std::copy(aligner.outlineColor, aligner.outlineColor + 4, outline);
    std::copy(aligner.sdfParams, aligner.sdfParams + 4, params);
    _Resize(aligner);
    for (Node* child = firstChild.get(); child; child = child->nextSibling.get())
        child->Resize(aligner);
    aligner.font = font;
    aligner.style = style;
    std::copy(outline, outline + 4, aligner.outlineColor);
    std::copy(params, params + 4, aligner.sdfParams);
}

void Node::FinalPass(Aligner& aligner) {
    _FinalPass(aligner);
    for (Node* child = firstChild.get(); child; child = child->nextSibling.get())
        child->FinalPass(aligner);
}

void Node::DrawChildren(Renderer* renderer, const CIwColour& colour, unsigned limit) {
    for (Node* child = firstChild.get(); child; child = child->nextSibling.get())
        child->Draw(renderer, colour, limit);
}

// The tree takes a reference to the child. A child may be appended only once, since its single
// nextSibling link belongs to one list.
void Node::AppendNode(Node* child) {
    if (!child)
        return;
    if (lastChild)
        lastChild->nextSibling = child;
    else
        firstChild = child;
    lastChild = child;
}

TextNode::TextNode(const char* text, unsigned length, TextMode mode, unsigned& index) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text ? text : "");
    if (!text)
        length = 0;
    symbols.reserve(length);
    for (unsigned at = 0; at < length;) {
        unsigned used = 1;
        uint32_t codePoint = decode(bytes, length, at, used);
        // One star stands for each decoded character, not for each byte, and a line feed becomes a
        // star as well.
        if (mode == TEXT_MODE_PASSWORD)
            codePoint = '*';
        else if (mode == TEXT_MODE_UPPER)
            codePoint = (uint32_t)utf8proc_toupper((utf8proc_int32_t)codePoint);
        Symbol symbol;
        // Indices are byte offsets: "aéb" starting at 10 gives 10, 11 and 13, and the next run
        // starts at 14.
        symbol.index = index + at;
        symbol.codePoint = codePoint;
        // Shown as two S symbols. Both carry the same index, so a drawing limit shows or hides
        // them together.
        if (mode != TEXT_MODE_PASSWORD && codePoint == kCapitalSharpS) {
            symbol.codePoint = 'S';
            symbols.push_back(symbol);
        }
        symbols.push_back(symbol);
        at += used;
    }
    index += length;
}

void TextNode::_Resize(Aligner& aligner) {
    FontSimple* font = aligner.font.get();
    for (Symbol& symbol : symbols) {
        symbol.glyph = nullptr;
        symbol.x = symbol.y = 0;
        if (!font)
            continue;
        // The font is asked first, so a line feed breaks the line only if the font has no glyph
        // for it. Other missing characters fall back to '?', and if that is missing too the symbol
        // takes no room.
        symbol.glyph = font->GetGlyph((int)symbol.codePoint);
        if (!symbol.glyph && symbol.codePoint == '\n') {
            aligner.NextLine();
            continue;
        }
        if (!symbol.glyph)
            symbol.glyph = font->GetGlyph('?');
        if (symbol.glyph)
            aligner.PutSymbol(symbol);
    }
}

void TextNode::_FinalPass(Aligner& aligner) {
    const float s = aligner.GetScaleFactor();
    for (Symbol& symbol : symbols) {
        // Added in place to the y that _Resize starts from 0, so a second final pass without a new
        // layout would shift the text twice.
        symbol.y = (int16_t)(symbol.y + (int)aligner.textTop);
        if (const Glyph* glyph = symbol.glyph) {
            symbol.rect[0] = mlt(symbol.x, s);
            symbol.rect[1] = mlt(symbol.y, s);
            symbol.rect[2] = mlt(glyph->width, s);
            symbol.rect[3] = mlt(glyph->height, s);
            symbol.advance = mlt(glyph->xAdvance, s);
        } else {
            std::fill(symbol.rect, symbol.rect + 4, 0.0f);
            symbol.advance = 0;
        }
    }
}

void TextNode::GetSymbols(std::vector<const Symbol*>& out) const {
    // The pointers lead into this node's vector and are valid only as long as the node lives.
    for (const Symbol& symbol : symbols)
        if (symbol.glyph)
            out.push_back(&symbol);
    Node::GetSymbols(out);
}

// The symbol must have a glyph. Corners and texture coordinates both run clockwise from the top
// left and must stay in step. A texRect of 0.25, 0.5, 0.125, 0.25 covers 0.25 to 0.375 across and
// 0.5 to 0.75 down.
void DrawSymbolQuad(Renderer* renderer, const Symbol& symbol) {
    const float x = symbol.rect[0], y = symbol.rect[1], w = symbol.rect[2], h = symbol.rect[3];
    const float* t = symbol.glyph->texRect;
    const CIwFVec3 corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    const CIwFVec2 uvs[4] = {{t[0], t[1]}, {t[0] + t[2], t[1]}, {t[0] + t[2], t[1] + t[3]}, {t[0], t[1] + t[3]}};
    renderer->DrawQuad(corners, uvs, nullptr, false);
}

void SetDistanceField(RenderState& state, const float* outlineColor, const float* params, float k) {
    state.sdfEnabled = true;
    std::copy(outlineColor, outlineColor + 4, state.sdfOutlineColor);
    state.sdfParams[0] = params[0];
    // The contrast is a divisor, so a smaller setting gives a larger value: 0.5 with k = 32 gives
    // 64.
    state.sdfParams[1] = k / params[1];
    state.sdfParams[2] = params[2];
    state.sdfParams[3] = k / params[3];
}

void TextNode::Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) {
    for (const Symbol& symbol : symbols) {
        const Glyph* glyph = symbol.glyph;
        // A glyph without a page (a space) has nothing to show.
        if (!glyph || !glyph->texture || symbol.rect[2] == 0 || symbol.rect[3] == 0 || symbol.index >= limit)
            continue;
        // Set for each symbol because glyphs of one run may lie on different texture pages.
        renderer->currentState.SetTexture(glyph->texture.get(), nullptr);
        DrawSymbolQuad(renderer, symbol);
    }
    DrawChildren(renderer, colour, limit);
}

} // namespace text
} // namespace Brask
