#pragma once
// What two runs of one game must agree on at the same event: every seat's
// rules image, the card row, the decks and discards, the event board, the
// tactic pools and the statistics log. Each part is kept as text (card
// identifiers, seats by index, never an address), so two records taken in
// different sessions compare line by line and a difference names the part
// and the first line that differs.
#include <sstream>
#include <string>
#include <vector>

#include "VURNDeck.h"
#include "VURNEventBoard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNMilitaryCard.h"
#include "VURNMyCard.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

namespace VURNTest {
// Every field of an image as text (the rules tests' description).
std::string Describe(const VURN::PlayerImage& image);
} // namespace VURNTest

namespace WholeGameTest {

struct GameState {
    struct Part {
        std::string name;
        std::string text;
    };
    // The events in the log when the record was taken.
    int events = 0;
    std::vector<Part> parts;

    const std::string& Text(const std::string& name) const {
        static const std::string none;
        for (const Part& part : parts)
            if (part.name == name)
                return part.text;
        return none;
    }
};

// The deck's cards bottom to top, by identifier; "-" for a missing deck.
inline std::string CardList(const VURN::Deck* deck) {
    if (!deck)
        return "-";
    std::string out;
    for (const Brask::Ptr<QOR::Card>& card : deck->GetCards()) {
        VURN::CardIdentity* identity = VURN::CardIdentity::Of(card.get());
        out += std::string(identity ? identity->GetIdentifier().c_str() : "?") + ",";
    }
    return out;
}

inline std::string TacticName(const VURN::MilitaryCard* card) {
    if (!card)
        return "-";
    return std::string(card->GetIdentifier().c_str()) + (card->IsImproved() ? "+" : "");
}

// Which of the scene's decks of one kind is the current one (its age); -1 for none.
template <typename Getter> int AgeOfDeck(const VURN::Deck* current, Getter deckOfAge) {
    for (int age = 0; age < 4; ++age)
        if (current && current == deckOfAge(age))
            return age;
    return -1;
}

inline GameState Capture(VURN::GameSession& session) {
    GameState state;
    state.events = session.GetEventsNum();
    VURN::GameScene* scene = session.GetVURNGameScene().get();

    std::ostringstream images;
    for (const Brask::Ptr<VURN::Player>& seat : session.GetOriginalPlayers()) {
        if (!seat)
            continue;
        images << "seat " << seat->GetSeatIndex() << " playing:" << (session.GetPlayerIndex(seat.get()) >= 0)
               << "\n"
               << VURNTest::Describe(*seat->GetPlayerImage()) << "\n";
    }
    state.parts.push_back({"images", images.str()});

    std::ostringstream row;
    if (VURN::CardRow* cards = session.GetCardRow()) {
        Brask::Ptr<VURN::CardRowImage> image = cards->GetCardRowImage();
        for (int slot = 0; slot < VURN::CardRow::GetSlotCount(); ++slot) {
            Brask::Ptr<VURN::CivilCard> shown = cards->GetCardBySlotIndex(slot);
            VURN::Civil* ruled = image ? image->GetCivil(slot) : nullptr;
            row << "slot " << slot << ": " << (shown ? shown->GetIdentifier().c_str() : "-") << " / "
                << (ruled ? ruled->GetIdentifier().c_str() : "-") << "\n";
        }
    }
    state.parts.push_back({"card row", row.str()});

    std::ostringstream decks;
    if (scene) {
        for (int age = 0; age < 4; ++age)
            decks << "civil " << age << ": " << CardList(scene->GetCivilDeck(age)) << "\nmilitary " << age << ": "
                  << CardList(session.GetMilitaryDeck(age)) << "\nmilitary discard " << age << ": "
                  << CardList(scene->GetMilitaryDiscard(age)) << "\n";
        decks << "current civil: " << AgeOfDeck(scene->GetActCivilDeck(), [scene](int a) { return scene->GetCivilDeck(a); })
              << "\ncurrent military: "
              << AgeOfDeck(session.GetActMilitaryDeck(), [&session](int a) { return session.GetMilitaryDeck(a); })
              << "\ncivil discard: " << CardList(scene->GetCivilDiscard())
              << "\nspecial discard: " << CardList(scene->GetSpecialDiscard())
              << "\nwonders and leaders: " << CardList(scene->GetWondersLeadersDeck()) << "\n";
    }
    decks << "removed:";
    for (const Brask::Ptr<VURN::MilitaryCard>& card : session.GetRemovedCards())
        decks << TacticName(card.get()) << ",";
    state.parts.push_back({"decks", decks.str() + "\n"});

    std::ostringstream board;
    if (VURN::EventBoard* events = scene ? scene->GetEventBoard() : nullptr)
        board << "future: " << CardList(events->GetFutureEvents()) << "\ncurrent: " << CardList(events->GetCurrentEvents())
              << "\n";
    state.parts.push_back({"event board", board.str()});

    std::ostringstream tactics;
    tactics << "common:";
    for (const Brask::Ptr<VURN::MilitaryCard>& card : session.GetCommonTactics())
        tactics << TacticName(card.get()) << ",";
    tactics << "\n";
    for (const Brask::Ptr<VURN::Player>& seat : session.GetOriginalPlayers()) {
        if (!seat)
            continue;
        tactics << "seat " << seat->GetSeatIndex() << " uses " << TacticName(session.GetPlayerTactic(seat.get()).get())
                << ", holds " << session.GetExclusiveTacticsCount(seat.get()) << " on top "
                << TacticName(session.GetCurrentExclusiveTactic(seat.get()).get()) << "\n";
    }
    state.parts.push_back({"tactics", tactics.str()});

    VURN::GameStats* stats = session.GetStats();
    state.parts.push_back({"statistics", stats ? stats->GetAsStr().c_str() : ""});
    return state;
}

// Empty when the two texts agree; else the first line that differs, with
// its number and both versions.
inline std::string FirstDifferentLine(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = (bool)std::getline(a, lineA), moreB = (bool)std::getline(b, lineB);
        if (!moreA && !moreB)
            return "";
        if (moreA && moreB && lineA == lineB)
            continue;
        return "line " + std::to_string(number) + "\n  expected: " + (moreA ? lineA : "(none)") +
               "\n  actual:   " + (moreB ? lineB : "(none)");
    }
}

// Empty when the records agree; else, per part that differs, its name and
// its first different line.
inline std::string Difference(const GameState& expected, const GameState& actual) {
    std::string out;
    if (expected.events != actual.events)
        out += "events: " + std::to_string(expected.events) + " vs " + std::to_string(actual.events) + "\n";
    for (const GameState::Part& part : expected.parts) {
        const std::string difference = FirstDifferentLine(part.text, actual.Text(part.name));
        if (!difference.empty())
            out += part.name + ": " + difference + "\n";
    }
    return out;
}

} // namespace WholeGameTest
