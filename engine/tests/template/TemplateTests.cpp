// The template language: every construct filled from its argument slots.
#include "BraskPlayer.h"
#include "BraskStringManager.h"

#include "s3eDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

using namespace Brask;

namespace {

// Taking the length from the string, not from a terminator, lets bytes behind a zero take part in
// the comparison too.
std::string str(const String& s) {
    return std::string(s.c_str(), (size_t)s.getLength());
}

// The least a player needs for the templates. GetMsgName hands out the name raw, so any escaping
// seen in the results was done by the conversion.
class TestPlayer : public BraskPlayerI {
public:
    TestPlayer(const char* name, Gender gender) : name(name), gender(gender) {}
    void SetGender(Gender value) override { gender = value; }
    Gender GetGender() const override { return gender; }
    String GetMsgName() const override { return name; }

private:
    String name;
    Gender gender;
};

// One test case: the slots to fill and the text with its expected result.
struct Slots {
    // The pointers are borrowed: the players must live as long as the slots are used. Null marks
    // an empty slot.
    const BraskPlayerI* players[5] = {};
    // Zero is a proper value for a number, so an unset slot holds a marker instead. Strings and
    // flags have no such marker and start out empty and false.
    int ints[5] = {StringManager::FAKE_NULL_INT, StringManager::FAKE_NULL_INT, StringManager::FAKE_NULL_INT,
                   StringManager::FAKE_NULL_INT, StringManager::FAKE_NULL_INT};
    float floats[4] = {StringManager::FAKE_NULL_FLOAT, StringManager::FAKE_NULL_FLOAT,
                       StringManager::FAKE_NULL_FLOAT, StringManager::FAKE_NULL_FLOAT};
    String strings[4];
    bool flags[4] = {};
    StringManager::PlayerList playerList;
    StringManager::StringList stringList;
};

// Convert takes each slot as its own positional argument. This is the one place that spells them
// out, because swapping two of the same type would still compile.
String convert(const StringManager& store, const char* text, const Slots& s) {
    return store.Convert(text, s.players[0], s.players[1], s.players[2], s.players[3], s.players[4], s.ints[0],
                         s.ints[1], s.ints[2], s.ints[3], s.ints[4], s.floats[0], s.floats[1], s.floats[2],
                         s.floats[3], s.strings[0], s.strings[1], s.strings[2], s.strings[3], s.flags[0],
                         s.flags[1], s.flags[2], s.flags[3], s.playerList, s.stringList);
}

struct Case {
    const char* text;
    const char* want;
};

// Every case is converted from the same unchanged slots, so the order of the cases does not
// matter. The message names the template, as one call may hold many.
void expectAll(const StringManager& store, const Slots& slots, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(str(convert(store, c.text, slots)), c.want) << "text: " << c.text;
}

// A new fixture is built for each test. The stores differ only in the language they are created
// with, so one text can be checked in several languages; the three players cover the three
// genders.
class TemplateTest : public ::testing::Test {
protected:
    StringManager english;
    StringManager german{String("DE")};
    StringManager french{String("FR")};
    StringManager czech{String("CS")};
    TestPlayer anna{"anna", GENDER_FEMALE};
    TestPlayer bob{"bob", GENDER_MALE};
    TestPlayer thing{"thing", GENDER_UNKNOWN};
};

} // namespace

TEST_F(TemplateTest, ScanningLeavesPlainAndUnclosedTextAlone) {
    Slots none;
    // "x [p" has no closing bracket and stays as text. In "[unbalanced [p] end" the only one
    // closes the inner bracket, so the outer construct takes in everything after it and vanishes.
    // Unknown constructs, slot numbers that are too high and the spelling [N1S] likewise leave
    // nothing.
    expectAll(english, none,
              {{"no constructs", "no constructs"},
               {"a]b", "a]b"},
               {"x [p", "x [p"},
               {"[]", ""},
               {"a [zz] b", "a  b"},
               {"[p5][n5][f4][N1S]", ""},
               {"[unbalanced [p] end", ""}, // runs to the end of the text
               {"", ""}});
}

