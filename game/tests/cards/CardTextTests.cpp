// Coloured grammatical forms of civil cards and the colour helper.
#include <gtest/gtest.h>

#include "VURNCardsTestWorld.h"
#include "VURNStrings.h"

namespace {

// Checks how card names are wrapped in colour tags for messages, first the helper alone and then
// the grammatical forms built on it. The helper edits the string in place and colours the part
// between @ marks. The forms look up a sentence piece by the card's kind, and in some cases its
// age, and pass it through the helper with the kind's colour.
TEST(InsertColorTest, MarksChooseTheColouredPart) {
    // Without marks the whole text is coloured, and an unclosed mark colours up to the end. Just
    // the first pair is consumed, so later marks stay as literal characters. Empty text still
    // yields a pair of tags.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a @farm@ here", "a <div color='ff0000'>farm</div> here"},
        {"a @farm", "a <div color='ff0000'>farm</div>"},
        {"farm", "<div color='ff0000'>farm</div>"},
        {"", "<div color='ff0000'></div>"},
        {"@a@ @b@", "<div color='ff0000'>a</div> @b@"},
    };
    for (const Case& c : cases) {
        Brask::String text(c.text);
        VURN::InsertColor(text, "ff0000");
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(CivilTextTest, GrammaticalForms) {
    VURNTest::CardsWorld world;
    world.game->SetText("gameStrings", "gen-accusative-unit-12", "a @knight@");
    world.game->SetText("gameStrings", "gen-genitive-unit-12", "of knights");
    world.game->SetText("gameStrings", "gen-accusative-with-age-a-urban", "a @temple@");
    world.game->SetText("gameStrings", "gen-accusative-with-age-a-new-prod", "a new farm");
    world.game->SetText("gameStrings", "gen-accusative-plural-with-age-prod", "farms");
    world.game->SetText("civNames", "PYRAMIDS", "Pyramids");
    auto civil = [](const char* yaml) { return Brask::Ptr<VURN::Civil>(new VURN::Civil(*VURNTest::YamlTree(yaml))); };
    auto knights = civil("{id: KNIGHTS, type: cav, age: 2}");
    auto temple = civil("{id: TEMPLE_I, type: temple, age: 1}");
    auto farm = civil("{id: FARM_I, type: farm, age: 1}");
    auto wonder = civil("{id: PYRAMIDS, type: W, age: 0}");

    EXPECT_EQ(knights->GetMsgAccusative(), "a <div color='ff3333'>knight</div>");
    // This text has no marks, so the colour covers all of it, unlike the accusative above where
    // the article stays plain.
    EXPECT_EQ(knights->GetMsgGenitive(0), "<div color='ff3333'>of knights</div>");
    EXPECT_EQ(temple->GetMsgAccusative(), "a <div color='c0c0c0'>temple</div>");
    EXPECT_EQ(farm->GetMsgAccusativeNew(), "<div color='cc9955'>a new farm</div>");
    EXPECT_EQ(farm->GetMsgAccusativePlural(), "<div color='cc9955'>farms</div>");
    // Other kinds: the coloured name, or the colour around nothing.
    EXPECT_EQ(wonder->GetMsgAccusative(), "<div color='cc66ff'>Pyramids</div>");
    EXPECT_EQ(wonder->GetMsgAccusativeNew(), "<div color='cc66ff'></div>");
    EXPECT_EQ(wonder->GetMsgAccusativePlural(), "<div color='cc66ff'></div>");
    // No genitive text was set for a farm, so the result is an empty coloured element, not an
    // error.
    EXPECT_EQ(farm->GetMsgGenitive(3), "<div color='cc9955'></div>");
}

} // namespace
