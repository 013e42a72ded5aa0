#include "VURNMyCard.h"

#include "QORGame.h"
#include "VURNButton.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNTokenBanks.h"

#include "QORBMLabel.h"
#include "QORPlayerHand.h"

#include <algorithm>
#include <cmath>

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
    // The shown mark takes its own taps: it lies mostly outside its card,
    // so a tap let through reached the next card of the fanned hand or the
    // token banks under it, which marked the wrong card or opened the banks.
    checkMark->AcceptTap(false);
}

void MyCard::HideCheckMark() {
    if (!checkMark)
        return;
    checkMark->SetVisible(false);
    // Hidden, it takes none.
    checkMark->AcceptTap(true);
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

namespace {

float LineHeight(QOR::BMLabel& label) { return label.GetTextHeight() / float(std::max(1, label.GetLinesCount())); }

} // namespace

void MyCard::FitTitle(QOR::BMLabel& title, const TitlePlace& place) {
    constexpr float kMargin = 8;
    // A line this much smaller than the upright title's is no longer read.
    constexpr float kReadableShare = 0.6f;
    // Out of a hand (played, revealed, shown big) nothing covers the card.
    if (!GetParent() || !GetParent()->Is(QOR::PlayerHand::CLASS_NAME))
        uncoveredWidth = 0;
    const CIwFVec2 pivot = title.GetPivot();
    auto write = [&](float left, float width, Brask::TextStyle::HorizontalAlign align) {
        title.SetAngle(0);
        title.SetHAlign(align);
        title.SetFontSize2Scale(place.step);
        title.SetSize(width, place.height);
        title.SetPosition(left + width * pivot.x, place.y);
        title.ResizeTextToFitBMLabel();
    };
    write(place.left, place.width, Brask::TextStyle::H_CENTER);
    if (uncoveredWidth <= 0 || uncoveredWidth - kMargin >= place.left + place.width)
        return;
    const float upright = LineHeight(title);
    // Covered: from the card's own margin to just short of the next card.
    const float left = std::min(place.left, kMargin);
    const float fitted = std::clamp(uncoveredWidth - left - kMargin, 1.0f, place.width);
    write(left, fitted, Brask::TextStyle::H_LEFT);
    const float length = std::min(place.width, GetHeight() - kMargin - place.spineTop);
    if (LineHeight(title) >= kReadableShare * upright || length <= fitted)
        return;
    // Turned a quarter to read down the strip like a book's spine, from
    // the spine's top; turned about its pivot, so the pivot's place sets
    // the box.
    title.SetHAlign(Brask::TextStyle::H_CENTER);
    title.SetFontSize2Scale(place.step);
    title.SetSize(length, fitted);
    title.SetAngle(-float(M_PI) / 2);
    title.SetPosition(left + fitted * (1 - pivot.y), place.spineTop + length * pivot.x);
    // The largest step whose lines fit the turned box.
    for (int step = place.step; step > 1; --step) {
        title.SetFontSize2Scale(step);
        if (title.GetTextWidth() <= length && title.GetTextHeight() <= fitted)
            break;
    }
}

} // namespace VURN
