// Card visuals drawn for real on OpenGL (SDL's offscreen driver, Mesa):
// the front of the card row with three cards and a slot whose card a
// player has just taken, and a farm in its small and its big look. The
// frame is saved as card_visuals.png beside the test program.
#include <gtest/gtest.h>

#include "CardVisualFixture.h"
#include "GLFrameFixture.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"

using Brask::Ptr;
using ComponentTest::Pixel;
using VURN::CardRow;
using VURN::CivilCard;

namespace {

class CardPixelTest : public ComponentTest::GLFrameFixture<CardVisualTest::Fixture> {};

// Brighter than the cleared background in at least one channel.
bool Drawn(const Pixel& p) { return p[0] + p[1] + p[2] > 60; }

TEST_F(CardPixelTest, RowWithATakenSlotAndAFarmInBothLooks) {
    Ptr<QOR::Area> root = Root();
    Ptr<CardRow> row(new CardRow());
    row->SetStartPosition();
    row->SetScaleXY(0.4f, 0.4f);
    root->Add(row, 0, 0);
    for (int i : {0, 1, 2, 3})
        row->PutCardToSlotByIndex(Ptr<CivilCard>(new CivilCard(Civ(i == 3 ? "SWORDSMEN" : i == 1 ? "IRON" : "IRRIGATION"))), i);
    // Slot 3's card is taken by the second seat: the slot looks empty, the seat's colour along its foot.
    Ptr<CivilCard> taken = row->GetCardBySlotIndex(3);
    row->RememberCard(3, players[1].get());
    row->RemoveCardFromSlot(taken);
    row->UpdateCardRowImage();

    Ptr<CivilCard> small(new CivilCard(Civ("IRRIGATION")));
    small->SetFacing(QOR::Card::FACE_UP);
    small->SetScaleXY(0.5f, 0.5f);
    root->Add(small, 20, 100);
    Ptr<CivilCard> big(new CivilCard(Civ("IRRIGATION")));
    big->SetFacing(QOR::Card::FACE_UP);
    big->SetBig();
    big->SetScaleXY(0.45f, 0.45f);
    root->Add(big, 220, 100);

    for (int frame = 0; frame < 2; ++frame) {
        Frame(Ptr<QOR::Component>(root.get()), 0);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(Ptr<QOR::Component>(root.get()), 0);
    }
    SaveFrame("card_visuals.png");

    // Row cards: drawn inside their slots; nothing between two slots of a group.
    const float s = 0.4f;
    EXPECT_TRUE(Drawn(At(int((11 + 73) * s), int(80 * s))));
    EXPECT_TRUE(Drawn(At(int((313 + 73) * s), int(80 * s))));
    EXPECT_FALSE(Drawn(At(int(159 * s), int(80 * s))));
    // The taken slot: empty (nothing drawn in its middle), the seat's colour along its foot.
    EXPECT_FALSE(Drawn(At(int((465 + 73) * s), int(80 * s)))) << "no plate stays where the card lay";
    const uint32_t colour = players[1]->GetPlayerColorAsIwColour();
    const Pixel tinted = At(int((465 + 73) * s), int(158 * s));
    const int r = int(colour & 255), g = int((colour >> 8) & 255), b = int((colour >> 16) & 255);
    const int strongest = r >= g && r >= b ? 0 : g >= b ? 1 : 2;
    for (int c = 0; c < 3; ++c) {
        if (c != strongest) {
            EXPECT_GT(tinted[size_t(strongest)], tinted[size_t(c)]) << "the taker's colour dominates";
        }
    }
    // The cost balls under the slots.
    EXPECT_TRUE(Drawn(At(int((11 + 73) * s), int((164 + 10) * s))));
    // The farm's production band on top of both looks; the big look is taller.
    for (int x : {20 + 60, 220 + 60}) {
        const Pixel band = At(x, 100 + 8);
        EXPECT_GT(band[0], band[2]) << "a warm production band at " << x;
    }
    EXPECT_TRUE(Drawn(At(220 + 60, 100 + 175)));
    EXPECT_FALSE(Drawn(At(20 + 60, 100 + 175)));
}

} // namespace
