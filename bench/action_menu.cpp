// Preparing and arranging the action menu of a leader in hand whose menu
// has five buttons (the leader in play leaves onto one of four finished
// wonders), against laying out a bare area with five labelled children;
// "vs_bare" is the ratio of the two.
#include "BenchDealtGame.h"
#include "QORArea.h"
#include "QORBMLabel.h"
#include "VURNActionMenu.h"
#include "VURNCivilCard.h"
#include "VURNDataLoader.h"
#include "VURNPlayerImage.h"

#include <benchmark/benchmark.h>

#include <chrono>

using Brask::Ptr;

namespace {

// Menus (and bare areas) made per measured run.
constexpr int kRuns = 200;

// A dealt game for two, set to the first player's turn, with one leader already in play and
// another held in hand as the card whose menu is prepared.
struct MenuGame {
    MenuGame() : files("action-menu"), dealt({"Ada", "Brun"}) {
        VURN::GameSession& session = *dealt.session;
        session.SetPoliticsAndActionsPhase(11, false);
        session.SetRound(2);
        seat = session.GetVURNPlayer(0);
        session.SetThisPlayer(seat);
        session.SetTurnPlayer(seat);
        VURN::DataLoader* loader = VURN::DataLoader::GetInstance();
        VURN::PlayerImage& image = *seat->GetPlayerImage();
        image.leader = loader->TouchCertainCivil("PANDRO");
        // Emptied first, so that exactly the four wonders below are finished, whatever the image
        // held before.
        image.finishedWonders.clear();
        for (const char* wonder : {"GREAT_WALL", "UNITED_NATIONS", "PYRAMIDS", "COLOSSUS"})
            image.finishedWonders.push_back(loader->TouchCertainCivil(wonder));
        card = new VURN::CivilCard(Ptr<VURN::Civil>(loader->TouchCertainCivil("USKAVEL")));
        card->SetOwner(seat);
        card->SetStatus(VURN::MyCard::CSInHand);
    }
    // Declared ahead of the dealt game, so the files are set up before dealing and go away only
    // after the card and the game.
    BenchSupport::GameFiles files;
    BenchSupport::DealtGame dealt;
    VURN::Player* seat = nullptr;
    Ptr<VURN::CivilCard> card;
};

// Returns the seconds for kRuns menus, including their release, as each pointer ends its scope
// inside the loop. The button count is overwritten on each run, so the caller sees that of the
// last menu.
double MenuSeconds(MenuGame& world, size_t& buttons) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
        Ptr<VURN::ActionMenu> menu(new VURN::ActionMenu());
        menu->PrepareActionMenuForCard(world.card.get(), world.seat, 0);
        menu->ArrangeAndShow(false);
        benchmark::DoNotOptimize(menu->GetHeight());
        buttons = menu->GetButtons().size();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BareSeconds() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
        Ptr<QOR::Area> area(new QOR::Area(QOR::Area::BgNone));
        area->SetSize(1100, 900);
        for (int row = 0; row < 5; ++row) {
            Ptr<QOR::BMLabel> label(new QOR::BMLabel("#roboto", "", true));
            area->Add(label);
            // Rows lie 141 apart, the height of 135 plus a gap of 6. The last starts at 55 + 4 *
            // 141 = 619 and ends at 754, inside the area's 900.
            label->SetPosition(50, 55 + row * 141.0f);
            label->SetSize(930, 135);
            label->SetText(Brask::String("ab-replace-leader-pandro"), Brask::TEXT_MODE_RICH);
        }
        benchmark::DoNotOptimize(area->GetHeight());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ActionMenuFiveButtons(benchmark::State& state) {
    MenuGame world;
    // The baseline is taken once, outside the measured loop, so it adds nothing to the reported
    // time.
    const double bare = BareSeconds();
    double total = 0;
    int64_t runs = 0;
    size_t buttons = 0;
    for (auto _ : state) {
        total += MenuSeconds(world, buttons);
        ++runs;
    }
    // Both sides cover kRuns layouts, so that number cancels out. A total of 0.6 s over 3 passes
    // against a baseline of 0.05 s gives 0.2 / 0.05 = 4. A baseline of zero reports 0 instead of
    // dividing.
    state.counters["vs_bare"] = bare > 0 ? total / double(runs) / bare : 0;
    state.counters["buttons"] = double(buttons);
}
BENCHMARK(BM_ActionMenuFiveButtons)->Unit(benchmark::kMillisecond);

} // namespace
