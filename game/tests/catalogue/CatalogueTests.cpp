// The shipped card catalogue, read from the packed files of the rom tree as
// the game reads them: every card well formed and in range, every card the
// rules name present with the numbers they read, and every deck of every age
// composable for two to four players, in every card set and with the session
// flags that add or remove cards.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BraskConfigLoader.h"
#include "QORGame.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitaryCard.h"
#include "VURNRomDrive.h"
#include "s3eDevice.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

using VURN::Civil;
using VURN::GameSession;
using VURN::Military;

namespace {

::testing::Environment* const kRom = ::testing::AddGlobalTestEnvironment(new VURNTest::RomEnvironment);

// Smallest concrete game a session can be attached to. The overrides do nothing or return fixed
// values, and the string manager is null, so the tests here compare identifiers and numbers, not
// displayed names.
class CatalogueGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
    Brask::Ptr<QOR::StringManager> GetStringManager(const Brask::String&) override { return nullptr; }
};

// Parses flags written as a flow map, such as "{removeWars: 1}". The length comes from strlen, so
// the text must be null-terminated and the terminator is not passed on as content.
Brask::Ptr<Brask::Config> Yaml(const char* text) {
    return Brask::Config::LoadFromYamlString(text, (int)strlen(text));
}

// A running game whose loader holds the shipped catalogue.
class World {
public:
    // The defaults give an original-set game with no flags and a fixed seed, so a test names just
    // what it varies. Both flag texts may be null, in which case the config keeps its own default
    // flags. The default version 300 lies above 287, the other version the composition test runs.
    explicit World(int set = GameSession::CS_ORIGINAL, const char* flags = nullptr, const char* playerFlags = nullptr,
                   int version = 300, int seed = 777) {
        game = new CatalogueGame();
        loader = new VURN::DataLoader();
        // The static holds a plain pointer while the loader member keeps the object alive.
        // Creating a second World redirects the static to the newer loader, so code that holds
        // several Worlds should reach card tables through each World's own loader member.
        VURN::DataLoader::_instance = loader.get();
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->version = version;
        config->seed = seed;
        config->cardSet = (uint8_t)set;
        if (flags)
            config->flags = Yaml(flags);
        // Four seats are filled whatever table size a test is about. The table size is passed
        // separately to Compose, which is why one World can compose decks for two, three or four
        // players.
        for (int seat = 0; seat < 4; ++seat) {
            Brask::Ptr<VURN::ConfigPlayer> player(new VURN::ConfigPlayer());
            // Player flags go to seat 0 alone. The starting leader test relies on this to give one
            // player a leader.
            if (seat == 0 && playerFlags)
                player->flags = Yaml(playerFlags);
            config->configPlayers.push_back(player);
        }
        // The session is built on the game, then made the game's current session, and only then
        // started from the config. All three come before the card files are loaded, so loading
        // happens with a started session in place.
        session = new GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        session->StartFromConfig(config);
        // The paths the game itself loads.
        loader->LoadCivilsFromYaml();
        loader->LoadMilitaryFromYaml();
    }
    // Undoes the constructor in reverse dependency order. The game lets go of the session first,
    // and the static pointer is cleared before the loader it refers to is released, so it never
    // points at a destroyed loader.
    ~World() {
        game->changeGameSession(nullptr, true);
        session = nullptr;
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        game = nullptr;
    }

    Brask::Ptr<CatalogueGame> game;
    Brask::Ptr<VURN::DataLoader> loader;
    Brask::Ptr<GameSession> session;
};

// Indexed directly by the technology type, so the order must follow that enumeration. A new type
// placed before TT_NONE needs its text here at the same position, or KindCode reads the wrong
// entry or runs past the end.
const char* const kTechCodes[] = {"farm", "mine", "lab", "temple", "library", "theater",
                                  "arena", "inf",  "cav", "art",    "air"};
// Indexed by the special technology type in the same way; STT_CONSTRUCTION is the last value
// KindCode looks up, which makes it position 3 for these four texts.
const char* const kSpecTechCodes[] = {"expl", "civil", "milit", "build"};

// The kind code of the card file entry that a definition was read from.
std::string KindCode(const Civil& civil) {
    // The general type picks the branch, and the three building and unit types share one table
    // because the technology type already tells them apart. A value outside the tables gives "?",
    // which the civil range test rejects, so a card of unknown kind cannot pass unnoticed.
    switch (civil.GetGeneralCivilCardType()) {
    case Civil::GCT_PRODUCTION:
    case Civil::GCT_URBAN:
    case Civil::GCT_UNIT:
        return civil.GetTechType() < Civil::TT_NONE ? kTechCodes[civil.GetTechType()] : "?";
    case Civil::GCT_SPECIAL_TECH:
        return civil.GetSpecTechType() <= Civil::STT_CONSTRUCTION ? kSpecTechCodes[civil.GetSpecTechType()] : "?";
    case Civil::GCT_WONDER:
        return "W";
    case Civil::GCT_LEADER:
        return "P";
    case Civil::GCT_GOVERNMENT:
        return "G";
    case Civil::GCT_ACTION:
        return "A";
    default:
        return "?";
    }
}

// The type number is the position in the letter string: 0 gives "E", 3 gives "T" and 7 gives "X".
// Reordering the military types without reordering the letters would change the meaning of every
// kind check on military cards. A number outside 0 to 7 gives "?".
std::string Letter(const Military& military) {
    int type = military.GetType();
    return type >= 0 && type <= 7 ? std::string(1, "ENBTAWPX"[type]) : "?";
}

// Accepts a capital letter followed by capitals, digits and underscores: "HANGING_GARDENS_2"
// passes, while an empty text or one starting with a digit fails. The casts to unsigned char
// matter because the character tests are undefined for negative values.
bool IsIdentifier(const Brask::String& id) {
    std::string text = id.c_str();
    if (text.empty() || !std::isupper((unsigned char)text[0]))
        return false;
    for (char c : text)
        if (!std::isupper((unsigned char)c) && !std::isdigit((unsigned char)c) && c != '_')
            return false;
    return true;
}

// An action card's family: its identifier without the "_<age>" that the
// later ages of the family carry.
std::string ActionFamily(const Brask::String& id) {
    // Only a single digit after an underscore is cut off: "NAME_2" becomes "NAME", while "NAME_12"
    // stays whole because its second last character is a digit. The length check keeps a bare "_2"
    // from turning into an empty family name.
    std::string text = id.c_str();
    if (text.size() > 2 && text[text.size() - 2] == '_' && std::isdigit((unsigned char)text.back()))
        text.resize(text.size() - 2);
    return text;
}

// Readable label for failure traces, such as "LOUVRE/2" for that identifier at age 2. It is not
// used for lookups.
std::string Key(const Brask::String& id, int age) { return std::string(id.c_str()) + "/" + std::to_string(age); }

