#pragma once
// One game token, drawn from a texture or tinted in one of eleven fixed
// colours.
#include "QORComponent.h"

namespace QOR {

class Token : public Component {
public:
    static const char* const CLASS_NAME; // "Token"

    enum TokenColor : int32_t {
        WHITE = 0, YELLOW, GREEN, BLUE, INDIGO, RED, PINK, ORANGE, BROWN, GREY, BLACK, OTHER_COLOR
    };

    // 50 x 50, blue.
    Token();
    // 50 x 50 with the texture, colour number 0, the tint untouched.
    explicit Token(Brask::Texture* texture);
    explicit Token(TokenColor color);
    ~Token() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Outside 0 to 10 the number becomes 11 and the tint stays.
    void SetTokenColor(TokenColor color);
    TokenColor GetTokenColor() const { return tokenColor; }
    Brask::Texture* GetTexture() const { return texture.get(); }
    // The picture drawn from now on (the size stays).
    void SetTexture(Brask::Texture* value) { texture = value; }
    void LoadBasics() { SetSize(50, 50); }

    void DrawContent(DrawParams params) override;

private:
    Brask::Ptr<Brask::Texture> texture;
    TokenColor tokenColor = BLUE;
};

} // namespace QOR
