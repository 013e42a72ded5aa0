#pragma once
// Rich text: a small XML markup of coloured and re-fonted runs ("div" or
// "font"), line breaks ("br"), non-breaking spaces ("n") and inline
// pictures ("img") that flow with the text like glyphs, for example
//     Culture <div color='ff8000'>+3</div> <img src='Cards/img/culture.png' h='f'/>
// Text from outside (player names, chat) must be escaped before it goes
// into markup: String::escapeHTML.
#include "BraskTextNode.h"

#include <cstdint>
#include <memory>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Brask {
namespace text {

// The root of a rich text; owns the parsed document.
class HTMLDocumentNode : public Node {
public:
    // `ok` tells whether the text parsed; `index` counts the text's bytes
    // after markup removal plus one per picture.
    HTMLDocumentNode(const String& text, bool& ok, unsigned& index);
    ~HTMLDocumentNode() override;

private:
    std::unique_ptr<char[]> buffer;
    std::unique_ptr<pugi::xml_document> document;
};

// A "div" or "font" run: colour, font and distance-field outline settings.
class DivNode : public Node {
public:
    explicit DivNode(const pugi::xml_node& element);
    void Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) override;
    void _Resize(Aligner& aligner) override;

    CIwColour color{255, 255, 255, 255};
    Ptr<FontSimple> font;
    bool hasColor = false;
    float outlineColor[4] = {0, 0, 0, 0};
    float sdfParams[4] = {0.5f, 0.5f, 0.0f, 0.5f}; // weight, contrast, outline width, outline contrast
    bool outlineColorSet = false;
    bool paramSet[4] = {false, false, false, false};
    int32_t displaySize = 32;
};

// An inline picture placed like a glyph.
class ImgNode : public Node {
public:
    enum VAlign : int32_t { NONE = 0, BASELINE = 1, TOP = 2, MIDDLE = 3, BOTTOM = 4 };
    enum ColorMode : int32_t { COLOR_DEFAULT = 0, COLOR_INHERIT = 1, COLOR_OWN = 2 };

    ImgNode(const pugi::xml_node& element, unsigned& index);
    void Draw(Renderer* renderer, const CIwColour& colour, unsigned limit) override;
    void _Resize(Aligner& aligner) override;
    void _FinalPass(Aligner& aligner) override;

    Glyph glyph;
    Symbol symbol;
    int32_t valign = NONE;
    int32_t colorMode = COLOR_DEFAULT;
    CIwColour ownColor{255, 255, 255, 255};
    int32_t height = 0; // 0 the picture's own, -1 fit to the line, else font units
    int32_t paddingLeft = 0, paddingRight = 0;
    int32_t paddingLeftPercent = 0, paddingRightPercent = 0;
};

// A space that neither collapses nor breaks.
class NbspNode : public Node {
public:
    void _Resize(Aligner& aligner) override;
    Symbol symbol;
};

class BrNode : public Node {
public:
    void _Resize(Aligner& aligner) override;
};

// The node of one XML node with its children, or null.
Node* createTextNodeOrNull(const pugi::xml_node& node, unsigned& index);

// Whether a picture or font path of markup names a file of the read-only data: a
// relative path without a drive or a way up that exists under rom://. Markup
// may come from data and from outside; a path from there never leaves its
// drive, so any other picture or bitmap-font path is refused.
bool IsRomDataPath(const char* path);

} // namespace text

// "RRGGBB" (opaque) or "AARRGGBB", as bytes red, green, blue, alpha in
// memory order; shorter than six characters gives white opaque.
uint32_t Hex2color(const char* value);
CIwColour Hex2Colour(const char* value);
// The leading decimal integer; `percent` tells whether the text ends in "%".
int attrToInt(const char* value, bool& percent);

} // namespace Brask
