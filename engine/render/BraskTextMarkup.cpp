/*
 * Turns markup into a tree of nodes that are laid out and drawn together with the plain text.
 * HTMLDocumentNode wraps and parses the string, build maps each XML node to a tree node, and the
 * node constructors read the attributes and fetch fonts and textures. During layout a div changes
 * the aligner for its subtree and a picture is placed as a symbol, then the final pass aligns
 * pictures and scales them to box units for Draw. One index counter runs through the whole build,
 * so text bytes and pictures share the numbering that Draw compares with its limit.
 */
#include "BraskTextMarkup.h"

#include "BraskFile.h"
#include "BraskMediaPath.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "BraskTextAligner.h"
#include "BraskTexture.h"
#include "s3eDebug.h"

#include <pugixml.hpp>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Brask {

namespace {

// Deeper elements are dropped with their content: the tree is built and
// laid out recursively.
constexpr int kMaxDepth = 64;

// Ignores case, so DIV and div name the same element. The parser still needs an opening and a
// closing tag to agree in case.
bool is(const char* value, const char* word) { return strcasecmp(value, word) == 0; }

bool isAny(const char* value, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (is(value, word))
            return true;
    return false;
}

// Runs `fetch` with the resource manager's current group set to `group`.
template <typename Fetch>
auto inGroup(unsigned char group, Fetch fetch) {
    // The group is a setting shared by all loads, so the previous one is put back after the fetch.
    // Without a manager the fetch still runs and receives null, which a callback that uses the
    // pointer has to check.
    ResourceManager* manager = ResourceManager::GetInstance();
    const unsigned char previous = manager ? manager->GetCurrentGroup() : 0;
    if (manager)
        manager->SetCurrentGroup(group);
    auto result = fetch(manager);
    if (manager)
        manager->SetCurrentGroup(previous);
    return result;
}

// Builds the subtree in document order, which is what makes the indices rise from left to right.
// Empty text, refused elements and other XML node types give null, and AppendNode ignores null, so
// callers need no check of their own.
text::Node* build(const pugi::xml_node& node, unsigned& index, int depth) {
    text::Node* out = nullptr;
    switch (node.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata: {
        // Entities are already decoded here, so "a&amp;b" has length 3 and advances the index by
        // 3.
        const char* value = node.value();
        const size_t length = std::strlen(value);
        return length ? new text::TextNode(value, (unsigned)length, TEXT_MODE_RICH, index) : nullptr;
    }
    case pugi::node_element: {
        // The wrapping root element has depth 0, so elements at depths 0 to 63 are built. Text is
        // not checked, because it cannot nest any further.
        if (depth >= kMaxDepth) {
            IwTraceChannel("TEXT", "markup nested deeper than %d elements; the rest is dropped", kMaxDepth);
            return nullptr;
        }
        const char* name = node.name();
        if (isAny(name, {"div", "font"}))
            out = new text::DivNode(node);
        else if (is(name, "br"))
            out = new text::BrNode();
        else if (is(name, "img"))
            out = new text::ImgNode(node, index);
        else if (is(name, "n"))
            out = new text::NbspNode();
        else if (node.first_child())
            out = new text::Node();
        else
            return nullptr;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            out->AppendNode(build(child, index, depth + 1));
        return out;
    }
    default: return nullptr;
    }
}

// Maps 0..255 to 0..1, the range the outline colour is kept in.
float channel(const CIwColour& c, int i) { return (float)(i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a) / 255.0f; }

} // namespace

// Collects hex digits into one number, then reorders the bytes so that red ends up lowest.
// "ff8000" is read as 0xFF8000 and returned as 0xFF0080FF.
uint32_t Hex2color(const char* value) {
    if (!value || std::strlen(value) < 6)
        return 0xFFFFFFFFu;
    uint32_t number = 0;
    for (const char* c = value; *c; ++c) {
        const char ch = *c;
        int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                                       : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                                                : -1;
        if (digit < 0)
            break;
        number = (number << 4) | (uint32_t)digit;
    }
    uint32_t r, g, b, a;
    // Only a length of exactly six implies full opacity. Otherwise the top byte is the alpha:
    // "80ff8000" gives alpha 0x80, red 0xFF, green 0x80 and blue 0. With more than eight digits
    // the leading ones are shifted out and the last eight count.
    if (std::strlen(value) == 6) {
        a = 255;
        r = (number >> 16) & 0xFF;
        g = (number >> 8) & 0xFF;
        b = number & 0xFF;
    } else {
        a = number >> 24;
        r = (number >> 16) & 0xFF;
        g = (number >> 8) & 0xFF;
        b = number & 0xFF;
    }
    return r | (g << 8) | (b << 16) | (a << 24);
}

