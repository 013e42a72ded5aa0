// The banner scaled by its height, its ornaments sticking out beyond the
// ends, and the fancy label's text inset.
#include "KitWorld.h"

#include "VURNAccordion.h"
#include "VURNFancyLabel.h"

using Brask::Ptr;

namespace {

class Banners : public KitTest::World {};

TEST_F(Banners, PiecesScaleWithTheHeight) {
    struct Case {
        float width, height, end, ornamentScale;
    };
    for (const Case& c : {Case{600, 128, 94, 1}, Case{600, 64, 47, 0.5f}, Case{500, 256, 188, 2}}) {
        Ptr<VURN::FancyArea> banner(new VURN::FancyArea(c.width, c.height));
        const QOR::Area& left = *banner->GetLeftEnd();
        const QOR::Area& middle = *banner->GetMiddle();
        const QOR::Area& right = *banner->GetRightEnd();
        EXPECT_FLOAT_EQ(c.end, left.GetWidth()) << c.height;
        EXPECT_FLOAT_EQ(c.height, left.GetHeight());
        EXPECT_FLOAT_EQ(c.end, right.GetWidth());
        EXPECT_FLOAT_EQ(c.width - 2 * c.end, middle.GetWidth()) << c.height;
        EXPECT_FLOAT_EQ(c.end, middle.GetX());
        EXPECT_FLOAT_EQ(c.width - c.end, right.GetX()) << "the right end closes the banner";
        for (const QOR::Area* ornament : {banner->GetLeftOrnament(), banner->GetRightOrnament()}) {
            EXPECT_FLOAT_EQ(c.ornamentScale, ornament->GetScaleX()) << c.height;
            EXPECT_FLOAT_EQ(c.height / 2, ornament->GetY());
        }
        // 20 units beyond the outer edges, in the ends' own coordinates.
        EXPECT_FLOAT_EQ(-20, banner->GetLeftOrnament()->GetX());
        EXPECT_FLOAT_EQ(c.end + 20, banner->GetRightOrnament()->GetX());
    }
}

TEST_F(Banners, ANarrowBannerWidensToItsTwoEnds) {
    Ptr<VURN::FancyArea> banner(new VURN::FancyArea(100, 128));
    EXPECT_FLOAT_EQ(188, banner->GetWidth());
    EXPECT_FLOAT_EQ(0, banner->GetMiddle()->GetWidth()) << "never a negative middle";
    EXPECT_FLOAT_EQ(94, banner->GetRightEnd()->GetX());
}

TEST_F(Banners, FancyLabelKeepsItsTextAThirdOfAnEndFromEachEnd) {
    Ptr<VURN::FancyLabel> label(new VURN::FancyLabel(400, 128));
    QOR::BMLabel& text = *label->GetLabel();
    EXPECT_NEAR(31.33f, text.GetX(), 0.01f);
    EXPECT_NEAR(337.33f, text.GetWidth(), 0.01f);
    // The ribbon between the gold lines, half the banner's height, lifted
    // by a fifth of it for the letters that stand low in their line.
    EXPECT_FLOAT_EQ(64, text.GetHeight());
    EXPECT_FLOAT_EQ(32 - 64 * 0.2f, text.GetY());
    EXPECT_STREQ("Super Nadpis", text.GetText()) << "the placeholder until a text is set";
    label->SetText("Politics");
    EXPECT_STREQ("Politics", text.GetText());
    label->SetSize(400, 64);
    EXPECT_NEAR(15.67f, text.GetX(), 0.01f);
    EXPECT_FLOAT_EQ(32, text.GetHeight());
}

// The game accordion answers as the framework's with the same items.
TEST_F(Banners, GameAccordionLaysOutAsTheFrameworkOne) {
    VURN::Accordion game;
    QOR::Accordion framework;
    std::vector<QOR::Component*> gameItems, frameworkItems;
    for (QOR::Accordion* accordion : {static_cast<QOR::Accordion*>(&game), &framework}) {
        auto& items = accordion == &framework ? frameworkItems : gameItems;
        for (int i = 0; i < 3; ++i) {
            Ptr<QOR::Area> main(new QOR::Area(QOR::Area::BgNone));
            main->SetSize(300, 100);
            items.push_back(accordion->AddMainItem(main.get()));
            Ptr<QOR::Area> sub(new QOR::Area(QOR::Area::BgNone));
            sub->SetSize(250, 80);
            accordion->AddSubItem(sub.get(), main.get());
        }
        accordion->Expand(items[1]);
        accordion->AssembleItems(false);
    }
    EXPECT_TRUE(game.Is(QOR::Accordion::CLASS_NAME));
    // Its own name is the framework's constant itself, not a second one
    // that equals it only where the linker merges the two texts; the kinds
    // above it stay.
    EXPECT_EQ(&QOR::Accordion::CLASS_NAME, &VURN::Accordion::CLASS_NAME);
    EXPECT_EQ(QOR::Accordion::CLASS_NAME, game.GetQORClassName());
    EXPECT_TRUE(framework.Is(game.GetQORClassName()));
    EXPECT_STREQ("Accordion", game.GetQORClassName());
    for (const char* kind : {VURN::Accordion::CLASS_NAME, QOR::Component::CLASS_NAME,
                             Brask::GestureAccepter_ClassName})
        EXPECT_TRUE(game.Is(kind)) << kind;
    EXPECT_EQ(framework.GetCurrentSize().y, game.GetCurrentSize().y);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(frameworkItems[i]->GetY(), gameItems[i]->GetY()) << i;
    game.Collapse(gameItems[1]);
    framework.Collapse(frameworkItems[1]);
    EXPECT_EQ(framework.GetCurrentSize().y, game.GetCurrentSize().y);
}

} // namespace
