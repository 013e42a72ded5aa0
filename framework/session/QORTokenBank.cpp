/*
 * Keeps a vector of tokens that are also children of the area, the last entry being the top of the
 * pile. Taking and putting change the vector, the child list and tokenCount together, and the
 * three must stay in step. Layout is a separate step that the NoRecountPosition calls leave to the
 * caller, so that several tokens can be moved before one RecountPositions.
 */
#include "QORTokenBank.h"

#include "BraskBaseGame.h"

#include <algorithm>

namespace QOR {

const char* const TokenBank::CLASS_NAME = "TokenBank";

namespace {

// The step between neighbours along one axis of the grid.
float GridStep(int cells, float inner, float token) {
    if (cells < 2)
        return 0;
    // Neighbours touch when there is room and overlap when there is not: with an inner width of
    // 200 and tokens of 55, three cells give 72.5, cut to 55, and five cells give 36.25.
    const float d = (inner - token) / float(cells - 1);
    if (d > token)
        return token;
    return d > 0 ? d : 1.0f;
}

} // namespace

TokenBank::TokenBank() : Area(BgNone) {}

TokenBank::TokenBank(Token::TokenColor color) : Area(BgNone), tokenColor(color) {}

TokenBank::TokenBank(Brask::Texture* texture) : Area(BgNone), tokenTexture(texture) {}

TokenBank::~TokenBank() = default;

bool TokenBank::Is(const char* className) const { return className == CLASS_NAME || Area::Is(className); }

void TokenBank::SetPadding(float top, float left, float bottom, float right) {
    // Moves nothing by itself; the new padding counts from the next layout.
    paddingTop = top;
    paddingLeft = left;
    paddingBottom = bottom;
    paddingRight = right;
}

void TokenBank::SetBankSize(float width, float height) {
    SetSize(width, height);
    RecountPositions();
}

void TokenBank::CreateTokens(int n) {
    if (n <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        Brask::Ptr<Token> token(tokenTexture ? new Token(tokenTexture.get()) : new Token(tokenColor));
        Add(Brask::Ptr<Component>(token.get()));
        tokens.push_back(token);
    }
    tokenCount += n;
    // Grows here and falls nowhere, so deleted and removed tokens go on counting as taken in
    // GetTakenTokens.
    createdTotal += n;
    RecountPositions();
}

void TokenBank::DeleteTokens(int n) {
    for (int i = 0; i < n; ++i) {
        Brask::Ptr<Token> dropped = TakeLastTokenNoRecountPosition();
        RelayWhenArranged();
    }
}

Brask::Ptr<Token> TokenBank::TakeToken() {
    Brask::Ptr<Token> token = TakeLastTokenNoRecountPosition();
    // A scattered bank leaves the remaining tokens where they lie, while PutToken scatters all of
    // them anew.
    RelayWhenArranged();
    return token;
}

Brask::Ptr<Token> TokenBank::TakeLastTokenNoRecountPosition() {
    // An empty endless bank first makes the token it is about to give: tokenCount goes 0, 1, 0 and
    // createdTotal rises by one.
    if (infinite && tokenCount == 0)
        CreateTokens(1);
    if (tokens.empty())
        return nullptr;
    // This reference keeps the token alive once the vector and the parent have let go of it.
    Brask::Ptr<Token> token = tokens.back();
    tokens.pop_back();
    token->RemoveFromParent();
    --tokenCount;
    return token;
}

void TokenBank::PutToken(Brask::Ptr<Token> token) {
    PutTokenNoRecountPosition(std::move(token));
    RecountPositions();
}

void TokenBank::PutTokenNoRecountPosition(Brask::Ptr<Token> token) {
    if (!token)
        return;
    ++tokenCount;
    // Must come before the move below, which empties the pointer.
    Add(Brask::Ptr<Component>(token.get()));
    tokens.push_back(std::move(token));
}

void TokenBank::PutTokenToIndex(Brask::Ptr<Token> token, int index, bool relay) {
    if (!token)
        return;
    ++tokenCount;
    Add(Brask::Ptr<Component>(token.get()));
    // An index out of range goes to the nearer end: with four tokens, -1 becomes 0, the bottom,
    // and 99 becomes 4, the top.
    const int at = std::clamp(index, 0, (int)tokens.size());
    tokens.insert(tokens.begin() + at, std::move(token));
    if (relay)
        RecountPositions();
}

void TokenBank::RemoveToken(Brask::Ptr<Token> token, bool relay) {
    auto found = std::find(tokens.begin(), tokens.end(), token);
    if (!token || found == tokens.end())
        return;
    token->RemoveFromParent();
    tokens.erase(found);
    --tokenCount;
    if (relay)
        RecountPositions();
}

void TokenBank::RemoveAllTokens() {
    RemoveAllChildren();
    tokens.clear();
    tokenCount = 0;
}

Brask::Ptr<Token> TokenBank::GetToken(int index) const {
    return index >= 0 && index < (int)tokens.size() ? tokens[size_t(index)] : nullptr;
}

int TokenBank::GetIndexOfToken(const Brask::Ptr<Token>& token) const {
    auto found = std::find(tokens.begin(), tokens.end(), token);
    return found == tokens.end() ? -1 : int(found - tokens.begin());
}

void TokenBank::RecountPositions() {
    if (tokens.empty())
        return;
    if (!arranged) {
        RecountPositionsRandom();
        return;
    }
    const float innerWidth = GetInnerWidth();
    const float innerHeight = GetInnerHeight();
    if (innerWidth == 0)
        return;
    const int count = (int)tokens.size();
    if (tokenWidth > 0 && tokenHeight > 0) {
        rows = singleLine ? 1 : int(innerHeight / tokenHeight);
        columns = int(innerWidth / tokenWidth);
        // Grows the grid until all tokens fit. Inner size 200 x 100 with tokens of 55 starts at 1
        // row and 3 columns; seven tokens make it 2 by 4. The loop ends only when the product
        // reaches count, so columns is not zero in the modulo below.
        while (rows * columns < count) {
            if (!singleLine)
                ++rows;
            ++columns;
        }
    } else {
        rows = 1;
        columns = std::max(count, 1);
    }
    const float stepX = GridStep(columns, innerWidth, tokenWidth);
    const float stepY = GridStep(rows, innerHeight, tokenHeight);
    for (int k = 0; k < count; ++k)
        tokens[size_t(k)]->SetPosition(paddingLeft + float(k % columns) * stepX,
                                       paddingTop + float(k / columns) * stepY);
}

void TokenBank::RecountPositionsRandom() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game)
        return;
    Brask::Random& random = game->GetRandom2();
    const float innerWidth = GetInnerWidth();
    const float innerHeight = GetInnerHeight();
    for (const Brask::Ptr<Token>& token : tokens) {
        // Averaging two draws per axis favours the middle. Separate variables also fix the order
        // of the draws, which a single expression would leave open.
        const float r1 = random.GetRand(), r2 = random.GetRand(), r3 = random.GetRand(), r4 = random.GetRand();
        token->SetPosition(paddingLeft + tokenWidth / 2 + ((r1 + r2) / 2) * (innerWidth - tokenWidth),
                           paddingTop + tokenHeight / 2 + ((r3 + r4) / 2) * (innerHeight - tokenHeight));
    }
}

} // namespace QOR
