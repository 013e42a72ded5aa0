/*
 * Shows a player's four ratings on a coloured stripe, each with its total and its gain, and small
 * labels for extra amounts. Init builds the children in a fixed order, because the tap areas and
 * extra labels are placed by measuring the rating labels. UpdateFromPlayer then copies the values
 * of the player's image into these labels. Labels, icons and tap areas hang on the stripe and use
 * its coordinates, and the stripe stays hidden until SetPlayerColor gives it a picture.
 */
#include "VURNNationRatingsArea.h"

#include "BraskTexture.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNStrings.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {

constexpr float H = NationRatingsArea::kHeight;
constexpr const char* kFont = "Fonts/myriadNums.fnt";
// Free space between a rating's icon and its figures.
constexpr float kIconMargin = 2;

using Ptr = Brask::Ptr<QOR::Component>;

// Without a session the answer is false, so updates go through.
bool SkipsIfaceUpdates() {
    GameSession* session = GetVURNGameSession();
    return session && session->ShouldSkipIfaceUpdates();
}

// The session's board, else the game's main scene when it is a board.
Brask::Ptr<GameScene> BoardScene() {
    // The session's board wins. The main scene is only a substitute, and its type is tested before
    // the cast because static_cast checks nothing; the result can be null.
    if (Brask::Ptr<GameScene> scene = GetSessionScene())
        return scene;
    Game* game = GetVURNGame();
    Brask::Ptr<Brask::BaseScene> main = game ? game->GetMainScene() : nullptr;
    return main && main->Is(GameScene::CLASS_NAME) ? Brask::Ptr<GameScene>(static_cast<GameScene*>(main.get()))
                                                   : nullptr;
}

// A reserve of 3 reads "+3", while 0 gives an empty text, so an unused reserve shows no figure.
Brask::String Counted(int n) { return n == 0 ? Brask::String("") : Brask::String::Format("+%d", n); }

} // namespace

// One rating's column on the stripe. Each x0 is the x0 plus the width of the column before it: 0 +
// 175 = 175, 175 + 185 = 360, 360 + 185 = 545. A changed width therefore moves all the columns to
// its right.
struct NationRatingsArea::RatingLook {
    float x0;
    float width;
    const char* icon;
    CIwColour colour;
    bool divider;
};

// Without a player the figures keep their initial "0" and the stripe stays hidden until a later
// update sets a colour.
NationRatingsArea::NationRatingsArea(Player* player, bool enabled_, bool withBackground_)
    : enabled(enabled_), withBackground(withBackground_) {
    Init();
    if (player) {
        UpdateFromPlayer(player);
        SetVisible(enabled);
    }
}

NationRatingsArea::~NationRatingsArea() = default;

