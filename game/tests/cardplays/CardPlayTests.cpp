// Cards played by the pointer through the gesture engine: card-row cards
// taken by a drag or a double tap, hand cards played, military cards
// played in the politics phase, drags cut off by an arriving event, and
// only the seat this device drives sending anything. Where the computer
// opponent has the same move, the event sent equals its event.
#include "CardPlayWorld.h"

#include "InPlayBoard.h"

#include "VURNAIMoveEvents.h"
#include "VURNCardDetailArea.h"
#include "VURNChooseOpponentDialog.h"
#include "VURNGameEventsMilitary.h"
#include "QORProfiles.h"
#include "QORTokenBank.h"
#include "VURNBuildingImageArea.h"
#include "VURNHandManager.h"
#include "VURNMapObject.h"
#include "VURNPlayerArea.h"
#include "VURNProfile.h"
#include "VURNTokenBanks.h"

#include <functional>

namespace {

using CardPlayTest::CardPlayWorld;
using Move = VURN::AI::TurnDescription::Action;

Brask::Ptr<VURN::BaseGameEvent> OpponentEvent(CardPlayWorld& world, Move action, int a, int b = -1,
                                              bool politics = false) {
    Brask::Ptr<VURN::AI::TurnDescription> move(new VURN::AI::TurnDescription(nullptr, action, a, b, false));
    VURN::Player* seat = world.players[0].get();
    VURN::BaseGameEvent* event =
        politics ? VURN::AIMoveEvents::Politics(seat, *seat->GetPlayerImage(), world.session.get(), *move, nullptr)
                 : VURN::AIMoveEvents::Action(seat, *seat->GetPlayerImage(), world.session.get(), *move);
    EXPECT_NE(event, nullptr);
    return Brask::Ptr<VURN::BaseGameEvent>(event);
}

size_t TargetDialogs(CardPlayWorld& world) {
    size_t count = 0;
    for (const auto& child : world.scene->GetRootArea()->GetChildren())
        if (dynamic_cast<VURN::ChooseOpponentDialog*>(child.get()))
            ++count;
    return count;
}

// A card of the row, touchable, in slot 3.
Brask::Ptr<VURN::CivilCard> RowCard(CardPlayWorld& world, const char* id) {
    Brask::Ptr<VURN::CivilCard> card = world.InRow(3, id);
    CardPlayWorld::Touchable(*card);
    world.Ticks(2);
    return card;
}

VURN::CivilCard* InSlot(CardPlayWorld& world, int slot) { return world.scene->GetCardRow()->GetCardBySlotIndex(slot).get(); }

TEST(RowCardPlays, TakenByADragOntoTheBoardOrADoubleTap) {
    struct Case {
        const char* name;
        std::function<void(CardPlayWorld&, VURN::CivilCard&)> gesture;
        bool taken;
    } cases[] = {
        {"double tap", [](CardPlayWorld& w, VURN::CivilCard& c) { w.DoubleTap(CardPlayWorld::Centre(c)); }, true},
        {"dragged onto the board",
         [](CardPlayWorld& w, VURN::CivilCard& c) { w.DragFromTo(CardPlayWorld::Centre(c), w.Board()); }, true},
        {"dropped back onto the row",
         [](CardPlayWorld& w, VURN::CivilCard& c) {
             const CIwFVec2 from = CardPlayWorld::Centre(c);
             w.DragFromTo(from, CIwFVec2(from.x + 40, from.y));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        Brask::Ptr<VURN::CivilCard> card = RowCard(world, "PHILOSOPHY");
        Brask::Ptr<VURN::BaseGameEvent> expected = OpponentEvent(world, Move::TAKE_CARD, 3);
        c.gesture(world, *card);
        EXPECT_EQ(world.TakeSent(), c.taken ? world.AsSent({expected}) : std::vector<std::string>{});
        EXPECT_FALSE(world.scene->IsDragging());
        // The event moves the card when it is applied; until then it lies in its slot.
        EXPECT_EQ(InSlot(world, 3), card.get());
    }
}

// With the leader USKAVEL unused, a lab taken from the row opens its
// detail, where both ways of taking it are offered; the cheaper way sends
// what the computer opponent sends.
TEST(RowCardPlays, UskavelLabOpensTheChoiceOfHowToTakeIt) {
    CardPlayWorld world;
    world.Image().leader = world.Civil("USKAVEL");
    world.Image().uskavelUsed = false;
    Brask::Ptr<VURN::CivilCard> card = RowCard(world, "NATURAL_SCIENCE");
    world.DragFromTo(CardPlayWorld::Centre(*card), world.Board());
    EXPECT_TRUE(world.TakeSent().empty());
    EXPECT_EQ(InSlot(world, 3), card.get()) << "back in its slot";
    ASSERT_TRUE(world.scene->IsCardDetailShown());
    VURN::CardDetailArea& detail = *world.scene->GetCardDetailArea();
    EXPECT_EQ(detail.GetCard(), card.get());
    ASSERT_NE(detail.GetActionMenu(), nullptr);
    VURN::ActionButton* uskavel = nullptr;
    std::string ids;
    for (const auto& button : detail.GetActionMenu()->GetButtons()) {
        ids += std::string(button->id.c_str()) + " ";
        if (button->id == "uskavel_take")
            uskavel = button.get();
    }
    ASSERT_NE(uskavel, nullptr) << ids;
    Brask::Ptr<VURN::BaseGameEvent> expected = OpponentEvent(world, Move::USKAVEL_TAKE_CARD, 3);
    EXPECT_TRUE(world.Tap(*uskavel));
    EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
}

// Military cards of the hand in the politics phase, dropped on the board.
TEST(MilitaryCardPlays, WhatADropOnTheBoardDoes) {
    struct Case {
        const char* name;
        const char* card;
        std::function<void(CardPlayWorld&)> arrange;
        // The computer opponent's move for the same play (none: nothing sent).
        std::function<Brask::Ptr<VURN::BaseGameEvent>(CardPlayWorld&)> expected;
        size_t targetDialogs;
        bool backInHand;
        // The card's detail opens to let its menu decide.
        bool detailOpens = false;
        int seats = 2;
    } cases[] = {
        {"a war while wars may not be declared", "WAR_OVER_TERRITORY",
         [](CardPlayWorld& w) { w.session->SetWarsMayBeDeclared(false); }, nullptr, 0, true},
        {"a war", "WAR_OVER_TERRITORY", [](CardPlayWorld&) {}, nullptr, 1, false},
        {"an aggression", "RAID_1", [](CardPlayWorld&) {}, nullptr, 1, false},
        {"a tactic", "FIGHTING_BAND", [](CardPlayWorld&) {},
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::PLAY_TACTIC, 1); }, 0, false},
        {"an event", "RATS", [](CardPlayWorld&) {},
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::PREPARE_EVENT, 1, -1, true); }, 0, false},
        {"the conquest of the leader's ability", "DEMARIONS_CONQUEST", [](CardPlayWorld&) {},
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::SACRIFICE_DEMARION, 0, -1, true); }, 0, true},
        {"the expansion against no weaker seat (its detail says why)", "NOLVENNES_EXPANSION", [](CardPlayWorld&) {},
         nullptr, 0, true, true},
        {"the expansion with strengths 2, 1, 2 counted over all units", "NOLVENNES_EXPANSION",
         [](CardPlayWorld& w) {
             const int units[] = {2, 1, 2};
             for (int seat = 0; seat < 3; ++seat)
                 w.Image(seat).GetSlot(VURN::CivilConsts::TT_INFANTRY, 0).workers = (int8_t)units[seat];
         },
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::CONQUER_WITH_NOLVENNE, 0, -1, true); }, 0, true, false,
         3},
        {"a tactic with VORPELIUS (its detail decides)", "FIGHTING_BAND",
         [](CardPlayWorld& w) { w.Image().leader = w.Civil("VORPELIUS"); }, nullptr, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world(c.seats);
        world.PoliticsPhase();
        c.arrange(world);
        world.Deal(0, "PEACE_TREATY");
        Brask::Ptr<VURN::MilitaryCard> card = world.Deal(0, c.card);
        world.players[0]->GetHandManager()->ArrangeHands(false, false);
        CardPlayWorld::Touchable(*card);
        world.Ticks(60); // the hand's arrangement animates
        Brask::Ptr<VURN::BaseGameEvent> expected = c.expected ? c.expected(world) : nullptr;
        const CIwFVec2 home = CardPlayWorld::Centre(*card);
        world.DragFromTo(home, world.Board());
        EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
        EXPECT_EQ(TargetDialogs(world), c.targetDialogs);
        EXPECT_EQ(world.scene->IsCardDetailShown(), c.detailOpens);
        EXPECT_FALSE(world.scene->IsDragging());
        if (c.backInHand) {
            world.Ticks(30); // the hand's arrangement animates
            const CIwFVec2 now = CardPlayWorld::Centre(*card);
            EXPECT_NEAR(now.x, home.x, 1.0f);
            EXPECT_NEAR(now.y, home.y, 1.0f);
        }
    }
}

