#pragma once
// Log parity of transaction builders: with the log off a builder must add
// the same rule-changing atomic changes, in the same order, as with it on;
// only achievements, feats, their counters, statistics items and the reveal
// log may differ. The computer opponent relies on this when it plays on
// copies with the log off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"
#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

namespace VURNTest {

// The rule-changing atomics in order, in full: type, values, card, texts
// and military card. A target bracket around record-only changes alone
// changes no image, and a builder adds it with the log on only (the
// defender's feat of a lost aggression): it is left out.
inline std::vector<std::string> ParityChanges(const VURN::Transaction& t) {
    std::vector<std::string> out;
    bool bracketOpen = false;
    for (const auto& a : t.atomics) {
        if (IsRecordOnly(*a))
            continue;
        if (bracketOpen && a->type == VURN::Atomic::AResetTargetPlayer) {
            out.pop_back();
            bracketOpen = false;
            continue;
        }
        bracketOpen = a->type == VURN::Atomic::ASetTargetPlayer;
        out.push_back(AtomicText(*a) + ":" + a->text1.c_str() + ":" + a->text2.c_str() + ":" +
                      (a->military ? a->military->GetIdentifier().c_str() : "-"));
    }
    return out;
}

// The number of record-only atomics.
inline int RecordOnlyCount(const VURN::Transaction& t) {
    int n = 0;
    for (const auto& a : t.atomics)
        n += IsRecordOnly(*a) ? 1 : 0;
    return n;
}

struct ParityResult {
    Brask::Ptr<VURN::Transaction> on;
    Brask::Ptr<VURN::Transaction> off;
};

// Runs `build(transaction, log)` on the image with the log on, then off,
// and expects: the same rule changes; no log line with the log off; the
// image left as it was both times (but for the mark of a queued shortage). Returns both transactions for further
// checks (most builders also record nothing with the log off:
// RecordOnlyCount).
template <typename Build>
ParityResult ExpectLogParity(VURN::PlayerImage& image, Build build) {
    ParityResult r{Brask::Ptr<VURN::Transaction>(new VURN::Transaction()),
                   Brask::Ptr<VURN::Transaction>(new VURN::Transaction())};
    const std::string before = Describe(image);
    // The mark of a queued shortage is the one value a builder sets on the
    // image itself; each run starts from the value before.
    const bool shortageBefore = image.shortageCreated;
    build(r.on.get(), true);
    image.shortageCreated = shortageBefore;
    EXPECT_EQ(Describe(image), before) << "the builder with the log on changed the image";
    build(r.off.get(), false);
    image.shortageCreated = shortageBefore;
    EXPECT_EQ(Describe(image), before) << "the builder with the log off changed the image";
    EXPECT_EQ(ParityChanges(*r.on), ParityChanges(*r.off));
    EXPECT_TRUE(r.off->logLines.empty());
    return r;
}

} // namespace VURNTest