TEST_F(TemplateTest, PlayersNamesAndCapitalisation) {
    Slots s;
    s.players[0] = &anna;
    s.players[2] = &bob;
    expectAll(english, s,
              {{"[p]", "anna"},
               {"[P]", "Anna"},
               {"[HE]", "SHE"},
               {"[He] won", "She won"},
               {"[his]", "her"},
               {"[him]", "her"},
               {"[p1]", "???"},
               {"[P2] and [his2]", "Bob and his"},
               {"[he4]", ""},
               {"[a]", "a"},
               {"[A]", "a"},
               {"[a2]", ""},
               {"[a1]", "???"}});
    // A player of unknown gender gets the neuter pronouns.
    Slots neuter;
    neuter.players[0] = &thing;
    expectAll(english, neuter, {{"[he]/[him]/[his]", "it/it/its"}});
    expectAll(german, s, {{"[he] [his] [him]", "sie ihr ihr"}});
}

// Player names are escaped; string slots carry the caller's text as it is
// (coloured card names are rich text; callers escape what players wrote).
TEST_F(TemplateTest, PlayerNamesCannotInjectMarkupAndStringsKeepTheirs) {
    // The name holds each kind of character that has to be escaped: angle brackets, apostrophes
    // and an ampersand.
    TestPlayer evil{"<img src='x.png' height='f' />&", GENDER_MALE};
    Slots s;
    s.players[0] = &evil;
    s.strings[0] = "<div color='ff0000'>red</div>";
    s.playerList = {Ptr<BraskPlayerI>(new TestPlayer("<b>", GENDER_MALE))};
    s.stringList = {"a'b", "<c>"};
    expectAll(english, s,
              {{"[p]", "&lt;img src=&apos;x.png&apos; height=&apos;f&apos; /&gt;&amp;"},
               {"[s]", "<div color='ff0000'>red</div>"},
               {"[vecP(, )]", "&lt;b&gt;"},
               {"[vecS(, | and )]", "a'b and <c>"}});
    // Case is applied before escaping, so entities stay decodable.
    TestPlayer amp{"a&b", GENDER_MALE};
    Slots upper;
    // Escaping first would let a later change of case reach the entities, and replaceHTMLCodes
    // does not decode &AMP;.
    upper.players[0] = &amp;
    expectAll(english, upper, {{"[P]", "A&amp;b"}});
    // Decoding the converted text must give back the very name that went in.
    String shown = convert(english, "[p]", s);
    shown.replaceHTMLCodes();
    EXPECT_EQ(str(shown), "<img src='x.png' height='f' />&");
}

// A session player's plain name is escaped like any other; a player that
// decorates its name (the game's colour markup around its escaped name) is
// inserted as it answers, so its markup is not shown as text.
TEST_F(TemplateTest, DecoratedSessionPlayerNamesKeepTheirMarkup) {
    class Decorated : public Player {
    public:
        String GetMsgName() const override {
            String text("<div color='a02010'>");
            String plain(GetName());
            // The conversion inserts a decorated name unchanged, so this class has to escape the
            // plain part itself. Without this step the <i> in the name would turn into markup.
            plain.escapeHTML();
            text.Append(plain);
            text.Append("</div>");
            return text;
        }
    };
    // This player keeps the inherited GetMsgName, so its name is escaped by the conversion.
    Ptr<Player> plain(new Player());
    plain->SetName("<b>Bo</b>");
    Ptr<Decorated> ada(new Decorated());
    ada->SetName("Ada <i>");
    Slots s;
    s.players[0] = plain.get();
    s.players[2] = ada.get();
    // The list gets further Ptr objects for players that plain and ada already hold, so Ptr must
    // not treat a raw pointer as its own alone.
    s.playerList = {Ptr<BraskPlayerI>(plain.get()), Ptr<BraskPlayerI>(ada.get())};
    expectAll(english, s,
              {{"[p]", "&lt;b&gt;Bo&lt;/b&gt;"},
               {"[p2]", "<div color='a02010'>Ada &lt;i&gt;</div>"},
               {"[vecP(, )]", "&lt;b&gt;Bo&lt;/b&gt;, <div color='a02010'>Ada &lt;i&gt;</div>"}});
}