// ---------------------------------------------------------------- the files

TEST(CatalogueFileTest, BothFilesLoadFromTheRomTreeWithEveryItemRead) {
    World world;
    const auto& civils = world.loader->GetCivils();
    const auto& militaries = world.loader->GetMilitaries();
    // Lower bounds, so that an empty or badly truncated catalogue stops the test here instead of
    // passing the loop checks below with nothing to check.
    ASSERT_GE(civils.size(), 150u);
    ASSERT_GE(militaries.size(), 100u);

    // Every item of the packed trees became a definition, and every item
    // carries the keys whose absence the loader would report.
    struct File {
        // Pairs a packed file with the number of definitions the game's own loader made from it.
        // The civil flag selects which shape the count entry must have.
        const char* path;
        size_t definitions;
        bool civil;
    } files[] = {{"rom://Cards/CivilCards", civils.size(), true},
                 {"rom://Cards/MilitaryCards", militaries.size(), false}};
    for (const File& file : files) {
        SCOPED_TRACE(file.path);
        // Reads the file a second time as a raw tree, apart from the definitions, so the two can
        // be compared. The path has no extension because the format is passed separately.
        Brask::Ptr<Brask::Config> tree =
            Brask::ConfigLoader::Load(file.path, "yaml", Brask::Config::COMPRESSION_ZLIB_TWOFISH);
        // Fatal, because the size and the items read below need a tree that exists and is a
        // sequence.
        ASSERT_TRUE(tree && tree->IsSeq());
        // An item the loader skipped, or one it turned into two definitions, shows up as a
        // difference between these sizes.
        ASSERT_EQ((size_t)tree->GetSize(), file.definitions);
        for (int i = 0; i < tree->GetSize(); ++i) {
            const Brask::Config& item = (*tree)[i];
            // Checked before the trace is set up, since the trace reads the identifier. Without
            // one, the position in the file is the only way to name the item.
            ASSERT_TRUE(item.HasKey("id")) << "item " << i;
            SCOPED_TRACE(item["id"].AsString().c_str());
            ASSERT_TRUE(item.HasKey("count"));
            ASSERT_TRUE(item.HasKey("statId"));
            ASSERT_TRUE(item.HasKey("age"));
            ASSERT_TRUE(item.HasKey("type"));
            if (file.civil) {
                // A civil card lists three counts, a military card has a single number. GetCounts
                // and GetCount in the later tests mirror this difference.
                EXPECT_TRUE(item["count"].IsSeq());
                EXPECT_EQ(item["count"].GetSize(), 3);
            } else {
                EXPECT_FALSE(item["count"].IsSeq());
            }
        }
    }
}

TEST(CatalogueFileTest, IdentifiersAndStatisticsNumbersAreUnique) {
    World world;
    // Identifiers are collected separately for civil and military cards, so uniqueness is tested
    // within each kind. Statistics numbers share one set across both loops, so a number used by a
    // civil card and again by a military card fails in the second loop.
    std::set<std::string> civilKeys, militaryIds;
    std::set<int> statIds;
    for (const auto& c : world.loader->GetCivils()) {
        EXPECT_TRUE(IsIdentifier(c->GetIdentifier())) << c->GetIdentifier().c_str();
        // Events name a card by its identifier alone, action cards of every age included.
        EXPECT_TRUE(civilKeys.insert(c->GetIdentifier().c_str()).second) << c->GetIdentifier().c_str();
        // The second part of an insert result is false when the value was already there, which
        // turns each insertion into a duplicate check.
        EXPECT_TRUE(statIds.insert(c->GetStatId()).second) << c->GetIdentifier().c_str();
        EXPECT_GT(c->GetStatId(), 0);
    }
    for (const auto& m : world.loader->GetMilitaries()) {
        EXPECT_TRUE(IsIdentifier(m->GetIdentifier())) << m->GetIdentifier().c_str();
        EXPECT_TRUE(militaryIds.insert(m->GetIdentifier().c_str()).second) << m->GetIdentifier().c_str();
        EXPECT_TRUE(statIds.insert(m->GetStatId()).second) << m->GetIdentifier().c_str();
        EXPECT_GT(m->GetStatId(), 0);
    }
}

// ---------------------------------------------------------------- civil cards

// Science to discover a technology, resources to build one, total resources
// of a wonder's stages: the ranges of each age.
struct Range {
    int low, high;
};
// All three tables are indexed by age, 0 for age A up to 3. Neighbouring ranges may overlap: a
// technology costing 7 fits ages I, II and III. The rise from one age to the next is tested
// separately, by comparing cards of one line.
const Range kTechCost[4] = {{0, 0}, {3, 7}, {5, 10}, {7, 13}};
const Range kBuildCost[4] = {{1, 3}, {3, 6}, {5, 8}, {7, 11}};
const Range kWonderTotal[4] = {{5, 7}, {8, 11}, {12, 15}, {16, 20}};

