// The board's short hint and the details of the zoomed player's ratings.
#include "VURNGameScene.h"

#include "VURNAvatar.h"
#include "VURNGame.h"
#include "VURNGameConfirmDialog.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTokenBanks.h"

#include <algorithm>

namespace VURN {

namespace {

// Opens and closes two pop-ups over the board: a scroll with a short hint beside some area, and a
// text box explaining one rating of a player. Each comes with a backdrop as large as the root area
// that takes taps too, and each unrolls by animating its vertical scale. Closing clears the
// scene's pointer to the pop-up at once, while the component itself is still animating away.
// Opening the details and closing either pop-up end with the session's SetUI followed by
// KeepRatingsTappable, in that order, since SetUI drops the taps that KeepRatingsTappable
// restores.
constexpr float kUnroll = 0.3f;
constexpr float kFade = 0.5f;

using CPtr = Brask::Ptr<QOR::Component>;

void SetLayer(QOR::Component& c, int layer) {
    c.SetDrawLayer(layer);
    c.SetAnimLayer(layer);
}

// The starting alpha is set before BeginAnimation and the final one inside it, so the fade runs
// from one to the other whatever alpha the area had. The other colour channels stay as they are.
void FadeColourAlpha(QOR::Area& area, uint8_t from, uint8_t to, float duration) {
    CIwColour colour = area.GetBgColor();
    colour.a = from;
    area.SetColor(colour);
    area.BeginAnimation();
    colour.a = to;
    area.SetColor(colour);
    area.CommitAnimation(duration, Brask::ANIM_EASE_LINEAR);
}

// The session's refresh clears every component's taps and lets the current
// state offer its own. States that lay out no generic interface (the
// computer's turns, the economy, the round's start) would leave the strip
// and the open details deaf after the first tap, so they take their taps
// back here, unless a window that must be answered first is up or the
// strip is being edited.
void KeepRatingsTappable(GameScene& scene, QOR::Area* backdrop) {
    Game* game = GetVURNGame();
    auto shown = [](GameConfirmDialog* dialog) { return dialog && dialog->IsShown(); };
    if ((game && game->GetEditMode()) || scene.GetFastHintBackdrop() || shown(scene.GetForfeitWindow()) ||
        shown(scene.GetAgreementConfirmDialog()))
        return;
    if (NationRatingsArea* strip = scene.GetNationRatingsArea())
        strip->SetAreasClickable();
    if (QOR::Area* details = scene.GetRatingDetails()) {
        // Null when the details have just closed and the backdrop has left the scene. Note the
        // argument: components that should react get AcceptTap(false), those being closed get
        // AcceptTap(true).
        if (backdrop)
            backdrop->AcceptTap(false);
        details->AcceptTap(false);
    }
}

} // namespace

// The unnamed third parameter is not used: placement needs only the area's corner and height.
void GameScene::ShowFastHintForArea(float x, float y, float, float height, Brask::String text) {
    if (!rootArea)
        return;
    const float u = GetUIScaling();
    fastHintBackdrop = new QOR::Area(0, 0, 0, 64);
    SetLayer(*fastHintBackdrop, 7);
    fastHintBackdrop->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    rootArea->Add(CPtr(fastHintBackdrop.get()), 0, 0);
    fastHintBackdrop->AcceptTap(false);
    FadeColourAlpha(*fastHintBackdrop, 0, 255, kFade);

    fastHint = new QOR::Area("common/TipScroll.png", QOR::Area::BgImage);
    SetLayer(*fastHint, 7);
    rootArea->Add(CPtr(fastHint.get()));
    fastHint->AcceptTap(false);
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel("#roboto", 0, 0, 100, 100, "", false));
    label->SetVAlign(Brask::TextStyle::V_TOP);
    label->SetHAlign(Brask::TextStyle::H_LEFT);
    label->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    label->SetFontSize2Scale(40);
    label->SetColor(64, 32, 0, 255);
    fastHint->Add(CPtr(label.get()), 80, 80);
    // The width is fixed before the text is set, because the wrapped height measured next depends
    // on it. The 160 is the 80 margin on both sides.
    label->SetSize(fastHint->GetWidth() - 160, 100);
    label->SetText(text, Brask::TEXT_MODE_RICH);
    const float T = label->GetTextHeight();
    label->SetSize(label->GetWidth(), T);
    fastHint->SetSize(label->GetWidth() + 160, T + 160);

