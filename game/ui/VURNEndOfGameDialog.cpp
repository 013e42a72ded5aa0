#include "VURNEndOfGameDialog.h"

#include "VURNGameSessionRankedData.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"

#include <algorithm>

namespace VURN {

const char* const EndOfGameDialog::CLASS_NAME = "EndOfGameDialog";

namespace {

constexpr float kWidth = 1600;
constexpr float kHeight = 1100;
constexpr float kButtonRow = kHeight - 90;

int seatOf(const Player* player) {
    GameSession* session = GetVURNGameSession();
    return session && player ? session->GetOriginPlayerIndex(player) : -1;
}

} // namespace

EndOfGameDialog::EndOfGameDialog() {
    SetSize(kWidth, kHeight);
    SetPivot(0.5f, 0.5f);
    continueButton = addButton("continue_btn", kWidth - 250, kButtonRow);
    shareButton = addButton("share_btn", 250, kButtonRow);
    graphButton = addButton("graphs_btn", 600, kButtonRow);
    replayButton = addButton("replay_btn", 950, kButtonRow);
    xpBackButton = addButton("back_btn", 250, kButtonRow);
    xpContinueButton = addButton("continue_btn", kWidth - 250, kButtonRow);
    rankBackButton = addButton("back_btn", 250, kButtonRow);
    finishButton = addButton("finish_btn", kWidth - 250, kButtonRow);
    for (ButtonRound* button : {continueButton.get(), shareButton.get(), graphButton.get(), replayButton.get()})
        button->SetVisible(false);
    showViewButtons();
}

EndOfGameDialog::~EndOfGameDialog() = default;

bool EndOfGameDialog::Is(const char* className) const { return className == CLASS_NAME || Dialog::Is(className); }

Brask::Ptr<ButtonRound> EndOfGameDialog::addButton(const char* text, float x, float y) {
    Brask::Ptr<ButtonRound> button(new ButtonRound(Brask::String(text), 300, ButtonRound::Standard));
    button->SetPivot(0.5f, 0.5f);
    Add(button, x, y);
    return button;
}

void EndOfGameDialog::SetViewType(int type) {
    viewType = std::clamp(type, (int)VIEW_FINAL_EVENTS, (int)VIEW_RANK);
    showViewButtons();
}

// The results' buttons stay as the state set them; the experience and rank
// views show their own pair.
void EndOfGameDialog::showViewButtons() {
    xpBackButton->SetVisible(viewType == VIEW_EXPERIENCE);
    xpContinueButton->SetVisible(viewType == VIEW_EXPERIENCE);
    rankBackButton->SetVisible(viewType == VIEW_RANK);
    finishButton->SetVisible(viewType == VIEW_RANK);
}

void EndOfGameDialog::InitScores(GameSession& session) {
    scores.clear();
    gains.clear();
    for (Player* player : session.GetAllPlayers())
        if (player && player->GetPlayerImage())
            scores[seatOf(player)] = player->GetPlayerImage()->culturePoints;
}

void EndOfGameDialog::UpdateScore(const std::vector<std::pair<Player*, int>>& points) {
    gains.clear();
    for (const auto& [player, gain] : points) {
        const int seat = seatOf(player);
        gains[seat] = gain;
        scores[seat] += gain;
    }
    gainsShown = true;
}

void EndOfGameDialog::AddScoreForPruvel(Player* player, int points) {
    const int seat = seatOf(player);
    gains[seat] = points;
    scores[seat] += points;
    gainsShown = true;
}

void EndOfGameDialog::HideGains() { gainsShown = false; }

int EndOfGameDialog::GetScore(int seat) const {
    auto it = scores.find(seat);
    return it == scores.end() ? 0 : it->second;
}

int EndOfGameDialog::GetGain(int seat) const {
    auto it = gains.find(seat);
    return it == gains.end() ? 0 : it->second;
}

void EndOfGameDialog::MakeWinnerGlow() {
    glowingSeats.clear();
    GameSession* session = GetVURNGameSession();
    if (!session)
        return;
    // Only seats still in the game can win.
    int best = 0;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        const int score = GetScore(seatOf(session->GetVURNPlayer(i)));
        if (glowingSeats.empty() || score > best) {
            glowingSeats.assign(1, seatOf(session->GetVURNPlayer(i)));
            best = score;
        } else if (score == best) {
            glowingSeats.push_back(seatOf(session->GetVURNPlayer(i)));
        }
    }
}

} // namespace VURN
