/*
 * Keeps the counts of civil and military actions and turns them into two rows of slot and ball
 * images. Each count setter stores its numbers and calls UpdateUI, which refills both rows through
 * FillSlots and then puts the token back on top. While the session skips interface updates the
 * counts are still stored, but the picture stays old until a later UpdateUI. A rebuild replaces
 * the children of the rows, not the rows.
 */
#include "VURNInGameActionSlots.h"

#include "BraskUtils.h"
#include "VURNGameSession.h"

#include <algorithm>

namespace VURN {

namespace {

// Fixed at the first rebuild, as the screen was then.
float MilitaryMargin() {
    static const float margin = Brask::Utils::IsUltraWideScreen() ? 200.0f : 40.0f;
    return margin;
}

// Every rebuilt row stands at the top, a hidden one only hidden.
void PlaceRow(QOR::Area& row, bool shown) {
    row.SetVisible(shown);
    row.SetPosition(0, 0);
}

} // namespace

InGameActionSlots::InGameActionSlots(float x, float y, float width, float height) : QOR::Area(BgNone) {
    SetPosition(x, y);
    // The size must be set before the rows are made, since NewRow copies it.
    SetSize(width, height);
    GameSession* session = GetVURNGameSession();
    // In a tutorial both rows start hidden. A later change of these flags shows at the next
    // UpdateUI.
    civilVisible = militaryVisible = !(session && session->ShouldBeTutorial());
    militarySlots = NewRow();
    civilSlots = NewRow();
    PlaceRow(*militarySlots, militaryVisible);
    PlaceRow(*civilSlots, civilVisible);
}

InGameActionSlots::~InGameActionSlots() = default;

void InGameActionSlots::SetCivilActions(unsigned overall, unsigned unused) {
    civilOverall = overall;
    civilUnused = unused;
    UpdateUI();
}

void InGameActionSlots::SetMilitaryActions(unsigned overall, unsigned unused) {
    militaryOverall = overall;
    militaryUnused = unused;
    UpdateUI();
}

void InGameActionSlots::SetUlmaridReminderVisible(bool visible) {
    if (ulmaridToken) {
        ulmaridToken->SetVisible(visible);
        return;
    }
    // A request to hide a token that was never made creates nothing.
    if (!visible)
        return;
    ulmaridToken = new QOR::Area("GameScene/ulmarid_token.png", BgImage);
    ulmaridToken->SetPivot(0.5f, 0.5f);
    ulmaridToken->SetSize(70, 70);
    ulmaridToken->SetVisible(true);
    // This is what adds the new token to the area. During a skipped replay it stays detached until
    // a later UpdateUI.
    UpdateUI();
}

void InGameActionSlots::UpdateUI() {
    GameSession* session = GetVURNGameSession();
    // Only a replay without animation skips the picture; an animated one
    // (a replay being watched) shows every change of the counts.
    if (session && session->ShouldSkipIfaceUpdates())
        return;
    // The values go in by position, and the order is uneven: y and height list the other slots
    // before the first one, but width lists the first one before the others.
    const RowLook military = {MilitaryMargin(), 75, 75, 83, 76, 83, 83, 62,
                              "GameScene/action_slot_military_right.png", "GameScene/action_slot_military_left.png",
                              0, "GameScene/action_ball_military.png"};
    FillSlots(*militarySlots, militaryOverall, militaryUnused, military);
    PlaceRow(*militarySlots, militaryVisible);

    const bool ultraWide = Brask::Utils::IsUltraWideScreen();
    const RowLook civil = ultraWide
                              ? RowLook{160, 8, 8, 83, 72, 83, 83, 61, "GameScene/action_slot_civil_right_iphonex.png",
                                        "GameScene/action_slot_civil_left.png", 0, "GameScene/action_ball_civil.png"}
                              : RowLook{0, 8, 0, 94, 72, 83, 107, 61, "GameScene/action_slot_civil_right.png",
                                        "GameScene/action_slot_civil_left.png", 9, "GameScene/action_ball_civil.png"};
    FillSlots(*civilSlots, civilOverall, civilUnused, civil);
    PlaceRow(*civilSlots, civilVisible);

    if (ulmaridToken) {
        // Above both rows, as the last child.
        ulmaridToken->RemoveFromParent();
        Add(ulmaridToken, civilSlots->GetRight() - civil.margin - 10, 10);
    }
}

Brask::Ptr<QOR::Area> InGameActionSlots::NewRow() {
    Brask::Ptr<QOR::Area> row(new QOR::Area(BgNone));
    row->SetSize(GetWidth(), GetHeight());
    Add(row, 0, 0);
    return row;
}

void InGameActionSlots::FillSlots(QOR::Area& row, unsigned overall, unsigned unused, const RowLook& look) {
    row.RemoveAllChildren();
    // Counts come from the rules; a broken one must not build thousands of slots.
    overall = std::min(overall, kMaxSlots);
    unused = std::min(unused, kMaxSlots);
    // With 2 overall and 3 unused there are three slots, and the third is a ball without a slot
    // image.
    const unsigned slots = std::max(overall, unused);
    for (unsigned i = 0; i < slots; ++i) {
        const bool first = i == 0;
        Brask::Ptr<QOR::Area> slot(i < overall ? new QOR::Area(first ? look.imageFirst : look.imageOther, BgImage)
                                               : new QOR::Area(BgNone));
        slot->SetSize(first ? look.widthFirst : look.widthOther, first ? look.heightFirst : look.heightOther);
        // Slots run leftwards from the right edge. In the normal civil row, 600 wide, they start
        // at 506, 445 and 384; slot 1 is 72 wide and so overlaps slot 0 by 11.
        row.Add(slot, GetWidth() - look.widthFirst - look.margin - look.step * (float)i,
                first ? look.yFirst : look.yOther);
        if (i < unused) {
            Brask::Ptr<QOR::Area> ball(new QOR::Area(look.ballImage, BgImage));
            ball->SetSize(56, 56);
            slot->Add(ball, 13, 13 + (first ? look.ballOffsetFirst : 0));
        }
    }
}

} // namespace VURN
