// The session player's colours, markup and bookkeeping, and game messages
// that name players, numbers and cards.
#include "QORCard.h"
#include "QORCountDownTimer.h"
#include "QORPlayer.h"
#include "QORStringManager.h"

#include <gtest/gtest.h>

using Brask::Ptr;

namespace {

// Passes the length along, so the copy does not depend on a terminating zero, and gives the tests
// a type that prints and compares by content.
std::string str(const Brask::String& s) { return std::string(s.c_str(), (size_t)s.getLength()); }

// Takes the colour as a plain int, so that tests can also pass values without a colour, such as 12
// or -1. The player belongs to no session.
Ptr<QOR::Player> Named(const char* name, int colour) {
    Ptr<QOR::Player> player(new QOR::Player(nullptr));
    player->SetName(name);
    player->SetPlayerColor((Brask::Color)colour);
    return player;
}

} // namespace

TEST(SessionPlayer, NewPlayerDefaults) {
    QOR::Player player(nullptr);
    EXPECT_EQ(player.GetOrder(), -1);
    EXPECT_EQ(player.GetFinalOrder(), 0);
    EXPECT_EQ(player.GetFinalOrderTies(), 0);
    EXPECT_TRUE(player.GetFinalResult().isEmpty());
    EXPECT_EQ(player.GetPlayerColor(), Brask::COLOR_NONE);
    // A player has no timer until CreateOnlineTimer is called, so callers have to expect null.
    EXPECT_EQ(player.GetOnlineTimer(), nullptr);
}

TEST(SessionPlayer, ColourClassesAndMarkup) {
    struct Case {
        int colour;
        const char* htmlClass;
    } cases[] = {{0, ""},          {1, "red_player"},  {2, "blue_player"},    {6, "violet_player"},
                 {11, "cyan_player"}, {12, ""},       {-1, ""}};
    // 0, 12 and -1 have no class. The name is still wrapped in a span then, with an empty class
    // attribute.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Ptr<QOR::Player> player = Named("Ann", c.colour);
        EXPECT_EQ(str(player->GetHTMLClassForColor()), c.htmlClass);
        EXPECT_EQ(str(player->GetHTMLColoredName()), std::string("<span class=\"") + c.htmlClass + "\">Ann</span>");
    }
    Ptr<QOR::Player> red = Named("Ann", Brask::COLOR_RED);
    uint32_t colour = red->GetPlayerColorAsIwColour();
    // Six digits and the terminating zero.
    char hex[7];
    // The expected digits are worked out from the colour number itself, so the test checks the
    // byte order and does not depend on the exact shade of red.
    snprintf(hex, sizeof hex, "%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    EXPECT_EQ(str(red->GetPlayerColorAsHexadecimal()), hex) << "red from the lowest byte";
    EXPECT_EQ(str(red->GetColoredName()), std::string("<div c=\"") + hex + "\">Ann</div>");
    // The text form must agree with the general colour helper, so that both name a colour alike.
    EXPECT_EQ(str(red->GetPlayerColorAsString()), str(Brask::Utils::GetColorAsString(Brask::COLOR_RED)));
}

TEST(SessionPlayer, OverriddenColourValueReachesEveryForm) {
    // Only the number is overridden. The other forms have to ask this virtual method; if they read
    // the stored colour, the override would not reach them.
    struct Teal : QOR::Player {
        Teal() : QOR::Player(nullptr) { SetName("Tia"); }
        uint32_t GetPlayerColorAsIwColour() const override { return 0xff998811u; }
    } teal;
    // From the lowest byte up, 0xff998811 holds 11, 88 and 99, which gives 118899. The top byte ff
    // is left out.
    EXPECT_EQ(str(teal.GetPlayerColorAsHexadecimal()), "118899");
    EXPECT_EQ(str(teal.GetColoredName()), "<div c=\"118899\">Tia</div>");
}

TEST(SessionPlayer, NamesAreEscapedInMarkup) {
    // A user chooses the name: it must not open or close markup.
    Ptr<QOR::Player> player = Named("<div c=\"ff0000\">Eve</div>&", Brask::COLOR_BLUE);
    std::string span = str(player->GetHTMLColoredName());
    std::string run = str(player->GetColoredName());
    // Both forms build markup around the name, one with a span and one with a div, so each has to
    // escape it.
    for (const std::string& markup : {span, run}) {
        SCOPED_TRACE(markup);
        // The search includes the name because the div form ends with a closing tag of its own,
        // which a search for the bare tag would find.
        EXPECT_EQ(markup.find("Eve</div>"), std::string::npos);
        EXPECT_NE(markup.find("&lt;div"), std::string::npos);
        EXPECT_NE(markup.find("&amp;"), std::string::npos);
    }
    // Escaping takes place when markup is built, not when the name is stored, so this getter
    // returns the characters exactly as the user typed them.
    EXPECT_EQ(str(player->GetMsgName()), "<div c=\"ff0000\">Eve</div>&") << "the name itself is kept";
}