TEST(CivilCatalogueTest, EveryCardHasAKnownKindAgeCountsAndCostsInRange) {
    World world;
    for (const auto& card : world.loader->GetCivils()) {
        const Civil& c = *card;
        SCOPED_TRACE(Key(c.GetIdentifier(), c.GetAge()));
        // The kind and age checks are fatal because the age is used below as an index into the
        // range tables; an age of 4 would read past their end.
        ASSERT_NE(KindCode(c), "?");
        ASSERT_GE(c.GetAge(), 0);
        ASSERT_LE(c.GetAge(), 3);
        const Brask::String& set = c.GetSet();
        // The markers are empty for a card without a set of its own, "O1" for original only, "R1"
        // for rebalanced and "E1" for expansion. The pairing and set tests depend on these exact
        // texts.
        EXPECT_TRUE(set == "" || set == "O1" || set == "R1" || set == "E1");
        for (bool adjusted : {false, true}) {
            ASSERT_EQ(c.GetCounts(adjusted).size(), 3u);
            for (int16_t count : c.GetCounts(adjusted)) {
                EXPECT_GE(count, 0);
                // The condition covers all three kinds before the choice: a leader, wonder or
                // government may have at most one copy, any other card up to four. The limit holds
                // for each of the three counts, adjusted or not.
                EXPECT_LE(count, c.IsLeader() || c.IsWonder() || c.IsGovernment() ? 1 : 4);
            }
        }
        // Virtual cards leave the loop early, so the age and cost ranges for dealt cards are not
        // applied to them.
        if (c.IsVirtual()) {
            // The starting cards: technologies of age A, never dealt.
            EXPECT_TRUE(c.IsTech());
            EXPECT_EQ(c.GetAge(), 0);
            EXPECT_EQ(c.GetCounts(false), std::vector<int16_t>({0, 0, 0}));
            continue;
        }
        if (c.IsTech()) {
            EXPECT_GE(c.GetAge(), 1);
            EXPECT_GE(c.GetTechnologyCost(), kTechCost[c.GetAge()].low);
            EXPECT_LE(c.GetTechnologyCost(), kTechCost[c.GetAge()].high);
        }
        if (c.IsGovernment()) {
            // A revolution is cheaper in science and costs every civil action.
            EXPECT_GT(c.GetTechnologyCostRev(), 0);
            // The revolution price must lie strictly between zero and the normal price: with a
            // normal price of 9, values from 1 to 8 pass and 9 fails.
            EXPECT_LT(c.GetTechnologyCostRev(), c.GetTechnologyCost());
            EXPECT_GE(c.GetUrbanLimit(), 2);
            EXPECT_GE(c.GetCivilActions(), 4);
            EXPECT_GE(c.GetMilitaryActions(), 2);
        }
        if (c.IsBuildable()) {
            EXPECT_GE(c.GetBuildingCost(), kBuildCost[c.GetAge()].low);
            EXPECT_LE(c.GetBuildingCost(), kBuildCost[c.GetAge()].high);
        }
        if (c.IsRavagedWonder())
            continue; // checked with the wonders they replace
        // The number of stages is fixed first, because the cost list must have exactly one entry
        // per stage and the total is judged by age. The limits work together: two stages reach at
        // most 12, so an age III wonder, which needs at least 16, must have three or four.
        if (c.IsWonder()) {
            ASSERT_GE(c.GetNumOfPhases(), 2);
            ASSERT_LE(c.GetNumOfPhases(), 4);
            ASSERT_EQ((int)c.GetWonderCosts().size(), c.GetNumOfPhases());
            for (int stage : c.GetWonderCosts()) {
                EXPECT_GE(stage, 1);
                EXPECT_LE(stage, 6);
            }
            EXPECT_GE(c.GetWonderTotalCost(), kWonderTotal[c.GetAge()].low);
            EXPECT_LE(c.GetWonderTotalCost(), kWonderTotal[c.GetAge()].high);
        }
        if (c.IsAction()) {
            // An action card without an action type would have no rule to carry out, so this is
            // fatal; its first generic effect is the amount and must be at least 1.
            ASSERT_NE(c.GetActionType(), Civil::AT_NONE);
            EXPECT_GE(c.GetGenericEffect(0), 1);
        }
        if (!c.IsTech()) {
            EXPECT_EQ(c.GetTechnologyCost(), 0);
        }
    }
}

// A technology of a later age costs more and yields at least as much as the
// one before it; so do the action cards of one family.
TEST(CivilCatalogueTest, CostsAndEffectsRiseWithTheAge) {
    World world;
    // Adds up unlike benefits as a rough measure, one point each. It serves only to compare cards
    // of the same line, where the same kinds of benefit are expected to grow.
    auto yield = [](const Civil& c) {
        return c.GetFood() + c.GetResources() + c.GetScience() + c.GetCulture() + c.GetSmiles() + c.GetStrength() +
               c.GetExplore() + c.GetCivilActions() + c.GetMilitaryActions();
    };
    // Keyed by line and age, for example "farm/2". When several cards share a line and age, as an
    // original and its rebalanced form can, the last one read stays in the map, so one card stands
    // for each slot.
    std::map<std::string, const Civil*> byLine;
    for (const auto& card : world.loader->GetCivils()) {
        const Civil& c = *card;
        std::string line;
        // Buildings, units and special technologies form a line by kind code, while action cards
        // form one by family name. Actions whose third count is zero are left out, as are
        // governments, leaders and wonders.
        if (c.IsBuildable() || c.IsSpecTech())
            line = KindCode(c);
        else if (c.IsAction() && c.GetCounts(false)[2] > 0)
            line = ActionFamily(c.GetIdentifier());
        else
            continue;
        byLine[line + "/" + std::to_string(c.GetAge())] = &c;
    }
    int compared = 0;
    for (const auto& [key, card] : byLine) {
        // Recovers the line from the key. This works because neither kind codes nor identifiers
        // contain a slash.
        std::string line = key.substr(0, key.find('/'));
        // Walks back to the nearest earlier age that has a card and stops there. A line with cards
        // at ages 1 and 3 compares 3 with 1, and the first card of a line is compared with
        // nothing.
        for (int earlier = card->GetAge() - 1; earlier >= 0; --earlier) {
            auto found = byLine.find(line + "/" + std::to_string(earlier));
            if (found == byLine.end())
                continue;
            const Civil& before = *found->second;
            SCOPED_TRACE(key + " after " + found->first);
            if (card->IsAction()) {
                // The amount of an action must strictly rise. For technologies, yield and science
                // cost may stay equal, while the resource cost of a buildable card must strictly
                // rise.
                EXPECT_GT(card->GetGenericEffect(0), before.GetGenericEffect(0));
            } else {
                EXPECT_GE(yield(*card), yield(before));
                EXPECT_GE(card->GetTechnologyCost(), before.GetTechnologyCost());
                if (card->IsBuildable()) {
                    EXPECT_GT(card->GetBuildingCost(), before.GetBuildingCost());
                }
            }
            ++compared;
            break;
        }
    }
    // Guards against an empty run: if the keys stopped matching, no pair would be compared and the
    // checks above would pass without testing anything.
    EXPECT_GT(compared, 30);
}

// The starting cards: one farm, mine, lab, temple, infantry and government.
TEST(CivilCatalogueTest, StartingCardsCoverEveryStartingSlot) {
    World world;
    Brask::Ptr<VURN::Deck> deck = world.loader->GetStartingCivilCards();
    // A multiset, so a second farm fails just as a missing one does, while the order of the deck
    // does not matter.
    std::multiset<std::string> kinds;
    for (const auto& card : deck->GetCards())
        kinds.insert(KindCode(*static_cast<VURN::CivilCard*>(card.get())->GetCivil()));
    EXPECT_EQ(kinds, (std::multiset<std::string>{"farm", "mine", "lab", "temple", "inf", "G"}));
}

// Every rebalanced card replaces an original-only card of the same kind and
// age, and every original-only card has its replacement.
TEST(CivilCatalogueTest, RebalancedCardsPairWithTheCardsTheyReplace) {
    World world;
    // Originals are keyed by their own identifier and rebalanced cards by the identifier of the
    // card they replace, so a pair has the same key in both maps.
    std::map<std::string, const Civil*> originals, rebalanced;
    for (const auto& c : world.loader->GetCivils()) {
        if (c->GetSet() == "O1")
            originals[c->GetIdentifier().c_str()] = c.get();
        if (c->GetSet() == "R1")
            rebalanced[c->GetOriginalIdentifier().c_str()] = c.get();
    }
    EXPECT_FALSE(rebalanced.empty());
    // Equal sizes together with finding each rebalanced key among the originals prove that both
    // maps hold the same keys. No original is then left without a replacement, and no second loop
    // is needed.
    ASSERT_EQ(originals.size(), rebalanced.size());
    for (const auto& [id, replacement] : rebalanced) {
        SCOPED_TRACE(id);
        auto found = originals.find(id);
        ASSERT_NE(found, originals.end());
        EXPECT_EQ(KindCode(*found->second), KindCode(*replacement));
        EXPECT_EQ(found->second->GetAge(), replacement->GetAge());
    }
}

