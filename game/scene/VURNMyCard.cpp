/*
 * Lays tokens on a card in rows of seven and hands them back last in, first out. The number of
 * tokens already there is the next token's slot, so taking from the end of the list leaves no
 * gaps.
 */
#include "VURNMyCard.h"

#include "QORGame.h"

namespace VURN {

static const char* const kMyCardClassName = "MyCard";

MyCard::~MyCard() {
    yellowTokens.clear();
    blueTokens.clear();
}

const char* MyCard::ClassName() { return kMyCardClassName; }

const char* MyCard::GetQORClassName() const { return kMyCardClassName; }

bool MyCard::Is(const char* className) const { return className == kMyCardClassName || QOR::Card::Is(className); }

// Uses the token unchecked; both Put methods turn null away first.
void MyCard::PlaceToken(QOR::Token* token, int index, float top, float rowStep) {
    constexpr int kPerRow = 7;
    token->SetSize(tokenWidth, tokenHeight);
    token->SetPivot(0.5f, 0.5f);
    // Index 9 is column 2 of row 1: a blue token lies at (110, 245), a yellow one at (110, 195).
    Add(Brask::Ptr<QOR::Component>(token), 50 + 30 * float(index % kPerRow), top + rowStep * float(index / kPerRow));
    token->SetDrawLayer(QOR::Component::LAYER_INHERIT);
    token->SetAnimLayer(QOR::Component::LAYER_INHERIT);
}

void MyCard::PutBlueToken(Brask::Ptr<QOR::Token> token) {
    if (!token)
        return;
    // Placed before the push, while the count is still this token's own index.
    PlaceToken(token.get(), GetBlueTokensCount(), 220, 25);
    blueTokens.push_back(token);
}

void MyCard::PutYellowToken(Brask::Ptr<QOR::Token> token) {
    if (!token)
        return;
    PlaceToken(token.get(), GetYellowTokensCount(), 170, 25);
    yellowTokens.push_back(token);
}

Brask::Ptr<QOR::Token> MyCard::TakeBlueToken() {
    if (blueTokens.empty())
        return nullptr;
    Brask::Ptr<QOR::Token> token = blueTokens.back();
    blueTokens.pop_back();
    return token;
}

Brask::Ptr<QOR::Token> MyCard::TakeYellowToken() {
    if (yellowTokens.empty())
        return nullptr;
    Brask::Ptr<QOR::Token> token = yellowTokens.back();
    yellowTokens.pop_back();
    return token;
}

void MyCard::AppendEffect(Brask::String& text, const Brask::String& effect) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> tips = game ? game->GetStringManager("tooltips") : nullptr;
    text.Append("<div color='555555'>");
    // Without a game or a tooltip table the line still appears, with the effect alone.
    if (tips)
        text.Append(tips->Msg("tooltip_effect"));
    text.Append(" ");
    text.Append(effect);
    text.Append("</div>");
}

} // namespace VURN
