// The Msg overloads: each argument lands in the lowest free slot of its
// kind, the rest stay unset, and typical calls resolve without ambiguity.
#include "BraskPlayer.h"
#include "BraskStringManager.h"

#include <gtest/gtest.h>

using namespace Brask;

namespace {

std::string str(const String& s) {
    // Passing the length keeps the whole text even if it contains a zero byte.
    return std::string(s.c_str(), (size_t)s.getLength());
}

class NamedPlayer : public BraskPlayerI {
public:
    NamedPlayer(const char* name, Gender gender) : name(name), gender(gender) {}
    // Counts every instance, including the fixture's ann and bob, so a test must reset the counter
    // before it relies on it.
    ~NamedPlayer() override { ++destroyed; }
    void SetGender(Gender value) override { gender = value; }
    Gender GetGender() const override { return gender; }
    String GetMsgName() const override { return name; }
    static int destroyed;

private:
    String name;
    Gender gender;
};
int NamedPlayer::destroyed = 0;

// Shows every slot, so one text tells where each argument went.
const char* const kAllSlots =
    "P[p]|[p1]|[p2]|[p3]|[p4] N[n]|[n1]|[n2]|[n3]|[n4] F[f]|[f1] S[s]|[s1]|[s2]|[s3] "
    "B[b(T|F)][b1(T|F)][b2(T|F)][b3(T|F)] L[vecP(,)] M[vecS(,)]";

// ann and bob are plain members and live as long as the fixture. The tests pass them through a and
// b, whose type is exactly the const interface pointer, so no conversion takes part in choosing
// the overload.
class MsgTest : public ::testing::Test {
protected:
    void SetUp() override { store.SetText("all", kAllSlots); }
    StringManager store;
    NamedPlayer ann{"Ann", GENDER_FEMALE};
    NamedPlayer bob{"Bob", GENDER_MALE};
    const BraskPlayerI* a = &ann;
    const BraskPlayerI* b = &bob;
};

// Builds the text with the same order and separators as kAllSlots, so the two must change
// together.
std::string expected(const char* players, const char* ints, const char* floats, const char* strings,
                     const char* flags, const char* playerList, const char* stringList) {
    return std::string("P") + players + " N" + ints + " F" + floats + " S" + strings + " B" + flags + " L" +
           playerList + " M" + stringList;
}

const char* const kNoPlayers = "???|???|???|???|???";
const char* const kNoInts = "???|???|???|???|???";
const char* const kNoFloats = "???|???";
const char* const kNoStrings = "???|???|???|???";
// Unset flags take the F branch, so this text cannot tell a flag that was not passed from one
// passed as false.
const char* const kNoFlags = "FFFF";

} // namespace

