/*
 * Shows a spoken line in a bubble whose arrow points at a spot on the screen, and types the text
 * out over time. The Create that takes the tools derives a point and an arrow kind from the
 * target; the one that takes a scene measures the whole text, computes a layout, shifts it away
 * from screen edges, the hint bar and an enlarged card, and adds the bubble to the scene. Animate
 * then reveals the text until finished is set. Kinds 0 and 2 hang below the point, 1 and 3 stand
 * above it, 4 lies to its right and 5 to its left.
 */
#include "VURNTutorialSpeakingBubble.h"

#include "QORToken.h"
#include "QORTokenBank.h"
#include "VURNAvatar.h"
#include "VURNCardListScene.h"
#include "VURNCivilCard.h"
#include "VURNColonisationDialog.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNMapObject.h"
#include "VURNPlayDefenseCardsDialog.h"
#include "VURNPlayer.h"

#include <algorithm>

namespace VURN {

namespace {
// Units are the costs counted by TypeText, not characters: a pause costs more than a letter.
constexpr float kTypingUnitsPerSecond = 90;
constexpr float kWideLimit = 920;
constexpr float kNarrowLimitSmall = 640;
constexpr float kNarrowLimit = 680;
constexpr float kArrowSpace = 90;
// The body may rise up to 40 units past the top edge of the screen.
constexpr float kBubbleTopMost = -40;
constexpr float kBarGap = 10; // between the instruction bar and a body moved below it
constexpr uint8_t kTextColour[4] = {78, 55, 29, 255};
constexpr int kBubbleLayer = 7;
constexpr float kSmallScreenScaling = 0.89f;

// Without a game the screen counts as large.
bool SmallScreen() {
    const Game* game = GetVURNGame();
    return game && game->GetUIScaling() < kSmallScreenScaling;
}

CIwFVec2 WorldPoint(QOR::Component* target) { return target->GetWorldPos2(CIwFVec2(0, 0)); }

bool CardDetailShown() {
    GameScene* scene = GetVURNScene();
    return scene && scene->IsCardDetailShown();
}
} // namespace

TutorialTools::SpeakingBubble::SpeakingBubble() : QOR::Area(QOR::Area::BgNone) {}

TutorialTools::SpeakingBubble::~SpeakingBubble() = default;

// Kinds from 11 up ask for a narrower text and are reduced by ten in place: 15 becomes 5 with a
// limit of 680, or 640 on a small screen. It must run before kind is used for the arrow or the
// layout. Kind 10 is left alone, so kind 0 has no narrow form.
float TutorialTools::SpeakingBubble::WidthLimit(int& kind, bool smallScreen) {
    if (kind >= 11) {
        kind -= 10;
        return smallScreen ? kNarrowLimitSmall : kNarrowLimit;
    }
    return kWideLimit;
}

// Works out sizes and positions from numbers alone. The point (x, y) is what the arrow points at;
// body, arrow and label positions are relative to the bubble or its body.
TutorialTools::SpeakingBubble::Layout TutorialTools::SpeakingBubble::ComputeLayout(float x, float y, int kind,
                                                                                     float limit, float textWidth,
                                                                                     float textHeight,
                                                                                     float arrowWidth) {
    Layout out;
    // With a limit of 920, a text 850 wide is within 100 of it and gets the full 920 + 80 = 1000.
    // A text 500 wide gets 580, and one 200 wide gets the minimum of 400.
    out.bodyWidth = std::max((limit - textWidth < 100 ? limit : textWidth) + 80, 400.0f);
    out.bodyHeight = std::max(textHeight + 80, (kind == 4 || kind == 5) ? 160.0f : 140.0f);
    out.labelX = 40;
    out.labelY = (out.bodyHeight - textHeight) / 2;
    const float W = out.bodyWidth, H = out.bodyHeight;
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
        out.width = W;
        out.height = H + kArrowSpace;
        break;
    case 4:
    case 5:
        out.width = W + kArrowSpace;
        out.height = H;
        break;
    // An unknown kind keeps its body size and label position but stays invalid, so Create shows
    // the text without an arrow and sets no position.
    default:
        return out;
    }
    out.valid = true;
    const bool above = kind == 1 || kind == 3;
    const bool pointsRight = kind == 2 || kind == 3;
    if (kind <= 3) {
        // Lines up the arrow's outer side with the point. For kind 3 with width 580 and x 1000,
        // the bubble starts at 480 and the arrow's right side is at 480 + 580 - 60 = 1000.
        out.x = pointsRight ? x - out.width + 60 : x - 60;
        // A bubble above a high point stops at the top limit: with y 100 and height 230 it would
        // start at -130, and starts at -40 instead.
        out.y = above ? std::max(y - out.height, kBubbleTopMost) : y;
        out.bodyY = above ? 0 : kArrowSpace;
        out.arrowX = pointsRight ? out.width - 60 - arrowWidth : 60;
        // The arrow overlaps the body by 30, so no gap shows between them.
        out.arrowY = above ? H - 30 : 0;
    } else if (kind == 4) {
        out.x = x;
        out.y = y;
        out.bodyX = kArrowSpace;
    } else {
        out.x = x - out.width;
        out.y = y;
        out.arrowX = W - 30;
    }
    return out;
}