// The event that ravages old wonders replaces a finished wonder of age A or
// I by the card named after it with "_RAVAGED" (by its identifier, and by
// its original identifier for a rebalanced wonder); without that card the
// event does nothing. The ruins are a weaker wonder of the same age and set,
// never dealt.
TEST(CivilCatalogueTest, EveryWonderThatCanBeRavagedHasItsRavagedForm) {
    World world;
    // Like the yield measure of the age test, but with unhappy faces subtracted, since a ruin may
    // carry a penalty that has to lower its worth.
    auto worth = [](const Civil& c) {
        return c.GetFood() + c.GetResources() + c.GetScience() + c.GetCulture() + c.GetSmiles() + c.GetStrength() +
               c.GetExplore() + c.GetCivilActions() + c.GetMilitaryActions() - c.GetUnhappy();
    };
    int ravageable = 0;
    for (const auto& card : world.loader->GetCivils()) {
        const Civil& wonder = *card;
        // Cards that are not intact wonders end here. On the way, a ravaged form is checked for
        // zero adjusted counts, which catches ruins that no intact wonder leads to.
        if (!wonder.IsWonder() || wonder.IsRavagedWonder()) {
            EXPECT_FALSE(wonder.IsRavagedWonder() && wonder.GetCounts(true) != std::vector<int16_t>({0, 0, 0}))
                << wonder.GetIdentifier().c_str();
            continue;
        }
        if (wonder.GetAge() > 1)
            continue;
        ++ravageable;
        // Both names are tried for each wonder. One called "X_2" that replaces "X" needs
        // "X_2_RAVAGED" and "X_RAVAGED"; where both names are the same, the same ruin is simply
        // checked twice.
        for (const Brask::String& base : {wonder.GetIdentifier(), wonder.GetOriginalIdentifier()}) {
            std::string id = std::string(base.c_str()) + "_RAVAGED";
            SCOPED_TRACE(id);
            Civil* ruins = world.loader->TouchCertainCivil(Brask::String(id.c_str()));
            ASSERT_NE(ruins, nullptr);
            EXPECT_TRUE(ruins->IsRavagedWonder());
            EXPECT_EQ(ruins->GetAge(), wonder.GetAge());
            EXPECT_EQ(ruins->IsFromExpansion(), wonder.IsFromExpansion());
            EXPECT_EQ(ruins->GetCounts(false), std::vector<int16_t>({0, 0, 0}));
            EXPECT_EQ(ruins->GetCounts(true), std::vector<int16_t>({0, 0, 0}));
            EXPECT_TRUE(ruins->GetGenericEffects().empty());
            // A ruin must still be worth something, but no more than the intact wonder: for a
            // wonder worth 4, a ruin may be worth 1 to 4.
            EXPECT_GT(worth(*ruins), 0);
            EXPECT_LE(worth(*ruins), worth(wonder));
        }
    }
    // Keeps the loop from passing with few or no wonders found, for example if the ages or the
    // wonder test changed.
    EXPECT_GE(ravageable, 8);
}

// ---------------------------------------------------------------- military cards

TEST(MilitaryCatalogueTest, EveryCardHasAKnownTypeAgeCountAndValuesInRange) {
    World world;
    for (const auto& card : world.loader->GetMilitaries()) {
        const Military& m = *card;
        SCOPED_TRACE(m.GetIdentifier().c_str());
        ASSERT_NE(Letter(m), "?");
        ASSERT_GE(m.GetAge(), 0);
        ASSERT_LE(m.GetAge(), 3);
        const Brask::String& set = m.GetSet();
        // Unlike civil cards, military cards have no original or rebalanced marker; just the
        // expansion one is allowed.
        EXPECT_TRUE(set == "" || set == "E1");
        for (bool adjusted : {false, true}) {
            EXPECT_GE(m.GetCount(adjusted), 0);
            EXPECT_LE(m.GetCount(adjusted), 8);
        }
        // Dealt cards of age A must be events. The deck test relies on the same rule when it
        // compares the number of events with the size of the whole age A deck.
        if (m.GetAge() == 0 && !m.IsVirtual()) {
            EXPECT_TRUE(m.IsEvent());
        }
        switch (m.GetType()) {
        case Military::MCT_VIRTUAL:
            EXPECT_EQ(m.GetCount(false), 0);
            EXPECT_EQ(m.GetCount(true), 0);
            break;
        case Military::MCT_COLONY: {
            EXPECT_TRUE(m.GetAge() == 1 || m.GetAge() == 2);
            // Benefits are split into lasting ones and those gained once, and either group may be
            // zero. Only a colony that gives nothing at all fails.
            int lasting = m.GetStrength() + m.GetBlueTokens() + m.GetYellowTokens() + m.GetSmiles() +
                          m.GetCivilActions() + m.GetMilitaryActions();
            int once = m.GetInstantCulture() + m.GetInstantScience() + m.GetInstantFood() + m.GetInstantResources() +
                       m.GetInstantPopulation() + m.GetInstantMilitaryCards() + m.GetGenericEffect(0);
            EXPECT_GT(lasting + once, 0);
            break;
        }
        case Military::MCT_BONUS:
            // Both values follow from the age: an age II card must have 4 for defence and 2 for
            // its second value, an age III card 6 and 3.
            EXPECT_EQ(m.GetDefenceValue(), 2 * m.GetAge());
            EXPECT_EQ(m.GetSecondBonusValue(), m.GetAge());
            break;
        case Military::MCT_TACTIC: {
            // The requirements hold three entries, for infantry, cavalry and artillery, and their
            // sum must be two or three units.
            ASSERT_EQ(m.GetTacticRequirementsList().size(), 3u);
            int units = m.GetTacticInfantry() + m.GetTacticCavalery() + m.GetTacticArtillery();
            EXPECT_GE(units, 2);
            EXPECT_LE(units, 3);
            ASSERT_EQ(m.GetGenericEffects().size(), 2u);
            EXPECT_GE(m.GetTacticValue1(), 1);
            // Zero is not allowed as the second value, but a negative one is, and it skips the
            // comparison. A positive one must be below the first value: 5 with 3 passes, 5 with 5
            // does not.
            EXPECT_NE(m.GetTacticValue2(), 0);
            if (m.GetTacticValue2() > 0) {
                EXPECT_LT(m.GetTacticValue2(), m.GetTacticValue1());
            }
            EXPECT_GE(m.GetAge(), 1);
            break;
        }
        case Military::MCT_AGGRESSION:
        case Military::MCT_WAR:
            EXPECT_GE(m.GetPlayCost(), 1);
            EXPECT_LE(m.GetPlayCost(), 3);
            EXPECT_GE(m.GetAge(), 1);
            // Wars share the cost and age limits with aggressions, but the aggression value is
            // asked of aggressions alone.
            if (m.IsAggression()) {
                EXPECT_GE(m.GetAggressionValue(), 1);
            }
            break;
        case Military::MCT_PACT:
            ASSERT_EQ(m.GetGenericEffects().size(), 1u);
            // The single effect of a pact works as a yes or no mark, so no other number is
            // accepted.
            EXPECT_TRUE(m.GetGenericEffect(0) == 0 || m.GetGenericEffect(0) == 1);
            break;
        default:
            break;
        }
    }
}

