// The generated card art: every picture the card visuals can ask for is in
// the build's rom tree — each civil card's pieces in both looks, its small
// and full-size picture, its building picture, the position icons, every
// digit set and token row, and the military cards' pictures.
#include <gtest/gtest.h>

#include "CardVisualFixture.h"
#include "VURNAreaDecorator.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardPictures.h"
#include "VURNCivilCard.h"

#include <functional>

using Brask::Ptr;
using VURN::AreaDecorator;
using VURN::CivilCard;

namespace {

// Builds real card visuals and counts the picture areas that ended up without a texture, so one
// missing file makes the count rise above zero. The first test takes each civil card from the
// loader through its small, big and full-size look; the second covers icons, digits, token rows
// and military pictures. Pictures known only by path are checked with CardPictures::Exists
// instead. Cards come from the loaded data, so a card added there is tested without a change here.
class CardArtTest : public CardVisualTest::Fixture {
protected:
    // Picture areas in the subtree that found no picture.
    static int MissingPictures(const QOR::Component& root) {
        int missing = 0;
        // The lambda calls itself, so it needs a named std::function captured by reference.
        std::function<void(const QOR::Component&)> walk = [&](const QOR::Component& node) {
            // The cast below is valid only for areas; other components are just walked through.
            if (node.Is(QOR::Area::CLASS_NAME)) {
                const auto& area = static_cast<const QOR::Area&>(node);
                // Areas with a colour or no background need no texture and are not counted.
                // Visibility is not looked at, so a hidden area without its picture counts too.
                const bool wantsPicture = area.GetBgType() == QOR::Area::BgImage ||
                                          area.GetBgType() == QOR::Area::Bg9Patch;
                if (wantsPicture && !area.GetTexture())
                    ++missing;
            }
            for (const auto& child : node.GetChildren())
                walk(*child);
        };
        walk(root);
        return missing;
    }
};

TEST_F(CardArtTest, EveryCivilCardFindsEveryPictureInBothLooks) {
    // An empty or half-loaded list would let the loop pass without checking much.
    ASSERT_GT(loader->GetCivils().size(), 200u);
    for (const auto& civil : loader->GetCivils()) {
        SCOPED_TRACE(civil->GetIdentifier().c_str());
        Ptr<CivilCard> card(new CivilCard(civil.get()));
        card->SetFacing(QOR::Card::FACE_UP);
        card->ShowPositionInGame(true);
        EXPECT_EQ(MissingPictures(*card), 0) << "small";
        // The same card changes its look in place, so the small look has to be counted before this
        // call.
        card->SetBig();
        EXPECT_EQ(MissingPictures(*card), 0) << "big";
        EXPECT_NE(card->GetPictureArea()->GetTexture(), nullptr);

        // Drawn large on screen: the full-size picture.
        card->SetPivot(0.5f, 0.5f);
        // Twice the size around its centre, in the middle of the screen, the card is drawn large
        // enough to ask for the full-size picture. The request is read after Draw; leaders are
        // exempt from it, but must still have a texture.
        card->SetScaleXY(2, 2);
        card->SetPosition(CardVisualTest::kWidth / 2.0f, CardVisualTest::kHeight / 2.0f);
        Draw(Ptr<QOR::Component>(card.get()));
        EXPECT_TRUE(card->IsFullSizeWanted() || civil->IsLeader());
        EXPECT_NE(card->GetPictureArea()->GetTexture(), nullptr) << "full size";

        // Leaders have no building picture to look for.
        if (!civil->IsLeader()) {
            EXPECT_TRUE(VURN::CardPictures::Exists(VURN::BuildingImageArea::GetCivilPicturePath(civil.get())));
        }
    }
}

TEST_F(CardArtTest, PositionIconsDigitsAndTokensAllExist) {
    Ptr<CivilCard> card(new CivilCard(Civ("IRRIGATION")));
    card->ShowPositionInGame(true);
    card->ShowFade(true);
    for (int position = 0; position <= 18; ++position) {
        card->SetPositionInGame(CivilCard::PositionInGame(position));
        // Called again after each change of position, so the icon is checked as the big look shows
        // it.
        card->SetBig();
        EXPECT_EQ(MissingPictures(*card->GetPositionIcon()), 0) << position;
        // The fade frame may be absent at a position; where there is one, it needs its texture.
        if (card->GetFadeFrame()) {
            EXPECT_NE(card->GetFadeFrame()->GetTexture(), nullptr) << position;
        }
    }
    for (const char* prefix : {"Cards/img/big_", "Cards/img/cost_", "Cards/img/tech_cost_",
                               "Cards/img/cards_cost_bonus/tech_cost_", "Cards/img/red_"}) {
        Ptr<QOR::Area> numbers(new QOR::Area(QOR::Area::BgNone));
        // 123, 456, 789 and 0 use each digit once, and the negative numbers bring in the minus
        // sign, with -10 pairing it with a zero.
        for (int number : {123, 456, 789, 0, -123, -456, -789, -10})
            AreaDecorator::SetNumber(number, numbers.get(), 0, 0, prefix, 1, false, true);
        EXPECT_EQ(MissingPictures(*numbers), 0) << prefix;
    }
    for (int kind = 0; kind <= 11; ++kind) {
        for (bool detail : {false, true}) {
            // Kind 4 is tried with a negative count, the others with a positive one. Twelve kinds
            // with detail off and on make 24 rows.
            Ptr<QOR::Area> row = AreaDecorator::MakeActionsArea(kind == 4 ? -2 : 2, AreaDecorator::TokenType(kind),
                                                                detail, true, 1, 0, 0.5f);
            EXPECT_EQ(MissingPictures(*row), 0) << kind << " " << detail;
        }
    }
    EXPECT_EQ(MissingPictures(*AreaDecorator::MakeWonderPhasesArea(3, 1, 40)), 0);
    EXPECT_EQ(MissingPictures(*AreaDecorator::MakeLouvreTokensArea(3, 2, 40)), 0);
    for (const char* path : {"GameScene/card_row_cross.png", "GameScene/action_ball_civil.png", "buildings/sack.png",
                             "buildings/stone.png", "buildings/billboard_tactic_tent.png",
                             "buildings/billboard_colonies.psd"})
        EXPECT_TRUE(VURN::CardPictures::Exists(path)) << path;
    for (const auto& military : loader->GetMilitaries()) {
        // The path is put together here from the identifier, so a military card's picture must be
        // a .png with exactly that name.
        const Brask::String path = "Cards/img/military/" + military->GetIdentifier() + ".png";
        EXPECT_TRUE(VURN::CardPictures::Exists(path)) << path.c_str();
    }
}

} // namespace
