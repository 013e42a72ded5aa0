// The tile of a challenge: its picture with the fallback of the expansion
// and mix lists, the frame by difficulty, the state sign, the tiles of the
// win and unlock effects, and the float of the selected tile.
#include "ChallengesWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace ChallengesTest;

// Adds nothing to World but a suite name for these tests. gtest builds a new fixture object for
// each test, but the rows of a table inside one test share it, so whatever a row leaves behind is
// still there for the next.
class Tiles : public World {};

// Whether a tile part shows the picture (loaded, as every picture here is).
bool Shows(const QOR::Component* part, const Brask::String& file) {
    // A null part or one that is not an Area turns into null here, so the check answers false
    // instead of crashing.
    const auto* area = dynamic_cast<const QOR::Area*>(part);
    Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(file.c_str(), true);
    // Compares texture objects, not file names. The test for a null texture matters: without it a
    // file that is not found would match an area that has no texture either.
    return area && texture && area->GetTexture() == texture;
}

TEST_F(Tiles, PicturesFallBackToTheBaseChallenge) {
    // The endings _exp, _mix and _exp_mix drop out of the file name, and a dimmed picture takes
    // the prefix d- on the name, not on the folder: sailors_mix dimmed gives images/d-sailors.png.
    // The plain ids show that a base challenge keeps its own name.
    const struct {
        const char* id;
        bool dimmed;
        const char* file;
    } rows[] = {
        {"raiders", false, "scenarios/images/raiders.png"},
        {"raiders", true, "scenarios/images/d-raiders.png"},
        {"raiders_exp", false, "scenarios/images/raiders.png"},
        {"raiders_exp", true, "scenarios/images/d-raiders.png"},
        {"sailors_mix", true, "scenarios/images/d-sailors.png"},
        {"harbour_mix", false, "scenarios/images/harbour.png"},
        {"harbour_exp_mix", false, "scenarios/images/harbour.png"},
        {"harbour", false, "scenarios/images/harbour.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(Challenge(row.id).GetImageFile(row.dimmed), row.file);
    }
}

TEST_F(Tiles, FramesFollowTheDifficulty) {
    // 1 and 6 are the ends of the range with numbered frames. The values just outside it, 0 and 7,
    // and the negative -1 get the plain slot.png.
    const struct {
        int difficulty;
        const char* frame;
    } rows[] = {{1, "scenarios/UI_imgs/slot1.png"}, {6, "scenarios/UI_imgs/slot6.png"},
                {-1, "scenarios/UI_imgs/slot.png"}, {0, "scenarios/UI_imgs/slot.png"},
                {7, "scenarios/UI_imgs/slot.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.difficulty);
        EXPECT_EQ(Challenge::GetFrameFile(row.difficulty), row.frame);
    }
}

TEST_F(Tiles, TheStateSignTellsOpenWonAndSaved) {
    // A best result of -1 means not won yet, while 0 already counts as a win. A closed challenge
    // shows the lock even when a save exists, and it is the one state with a dimmed picture.
    const struct {
        bool open;
        int best;
        bool saved;
        const char* sign;
        bool dimmed;
    } rows[] = {
        {false, -1, false, "scenarios/images/locked.png", true},
        {false, -1, true, "scenarios/images/locked.png", true},
        {true, -1, false, "scenarios/images/available.png", false},
        {true, -1, true, "scenarios/images/inprogress.png", false},
        {true, 0, false, "scenarios/images/finished.png", false},
        {true, 4, true, "scenarios/images/finished_inprogress.png", false},
    };
    for (const auto& row : rows) {
        // The first two rows have the same sign, so the word saved tells them apart in a failure
        // message.
        SCOPED_TRACE(row.sign + std::string(row.saved ? " saved" : ""));
        // The rows share one save folder. Without this the save made for the second row would
        // still be there for the third, which expects available.png. Removing a file that does not
        // exist is no error.
        std::filesystem::remove(saves / "raiders.events");
        if (row.saved)
            SaveGameOf("raiders");
        // Built after the save is put in place or removed, so the row holds whether the save is
        // looked up now or when the tile is made.
        Brask::Ptr<Challenge> challenge(new Challenge("raiders"));
        challenge->open = row.open;
        challenge->bestResult = row.best;
        challenge->difficulty = 2;
        // Confirms the setup took effect before the sign is judged by it.
        EXPECT_EQ(challenge->SaveFileExists(), row.saved);
        Brask::Ptr<QOR::Area> tile = challenge->CreateImageInList(false);
        const auto& parts = tile->GetChildren();
        // Stops the test on a wrong count, because the parts are read by index below. The indexes
        // also fix the order, with the frame last.
        ASSERT_EQ(parts.size(), 3u) << "picture, sign, frame";
        EXPECT_TRUE(Shows(parts[0].get(), challenge->GetImageFile(row.dimmed)));
        EXPECT_TRUE(Shows(parts[1].get(), row.sign));
        // Number 2 follows from the difficulty set above.
        EXPECT_TRUE(Shows(parts[2].get(), "scenarios/ui_imgs/slot2.png"));
        EXPECT_EQ(tile->GetWidth(), 400);
        EXPECT_EQ(tile->GetHeight(), 388);
        EXPECT_FALSE(challenge->fadeSign) << "an ordinary tile keeps no parts";
    }
}

TEST_F(Tiles, EffectTilesShowTheStateBeforeTheGameWithTheNewSignHidden) {
    // Both rows are open, so the best result alone decides which change is played: 5 means the win
    // is new and the old sign is available, -1 means the opening is new and the old sign is the
    // lock.
    const struct {
        const char* name;
        int best;
        const char* sign;
        const char* fade;
        bool dimmed;
    } rows[] = {
        {"just won", 5, "scenarios/images/available.png", "scenarios/images/finished.png", false},
        {"just opened", -1, "scenarios/images/locked.png", "scenarios/images/available.png", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // If the save counted, the row just won would need a sign for a saved game, as in the
        // table of the ordinary tiles.
        SaveGameOf("sailors"); // ignored by these tiles
        Brask::Ptr<Challenge> challenge(new Challenge("sailors"));
        challenge->open = true;
        challenge->bestResult = row.best;
        Brask::Ptr<QOR::Area> tile = challenge->CreateImageInList(true);
        ASSERT_EQ(tile->GetChildren().size(), 4u) << "picture, sign, fade sign, frame";
        // An effect tile leaves its parts in the challenge's own fields, and the animation started
        // below is checked through them.
        EXPECT_TRUE(Shows(challenge->picture.get(), challenge->GetImageFile(row.dimmed)));
        EXPECT_TRUE(Shows(challenge->stateSign.get(), row.sign));
        EXPECT_TRUE(Shows(challenge->fadeSign.get(), row.fade));
        EXPECT_EQ(challenge->fadeSign->GetColor().a, 0);
        // The fade sign sits before the frame in the children, at index 2 of 4.
        EXPECT_EQ(tile->GetChildren()[2].get(), challenge->fadeSign.get());
        EXPECT_TRUE(Shows(challenge->frame.get(), "scenarios/ui_imgs/slot.png")) << "no difficulty";
        // The picture changes within this call, before a frame has run; the new sign is still to
        // fade in from alpha 0 to 255.
        challenge->DoUnlockAnim(0.2f);
        EXPECT_TRUE(Shows(challenge->picture.get(), challenge->GetImageFile(false))) << "undimmed at once";
        Frames(70); // over a second: the delay and the fade
        EXPECT_EQ(challenge->fadeSign->GetColor().a, 255);
    }
}

TEST_F(Tiles, TheSelectedTileRisesFloatsAndSettlesBack) {
    Brask::Ptr<Challenge> challenge(new Challenge("raiders"));
    challenge->tile = challenge->CreateImageInList(false);
    challenge->tile->SetPosition(130, 110);
    challenge->tile->SetScaleXY(Challenge::kTileScale, Challenge::kTileScale);
    challenge->CreateShadow();
    // Called once the tile has its place and scale, the values it is expected to settle back to at
    // the end.
    challenge->RememberCoords();
    EXPECT_EQ(challenge->shadow->GetParent(), challenge->tile.get());

    challenge->SetDeselected(); // not selected: nothing changes
    EXPECT_TRUE(challenge->animationDone);
    challenge->SetSelected();
    challenge->UpdateAnim(150);
    challenge->SetSelected(); // a second selection does not restart the rise
    // The time goes on from the first selection; a restart would have set it back to 0.
    EXPECT_EQ(challenge->selectTime, 150);
    challenge->UpdateAnim(150);
    challenge->UpdateAnim(1000);
    EXPECT_NEAR(challenge->tile->GetScaleX(), 1.1f * Challenge::kTileScale, 1e-5);
    // The tile keeps floating after the rise, so its distance from the start is checked and not an
    // exact position.
    EXPECT_GT(std::hypot(challenge->tile->GetX() - 130, challenge->tile->GetY() - 110), 10) << "lifted";
    // The shadow stays behind as the tile rises: its offset grows by (8, 16).
    EXPECT_NEAR(challenge->shadow->GetX(), 210 + 2 + 8, 1e-3);
    // The shadow is a child of the tile, so these are coordinates within it. Its offset goes from
    // (2, 4) at rest to (10, 20) when lifted, here 204 + 20 = 224.
    EXPECT_NEAR(challenge->shadow->GetY(), 204 + 4 + 16, 1e-3);

    challenge->SetDeselected();
    challenge->UpdateAnim(150);
    EXPECT_FALSE(challenge->animationDone);
    // The scale falls from 1.1 to 1 times the base, so 1.05 after 150 means a descent of 300. The
    // next step of 151 ends just past it, at 301.
    EXPECT_NEAR(challenge->tile->GetScaleX(), 1.05f * Challenge::kTileScale, 1e-5) << "half way down";
    challenge->UpdateAnim(151);
    EXPECT_TRUE(challenge->animationDone);
    // Compared exactly, unlike the values on the way: the settled tile has its starting values
    // back with no rounding left over.
    EXPECT_EQ(challenge->tile->GetX(), 130);
    EXPECT_EQ(challenge->tile->GetY(), 110);
    EXPECT_EQ(challenge->tile->GetScaleX(), Challenge::kTileScale);
    // Moves the tile away from its resting place, so that an update still writing the position
    // would show.
    challenge->tile->SetPosition(1, 1);
    challenge->UpdateAnim(16);
    EXPECT_EQ(challenge->tile->GetX(), 1) << "at rest it no longer moves the tile";
}

} // namespace
