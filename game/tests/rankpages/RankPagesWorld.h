#pragma once
// The end-of-game dialog of a three-seat game of the shipped catalogue with
// a ranked reply read as the server sends it; its experience and rank pages
// stepped as the dialog's update steps them once each pause has run out.
// Error lines of the console log are recorded.
#include <cmath>
#include <string>
#include <vector>

#include "BraskConsoleLog.h"
#include "QORParticle.h"
#include "TurnFlowWorld.h"
#include "VURNEndOfGameDialog.h"
#include "VURNGameSessionRankedData.h"

namespace RankPagesTest {

using RankedData = VURN::GameSession::RankedData;
using VURN::EndOfGameDialog;

inline std::vector<std::string>& ErrorLines() {
    static std::vector<std::string> lines;
    return lines;
}

inline void RecordErrors(bool error, const Brask::String&, const Brask::String& text) {
    if (error)
        ErrorLines().push_back(text.c_str());
}

// What one rank step left: the rank, the count's target, the pause and the bar's range.
struct RankStep {
    int rank;
    int target;
    int pauseMs; // rounded
    int barMin, barMax;
    bool operator==(const RankStep&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RankStep& s) {
    return out << "{rank " << s.rank << " target " << s.target << " pause " << s.pauseMs << " bar " << s.barMin
               << ".." << s.barMax << "}";
}

class RankPagesWorld : public TurnFlowTest::TurnFlowWorld {
protected:
    void SetUp() override {
        TurnFlowWorld::SetUp();
        for (const char* key : {"label-xp-finish", "label-xp-gained", "label-unlock-superblitz", "finish_btn"})
            texts->SetText(key, key);
        for (const char* key : {"label-xp-win", "label-xp-tie", "label-xp-outlast-player"})
            texts->SetText(key, Brask::String(key) + " [p]");
        texts->SetText("label-xp-resign-age", "label-xp-resign-age [s]");
        texts->SetText("label-next-rank", "label-next-rank [n]");
        texts->SetText("age2", "II");
        Start({.seats = 3});
        for (int seat = 0; seat < 3; ++seat)
            Seat(seat)->userId = 5 + 2 * seat;
        session->SetCurrentAge(4);
        ErrorLines().clear();
        previousSink = Brask::ConsoleLog::GetSink();
        Brask::ConsoleLog::SetSink(&RecordErrors);
        dialog = new EndOfGameDialog();
    }

    void TearDown() override {
        Brask::ConsoleLog::SetSink(previousSink);
        dialog = nullptr;
        ranked = nullptr;
        TurnFlowWorld::TearDown();
    }

    // The reply with old experience and rank, the new rank, the criteria
    // (YAML list items) and the experience table (YAML mapping).
    void Reply(int oldXp, int oldRank, int newRank, const std::string& criteria, const std::string& limits) {
        ranked = new RankedData(TurnFlowTest::Yaml("{playerInfoOld: {xp: " + std::to_string(oldXp) +
                                                   ", rank: " + std::to_string(oldRank) +
                                                   "}, playerInfoNew: {rank: " + std::to_string(newRank) +
                                                   "}, criterions: [" + criteria + "], xp_limits: " + limits + "}"),
                                session.get());
        dialog->EvaluateXP(*ranked);
    }

    // Experience steps until page 2's buttons come; the pause after each line.
    std::vector<float> RunExperiencePage() {
        std::vector<float> pauses;
        for (int i = 0; i < 20 && !dialog->AreXpButtonsMade(); ++i) {
            const int before = dialog->GetXpStep();
            dialog->RunExperienceStep();
            if (before >= 0 && dialog->GetXpStep() > before)
                pauses.push_back(dialog->GetPauseMs());
        }
        return pauses;
    }

    static void ExpectPauses(const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 0.01) << "pause " << i;
    }

    // Rank steps until the finish button comes, at most `limit`.
    std::vector<RankStep> RunRankPage(int limit = 40) {
        std::vector<RankStep> steps;
        for (int i = 0; i < limit && !dialog->AreRankButtonsMade(); ++i) {
            dialog->RunRankStep();
            steps.push_back({dialog->GetRank(), dialog->GetXpNumber()->targetValue,
                             int(std::lround(dialog->GetPauseMs())), dialog->GetProgressBar()->minimum,
                             dialog->GetProgressBar()->maximum});
        }
        return steps;
    }

    // The texts of the page container's labels in the order they were added.
    std::vector<std::string> LabelTexts() const {
        std::vector<std::string> found;
        for (const auto& child : dialog->GetPageContainer()->GetChildren())
            if (child->Is(VURN::Label::CLASS_NAME))
                found.push_back(static_cast<VURN::Label*>(child.get())->GetText());
        return found;
    }

    int CountParticles() const {
        int count = 0;
        for (const auto& child : dialog->GetPageContainer()->GetChildren())
            count += dynamic_cast<QOR::Particle*>(child.get()) ? 1 : 0;
        return count;
    }

    Brask::Ptr<EndOfGameDialog> dialog;
    Brask::Ptr<RankedData> ranked;
    Brask::ConsoleLog::Sink previousSink = nullptr;
};

} // namespace RankPagesTest
