// The graph window opened from the series of a whole four-seat game
// between computer opponents: every graph draws only finite coordinates.
#include "WholeGameWorld.h"

#include "VURNGameSession.h"
#include "VURNGraphStatsArea.h"
#include "nanovg_backend.h"

#include <cmath>

namespace {

using WholeGameTest::Account;
using VURN::HeadlessMatch;

// A finite text position and finite path numbers in every recorded call.
std::string FirstNonFinite(const std::vector<NVGrecordedCall>& calls) {
    // Stops at the first bad call, so the report names its index in the frame. An empty list never
    // enters the loop, so the caller checks separately that something was drawn.
    for (size_t i = 0; i < calls.size(); ++i) {
        const NVGrecordedCall& call = calls[i];
        bool finite = std::isfinite(call.x) && std::isfinite(call.y) && std::isfinite(call.fontSize);
        for (const NVGpathCommand& command : call.path)
            for (float value : command.args)
                finite = finite && std::isfinite(value);
        for (float value : call.scissor)
            finite = finite && std::isfinite(value);
        if (!finite)
            return "call " + std::to_string(i) + " (" + call.text + ")";
    }
    return "";
}

class GraphWindowAfterGame : public WholeGameTest::WholeGameWorld {};

TEST_F(GraphWindowAfterGame, EveryGraphDrawsFiniteCoordinates) {
    HeadlessMatch::Options options;
    options.players = 4;
    options.seed = 103;
    int drawnCanvases = 0;
    std::vector<std::string> faults;
    // The ASSERT macros return only from this lambda, which must therefore return void; the match
    // plays on and the checks after Play still run.
    options.onFinished = [&](VURN::GameSession& session) {
        Brask::Ptr<VURN::GraphStats> stats(session.GetGraphStats());
        ASSERT_TRUE(stats);
        Brask::Ptr<VURN::GraphStatsArea> window(new VURN::GraphStatsArea(stats));
        ASSERT_TRUE(window->Open(nullptr));
        ASSERT_EQ(window->GetPlayerBoxes().size(), 4u);
        // Every graph type checked, then drawn once.
        for (const auto& box : window->GetGraphTypeBoxes())
            box->SetChecked(true);
        // Lays out the six checked graphs before the loop below relies on each canvas being
        // visible.
        window->DrawGraphs();
        for (const auto& canvas : window->GetCanvases()) {
            ASSERT_TRUE(canvas->IsVisible());
            canvas->DrawContent(QOR::Component::DrawParams{});
            const auto& calls = nvgLastFrameCalls(canvas->GetContext());
            EXPECT_FALSE(calls.empty());
            // Faults are collected rather than asserted, so a bad graph does not keep the later
            // ones from being drawn. Each canvas adds at most one entry, its class name and first
            // bad call.
            if (std::string fault = FirstNonFinite(calls); !fault.empty())
                faults.push_back(std::string(canvas->GetQORClassName()) + " " + fault);
            ++drawnCanvases;
        }
        window->SetActive(false, nullptr);
    };
    const HeadlessMatch::Result result = HeadlessMatch(options).Play();
    ASSERT_EQ(result.outcome, HeadlessMatch::Outcome::Finished) << Account(result);
    // Proves that the callback ran and reached the end of its loop; without it, a match that never
    // called back would pass with no faults.
    EXPECT_EQ(drawnCanvases, 6);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty vector.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

} // namespace