void TutorialTools::SpeakingBubble::KeepOnScreen(Layout& layout, float y, float screenWidth, float screenHeight) {
    if (!layout.valid)
        return;
    // Only the body with the text counts: an arrow may point past the edge.
    const float left = layout.x + layout.bodyX, top = layout.y + layout.bodyY;
    // The whole bubble shifts by the amount its body sticks out, arrow included. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires; a body
    // wider than the screen starts at the left edge.
    layout.x += std::clamp(left, 0.0f, std::max(0.0f, screenWidth - layout.bodyWidth)) - left;
    // The height is corrected only when the point itself lies off the screen; otherwise a vertical
    // shift would pull the arrow away from its target.
    if (y < 0 || y > screenHeight)
        layout.y += std::clamp(top, kBubbleTopMost, std::max(kBubbleTopMost, screenHeight - layout.bodyHeight)) - top;
}

void TutorialTools::SpeakingBubble::KeepClearOfBar(Layout& layout, float barLeft, float barTop, float barRight,
                                                   float barBottom, float screenHeight) {
    // Only a body that hangs below its point, kinds 0 and 2, has a positive bodyY and can be moved
    // down this way.
    if (!layout.valid || layout.bodyY <= 0)
        return;
    const float left = layout.x + layout.bodyX, top = layout.y + layout.bodyY;
    const bool across = left < barRight && left + layout.bodyWidth > barLeft;
    if (!across || top >= barBottom + kBarGap || top + layout.bodyHeight <= barTop)
        return;
    // With the body's top at 290 and the bar's bottom at 330, the shift is 50 and the body starts
    // at 340.
    const float shift = barBottom + kBarGap - top;
    // Without room below, the layout stays unchanged and may still overlap the bar; the caller
    // tests for that where it matters.
    if (top + shift + layout.bodyHeight > screenHeight)
        return;
    // The body hangs below the arrow's point: it moves down and the arrow
    // grows, so that the point stays on what is spoken about.
    layout.bodyY += shift;
    layout.height += shift;
    layout.arrowStretch += shift;
}

// Finds how many bytes of the text the budget has paid for. It keeps no state and scans from the
// start each time. Cuts fall on spaces outside tags, so words and tags stay whole: "Go to it" with
// a budget of 3 exceeds it inside "to" and is cut after it, at 5 bytes.
TutorialTools::SpeakingBubble::Typed TutorialTools::SpeakingBubble::TypeText(const Brask::String& text, int budget) {
    const char* s = text.c_str();
    const size_t n = (size_t)text.getLength();
    int cost = 0;
    int tags = 0;
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '<') {
            // An empty tag costs eleven units in all, ten here and one as a tag.
            if (i + 1 < n && s[i + 1] == '>')
                cost += 10; // a pause mark
            size_t end = i + 1;
            // A tag that is not closed runs to the end of the text, which then counts as finished.
            while (end < n && s[end] != '>')
                ++end;
            cost += 1;
            tags += 1;
            // Past the '>', then past the byte after it: neither counted nor a cut.
            i = end + 2;
            continue;
        }
        cost += 1;
        const char next = i + 1 < n ? s[i + 1] : '\0';
        // Matches at the first of three dots, so an ellipsis is charged once. Fifty units are a
        // little over half a second at 90 per second, and the tags passed since the last reset
        // lengthen the pause.
        if (c == '.' && next == '.' && i + 2 < n && s[i + 2] == '.') {
            cost += 50 + tags / 5;
            tags = 0;
        }
        // A sentence end, comma or semicolon clears the tag count, so earlier markup does not
        // lengthen a later ellipsis.
        if ((c == '.' || c == '?' || c == '!') && next == ' ' && (i == 0 || s[i - 1] != '.'))
            tags = 0;
        if ((c == ',' || c == ';') && next == ' ')
            tags = 0;
        // The last word has no space after it and therefore appears together with the finished
        // state; a text without spaces comes out whole even on a budget of zero.
        if (cost > budget && c == ' ')
            return Typed{i, false};
        ++i;
    }
    return Typed{n, true};
}