TEST_F(MsgTest, ArgumentsFillSlotsByKind) {
    String s1("x"), s2("y");
    std::vector<String> list{"u", "v"};
    // The list owns its player through Ptr, so nothing here deletes it.
    StringManager::PlayerList players{Ptr<BraskPlayerI>(new NamedPlayer("Cy", GENDER_MALE))};
    struct Case {
        const char* name;
        String result;
        std::string want;
    } cases[] = {
        {"none", store.Msg("all"), expected(kNoPlayers, kNoInts, kNoFloats, kNoStrings, kNoFlags, "???", "???")},
        {"int", store.Msg("all", 7),
         expected(kNoPlayers, "7|???|???|???|???", kNoFloats, kNoStrings, kNoFlags, "???", "???")},
        {"player,int", store.Msg("all", a, 7),
         expected("Ann|???|???|???|???", "7|???|???|???|???", kNoFloats, kNoStrings, kNoFlags, "???", "???")},
        {"player,float", store.Msg("all", a, 2.5f),
         expected("Ann|???|???|???|???", kNoInts, "2.500000|???", kNoStrings, kNoFlags, "???", "???")},
        {"string,player", store.Msg("all", s1, a),
         expected("Ann|???|???|???|???", kNoInts, kNoFloats, "x|???|???|???", kNoFlags, "???", "???")},
        {"player,string", store.Msg("all", a, s1),
         expected("Ann|???|???|???|???", kNoInts, kNoFloats, "x|???|???|???", kNoFlags, "???", "???")},
        {"player,player,int,int,string", store.Msg("all", a, b, 1, 2, s2),
         expected("Ann|Bob|???|???|???", "1|2|???|???|???", kNoFloats, "y|???|???|???", kNoFlags, "???", "???")},
        {"int x5", store.Msg("all", 1, 2, 3, 4, 5),
         expected(kNoPlayers, "1|2|3|4|5", kNoFloats, kNoStrings, kNoFlags, "???", "???")},
        {"player,int,C string,C string", store.Msg("all", a, 3, "c", static_cast<const char*>(nullptr)),
         expected("Ann|???|???|???|???", "3|???|???|???|???", kNoFloats, "c|???|???|???", kNoFlags, "???", "???")},
        {"C string x4", store.Msg("all", "a", "b", "c", "d"),
         expected(kNoPlayers, kNoInts, kNoFloats, "a|b|c|d", kNoFlags, "???", "???")},
        {"int,bool", store.Msg("all", 4, true),
         expected(kNoPlayers, "4|???|???|???|???", kNoFloats, kNoStrings, "TFFF", "???", "???")},
        {"bool,bool", store.Msg("all", false, true),
         expected(kNoPlayers, kNoInts, kNoFloats, kNoStrings, "FTFF", "???", "???")},
        {"player,player,int,string list", store.Msg("all", a, b, 9, list),
         expected("Ann|Bob|???|???|???", "9|???|???|???|???", kNoFloats, kNoStrings, kNoFlags, "???", "u,v")},
        {"string,player list", store.Msg("all", s1, static_cast<const StringManager::PlayerList&>(players)),
         expected(kNoPlayers, kNoInts, kNoFloats, "x|???|???|???", kNoFlags, "Cy", "???")},
        {"player list (non-const)", store.Msg("all", players),
         expected(kNoPlayers, kNoInts, kNoFloats, kNoStrings, kNoFlags, "Cy", "???")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(c.result), c.want) << c.name;
}

TEST_F(MsgTest, UnsetMarkersCannotBeToldFromUnfilledSlots) {
    store.SetText("n", "[n]:[f]");
    EXPECT_EQ(str(store.Msg("n", StringManager::FAKE_NULL_INT)), "???:???");
    EXPECT_EQ(str(store.Msg("n", a, StringManager::FAKE_NULL_FLOAT)), "???:???");
}

TEST_F(MsgTest, MissingKeyTextGoesThroughConvert) {
    // The fallback message contains the key and is then formatted itself, so the [n] inside the
    // key becomes 5 and the result ends in k5.
    EXPECT_EQ(str(store.Msg("k[n]", 5)), "There is no string with key: k5");
}

TEST_F(MsgTest, MsgRawFormatsTheTextItself) {
    // This entry is a trap: if MsgRaw looked its argument up as a key, the result would be "looked
    // up" and not Ann.
    store.SetText("[p]", "looked up");
    EXPECT_EQ(str(store.MsgRaw("[p]", a)), "Ann");
    String empty;
    StringManager::PlayerList noPlayers;
    StringManager::StringList noStrings;
    // The first slot of a kind has no number, so [p1] is the second player, Bob, and [n2] is the
    // third integer, 3.
    EXPECT_EQ(str(store.MsgRaw("[p1] [n2]", a, b, nullptr, nullptr, nullptr, 1, 2, 3, 4, 5, 0, 0, 0, 0, empty,
                               empty, empty, empty, false, false, false, false, noPlayers, noStrings)),
              "Bob 3");
}

TEST_F(MsgTest, GenderOverloadsLendTemporaryPlayers) {
    store.SetText("g", "[s]:[he]:[he1]:[n]");
    EXPECT_EQ(str(store.Msg("g", GENDER_FEMALE)), "???:she:???:???");
    EXPECT_EQ(str(store.Msg("g", GENDER_MALE, 3)), "???:he:???:3");
    EXPECT_EQ(str(store.Msg("g", String("k"), GENDER_FEMALE, GENDER_MALE)), "k:she:he:???");

    // A factory installed for all managers; both players are gone after the call.
    NamedPlayer::destroyed = 0;
    // The factory is static and shared by all managers, so the old one is kept and put back at the
    // end. A failed EXPECT does not leave the function, so the restore still runs.
    StringManager::CreatePlayerFunc previous = StringManager::_createBraskPlayerFunc;
    // The factory makes male players, yet the text below expects "she" and "it", so the requested
    // gender has to be set after creation.
    StringManager::SetPlayerCreateFunc([]() -> BraskPlayerI* { return new NamedPlayer("T", GENDER_MALE); });
    StringManager other;
    other.SetText("g", "[p][he]+[p1][he1]");
    EXPECT_EQ(str(other.Msg("g", String("k"), GENDER_FEMALE, GENDER_UNKNOWN)), "Tshe+Tit");
    // The factory hands out raw pointers, and both players made for the call must be destroyed by
    // the time it returns.
    EXPECT_EQ(NamedPlayer::destroyed, 2);
    StringManager::SetPlayerCreateFunc(nullptr);
    EXPECT_EQ(str(other.Msg("g", GENDER_FEMALE)), "??????+??????");
    StringManager::SetPlayerCreateFunc(previous);
}

TEST_F(MsgTest, DefaultFactoryMakesAnUnnamedMalePlayer) {
    // The function returns a raw pointer, and the Ptr takes it over.
    Ptr<BraskPlayerI> player(Player::BraskCreatePlayer());
    EXPECT_EQ(player->GetGender(), GENDER_MALE);
    EXPECT_TRUE(player->GetMsgName().isEmpty());
}

// Typical calls must pick one overload: each line compiles only when
// overload resolution is unambiguous.
TEST_F(MsgTest, TypicalCallsResolve) {
    const BraskPlayerI* none = nullptr;
    BraskPlayerI* mutablePlayer = &ann;
    String text("t");
    store.SetText("k", "[p]:[n]:[s]");
    // A typed null player leaves its slot unset.
    EXPECT_EQ(str(store.Msg("k", none)), "???:???:???");
    // A literal 0 could also convert to a null pointer, but the exact match to int wins and the
    // text shows 0.
    EXPECT_EQ(str(store.Msg("k", 0)), "???:0:???");
    // The flag lands in a slot this template does not show, so all three visible ones stay unset.
    EXPECT_EQ(str(store.Msg("k", true)), "???:???:???");
    // A literal converts to bool more readily than to a class such as String, so this result shows
    // that the text did not end up as a flag.
    EXPECT_EQ(str(store.Msg("k", "lit")), "???:???:lit");
    EXPECT_EQ(str(store.Msg("k", text)), "???:???:t");
    EXPECT_EQ(str(store.Msg("k", a, 0)), "Ann:0:???");
    EXPECT_EQ(str(store.Msg("k", a, 1.0f)), "Ann:???:???");
    EXPECT_EQ(str(store.Msg("k", a, "lit")), "Ann:???:lit");
    // The second player goes to [p1], which the template does not show. Both pointers are
    // non-const and have to convert to the const interface pointer.
    EXPECT_EQ(str(store.Msg("k", mutablePlayer, mutablePlayer)), "Ann:???:???");
    EXPECT_EQ(str(store.Msg("k", 2, "lit")), "???:2:lit");
    EXPECT_EQ(str(store.Msg("k", "lit", 2)), "???:2:lit");
    EXPECT_EQ(str(store.Msg("k", a, 1, 2)), "Ann:1:???");
    EXPECT_EQ(str(store.Msg("k", text, mutablePlayer, mutablePlayer)), "Ann:???:t");
    EXPECT_EQ(str(store.Msg("k", GENDER_FEMALE, 4)), ":4:???");
}
