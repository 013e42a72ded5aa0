#pragma once
// What the answers to decisions share: the card-name prefix of event lines,
// what the answering seat knew of the event, and card names and ids that
// tolerate a missing card.
#include "BraskString.h"
#include "VURNPlayerImage.h"
#include "VURNRulesRecord.h"
#include "VURNTransaction.h"

namespace VURN::Answers {

// The event card's name and ": " when events are resolved before the
// player's turn; empty otherwise.
Brask::String Prefix(const UnresolvedAction& action);
int Knowledge(const Player* seat, const UnresolvedAction& action);
Brask::String Accusative(const Civil* card);
Brask::String Name(const Civil* card);
int StatId(const Civil* card);
int StatId(const Military* card);

// The payer and the receiver of INTERNATIONAL_NEGOTIATIONS: the payer is
// the first seat of the weak-to-strong order that counts KALVIRANDUS, the
// receiver the last seat of the order without him; null without a session.
void NegotiationSides(Player*& payer, Player*& receiver);

// The lines and records of one answer: lines start with the prefix, and
// both are kept only with the log on; records concern the answering seat.
struct AnswerLog {
    Transaction* transaction;
    const PlayerImage& image;
    Brask::String prefix;
    bool log;

    void Line(const Brask::String& text) const {
        if (log)
            transaction->LogMsg(prefix + text);
    }
    template <typename... Args> void Stat(const char* code, Args... args) const {
        if (log)
            Rules::RecordStatFor(transaction, image.GetPlayer(), code, args...);
    }
};

} // namespace VURN::Answers
