#pragma once
// The game's text label: a bitmap-font label in the game's font whose size
// step, colour, alignment and wrapping come from a small set of named
// styles, the game's typographic vocabulary. Its text is always markup.
#include "QORBMLabel.h"

namespace VURN {

class Label : public QOR::BMLabel {
public:
    static const char* const CLASS_NAME; // "Label" (not the framework label's name)

    enum Style : int32_t {
        STYLE_NICE = 0,          // headings between two ornaments
        STYLE_NOTE = 1,          // the default
        STYLE_BASIC = 2,         // dialog texts
        STYLE_BASIC_SMALLER = 3, // result lines
        STYLE_CARD_TEXT = 4,     // rules text on cards
        STYLE_CARD_TITLE = 5,    // card titles
        STYLE_DIALOG_TITLE = 6,
        STYLE_LIGHT_TEXT = 7,    // light text on dark panels
        STYLE_SMALL_NOTE = 8,    // small notes on cards
        STYLE_AVATAR_NAME = 9,
        STYLE_WHITE = 10,
        STYLE_AI_TITLE = 11,     // a computer opponent's description
        STYLE_AI_TEXT = 12,
        STYLE_AI_NOTE = 13,
        STYLE_RESULT_HIGHLIGHT = 14, // challenge results
        STYLE_RESULT_EXPLANATION = 15,
    };

    // 800 x 50 at (0, 0) in the note style, empty.
    Label();
    Label(const char* text, float x, float y, Style style, float width, float height);
    ~Label() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Applies only what the style's row names: switching styles keeps the
    // earlier style's pivot, wrapping and autoresizing where the new one
    // leaves them alone. The text is not treated again.
    void SetStyle(Style value);
    Style GetStyle() const { return style; }

    // Null is empty. Treated by the current style (ornaments for "nice",
    // no wrapping before inline pictures in card texts), then set as markup.
    void SetText(const char* text) override;
    using QOR::BMLabel::SetText;

private:
    Style style = STYLE_NOTE;
};

} // namespace VURN
