// The parts of the board a tutorial hides at its start and shows step by
// step, and the instruction line under the board.
#include "VURNGameScene.h"

#include "VURNCardDetailArea.h"

#include <algorithm>

namespace VURN {

namespace {
constexpr float kHintBarHeight = 70;
constexpr float kHintBarWidthShare = 0.6f;
constexpr int kHintLayer = 5;
// The layer of the card detail area: the bar drawn after it stays readable.
constexpr int kHintLayerOverDetail = 7;
} // namespace

bool GameScene::IsBoardPartVisible(BoardPart part) const {
    switch (part) {
    case BP_CIVIL_DECK:
        return civilDeckVisible;
    case BP_MILITARY_DECK:
        return militaryDeckVisible;
    case BP_EVENT_DECKS:
        return eventDecksVisible;
    case BP_DETAIL_ARROWS:
        return detailArrowsVisible;
    default:
        return part >= 0 && part < BP_COUNT && boardPartVisible[(size_t)part];
    }
}

void GameScene::SetBoardPartVisibility(BoardPart part, bool visible, bool animated) {
    using Setter = void (GameScene::*)(bool, bool);
    static constexpr Setter kSetters[BP_COUNT] = {
        &GameScene::SetVisibilityForNationRatingsArea, &GameScene::SetVisibilityForPlayersOverviewButton,
        &GameScene::SetVisibilityForLogButton,         &GameScene::SetVisibilityForFreeWorkerPool,
        &GameScene::SetVisibilityForBlueBank,          &GameScene::SetVisibilityForYellowBank,
        &GameScene::SetVisibilityForNewPopulationButton, &GameScene::SetVisibilityForMilitaryActions,
        &GameScene::SetVisibilityForCivilActions,      &GameScene::SetVisibilityForEventDecks,
        &GameScene::SetVisibilityForCivilDeck,         &GameScene::SetVisibilityForMilitaryDeck,
        &GameScene::SetVisibilityForDetailArrows,      &GameScene::SetVisibilityForStrength,
        &GameScene::SetVisibilityForZoomArrows,
    };
    if (part < 0 || part >= BP_COUNT)
        return;
    (this->*kSetters[(size_t)part])(visible, animated);
}

float GameScene::HintBarTop(bool overCardDetail) const {
    // An enlarged card and its panel stand right under the card row, where
    // the bar stands otherwise: over them the bar covered the card and the
    // panel's words. It takes the top bar above the card row then (where a
    // game outside the tutorial writes its own instruction, a line the
    // tutorial leaves empty), when that bar is high enough.
    const float rowTop = cardRow ? cardRow->GetY() : 0.0f;
    if (overCardDetail && rowTop >= kHintBarHeight)
        return (rowTop - kHintBarHeight) / 2;
    // Below the strip of national ratings, which lies under the card row
    // from the tutorial's second round on: the bar never covers it.
    float top = GetCardRowBottom() + 10;
    if (nationRatingsArea)
        top += nationRatingsArea->GetHeight() * nationRatingsArea->GetScaleY() + 10;
    return top;
}

QOR::Area* GameScene::GetHintBar() {
    QOR::Area* root = GetRootArea();
    if (!hintBar && root) {
        hintBar = QOR::Area::CreateColor(40, 30, 20, 150);
        const float width = root->GetWidth() * kHintBarWidthShare;
        hintBar->SetSize(width, kHintBarHeight);
        hintBar->SetDrawLayer(kHintLayer);
        root->Add(Brask::Ptr<QOR::Component>(hintBar.get()), (root->GetWidth() - width) / 2,
                  HintBarTop(IsCardDetailShown()));
    }
    return hintBar.get();
}

QOR::BMLabel* GameScene::GetHintLabel() {
    QOR::Area* bar = GetHintBar();
    if (!hintLabel && bar) {
        hintLabel = new QOR::BMLabel("#roboto", "", true);
        hintLabel->SetSize(bar->GetWidth() - 40, bar->GetHeight());
        hintLabel->SetVAlign(Brask::TextStyle::V_MIDDLE);
        hintLabel->SetHAlign(Brask::TextStyle::H_CENTER);
        // A long instruction (German) ran out of the bar at the instruction's size.
        hintLabel->SetTextAutoresizing(true);
        hintLabel->SetDrawLayer(kHintLayer);
        bar->Add(Brask::Ptr<QOR::Component>(hintLabel.get()), 20, 0);
    }
    return hintLabel.get();
}

void GameScene::SetHintBarOverCardDetail(bool over) {
    const int layer = over ? kHintLayerOverDetail : kHintLayer;
    for (QOR::Component* part : {(QOR::Component*)hintBar.get(), (QOR::Component*)hintLabel.get()})
        if (part && part->GetDrawLayer(layer) != layer)
            part->SetDrawLayer(layer);
    if (hintBar) {
        const float top = HintBarTop(over);
        if (hintBar->GetY() != top)
            hintBar->SetY(top);
    }
}

bool GameScene::GetCardDetailBounds(float& left, float& top, float& right, float& bottom) {
    if (!IsCardDetailShown())
        return false;
    bool any = false;
    const auto take = [&](QOR::Component* part) {
        if (!part || !part->IsVisible())
            return;
        const CIwFVec2 a = part->GetWorldPosCenter2(CIwFVec2(0, 0));
        const CIwFVec2 b = part->GetWorldPosCenter2(CIwFVec2(part->GetWidth(), part->GetHeight()));
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        left = any ? std::min(left, x0) : x0;
        top = any ? std::min(top, y0) : y0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::max(bottom, y1) : y1;
        any = true;
    };
    take(cardDetailArea->GetEnlargedCard());
    take(cardDetailArea->GetActionMenu());
    return any;
}

} // namespace VURN
