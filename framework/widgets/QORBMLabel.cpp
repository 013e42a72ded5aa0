/*
 * Draws one engine text object inside an area and holds its font size to two rules: a minimal
 * physical line height and a fit into the rectangle. Setters such as SetText and SetSize hand the
 * value to the text object and then run CheckMinimalRealHeight, which grows the size where the
 * first rule is on and ends with the fit where autoresizing is on. Sizes found by growing go into
 * one table shared by the labels. The table exists between Init and Terminate; without it the
 * minimal height is not enforced.
 */
#include "QORBMLabel.h"

#include "BraskBaseGame.h"
#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"

#include <glm/vec4.hpp>

namespace QOR {

namespace {
// An array of its own: a plain literal may share its address with the
// game's label's equal name when the linker merges equal strings, and that
// label's casts would then take any bitmap-font label for one of theirs.
const char kLabelIdentity[] = "Label";
} // namespace

const char* const Label::CLASS_NAME = kLabelIdentity;
const char* const BMLabel::CLASS_NAME = "BMLabel";

namespace {

// Font name -> minimal real height -> the size step that reached it.
using SizeTable = std::map<Brask::String, std::map<float, int>>;
// Null before Init and after Terminate, so each reader tests it first.
SizeTable* minimalRealHeightToFontSize2ScaleSaver = nullptr;

Brask::String TextOf(const char* text) { return Brask::String(text ? text : ""); }
Brask::TextMode ModeOf(bool rich) { return rich ? Brask::TEXT_MODE_RICH : Brask::TEXT_MODE_PLAIN; }

} // namespace

// A second call keeps the table and the sizes already found in it.
void BMLabel::Init() {
    if (!minimalRealHeightToFontSize2ScaleSaver)
        minimalRealHeightToFontSize2ScaleSaver = new SizeTable();
}

void BMLabel::Terminate() {
    delete minimalRealHeightToFontSize2ScaleSaver;
    // Cleared so that a label still alive after this skips the minimal-height rule instead of
    // reading freed memory, and so that Init can build a new table.
    minimalRealHeightToFontSize2ScaleSaver = nullptr;
}

int BMLabel::GetStoredMinimalHeightSize(const Brask::String& fontName, float minimalHeight) {
    if (!minimalRealHeightToFontSize2ScaleSaver)
        return -1;
    auto font = minimalRealHeightToFontSize2ScaleSaver->find(fontName);
    if (font == minimalRealHeightToFontSize2ScaleSaver->end())
        return -1;
    // The key is the exact float a label had as its minimalRealHeight; a value that differs in the
    // last bit is another entry.
    auto entry = font->second.find(minimalHeight);
    return entry == font->second.end() ? -1 : entry->second;
}

// Has to come first in every constructor, because the setters called after it go straight through
// the text pointer.
void BMLabel::InitText() {
    text = new Brask::TextSimple();
    text->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    text->SetColor(255, 255, 255, 255);
}

BMLabel::BMLabel() { InitText(); }

BMLabel::BMLabel(Brask::Ptr<Brask::FontSimple> font, const char* value, bool richText) {
    InitText();
    SetFont(font);
    SetText(TextOf(value), ModeOf(richText));
}

BMLabel::BMLabel(const char* fontName, const char* value, bool richText) {
    InitText();
    SetFont(fontName);
    SetText(TextOf(value), ModeOf(richText));
}

BMLabel::BMLabel(float x, float y, float width, float height, const char* value, bool richText) {
    InitText();
    SetPosition(x, y);
    SetSize(width, height);
    SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    SetText(TextOf(value), ModeOf(richText));
}

BMLabel::BMLabel(Brask::Ptr<Brask::FontSimple> font, float x, float y, float width, float height,
                 const char* value, bool richText) {
    InitText();
    SetFont(font);
    SetPosition(x, y);
    SetSize(width, height);
    SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    SetText(TextOf(value), ModeOf(richText));
}

BMLabel::BMLabel(const char* fontName, float x, float y, float width, float height, const char* value,
                 bool richText) {
    InitText();
    SetFont(fontName);
    SetPosition(x, y);
    SetSize(width, height);
    SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    SetText(TextOf(value), ModeOf(richText));
}

// Compares addresses, not characters: a caller has to pass the CLASS_NAME constant itself, as an
// equal string stored elsewhere does not match.
bool Label::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

bool BMLabel::Is(const char* className) const { return className == CLASS_NAME || Label::Is(className); }

// Passes plain mode even for a label that was built with rich text; the overloads below take the
// mode from the caller.
void BMLabel::SetText(const char* value) { SetText(TextOf(value), Brask::TEXT_MODE_PLAIN); }

void BMLabel::SetText(const Brask::String& value, Brask::TextMode mode) {
    text->SetText(value, mode);
    CheckMinimalRealHeight();
}

void BMLabel::SetText(Brask::String&& value, Brask::TextMode mode) {
    text->SetText(std::move(value), mode);
    CheckMinimalRealHeight();
}

void BMLabel::SetFont(Brask::Ptr<Brask::FontSimple> font) {
    text->SetFont(font);
    CheckMinimalRealHeight();
}

void BMLabel::SetFont(const char* name) {
    // An empty name is no font file: the lookup is not asked (it would only
    // report a missing font).
    Brask::FontSimple* font = name && *name ? Brask::ResourceManager::GetFont(name) : nullptr;
    text->SetFont(Brask::Ptr<Brask::FontSimple>(font));
}

void BMLabel::SetFontSize2Scale(int size) {
    if (size < 0)
        size = 0;
    text->SetFontSize2Scale(size);
    // Recorded before the check, since the fit reads it. It keeps the requested size even when the
    // check then moves the text to another one, and a value of 0 counts as no explicit size there.
    explicitFontSize = size;
    CheckMinimalRealHeight();
}

// Scales the font's own size by the ratio of the wanted height to the height of the glyph "0".
// With a font of size 32 whose "0" is 24 high, a height of 48 gives 48 / 24 * 32 = 64. Without a
// usable "0" the height itself, truncated, becomes the size.
void BMLabel::SetFontScaleToHeight(float height) {
    Brask::FontSimple* font = GetFont();
    if (!font)
        return;
    if (height < 0)
        height = 0;
    const Brask::Glyph* zero = font->GetGlyph('0');
    int size = int(height);
    if (zero && zero->height > 0)
        size = int(height / float(zero->height) * float(font->GetSize()));
    SetFontSize2Scale(size);
}

int BMLabel::GetDefaultFontSize2Scale() const {
    Brask::FontSimple* font = GetFont();
    return font ? font->GetSize() : 0;
}

void BMLabel::SetMultiline(Brask::TextStyle::Multiline mode) {
    text->SetMultiline(mode);
    CheckMinimalRealHeight();
}

void BMLabel::SetLinesOffset(int offset) {
    text->SetLinesOffset(offset);
    CheckMinimalRealHeight();
}

void BMLabel::SetKerning(int kerning) {
    text->SetKerning(kerning);
    CheckMinimalRealHeight();
}

void BMLabel::SetTextAutoresizing(bool on) {
    autoresize = on;
    if (on)
        ResizeTextToFitBMLabel();
}

// The colour bytes become fractions, 255 turning into 1.0. Set the font first: the flag goes to
// the font the label has at this moment, while the text object takes the parameters with or
// without one.
void BMLabel::SetSDF(uint8_t r, uint8_t g, uint8_t b, uint8_t a, float p1, float p2, float p3, float p4) {
    if (Brask::FontSimple* font = GetFont())
        font->SetSDF(true);
    text->SetSDF(glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f), p1, p2, p3, p4);
}

