/*
 * Keeps a token's colour number and its component tint in step, and draws its texture through the
 * component's own drawing routine.
 */
#include "QORToken.h"

namespace QOR {

const char* const Token::CLASS_NAME = "Token";

namespace {

// Indexed by TokenColor, so the rows must follow the enum's order: BLUE is 3 and takes the fourth
// row, {24, 116, 205, 255}.
const CIwColour kTokenTints[Token::OTHER_COLOR] = {
    {255, 255, 255, 255}, {255, 255, 0, 255},  {102, 205, 0, 255}, {24, 116, 205, 255},
    {75, 0, 130, 255},    {205, 0, 0, 255},    {232, 161, 176, 255}, {255, 127, 0, 255},
    {139, 90, 43, 255},   {127, 127, 127, 255}, {0, 0, 0, 255},
};

} // namespace

// ---- Token ----

Token::Token() : Token(BLUE) {}

Token::Token(Brask::Texture* value) : texture(value), tokenColor(WHITE) { SetSize(50, 50); }

Token::Token(TokenColor color) {
    SetSize(50, 50);
    SetTokenColor(color);
}

Token::~Token() = default;

bool Token::Is(const char* className) const { return className == CLASS_NAME || Component::Is(className); }

void Token::SetTokenColor(TokenColor color) {
    // OTHER_COLOR itself fails this test, so it can be set without reading past the table.
    if (color < WHITE || color >= OTHER_COLOR) {
        tokenColor = OTHER_COLOR;
        return;
    }
    tokenColor = color;
    SetColor(kTokenTints[color]);
}

void Token::DrawContent(DrawParams params) {
    if (params.renderer)
        DrawComponentTexture(params.renderer, texture.get(), params.color, params.highlight);
}

} // namespace QOR