// Tactics of a later age need more units or give more strength per army.
TEST(MilitaryCatalogueTest, TacticsGrowStrongerWithTheAge) {
    World world;
    int best[4] = {0, 0, 0, 0};
    for (const auto& m : world.loader->GetMilitaries())
        if (m->IsTactic() && m->GetTacticValue2() > 0)
            best[m->GetAge()] = std::max(best[m->GetAge()], m->GetTacticValue1());
    EXPECT_GT(best[1], 0);
    EXPECT_GT(best[2], best[1]);
    EXPECT_GT(best[3], best[2]);
}

// ---------------------------------------------------------------- cards the rules name

struct NamedCard {
    const char* id;
    const char* kind;
};

#include "CatalogueNames.inc"

TEST(NamedCardsTest, EveryCardTheRulesNameIsPresentWithItsKind) {
    World world;
    for (const NamedCard& named : kNamedCivils) {
        SCOPED_TRACE(named.id);
        // Looks a card up as the rules do, by its exact identifier. The null check is fatal
        // because the next line dereferences the result.
        Civil* civil = world.loader->TouchCertainCivil(Brask::String(named.id));
        ASSERT_NE(civil, nullptr);
        EXPECT_EQ(KindCode(*civil), named.kind);
    }
    for (const NamedCard& named : kNamedMilitaries) {
        SCOPED_TRACE(named.id);
        Military* military = world.loader->TouchCertainMilitary(Brask::String(named.id));
        ASSERT_NE(military, nullptr);
        EXPECT_EQ(Letter(*military), named.kind);
    }
}

// Numbers that card-specific rules read by position: each card holds at
// least that many generic effects, all of them positive.
TEST(NamedCardsTest, GenericEffectsThatTheRulesReadArePresent) {
    World world;
    // The count is a minimum: {"ABRIEL_WESTRUM", 3} requires positive numbers at positions 0, 1
    // and 2, and further effects may follow them unchecked.
    struct Need {
        const char* id;
        size_t count;
    };
    const Need civils[] = {{"ABRIEL_WESTRUM", 3}, {"TAVIN_DUMARESK", 1},     {"KALVIRANDUS", 2},
                           {"PELO_RUVO", 1},      {"GERWIN_ORVANDELL", 2},   {"GERWIN_ORVANDELL_2", 2},
                           {"USKAVEL", 3},        {"VITRAMOND", 2},          {"TAIRWEN", 1},
                           {"VILANNE_PENTROSA", 2}, {"HIMEJI_CASTLE", 1},    {"LOUVRE", 1},
                           {"RED_CROSS", 1},      {"HANGING_GARDENS_2", 1}};
    const Need militaries[] = {{"KIDNAPPING", 1},
                               {"DARK_AGES", 1},
                               {"WISDOM_OF_THE_ANCESTORS", 2},
                               {"CALL_TO_ARMS", 2},
                               {"INTERNATIONAL_NEGOTIATIONS", 3},
                               {"REVOLUTION_IN_WARFARE_2", 2},
                               {"IMPACT_OF_HARMONY", 1},
                               {"AUTONOMOUS_TERRITORY_2", 4}};
    for (const Need& need : civils) {
        SCOPED_TRACE(need.id);
        Civil* civil = world.loader->TouchCertainCivil(Brask::String(need.id));
        ASSERT_NE(civil, nullptr);
        // Fatal, so that the loop below never asks for a position the card does not have.
        ASSERT_GE(civil->GetGenericEffects().size(), need.count);
        for (size_t i = 0; i < need.count; ++i)
            EXPECT_GT(civil->GetGenericEffect((int)i), 0) << "position " << i;
    }
    for (const Need& need : militaries) {
        SCOPED_TRACE(need.id);
        Military* military = world.loader->TouchCertainMilitary(Brask::String(need.id));
        ASSERT_NE(military, nullptr);
        ASSERT_GE(military->GetGenericEffects().size(), need.count);
        for (size_t i = 0; i < need.count; ++i)
            EXPECT_GT(military->GetGenericEffect((int)i), 0) << "position " << i;
    }
    // Action cards: the amounts of their effect, one per player count for
    // the two families that depend on the table size.
    for (const auto& c : world.loader->GetCivils()) {
        if (!c->IsAction())
            continue;
        SCOPED_TRACE(Key(c->GetIdentifier(), c->GetAge()));
        // Action cards must have exactly this many effects, unlike the named cards above, which
        // may have more. An action type not listed in the switch takes a single amount, so a new
        // type with more needs its own case.
        size_t need = 1;
        switch (c->GetActionType()) {
        case Civil::AT_MIL_BOOST:
        case Civil::AT_CULT_BOOST:
            need = 3;
            break;
        case Civil::AT_CULTURAL_HERITAGE:
        case Civil::AT_STOCK_PILE:
        case Civil::AT_RESERVES:
            need = 2;
            break;
        default:
            break;
        }
        ASSERT_EQ(c->GetGenericEffects().size(), need);
        for (size_t i = 0; i < need; ++i)
            EXPECT_GT(c->GetGenericEffect((int)i), 0);
        // The rules take the amount at (players - 2), the computer opponent at
        // (4 - players): both must read the same amount at every table size.
        if (need == 3) {
            // With two players the positions are 0 and 2, with three both are 1, and with four
            // they are 2 and 0. The check therefore comes down to the first and last amounts being
            // equal, while the middle one is free.
            for (int players = 2; players <= 4; ++players)
                EXPECT_EQ(c->GetGenericEffect(players - 2), c->GetGenericEffect(4 - players)) << players << " players";
        }
    }
    // The basilica adds a face to every source of at least one face except
    // itself, which the rules exclude by name: it is such a source.
    for (const char* id : {"ST_PETERS_BASILICA", "ST_PETERS_BASILICA_2"}) {
        Civil* basilica = world.loader->TouchCertainCivil(Brask::String(id));
        ASSERT_NE(basilica, nullptr) << id;
        EXPECT_GE(basilica->GetSmiles(), 1) << id;
    }
}

