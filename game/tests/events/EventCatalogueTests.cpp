// The 58 game events on the wire: each one's fields in their fixed order
// after the header, at the stream versions before and after the user id
// and the control flag; read back through the registered factories.
#include "EventTestSupport.h"

#include <functional>

using namespace VURNTest;
using namespace VURN;

namespace {

// name is the part after VURNETEvent in the type's name. make is a function rather than a ready
// event because the players and cards come from a world that the test sets up. fields holds the
// bytes expected after the header, which do not change with the stream version.
struct Row {
    const char* name;
    std::function<Brask::Ptr<BaseGameEvent>(const EventWorld&)> make;
    Bytes fields;
};

// Seat 1 (id 11) acts; seat 2 (id 12) is the other player.
std::vector<Row> Catalogue() {
    using W = const EventWorld&;
    // The order matters: row i must build the event of type kFirstType + i, so TakeCard at index 3
    // is 400005, and a new event needs its row at the place of its type. The expected bytes are
    // spelled out by hand, since wire order can differ from the constructor's: PlayTechnology
    // takes its flag before the action card but stores it after the index. A null card is expected
    // as an empty string, and an index not given as -1, as in ChangeTactic.
    std::vector<Row> rows = {
        {"Undo", [](W w) { return new EventUndo(w.Seat(1)); }, Bytes()},
        {"Redo", [](W w) { return new EventRedo(w.Seat(1)); }, Bytes()},
        {"EndTurn", [](W w) { return new EventEndTurn(w.Seat(1)); }, Bytes()},
        {"TakeCard", [](W w) { return new EventTakeCard(w.Seat(1), w.Civ("LOUVRE"), 7); },
         Bytes().Str("LOUVRE").I32(7)},
        {"PlayTechnology",
         [](W w) { return new EventPlayTechnology(w.Seat(1), w.Civ("MONARCHY"), true, w.Civ("REVOLUTIONARY_IDEA"), 2); },
         Bytes().Str("MONARCHY").Str("REVOLUTIONARY_IDEA").I32(2).Flag(true)},
        {"PlayLeader", [](W w) { return new EventPlayLeader(w.Seat(1), w.Civ("PANDRO"), true, w.Civ("LOUVRE")); },
         Bytes().Str("PANDRO").Str("LOUVRE").Flag(true)},
        {"PlayActionCard", [](W w) { return new EventPlayActionCard(w.Seat(1), w.Civ("RICH_LAND"), 4, 1); },
         Bytes().Str("RICH_LAND").I32(4).I32(1)},
        {"BuildWonder", [](W w) { return new EventBuildWonder(w.Seat(1), 3, nullptr, 5, true); },
         Bytes().I32(3).Str("").I32(5).Flag(true)},
        {"BuildStuff", [](W w) { return new EventBuildStuff(w.Seat(1), w.Civ("BRONZE"), w.Civ("RICH_LAND"), 1, false); },
         Bytes().Str("BRONZE").Str("RICH_LAND").I32(1).Flag(false)},
        {"IncreasePopulation", [](W w) { return new EventIncreasePopulation(w.Seat(1), w.Civ("FRUGALITY"), 0, true); },
         Bytes().Str("FRUGALITY").I32(0).Flag(true)},
        {"DestroyStuff", [](W w) { return new EventDestroyStuff(w.Seat(1), w.Civ("BRONZE")); }, Bytes().Str("BRONZE")},
        {"UpgradeStuff",
         [](W w) { return new EventUpgradeStuff(w.Seat(1), w.Civ("BRONZE"), w.Civ("IRON"), nullptr, -1, true); },
         Bytes().Str("BRONZE").Str("IRON").Str("").I32(-1).Flag(true)},
        {"Molvedari", [](W w) { return new EventMolvedari(w.Seat(1), w.Civ("SWORDSMEN"), true); },
         Bytes().Str("SWORDSMEN").Flag(true)},
        {"Liner", [](W w) { return new EventLiner(w.Seat(1)); }, Bytes()},
        {"Haldeck", [](W w) { return new EventHaldeck(w.Seat(1), 1); }, Bytes().I32(1)},
        {"DiscardMilitaryCards",
         [](W w) {
             // The chosen indexes travel as a count and then the values in the order they were put
             // in: 4, 0 stays 4, 0 and is not sorted.
             auto* e = new EventDiscardMilitaryCards(w.Seat(1));
             e->PutDiscardedCard(4);
             e->PutDiscardedCard(0);
             return e;
         },
         Bytes().I32(2).I32(4).I32(0)},
        {"PlayTactic", [](W w) { return new EventPlayTactic(w.Seat(1), w.Mil("LEGION"), 3); },
         Bytes().Str("LEGION").I32(3)},
        {"ChangeTactic", [](W w) { return new EventChangeTactic(w.Seat(1), w.Mil("LEGION")); },
         Bytes().Str("LEGION").I32(-1)},
        {"PlayEvent", [](W w) { return new EventPlayEvent(w.Seat(1), w.Mil("RATS"), 0); },
         Bytes().Str("RATS").I32(0)},
        {"PassPolitic", [](W w) { return new EventPassPolitic(w.Seat(1)); }, Bytes()},
        {"SendAnswer", [](W w) { return new EventSendAnswer(w.Seat(1), 2); }, Bytes().I32(2)},
        {"SacrificeUnits",
         [](W w) { return new EventSacrificeUnits(w.Seat(1), {"WARRIORS", "WARRIORS"}, {"DEFENCE_COLONISATION_1"}); },
         Bytes().I32(2).Str("WARRIORS").Str("WARRIORS").I32(1).Str("DEFENCE_COLONISATION_1")},
        {"PlayAggressionOrWar", [](W w) { return new EventPlayAggressionOrWar(w.Seat(1), w.Seat(2), w.Mil("RAID_1"), 1); },
         Bytes().Str("RAID_1").I32(1).I32(12)},
        {"StealFoodAndResources", [](W w) { return new EventStealFoodAndResources(w.Seat(1), w.Seat(2), 3, 4); },
         Bytes().I32(12).I32(3).I32(4)},
        {"SetSacrificeUnitState",
         [](W w) {
             // The card is built from RAID_1 but then named RAID, so the bytes show which of the
             // two the event takes: the card's own id string. The player ids go in as plain
             // numbers, and the acting player's 11 is stored again after the header.
             Brask::Ptr<MilitaryCard> card(new MilitaryCard(w.Mil("RAID_1")));
             card->SetIDString("RAID");
             return new EventSetSacrificeUnitState(11, 12, card.get(), true, 6);
         },
         Bytes().I32(11).I32(12).Str("RAID").Flag(true).I32(6)},
        {"Anex", [](W w) { return new EventAnex(w.Seat(1), w.Seat(2), w.Mil("ANNEX")); },
         Bytes().I32(12).Str("ANNEX").I32(-1)},
        {"DestroyOpponentBuildings",
         [](W w) {
             Brask::Ptr<CivilCard> card(new CivilCard(Brask::Ptr<Civil>(w.Civ("BRONZE"))));
             card->SetIDString("BRONZE");
             return new EventDestroyOpponentBuildings(11, 12, card.get(), 2);
         },
         Bytes().Str("BRONZE").I32(11).I32(12).I32(2)},
        {"OfferPact", [](W w) { return new EventOfferPact(w.Seat(1), w.Seat(2), w.Mil("OPEN_BORDERS_AGREEMENT"), 2, true); },
         Bytes().I32(12).Str("OPEN_BORDERS_AGREEMENT").I32(2).Flag(true)},
        {"RespondPact", [](W w) { return new EventRespondPact(w.Seat(1), true); }, Bytes().Flag(true)},
        {"ColonisationBid", [](W) { return new EventColonisationBid(Brask::PlayerID(12), 5); },
         Bytes().I32(12).I32(5).Flag(false)},
        {"EditCard", [](W) { return new EventEditCard(4, 1, -1, -2, 'c'); },
         Bytes().I32(4).I32(1).I32(-1).I32(-2).Char('c')},
        {"EditCubes", [](W) { return new EventEditCubes("BRONZE", 12, -1, 'y'); },
         Bytes().Str("BRONZE").I32(12).I32(-1).Char('y')},
        {"EditValues", [](W) { return new EventEditValues(12, 3, 's'); }, Bytes().I32(12).I32(3).Char('s')},
        {"AggresionDefense",
         [](W w) {
             // The constructor sets the flag and the indexes are filled in afterwards, yet the
             // list comes first in the stream: count 2, then 1 and 3, then the flag.
             auto* e = new EventAggresionDefense(w.Seat(1), true);
             e->defenceCardIndexes = {1, 3};
             return e;
         },
         Bytes().I32(2).I32(1).I32(3).Flag(true)},
        {"StealBlueTechs",
         [](W w) {
             // The four choices are written as one flag each with no count, so their number and
             // order are part of the format. Setting the last one shows that position 3 is written
             // fourth.
             auto* e = new EventStealBlueTechs(w.Seat(1));
             e->takeSpecialTech[3] = true;
             return e;
         },
         Bytes().Flag(false).Flag(false).Flag(false).Flag(true)},
        {"ColonizeWithFarnwick", [](W w) { return new EventColonizeWithFarnwick(w.Seat(1), w.Mil("FERTILE_TERRITORY_1"), 2); },
         Bytes().Str("FERTILE_TERRITORY_1").I32(2)},
        {"ConquerWithDemarion", [](W w) { return new EventConquerWithDemarion(w.Seat(1)); }, Bytes()},
        {"CancelPact", [](W w) { return new EventCancelPact(w.Seat(1), w.Seat(2), w.Mil("OPEN_BORDERS_AGREEMENT"), 0, false); },
         Bytes().I32(12).Str("OPEN_BORDERS_AGREEMENT").I32(0).Flag(false)},
        {"TutorialCommand", [](W w) { return new EventTutorialCommand(w.Seat(1), 17); }, Bytes().I32(17)},
        {"Resign", [](W w) { return new EventResign(w.Seat(1)); }, Bytes()},
        {"UskavelTake", [](W w) { return new EventUskavelTake(w.Seat(1), w.Civ("IRON"), 12); },
         Bytes().Str("IRON").I32(12)},
        {"UskavelDevelop", [](W w) { return new EventUskavelDevelop(w.Seat(1), w.Civ("IRON")); }, Bytes().Str("IRON")},
        {"UskavelBuild", [](W w) { return new EventUskavelBuild(w.Seat(1), w.Civ("IRON"), true); },
         Bytes().Str("IRON").Flag(true)},
        {"UskavelUpgrade", [](W w) { return new EventUskavelUpgrade(w.Seat(1), w.Civ("BRONZE"), w.Civ("IRON"), false); },
         Bytes().Str("BRONZE").Str("IRON").Flag(false)},
        {"PlayAggressionWithSacrifice",
         [](W w) { return new EventPlayAggressionWithSacrifice(w.Seat(1), w.Seat(2), w.Mil("RAID_1"), w.Civ("WARRIORS"), 0); },
         Bytes().Str("RAID_1").I32(0).I32(12).Str("WARRIORS")},
        {"AggresionDefenseWithSacrifice",
         [](W w) { return new EventAggresionDefenseWithSacrifice(w.Seat(1), false, w.Civ("WARRIORS")); },
         Bytes().I32(0).Flag(false).Str("WARRIORS")},
        {"SacrificeUnitInWar", [](W w) { return new EventSacrificeUnitInWar(w.Seat(1), w.Civ("WARRIORS")); },
         Bytes().Str("WARRIORS")},
        {"EndTurnWithUlmarid", [](W w) { return new EventEndTurnWithUlmarid(w.Seat(1), 2); }, Bytes().I32(2)},
        {"NolvennesExpansion", [](W w) { return new EventNolvennesExpansion(w.Seat(1)); }, Bytes()},
        {"UseLouvre", [](W w) { return new EventUseLouvre(w.Seat(1)); }, Bytes()},
        {"PlayTechnologyWennick",
         [](W w) { return new EventPlayTechnologyWennick(w.Seat(1), w.Civ("IRON"), false, nullptr, 3); },
         Bytes().Str("IRON").Str("").I32(3).Flag(false)},
        {"VitramondOlympic", [](W w) { return new EventVitramondOlympic(w.Seat(1)); }, Bytes()},
        {"BuildWonderOtherPl", [](W w) { return new EventBuildWonderOtherPl(w.Seat(1), w.Seat(2)); }, Bytes().I32(12)},
        {"DevelopUskavel",
         [](W w) { return new EventDevelopUskavel(w.Seat(1), w.Civ("IRON"), false, w.Civ("ENGINEERING_GENIUS"), 1); },
         Bytes().Str("IRON").Str("ENGINEERING_GENIUS").I32(1).Flag(false)},
        {"BuildUskavel", [](W w) { return new EventBuildUskavel(w.Seat(1), w.Civ("IRON"), nullptr, 0, true); },
         Bytes().Str("IRON").Str("").I32(0).Flag(true)},
        {"UpgradeUskavel",
         [](W w) { return new EventUpgradeUskavel(w.Seat(1), w.Civ("BRONZE"), w.Civ("IRON"), w.Civ("RICH_LAND"), 2, false); },
         Bytes().Str("BRONZE").Str("IRON").Str("RICH_LAND").I32(2).Flag(false)},
        {"UseLouvreN", [](W w) { return new EventUseLouvreN(w.Seat(1), 0); }, Bytes().I32(0)},
        {"ChangeTacticNew", [](W w) { return new EventChangeTacticNew(w.Seat(1), w.Mil("LEGION"), true); },
         Bytes().Str("LEGION").I32(-1).Flag(true)},
    };
    return rows;
}

// Whether the factory knew every type before any test ran, that is before
// anything called the registry.
bool knownBeforeAnyTest = false;

// Looks at the factory ahead of the first test, because several tests call RegisterAllEvents and
// would hide a type that did not register itself at start-up. GoogleTest runs SetUp inside
// RUN_ALL_TESTS, before the tests.
class RegisteredAtStart : public testing::Environment {
public:
    void SetUp() override {
        auto factory = Brask::BaseEventFactory::GetInstance();
        knownBeforeAnyTest = true;
        for (Brask::EventType type = VURNGEvent::kFirstType; type <= VURNGEvent::kLastType; ++type)
            knownBeforeAnyTest = knownBeforeAnyTest && factory->IsRegistered(Brask::QOR_APP_2, type);
    }
};

// The variable exists for its initialiser, which hands the environment to GoogleTest while statics
// are set up, before the tests are run. GoogleTest owns the object from then on, so it must not be
// deleted here.
testing::Environment* const registeredAtStart = testing::AddGlobalTestEnvironment(new RegisteredAtStart);

} // namespace