// A drag that an arriving event cuts off puts the card back where it came
// from; the finger lifted afterwards plays nothing.
TEST(CutOffDrags, AnArrivingEventPutsTheCardBack) {
    struct Case {
        const char* name;
        bool rowCard;
    } cases[] = {{"a card-row card", true}, {"a military hand card", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        Brask::Ptr<QOR::Component> dragged;
        CIwFVec2 home;
        if (c.rowCard) {
            dragged = RowCard(world, "PHILOSOPHY");
        } else {
            world.PoliticsPhase();
            dragged = world.Deal(0, "FIGHTING_BAND");
            world.players[0]->GetHandManager()->ArrangeHands(false, false);
            CardPlayWorld::Touchable(*dragged);
            world.Ticks(60); // the hand's arrangement animates
        }
        home = CardPlayWorld::Centre(*dragged);
        world.DragStartTowards(home, world.Board());
        ASSERT_TRUE(world.scene->IsDragging());
        // Another seat's move arrives (this state refuses it: not its turn).
        world.state->Arrive(new VURN::EventLiner(world.players[1].get()));
        EXPECT_FALSE(world.scene->IsDragging());
        world.Release(world.Board());
        world.Ticks(30);
        EXPECT_TRUE(world.TakeSent().empty());
        if (c.rowCard) {
            EXPECT_EQ(InSlot(world, 3), dragged.get());
        } else {
            const CIwFVec2 now = CardPlayWorld::Centre(*dragged);
            EXPECT_NEAR(now.x, home.x, 1.0f);
            EXPECT_NEAR(now.y, home.y, 1.0f);
        }
    }
}

// Only the seat this device drives plays: while another seat acts, or
// while spectating, drags and double taps are not taken.
TEST(CardPlaysOfOthers, NothingIsSentForASeatThisDeviceDoesNotDrive) {
    for (bool spectating : {false, true}) {
        SCOPED_TRACE(spectating);
        CardPlayWorld world;
        Brask::Ptr<VURN::CivilCard> card = RowCard(world, "PHILOSOPHY");
        if (spectating)
            world.session->SetThisPlayer(nullptr);
        else
            world.state->SetActing(world.players[1].get());
        world.DoubleTap(CardPlayWorld::Centre(*card));
        world.DragFromTo(CardPlayWorld::Centre(*card), world.Board());
        EXPECT_TRUE(world.TakeSent().empty());
        EXPECT_EQ(InSlot(world, 3), card.get());
        EXPECT_FALSE(world.scene->IsDragging());
    }
}

} // namespace

