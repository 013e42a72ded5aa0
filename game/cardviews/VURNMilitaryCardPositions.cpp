// Where a military card is in the running game, as far as the viewing
// player may know: an ordered list of positions, turned into a column of
// icons, a note under the card and, for some positions, a shade over it.
// The card browser fills the lists; nothing here touches the rules.
#include "VURNMilitaryCard.h"

#include "QORGame.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <algorithm>
#include <initializer_list>

namespace VURN {

namespace {

using P = MilitaryCard::PositionInGame;

// Side of one square in the icon column, and also the step from one slot to the next.
constexpr float kIconSize = 140;
constexpr int kShadeAlpha = 153;

// Both ends are included, so a range such as {20, 20} stands for a single position.
bool InRange(int p, int first, int last) { return p >= first && p <= last; }

struct PositionInfo {
    const char* noteKey; // nullptr: no text of its own
    const char* icon;    // "Cards/icons/" name; nullptr: special or none
};

// Indexed directly by PositionInGame, so the rows must stay in the order of that enum. A new
// position needs its row at the same index, or every later one gets the wrong note and icon.
const PositionInfo kPositions[] = {
    {"note-discard", "discard"},
    {"note-red-hand", "hand_red"},
    {"note-blue-hand", "hand_blue"},
    {"note-green-hand", "hand_green"},
    {"note-yellow-hand", "hand_yellow"},
    {"note-red-table", nullptr},
    {"note-blue-table", nullptr},
    {"note-green-table", nullptr},
    {"note-yellow-table", nullptr},
    {"note-red-event", nullptr},
    {"note-blue-event", nullptr},
    {"note-green-event", nullptr},
    {"note-yellow-event", nullptr},
    {"note-tactics-common", "tactics_common"},
    {nullptr, "event_current"},
    {nullptr, "event_future"},
    {"note-past-event", "event_past"},
    {"note-deck", nullptr},
    {"note-tactics-exclusive", "unknown"},
    {"note-pact", nullptr},
    {"note-removed-card", "discard"},
    {nullptr, nullptr},
    {nullptr, "unknown"},
    {nullptr, "unknown"},
    {"note-event-revealed-dev-of-planning", "dev_of_planning"},
};

// The upper bound is the position of the last row. Anything beyond it, or negative, gives null,
// and callers then treat the position as having no note and an "unknown" icon.
const PositionInfo* Info(int p) {
    return InRange(p, 0, MilitaryCard::PIGRevealedByPlanning) ? &kPositions[p] : nullptr;
}

// Colour names of the four player colours, red first.
const char* const kColours[4] = {"red", "blue", "green", "yellow"};
const char* const kPies[4] = {"r_1-1", "b_1-1", "g_1-1", "y_1-1"};

// Uses the same order as kColours, kPies and the runs of hand, table and event positions: red,
// blue, green, yellow. The index is not checked, so callers must first make sure that the position
// lies in its run.
Brask::Color ColourOfIndex(int i) {
    static const Brask::Color colours[4] = {Brask::COLOR_RED, Brask::COLOR_BLUE, Brask::COLOR_GREEN,
                                            Brask::COLOR_YELLOW};
    return colours[i];
}

// The positions a position may not join, as [first, last] ranges.
struct Range {
    int first, last;
};

// The numbers are PositionInGame values, the same as the row indices of kPositions. The ranges are
// tested against the positions already held, so the answer can depend on the order in which
// positions are added.
std::vector<Range> Refusers(int p, bool tactic) {
    if (InRange(p, 1, 4) || p == 18)
        return {{0, 13}, {18, 18}, {20, 20}, {23, 23}};
    // A tactic can lie on several tables at once, other cards on one. With 5 held, adding 6 is
    // refused to a non-tactic by {0, 8}, while a tactic's ranges {0, 4}, {20, 20} and {6, 6} let
    // it through.
    if (InRange(p, 5, 8))
        return tactic ? std::vector<Range>{{0, 4}, {20, 20}, {p, p}} : std::vector<Range>{{0, 8}, {20, 20}};
    // The range {9, 13} allows just one player's event at a time. Positions 14 and 15 are left out
    // on purpose of the check, since a player's event is shown only together with one of them.
    if (InRange(p, 9, 12))
        return {{0, 4}, {9, 13}, {18, 18}, {20, 20}};
    if (p == 13)
        return tactic ? std::vector<Range>{{0, 4}, {13, 13}, {18, 18}, {20, 20}, {23, 23}}
                      : std::vector<Range>{{0, 8}, {13, 13}, {18, 18}, {20, 20}, {23, 23}};
    if (p == 14 || p == 15)
        return {{0, 8}, {13, 13}, {p, p}, {18, 18}, {20, 20}};
    if (p == 16)
        return {{1, 4}, {16, 16}, {20, 20}};
    if (p == 23)
        return {{0, 8}, {13, 13}, {18, 20}, {23, 23}};
    // No ranges means that the position may join whatever is held.
    return {};
}

Brask::Ptr<QOR::Area> PositionIcon(const Brask::String& path) {
    Brask::Ptr<QOR::Area> area(new QOR::Area(path.c_str(), QOR::Area::BgImage));
    area->SetSize(kIconSize, kIconSize);
    return area;
}

// The viewing player: this device's player of the running session.
Brask::Color ViewerColour() {
    // Each step may come up empty: no session, no player in it, or a player of another type. All
    // of these end in COLOR_NONE.
    GameSession* session = GetVURNGameSession();
    Brask::Ptr<Brask::Player> viewer = session ? session->GetThisPlayer() : nullptr;
    auto* player = dynamic_cast<QOR::Player*>(viewer.get());
    return player ? player->GetPlayerColor() : Brask::COLOR_NONE;
}

Brask::StringManager* GameStrings() {
    QOR::Game* game = QOR::GetQORGame();
    Brask::Ptr<Brask::StringManager> table = game ? game->GetStringManager("gameStrings") : nullptr;
    return table.get();
}

} // namespace

// The checks run from general to special. A duplicate is refused, and the first position is
// accepted whatever it is. After that a discard may only join a past event, and the deck or a
// removed card joins nothing. What remains is decided by Refusers.
bool MilitaryCard::IsPosiblePositionInGame(PositionInGame p) const {
    if (HasPositionInGame(p))
        return false;
    if (positionsInGame.empty())
        return true;
    if (p == PIGDiscard)
        return HasPositionInGame(PIGEventPast);
    if (p == PIGDeck || p == PIGRemovedCard)
        return false;
    const bool tactic = military && military->IsTactic();
    for (PositionInGame held : positionsInGame)
        for (const Range& r : Refusers(p, tactic))
            if (InRange(held, r.first, r.last))
                return false;
    return true;
}

// A position that does not fit is dropped silently. One that is accepted also clears the note set
// by SetPositionIconAndLabel, so the text is again made from the positions.
void MilitaryCard::AddPositionInGame(PositionInGame p) {
    if (!IsPosiblePositionInGame(p))
        return;
    positionsInGame.push_back(p);
    positionNoteOverride = Brask::String();
}

bool MilitaryCard::HasPositionInGame(PositionInGame p) const {
    return std::find(positionsInGame.begin(), positionsInGame.end(), p) != positionsInGame.end();
}

// An empty list gives false here, but true in HasAllPositionsInGame.
bool MilitaryCard::HasAnyPositionInGame(const std::vector<PositionInGame>& wanted) const {
    return std::any_of(wanted.begin(), wanted.end(), [this](PositionInGame p) { return HasPositionInGame(p); });
}

bool MilitaryCard::HasAllPositionsInGame(const std::vector<PositionInGame>& wanted) const {
    return std::all_of(wanted.begin(), wanted.end(), [this](PositionInGame p) { return HasPositionInGame(p); });
}

bool MilitaryCard::HasPlayerEventPosition() const { return !GetPlayersEventPositionInGame().empty(); }

std::vector<MilitaryCard::PositionInGame> MilitaryCard::GetPlayersEventPositionInGame() const {
    std::vector<PositionInGame> events;
    for (PositionInGame p : positionsInGame)
        if (InRange(p, PIGEventRed, PIGEventYellow))
            events.push_back(p);
    return events;
}

void MilitaryCard::dropPositionIcons() {
    if (!positionIcons)
        return;
    positionIcons->RemoveAllChildren();
    positionIcons = nullptr;
}

void MilitaryCard::ClearPositionsInGame() {
    positionsInGame.clear();
    dropPositionIcons();
    positionNoteLabel = nullptr;
}

// A player's event shows only to that player, and only while it lies
// among the current or future events.
static bool ViewerSeesPlayerEvent(const MilitaryCard& card, int p) {
    // Without a viewing player the colour is COLOR_NONE, which matches none of the four, so the
    // event stays hidden. The index counts from PIGEventRed: two places further on is 2, which is
    // green.
    return ViewerColour() == ColourOfIndex(p - MilitaryCard::PIGEventRed) &&
           (card.HasPositionInGame(MilitaryCard::PIGEventCurrent) ||
            card.HasPositionInGame(MilitaryCard::PIGEventFuture));
}

// A note set from outside wins over everything else. Otherwise the texts of the held positions are
// joined in the order they were added, each followed by a space. Without the string table the note
// is empty.
Brask::String MilitaryCard::GetNotePositionInGame() const {
    if (!positionNoteOverride.isEmpty())
        return positionNoteOverride;
    Brask::StringManager* texts = GameStrings();
    Brask::String note;
    if (!texts)
        return note;
    for (PositionInGame p : positionsInGame) {
        const PositionInfo* info = Info(p);
        if (!info || !info->noteKey)
            continue;
        // A discarded past event is described by the past event text alone.
        if (p == PIGDiscard && HasPositionInGame(PIGEventPast))
            continue;
        // Keeps the note from telling the viewer about an event that another player placed.
        if (InRange(p, PIGEventRed, PIGEventYellow) && !ViewerSeesPlayerEvent(*this, p))
            continue;
        Brask::String text;
        if (p == PIGPact) {
            text = texts->Msg(info->noteKey, Brask::Utils::GetColorAsString(sideAColor),
                              Brask::Utils::GetColorAsString(sideBColor));
        } else if (p == PIGRevealedByPlanning) {
            // This text names the Development of Planning card, so its title is looked up. If the
            // card cannot be found, an empty name is filled in.
            DataLoader* loader = DataLoader::GetInstance();
            Military* planning = loader ? loader->TouchCertainMilitary("DEVELOPMENT_OF_PLANNING") : nullptr;
            text = texts->Msg(info->noteKey, planning ? planning->GetMsgName() : Brask::String());
        } else {
            text = texts->Msg(info->noteKey);
        }
        note.Append(text);
        note.Append(" ");
    }
    return note;
}

// The order of the tests is the precedence: common tactics, exclusive tactics, declared war, then
// plain board. For a common tactic on the red table, positionIcon builds
// "Cards/icons/tactics_common_red.png".
Brask::String MilitaryCard::GetPrefixTacticsOrWar() const {
    if (HasPositionInGame(PIGTacticsCommon))
        return "tactics_common_";
    if (HasPositionInGame(PIGTacticsExclusive))
        return "tactics_";
    if (HasPositionInGame(PIGWarDeclared))
        return "aggression_bg_";
    return "board_";
}

// Player events, the pact and the tables build their pictures from colours. The rest take the icon
// named in kPositions, and a row without one falls back to "unknown".
Brask::Ptr<QOR::Area> MilitaryCard::positionIcon(PositionInGame p) const {
    if (InRange(p, PIGEventRed, PIGEventYellow)) {
        Brask::Ptr<QOR::Area> icon = PositionIcon("GameScene/pie/bg.png");
        icon->Add(PositionIcon(Brask::String("GameScene/pie/") + kPies[p - PIGEventRed] + ".png"), 0, 0);
        return icon;
    }
    if (p == PIGPact)
        return CreatePactSeal();
    if (InRange(p, PIGTableRed, PIGTableYellow))
        return PositionIcon("Cards/icons/" + GetPrefixTacticsOrWar() + kColours[p - PIGTableRed] + ".png");
    const PositionInfo* info = Info(p);
    return PositionIcon(Brask::String("Cards/icons/") + (info && info->icon ? info->icon : "unknown") + ".png");
}

static bool HasShade(int p) {
    return InRange(p, 0, 8) || p == 16 || p == 18 || p == 19 || p == 20 || p == 21 || p == 24;
}

// Returns true only if an icon was placed, which lets ShowPositionsInGame count the filled slots.
// The shade is handled before the later checks, so a position can change it and still return
// false.
bool MilitaryCard::ShowOnePositionInGame(PositionInGame p, int slot) {
    if (!HasPositionInGame(p))
        return false;
    // The last held position passed in decides whether the shade stays. The shade is created once
    // and then reused, but resized and added again each time so that it fits the card as it is
    // now.
    if (HasShade(p)) {
        if (!positionShade) {
            positionShade = new QOR::Area("common/frames/beige_middle.png", QOR::Area::BgImage);
            positionShade->SetAlpha(kShadeAlpha);
        }
        positionShade->RemoveFromParent();
        positionShade->SetPosition(0, 0);
        positionShade->SetSize(GetWidth(), GetHeight());
        AddToFront(positionShade.get());
    } else if (positionShade) {
        positionShade->RemoveFromParent();
        positionShade = nullptr;
    }
    if (p == PIGDeck || p == PIGWarDeclared)
        return false;
    if (InRange(p, PIGEventRed, PIGEventYellow) && !ViewerSeesPlayerEvent(*this, p))
        return false;
    // These positions get an icon only in the first slot, that is, when nothing else has been
    // placed.
    if ((p == PIGKnownByLeader || p == PIGLeaderMark || p > PIGRevealedByPlanning) && slot != 0)
        return false;
    // Only a pact card has a seal, and the column exists only while showing.
    Brask::Ptr<QOR::Area> icon = positionIcon(p);
    if (!icon || !positionIcons)
        return false;
    icon->SetSize(kIconSize, kIconSize);
    // The column grows with the slot. For slot 2 it becomes 140 by 420, and the icon goes in at y
    // 280.
    positionIcons->SetSize(kIconSize, (slot + 1) * kIconSize);
    positionIcons->Add(icon, 0, slot * kIconSize);
    return true;
}

// Builds the column from scratch. The choice of icons sits in a lambda so that its early returns
// still reach the steps at the end, which turn the card face up and attach the pieces.
void MilitaryCard::ShowPositionsInGame(bool showNote) {
    dropPositionIcons();
    positionIcons = new QOR::Area(QOR::Area::BgNone);
    int n = 0;
    auto show = [this, &n](PositionInGame p) { return ShowOnePositionInGame(p, n); };
    auto showAndCount = [&](PositionInGame p) { n += show(p) ? 1 : 0; };
    [&] {
        // A past event is shown alone, unless the card also lies on a table. In that case the past
        // icon is left out and the table icons below are shown.
        const bool onTable = HasAnyPositionInGame({PIGTableRed, PIGTableBlue, PIGTableGreen, PIGTableYellow});
        if (!onTable && show(PIGEventPast))
            return;
        if (!HasPositionInGame(PIGEventPast)) {
            for (PositionInGame p : {PIGDiscard, PIGRemovedCard, PIGWarDeclared, PIGRevealedByPlanning})
                showAndCount(p);
            // A discarded, removed or revealed card needs no further icons. A declared war places
            // none, so n stays 0 and the table icon follows, with the war prefix in its path.
            if (n > 0)
                return;
        }
        for (PositionInGame p : {PIGHandGreen, PIGHandYellow, PIGHandRed, PIGHandBlue, PIGPact, PIGEventGreen,
                                 PIGEventYellow, PIGEventRed, PIGEventBlue})
            showAndCount(p);
        // Neither call counts at once, because green's slot depends on common. With common, n
        // stays put and the table icons share its slot. Without it, a tactic on the green, yellow
        // and blue tables fills slots 0, 1 and 2.
        const bool common = show(PIGTacticsCommon);
        const bool green = show(PIGTableGreen);
        if (common) {
            // The table colours lie over the common tactics icon.
            show(PIGTableYellow);
            show(PIGTableRed);
            show(PIGTableBlue);
            return;
        }
        n += green ? 1 : 0;
        showAndCount(PIGTableYellow);
        showAndCount(PIGTableRed);
        // Not counted, since no icon comes after it.
        show(PIGTableBlue);
    }();
    SetFacing(FACE_UP);
    detachPositionPieces();
    SetPositionInGamePosition(true, showNote);
}

void MilitaryCard::detachPositionPieces() {
    if (positionIcons)
        positionIcons->RemoveFromParent();
    if (positionNoteLabel)
        positionNoteLabel->RemoveFromParent();
}

// Lays out the column and the note and adds them to the front or back of the card. It does not
// turn the card, so callers set the facing themselves.
void MilitaryCard::SetPositionInGamePosition(bool toFront, bool showNote) {
    auto add = [this, toFront](QOR::Component* piece) {
        if (toFront)
            AddToFront(piece);
        else
            AddToBack(piece);
    };
    // A label that already exists gets fresh text here, since a small card or one without icons
    // returns before the full layout below.
    if (positionNoteLabel) {
        positionNoteLabel->RemoveFromParent();
        positionNoteLabel->SetText(GetNotePositionInGame().c_str());
        if (showNote)
            add(positionNoteLabel.get());
    }
    if (!positionIcons) {
        if (military && military->IsTactic())
            PlaceTacticTokens();
        return;
    }
    positionIcons->RemoveFromParent();
    positionIcons->SetPivot(0.5f, 0.5f);
    const float W = GetWidth(), H = GetHeight();
    // A small card carries the column on its face, centred at three quarters of the width and a
    // third of the height. A large one has it below its lower edge.
    if (IsSmall()) {
        positionIcons->SetPosition(3 * W / 4, H / 3);
        positionIcons->SetScaleXY(1, 1);
        add(positionIcons.get());
        return;
    }
    const float iw = positionIcons->GetWidth(), ih = positionIcons->GetHeight();
    positionIcons->SetScaleXY(0.9f, 0.9f);
    // The position is that of the centre, so half the scaled size puts the column's corner at 0,
    // H. Two icons, 140 by 280, shrink to 126 by 252 and are centred at 63, H + 126.
    positionIcons->SetPosition(iw * 0.9f / 2, H + ih * 0.9f / 2);
    add(positionIcons.get());
    if (!showNote)
        return;
    const float k = layoutScale;
    if (!positionNoteLabel) {
        // The place and size given here are provisional. The lines below set them on every call,
        // because the column's size may have changed.
        positionNoteLabel = new Label("", 300 * k, H, Label::STYLE_SMALL_NOTE, W - 300 * k, 300 * k);
        positionNoteLabel->SetPivot(0, 0);
    }
    positionNoteLabel->RemoveFromParent();
    positionNoteLabel->SetText(GetNotePositionInGame().c_str());
    positionNoteLabel->SetFontSize2Scale(15);
    positionNoteLabel->SetSize(W - 0.9f * iw - 60 * k, 0.9f * ih);
    positionNoteLabel->SetPosition(0.9f * iw, H);
    positionNoteLabel->SetHAlign(Brask::TextStyle::H_LEFT);
    add(positionNoteLabel.get());
}

void MilitaryCard::SetPositionInGameToFront(bool showNote) {
    SetFacing(FACE_UP);
    detachPositionPieces();
    SetPositionInGamePosition(true, showNote);
}

void MilitaryCard::SetPositionInGameToBack(bool showNote) {
    detachPositionPieces();
    SetFacing(FACE_DOWN);
    SetPositionInGamePosition(false, showNote);
}

// Only detaches the pieces. The column, the label and the positions are kept, so
// SetPositionInGameToFront can bring them back without a rebuild.
void MilitaryCard::HidePositionInGame() { detachPositionPieces(); }

// Takes a ready column and note in place of those made from the positions, which are left
// untouched. Nothing is attached yet: AddPositionIconAndLabelToCard does that. An empty note does
// not override the text made from the positions.
void MilitaryCard::SetPositionIconAndLabel(Brask::Ptr<QOR::Area> icons, Brask::String note) {
    if (positionNoteLabel)
        positionNoteLabel->RemoveFromParent();
    dropPositionIcons();
    positionNoteLabel = nullptr;
    positionIcons = icons;
    positionNoteOverride = note;
}

void MilitaryCard::AddPositionIconAndLabelToCard() {
    detachPositionPieces();
    // The current facing picks the side, so the pieces land on the one now showing.
    SetPositionInGamePosition(GetFacing() == FACE_UP, true);
}

void MilitaryCard::placePositionShade() {
    if (!positionShade)
        return;
    positionShade->RemoveFromParent();
    // Outside list mode the shade is dropped. In it, the shade stays on small cards, on discards
    // and past events, and on pacts that lie on a table.
    const bool kept = listMode && (IsSmall() || HasAnyPositionInGame({PIGDiscard, PIGEventPast}) ||
                                   (HasPositionInGame(PIGPact) &&
                                    HasAnyPositionInGame({PIGTableRed, PIGTableBlue, PIGTableGreen, PIGTableYellow})));
    if (!kept) {
        positionShade = nullptr;
        return;
    }
    // Over the whole face as it is now laid out, whatever form it had when
    // the shade was laid.
    positionShade->SetSize(GetWidth(), GetHeight());
    AddToFront(positionShade.get());
}

} // namespace VURN