TEST(GameEventCatalogue, EveryTypeIsRegisteredBeforeMainWithoutACall) { EXPECT_TRUE(knownBeforeAnyTest); }

TEST(GameEventCatalogue, EveryTypeIsRegisteredOnceUnderTheGameAndCreatesItsOwnClass) {
    EXPECT_TRUE(VURNGEvent::RegisterAllEvents());
    // A second call at start-up registers nothing new and still succeeds.
    EXPECT_TRUE(VURNGEvent::RegisterAllEvents());
    auto factory = Brask::BaseEventFactory::GetInstance();
    // The loop goes one type past each end of the range: kFirstType is 400002 and kLastType
    // 400059, so 400001 and 400060 must create nothing and the 58 between them an event each.
    for (Brask::EventType type = 400001; type <= 400060; ++type) {
        Brask::Ptr<Brask::BaseEvent> event = factory->CreateEvent(Brask::QOR_APP_2, type);
        bool inRange = type >= VURNGEvent::kFirstType && type <= VURNGEvent::kLastType;
        ASSERT_EQ(event != nullptr, inRange) << type;
        if (!event)
            continue;
        EXPECT_EQ(event->GetType(), type);
        EXPECT_EQ(event->GetAppId(), Brask::QOR_APP_2);
        // The factory hands out the engine's base type; the cast checks that the object really is
        // a game event before its acting player is read. A factory-made event starts with no
        // player, -1, until a stream fills it in.
        auto* game = dynamic_cast<BaseGameEvent*>(event.get());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->actingPlayerID.id, -1);
    }
    EXPECT_STREQ(VURNGEvent::GetTypeName(400005), "VURNETEventTakeCard");
    EXPECT_STREQ(VURNGEvent::GetTypeName(400059), "VURNETEventChangeTacticNew");
    EXPECT_STREQ(VURNGEvent::GetTypeName(400001), "");
}