Brask::String TutorialTools::SpeakingBubble::ArrowImage(int kind, bool cardDetailShown) {
    static const char* const kArrows[] = {
        "GameScene/Tutorial/Bubble-arrow-top-left.png",     "GameScene/Tutorial/Bubble-arrow-bottom-left.png",
        "GameScene/Tutorial/Bubble-arrow-top-right.png",    "GameScene/Tutorial/Bubble-arrow-bottom-right.png",
        "GameScene/Tutorial/Bubble-arrow-left.png",         "GameScene/Tutorial/Bubble-arrow-right.png"};
    // Guards the table index; an unknown kind gets an empty image name.
    if (kind < 0 || kind > 5)
        return Brask::String();
    // Just kinds 3 and 5 have a dark arrow; the others look the same over an enlarged card.
    if (cardDetailShown && kind == 3)
        return "GameScene/Tutorial/Bubble-arrow-bottom-right-dark.png";
    if (cardDetailShown && kind == 5)
        return "GameScene/Tutorial/Bubble-arrow-right-dark.png";
    return kArrows[kind];
}

void TutorialTools::SpeakingBubble::Create(QOR::Scene* scene, float x, float y, int kind, Brask::String lineText) {
    // Takes the ten off a narrow kind, so everything below sees the plain arrow kind.
    const float limit = WidthLimit(kind, SmallScreen());
    text = lineText;
    label = new QOR::BMLabel();
    label->SetVAlign(Brask::TextStyle::V_TOP);
    label->SetHAlign(Brask::TextStyle::H_LEFT);
    label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    label->SetFont(FontKeys::kCost);
    label->SetFontSize2Scale(fontSize);
    label->SetColor(kTextColour[0], kTextColour[1], kTextColour[2], kTextColour[3]);
    // The width must be set before the text is measured, because it decides where the lines wrap.
    label->SetSize(limit, 100);
    // The full line is measured although typing starts at its beginning, so the bubble has its
    // final size from the start and does not grow.
    label->SetText(text, Brask::TEXT_MODE_RICH);
    const float textHeight = label->GetTextHeight();
    const float textWidth = label->GetTextWidth();

    arrow = new QOR::Area(ArrowImage(kind, CardDetailShown()).c_str(), QOR::Area::BgImage);
    Layout layout = ComputeLayout(x, y, kind, limit, textWidth, textHeight, arrow->GetWidth());
    if (QOR::Area* root = scene ? scene->GetRootArea() : nullptr) {
        KeepOnScreen(layout, y, root->GetWidth(), root->GetHeight());
        // The instruction bar under the card row says what to do next: a
        // line spoken from the row must not cover it.
        auto* board = dynamic_cast<GameScene*>(scene);
        if (QOR::Area* bar = board ? board->GetHintBar() : nullptr)
            KeepClearOfBar(layout, bar->GetX(), bar->GetY(), bar->GetX() + bar->GetWidth(),
                           bar->GetY() + bar->GetHeight(), root->GetHeight());
        // Nor may it cover the words of an enlarged card and its panel: it
        // hangs below them from its point, when there is room there (a body
        // that stands above or beside its point turns to hang below it).
        float left = 0, top = 0, right = 0, bottom = 0;
        // Bodies that merely touch the card's edge do not count as covering it.
        const auto covers = [&](const Layout& l) {
            const float bodyLeft = l.x + l.bodyX, bodyTop = l.y + l.bodyY;
            return l.valid && bodyLeft < right && bodyLeft + l.bodyWidth > left && bodyTop < bottom &&
                   bodyTop + l.bodyHeight > top;
        };
        if (board && board->GetCardDetailBounds(left, top, right, bottom) && covers(layout)) {
            // Above or right of the point hangs on the left arrow, above or
            // left of it on the right one.
            const int hanging = (kind == 1 || kind == 4) ? 0 : (kind == 3 || kind == 5) ? 2 : kind;
            // Kind 0 or 2 hangs already and keeps its corrected layout; any other kind is laid out
            // anew and has to be brought back on screen.
            Layout below = hanging == kind ? layout
                                           : ComputeLayout(x, y, hanging, limit, textWidth, textHeight, arrow->GetWidth());
            if (hanging != kind)
                KeepOnScreen(below, y, root->GetWidth(), root->GetHeight());
            // The enlarged card is treated like the bar. The result is taken over only if it
            // really clears the card; otherwise the first layout stays.
            KeepClearOfBar(below, left, top, right, bottom, root->GetHeight());
            if (!covers(below)) {
                layout = below;
                // A changed kind needs another arrow, since the picture fixes the direction it
                // points in.
                if (hanging != kind)
                    arrow = new QOR::Area(ArrowImage(hanging, true).c_str(), QOR::Area::BgImage);
            }
        }
    }

    background = QOR::Area::Create9Patch("GameScene/Tutorial/Bubble.png", 0.3f, 0.7f, 0.3f, 0.7f);
    background->SetSize(layout.bodyWidth, layout.bodyHeight);
    background->Add(Brask::Ptr<QOR::Component>(label.get()), layout.labelX, layout.labelY);
    Add(Brask::Ptr<QOR::Component>(background.get()));
    if (layout.valid) {
        SetSize(layout.width, layout.height);
        SetPosition(layout.x, layout.y);
        background->SetPosition(layout.bodyX, layout.bodyY);
        // Stretching the arrow by the distance the body moved down keeps the two joined.
        if (layout.arrowStretch > 0)
            arrow->SetSize(arrow->GetWidth(), arrow->GetHeight() + layout.arrowStretch);
        Add(Brask::Ptr<QOR::Component>(arrow.get()), layout.arrowX, layout.arrowY);
    }
    for (QOR::Component* part : {(QOR::Component*)this, (QOR::Component*)background.get(),
                                 (QOR::Component*)label.get(), (QOR::Component*)arrow.get()}) {
        part->SetDrawLayer(kBubbleLayer);
        part->SetAnimLayer(kBubbleLayer);
    }
    if (scene && scene->GetRootArea())
        scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(this));
    elapsed = 0;
    finished = false;
    // Runs the typing once with no time passed, which replaces the full measured text with its
    // first word before later calls continue.
    Animate(0);
}

