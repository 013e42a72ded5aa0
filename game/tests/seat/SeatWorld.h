#pragma once
// Seats as the game's set-up makes them — a configured player with its
// flags, its components built on the game scene — in the tableau tests'
// headless world.
#include <gtest/gtest.h>

#include <vector>

#include "TableauWorld.h"
#include "VURNPlayer.h"

namespace SeatTest {

using Brask::Ptr;

class SeatWorld : public TableauTest::TableauWorld {
public:
    explicit SeatWorld(TableauTest::Options options = {}, int gameType = VURN::GameSession::GTSinglePlayer)
        : TableauWorld(options) {
        session->GetSessionConfig()->gameType = gameType;
    }

    ~SeatWorld() {
        for (auto& seat : seats)
            seat->SetPlayerArea(nullptr);
    }

    // A seat of that index with the configured flags (YAML, or none), its
    // components built.
    VURN::Player& AddSeat(int index, const char* flags = nullptr, bool build = true) {
        Ptr<VURN::ConfigPlayer> record(new VURN::ConfigPlayer());
        if (flags)
            record->flags = VURNTest::YamlTree(flags);
        Ptr<VURN::Player> seat(new VURN::Player(index, record.get(), session.get()));
        seat->SetID(Brask::PlayerID(10 + index));
        seat->SetName(Brask::String::Format("Seat%d", index));
        session->AddPlayer(seat.get());
        seat->GetPlayerImage()->InitData();
        if (build)
            seat->CreateComponents();
        seats.push_back(seat);
        return *seat;
    }

    std::vector<Ptr<VURN::Player>> seats;
};

} // namespace SeatTest