TEST_F(TemplateTest, IntegerPlurals) {
    // Zero takes the plural s but none of the other endings, which appear only in the row for 2. 1
    // and -1 take none at all.
    struct Row {
        int value;
        const char* ns;
        const char* NS;
        const char* ne;
        const char* ner;
        const char* nn;
        const char* nen;
    } rows[] = {
        {0, "s", "S", "", "", "", ""},
        {1, "", "", "", "", "", ""},
        {2, "s", "S", "e", "er", "n", "en"},
        {-1, "", "", "", "", "", ""},
        {StringManager::FAKE_NULL_INT, "???", "???", "???", "???", "???", "???"},
    };
    for (const Row& r : rows) {
        // Adds the row's value to any failure message, as the templates are the same for each row.
        SCOPED_TRACE(r.value);
        Slots s;
        s.ints[0] = r.value;
        // The last letter decides the case of the ending: [Ns] still gives a small s, while [nS]
        // gives a capital one.
        expectAll(english, s,
                  {{"[ns]", r.ns},
                   {"[Ns]", r.ns},
                   {"[NS]", r.NS},
                   {"[nS]", r.NS},
                   {"[ne]", r.ne},
                   {"[ner]", r.ner},
                   {"[nn]", r.nn},
                   {"[nen]", r.nen}});
    }
    Slots later;
    // Slots 1 and 4 are set, 2 and 3 are not, so each construct proves that its digit picks the
    // slot.
    later.ints[1] = 3;
    later.ints[4] = 2;
    expectAll(english, later, {{"[n1s][n2s]", "s???"}, {"[n4e]", "e"}, {"[n3e]", "???"}});
    Slots unset;
    expectAll(english, unset, {{"[n4e]", ""}});
}