TEST(NamedCardsTest, PactsWithTwoDifferentSidesAreMarkedSo) {
    World world;
    // Must be kept in step with the catalogue by hand. The comparison below works in both
    // directions: a listed pact that is not marked fails, and so does a marked pact that is not
    // listed.
    const std::set<std::string> asymmetric = {"ACCEPTANCE_OF_SUPREMACY",       "LOSS_OF_SOVEREIGNITY",
                                              "PROMISE_OF_MILITARY_PROTECTION", "INTERNATIONAL_TRADE_AGREEMENT",
                                              "TRADE_ROUTES_AGREEMENT",         "NAVAL_TRADE_AGREEMENT"};
    int pacts = 0;
    for (const auto& m : world.loader->GetMilitaries()) {
        if (!m->IsPact())
            continue;
        ++pacts;
        EXPECT_EQ(m->IsAsymmetricPact(), asymmetric.count(m->GetIdentifier().c_str()) == 1)
            << m->GetIdentifier().c_str();
    }
    // An exact number, so adding or removing a pact forces a decision about whether it belongs in
    // the list above.
    EXPECT_EQ(pacts, 11);
}

// The tutorial's fixed decks name cards by kind and age.
TEST(NamedCardsTest, TheTutorialFindsEveryCardItAsksForByKindAndAge) {
    World world;
    struct ByAction {
        Civil::ActionType type;
        int age;
    } actions[] = {{Civil::AT_CULTURAL_HERITAGE, 0}, {Civil::AT_STOCK_PILE, 0},    {Civil::AT_URBAN_GROWTH, 0},
                   {Civil::AT_POP_KEEP, 0},      {Civil::AT_PROD_DISCOUNT, 0}, {Civil::AT_WONDER_DISCOUNT, 0},
                   {Civil::AT_RESERVES, 1},      {Civil::AT_URBAN_GROWTH, 1},  {Civil::AT_PROD_DISCOUNT, 1},
                   {Civil::AT_ADV_KEEP, 1},      {Civil::AT_POP_KEEP, 1},      {Civil::AT_MIL_DISCOUNT, 1},
                   {Civil::AT_CULTURAL_HERITAGE, 1}, {Civil::AT_WONDER_DISCOUNT, 1}, {Civil::AT_PROD_DISCOUNT, 2},
                   {Civil::AT_MIL_DISCOUNT, 2}};
    for (const ByAction& want : actions) {
        // This lookup goes by action type and age instead of identifier. The check after it makes
        // sure that the card returned really has both, and is not merely some card.
        Civil* civil = world.loader->TouchCertainCivil(want.type, want.age);
        ASSERT_NE(civil, nullptr) << "action " << want.type << " age " << want.age;
        EXPECT_TRUE(civil->IsThisAction(want.type, want.age));
    }
    struct ByTech {
        Civil::TechType type;
        int age;
    } techs[] = {{Civil::TT_INFANTRY, 0}, {Civil::TT_TEMPLE, 0},  {Civil::TT_MINE, 1},     {Civil::TT_CAVALRY, 1},
                 {Civil::TT_ARENA, 1},    {Civil::TT_LAB, 1},     {Civil::TT_THEATER, 1},  {Civil::TT_FARM, 1},
                 {Civil::TT_INFANTRY, 1}, {Civil::TT_ARENA, 2},   {Civil::TT_CAVALRY, 2},  {Civil::TT_MINE, 2},
                 {Civil::TT_INFANTRY, 2}, {Civil::TT_LIBRARY, 2}, {Civil::TT_AIR_FORCE, 3}};
    for (const ByTech& want : techs) {
        // The same lookup for technologies, chosen by the type of the first argument; a third form
        // below takes a special technology type.
        Civil* civil = world.loader->TouchCertainCivil(want.type, want.age);
        ASSERT_NE(civil, nullptr) << "technology " << want.type << " age " << want.age;
        EXPECT_EQ(civil->GetTechType(), want.type);
    }
    for (Civil::SpecTechType type : {Civil::STT_EXPLORATION, Civil::STT_CIVIL, Civil::STT_MILITARY}) {
        Civil* civil = world.loader->TouchCertainCivil(type, 1);
        ASSERT_NE(civil, nullptr) << "special technology " << type;
        EXPECT_EQ(civil->GetSpecTechType(), type);
    }
}

// ---------------------------------------------------------------- deck composition

using Copies = std::map<std::string, int>;

// What was dealt, per age: copies by identifier, plus running totals of leaders and wonders. An
// identifier missing from a map means no copies. The totals start at zero so that Compose can
// simply add to them.
struct Decks {
    Copies civil[4];
    Copies military[4];
    int leaders[4] = {0, 0, 0, 0};
    int wonders[4] = {0, 0, 0, 0};
};

// Builds the decks of all four ages and counts their cards. The set and the number of players are
// passed on directly, so the caller must give the same set the World was made with for the session
// and the decks to agree.
Decks Compose(World& world, int set, short players) {
    Decks decks;
    for (int age = 0; age < 4; ++age) {
        // Composition draws from the running game, so the order of these calls is part of the
        // result: ages upward, civil before military. Tests that compare two compositions depend
        // on both following it.
        Brask::Ptr<VURN::Deck> civil = world.loader->GetCivDeck(age, players, (GameSession::CardSet)set, nullptr);
        Brask::Ptr<VURN::Deck> military = world.loader->GetMilDeck(age, players, (GameSession::CardSet)set);
        // The fatal checks of the test library need a function that returns nothing, so the
        // failure is recorded here and the function leaves by hand. The caller then gets the ages
        // counted so far.
        EXPECT_TRUE(civil && military);
        if (!civil || !military)
            return decks;
        for (const auto& card : civil->GetCards()) {
            Civil* c = static_cast<VURN::CivilCard*>(card.get())->GetCivil();
            EXPECT_EQ(c->GetAge(), age);
            ++decks.civil[age][c->GetIdentifier().c_str()];
            // Adding a yes or no answer counts it as one or zero.
            decks.leaders[age] += c->IsLeader();
            decks.wonders[age] += c->IsWonder();
        }
        for (const auto& card : military->GetCards()) {
            Military* m = static_cast<VURN::MilitaryCard*>(card.get())->GetMilitary();
            EXPECT_EQ(m->GetAge(), age);
            ++decks.military[age][m->GetIdentifier().c_str()];
        }
    }
    return decks;
}

// Number of cards including duplicates: two copies of one card and one of another give 3, although
// the map has two entries.
int Total(const Copies& copies) {
    int total = 0;
    for (const auto& entry : copies)
        total += entry.second;
    return total;
}

// How many copies of a kind of card a deck holds.
int CountKind(World& world, const Copies& copies, const char* kind) {
    int total = 0;
    for (const auto& [id, n] : copies) {
        if (Civil* c = world.loader->TouchCertainCivil(Brask::String(id.c_str())))
            total += KindCode(*c) == kind ? n : 0;
        else if (Military* m = world.loader->TouchCertainMilitary(Brask::String(id.c_str())))
            total += Letter(*m) == kind ? n : 0;
    }
    return total;
}