    const float X = std::max(x - 200 * u, 50.0f);
    // Places the scroll above the area, or below it when the top would leave the screen. With u =
    // 1 and T = 100 the scroll is 260 high: for y = 500 it starts at 190 and ends at 450, 50 above
    // the area; for y = 200 the result is -110, so it goes 50 below the area instead.
    float Y = y - u * (T + 210);
    if (Y < 0)
        Y = y + height + 50;
    // Unrolls from a thin line at its middle.
    fastHint->SetPosition(X, Y + (T + 160) / 2);
    fastHint->SetScaleXY(u, 0.02f);
    fastHint->SetVisible(true);
    fastHint->BeginAnimation();
    fastHint->SetPosition(X, Y);
    fastHint->SetScaleXY(u, u);
    fastHint->CommitAnimation(kUnroll, Brask::ANIM_EASE_LINEAR);
}

void GameScene::HideFastHint() {
    if (!fastHintBackdrop)
        return;
    const float u = GetUIScaling();
    FadeColourAlpha(*fastHintBackdrop, 255, 0, kFade);
    fastHintBackdrop->SetAnimationAutoRemoveCallback();
    fastHintBackdrop->AcceptTap(true);
    if (fastHint) {
        fastHint->BeginAnimation();
        fastHint->SetScaleXY(u, 0);
        // Moves down by half the drawn height while the scale shrinks to 0, so the scroll closes
        // onto its middle line.
        fastHint->SetY(fastHint->GetY() + fastHint->GetHeight() * u / 2);
        fastHint->CommitAnimation(kUnroll, Brask::ANIM_EASE_LINEAR);
        fastHint->SetAnimationAutoRemoveCallback();
        fastHint->AcceptTap(true);
    }
    // Cleared before the refresh below, so the hint already counts as closed there and a second
    // call returns at the top.
    fastHintBackdrop = nullptr;
    fastHint = nullptr;
    if (GameSession* session = Session())
        session->SetUI();
    KeepRatingsTappable(*this, ratingDetailsBackdrop.get());
}

