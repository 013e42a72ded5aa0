#pragma once
// The text box every label and text area holds: the text, its mode, font
// and style, and the laid-out size. Setters only mark the box dirty; the
// tree is rebuilt and laid out on the next draw or size query.
#include "BraskTextNode.h"
#include "BraskTextStyle.h"
#include "BraskString.h"

#include <glm/glm.hpp>

namespace Brask {

class Renderer;

class TextBase : public RefCount {
public:
    TextBase() = default;
    ~TextBase() override = default;

    virtual void Draw(Renderer* renderer) = 0;
    // Byte index of the text nearest a point relative to the box position.
    virtual int GetCursorIndexByCoordinates(float x, float y) = 0;
    // The caret's top-left corner for a byte index, and the line height.
    virtual void GetCursorCoordinatesByIndex(int index, float& x, float& y, float& lineHeight) = 0;
    // Rebuilds and lays out what is dirty; the root, or null without a font.
    virtual text::Node* RebuildIfNecessary() = 0;

    void SetText(const String& text, TextMode mode);
    void SetText(String&& text, TextMode mode);
    void SetTextMode(TextMode mode);
    void SetFont(Ptr<FontSimple> font);
    void SetSize(float w, float h);
    void SetHAlign(int align);
    void SetVAlign(int align);
    void SetMultiline(int mode);
    void SetLinesOffset(int offset);
    void SetLineSpacing(float spacing);
    // The size the text appears at; 0 is the font's own size.
    void SetFontSize2Scale(int size);
    void SetKerning(int kerning);
    void SetPosAndSize(float x, float y, float w, float h);
    void SetPosition(float x, float y);
    void SetColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    // 0xAABBGGRR: the bytes in memory order red, green, blue, alpha.
    void SetColor(unsigned int colour);
    void SetSDF(const glm::vec4& outlineColour, float weight, float contrast, float outlineWidth,
                float outlineContrast);
    // Alignments of 0 in the style keep the box's own.
    void SetStyle(const TextStyle& style);

    float GetTextX();
    float GetTextY();
    float GetTextWidth();
    float GetTextHeight();
    int GetLinesCount();
    unsigned GetRenderableGlyphs();

    const String& GetText() const { return text; }
    TextMode GetTextMode() const { return mode; }
    FontSimple* GetFont() const { return font.get(); }
    const TextStyleBlock& GetStyleBlock() const { return style; }
    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    bool IsTextDirty() const { return textDirty; }
    bool IsLayoutDirty() const { return layoutDirty; }
    unsigned GetVisibleLimit() const { return visibleLimit; }

protected:
    String text;
    TextMode mode = TEXT_MODE_PLAIN;
    Ptr<FontSimple> font;
    TextStyleBlock style;
    float outlineColor[4] = {0, 0, 0, 0};
    float sdfParams[4] = {0.5f, 0.5f, 0.0f, 0.5f};
    bool textDirty = true;
    bool layoutDirty = true;
    float textRect[4] = {0, 0, 0, 0}; // left, top, width, height in box units
    float x = 0, y = 0, width = 0, height = 0;
    unsigned renderableCount = 0;
    unsigned visibleLimit = ~0u;
    int linesCount = -1;
    Ptr<text::Node> root;
};

} // namespace Brask