TEST_F(TemplateTest, NumbersSignsAndGrouping) {
    // A plus is written only before positive values, so zero has no sign, and sgn gives nothing
    // for it. The h form groups digits in threes and keeps the minus in front.
    struct Row {
        int value;
        const char* n;
        const char* plusN;
        const char* sgn;
        const char* h;
        const char* plusH;
    } rows[] = {
        {5, "5", "+5", "+", "5", "+5"},
        {-5, "-5", "-5", "-", "-5", "-5"},
        {0, "0", "0", "", "0", "0"},
        {1234567, "1234567", "+1234567", "+", "1,234,567", "+1,234,567"},
        {-1234, "-1234", "-1234", "-", "-1,234", "-1,234"},
        {StringManager::FAKE_NULL_INT, "???", "???", "???", "???", "???"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        Slots s;
        // Slot 3 is used so that the digit must also be read behind a plus and inside sgn().
        s.ints[3] = r.value;
        expectAll(english, s,
                  {{"[n3]", r.n}, {"[+n3]", r.plusN}, {"[sgn(n3)]", r.sgn}, {"[h3]", r.h}, {"[+h3]", r.plusH}});
    }
    Slots big;
    big.ints[0] = 1234567;
    // The separator follows the language of the store: a space in Czech, a comma in English.
    expectAll(czech, big, {{"[h]", "1 234 567"}});

    Slots f;
    // Floats print with six decimals. These values are exact in binary, so no rounding shows in
    // the expected digits.
    f.floats[0] = 2.5f;
    f.floats[1] = 0.5f;
    f.floats[2] = -1.25f;
    expectAll(english, f,
              {{"[f]", "2.500000"},
               {"[+f1]", "+0.500000"},
               {"[+f2]", "-1.250000"},
               {"[sgn(f2)]", "-"},
               {"[sgn(f3)]", "???"},
               {"[f3]", "???"},
               {"[sgn(x)]", ""}});
}

TEST_F(TemplateTest, NumberWords) {
    Slots s;
    s.ints[0] = 3;
    s.ints[1] = 21;
    s.ints[2] = 30;
    s.ints[3] = -2;
    expectAll(english, s,
              {{"[num]", "three"},
               {"[NUM]", "THREE"},
               {"[Num]", "Three"},
               {"[rnum]", "three"},
               {"[rnum1]", ""},
               {"[num1]", "???"},
               {"[numth2]", "thirtieth"},
               {"[numth3]", "???"},
               {"[numthfrf]", "???"},
               {"[numx]", ""}});
    expectAll(german, s, {{"[num]", "drei"}, {"[numth]", "dritte"}, {"[numthfrf]", "???"}});
    expectAll(french, s, {{"[numthfrf]", "troisième"}, {"[numthfrm2]", "trentième"}, {"[numth1]", "vingt et unième"}});

    Slots fifth;
    fifth.ints[4] = 25;
    expectAll(english, fifth, {{"[num4]", "25"}});
    fifth.ints[4] = 4;
    expectAll(english, fifth, {{"[num4]", "four"}});
    fifth.ints[4] = -3;
    expectAll(english, fifth, {{"[num4]", "-3"}});
    expectAll(english, Slots(), {{"[num4]", "???"}});
}

TEST_F(TemplateTest, Pictures) {
    Slots s;
    // The picture is repeated as often as the slot says, so 3 gives three tags and 0 gives none.
    // Without a count there is one tag, and without a name in parentheses the source is empty.
    s.ints[0] = 3;
    s.ints[1] = 0;
    const char* tag = "<img src='food.png' height='f' />";
    std::string three = std::string(tag) + tag + tag;
    expectAll(english, s,
              {{"[img(food.png)*n]", three.c_str()},
               {"[i(food.png)]", tag},
               {"[i(a.png)*n1]", ""},
               {"[i(a.png)*n2]", "<img src='a.png' height='f' />"}, // unset counts as one
               {"[ix]", "<img src='' height='f' />"}});
    // The repeat count is capped at 1000. Otherwise a single number in a slot could ask for two
    // billion tags.
    Slots huge;
    huge.ints[0] = 2000000000;
    EXPECT_EQ(convert(english, "[i(a)*n]", huge).getLength(), 1000 * (int)std::strlen("<img src='a' height='f' />"));
}

// "[S]" capitalises the value's first letter: behind the markup a value
// opens with (a card name in its colour), and a letter of two bytes too.
TEST_F(TemplateTest, ACapitalSlotCapitalisesTheFirstLetterBehindMarkup) {
    // Complete tags at the front are skipped, nested ones too, until the first letter of real
    // text; č and é change as whole two-byte letters. A bracket that never closes, or markup with
    // no text behind it, leaves the value as it was.
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"<div color='#a0522d'>eine neue Farm</div> aus Zeitalter A", "<div color='#a0522d'>Eine neue Farm</div> aus Zeitalter A"},
        {"<b><i>farm</i></b>", "<b><i>Farm</i></b>"},
        {"\xc4\x8dty\xc5\x99i", "\xc4\x8cty\xc5\x99i"},
        {"<div color='x'>\xc3\xa9lan</div>", "<div color='x'>\xc3\x89lan</div>"},
        {"farm", "Farm"},
        {"<unclosed farm", "<unclosed farm"},
        {"<div color='x'></div>", "<div color='x'></div>"},
    };
    for (const auto& c : cases) {
        Slots s;
        s.strings[0] = c.value;
        // The word after the construct starts in lower case, which shows that only the inserted
        // value is capitalised.
        EXPECT_EQ(str(convert(english, "[S] bauen", s)), std::string(c.shown) + " bauen") << c.value;
    }
}

TEST_F(TemplateTest, CaseHelpersAndRomanNumbers) {
    EXPECT_EQ(str(english.FirstUpper("abc")), "Abc");
    // Unlike the [S] construct above, this helper leaves a letter of two bytes alone.
    EXPECT_EQ(str(english.FirstUpper("élan")), "élan");
    EXPECT_EQ(str(english.FirstLower("ABC")), "aBC");
    EXPECT_EQ(str(english.AllUpper("ab1")), "AB1");
    EXPECT_EQ(str(english.AllLower("AB1")), "ab1");
    EXPECT_EQ(str(english.FirstUpper("")), "");
    // The first flag asks for a capital first letter, the second for capitals throughout; with
    // neither the text is unchanged.
    EXPECT_EQ(str(english.ConditionUpper("ab", true, true)), "AB");
    EXPECT_EQ(str(english.ConditionUpper("ab", true, false)), "Ab");
    EXPECT_EQ(str(english.ConditionUpper("ab", false, false)), "ab");
    // 1994 is read as 1000 + 900 + 90 + 4, so m, cm, xc, iv. Zero has the special result a, and
    // numbers that are negative or too large come back as digits.
    EXPECT_EQ(str(english.RomanNumber(1994, false)), "mcmxciv");
    EXPECT_EQ(str(english.RomanNumber(0, false)), "a");
    EXPECT_EQ(str(english.RomanNumber(200000, false)), "200000");
    EXPECT_EQ(str(english.RomanNumber(-4, true)), "-4");
    EXPECT_EQ(str(english.RomanNumber(14, true)), "XIV");
    // NaN is neither above nor below zero, so it has no sign.
    EXPECT_EQ(str(english.GetSignum(std::nanf(""))), "");
    // Only the first match is replaced. It is found regardless of case, and its capital passes to
    // the replacement: Card becomes Deck, and the second card stays.
    EXPECT_EQ(str(english.CheckAndReplace("Card and card", "card", "deck")), "Deck and card");
    EXPECT_EQ(str(english.CheckAndReplace("a card", "card", "deck")), "a deck");
}