CIwColour Hex2Colour(const char* value) {
    const uint32_t c = Hex2color(value);
    return CIwColour(uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24));
}

// The number ends at the first character that is not a digit, so "50%" gives 50 with percent set,
// and text without a leading number gives 0. The clamp matters where long is wider than int, since
// a plain cast could change the sign of a huge value.
int attrToInt(const char* value, bool& percent) {
    percent = false;
    if (!value)
        return 0;
    const size_t length = std::strlen(value);
    percent = length > 0 && value[length - 1] == '%';
    const long number = std::strtol(value, nullptr, 10);
    return (int)std::clamp<long>(number, INT_MIN, INT_MAX);
}

namespace text {

bool IsRomDataPath(const char* path) {
    // The form of the path is checked before it is joined to a drive, so a refused path never
    // reaches the file system.
    if (!MediaPath::IsSafe(path, false))
        return false;
    return File::fileExists((String("rom://") + path).c_str()) || File::fileExists((String("rom://sd/") + path).c_str());
}

Node* createTextNodeOrNull(const pugi::xml_node& node, unsigned& index) { return build(node, index, 0); }

HTMLDocumentNode::HTMLDocumentNode(const String& text, bool& ok, unsigned& index) {
    ok = false;
    const size_t length = (size_t)text.getLength();
    // Three bytes for the opening tag, four for the closing tag and one for the terminator: "abc"
    // needs 11. The parser gets size - 1, here 10, because the terminator is not part of the
    // markup. The wrapper gives the parser the single root element it requires, even when the text
    // is plain words.
    const size_t size = length + 8;
    buffer.reset(new char[size]);
    std::memcpy(buffer.get(), "<r>", 3);
    std::memcpy(buffer.get() + 3, text.c_str(), length);
    std::memcpy(buffer.get() + 3 + length, "</r>", 5);
    document = std::make_unique<pugi::xml_document>();
    // The parser works inside the buffer and the document keeps pointing into it, so the buffer
    // must outlive the document. Members are destroyed in reverse order of declaration, and the
    // header declares buffer first for that reason to hold.
    const pugi::xml_parse_result result =
        document->load_buffer_inplace(buffer.get(), size - 1, pugi::parse_default, pugi::encoding_utf8);
    // On a parse error ok stays false, no child is added and index is unchanged.
    if (!result)
        return;
    // Empty text parses to a root element without children, for which no node is made, so this
    // tree stays childless while ok still becomes true.
    AppendNode(createTextNodeOrNull(document->first_child(), index));
    ok = true;
}

// Defined here because the header only declares xml_document, and the unique_ptr needs the
// complete type to delete it.
HTMLDocumentNode::~HTMLDocumentNode() = default;

DivNode::DivNode(const pugi::xml_node& element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const char* name = attribute.name();
        const char* value = attribute.value();
        if (isAny(name, {"c", "color"})) {
            color = Hex2Colour(value);
            hasColor = true;
        } else if (isAny(name, {"f", "font"})) {
            // An outline font is a name; a bitmap font is a file of the read-only data.
            if (value[0] != '#' && !IsRomDataPath(value)) {
                IwTraceChannel("TEXT", "font refused, not a file of the read-only data: %s", value);
                // font stays null, so the run keeps the font of its surroundings.
                continue;
            }
            font = inGroup(RG_FONTS, [value](ResourceManager*) { return ResourceManager::GetFont(value); });
        } else if (isAny(name, {"oc", "outlinecolor"})) {
            const CIwColour c = Hex2Colour(value);
            for (int i = 0; i < 4; ++i)
                outlineColor[i] = channel(c, i);
            outlineColorSet = true;
        } else {
            // The row number is the index into sdfParams and paramSet, so "ow" sets entry 2. The
            // rows must keep the order in which SetDistanceField reads the parameters.
            static const std::initializer_list<const char*> params[4] = {
                {"w", "weight"}, {"co", "contrast"}, {"ow", "outlinewidth"}, {"oco", "outlinecontrast"}};
            for (int i = 0; i < 4; ++i) {
                if (isAny(name, params[i])) {
                    sdfParams[i] = (float)std::atof(value);
                    paramSet[i] = true;
                }
            }
        }
    }
}

