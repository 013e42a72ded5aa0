#pragma once
// A running game for the rules tests: the framework game object with a
// "gameStrings" table that echoes each key with its slots, the shipped
// card catalogue, a session of a given rules version and flags, and seats
// whose images the tests fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VURNCardsTestWorld.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURNTest {

// A seat whose board refresh is left out: the rules tests fill their images
// by hand and compare them with what the rules leave, so the ratings recount
// that a transaction's refresh does would make those hand-filled snapshots stale.
class RulesSeat : public VURN::Player {
public:
    using VURN::Player::Player;
    void UpdateInfo(bool, bool) override {}
};

class RulesWorld : public GameWorld<CardsTestGame> {
public:
    explicit RulesWorld(int version = 300, const char* flags = nullptr, int seats = 2,
                        std::vector<const char*> playerFlags = {}) {
        game = new CardsTestGame();
        for (const char* key : {"ab-raise-population", "ab-event-ok", "ab-event-nothing"})
            game->SetText("gameStrings", key, key);
        game->SetText("gameStrings", "ab-develop-tech", "ab-develop-tech([s])");
        game->SetText("gameStrings", "ab-develop-tech-revolution", "ab-develop-tech-revolution([s])");
        game->SetText("gameStrings", "ab-build", "ab-build([s])");
        game->SetText("gameStrings", "desc-play-pact-OPEN_BORDERS_AGREEMENT", "desc-play-pact([p],[p1])");
        LoadCatalogue(ReadCatalogue("CivilCards.yaml"), ReadCatalogue("MilitaryCards.yaml"));
        Start(new VURN::GameSession(game.get()), NewSessionConfig(version, 77, flags));
        for (int i = 0; i < seats; ++i) {
            const char* seatFlags = i < (int)playerFlags.size() ? playerFlags[(size_t)i] : nullptr;
            Join(new RulesSeat(session.get()), i, true, [i, seatFlags](VURN::Player& seat) {
                // Seat index i, as the game's set-up gives it.
                seat.SetSeatIndex(i);
                if (!seatFlags)
                    return;
                Brask::Ptr<VURN::ConfigPlayer> record(new VURN::ConfigPlayer());
                record->flags = YamlTree(seatFlags);
                seat.SetConfigPlayer(record);
            });
        }
    }

    // The politics-and-actions state on top in the first or the second
    // politics phase, as the rules ask it, without a turn's start.
    void EnterPolitics(bool second) {
        using PA = VURN::GameSession::PoliticsAndActions;
        class OnTop : public PA {
        public:
            explicit OnTop(Phase value) : PA(nullptr) { phase = value; }
            void Init() override { PublishPhase(); }
        };
        session->SetState(Brask::Ptr<QOR::State>(new OnTop(second ? PA::SecondPolitics : PA::Politics)), false);
    }

    VURN::Civil* Civ(const char* id) const { return VURNTest::CertainCivil(*loader, id); }
    VURN::Military* Mil(const char* id) const { return VURNTest::CertainMilitary(*loader, id); }
    VURN::PlayerImage& Image(int seat) const { return *players[(size_t)seat]->GetPlayerImage(); }
    VURN::Player* Seat(int seat) const { return players[(size_t)seat].get(); }

    // Puts a technology in play on its slot with workers and blue tokens.
    void Develop(int seat, const char* id, int workers = 0, int tokens = 0) const {
        VURN::Civil* card = Civ(id);
        VURN::PlayerImage& image = Image(seat);
        image.DevelopTech(card);
        if (VURN::TechSlot* slot = image.GetTechSlotForTech(card)) {
            slot->workers = (int8_t)workers;
            slot->blueTokens = (int8_t)tokens;
        }
    }

    // Seat 0, the turn player, has declared a war on seat 1 with the two
    // strengths; the war is queued at both sides.
    Brask::Ptr<VURN::UnresolvedAction> DeclareWar(const char* card, int attacker, int defender) {
        Brask::Ptr<VURN::UnresolvedAction> war(
            new VURN::UnresolvedAction(VURN::UnresolvedAction::War, Mil(card), Seat(0), Seat(1), 0));
        war->firstNumber = attacker;
        war->secondNumber = defender;
        Image(0).wars.push_back(war);
        Image(1).wars.push_back(war);
        session->SetTurnPlayer(Seat(0));
        return war;
    }
};

// Every field of an image as text, so that two images compare field for
// field with a readable difference. The first save level of the blue
// tokens is left out: every payment builder overwrites it as its scratch
// space, so it tells nothing about the position.
std::string Describe(const VURN::PlayerImage& image);

} // namespace VURNTest