TEST_F(TemplateTest, Branches) {
    // Flag 0 is false and flag 2 true, player 0 has no known gender and player 3 is unset, and
    // string 2 holds a key that no branch offers.
    Slots s;
    s.flags[0] = false;
    s.flags[2] = true;
    s.players[0] = &thing;
    s.players[1] = &anna;
    s.ints[0] = 4;
    s.strings[0] = "def";
    s.strings[1] = "atk";
    s.strings[2] = "mil";
    // A missing branch gives nothing, as for [b(yes)] and for a third gender in [g(he|she)]. An
    // unknown key gives a visible message, an empty string gives nothing. Integer branches take
    // the highest key not above the value, so 4 picks the branch of 2, and constructs inside the
    // chosen branch are filled as well.
    expectAll(english, s,
              {{"[b(yes|no)]", "no"},
               {"[b2(yes|no)]", "yes"},
               {"[b(yes)]", ""},
               {"[B2(yes|no)]", "Yes"},
               {"[g(he|she)]", ""},
               {"[G1(he won|she won|it won)]", "She won"},
               {"[g1([p1] won|[p1] won|x)]", "anna won"},
               {"[g3(a|b|c)]", "???"},
               {"[n(0:no cards|1:one card|2:[n] cards)]", "4 cards"},
               {"[n(1:one|5:many)]", "one"},
               {"[n2(1:one)]", "???"},
               {"[s(atk:attack|def:defence)]", "defence"},
               {"[S1(atk:attack|def:defence)]", "Attack"},
               {"[s2(atk:attack|def:defence)]", "--wrong Key in code--"},
               {"[s3(atk:attack)]", ""},
               {"[s(a:x|def:[b2(on|off)] [n])]", "on 4"}});
    // Below the first key there is no branch and the result is empty. 1 and 4 belong to key 1, and
    // from 5 on the second key holds without an upper limit.
    for (int value : {0, 1, 4, 5, 100, -1}) {
        Slots n;
        n.ints[0] = value;
        const char* want = value >= 5 ? "many" : value >= 1 ? "one" : "";
        expectAll(english, n, {{"[n(1:one|5:many)]", want}});
    }
}

TEST_F(TemplateTest, ListsOfPlayersAndStrings) {
    Slots s;
    s.playerList = {Ptr<BraskPlayerI>(new TestPlayer("Ann", GENDER_FEMALE)),
                    Ptr<BraskPlayerI>(new TestPlayer("Bob", GENDER_MALE))};
    s.stringList = {"Ann", "Bob", "Cy"};
    // The part after the bar joins the last two entries; without it the first separator is used
    // throughout. The forms ending in n choose by the length of the list, with the same threshold
    // rule as [n(...)].
    expectAll(english, s,
              {{"[vecP(, | and )]", "Ann and Bob"},
               {"[vecS(, | and )]", "Ann, Bob and Cy"},
               {"[vecS(, )]", "Ann, Bob, Cy"},
               {"[vecPn(0:nobody|1:one player|2:players)]", "players"},
               {"[VecSn(0:none|3:three)]", "Three"}});
    // With a single entry neither separator appears.
    s.playerList.resize(1);
    expectAll(english, s, {{"[vecP(, | and )]", "Ann"}});
    Slots empty;
    expectAll(english, empty,
              {{"[vecP(, | and )]", "???"},
               {"[vecS(, )]", "???"},
               {"[vecPn(0:nobody|1:one player|2:players)]", "nobody"}});
}