// The stripe has to exist before the first AddRating, and the eight rating labels before
// AddTapArea and the extra labels, which read their positions and sizes.
void NationRatingsArea::Init() {
    SetSize(kWidth, kHeight);
    if (withBackground) {
        background = new QOR::Area("GameScene/nation_ratings_bg.png", QOR::Area::BgImage);
        background->SetSize(846, 97);
        Add(Ptr(background.get()), -47, -21);
        touchExtension[0] = 23.5f;
        touchExtension[1] = 10.5f;
        touchExtension[2] = 150;
        touchExtension[3] = 60;
    }
    stripe = new QOR::Area(QOR::Area::BgImage);
    stripe->SetVisible(false);
    stripe->SetSize(kWidth, kHeight);
    stripe->touchExtension[3] = 60;

    // Light enough to read on the yellow seat's stripe (4.4 : 1 was not).
    const RatingLook food{0, 175, "Cards/img/food.png", CIwColour(0xF6, 0xEC, 0xD4, 255), true};
    const RatingLook resources{175, 185, "Cards/img/resource_small.png", CIwColour(0xD8, 0xE8, 0xF1, 255), true};
    const RatingLook science{360, 185, "Cards/img/science.png", CIwColour(0xB1, 0xED, 0xFF, 255), true};
    const RatingLook culture{545, 205, "Cards/img/culture.png", CIwColour(0xFF, 0xF4, 0xDE, 255), false};
    AddRating(food, foodValue, foodGain);
    AddRating(resources, resourcesValue, resourcesGain);
    AddRating(science, scienceValue, scienceGain);
    AddRating(culture, cultureValue, cultureGain);
    // The last argument widens a tap area to the right only: resources reach 10 and culture 20
    // past the end of their gain label.
    foodArea = AddTapArea(foodValue.get(), foodGain.get(), 0);
    resourcesArea = AddTapArea(resourcesValue.get(), resourcesGain.get(), 10);
    scienceArea = AddTapArea(scienceValue.get(), scienceGain.get(), 0);
    cultureArea = AddTapArea(cultureValue.get(), cultureGain.get(), 20);

    const QOR::BMLabel& R = *resourcesValue;
    const QOR::BMLabel& S = *scienceValue;
    const QOR::BMLabel& C = *cultureValue;
    // The extra labels start three quarters of the strip's height down, so most of each hangs
    // below the stripe.
    const float underR = R.GetY() + 0.75f * H;
    const float underS = S.GetY() + 0.75f * H;
    const int right = Brask::TextStyle::H_RIGHT;
    const int step60 = (int)std::floor(0.6f * H);
    const int step50 = (int)std::floor(0.5f * H);
    // Moved a quarter of the label's width to the right as a starting place; PlaceResourceExtras
    // sets x anew once the amounts are known.
    const float rx = R.GetX() + 0.25f * R.GetWidth();
    // The military reserves in a light orange: darker, they read at 4.4 : 1
    // on the board under the strip.
    const CIwColour militaryInk(0xF0, 0x58, 0x18, 255);
    militaryResources = AddExtraLabel(rx, underR, R.GetWidth(), H, right, step60, militaryInk);
    urbanResources = AddExtraLabel(rx, underR, R.GetWidth(), H, right, step60, CIwColour(0x80, 0x80, 0x80, 255));
    militaryScience =
        AddExtraLabel(S.GetX() + 0.25f * S.GetWidth(), underS, S.GetWidth(), H, right, step60, militaryInk);
    endTurnCulture = AddExtraLabel(C.GetX() + 1.25f * C.GetWidth(), underS, C.GetWidth(), H, right, step50,
                                   CIwColour(0xFF, 0xD0, 0x80, 255));
    // The height is the width times 45 / 38, so the token keeps its proportions if the resources
    // label changes its width.
    louvreToken = AddExtraLabel(rx, underR, R.GetWidth(), R.GetWidth() * 45 / 38, Brask::TextStyle::H_CENTER,
                                (int)std::floor(0.5f * H), CIwColour(255, 255, 255, 255));
    // The token is a picture behind the count; an image background.
    louvreToken->SetBgType(QOR::Area::BgImage);
    louvreToken->SetTexture("GameScene/blue_token_louvre_painting.png");
    louvreToken->SetVisible(false);
    Add(Ptr(stripe.get()));
}

// Fills one column and hands the two new labels back through the references. The parts are
// fractions of the column's width c: the total takes 0 to 0.43 c, the gain 0.6 c to c, and the
// icon stands between them.
void NationRatingsArea::AddRating(const RatingLook& look, Brask::Ptr<QOR::BMLabel>& value,
                                  Brask::Ptr<QOR::BMLabel>& gain) {
    const float c = look.width;
    if (look.divider) {
        Brask::Ptr<QOR::Area> divider(new QOR::Area("common/divider.png", QOR::Area::BgImage));
        divider->SetPivot(0.5f, 0.5f);
        divider->SetSize(5, 0.7f * H);
        stripe->Add(Ptr(divider.get()), look.x0 + c, 0.5f * H);
    }
    // The icon stands in the gap between the right-aligned amount (ending
    // at 0.43 c) and the left-aligned gain (starting at 0.6 c): a 0.24 c
    // wide icon centred at 0.48 c would cover the end of the one and the
    // start of the other, so it is centred in the gap and made to fit it.
    Brask::Ptr<QOR::Area> icon(new QOR::Area(look.icon, QOR::Area::BgImage));
    icon->SetPivot(0.5f, 0.5f);
    const float gapLeft = 0.43f * c + kIconMargin, gapRight = 0.6f * c - kIconMargin;
    // A picture without a usable texture counts as square, which also keeps the divisions by its
    // width and by aspect valid.
    float aspect = 1;
    if (Brask::Texture* texture = icon->GetTexture(); texture && texture->getVirtualWidth() > 0)
        aspect = (float)texture->getVirtualHeight() / (float)texture->getVirtualWidth();
    // The smallest limit wins, and the third keeps the icon's height within 0.6 H. For food, c is
    // 175: the gap runs from 77.25 to 103, so its 25.75 beats the 42 of 0.24 c.
    const float iconWidth = std::min({0.24f * c, gapRight - gapLeft, 0.6f * H / aspect});
    icon->SetSize(iconWidth, iconWidth * aspect);
    stripe->Add(Ptr(icon.get()), look.x0 + 0.5f * (gapLeft + gapRight), 0.55f * H);

    value = new QOR::BMLabel(kFont, 0, 0, 0.43f * c, H, "0", false);
    value->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    value->SetTextAutoresizing(true);
    value->SetVAlign(Brask::TextStyle::V_MIDDLE);
    value->SetHAlign(Brask::TextStyle::H_RIGHT);
    value->SetFontSize2Scale((int)std::floor(0.715f * H));
    value->SetColor(look.colour);
    stripe->Add(Ptr(value.get()), look.x0, 0);

    // Smaller than the total and set lower: it starts at 0.17 H and is 0.83 H high, so both boxes
    // end at H.
    gain = new QOR::BMLabel(kFont, 0, 0, 0.4f * c, 0.83f * H, "0", false);
    gain->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    gain->SetTextAutoresizing(true);
    gain->SetVAlign(Brask::TextStyle::V_MIDDLE);
    gain->SetHAlign(Brask::TextStyle::H_LEFT);
    gain->SetFontSize2Scale((int)std::floor(0.55f * H));
    gain->SetColor(look.colour);
    stripe->Add(Ptr(gain.get()), look.x0 + 0.6f * c, 0.17f * H);
}

