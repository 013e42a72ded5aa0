// Where the places stand on the landscape, how the landscape is fitted to
// the screen as the civilisation grows, the skies, and the tactics shown
// on the zoomed tableau.
#include "VURNPlayerArea.h"

#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "VURNAvatar.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"

#include <algorithm>
#include <cmath>

namespace VURN {

// Indexed by age, 0 to 3. The factor sets both the size of a building and the column step in
// PositionBuilding, so the columns of a later age stand closer together as well as smaller.
const float SCALE_BY_ROW[4] = {1.14f, 1.0f, 0.88f, 0.73f};
// Counted in columns, not pixels: the value is added to the column number before the
// multiplication by the step.
const float SHIFT_BY_ROW[4] = {-1.5f, -1.0f, -0.5f, 0.5f};
const float TEMPLE_X_SHIFT[4] = {10, 0, 0, 0};
// The right edge used when fitting can only grow from this value, so an almost empty tableau is
// still framed at least this wide.
const float MIN_RIGHT_EDGE_BY_AGE[4] = {1200, 1400, 1500, 1650};
const float MIN_RIGHT_EDGE_BY_AGE_WIDE[4] = {1200, 1400, 1650, 1800};
// The left edge starts here, and places can only pull it further left.
const float MAX_LEFT_EDGE_BY_AGE[4] = {210, 80, 0, 0};
const float MAX_LEFT_EDGE_BY_AGE_WIDE[4] = {210, 150, 100, 100};

namespace {

// Wonders that stand apart from the row of wonders.
bool IsSpecialWonder(const Civil* civil) {
    if (!civil)
        return false;
    const Brask::String id = civil->GetOriginalIdentifier();
    return id == "OCEAN_LINER_SERVICE" || id == "SUEZ";
}

int ClampAge(int age) { return std::clamp(age, 0, 3); }

} // namespace

// A smaller ratio means a wider screen; 1.0 stands for 4 : 3. Without a game the ratio falls back
// to 1.0, so the layout is then the narrow one.
bool PlayerArea::IsWide() const { return ScreenRatio() < 0.89f; }

float PlayerArea::ScreenRatio() const {
    Game* game = GetVURNGame();
    return game ? game->GetScreenRatio() : 1.0f;
}

float PlayerArea::ScreenWidth() const {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // The fallback of 2048 by 1536 is itself 4 : 3, which agrees with the fallback ratio of 1.0.
    return screen && screen->canvasWidth > 0 ? std::trunc(screen->canvasWidth) : 2048.0f;
}

float PlayerArea::ScreenHeight() const {
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    return screen && screen->canvasHeight > 0 ? std::trunc(screen->canvasHeight) : 1536.0f;
}

// The result is a column for PositionBuilding, not an index into a container. Units count down
// from 10 by tech type, farms take 4, mines 5, and urban buildings start at 6 in the order of
// buildingTypes. An urban type absent from that list gets the column just past its last entry.
int PlayerArea::GetBuildingIndex(Civil* civil) const {
    if (!civil)
        return -1;
    if (civil->IsUnit())
        return 10 - civil->GetTechType();
    if (civil->IsFarm() && civil->IsProdBuilding())
        return 4;
    if (civil->IsMine() && civil->IsProdBuilding())
        return 5;
    if (civil->IsUrbanBuilding()) {
        auto found = std::find(buildingTypes.begin(), buildingTypes.end(), (int32_t)civil->GetTechType());
        return 6 + int(found - buildingTypes.begin());
    }
    return -1;
}

// ---- placing a place ------------------------------------------------------------------

void PlayerArea::PositionMapObject(Brask::Ptr<MapObject> place) {
    if (!place)
        return;
    place->SetPivot(0.5f, 0.5f);
    Civil* civil = place->GetCivil();
    if (!civil) {
        if (place->GetMilitaryType() == Military::MCT_PACT) {
            // The whole row of pacts is laid out again whichever one was passed in: the first
            // stands at x 1240, the second at 1140, the third at 1040. Only the scale below is
            // limited to the place itself.
            for (size_t k = 0; k < pactsMapObjects.size(); ++k)
                pactsMapObjects[k]->SetPosition(1240 - 100 * float(k), 220);
            place->SetScaleXY(0.4f, 0.4f);
        }
        return;
    }
    const bool wide = IsWide();
    switch (civil->GetGeneralCivilCardType()) {
    case GCT_SPECIAL_TECH: {
        const float base = wide ? 1.0f : 1.2f;
        place->SetScaleXY(base, base);
        place->SetCardSlotScale(0.5f);
        switch (civil->GetSpecTechType()) {
        case STT_EXPLORATION: {
            const float s = wide ? 1.1f : 1.3f;
            place->SetScaleXY(s, s);
            const BuildingImageArea* picture = place->GetImage();
            const float height = picture ? picture->GetHeight() * picture->GetScaleY() : 0;
            // The pivot is the centre, so a change of scale would move the lower edge of the
            // picture. The correction is zero at 1.2 and keeps that edge fixed otherwise: for a
            // height of 200, scale 1.1 gives y 340 and scale 1.3 gives y 320.
            place->SetPosition(700, 330 - (s - 1.2f) * height * 0.5f);
            break;
        }
        case STT_CIVIL: place->SetPosition(830, 360); break;
        case STT_MILITARY: place->SetPosition(1170, 420); break;
        case STT_CONSTRUCTION: place->SetPosition(1000, 390); break;
        default: break;
        }
        return;
    }
    case GCT_GOVERNMENT:
        place->SetPosition(1540, 220);
        place->SetScaleXY(2.9f, 2.9f);
        return;
    case GCT_LEADER: {
        // The leader stands on the avatar (none before the avatar exists):
        // its place lives in the screen area, so the avatar's world centre
        // is its position.
        Player* owner = GetPlayer();
        if (Brask::Ptr<Avatar> avatar = owner ? owner->GetPlayerAvatar() : nullptr) {
            const CIwFVec2 centre = avatar->GetWorldPosOfCenter2();
            place->SetPosition(centre.x, centre.y);
        }
        return;
    }
    case GCT_WONDER:
        PositionWonder(*place);
        return;
    default:
        PositionBuilding(*place);
        return;
    }
}

// The position depends on the order of finishedWonderMapObjects: the loop adds up the room taken
// by the ordinary wonders before this one. A place not yet in the list is put after the last of
// them.
void PlayerArea::PositionWonder(MapObject& place) {
    QOR::Area* row = GetContainerByAge(4);
    const float rowHeight = row ? row->GetHeight() : kHeight;
    const Brask::String colour = ColourName();
    const Brask::String id = place.GetCivil()->GetOriginalIdentifier();
    if (id == "OCEAN_LINER_SERVICE") {
        place.SetPosition(700, rowHeight - 140 + (colour == "green" ? 30 : 0));
        place.SetScaleXY(0.76f, 0.76f);
        return;
    }
    if (id == "SUEZ") {
        place.SetPosition(920, rowHeight - 138 + (colour == "green" || colour == "yellow" ? 20 : 0));
        place.SetScaleXY(0.76f, 0.76f);
        return;
    }
    // The first c ordinary wonders form the front run, growing in size from 0.76; later ones share
    // one size. With c = 5 the second wonder has scale 0.855 and stands 162.45 right of the first.
    const int c = IsWide() ? 6 : 5;
    const float secondRowSize = 0.95f * (1 - 0.2f / float(c + 1));
    float x = 0;
    // Subtracting layerY[4] turns a height on the landscape into one within the layer of the
    // wonders.
    float y = 468 - layerY[4];
    int j = 0;
    for (const auto& finished : finishedWonderMapObjects) {
        if (finished.get() == &place)
            break;
        if (IsSpecialWonder(finished->GetCivil()))
            continue;
        ++j;
        if (j < c) {
            // The step uses the scale of the wonder being stepped to, the same formula as the
            // final scale below, so spacing and size must be changed together.
            x += 0.95f * (1 - 0.2f / float(j + 1)) * 190;
        } else if (j == c) {
            // The run turns back here: the next wonder drops to the lower line, half a step to the
            // left, so it stands between two of the upper ones. Those after it go on leftwards by
            // full steps.
            y = 520 - layerY[4];
            x -= secondRowSize * 95;
        } else {
            x -= secondRowSize * 190;
        }
    }
    float base = 1100;
    if (Brask::Utils::IsUltraWideScreen()) {
        x *= 1.1f;
        base = Brask::Utils::IsDisplayWithScreenCutouts() ? 1050.0f : 1100.0f;
    }
    const float scale = 0.95f * (1 - 0.2f / float(std::min(j, c) + 1));
    place.SetPosition(base + x, y);
    place.SetScaleXY(scale, scale);
}

void PlayerArea::PositionBuilding(MapObject& place) {
    Civil* civil = place.GetCivil();
    const int age = ClampAge(civil->GetAge());
    const float rowScale = SCALE_BY_ROW[age];
    place.SetScaleXY(rowScale, rowScale);
    place.SetCardSlotScale(1);
    // For a canvas 2048 wide the step at age 1 is 1818 / 9.5, about 191. A farm in column 4 with a
    // shift of -1 then stands at 3 steps, about x 574.
    const float step = (ScreenWidth() - 200 - 30) / 9.5f * rowScale;
    const int column = GetBuildingIndex(civil);
    float x = step * (SHIFT_BY_ROW[age] + float(column));
    // Only urban columns from 9 on are spread: column 9 by 15 and column 10 by 30, or by 60 and
    // 120 on an ultra-wide screen.
    if (civil->IsUrbanBuilding() && column >= 9)
        x += float(column - 8) * 15 * (Brask::Utils::IsUltraWideScreen() ? 4.0f : 1.0f);
    if (civil->IsLab() || civil->IsTemple())
        x += TEMPLE_X_SHIFT[age];
    if (Brask::Utils::IsDisplayWithScreenCutouts())
        x += 100;
    const float y = age == 3 ? 530 - layerY[3] : 0;
    place.SetPosition(x, y);
}

// ---- fitting the landscape ------------------------------------------------------------

void PlayerArea::RecalculateMapZoom(bool animated) {
    const bool wide = IsWide();
    const int age = ClampAge(maxAge);
    float right = wide ? MIN_RIGHT_EDGE_BY_AGE_WIDE[age] : MIN_RIGHT_EDGE_BY_AGE[age];
    float left = wide ? MAX_LEFT_EDGE_BY_AGE_WIDE[age] : MAX_LEFT_EDGE_BY_AGE[age];
    if (Brask::Utils::IsDisplayWithScreenCutouts() && left < 90)
        left = 90;
    // Positions and scales are read here, so the places must have been positioned before the zoom
    // is calculated. Places without a stored card do not widen the view.
    for (const auto& place : mapObjects) {
        if (!place->HasStoredCard())
            continue;
        const Civil* civil = place->GetCivil();
        if (civil && (civil->IsLeader() || civil->IsGovernment() || civil->IsSpecTech()))
            continue;
        // A temple counts for only a quarter of its width on the right, other places for half. At
        // x 1500 with a reduced width of 160 a temple reaches 1540, another building 1580.
        const float r = civil && civil->IsTemple() ? 4.0f : 2.0f;
        const float width = place->GetWidth() * place->GetScaleX() * 0.8f;
        right = std::max(right, place->GetX() + width / r);
        left = std::min(left, place->GetX() - width * 0.5f);
    }
    contentLeft = std::max(left, 0.0f);
    contentRight = right;
    ScaleAreaByMaxWidth(contentLeft, right, animated);
    for (const auto& place : mapObjects)
        if (place->GetCard())
            place->ArrangeCardSlot();
}

void PlayerArea::ScaleAreaByMaxWidth(float left, float right, bool animated) {
    const bool wide = IsWide();
    const bool cutouts = Brask::Utils::IsDisplayWithScreenCutouts();
    // A canvas taller than 4 : 3 is no wider: the tableau grows no more than
    // at 4 : 3, so that it stays within the width.
    const float f = std::min(ScreenRatio(), 1.0f);
    const float W = ScreenWidth();
    const float H = ScreenHeight();
    // Lowering the left edge by 90 leaves a margin for the cutout; RecalculateMapZoom keeps its
    // starting edge at 90 or more to match.
    const float leftEdge = cutouts ? left - 90 : left;

    // On a 4 : 3 canvas 2048 wide, edges 210 and 1200 give v = 1848 / 990, about 1.87; edges 0 and
    // 1650 give 1.12. More content therefore means a smaller zoom, down to the minimum.
    const float ref = wide ? 1700 / std::max(f, 0.75f) : W;
    const float span = right - leftEdge;
    const float minimum = wide ? 1.07f : 1.01f;
    float v = span > 0 ? (ref - 200) / span : minimum;
    v = std::max(v, minimum);
    // The zoom is raised if 2580 units at the final scale would not span the canvas, even when the
    // content then no longer fits as calculated.
    if (W > v * f * 2580)
        v = W / (f * 2580);
    mapZoom = v;
    const float d = v - 1;
    // v is above 1 by now, so d is positive and e lies below 1.
    const float e = 1 / (d / 3 + 1);
    const float y0 = layerY[0];
    const float y5 = layerY[5];

    auto move = [&](QOR::Component& c, float x, float y, float scale, bool scaled) {
        if (animated) {
            // Earlier animations are dropped first, so that a zoom still running does not compete
            // with the new one.
            c.clearAnimations();
            c.BeginAnimation();
        }
        c.SetPosition(x, y);
        if (scaled)
            c.SetScaleXY(scale, scale);
        if (animated)
            c.AddAnimationKeyframe(3.0f, Brask::ANIM_EASE_CUB_INOUT, Brask::ANIM_EASE_CUB_INOUT);
    };

    // The layers move apart in depth (a parallax).
    for (int n = 0; n <= 6; ++n) {
        QOR::Area* layerArea = GetContainerByAge(n);
        if (!layerArea)
            continue;
        float y;
        if (n == 6) {
            y = d * layerArea->GetHeight() * -0.25f;
        } else if (y0 == y5) {
            // No depth between the front and back layers: each keeps its place, scaled.
            y = layerY[(size_t)n] / v;
        } else {
            // The back layer maps to 0 and the front to 1, and both ends stay fixed under the
            // power; those between shift towards the front as the zoom grows. With d = 0.9 a base
            // of 0.5 becomes about 0.59. The clamp keeps a negative base out of the fractional
            // power, which would give NaN. Dividing by v offsets the zoom applied to the tableau.
            const float base = std::clamp((layerY[(size_t)n] - y5) / (y0 - y5), 0.0f, 1.0f);
            y = (std::pow(base, e) * (y0 - y5) + y5) / v;
        }
        if (n == 5 && ColourName() == "blue")
            y += d * -30;
        move(*layerArea, layerArea->GetX(), y, 1, false);
    }

    float tableauY;
    if (wide) {
        const float w = cutouts ? W - 180 : W;
        // Since 1 - v is negative, a larger zoom pulls the tableau up. The factor shrinks on wider
        // canvases and stops at 90 once w / H passes about 2.19.
        tableauY = std::max((w / H) * -181 + 486, 90.0f) * (1 - v) + 70;
    } else {
        tableauY = (1 - v) * 250;
    }
    move(*this, -leftEdge * v * f, tableauY, v * f, true);

    if (specialArea) {
        const float s = wide ? 0.95f : 0.85f;
        // J runs in a straight line from s at zoom 1 to 1.25 at zoom 2.
        const float J = s + d * (1.25f - s);
        float x, y, scale;
        if (wide) {
            x = (W - 1350) - 400 * d * d;
            y = (3 * H + std::max(H, 1152.0f)) * 0.25f - 620 - 180 * (d - 0.7f) * (d - 0.7f) / 0.7f;
            if (cutouts)
                x -= 90;
            scale = 0.75f * J;
        } else {
            x = (W - 560) - 1210 * J;
            y = (H - 510) - 280 * J;
            scale = J;
        }
        // The share of the height below the pivot gives the lower edge. If that ends above the
        // canvas bottom, say at 1500 of 1536, the area is moved down by the missing 36 so that no
        // gap shows.
        const float bottom = y + (1 - specialArea->GetPivot().y) * specialArea->GetHeight() * scale;
        if (bottom < H)
            y += H - bottom;
        move(*specialArea, x, y, scale, true);
    }
}

// ---- skies ----------------------------------------------------------------------------

namespace {

void FadeTo(QOR::Component& c, uint8_t alpha) {
    c.BeginAnimation();
    c.SetAlpha(alpha);
    c.CommitAnimation(3.0f, Brask::ANIM_EASE_LINEAR);
}

struct SkyTint {
    const char* colour;
    CIwColour war;
    CIwColour night;
};

// Looked up by the player's colour name; the tints colour the backdrop layer, not the skies
// themselves.
const SkyTint kSkyTints[] = {
    {"red", CIwColour(252, 205, 173, 255), CIwColour(183, 183, 236, 255)},
    {"blue", CIwColour(254, 204, 158, 255), CIwColour(150, 176, 199, 255)},
    {"green", CIwColour(248, 154, 91, 255), CIwColour(173, 173, 205, 255)},
    {"yellow", CIwColour(250, 185, 141, 255), CIwColour(183, 183, 236, 255)},
};

} // namespace

void PlayerArea::SetWarSkyVisible(bool on) {
    if (!warSky)
        return;
    // The picture is set only when showing. Hiding leaves it in place, since it is still visible
    // while it fades out.
    if (on) {
        warSky->SetTexture("GameScene/landscapes/war_sky.jpg");
        warSky->SetBgType(BgImage);
    }
    // The flag must be set before UpdateDarkLayersVisibility, which picks the tint from it.
    warSkyShown = on;
    FadeTo(*warSky, on ? 255 : 0);
    UpdateDarkLayersVisibility();
}

void PlayerArea::SetNightSkyVisible(bool on) {
    if (!nightSky)
        return;
    if (on) {
        nightSky->SetTexture("GameScene/landscapes/night_sky.png");
        nightSky->SetBgType(BgImage);
    }
    nightSkyShown = on;
    FadeTo(*nightSky, on ? 255 : 0);
    UpdateDarkLayersVisibility();
}

void PlayerArea::UpdateDarkLayersVisibility() {
    QOR::Area* backdrop = GetContainerByAge(5);
    if (!backdrop)
        return;
    backdrop->BeginAnimation();
    // White leaves the backdrop in its own colours.
    if (!warSkyShown && !nightSkyShown) {
        backdrop->SetColor(CIwColour(255, 255, 255, 255));
    } else {
        const Brask::String colour = ColourName();
        for (const SkyTint& tint : kSkyTints)
            if (colour == tint.colour)
                backdrop->SetColor(warSkyShown ? tint.war : tint.night);
    }
    // The same duration and easing as FadeTo, so the tint changes in step with the sky.
    backdrop->CommitAnimation(3.0f, Brask::ANIM_EASE_LINEAR);
}

// ---- tactics on the zoomed tableau ----------------------------------------------------

void PlayerArea::SetMapObjectBillboardsVisible(bool visible) {
    GameSession* session = GetVURNGameSession();
    if (visible && session && tacticMapObject) {
        std::vector<Brask::Ptr<MilitaryCard>> tactics = session->GetAllExclusiveTactics();
        tactics.insert(tactics.end(), session->GetCommonTactics().begin(), session->GetCommonTactics().end());
        TacticMapObject* last = _lastShownTacticMapObject.get();
        for (auto& card : tactics) {
            // Each card is taken out of the place that showed it last before it is put into the
            // current one, so that it is not held by both.
            if (last)
                last->RemoveCard(card.get());
            tacticMapObject->PutCardScale(card.get());
            card->SetStatus(MyCard::CSInPlay);
            card->SetOwner(GetOwner());
            card->SetFacing(QOR::Card::FACE_UP);
            card->SetAlpha(0);
            tacticMapObject->UpdateImage();
        }
        _lastShownTacticMapObject = tacticMapObject.get();
    }
    for (auto& place : mapObjects) {
        // The stored card is hidden whether the billboards are switched on or off; only the image
        // of the place follows the argument.
        if (MyCard* stored = place->GetStoredCard()) {
            stored->SetVisible(false);
            place->SetImageVisibility(visible);
        }
    }
}

} // namespace VURN