void BMLabel::SetNoSDF() {
    if (Brask::FontSimple* font = GetFont())
        font->SetSDF(false);
}

void BMLabel::SetPosition(float x, float y) {
    Area::SetPosition(x, y);
    text->SetPosition(x, y);
}

void BMLabel::SetSize(float width, float height) {
    Area::SetSize(width, height);
    text->SetSize(width, height);
    CheckMinimalRealHeight();
}

void BMLabel::RebuildTransform(bool anim, uint32_t stamp) {
    Area::RebuildTransform(anim, stamp);
    // The scale on screen may have changed with the transform, and the physical line height
    // depends on it.
    CheckMinimalRealHeight();
}

// Averages the text height over its lines, then applies the on-screen scale: 60 units in 3 lines
// at scale 2 give 40 virtual units to convert. With no game or virtual screen the result is 0,
// which keeps the growth loop from running.
float BMLabel::RealLineHeight() {
    const int lines = text->GetLinesCount();
    const float lineHeight = text->GetTextHeight() / float(lines > 0 ? lines : 1);
    Brask::BaseGame* game = Brask::GetGame();
    Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    const float scaled = lineHeight * GetWorldScreenScaleY();
    return screen ? screen->ConvertVirtualHeightToInches(scaled) : 0.0f;
}