TEST(GameEventCatalogue, ARepeatedRegistrationIsRefusedAndTheFirstKept) {
    ASSERT_TRUE(VURNGEvent::RegisterAllEvents());
    auto factory = Brask::BaseEventFactory::GetInstance();
    // 400005 already belongs to EventTakeCard. The creator offered here would build an EventUndo,
    // so the class of the created object tells which registration won. The factory is shared by
    // the whole test program, so an accepted replacement would carry over into later tests.
    EXPECT_FALSE(factory->RegisterEvent(Brask::QOR_APP_2, 400005, Brask::CreateNewEvent<Brask::QOR_APP_2, EventUndo>));
    Brask::Ptr<Brask::BaseEvent> event = factory->CreateEvent(Brask::QOR_APP_2, 400005);
    EXPECT_NE(dynamic_cast<EventTakeCard*>(event.get()), nullptr);
}

TEST(GameEventCatalogue, EachEventWritesItsFieldsInOrderAndReadsBackAtEveryVersion) {
    ASSERT_TRUE(VURNGEvent::RegisterAllEvents());
    EventWorld world;
    std::vector<Row> rows = Catalogue();
    ASSERT_EQ(rows.size(), (size_t)VURNGEvent::kTypeCount);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        Brask::Ptr<BaseGameEvent> event = rows[i].make(world);
        // The position gives the type: index 0 is 400002, index 57 is 400059. Checking it against
        // the event and the name ties the row, the number and the registered name together.
        const Brask::EventType type = VURNGEvent::kFirstType + (Brask::EventType)i;
        ASSERT_EQ(event->GetType(), type);
        EXPECT_STREQ(VURNGEvent::GetTypeName(type), (std::string("VURNETEvent") + rows[i].name).c_str());
        // 255 lies before both optional header fields, 300 has the user id, and 350 has the
        // control flag as well.
        for (int version : {255, 300, 350}) {
            SCOPED_TRACE(version);
            std::string bytes = WriteEvent(*event, version);
            Bytes expected;
            // The acting player is taken from the event because some rows have no seat 1 there:
            // the colonisation bid and the edit events are built without one.
            expected.Header(type, event->actingPlayerID, version);
            // Compared as whole strings, so a swapped, missing or extra field fails even where the
            // event would read its own mistake back unharmed.
            ASSERT_EQ(bytes, expected.data + rows[i].fields.data);

            // Starts as a failure so that a read that never sets it cannot pass.
            int result = -1;
            Brask::Ptr<Brask::BaseEvent> read = ReadEvent(type, bytes, version, &result);
            ASSERT_NE(read, nullptr);
            ASSERT_EQ(result, 0);
            EXPECT_EQ(read->GetType(), type);
            auto* readGame = static_cast<BaseGameEvent*>(read.get());
            EXPECT_EQ(readGame->actingPlayerID.id, event->actingPlayerID.id);
            EXPECT_TRUE(readGame->IsEchoOf(event.get()));
            // Writing the copy again covers the fields of each event without a comparison per
            // class: a value lost in reading changes the bytes, unless it equals the default.
            EXPECT_EQ(WriteEvent(*read, version), bytes);
        }
    }
}

