// A scroll view over a tree of 400 cells flung and left to glide, overshoot
// and settle, frame by frame at 16 ms. "vs_bare" is the cost per frame as a
// ratio to a bare update of the same content tree: what the scroll physics,
// the bars and the clipping add to a frame.
#include "BraskGestureEvent.h"
#include "QORScrollView.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kCells = 400;
constexpr int kFrames = 120;

Brask::Ptr<QOR::Component> Content() {
    Brask::Ptr<QOR::Component> content(new QOR::Component());
    content->SetSize(480, float(kCells) * 30.0f);
    for (int i = 0; i < kCells; ++i) {
        Brask::Ptr<QOR::Area> cell(QOR::Area::CreateColor(uint8_t(i), 80, 120, 255));
        cell->SetSize(480, 28);
        content->Add(Brask::Ptr<QOR::Component>(cell.get()), 0, float(i) * 30.0f);
    }
    return content;
}

// A view on a clock of its own, so that the finger's speed is exact.
class FlingView : public QOR::ScrollView {
public:
    uint64_t NowMs() const override { return now; }
    uint64_t now = 0;
};

template <typename Event> void Touch(FlingView& view, float y) {
    Event e;
    e.id = 1;
    e.x = 240;
    e.y = y;
    view.ProcessGesture(&e);
}

// A swipe upwards at 2500 units per second, released.
void Fling(FlingView& view) {
    Touch<Brask::TouchStartGestureEvent>(view, 600);
    for (float y : {560.0f, 520.0f}) {
        view.now += 16;
        Touch<Brask::TouchMoveGestureEvent>(view, y);
    }
    Touch<Brask::TouchEndGestureEvent>(view, 520);
}

void BM_ScrollViewFlingAndSettle(benchmark::State& state) {
    Brask::Ptr<QOR::Component> bareContent = Content();
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f)
        bareContent->UpdateComponent(16.0f);
    const double bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Brask::Ptr<FlingView> view(new FlingView());
    view->SetSize(480, 800);
    Brask::Ptr<QOR::Component> content = Content();
    view->SetScrolledComponent(content.get());
    view->EnableScrollbar(QOR::ScrollView::Vertical, QOR::ScrollView::SideEnd, 8, Brask::String(""),
                          Brask::String(""), Brask::Insets{});
    const float end = view->GetMaxScroll().y;
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        // A glide that runs past the end and settles back.
        view->ScrollTo(0, end - 300, 0, Brask::AnimEaseType(0));
        Fling(*view);
        start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f)
            view->UpdateComponent(16.0f);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        benchmark::DoNotOptimize(view->GetScrollOffset());
    }
    state.counters["vs_bare"] = bareSeconds > 0 ? total / double(runs) / bareSeconds : 0;
}
BENCHMARK(BM_ScrollViewFlingAndSettle)->Unit(benchmark::kMillisecond);

} // namespace
