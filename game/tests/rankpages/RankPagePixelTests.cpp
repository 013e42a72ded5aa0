// The rank page drawn for real (OpenGL through Mesa under SDL's offscreen
// driver) just after a rank-up: the avatar, the bar restarted at the reached
// threshold, the count and the next rank; the frame is saved beside the
// test program for a person to look at.
#include "PixelWorld.h"

#include "BraskConfig.h"
#include "QORParticle.h"
#include "TextLegibility.h"
#include "VURNEndOfGameDialog.h"
#include "VURNGameSessionRankedData.h"
#include "VURNKeyTexts.h"

#include <bgfx/bgfx.h>

namespace {

class RankPagePixels : public WindowsTest::PixelWorld {
protected:
    RankPagePixels() : PixelWorld(true) {}

    void TearDown() override {
        dialog = nullptr;
        ranked = nullptr;
        PixelWorld::TearDown();
    }

    // The ranked reply and a dialog over the scene that counts it.
    void OpenOnReply(const std::string& reply) {
        ranked = new VURN::GameSession::RankedData(Brask::Config::LoadFromYamlString(reply.c_str(), int(reply.size())));
        dialog = new VURN::EndOfGameDialog();
        dialog->SetPivot(0, 0);
        scene->GetRootArea()->Add(dialog, 0, 100);
        dialog->SetVisible(true);
        dialog->SetScaleXY(1, 1);
        dialog->EvaluateXP(*ranked);
    }

    Brask::Ptr<VURN::EndOfGameDialog> dialog;
    Brask::Ptr<VURN::GameSession::RankedData> ranked;
};

TEST_F(RankPagePixels, ARankUpShowsTheAvatarAndTheBarStartingAnew) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    OpenOnReply("{playerInfoOld: {xp: 40, rank: 2}, playerInfoNew: {rank: 3},"
                " criterions: [{name: finish, score: 45}], xp_limits: {'2': 30, '3': 60, '4': 90}}");
    dialog->EvaluateRankUp();
    // Page 3 in view, as the dialog's page change leaves it.
    dialog->GetPageContainer()->SetPosition(-2 * dialog->GetPageWidth(), dialog->GetPageContainer()->GetY());
    Frames(10, 16);
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    SaveFrame("rank_page_counting.png");
    // A third of the way from rank 2's 30 to rank 3's 60: the fill covers the bar's left part only.
    QOR::ProgressBar& bar = *dialog->GetProgressBar();
    const CIwFVec2 left = bar.GetWorldPosCenter2(CIwFVec2(0, 0));
    const ScenePixels::Pixel filled = ScenePixels::At(left.x + 200, left.y + 50);
    const ScenePixels::Pixel empty = ScenePixels::At(left.x + 800, left.y + 50);
    EXPECT_GT(std::abs(filled[0] - empty[0]) + std::abs(filled[1] - empty[1]) + std::abs(filled[2] - empty[2]), 60)
        << "filled and empty parts differ";

    dialog->RunRankStep(); // counts 40 to 60
    Frames(10, 16);
    dialog->RunRankStep(); // the rank-up
    ASSERT_EQ(dialog->GetRank(), 3);
    int flares = 0;
    for (const auto& child : dialog->GetPageContainer()->GetChildren())
        if (auto* flare = dynamic_cast<QOR::Particle*>(child.get())) {
            ++flares;
            EXPECT_FALSE(flare->IsDead()) << "the shipped flare effect runs";
        }
    EXPECT_EQ(flares, 1);
    Frames(12, 16);
    ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
    SaveFrame("rank_page_rank_up.png");

    // The bar's trough is drawn, its fill empty right after the rank-up.
    EXPECT_GT(Differing(bar, CIwColour(0, 0, 0, 255), 20), 500) << "the bar is drawn";
    // The avatar's portrait and frame.
    EXPECT_GT(Differing(*dialog->GetRankAvatar(), CIwColour(0, 0, 0, 255), 20), 2000);
    // The count and the next rank's line: light letters.
    EXPECT_GT(Differing(*dialog->GetNextRankLabel(), CIwColour(0, 0, 0, 255), 60), 30);
}

// The experience page after its lines have counted, in English and in
// German: each line's gain ("+45") and words read on the page. Saved as
// experience_page_<language>.png.
TEST_F(RankPagePixels, TheExperienceGainsRead) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    for (const char* language : {"EN", "DE"}) {
        SCOPED_TRACE(language);
        VURNTest::UseTexts(*game, language);
        OpenOnReply("{playerInfoOld: {xp: 40, rank: 2}, playerInfoNew: {rank: 2},"
                    " criterions: [{name: finish, score: 45}], xp_limits: {'2': 30, '3': 160}}");
        ASSERT_FALSE(dialog->GetXpLines().empty());
        for (size_t i = 0; i <= dialog->GetXpLines().size(); ++i)
            dialog->RunExperienceStep();
        // Page 2 in view, as the dialog's page change leaves it.
        dialog->GetPageContainer()->SetPosition(-dialog->GetPageWidth(), dialog->GetPageContainer()->GetY());
        Frames(120, 16); // the buttons faded in
        ScenePixels::Draw(*game, *renderer, CIwColour(0, 0, 0, 255));
        SaveFrame(("experience_page_" + std::string(language) + ".png").c_str());
        int gains = 0;
        TextLegibility::ForEachShownText(*dialog->GetPageContainer(), nullptr,
                                         [&](QOR::BMLabel& label, const TextLegibility::Box&, const TextLegibility::Box&) {
                                             gains += label.GetText()[0] == '+';
                                         });
        EXPECT_GE(gains, 1) << "a gain is shown";
        for (const std::string& fault : TextLegibility::Faults(*dialog->GetPageContainer(), {0, 0, 2048, 1536}))
            ADD_FAILURE() << fault;
        dialog->RemoveFromParent();
    }
}

} // namespace
