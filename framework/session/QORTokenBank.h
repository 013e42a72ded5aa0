#pragma once
// An area holding a pile of tokens that it creates, takes, puts back and
// deletes, laid out in a grid that fits its inner size or scattered around
// its centre; an endless bank makes a new token whenever one is taken while
// it is empty. Moving a token between banks is taking it from one and
// putting it into the other.
//
// The scatter draws from the running game's second generator: it is only
// presentation and must never disturb the dealing sequence.
#include "QORArea.h"
#include "QORToken.h"

#include <vector>

namespace QOR {

class TokenBank : public Area {
public:
    static const char* const CLASS_NAME; // "TokenBank"

    TokenBank();
    explicit TokenBank(Token::TokenColor color);
    explicit TokenBank(Brask::Texture* texture);
    ~TokenBank() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void SetBasicVariables() { tokenWidth = tokenHeight = 55; }
    void SetBasicVariables(float width, float height, bool flag) {
        tokenWidth = width;
        tokenHeight = height;
        basicFlag = flag;
    }
    void SetPadding(float top, float left, float bottom, float right);
    // For tokens created from now on.
    void SetTokenTexture(Brask::Texture* value) { tokenTexture = value; }
    void SetTokenColor(Token::TokenColor value) { tokenColor = value; }
    Token::TokenColor GetTokenColor() const { return tokenColor; }
    void SetInfinite(bool value) { infinite = value; }
    bool IsInfinite() const { return infinite; }
    void SetArranged(bool value) { arranged = value; }
    bool IsArranged() const { return arranged; }
    void SetSingleLine(bool value) { singleLine = value; }
    bool IsSingleLine() const { return singleLine; }
    void SetBankSize(float width, float height);

    int GetTokenCount() const { return tokenCount; }
    bool IsEmpty() const { return tokenCount == 0; }
    // Created in all, less those in the bank.
    int GetTakenTokens() const { return createdTotal - tokenCount; }
    int GetRows() const { return rows; }
    int GetColumns() const { return columns; }
    float GetInnerWidth() const { return GetWidth() - paddingLeft - paddingRight; }
    float GetInnerHeight() const { return GetHeight() - paddingTop - paddingBottom; }

    void CreateTokens(int n);
    void DeleteTokens(int n);
    // The top token, re-laid when arranged; null from an empty finite bank.
    Brask::Ptr<Token> TakeToken();
    Brask::Ptr<Token> TakeLastTokenNoRecountPosition();
    void PutToken(Brask::Ptr<Token> token);
    void PutTokenNoRecountPosition(Brask::Ptr<Token> token);
    void PutTokenToIndex(Brask::Ptr<Token> token, int index, bool relay);
    void RemoveToken(Brask::Ptr<Token> token, bool relay);
    // Every child of the bank goes, tokens or not.
    void RemoveAllTokens();

    Brask::Ptr<Token> GetLastToken() const { return tokens.empty() ? nullptr : tokens.back(); }
    Brask::Ptr<Token> GetToken(int index) const;
    int GetIndexOfToken(const Brask::Ptr<Token>& token) const;
    const std::vector<Brask::Ptr<Token>>& GetTokens() const { return tokens; }

    virtual void RecountPositions();
    void RecountPositionsRandom();

protected:
    void RelayWhenArranged() {
        if (arranged)
            RecountPositions();
    }

    Brask::Ptr<Brask::Texture> tokenTexture;
    int32_t tokenCount = 0;
    std::vector<Brask::Ptr<Token>> tokens;
    float tokenWidth = 55, tokenHeight = 55;
    Token::TokenColor tokenColor = Token::BLUE;
    float paddingTop = 0, paddingLeft = 0, paddingBottom = 0, paddingRight = 0;
    int32_t rows = 0, columns = 0;
    bool arranged = true;
    bool infinite = false;
    int32_t createdTotal = 0;
    bool singleLine = false;
    bool basicFlag = false;
};

} // namespace QOR