void BMLabel::CheckMinimalRealHeight() {
    Brask::FontSimple* font = GetFont();
    if (font && minimalRealHeightToFontSize2ScaleSaver && minimalRealHeight > 0) {
        std::map<float, int>& sizes = (*minimalRealHeightToFontSize2ScaleSaver)[font->GetName()];
        float real = RealLineHeight();
        if (real < minimalRealHeight) {
            // A size another label found for this font and height saves the search. It is only a
            // starting point: a label drawn at a smaller scale grows on from there.
            auto stored = sizes.find(minimalRealHeight);
            if (stored != sizes.end())
                text->SetFontSize2Scale(stored->second);
        }
        real = RealLineHeight();
        // Stops when the text has no height, stops growing, or the size runs away.
        while (real < minimalRealHeight && real > 0) {
            const int step = text->GetStyleBlock().displaySize;
            const int next = step + 1;
            if (next > kMaxMinimalHeightSize)
                break;
            text->SetFontSize2Scale(next);
            // Overwritten on each step, so the entry ends as the last size tried.
            sizes[minimalRealHeight] = next;
            const float grown = RealLineHeight();
            // Step 0 is the font's own size, so 0 -> 1 may shrink once.
            if (step > 0 && !(grown > real))
                break;
            real = grown;
        }
    }
    // Runs last, so where both rules apply the rectangle wins and the text may end below the
    // minimal height.
    if (autoresize)
        ResizeTextToFitBMLabel();
}

// Bisects between 1 and the starting size, which is also the ceiling, so a text that already fits
// stays as it is. Starting at 40 with a scale factor of 1, where 22 is the largest size that fits,
// it tries 20, 30, 25, 22, 23 and 22 again, then stops because the next midpoint is 22. A text
// that never fits ends at 1.
void BMLabel::ResizeTextToFitBMLabel() {
    Brask::FontSimple* font = GetFont();
    if (!font || text->GetText().isEmpty())
        return;
    int start = text->GetStyleBlock().displaySize;
    if (explicitFontSize < 1) {
        start = font->GetSize();
        // Through the setter, so the layout is made again at this size: writing the step
        // alone would let a fit on a clean layout measure the text laid out at the earlier
        // fitted size, find that it fits and stop at the own size, and the next relayout
        // (an alignment, a move) would show the text wider than the label.
        text->SetFontSize2Scale(start);
    }
    int current = int(font->GetScaleFactor() * float(start));
    int low = 1;
    int high = current;
    const float width = GetWidth();
    const float height = GetHeight();
    for (;;) {
        const bool fits = text->GetTextHeight() <= height && text->GetTextWidth() <= width;
        int next;
        if (fits) {
            low = current;
            next = int((current + high) * 0.5f);
        } else {
            high = current;
            next = int((current + low) * 0.5f);
        }
        // Truncation pulls the midpoint onto the lower bound once the bounds are neighbours, so
        // this ends the loop.
        if (next == current)
            break;
        text->SetFontSize2Scale(next);
        current = next;
    }
}

void BMLabel::DrawContent(DrawParams params) {
    Area::DrawContent(params);
    Brask::Renderer* renderer = params.renderer;
    if (!renderer)
        return;
    // Uses the animated size, so the text follows a running size animation; the fit is not
    // repeated here.
    text->SetPosAndSize(0, 0, animValues.Get(WIDTH), animValues.Get(HEIGHT));
    Brask::RenderState& state = renderer->currentState;
    const Brask::RenderState saved = state;
    const CIwColour current = state.GetColor(true);
    const CIwColour c = params.color;
    // Multiplies the tint of the enclosing drawing by this label's, channel by channel: 128 with
    // 128 gives 64, and 255 leaves the other value unchanged.
    state.SetColor(CIwColour(uint8_t(current.r * c.r / 255), uint8_t(current.g * c.g / 255),
                             uint8_t(current.b * c.b / 255), uint8_t(current.a * c.a / 255)),
                   true);
    text->Draw(renderer);
    // Puts back the whole state, so neither the tint nor anything the text drawing altered reaches
    // what is drawn next.
    state = saved;
}

} // namespace QOR
