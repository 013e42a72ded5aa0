// The end-of-game dialog's experience page (the lines a ranked game earned,
// counted into the header number) and rank page (the player's avatar, the
// experience counted into a bar between the rank thresholds, a rank-up at
// every threshold reached).
#include "VURNEndOfGameDialog.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskResourceManager.h"
#include "QORLobbyData.h"
#include "QORParticle.h"
#include "QORProfile.h"
#include "VURNGame.h"
#include "VURNGameSessionRankedData.h"
#include "VURNPlayer.h"
#include "VURNRulesText.h"
#include "VURNStrings.h"

#include <algorithm>
#include <climits>

namespace VURN {

namespace {

constexpr float kLineHeight = 200;
constexpr float kLineFontScale = 60;
constexpr float kPageButtonWidth = 400;
constexpr float kButtonOffset = 250;
constexpr float kLinePauseMs = 500;
constexpr float kFirstRankPauseMs = 800;
constexpr float kRankUpPauseMs = 400;
constexpr int kSuperblitzRank = 10;
constexpr float kBarWidth = 1000;
constexpr float kBarHeight = 100;
constexpr const char* kFlareLibrary = "GameScene/particles/flare.xml";

// Without the common texts the key itself is returned, so a button still carries a readable word
// such as "continue".
Brask::String EndOfGameDialogXPCommonText(const char* key) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    return texts ? texts->GetText(key) : Brask::String(key);
}

// The alpha set before BeginAnimation is the start and the one set after it is the goal. Without
// the first line a component that is already opaque would show no fade.
void FadeIn(QOR::Component& component) {
    component.SetAlpha(0);
    component.BeginAnimation();
    component.SetAlpha(255);
    component.CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

// The new label has no owner yet: the caller has to add it to a container, as addXpLine and
// CreateEvalXpNumLabel do.
Label* LineLabel(const Brask::String& text, float x, float y, float width, float height) {
    Label* label = new Label(text.c_str(), x, y, Label::STYLE_DIALOG_TITLE, width, height);
    label->SetHAlign(Brask::TextStyle::H_LEFT);
    label->SetFontSize2Scale(int(kLineFontScale));
    return label;
}

// A round page button with its text at x in the container, standing on the
// container's bottom (as high as `sameSide` when given); it takes taps and
// fades in.
Brask::Ptr<ButtonRound> PageButton(const Brask::String& text, QOR::Component& pages, float x,
                                   const ButtonRound* sameSide = nullptr) {
    Brask::Ptr<ButtonRound> button(new ButtonRound(text, kPageButtonWidth, ButtonRound::Standard));
    button->SetPivot(0.5f, 0.5f);
    // The pivot is the button's middle, so half a height above the bottom makes it stand there.
    // Using the other page's button height puts both middles on one line even when the two texts
    // give buttons of different heights.
    const float height = sameSide ? sameSide->GetHeight() : button->GetHeight();
    pages.Add(button, x, pages.GetHeight() - height / 2);
    button->AcceptTap(false);
    FadeIn(*button);
    return button;
}

Brask::Ptr<QOR::Profile> ActiveProfile() {
    Game* game = GetVURNGame();
    return game ? game->GetActiveProfile() : nullptr;
}

} // namespace

int EndOfGameDialog::threshold(int forRank) const {
    // Both a missing reply and a rank missing from the table give 0, which looks like a real
    // threshold. The rank-up decisions therefore also ask rankUpsCountable, which checkThresholds
    // has set.
    if (!ranked)
        return 0;
    auto it = ranked->xpLimits.find(forRank);
    return it == ranked->xpLimits.end() ? 0 : it->second;
}

// Counting through the ranks needs every threshold from the old rank to one
// above the new one, each above the one before, over at most the ranks the
// reply is read for.
bool EndOfGameDialog::checkThresholds(const GameSession::RankedData& data) const {
    // The subtraction is done in 64 bits because two distant int ranks could overflow an int. A
    // lost rank gives a negative span and is refused, since the page only counts upwards.
    const int64_t span = int64_t(data.newRank) - data.oldRank;
    if (span < 0 || span > GameSession::RankedData::kMaxRankSteps)
        return false;
    // Ranks 5 to 7 need the pairs 5/6, 6/7 and 7/8, as the bar at the new rank still ends at the
    // next threshold. Limits of 1000, 1500 and 1500 for ranks 5, 6 and 7 fail at the second pair.
    // An unchanged rank still needs its one pair.
    for (int r = data.oldRank; r <= data.newRank; ++r) {
        auto low = data.xpLimits.find(r), high = data.xpLimits.find(r + 1);
        if (low == data.xpLimits.end() || high == data.xpLimits.end() || high->second <= low->second)
            return false;
    }
    return true;
}

int64_t EndOfGameDialog::finalXp() const {
    if (!ranked)
        return 0;
    // The gain is held to 0 to 100000 and added in 64 bits, then capped at INT_MAX so that callers
    // can cast the sum to int. An old experience of 1200 with a total score of -50 stays at 1200.
    const int64_t gained = std::clamp<int64_t>(ranked->totalScore, 0, kMaxGainedXp);
    return std::min<int64_t>(int64_t(ranked->oldXp) + gained, INT_MAX);
}

void EndOfGameDialog::EvaluateXP(const GameSession::RankedData& data) {
    SetTitle(GameText("label-xp-gained"));
    // The header number counts in the subtitle's place.
    if (subtitleLabel)
        subtitleLabel->SetVisible(false);
    if (headerNumber)
        headerNumber->SetVisible(true);
    // From here on RunExperienceStep has work to do; while the step is -1 it returns at once, even
    // when its page is already showing.
    xpStep = 0;
    // The Ptr refers to the caller's own object and no copy is made. The object must therefore be
    // one that a Ptr may hold, not a local variable, and both pages go on reading it in later
    // frames.
    ranked = &data;
    // Higher ranks count faster; from rank 70 on the speed is 0 or below and
    // each count lands at once. A rank below 0, which no player holds, counts
    // as 0: the server's -5000 would hold a line of 100000 for almost three
    // hours before the page offers its buttons, and a lower rank longer still.
    countingSpeed -= float(std::max(data.oldRank, 0)) / 50.0f;
    rankUpsCountable = checkThresholds(data);
    // With an unusable table the last rank is the old one, so the experience is still counted to
    // its final value but no rank-up takes place.
    lastRank = rankUpsCountable ? data.newRank : data.oldRank;
    if (!rankUpsCountable)
        Brask::ConsoleLog::Error("EndOfGameDialog",
                                 Brask::String::Format("the experience table of ranks %d to %d does not rise; "
                                                       "no rank-ups are shown",
                                                       data.oldRank, data.newRank));

    // The lines the experience page shows, one per step.
    xpLines.clear();
    GameSession* session = GetVURNGameSession();
    Player* local = session ? session->GetThisVURNPlayer() : nullptr;
    const bool resigned = local && local->resigned;
    // A resigned player is judged by the age in which they left, not by the age the game has
    // reached since. Without a session the age counts as 4, which picks the line for a finished
    // game.
    const int age = resigned ? local->GetResignedAge() : session ? session->GetCurrentAge() : 4;
    const int finish = std::clamp(data.finishScore, 0, kMaxGainedXp);
    if (age >= 4)
        xpLines.push_back({GameText("label-xp-finish"), finish});
    else
        xpLines.push_back({GameText("label-xp-resign-age", GetAgeString(age)),
                           finish});
    for (const GameSession::RankedData::PlayerData& entry : data.players) {
        Player* opponent = session ? entry.GetPlayer(*session) : nullptr;
        const Brask::BraskPlayerI* named = opponent;
        // Having resigned outranks a tie, and those lines take no ending for computer players.
        // Otherwise a tie with one of level 1 reads "label-xp-tie-ai1", while a level outside 0 to
        // 2 falls back to "label-xp-tie-ai".
        Brask::String key = resigned ? "label-xp-outlast-player" : entry.tie ? "label-xp-tie" : "label-xp-win";
        // The texts name the three levels of the online game's opponents.
        if (!resigned && opponent && opponent->HasAI())
            key.Append(opponent->GetAILevel() >= 0 && opponent->GetAILevel() <= 2
                           ? Brask::String::Format("-ai%d", opponent->GetAILevel()).c_str()
                           : "-ai");
        xpLines.push_back({GameText(key.c_str(), named), std::clamp(entry.score, 0, kMaxGainedXp)});
    }
    shownXp = int(finalXp());
}

void EndOfGameDialog::CreateEvalXpNumLabel(int value, float y) {
    QOR::Component* container = pageContainer.get();
    Label* figure = LineLabel(Brask::String::Format("+%d", value), pageWidth + GetWidth() - 200, y + 50, 200, 100);
    figure->SetSize(200, 100);
    container->Add(figure, pageWidth + GetWidth() - 200, y + 50);
    if (headerNumber) {
        // The value is added to the target and not to the figure on show, so lines add up even if
        // an earlier count is still running. The 64-bit sum is capped at INT_MAX.
        headerNumber->targetValue = int(std::min<int64_t>(int64_t(headerNumber->targetValue) + value, INT_MAX));
        headerNumber->MarkForUpdate();
    }
    // The counting speed is in ms per point: at rank 20 it is 1.4 - 0.4 = 1.0, and a line of 120
    // waits 120 + 500 = 620 ms. At rank 100 it is -0.6, so a line of 1000 gives -100 and the next
    // line follows in the next frame.
    pauseMs = std::clamp(value, 0, kMaxGainedXp) * countingSpeed + kLinePauseMs;
}

void EndOfGameDialog::addXpLine(const XpLine& line, float y) {
    // The first line has no avatar and starts at the page's left edge; the others are indented by
    // one line height to leave room for it. Both widths end 200 before the right edge, where the
    // figure begins: 1284 = 200 + 1084.
    const bool first = y == 0;
    const float x = first ? pageWidth : pageWidth + kLineHeight;
    const float width = first ? GetWidth() - 200 : GetWidth() - 400;
    pageContainer->Add(LineLabel(line.text, x, y, width, kLineHeight), x, y);
    CreateEvalXpNumLabel(line.score, y);
}

// The rank is read from the entry at xpStep - 1, so this has to run while xpStep is at least 1 and
// before RunExperienceStep raises it. A player who is not found gets no avatar, but the line still
// appears.
void EndOfGameDialog::addOpponentAvatar(int seat, float y) {
    GameSession* session = GetVURNGameSession();
    Player* player = session ? session->GetVURNPlayer(seat) : nullptr;
    if (!ranked || !player)
        return;
    Brask::Ptr<Avatar> avatar(new Avatar());
    avatar->SetVisibleName(false);
    const float scale = avatar->GetHeight() > 0 ? kLineHeight / avatar->GetHeight() : 1.0f;
    avatar->SetScaleXY(scale, scale);
    avatar->SetAvatarColor(player->GetPlayerColor());
    const Brask::Gender gender = player->GetGender();
    if (player->HasAI()) {
        avatar->SetVisibleRank(false);
        avatar->SetAIAvatar(player->GetAILevel(), gender);
    } else {
        avatar->SetVisibleRank(true);
        avatar->SetRankValue(ranked->players[size_t(xpStep - 1)].rank);
        avatar->SetByRankAndGender(gender);
    }
    pageContainer->Add(avatar, pageWidth - 25, y);
}

void EndOfGameDialog::RunExperienceStep() {
    if (xpStep < 0 || !ranked)
        return;
    const size_t opponents = ranked->players.size();
    // With two opponents, steps 0, 1 and 2 add the lines and step 3 makes the buttons. Going back
    // to -1 ends the sequence, so the buttons are made once. The test for a negative step has to
    // come first, as -1 cast to size_t would be a huge number.
    if (size_t(xpStep) > opponents || size_t(xpStep) >= xpLines.size()) {
        xpStep = -1;
        makeXpButtons();
        return;
    }
    const float y = kLineHeight * xpStep;
    if (xpStep > 0)
        addOpponentAvatar(ranked->players[size_t(xpStep - 1)].seat, y);
    addXpLine(xpLines[size_t(xpStep)], y);
    ++xpStep;
}

void EndOfGameDialog::makeXpButtons() {
    QOR::Component& container = *pageContainer;
    const float middle = pageWidth + GetWidth() / 2;
    xpContinueButton = PageButton(EndOfGameDialogXPCommonText("continue"), container, middle + kButtonOffset);
    xpBackButton = PageButton(EndOfGameDialogXPCommonText("back"), container, middle - kButtonOffset);
    xpButtonsMade = true;
}

void EndOfGameDialog::EvaluateRankUp() {
    // The avatar doubles as the sign that the page is built, so a second call changes nothing.
    // EvaluateXP has to run first, because it supplies the reply and the counting speed.
    if (!ranked || rankAvatar)
        return;
    QOR::Component& container = *pageContainer;
    const float centre = GetWidth() / 2 + 2 * pageWidth;
    Brask::Ptr<QOR::Profile> profile = ActiveProfile();
    const Brask::Gender gender = profile ? Brask::Gender(profile->gender) : Brask::GENDER_MALE;

    rankAvatar = new Avatar();
    if (profile && profile->onlineAccount)
        rankAvatar->LoadFromOnlineAccount(profile->onlineAccount.get(), Brask::SessionId());
    if (profile)
        rankAvatar->SetAvatarColor(profile->favouriteColor);
    rankAvatar->SetBig(0.5f);
    rankAvatar->SetPivot(0.5f, 0.5f);
    // The page is stacked from top to bottom: the bar, the number and the label each take their
    // place from the bottom of the one above, so each has to be sized and added before the next.
    container.Add(rankAvatar, centre, rankAvatar->GetHeight() / 2 + 50);

    rank = ranked->oldRank;
    rankAvatar->SetRankValue(rank);
    rankAvatar->SetByRankAndGender(gender);
    rankAvatar->SetVisibleRank(true);

    progressBar = QOR::ProgressBar::CreateFrom3Patches(kBarWidth, kBarHeight, "common/progressBar/bg.png",
                                                       "common/progressBar/normal_bar.png",
                                                       "common/progressBar/green_bar.png");
    progressBar->SetPivot(0.5f, 0.5f);
    container.Add(progressBar, centre, rankAvatar->GetBottom() + 100);
    // The bar spans the experience of one rank. With thresholds of 1000 and 1500, an old
    // experience of 1200 stands at 200 of 500.
    progressBar->minimum = threshold(rank);
    progressBar->UpdateProgress();
    progressBar->maximum = threshold(rank + 1);
    progressBar->UpdateProgress();
    progressBar->SetProgress(ranked->oldXp);

    xpNumber = new QOR::AnimNumLabel("#merri", centre, progressBar->GetBottom() + 30, kBarWidth, 70, countingSpeed,
                                     false, ranked->oldXp, QOR::AnimNumLabel::STYLE_PLAIN);
    xpNumber->SetVAlign(Brask::TextStyle::V_MIDDLE);
    xpNumber->SetHAlign(Brask::TextStyle::H_CENTER);
    xpNumber->SetPivot(0.5f, 0.5f);
    xpNumber->SetFontSize2Scale(64);
    container.Add(xpNumber, centre, progressBar->GetBottom() + 30);

    nextRank = rank + 1;
    nextRankXp = threshold(nextRank);
    nextRankLabel = new Label(GameText("label-next-rank", nextRankXp).c_str(), centre, xpNumber->GetBottom() + 50,
                              Label::STYLE_LIGHT_TEXT, kBarWidth, 50);
    nextRankLabel->SetPivot(0.5f, 0.5f);
    container.Add(nextRankLabel, centre, xpNumber->GetBottom() + 50);
    xpNumber->SetColor(nextRankLabel->GetTextColor());

    pauseMs = kFirstRankPauseMs;
    // The platform's leaderboard holds the experience the game brought.
    if (Game* game = GetVURNGame())
        game->UpdateLeaderboardXP(int(finalXp()));
}

// The lobby lists the game among the finished ones at once, before the
// server's own update comes, and is told so again at every rank step.
void EndOfGameDialog::fileSessionAsFinished() {
    GameSession* session = GetVURNGameSession();
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(QOR::LobbyData_ClassName) : nullptr;
    // The cast gives null for a missing provider as well as for one of another type, and then the
    // lobby is simply not told.
    if (auto* lobby = dynamic_cast<QOR::LobbyData*>(provider.get()); lobby && session)
        lobby->FinishRunningSession(session->GetSessionId());
}

void EndOfGameDialog::RunRankStep() {
    if (!ranked || !xpNumber || !progressBar)
        return;
    fileSessionAsFinished();
    // Take thresholds of 1000, 1500 and 2200 for ranks 5 to 7, and a game that brings 1200 up to
    // 1700 and rank 5 to 6. The first step counts to 1500, the second makes the rank-up, the third
    // counts to 1700 and the fourth makes the buttons. Reaching a threshold exactly is enough for
    // its rank.
    const int next = threshold(rank + 1);
    if (rankUpsCountable && rank < lastRank && xpNumber->targetValue >= next)
        rankUp(next);
    else
        countTowards(next);
}

void EndOfGameDialog::rankUp(int next) {
    // The rank rises first, so that threshold(rank + 1) below already gives the end of the new
    // rank's span, while `next` becomes its start.
    ++rank;
    ++rankUps;
    const Brask::Ptr<QOR::Profile> profile = ActiveProfile();
    rankAvatar->SetRankValue(rank);
    rankAvatar->SetByRankAndGender(profile ? Brask::Gender(profile->gender) : Brask::GENDER_MALE);

    progressBar->minimum = next;
    progressBar->UpdateProgress();
    progressBar->maximum = threshold(rank + 1);
    progressBar->UpdateProgress();
    // Both progress values are put on the new minimum, so the bar starts empty for the new rank
    // and countTowards fills it from there.
    progressBar->SetProgress(next);
    progressBar->SetNewProgress(next);

    nextRank = rank + 1;
    nextRankXp = threshold(nextRank);
    nextRankLabel->SetText(GameText("label-next-rank", nextRankXp).c_str());
    rankAvatar->FlashRankArea();

    Brask::Ptr<QOR::Particle> flare(new QOR::Particle());
    flare->SetSize(rankAvatar->GetWidth(), rankAvatar->GetHeight());
    flare->SetPivot(0.5f, 0.5f);
    flare->SetPosition(rankAvatar->GetX(), rankAvatar->GetY());
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // Without the particle library the flare has no effect to show, and the rank-up goes on as
    // usual.
    if (Brask::ResParticleLib* library = resources ? resources->GetParticleLib(kFlareLibrary) : nullptr)
        flare->AddEffect(library, "flare", 0, 0, -1, -1);
    pageContainer->AddBefore(flare, rankAvatar);

    pauseMs = kRankUpPauseMs;
    // The rank rises by one at a time, so equality catches the crossing exactly once. A player who
    // starts at rank 10 or above never sees the announcement.
    if (rank == kSuperblitzRank)
        showSuperblitz();
}

void EndOfGameDialog::showSuperblitz() {
    if (superblitzLabel)
        return;
    const float bottom = nextRankLabel->GetBottom();
    // Page 2's button serves as the measure because this page's own buttons are made only after
    // the count, and they will stand at the same height. With the label ending at 700 and the
    // button starting at 900, the text is centred at 800; without a button it sits on the label's
    // bottom edge.
    const float buttonTop = xpContinueButton ? xpContinueButton->GetTop() : bottom;
    const float gap = std::clamp((buttonTop - bottom) / 2, 0.0f, 150.0f);
    const float centre = GetWidth() / 2 + 2 * pageWidth;
    superblitzLabel = new Label(GameText("label-unlock-superblitz").c_str(), centre, bottom + gap,
                                Label::STYLE_DIALOG_TITLE, GetWidth(), 200);
    superblitzLabel->SetFontSize2Scale(50);
    superblitzLabel->SetPivot(0.5f, 0.5f);
    pageContainer->Add(superblitzLabel, centre, bottom + gap);
    superblitzLabel->SetAlpha(0);
    superblitzLabel->SetScaleXY(1.5f, 1.5f);
    superblitzLabel->BeginAnimation();
    superblitzLabel->SetAlpha(255);
    superblitzLabel->SetScaleXY(1.0f, 1.0f);
    superblitzLabel->CommitAnimation(0.5f, Brask::ANIM_EASE_QUAD_OUT);
}

// Counts on to the next threshold, or to the final experience once the
// server's new rank is reached; the buttons come when the count is done.
void EndOfGameDialog::countTowards(int next) {
    const int target = xpNumber->targetValue;
    const int total = int(finalXp());
    if (target < total) {
        const bool capped = rankUpsCountable && rank < lastRank;
        // While ranks are still to come the count stops at the next threshold, but never beyond
        // the final experience. The clamp needs target <= total, which the condition above
        // ensures.
        const int goal = capped ? std::clamp(next, target, total) : total;
        // At 1.3 ms per point, 300 points pause the page for 390 ms. The bar is given the same
        // time in seconds, so it arrives when the next step is due.
        pauseMs = float(goal - target) * countingSpeed;
        xpNumber->targetValue = goal;
        xpNumber->MarkForUpdate();
        progressBar->SetNewProgressAnimated(goal, pauseMs / 1000, Brask::ANIM_EASE_LINEAR);
    } else if (!rankButtonsMade) {
        makeRankButtons();
    }
}

void EndOfGameDialog::makeRankButtons() {
    QOR::Component& container = *pageContainer;
    const float centre = GetWidth() / 2 + 2 * pageWidth;
    // In line with page 2's buttons of the same side.
    finishButton = PageButton(GameText("finish_btn"), container, centre + kButtonOffset, xpContinueButton.get());
    rankBackButton =
        PageButton(EndOfGameDialogXPCommonText("back"), container, centre - kButtonOffset, xpBackButton.get());
    rankButtonsMade = true;
}

} // namespace VURN