// Runs before the children are laid out, so they are measured with this run's font; Node::Resize
// restores the old font afterwards. Settings missing from the markup are refilled from the aligner
// at every layout, which is why separate flags, and not the values, record what the markup gave.
// displaySize is stored because Draw has no aligner to ask.
void DivNode::_Resize(Aligner& aligner) {
    if (font)
        aligner.font = font;
    if (!outlineColorSet)
        std::copy(aligner.outlineColor, aligner.outlineColor + 4, outlineColor);
    for (int i = 0; i < 4; ++i)
        if (!paramSet[i])
            sdfParams[i] = aligner.sdfParams[i];
    displaySize = aligner.style.displaySize;
}

void DivNode::Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) {
    RenderState& state = renderer->currentState;
    const RenderState saved = state;
    if (hasColor) {
        // The run's colour replaces the box's and any enclosing run's.
        state.SetColor(colour, true);
        state.SetColorBlend(color, true);
    }
    // Only a run with its own distance-field font sets these parameters. Any other run draws with
    // the shading state already in force.
    if (font && font->IsSDF())
        SetDistanceField(state, outlineColor, sdfParams, (float)displaySize);
    DrawChildren(renderer, colour, limit);
    state = saved;
}

ImgNode::ImgNode(const pugi::xml_node& element, unsigned& index) {
    // The last two entries are the width and height of the texture area, so 1 spans the whole
    // picture.
    glyph.texRect[2] = glyph.texRect[3] = 1.0f;
    // Counted even if the picture is refused or fails to load, so later indices do not depend on
    // which files exist.
    symbol.index = index++;
    for (pugi::xml_attribute attribute : element.attributes()) {
        const char* name = attribute.name();
        const char* value = attribute.value();
        bool percent = false;
        if (isAny(name, {"s", "src", "source"})) {
            if (!IsRomDataPath(value)) {
                IwTraceChannel("TEXT", "picture refused, not a file of the read-only data: %s", value);
                continue;
            }
            glyph.texture = inGroup(RG_DEFAULT, [value](ResourceManager* manager) {
                return manager ? manager->GetTexture(value, true) : nullptr;
            });
        } else if (isAny(name, {"v", "valign"})) {
            if (isAny(value, {"l", "line", "base", "baseline"}))
                valign = BASELINE;
            else if (isAny(value, {"b", "bottom"}))
                valign = BOTTOM;
            else if (isAny(value, {"m", "middle"}))
                valign = MIDDLE;
            else if (isAny(value, {"t", "top"}))
                valign = TOP;
        } else if (isAny(name, {"c", "color"})) {
            if (isAny(value, {"i", "inherit"})) {
                colorMode = COLOR_INHERIT;
            } else if (isAny(value, {"d", "default"})) {
                colorMode = COLOR_DEFAULT;
            } else {
                colorMode = COLOR_OWN;
                ownColor = Hex2Colour(value);
            }
        } else if (isAny(name, {"h", "height"})) {
            height = isAny(value, {"f", "fit"}) ? -1 : attrToInt(value, percent);
        } else if (isAny(name, {"pl", "paddingl", "paddingleft"})) {
            // Parsed in a statement of its own because the call sets percent, which then selects
            // the field. If both kinds are given, _Resize prefers a percentage other than 0.
            const int v = attrToInt(value, percent);
            (percent ? paddingLeftPercent : paddingLeft) = v;
        } else if (isAny(name, {"pr", "paddingr", "paddingright"})) {
            const int v = attrToInt(value, percent);
            (percent ? paddingRightPercent : paddingRight) = v;
        }
    }
    // Points into this same node, so the node must not be copied or moved in memory.
    if (glyph.texture)
        symbol.glyph = &glyph;
}