const int kSets[] = {GameSession::CS_ORIGINAL, GameSession::CS_REBALANCED, GameSession::CS_EXPANSION,
                     GameSession::CS_MIX, 4};

TEST(DeckCompositionTest, EveryAgeDeckComposesForEverySetAndTableSize) {
    for (int version : {300, 287}) {
        for (int set : kSets) {
            for (short players = 2; players <= 4; ++players) {
                SCOPED_TRACE("version " + std::to_string(version) + " set " + std::to_string(set) + " players " +
                             std::to_string(players));
                // A fresh World for each of the 30 combinations of version, set and table size, so
                // no session state or random draw carries over from one to the next.
                World world(set, nullptr, nullptr, version);
                Decks decks = Compose(world, set, players);
                for (int age = 0; age < 4; ++age) {
                    SCOPED_TRACE("age " + std::to_string(age));
                    // The card row takes 13 cards at once; later ages refill it
                    // for several rounds.
                    EXPECT_GE(Total(decks.civil[age]), age == 0 ? 18 : 30);
                    EXPECT_GE(decks.leaders[age], 4);
                    EXPECT_GE(decks.wonders[age], 4);
                    EXPECT_GE(CountKind(world, decks.civil[age], "A"), 8);
                    EXPECT_GE(Total(decks.military[age]), age == 0 ? 9 : 30);
                    EXPECT_EQ(CountKind(world, decks.military[age], "X"), 0);
                    if (players == 2) {
                        // Pacts need a third player, so a table of two must get none at all; the
                        // matching lower bound further down applies just to larger tables.
                        EXPECT_EQ(CountKind(world, decks.military[age], "P"), 0);
                    }
                    if (age == 0) {
                        // Equal numbers mean the age A military deck consists of events only. The
                        // checks below look for kinds that age A does not have to contain, hence
                        // the early step to the next age.
                        EXPECT_EQ(CountKind(world, decks.military[age], "E"), Total(decks.military[age]));
                        continue;
                    }
                    for (const char* kind : {"farm", "mine", "lab", "inf", "G", "civil", "milit", "build"})
                        EXPECT_GE(CountKind(world, decks.civil[age], kind), 1) << kind;
                    for (const char* kind : {"E", "B", "T", "A"})
                        EXPECT_GE(CountKind(world, decks.military[age], kind), 1) << kind;
                    if (age >= 2) {
                        EXPECT_GE(CountKind(world, decks.military[age], "W"), 1);
                    }
                    if (age <= 2) {
                        EXPECT_GE(CountKind(world, decks.military[age], "N"), 1);
                    }
                    if (players > 2 && age <= 2) {
                        EXPECT_GE(CountKind(world, decks.military[age], "P"), 1);
                    }
                }
                if (version > 287 && set == GameSession::CS_MIX) {
                    for (int age = 0; age < 4; ++age) {
                        // With the mixed set and the newer version, the draw has a fixed size: 7
                        // leaders and 5 wonders per age for three or four players, 6 and 4 for
                        // two.
                        EXPECT_EQ(decks.leaders[age], players > 2 ? 7 : 6);
                        EXPECT_EQ(decks.wonders[age], players > 2 ? 5 : 4);
                    }
                }
            }
        }
    }
}

// Leaders and wonders by set: the original set never sees a rebalanced or
// expansion card, the expansion plays only its own leaders and wonders.
TEST(DeckCompositionTest, LeadersAndWondersFollowTheCardSet) {
    for (int set : kSets) {
        SCOPED_TRACE("set " + std::to_string(set));
        World world(set);
        Decks decks = Compose(world, set, 4);
        for (int age = 0; age < 4; ++age) {
            for (const auto& [id, n] : decks.civil[age]) {
                Civil* c = world.loader->TouchCertainCivil(Brask::String(id.c_str()));
                ASSERT_NE(c, nullptr);
                const Brask::String& marker = c->GetSet();
                int e = set == 4 ? (age <= 1 ? GameSession::CS_EXPANSION : GameSession::CS_ORIGINAL) : set;
                EXPECT_FALSE(marker == "O1" && e != GameSession::CS_ORIGINAL) << id;
                EXPECT_FALSE(marker == "R1" && e == GameSession::CS_ORIGINAL) << id;
                // The comparison relies on the numeric order of the sets: the original and
                // rebalanced ones come no later than CS_REBALANCED, and neither may contain
                // expansion cards.
                EXPECT_FALSE(marker == "E1" && e <= GameSession::CS_REBALANCED) << id;
                if (e == GameSession::CS_EXPANSION && (c->IsLeader() || c->IsWonder())) {
                    EXPECT_EQ(marker, "E1") << id;
                }
            }
        }
    }
}