TEST_F(TemplateTest, PlatformBranches) {
    struct Row {
        int os;
        const char* v;
        const char* platform;
        const char* iosOnly;
    } rows[] = {
        {S3E_OS_ID_IPHONE, "tap", "tap", "tap"},
        {S3E_OS_ID_ANDROID, "tap", "press", "???"},
        {S3E_OS_ID_WINDOWS, "click", "click", "???"},
        {S3E_OS_ID_OSX, "click", "mac", "???"},
        {S3E_OS_ID_LINUX, "???", "click", "???"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.os);
        EXPECT_EQ(str(english.GetDeviceVariant("tap|click", r.os)), r.v);
        EXPECT_EQ(str(english.GetPlatformVariant("ios:tap|android:press|mac:mac|else:click", r.os)), r.platform);
        EXPECT_EQ(str(english.GetPlatformVariant("ios:tap", r.os)), r.iosOnly);
    }
    // The constructs ask the running device.
    int os = s3eDeviceGetInt(S3E_DEVICE_OS);
    // The pointers from c_str() belong to temporary strings. They stay valid until this whole
    // statement ends, and expectAll has finished with them by then.
    expectAll(english, Slots(),
              {{"[v(tap|click)]", str(english.GetDeviceVariant("tap|click", os)).c_str()},
               {"[vplatform(ios:tap|else:click)]", str(english.GetPlatformVariant("ios:tap|else:click", os)).c_str()}});
}

TEST_F(TemplateTest, LeafParsers) {
    std::map<String, String> keyed;
    // A bar inside brackets does not split, so the nested construct stays in one piece and the
    // text gives two entries, not three.
    english.GetStringLeafs("a:[b(x|y)]|b:z", keyed);
    ASSERT_EQ(keyed.size(), 2u);
    EXPECT_EQ(str(keyed[String("a")]), "[b(x|y)]");
    EXPECT_EQ(str(keyed[String("b")]), "z");

    std::map<int, String> thresholds;
    // The key 2 appears twice and the later entry replaces the earlier. 7 then takes the highest
    // key below it, 2, and -1 finds none.
    english.GetIntLeafs("0:none|1:one|2:some|2:later", thresholds);
    EXPECT_EQ(str(english.GetCorrespondingString(7, thresholds)), "later");
    EXPECT_EQ(str(english.GetCorrespondingString(-1, thresholds)), "");

    std::vector<String> leaves;
    // Gender branches are chosen by position, so empty ones must be kept, the one after the last
    // bar included.
    english.GetGenderLeafs("a||b|", leaves);
    ASSERT_EQ(leaves.size(), 3u);
    EXPECT_EQ(str(leaves[1]), "");
    // The result is the index of the matching bracket: the one at 4 closes the inner pair, the one
    // at 6 the outer. If it is missing, the last index of the text comes back.
    EXPECT_EQ(english.SkipBracketInsides("[a[b]c]d", 0), 6);
    EXPECT_EQ(english.SkipBracketInsides("[a[b", 0), 3);
    EXPECT_EQ(str(english.StripEncapsulationgBrackets("(abc)")), "abc");

    // Malformed inner texts end cleanly.
    std::map<String, String> odd;
    english.GetStringLeafs("[never closed|x:y", odd);
    english.GetStringLeafs("nocolon|:", odd);
    std::map<int, String> oddInts;
    english.GetIntLeafs("x|y:|:", oddInts);
    // Nothing is compared here: what counts is that the calls above return, without a crash or an
    // endless loop.
    SUCCEED();
}

TEST_F(TemplateTest, DeepNestingEnds) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "[g(";
    text += "x";
    for (int i = 0; i < 200; ++i)
        text += ")]";
    Slots s;
    s.players[0] = &bob;
    String out = convert(english, text.c_str(), s);
    // How deep the nesting is followed is left open; the test asks only that the conversion ends
    // and its result is shorter than the text.
    EXPECT_LT(out.getLength(), (int)text.size());
}