TEST(SessionPlayer, OnlineTimerIsCreatedOnce) {
    QOR::Player player(nullptr);
    player.CreateOnlineTimer();
    QOR::CountDownTimer* first = player.GetOnlineTimer();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsEnabled()) << "without a running game nothing counts it down";
    // The second call must keep the existing timer; a new one would leave pointers to the first
    // behind.
    player.CreateOnlineTimer();
    EXPECT_EQ(player.GetOnlineTimer(), first);
}

TEST(SessionPlayer, FinalPlaceAndResult) {
    QOR::Player player(nullptr);
    player.SetOrder(2);
    // Place and number of ties are given different values, so that swapping them would show.
    player.SetFinalOrder(1, 2);
    player.SetFinalResult("won");
    EXPECT_EQ(player.GetOrder(), 2);
    EXPECT_EQ(player.GetFinalOrder(), 1);
    EXPECT_EQ(player.GetFinalOrderTies(), 2);
    EXPECT_EQ(str(player.GetFinalResult()), "won");
}

// ---- game messages ---------------------------------------------------------

namespace {

// A card with nothing set but its name, which is the text that fills a string slot.
class NamedCard : public QOR::Card {
public:
    explicit NamedCard(const char* text) { SetName(text); }
};

class GameMessages : public ::testing::Test {
protected:
    void SetUp() override { strings.SetText("all", "P[p]|[p1] N[n]|[n1]|[n2]|[n3]|[n4] S[s]|[s1]|[s2]"); }
    QOR::StringManager strings;
    Ptr<QOR::Player> ann = Named("Ann", 1);
    Ptr<QOR::Player> bob = Named("Bob", 2);
    Ptr<NamedCard> wheel{new NamedCard("Wheel")};
    Ptr<NamedCard> bronze{new NamedCard("Bronze")};
};

} // namespace

TEST_F(GameMessages, CardsGoIntoTheStringSlotsInOrder) {
    // The pointers have the base types on purpose: their static types select the overload of Msg.
    const QOR::Card* w = wheel.get();
    const QOR::Card* b = bronze.get();
    const Brask::BraskPlayerI* p = ann.get();
    const Brask::BraskPlayerI* q = bob.get();
    // The five number slots when no number is given.
    const char* noInts = "???|???|???|???|???";
    struct Case {
        const char* what;
        Brask::String result;
        std::string want;
    } cases[] = {
        {"player,card,card", strings.Msg("all", p, w, b), std::string("PAnn|??? N") + noInts + " SWheel|Bronze|???"},
        {"player,int,card,card", strings.Msg("all", p, 4, w, b), "PAnn|??? N4|???|???|???|??? SWheel|Bronze|???"},
        {"player,card", strings.Msg("all", p, w), std::string("PAnn|??? N") + noInts + " SWheel|???|???"},
        {"player,player,card", strings.Msg("all", p, q, w), std::string("PAnn|Bob N") + noInts + " SWheel|???|???"},
        {"player,int,card", strings.Msg("all", p, 0, w), "PAnn|??? N0|???|???|???|??? SWheel|???|???"},
        {"player,player,int,card", strings.Msg("all", p, q, 2, w), "PAnn|Bob N2|???|???|???|??? SWheel|???|???"},
        {"player,int,int,card", strings.Msg("all", p, 1, 2, w), "PAnn|??? N1|2|???|???|??? SWheel|???|???"},
        {"player,int,int,card,card", strings.Msg("all", p, 1, 2, w, b), "PAnn|??? N1|2|???|???|??? SWheel|Bronze|???"},
        {"card", strings.Msg("all", w), std::string("P???|??? N") + noInts + " SWheel|???|???"},
        {"int,int", strings.Msg("all", 3, 5), "P???|??? N3|5|???|???|??? S???|???|???"},
        {"int,card", strings.Msg("all", 3, w), "P???|??? N3|???|???|???|??? SWheel|???|???"},
        {"int,int,card", strings.Msg("all", 3, 5, w), "P???|??? N3|5|???|???|??? SWheel|???|???"},
        {"int,card,card", strings.Msg("all", 3, w, b), "P???|??? N3|???|???|???|??? SWheel|Bronze|???"},
        {"null player", strings.Msg("all", (const Brask::BraskPlayerI*)nullptr, w),
         std::string("P???|??? N") + noInts + " SWheel|???|???"},
        {"-32100 counts as not given", strings.Msg("all", -32100, 5), "P???|??? N???|5|???|???|??? S???|???|???"},
    };
    // The row's description is printed on failure, as many of the results look alike.
    for (const Case& c : cases)
        EXPECT_EQ(str(c.result), c.want) << c.what;
}
