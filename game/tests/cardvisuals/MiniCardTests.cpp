// The small military card back: its size and the back of its card's age.
#include <gtest/gtest.h>

#include "BraskResourceManager.h"
#include "CardVisualFixture.h"
#include "VURNMilitaryCard.h"
#include "VURNMiniCard.h"

using Brask::Ptr;

namespace {

// Builds mini cards from military cards and checks their fixed size and front texture, which shows
// the back picture for the card's age. Where no definition gives an age, the age one back is
// expected.
class MiniCardTest : public CardVisualTest::Fixture {
protected:
    // Reports a missing picture by its path right here, so two null textures cannot pass as a
    // match.
    static Brask::Texture* Back(const char* path) {
        Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(path, true);
        EXPECT_NE(texture, nullptr) << path;
        return texture;
    }
};

TEST_F(MiniCardTest, ShowsTheBackOfItsCardsAge) {
    struct Case {
        const char* id;
        const char* back;
    } cases[] = {
        {"DEVELOPMENT_OF_SETTLEMENT", "Cards/images/ageMilA.png"},
        {"RATS", "Cards/images/ageMil1.png"},
        {"ICONOCLASM", "Cards/images/ageMil2.png"},
        {"IMPACT_OF_INDUSTRY", "Cards/images/ageMil3.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(Mil(c.id)));
        Ptr<VURN::MiniCard> mini(new VURN::MiniCard(card.get()));
        EXPECT_EQ(mini->GetWidth(), 120);
        EXPECT_EQ(mini->GetHeight(), 180);
        EXPECT_EQ(mini->GetFrontTexture(), Back(c.back));
        EXPECT_TRUE(mini->Is(QOR::Card::CLASS_NAME));
        EXPECT_STREQ(mini->GetQORClassName(), QOR::Card::CLASS_NAME) << "no class name of its own";
    }
}

TEST_F(MiniCardTest, InitAndACardWithoutDefinitionShowTheAgeOneBack) {
    // This card exists but has no definition, unlike the null card at the end of the test; both
    // must end up with the same back.
    Ptr<VURN::MilitaryCard> empty(new VURN::MilitaryCard());
    Ptr<VURN::MiniCard> mini(new VURN::MiniCard(empty.get()));
    EXPECT_EQ(mini->GetFrontTexture(), Back("Cards/images/ageMil1.png"));
    Ptr<VURN::MilitaryCard> third(new VURN::MilitaryCard(Mil("IMPACT_OF_INDUSTRY")));
    mini->LoadFromMilitaryCard(third.get(), true);
    mini->SetSize(10, 10);
    // Init resets both size and picture: the 10 by 10 size and the back of the age III card loaded
    // before are gone afterwards. A card to be shown has to be loaded after Init.
    mini->Init();
    EXPECT_EQ(mini->GetWidth(), 120);
    EXPECT_EQ(mini->GetHeight(), 180);
    EXPECT_EQ(mini->GetFrontTexture(), Back("Cards/images/ageMil1.png"));
    Ptr<VURN::MiniCard> none(new VURN::MiniCard(nullptr));
    EXPECT_EQ(none->GetFrontTexture(), Back("Cards/images/ageMil1.png"));
}

} // namespace