// Texts may be downloaded: many constructs, long lists and repeated
// pictures cost time in proportion to the text and the result, and the
// result is capped.
TEST_F(TemplateTest, ManyConstructsConvertInOnePass) {
    Slots s;
    s.ints[0] = 5;
    s.strings[0] = "k3999";
    s.players[0] = &anna;
    std::string text, want;
    // 20000 rounds of 20 characters make 400000. Rebuilding or rescanning the whole text for each
    // construct would make the time grow with the square of that.
    for (int i = 0; i < 20000; ++i) {
        text += "x[n]-[g(he|she|it)];";
        want += "x5-she;";
    }
    EXPECT_EQ(str(convert(english, text.c_str(), s)), want);

    // One construct with thousands of entries.
    std::string thresholds = "[n(", keyed = "[s(";
    // The integer 5 finds its entry near the front, but the key k3999 stands in the last one, so
    // the whole list must be read. Flag 0 is false, hence the n behind v3999.
    for (int i = 0; i < 4000; ++i) {
        thresholds += std::to_string(i) + ":t" + std::to_string(i) + "|";
        keyed += "k" + std::to_string(i) + ":v" + std::to_string(i) + "[b(y|n)]|";
    }
    thresholds += ")]";
    keyed += ")]";
    EXPECT_EQ(str(convert(english, thresholds.c_str(), s)), "t5");
    EXPECT_EQ(str(convert(english, keyed.c_str(), s)), "v3999n");

    // Entries without colons, and brackets that never close inside a list.
    std::string bars(40000, '|');
    std::map<int, String> ints;
    // The entries between the bars are empty and have no colon; they are passed over, and 7:x at
    // the very end is still found.
    english.GetIntLeafs(String((std::string("1") + bars + "7:x").c_str()), ints);
    EXPECT_EQ(str(ints[7]), "x");
    std::map<String, String> keys;
    // The bars all lie behind open brackets, so none of them splits and there is one entry.
    // Searching for the closing bracket anew from each of the 20000 open ones would be slow.
    english.GetStringLeafs(String((std::string(20000, '[') + bars).c_str()), keys);
    EXPECT_EQ(keys.size(), 1u);
}

TEST_F(TemplateTest, OutputIsCapped) {
    Slots s;
    // One construct yields 1000 tags of 30 bytes, so 2000 of them ask for 60 million bytes against
    // a cap of 1048576.
    s.ints[0] = 1000;
    const std::string tag = "<img src='x.png' height='f' />";
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "[i(x.png)*n]";
    std::string out = str(convert(english, text.c_str(), s));
    // Cut at a whole piece below the cap: nothing but whole tags.
    EXPECT_LE(out.size(), 1u << 20);
    // The cut may lose at most one construct's output, 30000 bytes, so the result must come at
    // least that close to the cap.
    EXPECT_GT(out.size(), (1u << 20) - 1000 * tag.size());
    EXPECT_EQ(out.size() % tag.size(), 0u);
    EXPECT_EQ(out.substr(out.size() - tag.size()), tag);

    // A chosen branch that grows past the cap stops the whole text.
    std::string nested = "start [n(0:" + text + ")] end";
    out = str(convert(english, nested.c_str(), s));
    EXPECT_LE(out.size(), 1u << 20);
    EXPECT_EQ(out.rfind("start ", 0), 0u);
    EXPECT_EQ(out.find(" end"), std::string::npos);

    // A list whose separators alone would pass the cap is not joined.
    Slots lists;
    for (int i = 0; i < 200; ++i)
        lists.stringList.push_back(String("s"));
    // 199 gaps of 10000 commas are 1990000 bytes, nearly twice the cap, while the entries add only
    // 200.
    std::string join = "[vecS(" + std::string(10000, ',') + ")]";
    EXPECT_EQ(str(convert(english, join.c_str(), lists)), "");
    // Counts 200 letters and 199 gaps of two characters, then swaps the last gap's two for the
    // five of " and ", giving 601.
    EXPECT_EQ(str(convert(english, "[vecS(, | and )]", lists)).size(), 199u * 2 + 5 + 200 - 2);

    // A long text without constructs is returned whole.
    std::string plain(3u << 20, 'a');
    EXPECT_EQ(convert(english, plain.c_str(), Slots()).getLength(), (int)plain.size());
}
