/*
 * Shows a scoring card with a row for each scoring seat, then plays the gains in row by row. Both
 * constructors place their card before calling Init, because the rows are laid out from the card's
 * right edge. Init settles the height and the row step, lets AddRow build the labels, and then
 * fits the width and the OK button to them. Update walks the label lists by nextRow, with
 * revealDelay as the pause between rows. AddRedCrossDetails is a separate step after construction,
 * since it measures the placed card and the final dialog size.
 */
#include "VURNScoringDialog.h"

#include "VURNAvatar.h"
#include "VURNCivil.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNLabel.h"
#include "VURNPaperInk.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNRulesText.h"

#include <algorithm>
#include <map>

namespace VURN {

namespace {

constexpr float kScoringDialogWidth = 1400;
constexpr float kScoringDialogHeight = 880;
constexpr float kTop = 80;
// The card stands inside the frame: placed 100 past the dialog's left edge
// it covered the frame there. The rows follow it, and the dialog ends after
// the widest, so it grows as much.
constexpr float kCardX = 60, kCardY = 80, kCardHeight = 720;
constexpr float kMaxRowStep = 256;
constexpr float kMsPerPoint = 100;
const char* const kNumbersFont = "fonts/myriadNums.fnt";

// Holds only for a component whose pivot is at its left edge; the icon in AddRow has a centred
// pivot, so its right edge is worked out there by hand.
float RightOf(const QOR::Component& c) { return c.GetX() + c.GetWidth() * c.GetScaleX(); }

// The seated players in seating order.
std::vector<Player*> Seats() {
    // Empty seats are skipped, and without a session the list stays empty, so callers can use each
    // entry unchecked.
    std::vector<Player*> seats;
    GameSession* session = GetVURNGameSession();
    for (int i = 0; session && i < session->GetPlayersCount(); ++i)
        if (Player* seat = session->GetVURNPlayer(i))
            seats.push_back(seat);
    return seats;
}

Brask::Ptr<QOR::AnimNumLabel> Number(float x, float y, float size, bool plus, int value, int fontStep,
                                     Brask::TextStyle::HorizontalAlign align) {
    Brask::Ptr<QOR::AnimNumLabel> label(new QOR::AnimNumLabel(kNumbersFont, x, y, 0.75f * size, size, kMsPerPoint,
                                                              plus, value, QOR::AnimNumLabel::STYLE_PLAIN));
    label->SetFontSize2Scale(fontStep);
    label->SetHAlign(align);
    label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetTextAutoresizing(true);
    label->SetColor(FiguresOnPaper());
    label->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    return label;
}

} // namespace

// Without a title: the card itself shows which card scored.
ScoringDialog::ScoringDialog(Military* card, const std::map<Player*, int>& scored, bool count)
    : BasicInfoDialog(Brask::String(), kScoringDialogWidth, kScoringDialogHeight), military(card) {
    PlaceMilitaryCard(card, kCardX, kCardY, kCardHeight);
    Init(scored, count);
}

ScoringDialog::ScoringDialog(Civil* card, const std::map<Player*, int>& scored, bool count)
    : BasicInfoDialog(Brask::String(), kScoringDialogWidth, kScoringDialogHeight), civil(card) {
    PlaceCivilCard(card, kCardX, kCardY, kCardHeight);
    Init(scored, count);
    SetAcceptingEvents();
}

ScoringDialog::~ScoringDialog() {
    gainLabels.clear();
    totalLabels.clear();
}

// Scans instead of calling find, because the map's key is Player* and a const Player* does not
// convert to it.
int ScoringDialog::GetPoints(const Player* player) const {
    for (const auto& [seat, value] : points)
        if (seat == player)
            return value;
    return 0;
}

void ScoringDialog::Init(const std::map<Player*, int>& scored, bool count) {
    points = scored;
    countUp = count;
    minimizeButton->SetVisible(false);
    // Rows only for seated players with points; an empty list makes no rows
    // (and no division by zero).
    std::vector<std::pair<Player*, int>> rows;
    // The map is sorted by pointer value, so walking the seats is what gives the rows their
    // seating order.
    for (Player* seat : Seats())
        if (const auto found = points.find(seat); found != points.end())
            rows.emplace_back(seat, found->second);
    if (points.size() >= 4) {
        Game* game = GetVURNGame();
        const float ratio = game ? game->GetScreenRatio() : 1.0f;
        SetSize(GetWidth(), ratio < 0.89f ? 980 : 1050);
    }
    const float height = GetHeight();
    const float okHalf = okButton ? okButton->GetHeight() * 0.5f : 0;
    // The room between the top margin and the upper half of OK is shared by the entries in points,
    // up to 256 each. Four entries at height 1050 get (1050 - 80 - half of OK) / 4, so at most
    // 242.5, and after the gap of 20 a row is at most 222.5 high.
    const float step =
        points.empty() ? kMaxRowStep : std::min((height - kTop - okHalf) / float(points.size()), kMaxRowStep);
    const float size = step - 20;
    float y = kTop;
    for (const auto& [player, value] : rows) {
        AddRow(player, value, y, size);
        y += step;
    }
    // The front label exists only if a row was added; without rows the width stays as constructed.
    if (!gainLabels.empty())
        SetSize(RightOf(*gainLabels.front()) + 80, height);
    if (okButton) {
        // Has to follow the last SetSize, since the button is centred in the final width.
        okButton->SetPosition(okButton->GetX(), height);
        okButton->CenterX();
    }
}

void ScoringDialog::AddRow(Player* player, int gain, float y, float size) {
    const float cardRight = cardImage ? RightOf(*cardImage) : 0;
    Brask::Ptr<Avatar> avatar(new Avatar());
    avatar->SetFromPlayer(player, true);
    avatar->SetVisibleColonizationBonus(false);
    // Fits the avatar to the row height; an avatar without height keeps scale 1 instead of
    // dividing by zero.
    const float scale = avatar->GetHeight() > 0 ? size / avatar->GetHeight() : 1.0f;
    avatar->SetScaleXY(scale, scale);
    avatar->SetPosition(cardRight + 20, y);

    const PlayerImage* image = player->GetPlayerImage();
    const int culture = image ? image->culturePoints : 0;
    // With culture 40 and a gain of 6, counting up starts at 34 and ends at 40; otherwise the
    // total starts at 40 and ends at 46. Update adds the gain in both cases.
    Brask::Ptr<QOR::AnimNumLabel> total = Number(RightOf(*avatar) + 20, y, size, false, countUp ? culture - gain : culture,
                                                 int(size * 0.5f), Brask::TextStyle::H_RIGHT);

    Brask::Ptr<QOR::Area> icon(new QOR::Area("Cards/img/culture.png", QOR::Area::BgImage));
    const float iconScale = icon->GetHeight() > 0 ? size * 0.5f / icon->GetHeight() : 1.0f;
    icon->SetScaleXY(iconScale, iconScale);
    icon->SetPivot(0.5f, 0.5f);
    // Centred half its width beyond the gap, so that it stands beside the
    // total instead of over its last digit.
    const float iconHalf = icon->GetWidth() * iconScale * 0.5f;
    icon->SetPosition(RightOf(*total) + 20 + iconHalf, y + size * 0.5f);
    const float iconRight = icon->GetX() + iconHalf;
    Brask::Ptr<QOR::AnimNumLabel> gained =
        Number(iconRight + 20, y, size, true, gain, int(size / 3), Brask::TextStyle::H_CENTER);
    // Stays hidden until Update reaches this row.
    gained->SetVisible(false);

    Add(avatar);
    Add(icon);
    Add(total);
    Add(gained);
    // The three lists grow together, so one index means the same row in each; Update relies on
    // this for totals and gains.
    totalLabels.push_back(total);
    gainLabels.push_back(gained);
    rowPlayers.push_back(player);
}

bool ScoringDialog::Update(float ms) {
    // The call that uses up the delay still returns here, so the row appears on the call after it.
    if (revealDelay > 0) {
        revealDelay -= ms;
        return true;
    }
    if (nextRow < (int)totalLabels.size()) {
        QOR::AnimNumLabel& gained = *gainLabels[(size_t)nextRow];
        QOR::AnimNumLabel& total = *totalLabels[(size_t)nextRow];
        gained.SetVisible(true);
        total.targetValue += gained.targetValue;
        total.MarkForUpdate();
        // The pause grows with the gain, at the same rate per point that the labels are given: a
        // gain of 6 waits 6 * 100 + 500 = 1100 ms before the next row.
        revealDelay = float(gained.targetValue) * kMsPerPoint + kFirstRevealMs;
        ++nextRow;
    }
    return true;
}

void ScoringDialog::AddRedCrossDetails(Civil* card, Player* finisher) {
    if (!card || card->GetIdentifier() != "RED_CROSS" || !finisher)
        return;
    const int perStage = card->GetGenericEffect(0);
    const std::vector<Player*> seats = Seats();
    // Holds only players credited with at least one stage. If the card has 4 phases and one rival
    // built 1, sum is 1 and the finisher is credited with the other 3, worth 3 * perStage points.
    std::map<Player*, int> stages;
    int sum = 0;
    for (Player* seat : seats) {
        const PlayerImage* image = seat->GetPlayerImage();
        const int built = image ? image->opponentWonderStages : 0;
        if (built >= 1)
            stages[seat] = built;
        sum += built;
    }
    // The stages nobody else built are the finisher's.
    if (sum < card->GetNumOfPhases())
        stages[finisher] += card->GetNumOfPhases() - sum;

    const float cardRight = cardImage ? RightOf(*cardImage) : 0;
    // Leaves 30 free on both sides, between the card and the dialog's right edge.
    redCrossLabel = new Label("", cardRight + 30, 550, Label::STYLE_NOTE, GetWidth() - (cardRight + 60),
                              GetHeight() - 800);
    Brask::String text = GameText("desc-score-redcross");
    GameSession* session = GetVURNGameSession();
    Player* seat = finisher;
    // Starts with the finisher and follows GetNextPlayer; the index allows one step per seat, so
    // the walk ends even if it leads back to the start.
    for (size_t i = 0; i < seats.size() && seat; ++i) {
        if (auto found = stages.find(seat); found != stages.end())
            text.Append(GameText("desc-score-player-redcross", static_cast<const Brask::BraskPlayerI*>(seat),
                                 found->second * perStage, found->second));
        seat = session ? session->GetNextPlayer(seat) : nullptr;
    }
    Player::DarkenPlayerColors(text);
    redCrossLabel->SetText(text.c_str());
    Add(redCrossLabel);
}

} // namespace VURN