// The area has an alpha of 0 and covers a total together with its gain. It must share the stripe
// with the two labels, because MergeAreas copies their coordinates unchanged.
Brask::Ptr<QOR::Area> NationRatingsArea::AddTapArea(QOR::BMLabel* value, QOR::BMLabel* gain, int extraWidth) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(255, 255, 255, 0));
    stripe->Add(Ptr(area.get()));
    MergeAreas(area.get(), value, gain, extraWidth);
    return area;
}

// The label starts empty; UpdateFromPlayer writes its text.
Brask::Ptr<QOR::BMLabel> NationRatingsArea::AddExtraLabel(float x, float y, float width, float height, int align,
                                                          int step, const CIwColour& colour) {
    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(kFont, 0, 0, width, height, "", false));
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetHAlign(Brask::TextStyle::HorizontalAlign(align));
    label->SetFontSize2Scale(step);
    label->SetColor(colour);
    stripe->Add(Ptr(label.get()), x, y);
    return label;
}

// Without a player or image, or while the session skips interface updates, everything keeps its
// last state, the stripe's colour included.
void NationRatingsArea::UpdateFromPlayer(Player* player) {
    PlayerImage* image = player ? player->GetPlayerImage() : nullptr;
    if (!image || SkipsIfaceUpdates())
        return;
    SetPlayerColor(player->GetPlayerColor());
    // The rules keep these values current; recounting them here would make
    // the rules depend on the screen having refreshed.
    cultureValue->SetText(Brask::String::Format("%d", image->culturePoints).c_str());
    cultureGain->SetText(GetBonusUncolored(image->cultureRating).c_str());
    scienceValue->SetText(Brask::String::Format("%d", image->sciencePoints).c_str());
    scienceGain->SetText(GetBonusUncolored(image->scienceRating).c_str());
    resourcesValue->SetText(Brask::String::Format("%d", image->resources).c_str());
    resourcesGain->SetText(GetBonusUncolored(image->resourceProduction).c_str());
    foodValue->SetText(Brask::String::Format("%d", image->food).c_str());
    // The gain is net of what is eaten: a production of 4 with a consumption of 3 shows the bonus
    // for 1. It goes below zero when consumption is higher.
    foodGain->SetText(GetBonusUncolored(image->foodProduction - image->GetCurrentConsumption()).c_str());
    militaryResources->SetText(Counted(image->militaryResources).c_str());
    urbanResources->SetText(Counted(image->urbanResources).c_str());
    endTurnCulture->SetText(image->GetEndTurnCultureString().c_str());
    const int louvre = image->CountAvailableResourcesFromLouvre();
    louvreToken->SetText(Brask::String::Format("+%d", louvre).c_str());
    // The token's text is never blank, so at 0 the whole token is hidden; otherwise it would read
    // "+0".
    louvreToken->SetVisible(louvre > 0);
    PlaceResourceExtras(image->militaryResources, image->urbanResources, louvre);
    militaryScience->SetText(Counted(image->militaryScience).c_str());
}

