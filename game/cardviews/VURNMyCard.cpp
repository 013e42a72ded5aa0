#include "VURNMyCard.h"

#include "QORGame.h"
#include "VURNButton.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNTokenBanks.h"

#include "QORBMLabel.h"
#include "QORPlayerHand.h"

#include <algorithm>

namespace VURN {

static const char* const kMyCardClassName = "MyCard";

namespace {

constexpr int kCardTokensPerRow = 7;
constexpr float kYellowTop = 170, kBlueTop = 220, kRowStep = 25;
constexpr int kCheckMarkLayer = 3;

void SetTokensAlpha(const MyCard::TokenList& tokens, float a) {
    const float scaled = a * 255.0f;
    const uint8_t alpha = scaled >= 255.0f ? 255 : scaled <= 0.0f ? 0 : uint8_t(scaled);
    for (const auto& token : tokens) {
        CIwColour colour = token->GetColor();
        colour.a = alpha;
        token->SetColor(colour);
    }
}

void SetTokensVisible(const MyCard::TokenList& tokens, bool visible) {
    for (const auto& token : tokens)
        token->SetVisible(visible);
}

void TokensInheritLayer(const MyCard::TokenList& tokens) {
    for (const auto& token : tokens) {
        token->SetDrawLayer(QOR::Component::LAYER_INHERIT);
        token->SetAnimLayer(QOR::Component::LAYER_INHERIT);
    }
}

void BeginTokensAnimation(const MyCard::TokenList& tokens) {
    for (const auto& token : tokens)
        token->BeginAnimation();
}

void CommitTokensAnimation(const MyCard::TokenList& tokens, float seconds, Brask::AnimEaseType ease) {
    for (const auto& token : tokens)
        token->CommitAnimation(seconds, ease);
}

Brask::Ptr<QOR::Token> PopLast(MyCard::TokenList& tokens) {
    if (tokens.empty())
        return nullptr;
    Brask::Ptr<QOR::Token> token = tokens.back();
    tokens.pop_back();
    return token;
}

} // namespace

MyCard::~MyCard() {
    // A check mark left in the scene would outlive the card it marks.
    if (checkMark)
        checkMark->RemoveFromParent();
    checkMark = nullptr;
    idString = Brask::String();
    while (!yellowTokens.empty())
        yellowTokens.pop_back();
    while (!blueTokens.empty())
        blueTokens.pop_back();
}

const char* MyCard::ClassName() { return kMyCardClassName; }

const char* MyCard::GetQORClassName() const { return kMyCardClassName; }

bool MyCard::Is(const char* className) const { return className == kMyCardClassName || QOR::Card::Is(className); }

// ---- tokens -------------------------------------------------------------------

void MyCard::PlaceToken(QOR::Token* token, int index, float top, float rowStep) {
    token->SetSize(tokenWidth, tokenHeight);
    token->SetPivot(0.5f, 0.5f);
    Add(Brask::Ptr<QOR::Component>(token), 50 + 30 * float(index % kCardTokensPerRow),
        top + rowStep * float(index / kCardTokensPerRow));
    token->SetDrawLayer(QOR::Component::LAYER_INHERIT);
    token->SetAnimLayer(QOR::Component::LAYER_INHERIT);
}

void MyCard::PutBlueToken(Brask::Ptr<QOR::Token> token) {
    if (!token)
        return;
    PlaceToken(token.get(), GetBlueTokensCount(), kBlueTop, kRowStep);
    blueTokens.push_back(token);
}

void MyCard::PutYellowToken(Brask::Ptr<QOR::Token> token) {
    if (!token)
        return;
    PlaceToken(token.get(), GetYellowTokensCount(), kYellowTop, kRowStep);
    yellowTokens.push_back(token);
}

Brask::Ptr<QOR::Token> MyCard::TakeBlueToken() { return PopLast(blueTokens); }

Brask::Ptr<QOR::Token> MyCard::TakeYellowToken() { return PopLast(yellowTokens); }

void MyCard::SetBlueTokensVisible(bool visible) { SetTokensVisible(blueTokens, visible); }
void MyCard::SetYellowTokensVisible(bool visible) { SetTokensVisible(yellowTokens, visible); }
void MyCard::SetBlueTokensInheritLayer() { TokensInheritLayer(blueTokens); }
void MyCard::SetYellowTokensInheritLayer() { TokensInheritLayer(yellowTokens); }
void MyCard::SetBlueTokensAlphaF(float a) { SetTokensAlpha(blueTokens, a); }
void MyCard::SetYellowTokensAlphaF(float a) { SetTokensAlpha(yellowTokens, a); }
void MyCard::BeginAnimationBlueTokens() { BeginTokensAnimation(blueTokens); }
void MyCard::BeginAnimationYellowTokens() { BeginTokensAnimation(yellowTokens); }

void MyCard::CommitAnimationBlueTokens(float seconds, Brask::AnimEaseType ease) {
    CommitTokensAnimation(blueTokens, seconds, ease);
}

void MyCard::CommitAnimationYellowTokens(float seconds, Brask::AnimEaseType ease) {
    CommitTokensAnimation(yellowTokens, seconds, ease);
}

void MyCard::ChangeTokensVisualMode(bool detail) {
    Brask::Texture* picture = TokenBanks::GetYellowTokenTexture(detail);
    for (const auto& token : yellowTokens)
        token->SetTexture(picture);
}

// ---- discard check mark ---------------------------------------------------------

void MyCard::ShowMarkedState() {
    if (!checkMark)
        return;
    if (markedToDiscard)
        checkMark->SetPushed();
    else
        checkMark->SetNormal();
}

void MyCard::SetMarkedToDiscard(bool value) {
    markedToDiscard = value;
    ShowMarkedState();
}

Button* MyCard::GetCheckMark() const { return checkMark.get(); }

void MyCard::ShowCheckMark() {
    if (!checkMark) {
        checkMark = new Button("common/radio_unchecked.png", "common/radio_checked.png");
        checkMark->SetSize(80, 80);
        checkMark->SetPivot(0.5f, 0.5f);
    }
    Brask::Ptr<QOR::Component> mark(checkMark.get());
    mark->RemoveFromParent();
    Add(mark, GetWidth() + 5, -30);
    checkMark->SetDrawLayer(kCheckMarkLayer);
    checkMark->SetAnimLayer(kCheckMarkLayer);
    // Into the scene's root at the same place on screen, so the hand's
    // overlapping cards never cover it, just before the zoom area, which
    // covers it when it opens.
    GameScene* scene = GetVURNScene();
    if (QOR::Area* root = scene ? scene->GetRootArea() : nullptr) {
        const CIwFVec2 centre = checkMark->GetWorldPosOfCenter2();
        mark->RemoveFromParent();
        checkMark->SetPosition(centre.x, centre.y);
        root->AddBefore(mark, Brask::Ptr<QOR::Component>(scene->GetZoomArea()));
    }
    ShowMarkedState();
    checkMark->SetVisible(true);
    checkMark->AcceptTap(true);
}

void MyCard::HideCheckMark() {
    if (!checkMark)
        return;
    checkMark->SetVisible(false);
    checkMark->AcceptTap(false);
    checkMark->RemoveFromParent();
}

// ---- tooltips -------------------------------------------------------------------

void MyCard::AppendEffect(Brask::String& text, Brask::String effect) {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> tips = game ? game->GetStringManager("tooltips") : nullptr;
    text.Append("<div color='555555'>");
    if (tips)
        text.Append(tips->Msg("tooltip_effect"));
    text.Append(" ");
    text.Append(effect);
    text.Append("</div>");
}

void MyCard::SetUncoveredWidth(float width) {
    if (width == uncoveredWidth)
        return;
    uncoveredWidth = width;
    PlaceTitleInSight();
}

void MyCard::FitTitle(QOR::BMLabel& title, float left, float width, int step) {
    constexpr float kMargin = 8;
    // Out of a hand (played, revealed, shown big) nothing covers the card.
    if (!GetParent() || !GetParent()->Is(QOR::PlayerHand::CLASS_NAME))
        uncoveredWidth = 0;
    float fitted = width;
    if (uncoveredWidth > 0 && uncoveredWidth - kMargin < left + width) {
        // Covered: from the card's own margin to just short of the next card.
        left = std::min(left, kMargin);
        fitted = std::clamp(uncoveredWidth - left - kMargin, 1.0f, width);
    }
    const CIwFVec2 pivot = title.GetPivot();
    title.SetHAlign(fitted < width ? Brask::TextStyle::H_LEFT : Brask::TextStyle::H_CENTER);
    title.SetFontSize2Scale(step);
    title.SetSize(fitted, title.GetHeight());
    title.SetPosition(left + fitted * pivot.x, title.GetY());
    title.ResizeTextToFitBMLabel();
}

} // namespace VURN