namespace {

// Civil cards of the hand in the action phase.
TEST(HandCardPlays, WhatADoubleTapOrADropDoes) {
    enum Gesture { DoubleTap, DropOnBoard, DropOnHand };
    struct Case {
        const char* name;
        const char* card;
        std::function<void(CardPlayWorld&)> arrange;
        Gesture gesture;
        std::function<Brask::Ptr<VURN::BaseGameEvent>(CardPlayWorld&)> expected;
    } cases[] = {
        {"a technology double-tapped", "IRRIGATION", [](CardPlayWorld& w) { w.Image().sciencePoints = 20; },
         DoubleTap, [](CardPlayWorld& w) { return OpponentEvent(w, Move::PLAY_TECH, 0); }},
        {"a technology dropped on the board", "IRRIGATION", [](CardPlayWorld& w) { w.Image().sciencePoints = 20; },
         DropOnBoard, [](CardPlayWorld& w) { return OpponentEvent(w, Move::PLAY_TECH, 0); }},
        {"a technology dropped back on the hand", "IRRIGATION",
         [](CardPlayWorld& w) { w.Image().sciencePoints = 20; }, DropOnHand, nullptr},
        {"a technology without the science for it", "IRRIGATION", [](CardPlayWorld& w) { w.Image().sciencePoints = 0; },
         DropOnBoard, nullptr},
        {"frugality", "FRUGALITY", [](CardPlayWorld& w) { w.Image().food = 10; }, DoubleTap,
         [](CardPlayWorld& w) { return OpponentEvent(w, Move::RAISE_POPULATION, 0, 0); }},
        {"engineering genius", "ENGINEERING_GENIUS",
         [](CardPlayWorld& w) {
             w.Image().wonderUnderConstruction = w.Civil("PYRAMIDS");
             w.Image().resources = 20;
         },
         DoubleTap, [](CardPlayWorld& w) { return OpponentEvent(w, Move::BUILD_WONDER, 1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        c.arrange(world);
        Brask::Ptr<VURN::CivilCard> card = world.InHand(0, c.card);
        world.players[0]->GetHandManager()->ArrangeHands(false, false);
        CardPlayWorld::Touchable(*card);
        world.Ticks(60); // the hand's arrangement animates
        Brask::Ptr<VURN::BaseGameEvent> expected = c.expected ? c.expected(world) : nullptr;
        const CIwFVec2 home = CardPlayWorld::Centre(*card);
        if (c.gesture == DoubleTap)
            world.DoubleTap(home);
        else
            world.DragFromTo(home, c.gesture == DropOnBoard ? world.Board() : CIwFVec2(home.x + 60, home.y));
        EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
        EXPECT_FALSE(world.scene->IsDragging());
        if (!expected) {
            world.Ticks(30);
            const CIwFVec2 now = CardPlayWorld::Centre(*card);
            EXPECT_NEAR(now.x, home.x, 1.0f);
            EXPECT_NEAR(now.y, home.y, 1.0f);
        }
    }
}

// A worker dragged off a card in play: dropped on the free-worker pool it
// destroys the building; dropped where it can do nothing it goes back.
// The tableau is drawn through the board's tilted camera, so its drag is
// handed to the board's gesture entry at the picture's drawn position.
TEST(WorkerDrops, DestroyOnThePoolElseBackOntoItsCard) {
    struct Case {
        const char* name;
        bool onPool;
    } cases[] = {{"onto the free-worker pool", true}, {"onto a card it cannot upgrade", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        world.Ticks(60);
        VURN::PlayerArea& area = *world.players[0]->GetPlayerArea();
        auto pictureOf = [&area, &world](const char* id) -> VURN::BuildingImageArea* {
            for (const auto& object : area.GetMapObjects())
                if (object->GetCivil() == world.Civil(id) && object->HasStoredCard())
                    return object->GetImage();
            return nullptr;
        };
        VURN::BuildingImageArea* farm = pictureOf("AGRICULTURE");
        VURN::BuildingImageArea* mine = pictureOf("BRONZE");
        ASSERT_TRUE(farm && mine);
        VURN::MyCard* farmCard = farm->GetCard().get();
        const int workers = farmCard->GetYellowTokensCount();
        ASSERT_GE(workers, 1);
        CardPlayWorld::Touchable(*farm);
        const int slot = world.SlotOf("AGRICULTURE");
        Brask::Ptr<VURN::BaseGameEvent> expected = c.onPool ? OpponentEvent(world, Move::DESTROY, slot) : nullptr;
        VURN::TokenBanks& banks = *world.players[0]->GetTokenBanks();
        const CIwFVec2 drop = c.onPool ? CardPlayWorld::Centre(*banks.GetTokenBankFreeWorkers())
                                       : CardPlayWorld::OnScreen(*mine);
        world.DragOnBoard(*farm, CardPlayWorld::OnScreen(*farm), drop);
        EXPECT_EQ(world.TakeSent(), world.AsSent({expected}));
        // The event moves the worker when it is applied; until then it stands on its card.
        EXPECT_EQ(farmCard->GetYellowTokensCount(), workers);
        EXPECT_FALSE(world.scene->IsDragging());
        EXPECT_FALSE(world.session->workerDrag.buildingWorker);
    }
}

// Online the upgrade is applied while its drop is still being handled: the
// worker must not go back onto its old building a second time.
TEST(WorkerDrops, AnUpgradeAppliedAtOnceLeavesTheWorkersTheRulesCount) {
    CardPlayWorld world;
    world.state->applyLocally = true;
    VURN::Player& seat = *world.players[0];
    VURN::PlayerArea& area = *seat.GetPlayerArea();
    VURN::PlayerImage& image = world.Image();
    Brask::Ptr<VURN::CivilCard> irrigation = MenuTest::InPlay(world, 0, "IRRIGATION");
    area.AddCivilCard(irrigation);
    area.PutCardToRightMapObject(irrigation.get());
    world.SlotOf("IRRIGATION");
    MenuTest::Develop(world, 0, "IRRIGATION", 0);
    // Enough resources on the mine to pay for it.
    image.GetSlot(VURN::CivilConsts::TT_MINE, 0).blueTokens = 5;
    image.blueBank -= 5;
    image.RecountResources();
    seat.DoUpdateProdBuildingsBlueTokensByImage();
    seat.DoUpdateBlueTokenBankByImage();
    world.Ticks(60);
    ASSERT_TRUE(image.CheckState(*seat.GetSeatBoard()));
    VURN::BuildingImageArea* farm = nullptr;
    VURN::BuildingImageArea* target = nullptr;
    for (const auto& object : area.GetMapObjects()) {
        if (!object->HasStoredCard())
            continue;
        if (object->GetCivil() == world.Civil("AGRICULTURE"))
            farm = object->GetImage();
        if (object->GetCivil() == world.Civil("IRRIGATION"))
            target = object->GetImage();
    }
    ASSERT_TRUE(farm && target);
    VURN::MyCard* farmCard = farm->GetCard().get();
    ASSERT_EQ(farmCard->GetYellowTokensCount(), 2);
    CardPlayWorld::Touchable(*farm);
    world.DragOnBoard(*farm, CardPlayWorld::OnScreen(*farm), CardPlayWorld::OnScreen(*target));
    ASSERT_EQ(world.TakeSent().size(), 1u);
    EXPECT_EQ(image.GetSlot(VURN::CivilConsts::TT_FARM, 0).workers, 1);
    EXPECT_EQ(farmCard->GetYellowTokensCount(), 1);
    EXPECT_EQ(irrigation->GetYellowTokensCount(), 1);
    EXPECT_TRUE(image.CheckState(*seat.GetSeatBoard()));
    EXPECT_FALSE(world.scene->IsDragging());
}

// The tap that resumes a turn replay paused without a timer: only at the
// slower replay speeds, and only while the replay waits.
TEST(ReplayPauseTap, EndsAPauseThatWaitsForATap) {
    struct Case {
        const char* name;
        VURN::Profile::TurnReplaySpeed speed;
        bool paused;
        bool taken;
    } cases[] = {
        {"on tap, waiting", VURN::Profile::TRS_ON_TAP, true, true},
        {"medium, waiting", VURN::Profile::TRS_MEDIUM, true, true},
        {"fast, waiting", VURN::Profile::TRS_FAST, true, false},
        {"on tap, not waiting", VURN::Profile::TRS_ON_TAP, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardPlayWorld world;
        Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->name = "Ann";
        profile->turnReplaySpeedLive = profile->turnReplaySpeedAsync = c.speed;
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        world.game->SetProfiles(profiles);
        world.state->eventBlock = c.paused;
        world.state->eventBlockTimer = c.paused ? -999.0f : 0.0f;
        Brask::TapGestureEvent tap;
        EXPECT_EQ(world.state->ProcessAnimLoadingEnabledGestures(nullptr, &tap), c.taken);
        EXPECT_EQ(world.state->eventBlock, c.paused && !c.taken);
        Brask::DoubleTapGestureEvent doubleTap;
        EXPECT_FALSE(world.state->ProcessAnimLoadingEnabledGestures(nullptr, &doubleTap)) << "only a tap";
        world.game->SetProfiles(nullptr);
    }
}

// The tap that ends the pause of a computer's replayed turn fades its notes
// out in the framework's usual animation time.
TEST(ReplayPauseTap, FadesTheComputersNotesInTheUsualAnimationTime) {
    CardPlayWorld world;
    Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
    profile->name = "Ann";
    profile->turnReplaySpeedLive = profile->turnReplaySpeedAsync = VURN::Profile::TRS_ON_TAP;
    Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
    profiles->AddProfile(profile.get(), true);
    world.game->SetProfiles(profiles);
    world.players[1]->CreateAI(1);
    world.session->SetTurnPlayer(world.players[1].get());
    Brask::Ptr<QOR::Area> notes(new QOR::Area());
    notes->SetSize(200, 100);
    world.scene->GetRootArea()->Add(notes);
    world.state->SetReplayTextBox(Brask::Ptr<QOR::Component>(notes.get()));
    world.state->eventBlock = true;
    world.state->eventBlockTimer = -999.0f;
    Brask::TapGestureEvent tap;
    ASSERT_TRUE(world.state->ProcessAnimLoadingEnabledGestures(nullptr, &tap));
    EXPECT_EQ(notes->GetColor().a, 0);
    const int frames = int(QOR::Component::ANIM_DURATION * 1000 / 16);
    world.Ticks(frames - 2);
    EXPECT_TRUE(notes->IsAnimating()) << "still fading";
    world.Ticks(4);
    EXPECT_FALSE(notes->IsAnimating()) << "faded";
    world.game->SetProfiles(nullptr);
}

} // namespace