TEST(GameEventCatalogue, TruncatedOrOversizedFramesFailCleanly) {
    ASSERT_TRUE(VURNGEvent::RegisterAllEvents());
    EventWorld world;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.name);
        Brask::Ptr<BaseGameEvent> event = row.make(world);
        std::string bytes = WriteEvent(*event, 350);
        for (size_t length = 0; length < bytes.size(); ++length) {
            // Starts as success here, the opposite of the test above, so the failure has to be
            // reported by the read itself.
            int result = 0;
            ReadEvent(event->GetType(), bytes.substr(0, length), 350, &result);
            EXPECT_NE(result, 0) << length;
        }
    }
    // A card identifier that claims more bytes than the frame holds.
    std::string frame = Bytes().Header(VURNGEvent::VURNETEventTakeCard, 11).I32(1 << 30).data;
    int result = 0;
    // The claimed length is 1 << 30, or 1073741824 bytes, and the frame ends right after it. The
    // read must answer with the invalid-data code, not just with some failure.
    ReadEvent(VURNGEvent::VURNETEventTakeCard, frame, 350, &result);
    EXPECT_EQ(result, Brask::SERIALIZATION_INVALID_DATA);
}

// ---- the details of particular events -----------------------------------------

TEST(GameEventCatalogue, ANullCardTravelsAsNoneAndKeepsItsHandIndex) {
    ASSERT_TRUE(VURNGEvent::RegisterAllEvents());
    EventWorld world;
    EventPlayTechnology event(world.Seat(0), world.Civ("IRON"), false, nullptr, 4);
    Brask::Ptr<Brask::BaseEvent> read = ReadEvent(event.GetType(), WriteEvent(event, 350), 350);
    auto* technology = dynamic_cast<EventPlayTechnology*>(read.get());
    ASSERT_NE(technology, nullptr);
    EXPECT_STREQ(technology->actionCardID.c_str(), "");
    // The empty identifier leads back to null by the same rule as a direct lookup, while IRON
    // leads to the very card object of the world.
    EXPECT_EQ(technology->GetAction(), nullptr);
    EXPECT_EQ(technology->GetCivil(), world.Civ("IRON"));
    // The index is stored on its own, so 4 survives although there is no card to go with it.
    EXPECT_EQ(technology->actionCardIndex, 4);
}

