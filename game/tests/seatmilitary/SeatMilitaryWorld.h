#pragma once
// Two seats built as the game builds them, on the seat tests' headless
// world, with helpers to deal military cards into hands, stack decks and
// piles, and read the game log and the statistics lines.
#include "SeatWorld.h"

#include "BraskAnimTimeline.h"
#include "QORLogArea.h"
#include "VURNGameStats.h"
#include "VURNHandManager.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace SeatMilitaryTest {

using Brask::Ptr;
using Ids = std::vector<std::string>;

class SeatMilitaryWorld : public SeatTest::SeatWorld {
public:
    explicit SeatMilitaryWorld(int version = 300) : SeatWorld(Options(version)) {
        AddSeat(0);
        AddSeat(1);
        SetAge(1);
    }

    static TableauTest::Options Options(int version) {
        TableauTest::Options options;
        options.version = version;
        return options;
    }

    VURN::Player& A() { return *seats[0]; }
    VURN::Player& B() { return *seats[1]; }
    VURN::HandManager& Hand(VURN::Player& seat) { return *seat.GetHandManager(); }

    // The session's age with that age's deck current.
    void SetAge(int age) {
        session->SetCurrentAge(age);
        scene->SetActMilitaryDeck(Ptr<VURN::Deck>(scene->GetMilitaryDeck(age)));
    }

    // Cards of those identifiers into the seat's military hand, board and rules.
    std::vector<Ptr<VURN::MilitaryCard>> Deal(VURN::Player& seat, const Ids& ids) {
        std::vector<Ptr<VURN::MilitaryCard>> cards;
        for (const std::string& id : ids) {
            Ptr<VURN::MilitaryCard> card = MilCard(id.c_str());
            Hand(seat).AddMilitaryCard(card.get());
            seat.GetPlayerImage()->AddMilToHand(card->GetMilitary(), -1);
            cards.push_back(card);
        }
        return cards;
    }

    // Cards onto a deck or pile, the last on top.
    std::vector<Ptr<VURN::MilitaryCard>> Stack(QOR::CardDeck* deck, const Ids& ids) {
        std::vector<Ptr<VURN::MilitaryCard>> cards;
        for (const std::string& id : ids) {
            cards.push_back(MilCard(id.c_str()));
            deck->AddCardToDeck(cards.back().get(), false);
        }
        return cards;
    }

    // The identifiers of the seat's military hand on the board and in the rules.
    Ids BoardHand(VURN::Player& seat) {
        Ids ids;
        for (int i = 0; i < Hand(seat).GetMilitaryCardsCount(); ++i)
            ids.push_back(Hand(seat).GetMilitaryCardOnIndex(i)->GetMilitary()->GetIdentifier().c_str());
        return ids;
    }
    Ids RulesHand(VURN::Player& seat) {
        Ids ids;
        for (const auto& entry : seat.GetPlayerImage()->militaryHand)
            ids.push_back(entry.military->GetIdentifier().c_str());
        return ids;
    }

    static Ids IdsOf(const std::vector<Ptr<VURN::MilitaryCard>>& cards) {
        Ids ids;
        for (const auto& card : cards)
            ids.push_back(card->GetMilitary()->GetIdentifier().c_str());
        return ids;
    }

    // The texts of the game log's entries.
    Ids Log() {
        Ids texts;
        for (const auto& entry : scene->GetLogArea()->GetLog()->entries)
            texts.push_back(entry->text.c_str());
        return texts;
    }

    // How many log entries read exactly the text.
    long Logged(const char* text) {
        const Ids texts = Log();
        return std::count(texts.begin(), texts.end(), std::string(text));
    }

    // The arguments of every statistics line of the code, in order ("5", "2 17").
    Ids Stats(const char* code) {
        Ids lines;
        for (const auto& item : session->GetStats()->GetItems()) {
            std::istringstream words(item->GetText().c_str());
            std::string word, args;
            for (int i = 0; i < 4; ++i)
                words >> word;
            words >> word;
            if (word != code)
                continue;
            std::getline(words, args);
            lines.push_back(args.empty() ? args : args.substr(1));
        }
        return lines;
    }

    int Failures() { return session->GetConsistencyFailureCount(); }
};

// The start delay of each running animation of a component.
inline std::vector<float> Delays(QOR::Component& c) {
    std::vector<float> delays;
    if (Brask::AnimTimeline* timeline = c.GetAnimTimeline())
        for (Brask::AnimInstance* instance : *timeline)
            delays.push_back(instance->getDelay());
    return delays;
}

} // namespace SeatMilitaryTest