// The session flags that add or remove cards, each against the same game
// without the flag: the flagged cards change, nothing else does.
TEST(DeckCompositionTest, SessionFlagsAddOrRemoveExactlyTheirCards) {
    // Kept for the whole test to look up card definitions by identifier. The lookups go through
    // its own loader member, because the other Worlds created meanwhile redirect the shared static
    // pointer and clear it when they end.
    World reference(GameSession::CS_MIX);
    auto civilOf = [&](const std::string& id) { return reference.loader->TouchCertainCivil(Brask::String(id.c_str())); };
    auto militaryOf = [&](const std::string& id) {
        return reference.loader->TouchCertainMilitary(Brask::String(id.c_str()));
    };
    // Builds a condition that matches one identifier. The inner function keeps a copy of the
    // pointer, which stays valid because the names passed in are string literals.
    auto named = [](const char* wanted) { return [wanted](const Military& m) { return m.GetIdentifier() == wanted; }; };

    // Expected copies of a military card under the flag, from the copies without it.
    struct MilitaryCase {
        const char* flags;
        std::function<bool(const Military&)> affected;
        std::function<int(int)> copies;
    } militaryCases[] = {
        {"{removeWars: 1}", [](const Military& m) { return m.IsWar(); }, [](int) { return 0; }},
        {"{removeAggressions: 1}", [](const Military& m) { return m.IsAggression(); }, [](int) { return 0; }},
        {"{removePacts: 1}", [](const Military& m) { return m.IsPact(); }, [](int) { return 0; }},
        {"{specialKidnapping: 1}", named("KIDNAPPING"), [](int) { return 0; }},
        {"{removePactWonders: 1}", named("INTERNATIONAL_TOURISM"), [](int) { return 0; }},
        {"{removeIconoclasm: 1}", named("ICONOCLASM"), [](int) { return 0; }},
        {"{removeImpactWonders: 1}", named("IMPACT_OF_WONDERS"), [](int) { return 0; }},
        {"{removeImpactBalance: 1}", named("IMPACT_OF_BALANCE"), [](int) { return 0; }},
        {"{removeImpactCulture: 1}", named("IMPACT_OF_CULTURE"), [](int) { return 0; }},
        {"{removeAncientKnowledge: 1}", named("WISDOM_OF_THE_ANCESTORS"), [](int) { return 0; }},
        {"{extraStrengthEvents: 1}", [](const Military& m) { return m.IsStrengthBasedEvent(); },
         [](int n) { return n + 1; }},
        {"{extraAge3Tactics: 2}", [](const Military& m) { return m.IsTactic() && m.GetAge() == 3; },
         [](int n) { return n + 2; }},
        {"{infiltrateMultiplier: 3}", named("INFILTRATE"), [](int n) { return 3 * n; }},
    };
    // Each composition starts from a fresh game, so that both draw the same
    // random numbers.
    auto compose = [](const char* flags, short players) {
        World world(GameSession::CS_MIX, flags);
        return Compose(world, GameSession::CS_MIX, players);
    };
    // Starts at three players because decks for two hold no pacts: the flag that removes pacts
    // would change nothing there, and the check that each flag has an effect would fail.
    for (short players = 3; players <= 4; ++players) {
        Decks base = compose(nullptr, players);
        for (const MilitaryCase& test : militaryCases) {
            SCOPED_TRACE(std::string(test.flags) + " players " + std::to_string(players));
            Decks flagged = compose(test.flags, players);
            int changed = 0;
            for (int age = 0; age < 4; ++age) {
                // Names from both decks are merged, so a card that vanished under the flag and a
                // card that newly appeared are each compared.
                std::set<std::string> ids;
                for (const auto& entry : base.military[age])
                    ids.insert(entry.first);
                for (const auto& entry : flagged.military[age])
                    ids.insert(entry.first);
                for (const std::string& id : ids) {
                    // Reading a missing name gives zero and also adds a zero entry to the map.
                    // That does no harm to the later military comparisons, which go card by card
                    // and treat zero and absent alike.
                    int before = base.military[age][id];
                    int expected = test.affected(*militaryOf(id)) ? test.copies(before) : before;
                    EXPECT_EQ(flagged.military[age][id], expected) << id;
                    changed += expected != before;
                }
                // Here whole maps are compared, and a stray zero entry would count as a
                // difference. The loop above must therefore keep its indexed reads to the military
                // maps.
                EXPECT_EQ(flagged.civil[age], base.civil[age]);
            }
            EXPECT_GT(changed, 0) << "the flag touches no card of the catalogue";
        }
    }

    // Civil extras, outside the random draw of leaders and wonders.
    struct CivilCase {
        const char* flags;
        std::function<bool(const Civil&)> affected;
        int extra;
    } civilCases[] = {
        {"{extraActionCards: 1}", [](const Civil& c) { return c.IsAction() && c.GetAge() >= 1; }, 1},
        {"{extraEngineeringGenius: 2}", [](const Civil& c) { return c.IsThisAction(Civil::AT_WONDER_DISCOUNT); }, 2},
        {"{extraTechCards: 1}", [](const Civil& c) { return c.IsTech(); }, 1},
    };
    for (const CivilCase& test : civilCases) {
        SCOPED_TRACE(test.flags);
        Decks base = compose(nullptr, 4);
        Decks flagged = compose(test.flags, 4);
        for (int age = 0; age < 4; ++age) {
            for (const auto& [id, n] : flagged.civil[age]) {
                Civil* c = civilOf(id);
                ASSERT_NE(c, nullptr);
                // Leaders and wonders come from a random draw that the added cards may shift, so
                // their numbers cannot be compared with the game without the flag.
                if (c->IsLeader() || c->IsWonder())
                    continue;
                // Action cards share an identifier across ages; the one of this age decides.
                Civil* ofAge = c->IsAction() ? reference.loader->TouchCertainCivil(c->GetActionType(), age) : c;
                bool affected = test.affected(ofAge ? *ofAge : *c);
                // A card missing from the base deck counts as zero there, so an affected card that
                // appears under the flag must have exactly the extra copies.
                EXPECT_EQ(n, base.civil[age][id] + (affected ? test.extra : 0)) << id << " age " << age;
            }
        }
    }

    // Leaders and wonders: all of them drawn, the removed leader never, a
    // starting leader kept out of the deck.
    {
        // With both flags the draw is replaced by the full supply, so the exact numbers also pin
        // down how many leaders and wonders the mixed set has per age: 12 and 8.
        World world(GameSession::CS_MIX, "{allLeaders: 1, allWonders: 1}");
        Decks flagged = Compose(world, GameSession::CS_MIX, 4);
        for (int age = 0; age < 4; ++age) {
            EXPECT_EQ(flagged.leaders[age], 12) << "age " << age;
            EXPECT_EQ(flagged.wonders[age], 8) << "age " << age;
        }
    }
    for (int set : kSets) {
        // Asking for all leaders makes the absence meaningful. With the usual random draw, the
        // leader could be missing by chance and the test would pass without the removal working.
        World world(set, "{removeTossiverno: 1, allLeaders: 1}");
        Decks flagged = Compose(world, set, 4);
        EXPECT_EQ(flagged.civil[1].count("TOSSIVERNO") + flagged.civil[1].count("TOSSIVERNO_2"), 0u) << set;
    }
    for (int set : kSets) {
        // The starting leader is a flag of the player in seat 0, not of the session. All leaders
        // are requested here too, so that the leader can be absent from the age A deck only
        // because a player already has it.
        World world(set, "{allLeaders: 1}", "{startingLeader: MENISTRAL}");
        Decks flagged = Compose(world, set, 3);
        EXPECT_EQ(flagged.civil[0].count("MENISTRAL"), 0u) << set;
    }
}

// The same seed deals the same decks; another seed draws other leaders.
// Deck composition draws from the running game, so one game at a time.
TEST(DeckCompositionTest, TheSeedDecidesTheRandomDraw) {
    auto compose = [](int seed) {
        World world(GameSession::CS_MIX, nullptr, nullptr, 300, seed);
        return Compose(world, GameSession::CS_MIX, 4);
    };
    Decks a = compose(11);
    // The first World has already been destroyed when this one is made, so equal decks come from
    // the seed and not from shared state.
    Decks b = compose(11);
    for (int age = 0; age < 4; ++age)
        EXPECT_EQ(a.civil[age], b.civil[age]);
    bool differs = false;
    // Tries seeds 12 to 19 and stops at the first that deals a different civil deck. A single
    // other seed might happen to draw the same cards, so one difference among the eight is enough.
    for (int seed = 12; seed < 20 && !differs; ++seed) {
        Decks c = compose(seed);
        for (int age = 0; age < 4; ++age)
            differs = differs || c.civil[age] != a.civil[age];
    }
    EXPECT_TRUE(differs);
}

} // namespace
