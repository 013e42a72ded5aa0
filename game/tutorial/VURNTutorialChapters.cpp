// Runs the code of the current step: each chapter's steps live in their own
// file (VURNTutorialChapter1.cpp to VURNTutorialChapter10.cpp) and enter
// their step function in the table below. A chapter without an entry has
// no written steps yet, and its steps queue nothing.
#include "VURNTutorial.h"

#include <array>

namespace VURN {

namespace {
using ChapterSteps = void (*)(Tutorial&, Tutorial::TutPhase);
constexpr std::array<ChapterSteps, Tutorial::kChapters + 1> kChapterSteps = {};
} // namespace

void Tutorial::PerformStep() {
    const int chapter = ChapterOfStep(phase);
    if (chapter < 1 || chapter > kChapters)
        return;
    if (ChapterSteps steps = kChapterSteps[(size_t)chapter])
        steps(*this, phase);
}

} // namespace VURN
