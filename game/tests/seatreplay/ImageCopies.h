#pragma once
// The rules side of a game on its own: copies of the seats' images that
// the image executor changes through a world of their own, copies of
// transactions as they were built (before any run wrote its memos), and
// the first field in which two images differ.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "VURNAtomicWorld.h"
#include "VURNImageAtomicExecutor.h"
#include "VURNPlayerImage.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

namespace SeatReplayTest {

using Brask::Ptr;

// The images of every seat, found by player id (ids are the seat indices).
// Nothing lies outside the images here: no board, no decks, no log.
class CopyWorld : public VURN::AtomicWorld {
public:
    VURN::PlayerImage* GetImageOfPlayer(int32_t id) override {
        return id >= 0 && id < (int)images.size() ? images[(size_t)id].get() : nullptr;
    }
    int GetImageCount() override { return (int)images.size(); }
    VURN::PlayerImage* GetImageAt(int index) override { return GetImageOfPlayer(index); }
    void CarryOutOutside(VURN::Atomic&, VURN::PlayerImage&, bool, bool) override {}
    // A seat refreshes its shown values (a ratings recount) when changes
    // aimed at it end; the copy recounts the same way.
    void TargetFinished(VURN::PlayerImage& image) override { image.RecountStats(false, false); }

    // The transaction forwards or backwards on the acting copy, with the
    // recount the acting seat makes after every step.
    void Run(VURN::Transaction& transaction, int acting, bool forward) {
        VURN::PlayerImage& image = *images[(size_t)acting];
        VURN::ImageAtomicExecutor(this).Perform(transaction, image, forward, false);
        image.RecountStats(false, false);
    }

    std::vector<Ptr<VURN::PlayerImage>> images;
};

// The transaction as built: every argument of every change, none of the
// values a run records.
inline Ptr<VURN::Transaction> CopyAsBuilt(const VURN::Transaction& source) {
    Ptr<VURN::Transaction> copy(new VURN::Transaction());
    for (const Ptr<VURN::Atomic>& a : source.atomics) {
        Ptr<VURN::Atomic> b(new VURN::Atomic(a->type));
        b->value1 = a->value1;
        b->value2 = a->value2;
        b->text1 = a->text1;
        b->text2 = a->text2;
        b->civil = a->civil;
        b->military = a->military;
        b->statsItem = a->statsItem;
        copy->atomics.push_back(b);
    }
    copy->irreversible = source.irreversible;
    copy->continuesPrevious = source.continuesPrevious;
    copy->playedCardSlot = source.playedCardSlot;
    return copy;
}

// Empty when the two descriptions agree; else the first differing field:
// the seat and section it lies in, the word's place and both words.
inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB, seat;
    while (true) {
        const bool moreA = (bool)std::getline(a, lineA), moreB = (bool)std::getline(b, lineB);
        if (!moreA && !moreB)
            return "";
        if (moreA && moreB && lineA == lineB) {
            if (lineA.rfind("seat", 0) == 0 && lineA.find(':') == std::string::npos)
                seat = lineA + " ";
            continue;
        }
        std::istringstream wordsA(moreA ? lineA : ""), wordsB(moreB ? lineB : "");
        std::string wordA, wordB, section;
        // Fields are counted from the last label ("actions:", "banks:", "gov:"...).
        int offset = 0;
        while (true) {
            const bool gotA = (bool)(wordsA >> wordA), gotB = (bool)(wordsB >> wordB);
            if (!gotA)
                wordA = "(none)";
            if (!gotB)
                wordB = "(none)";
            const size_t colon = wordA.find(':');
            if (colon != std::string::npos) {
                section = wordA.substr(0, colon);
                offset = 0;
            } else {
                ++offset;
            }
            if (wordA != wordB || (!gotA && !gotB)) {
                std::ostringstream out;
                out << seat << "section '" << section << "' word " << offset << ": expected '" << wordA
                    << "', got '" << wordB << "'\n  expected line: " << (moreA ? lineA : "(none)")
                    << "\n  actual line:   " << (moreB ? lineB : "(none)");
                return out.str();
            }
        }
    }
}

// Every image of the list, seat by seat.
inline std::string DescribeAll(const std::vector<VURN::PlayerImage*>& images) {
    std::string out;
    for (size_t i = 0; i < images.size(); ++i)
        out += "seat" + std::to_string(i) + "\n" + VURNTest::Describe(*images[i]) + "\n";
    return out;
}

} // namespace SeatReplayTest