TEST(GameEventCatalogue, OnlyTheTradeRouteEventsStoreTheFlag) {
    EventWorld world;
    struct Case {
        Brask::Ptr<BaseGameEvent> event;
        bool stores;
    };
    // The events that store the flag are built with it off, so that switching it on is the sole
    // difference between the two writings. The first two accept SetUsingTradeRoutes as well but
    // must not let it reach the stream.
    Case cases[] = {
        {new EventTakeCard(world.Seat(0), world.Civ("IRON"), 1), false},
        {new EventEndTurn(world.Seat(0)), false},
        {new EventBuildStuff(world.Seat(0), world.Civ("IRON"), nullptr, 0, false), true},
        {new EventBuildWonder(world.Seat(0), 1, nullptr, 0, false), true},
        {new EventIncreasePopulation(world.Seat(0), nullptr, 0, false), true},
        {new EventUpgradeStuff(world.Seat(0), nullptr, nullptr, nullptr, 0, false), true},
        {new EventMolvedari(world.Seat(0), nullptr, false), true},
        {new EventUskavelBuild(world.Seat(0), nullptr, false), true},
        {new EventUskavelUpgrade(world.Seat(0), nullptr, nullptr, false), true},
        {new EventBuildUskavel(world.Seat(0), nullptr, nullptr, 0, false), true},
        {new EventUpgradeUskavel(world.Seat(0), nullptr, nullptr, nullptr, 0, false), true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(VURNGEvent::GetTypeName(c.event->GetType()));
        std::string before = WriteEvent(*c.event, 350);
        c.event->SetUsingTradeRoutes(true);
        std::string after = WriteEvent(*c.event, 350);
        if (!c.stores) {
            EXPECT_EQ(after, before);
            continue;
        }
        // The flag is the last field of every event that has it.
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after.substr(0, after.size() - 1), before.substr(0, before.size() - 1));
        EXPECT_EQ(after.back(), 1);
    }
}