// Works as a toggle: with 'c' open, another 'c' only closes it, while 'f' closes it and opens the
// food details. Without a given player the zoomed one is used.
void GameScene::ShowRatingDetails(char kind, Player* of) {
    if (ratingDetails) {
        HideRatingDetails();
        if (ratingDetailsKind == kind)
            return;
    }
    ratingDetailsKind = kind;
    GameSession* session = Session();
    Player* player = of ? of : session ? session->GetZoomedPlayer() : nullptr;
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || !nationRatingsArea || !rootArea)
        return;
    Brask::String text;
    QOR::Component* anchor = nullptr;
    switch (kind) {
    case 'c':
        text = image->GetCultureRatingDetails();
        anchor = nationRatingsArea->GetCultureArea();
        break;
    case 'f':
        text = image->GetFoodProductionDetails();
        anchor = nationRatingsArea->GetFoodArea();
        break;
    case 'h':
        text = image->GetHappyFacesDetails();
        anchor = player->GetTokenBanks() ? player->GetTokenBanks()->GetFaceRowArea() : nullptr;
        break;
    case 'r':
        text = image->GetResourcesProductionDetails();
        anchor = nationRatingsArea->GetResourcesArea();
        break;
    case 's':
        text = image->GetScienceRatingDetails();
        anchor = nationRatingsArea->GetScienceArea();
        break;
    case 'x':
        text = image->GetStrengthRatingDetails();
        anchor = player->GetPlayerAvatar().get();
        break;
    default:
        return;
    }
    // Nothing has been added to the scene yet, so leaving here shows no backdrop without a text.
    if (!anchor)
        return;
    // The backdrop is made once and reused; HideRatingDetails only takes it off its parent, hence
    // the Add on every opening.
    if (!ratingDetailsBackdrop) {
        ratingDetailsBackdrop = new QOR::Area(0, 0, 0, 0);
        ratingDetailsBackdrop->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    }
    SetLayer(*ratingDetailsBackdrop, 6);
    rootArea->Add(CPtr(ratingDetailsBackdrop.get()), 0, 0);
    ratingDetailsBackdrop->AcceptTap(false);
    nationRatingsArea->SetAreasOnTop(true);

    ratingDetails = GameSession::CreateLogStyleTextBox(text, 900, false, false, nullptr, 0);
    if (!ratingDetails)
        return;
    SetLayer(*ratingDetails, 7);
    rootArea->Add(CPtr(ratingDetails.get()));
    ratingDetails->AcceptTap(false);
    const float u = GetUIScaling();
    const float W = ratingDetails->GetWidth(), H = ratingDetails->GetHeight();
    const float M = u * W;
    const CIwFVec2 a = anchor->GetWorldPos2(CIwFVec2(0, 0));
    const float sx = anchor->GetWorldScaleX(), sy = anchor->GetWorldScaleY();
    float x = 0, y = 0;
    if (kind == 'x') {
        // The box goes left of the avatar with a gap of 10. For a.x = 1000, a drawn avatar width
        // of 100 and M = 450, x is 490 and the box ends at 940. The check below lifts a box that
        // would reach past 10 above the screen's bottom.
        x = a.x - anchor->GetWidth() * sx / 2 - M - 10;
        y = a.y - anchor->GetHeight() * sy / 2;
        if (y + u * H > (float)screenHeight - 10)
            y = (float)screenHeight - 10 - u * H;
    } else {
        const float ratingsHeight = nationRatingsArea->GetHeight() * nationRatingsArea->GetWorldScaleY();
        y = a.y + ratingsHeight;
        // Leaves room for the end-turn culture text: with a strip 100 high the box starts 160
        // below the anchor instead of 100.
        if (kind == 'c' && !image->GetEndTurnCultureString().isEmpty())
            y += 0.6f * ratingsHeight;
        x = a.x - 30;
        // Not over the zoomed player's avatar.
        if (Brask::Ptr<Avatar> avatar = player->GetPlayerAvatar()) {
            const float v = avatar->GetWorldPos2(CIwFVec2(0, 0)).x - 10;
            // With a.x = 900, M = 450 and the avatar at 1000, the box would end at 1320, past v =
            // 990, so x becomes 540 and it ends exactly at v.
            if (a.x - 30 + M > v)
                x = v - M;
        }
    }
    ratingDetails->SetPosition(x, y);
    // Unlike the hint, only the vertical scale is animated here; the position stays fixed.
    ratingDetails->SetScaleXY(u, 0.02f);
    ratingDetails->SetVisible(true);
    ratingDetails->BeginAnimation();
    ratingDetails->SetScaleXY(u, u);
    ratingDetails->CommitAnimation(kUnroll, Brask::ANIM_EASE_LINEAR);
    if (session)
        session->SetUI();
    KeepRatingsTappable(*this, ratingDetailsBackdrop.get());
}

void GameScene::HideRatingDetails() {
    if (!ratingDetails)
        return;
    if (ratingDetailsBackdrop) {
        ratingDetailsBackdrop->AcceptTap(true);
        ratingDetailsBackdrop->RemoveFromParent();
    }
    ratingDetails->AcceptTap(true);
    if (nationRatingsArea)
        nationRatingsArea->SetAreasOnTop(false);
    ratingDetails->BeginAnimation();
    ratingDetails->SetScaleXY(ratingDetails->GetScaleX(), 0);
    ratingDetails->SetAlpha(0);
    ratingDetails->CommitAnimation(kUnroll, Brask::ANIM_EASE_LINEAR);
    ratingDetails->SetAnimationAutoRemoveCallback();
    // Dropped while the box still rolls up, so ShowRatingDetails can build the next one straight
    // away.
    ratingDetails = nullptr;
    if (GameSession* session = Session())
        session->SetUI();
    // The details are gone by now, so this restores only the strip's taps.
    KeepRatingsTappable(*this, nullptr);
}

} // namespace VURN
