// The computer opponents' thinking icons beside the avatars and the
// progress of their searches.
#include "VURNGameScene.h"

#include "VURNAI.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <cmath>

namespace VURN {

namespace {

// Shows a pulsing portrait and a search progress bar for computer opponents while they act.
// HandleAIIcons walks the session's players, creates or reuses an icon per opponent and switches
// it on or off. ShowAIProgress feeds a fraction to that icon and also stores it as a percentage by
// seat, which GetAIProgress reads back. The bar follows the portrait's visibility, so an icon has
// to be activated before a progress report can show its bar.
constexpr float kIconWidth = 136;
constexpr float kIconHeight = 150;

bool validSeat(int seat, size_t count) { return seat >= 0 && (size_t)seat < count; }

bool InTutorial() {
    GameSession* session = GetVURNGameSession();
    return session && session->IsTutorial();
}

} // namespace

// With no AI or a negative difficulty, both children stay null and the icon remains an empty area;
// the other methods test for that. Otherwise difficulty 2 picks ai2.png, or aif2.png for a female
// player.
GameScene::AIIcon::AIIcon(Player* player) {
    SetSize(kIconWidth, kIconHeight);
    AI* ai = player && player->HasAI() ? player->GetAI() : nullptr;
    const int difficulty = ai ? ai->GetDifficulty() : -1;
    if (difficulty < 0)
        return;
    progressBar = QOR::ProgressBar::CreateFrom3Patches(80, 16, "common/progressBar/bg.png",
                                                       "common/progressBar/green_bar.png", nullptr);
    progressBar->SetPivot(0.5f, 0.5f);
    // The centre lies at y = 150 - 8 = 142, so the 16-high bar ends exactly at the icon's bottom
    // edge.
    progressBar->SetPosition(kIconWidth * 0.5f, kIconHeight - 8);
    progressBar->SetVisible(false);
    Add(Brask::Ptr<QOR::Component>(progressBar.get()), progressBar->GetX(), progressBar->GetY());
    const bool female = player->GetGender() == Brask::GENDER_FEMALE;
    const Brask::String file = Brask::String::Format(female ? "avatars/ai/aif%d.png" : "avatars/ai/ai%d.png", difficulty);
    picture = new QOR::Area(file.c_str(), QOR::Area::BgImage);
    picture->SetPivot(0.5f, 0.5f);
    picture->SetSize(136, 136);
    // Idle until its opponent acts.
    picture->SetVisible(false);
    Add(Brask::Ptr<QOR::Component>(picture.get()), 68, 68);
}

GameScene::AIIcon::~AIIcon() {
    progressBar = nullptr;
    picture = nullptr;
}

void GameScene::AIIcon::SetActive(bool active) {
    if (!picture)
        return;
    if (!active) {
        // Clearing the animation also lets the IsAnimating test below pass on the next activation,
        // so the pulse starts again.
        picture->clearAnimations();
        picture->SetVisible(false);
        progressBar->SetVisible(false);
        return;
    }
    if (InTutorial())
        return;
    picture->SetVisible(true);
    // Repeated activation must not restart a pulse that is already running.
    if (picture->IsAnimating())
        return;
    // Swells and shrinks once a second for as long as the opponent thinks.
    picture->BeginAnimation();
    picture->SetScaleXY(1.1f, 1.1f);
    picture->AddAnimationKeyframe(0.5f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    picture->SetScaleXY(1.0f, 1.0f);
    picture->AddAnimationKeyframe(0.5f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
    picture->SetAnimationRepeatCount("scalex", 0);
    picture->SetAnimationRepeatCount("scaley", 0);
}

void GameScene::AIIcon::SetProgress(float progress) {
    if (!progressBar)
        return;
    if (progress < 0) {
        progressBar->SetVisible(false);
        return;
    }
    // In a tutorial the portrait is never switched on, so the bar stays hidden too.
    progressBar->SetVisible(picture && picture->IsVisible());
    progressBar->SetProgress((int)std::lround(progress * 100.0f));
}

void GameScene::HandleAIIcons(bool active) {
    GameSession* session = Session();
    if (!session || session->ShouldSkipIfaceUpdates() || !rootArea)
        return;
    for (int i = 0; i < session->GetPlayersCount(); ++i) {
        Player* p = session->GetVURNPlayer(i);
        if (!p || !p->HasAI())
            continue;
        // An opponent whose turn has ended gets false here, which hides its existing icon.
        const bool acting = active && p->active;
        auto it = aiIcons.find(p);
        if (it != aiIcons.end() && it->second) {
            it->second->SetActive(acting);
        } else if (acting) {
            // An icon is made only when its opponent first thinks.
            Brask::Ptr<AIIcon> icon(new AIIcon(p));
            icon->SetPivot(0.5f, 0.5f);
            icon->SetDrawLayer(6);
            icon->SetAnimLayer(6);
            rootArea->Add(Brask::Ptr<QOR::Component>(icon.get()));
            aiIcons[p] = icon;
            icon->SetActive(true);
        }
    }
    MoveAIicons(false);
}

GameScene::AIIcon* GameScene::GetAIIcon(const Player* player) const {
    auto it = aiIcons.find(player);
    return it == aiIcons.end() ? nullptr : it->second.get();
}

void GameScene::ShowAIProgress(Player* player, float progress) {
    if (AIIcon* icon = GetAIIcon(player))
        icon->SetProgress(progress);
    const int seat = player ? player->GetSeatIndex() : -1;
    // The percentage is kept even when the player has no icon. For example, 0.42 is stored as 42,
    // and any negative progress as -1.
    if (validSeat(seat, aiProgress.size()))
        aiProgress[(size_t)seat] = progress < 0.0f ? -1 : (int32_t)std::lround(100.0f * progress);
}

// Returns -1 for a null player, for a seat outside the array and for a stored negative report, so
// callers can't tell these apart.
int GameScene::GetAIProgress(const Player* player) const {
    const int seat = player ? player->GetSeatIndex() : -1;
    return validSeat(seat, aiProgress.size()) ? aiProgress[(size_t)seat] : -1;
}

} // namespace VURN
