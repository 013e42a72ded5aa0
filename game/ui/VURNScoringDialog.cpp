#include "VURNScoringDialog.h"

#include "BraskGestureEvent.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"

namespace VURN {

const char* const ScoringDialog::CLASS_NAME = "ScoringDialog";

namespace {

constexpr float kWidth = 1200;
constexpr float kLineHeight = 70;

} // namespace

ScoringDialog::ScoringDialog(Military* military, const std::vector<std::pair<Player*, int>>& scored, bool count)
    : card(military), points(scored), countUp(count) {
    SetSize(kWidth, 400 + kLineHeight * (float)points.size());
    if (card)
        CreateTitle(card->GetMsgName().c_str(), true);
    // The texts escape the players' names.
    Brask::String lines;
    for (const auto& [player, value] : points) {
        if (!lines.isEmpty())
            lines.Append("\n");
        lines.Append(GameText("label-scoring-player", static_cast<const Brask::BraskPlayerI*>(player), value));
    }
    PutTextLabel(lines);
    okButton = new ButtonRound(GameText("ok"), 250, ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    okButton->SetDrawLayer(7);
    okButton->SetAnimLayer(7);
    Add(okButton, GetWidth() / 2, GetHeight() - 80);
}

ScoringDialog::~ScoringDialog() = default;

bool ScoringDialog::Is(const char* className) const { return className == CLASS_NAME || Dialog::Is(className); }

int ScoringDialog::GetPoints(const Player* player) const {
    for (const auto& [seat, value] : points)
        if (seat == player)
            return value;
    return 0;
}

void ScoringDialog::Close() {
    FinishOwnerState();
    Hide(true);
}

bool ScoringDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    if (target == okButton.get() && event && event->Is(Brask::TapGestureEvent_ClassName)) {
        okButton->SetPushedWithReturnToState(okButton->GetState(), 400);
        Close();
        return true;
    }
    Dialog::ProcessGesture(target, event);
    return true;
}

} // namespace VURN