void TutorialTools::SpeakingBubble::Create(QOR::Component* target, int kind, Brask::String lineText) {
    // Without a target no bubble is made, unlike in the overload with tools, which falls back to
    // the corner.
    if (!target)
        return;
    CIwFVec2 point = WorldPoint(target);
    if (dynamic_cast<MyCard*>(target)) {
        // Measured in world units because the card may be scaled. On a card 400 high, kind 0
        // points 100 lower and kind 4 points 50 lower.
        const float worldHeight = target->GetHeight() * target->GetWorldScaleY();
        if (kind == 0)
            point.y += worldHeight / 4;
        else if (kind == 4)
            point.y += worldHeight / 8;
    }
    Create(GetVURNScene(), point.x, point.y, kind, lineText);
}

namespace {

// The point and the arrow kind for a card in the player's view.
int PlaceCivilCard(TutorialTools* tools, CivilCard* card, GameScene* scene, CIwFVec2& p, float worldHeight) {
    const bool detail = scene && scene->IsCardDetailShown();
    // The order counts: the guest speaker and wonders are settled before the card's status is
    // looked at.
    if (tools->guestSpeakerCard.get() == card)
        return 1;
    if (card->GetCivil() && card->GetCivil()->IsWonder())
        return 3;
    switch ((int)card->GetStatus()) {
    case 1:
        if (detail) {
            p.y += worldHeight * 0.125f;
            return 4;
        }
        p.y += worldHeight * 0.25f;
        if (scene && scene->IsZoomAreaShown()) {
            p.x -= 30;
            p.y -= 40;
        }
        // Far to the right the body extends to the left of the point, elsewhere to the right.
        return p.x > 1200 ? 2 : 0;
    case 0:
        // A card in the hand: the body stands above the point, and from the
        // card's middle it covered the card's name; the arrow points at the
        // card's top edge instead.
        p.y -= worldHeight * 0.5f;
        return 1;
    case 2:
        // An enlarged card takes precedence over the placement hints below.
        if (detail) {
            p.y -= 20;
            return 3;
        }
        if (tools->bubblePlacementHint == "wonder") {
            p.y -= 10;
            return 2;
        }
        if (tools->bubblePlacementHint == "up")
            return 3;
        if (tools->bubblePlacementHint != "strength")
            p.y -= 20;
        return 5;
    default:
        return 0;
    }
}

// The open card list covers the board: the bubble goes into it, left of a
// point just past the right edge, at a third of the height.
CardListScene* OpenCardList(TutorialTools* tools) {
    GameSession* session = tools->GetSession();
    CardListScene* list = session ? session->GetCardListScene().get() : nullptr;
    // A list scene that exists but is not active counts as closed.
    return list && list->IsActive() ? list : nullptr;
}

// A card in one of the defence dialog's rows: above it on the right half of
// the screen, below it on the left; on a small screen the arrow points the
// other way round so the bubble stays on the screen.
int PlaceInDefenceDialog(float x, float rootWidth, bool smallScreen) {
    if (x >= rootWidth / 2)
        return smallScreen ? 2 : 3;
    return smallScreen ? 0 : 1;
}

int PlacementKind(const Brask::String& placement, CIwFVec2& p) {
    // Names not listed here get kind 0 with the point unchanged.
    if (placement == "up" || placement == "library" || placement == "event")
        return 3;
    if (placement == "swordsmen") {
        p.y += 20;
        return 2;
    }
    return 0;
}

} // namespace