// The reserved amounts sit under the resources figure: two of them side by
// side, one alone at its centre.
void NationRatingsArea::PlaceResourceExtras(int military, int urban, int louvre) {
    const QOR::BMLabel& R = *resourcesValue;
    // M is the middle of the resources label and D half its width, both cut to whole numbers. The
    // label starts at 175 and is 79.55 wide, so M is 214 and D is 39, and a pair stands at 253 and
    // 175.
    const float M = std::floor(R.GetX() + 0.5f * R.GetWidth());
    const float D = std::floor(0.5f * R.GetWidth());
    if (military != 0 && urban != 0) {
        militaryResources->SetX(M + D);
        urbanResources->SetX(M - D);
    } else if (military != 0 && louvre != 0) {
        militaryResources->SetX(M + D);
        louvreToken->SetX(M - D);
    } else {
        militaryResources->SetX(M);
        urbanResources->SetX(M);
        louvreToken->SetX(M);
    }
}

void NationRatingsArea::SetPlayerColor(Brask::Color color) {
    // A colour outside the range from red to yellow is shown as blue, so the picture's name is
    // built from a colour in that range.
    if (color < Brask::COLOR_RED || color > Brask::COLOR_YELLOW)
        color = Brask::COLOR_BLUE;
    stripe->SetTexture(("GameScene/stripe_" + Brask::Utils::GetColorAsString(color) + ".png").c_str());
    stripe->SetVisible(true);
}

void NationRatingsArea::SetPosToTop() {
    Game* game = GetVURNGame();
    // Only y changes. At a scaling of 0.5 the strip stands at 48; without a game the scaling
    // counts as 1.
    SetY(96 * (game ? game->GetUIScaling() : 1.0f));
}

void NationRatingsArea::SetPosToBottom() {
    Brask::Ptr<GameScene> scene = BoardScene();
    Game* game = GetVURNGame();
    // Without a board or its card row there is nothing to measure, and the strip stays where it
    // is.
    if (!scene || !scene->GetCardRow())
        return;
    // The two offsets scale differently: x follows the card row's own scale, so 0.5 gives 360,
    // while the gap of 7 below the row follows the interface scaling.
    SetPosition(720 * scene->GetCardRow()->GetScaleX(),
                scene->GetCardRowBottom() + 7 * (game ? game->GetUIScaling() : 1.0f));
}

void NationRatingsArea::SetAreasClickable() {
    for (QOR::Component* c : {(QOR::Component*)foodArea.get(), (QOR::Component*)resourcesArea.get(),
                              (QOR::Component*)scienceArea.get(), (QOR::Component*)cultureArea.get(),
                              (QOR::Component*)louvreToken.get()})
        c->AcceptTap(false);
}

void NationRatingsArea::SetAreasOnTop(bool onTop) {
    const int layer = onTop ? 7 : -999;
    for (QOR::Area* area : {foodArea.get(), resourcesArea.get(), scienceArea.get(), cultureArea.get()}) {
        // The draw layer and the animation layer are always set to the same value.
        area->SetDrawLayer(layer);
        area->SetAnimLayer(layer);
    }
}

void NationRatingsArea::AddIcon(QOR::Area* icon) {
    if (!icon)
        return;
    icons.emplace_back(icon);
    // The icon is already in the list here, so the first one stands at 50 - 10 = 40 and the second
    // at 90, in a column 70 to the right of the strip.
    Add(Ptr(icon), GetWidth() + 70, 50.0f * (float)icons.size() - 10);
}

void NationRatingsArea::RemoveIcon(QOR::Area* icon) {
    auto it = std::find_if(icons.begin(), icons.end(), [icon](const auto& i) { return i.get() == icon; });
    if (it == icons.end())
        return;
    (*it)->RemoveFromParent();
    // The icon is detached first, since the iterator is no longer valid after the erase.
    icons.erase(it);
    // Closes the gap with the same spacing as AddIcon: of icons at 40, 90 and 140, removing the
    // second brings the third up to 90.
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->SetY(50.0f * (float)i + 40);
}

// Gives target the smallest box around both components, then widens it to the right. All three
// need the same parent, as positions are taken over without conversion.
void NationRatingsArea::MergeAreas(QOR::Component* target, QOR::Component* first, QOR::Component* second,
                                   int extraWidth) {
    const float left = std::min(first->GetX(), second->GetX());
    const float top = std::min(first->GetY(), second->GetY());
    const float right = std::max(first->GetRight(), second->GetRight());
    const float bottom = std::max(first->GetBottom(), second->GetBottom());
    target->SetPosition(left, top);
    target->SetSize(right - left + (float)extraWidth, bottom - top);
}

// An area built as not enabled stays hidden whatever is asked for, so callers can ask without
// knowing the setting.
void NationRatingsArea::SetVisible(bool visible) { QOR::MultiArea::SetVisible(visible && enabled); }

} // namespace VURN
