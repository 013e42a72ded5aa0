// Between touches and caret places of a text box: byte positions of the
// text on grapheme boundaries and places relative to the box position,
// both read from the laid-out symbols so they agree with what is drawn.
#include "BraskTextSimple.h"

#include "s3eTextInputUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brask {

namespace {

// An edit buffer over a copy of the box's text, for grapheme boundaries.
struct Graphemes {
    explicit Graphemes(const String& text) {
        buffer.initialize();
        buffer.replace(0, 0, text.c_str(), (uint64)text.getLength());
    }
    int next(int at) const { return buffer.cursorToNextLetter(at); }
    int previous(int at) const { return buffer.cursorToPreviousLetter(at); }
    s3eTextInput::s3eTextEditBuffer buffer;
};

int lineFeedsBetween(const String& text, int from, int to) {
    int count = 0;
    const char* bytes = text.c_str();
    for (int i = std::max(0, from); i < std::min(to, text.getLength()); ++i)
        count += bytes[i] == '\n';
    return count;
}

} // namespace

// A symbol's row is found from its baseline, half a line above it: the
// vertical middle of a glyph without height (a space) lies on the baseline,
// which is already the next row's edge.
float TextSimple::rowMiddleOf(const Symbol* s) const {
    const float baseline = s->rect[1] - (float)s->glyph->yOffset / layoutScale;
    return baseline - rowHeight() * 0.5f;
}

float TextSimple::rowHeight() const { return linesCount > 0 ? textRect[3] / (float)linesCount : 0.0f; }

int TextSimple::rowOf(float py) const {
    const float l = rowHeight();
    if (l <= 0.0f || linesCount < 1)
        return 0;
    const float row = std::floor((py - textRect[1]) / l);
    if (!(row >= 0.0f))
        return 0;
    return (int)std::min(row, (float)(linesCount - 1));
}

float TextSimple::alignedEmptyX() const {
    if (style.hAlign == TextStyle::H_CENTER)
        return width / 2;
    return style.hAlign == TextStyle::H_RIGHT ? width : 0.0f;
}

int TextSimple::GetCursorIndexByCoordinates(float px, float py) {
    text::Node* node = GetRootNode();
    std::vector<const Symbol*> symbols;
    if (node)
        node->GetSymbols(symbols);
    if (symbols.empty())
        return 0;
    const int row = rowOf(py);
    size_t first = symbols.size();
    const Symbol* before = nullptr; // last symbol of an earlier row
    for (size_t i = 0; i < symbols.size(); ++i) {
        const int r = rowOf(rowMiddleOf(symbols[i]));
        if (r == row) {
            first = i;
            break;
        }
        if (r < row)
            before = symbols[i];
    }
    Graphemes graphemes(text);
    if (first == symbols.size()) {
        // An empty line: step over line feeds from the last glyph above it.
        int at = before ? (int)before->index : 0;
        const int baseRow = before ? rowOf(rowMiddleOf(before)) : 0;
        int feeds = 0;
        while (at < text.getLength() && baseRow + feeds < row)
            feeds += text.c_str()[at++] == '\n';
        return at;
    }
    int best = (int)symbols[first]->index;
    float bestDistance = std::numeric_limits<float>::max();
    size_t i = first;
    for (int start = (int)symbols[first]->index; start < text.getLength();) {
        const int end = graphemes.next(start);
        if (end <= start)
            break;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        bool onRow = false;
        for (; i < symbols.size() && (int)symbols[i]->index < end; ++i) {
            const Symbol* s = symbols[i];
            if ((int)s->index < start || rowOf(rowMiddleOf(s)) != row)
                continue;
            onRow = true;
            left = std::min(left, s->rect[0]);
            right = std::max({right, s->rect[0] + s->rect[2], s->rect[0] + s->advance});
        }
        if (!onRow)
            break;
        if (std::fabs(left - px) < bestDistance) {
            bestDistance = std::fabs(left - px);
            best = start;
        }
        if (std::fabs(right - px) < bestDistance) {
            bestDistance = std::fabs(right - px);
            best = end;
        }
        start = end;
    }
    return best;
}

void TextSimple::GetCursorCoordinatesByIndex(int index, float& px, float& py, float& lineHeight) {
    text::Node* node = GetRootNode();
    std::vector<const Symbol*> symbols;
    if (node)
        node->GetSymbols(symbols);
    lineHeight = rowHeight();
    int row = 0;
    if (symbols.empty()) {
        px = alignedEmptyX();
    } else if (index < 1) {
        px = symbols.front()->rect[0];
    } else {
        Graphemes graphemes(text);
        const int previous = graphemes.previous(index), next = graphemes.next(index);
        auto inRange = [&](int from, int to, const Symbol*& firstFound) {
            firstFound = nullptr;
            for (const Symbol* s : symbols)
                if ((int)s->index >= from && (int)s->index < to && !firstFound)
                    firstFound = s;
            return firstFound != nullptr;
        };
        const Symbol* found = nullptr;
        if (previous < index && inRange(previous, index, found)) {
            px = std::numeric_limits<float>::lowest();
            for (const Symbol* s : symbols)
                if ((int)s->index >= previous && (int)s->index < index)
                    px = std::max(px, s->rect[0] + s->advance);
            row = rowOf(rowMiddleOf(found));
        } else if (next > index && inRange(index, next, found)) {
            px = std::numeric_limits<float>::max();
            for (const Symbol* s : symbols)
                if ((int)s->index >= index && (int)s->index < next)
                    px = std::min(px, s->rect[0]);
            row = rowOf(rowMiddleOf(found));
        } else {
            // After a line break or past the glyphs.
            const Symbol* last = symbols.front();
            for (const Symbol* s : symbols)
                if ((int)s->index <= index)
                    last = s;
            row = rowOf(rowMiddleOf(last)) + lineFeedsBetween(text, (int)last->index, index);
            px = alignedEmptyX();
        }
    }
    py = (float)row * lineHeight + textRect[1];
}

} // namespace Brask