void TutorialTools::SpeakingBubble::Create(TutorialTools* tools, QOR::Component* target, Brask::String lineText,
                                           Brask::String placement) {
    GameScene* scene = tools ? tools->GetScene() : nullptr;
    // The line is still shown when something is missing, pointing at the top left corner; the
    // scene may be null here.
    if (!tools || !target || !scene) {
        Create(scene, 0, 0, 0, lineText);
        return;
    }
    QOR::Area* root = scene->GetRootArea();
    const float rootWidth = root ? root->GetWidth() : 0;
    if (CardListScene* list = OpenCardList(tools)) {
        const float rootHeight = root ? root->GetHeight() : 0;
        // The target is ignored while the list is open: the point lies 20 past the right edge and
        // kind 5 puts the body to its left.
        Create(list, rootWidth + 20, 0.3f * rootHeight, 5, lineText);
        return;
    }
    CIwFVec2 p = WorldPoint(target);
    const float worldWidth = target->GetWidth() * target->GetWorldScaleX();
    const float worldHeight = target->GetHeight() * target->GetWorldScaleY();
    QOR::Component* parent = target->GetParent();
    int kind = 0;
    // A given placement wins over the target's class. The casts after it are tried in order, and
    // the first that succeeds decides; if none does, kind stays 0.
    if (!placement.isEmpty()) {
        kind = PlacementKind(placement, p);
    } else if (dynamic_cast<AvatarWithBid*>(parent)) {
        p.x += 20;
        p.y -= 20;
        // Kind 5 with the narrow text limit.
        kind = 15;
    } else if (dynamic_cast<PlayDefenseCardsDialog*>(parent ? parent->GetParent() : nullptr)) {
        kind = PlaceInDefenceDialog(p.x, rootWidth, tools->smallScreenPlacement);
    } else if (auto* card = dynamic_cast<CivilCard*>(target)) {
        kind = PlaceCivilCard(tools, card, scene, p, worldHeight);
    } else if (dynamic_cast<QOR::TokenBank*>(target)) {
        p.x += 20;
        kind = 1;
    } else if (dynamic_cast<MapObject*>(target)) {
        p.x += 20;
        kind = p.x <= 1024 ? 1 : 3;
    } else if (dynamic_cast<Avatar*>(target)) {
        GameSession* session = tools->GetSession();
        Player* first = session ? session->GetVURNPlayer(0) : nullptr;
        const bool firstAvatar = first && (QOR::Component*)first->GetPlayerAvatar().get() == target;
        // The first player's avatar can have the bubble above it when the hint says "up"; other
        // avatars get it on their left.
        kind = firstAvatar && tools->bubblePlacementHint == "up" ? 3 : 5;
    } else if (dynamic_cast<QOR::Token*>(target) && dynamic_cast<QOR::TokenBank*>(parent)) {
        const CIwFVec2 pivot = target->GetPivot();
        // Moves the point to the middle of a token placed by its corner: a 40 by 40 token with
        // pivot (0, 0) gets 20 added both ways.
        if (pivot.x != 0.5f || pivot.y != 0.5f) {
            p.x += worldWidth * 0.5f;
            p.y += worldHeight * 0.5f;
        }
        kind = 1;
    }
    Create(scene, p.x, p.y, kind, lineText);
}

void TutorialTools::SpeakingBubble::Animate(float ms) {
    if (finished)
        return;
    elapsed += ms;
    // Computed from the total time, so uneven frames do not add up to an error: after 2000 ms the
    // budget is 180, however many calls it took.
    const int budget = (int)(elapsed / 1000 * kTypingUnitsPerSecond);
    const Typed typed = TypeText(text, budget);
    if (label)
        label->SetText(typed.finished ? text : Brask::String(text.c_str(), (int)typed.bytes), Brask::TEXT_MODE_RICH);
    finished = typed.finished;
}

} // namespace VURN
