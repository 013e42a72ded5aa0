#pragma once
// Checks shared by the transaction tests: what a transaction records
// (statistics items, log lines, atomic changes of a type) and that carrying
// it out on the seat and undoing it leaves every image and the statistics
// log exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VURNGameStats.h"
#include "VURNRulesTestTransactions.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

namespace VURNTest {

inline bool HasLine(const VURN::Transaction& t, const std::string& text) {
    return std::any_of(t.logLines.begin(), t.logLines.end(),
                       [&](const Brask::String& line) { return std::string(line.c_str()).find(text) != std::string::npos; });
}

inline std::vector<const VURN::Atomic*> AtomicsOf(const VURN::Transaction& t, VURN::Atomic::AtomicType type) {
    std::vector<const VURN::Atomic*> out;
    for (const auto& a : t.atomics)
        if (a->type == type)
            out.push_back(a.get());
    return out;
}

// The sum of the first numbers of the atomics of a type (culture, science...).
inline int SumOf(const VURN::Transaction& t, VURN::Atomic::AtomicType type) {
    int sum = 0;
    for (const VURN::Atomic* a : AtomicsOf(t, type))
        sum += a->value1;
    return sum;
}

inline std::string AllImages(const RulesWorld& world) {
    std::string out;
    for (size_t i = 0; i < world.players.size(); ++i)
        out += Describe(world.Image((int)i)) + "\n";
    return out;
}

// Carries the transaction out on the seat, undoes it and expects every
// image and the statistics log back as they were. Returns the images as
// they were after carrying out, for checks of the forward run.
inline std::string ExpectUndoRestores(RulesWorld& world, int seat, VURN::Transaction* t) {
    const std::string images = AllImages(world);
    const std::string stats = world.session->GetStats()->GetAsStr().c_str();
    t->irreversible = false;
    world.Seat(seat)->PerformTransaction(t);
    const std::string after = AllImages(world);
    world.Seat(seat)->UndoLastTransaction();
    EXPECT_EQ(AllImages(world), images);
    EXPECT_EQ(std::string(world.session->GetStats()->GetAsStr().c_str()), stats);
    return after;
}

} // namespace VURNTest