TEST(GameEventCatalogue, TheRepeatedActingPlayerIsReadLastAndKept) {
    ASSERT_TRUE(VURNGEvent::RegisterAllEvents());
    // The frame is put together by hand because the event has one acting player and would write
    // the same id in both places. Here the header says 5 and the field 7; the field is read later
    // and overwrites the header's value, so 7 remains.
    std::string frame = Bytes()
                            .Header(VURNGEvent::VURNETEventSetSacrificeUnitState, 5)
                            .I32(7)
                            .I32(12)
                            .Str("RAID")
                            .Flag(false)
                            .I32(1)
                            .data;
    int result = -1;
    Brask::Ptr<Brask::BaseEvent> read = ReadEvent(VURNGEvent::VURNETEventSetSacrificeUnitState, frame, 350, &result);
    ASSERT_EQ(result, 0);
    auto* state = static_cast<EventSetSacrificeUnitState*>(read.get());
    EXPECT_EQ(state->actingPlayerID.id, 7);
    EXPECT_EQ(state->targetPlayerID.id, 12);
}

TEST(GameEventCatalogue, AColonisationPassHasNoActingPlayerButItsBidder) {
    EventWorld world;
    Brask::Ptr<Player> bidder(world.Seat(2));
    // The bidder is stored in its own field, apart from the acting player, which stays -1; that is
    // why GetPlayer finds nobody while GetBiddingPlayer finds seat 2. Passing false gives a pass
    // with a bid of 0, and 4 below gives a bid with pass unset.
    EventColonisationBid pass(bidder, false);
    EXPECT_EQ(pass.bid, 0);
    EXPECT_TRUE(pass.pass);
    EXPECT_EQ(pass.GetPlayer(), nullptr);
    EXPECT_EQ(pass.GetBiddingPlayer(), world.Seat(2));
    EventColonisationBid bid(bidder, 4);
    EXPECT_EQ(bid.bid, 4);
    EXPECT_FALSE(bid.pass);
    EXPECT_EQ(WriteEvent(pass, 350), Bytes().Header(pass.GetType(), -1).I32(12).I32(0).Flag(true).data);
}

TEST(GameEventCatalogue, TheTwoSacrificeEventsKeepTheirOwnTypeOverTheirBase) {
    EventWorld world;
    // Each of the two is built on the event without a sacrifice, so its constructor must leave its
    // own type and not that of its base. A wrong type would go into the header and make the reader
    // create the base class, which knows nothing of the unit at the end.
    EventAggresionDefenseWithSacrifice defence(world.Seat(1), false, world.Civ("WARRIORS"));
    EXPECT_EQ(defence.GetType(), VURNGEvent::VURNETEventAggresionDefenseWithSacrifice);
    EXPECT_TRUE(defence.defenceCardIndexes.empty());
    EXPECT_EQ(defence.GetCivil(), world.Civ("WARRIORS"));
    // The default constructors are checked as well, because the factory creates events without
    // players or cards to pass.
    EXPECT_EQ(EventPlayAggressionWithSacrifice().GetType(), VURNGEvent::VURNETEventPlayAggressionWithSacrifice);
    EXPECT_EQ(EventAggresionDefenseWithSacrifice().GetType(), VURNGEvent::VURNETEventAggresionDefenseWithSacrifice);
}