// Sizes the picture in font units and places it like a character; without a texture it takes no
// room. A 64 by 32 picture fitted to a baseline distance of 24 becomes 48 by 24. Padding
// percentages refer to that scaled width, so 25% on the left adds 12 and the advance is 60.
void ImgNode::_Resize(Aligner& aligner) {
    if (!glyph.texture)
        return;
    const int ownWidth = glyph.texture->getVirtualWidth(), ownHeight = glyph.texture->getVirtualHeight();
    int width = ownWidth, h = ownHeight;
    if (height != 0) {
        h = height == -1 ? (aligner.font ? aligner.font->GetBaselineDistance() : 0) : height;
        width = ownHeight > 0 ? (int)((float)h / (float)ownHeight * (float)ownWidth) : 0;
    }
    const int left = paddingLeftPercent ? (int)((float)paddingLeftPercent / 100.0f * (float)width) : paddingLeft;
    const int right = paddingRightPercent ? (int)((float)paddingRightPercent / 100.0f * (float)width) : paddingRight;
    glyph.width = (int16_t)width;
    glyph.height = (int16_t)h;
    glyph.yOffset = (int16_t)-h;
    glyph.xOffset = (int16_t)left;
    glyph.xAdvance = (int16_t)(width + left + right);
    symbol.glyph = &glyph;
    symbol.codePoint = 0;
    aligner.PutSymbol(symbol);
}

// Moves the picture from its place on the baseline to the requested alignment, then converts to
// box units. With a baseline distance of 24, a line height of 30 and a height of 10, bottom moves
// it down 6, middle up 7 and top up 14. NONE and BASELINE leave it alone. The box font is used, so
// a run in another font does not change the result.
void ImgNode::_FinalPass(Aligner& aligner) {
    if (!glyph.texture)
        return;
    FontSimple* font = aligner.boxFont.get();
    int y = symbol.y + (int)aligner.textTop;
    if (font) {
        const int baseline = font->GetBaselineDistance();
        if (valign == BOTTOM)
            y += font->GetLineHeight() - baseline;
        else if (valign == MIDDLE)
            y -= (int)((float)(baseline - glyph.height) * 0.5f);
        else if (valign == TOP)
            y += glyph.height - baseline;
        // An ordinary picture holds colours and not distances, so Draw has to switch the shading
        // off for it when the box font uses it.
        if (font->IsSDF())
            glyph.withoutDistanceField = 1;
    }
    symbol.y = (int16_t)y;
    const float s = aligner.GetScaleFactor();
    symbol.rect[0] = mlt(symbol.x, s);
    symbol.rect[1] = mlt(symbol.y, s);
    symbol.rect[2] = mlt(glyph.width, s);
    symbol.rect[3] = mlt(glyph.height, s);
}

void ImgNode::Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) {
    if (glyph.texture && symbol.index < limit) {
        RenderState& state = renderer->currentState;
        CIwColour base = colorMode == COLOR_OWN       ? ownColor
                         : colorMode == COLOR_INHERIT ? state.GetColor(true)
                                                      : CIwColour(255, 255, 255, 255);
        // Multiplies the two colours channel by channel in int, so the product cannot overflow a
        // byte: 200 tinted by 128 gives 100.
        base = CIwColour(uint8_t(base.r * colour.r / 255), uint8_t(base.g * colour.g / 255),
                         uint8_t(base.b * colour.b / 255), uint8_t(base.a * colour.a / 255));
        // The whole state is copied and put back, so the picture's texture, colour and shading do
        // not leak into the text that follows.
        const RenderState saved = state;
        if (glyph.withoutDistanceField)
            state.sdfEnabled = false;
        state.SetTexture(glyph.texture.get(), nullptr);
        state.SetColor(base, true);
        DrawSymbolQuad(renderer, symbol);
        state = saved;
    }
    DrawChildren(renderer, colour, limit);
}

// Takes the glyph, and so the width, of an ordinary space but keeps code point 0xA0, which
// IsCollapsibleWhitespace does not count as a space. Without a font or a space glyph nothing is
// placed.
void NbspNode::_Resize(Aligner& aligner) {
    symbol.codePoint = 0xA0;
    symbol.glyph = aligner.font ? aligner.font->GetGlyph(0x20) : nullptr;
    if (symbol.glyph)
        aligner.PutSymbol(symbol);
}

void BrNode::_Resize(Aligner& aligner) { aligner.NextLine(); }

} // namespace text
} // namespace Brask
