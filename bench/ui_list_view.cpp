// Scrolling a list of 10,000 rows from its start to its end, one frame per
// step of 40 units: the recycling pass releases the rows that leave, takes
// spare components from the box for the rows that come and places them.
// "vs_bare" is the cost per frame as a ratio to a bare loop that positions
// as many components as the list shows, which is the least any list must
// do per frame.
#include "QORListView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kItems = 10000;
constexpr float kRow = 40.0f;
constexpr float kStep = 40.0f;

class Items : public QOR::DataAdapter {
public:
    int32_t GetCount() const override { return kItems; }
    uint64_t GetItemID(int32_t index) const override { return uint64_t(index); }
};

class Rows : public QOR::ListView {
public:
    Rows() : ListView(Config{}) {}
    int32_t GetItemType(int32_t) override { return 1; }
    Brask::Ptr<QOR::Component> CreateItemComponent(int32_t, float, float,
                                                   Brask::Ptr<QOR::Component> recycled) override {
        return recycled ? recycled : Brask::Ptr<QOR::Component>(new QOR::Area(QOR::Area::BgColor));
    }
    void DetermineDisplayedSizes(float breadth) override {
        for (DisplayedView& view : displayed) {
            view.width = breadth;
            view.height = kRow;
        }
    }
};

void BM_ListViewScrollEndToEnd(benchmark::State& state) {
    Brask::Ptr<Rows> list(new Rows());
    list->SetSize(480, 800);
    Brask::Ptr<Items> items(new Items());
    list->SetAdapterInternal(items.get());
    const float end = list->GetMaxScroll().y;
    const int frames = int(end / kStep) + 1;
    const size_t shown = list->GetCanvas()->GetChildren().size();

    // The bare loop: the same number of components moved every frame.
    std::vector<Brask::Ptr<QOR::Component>> bare;
    for (size_t i = 0; i < shown; ++i)
        bare.emplace_back(new QOR::Area(QOR::Area::BgColor));
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f)
        for (size_t i = 0; i < bare.size(); ++i) {
            bare[i]->SetPosition(0, float(f) * kStep + float(i) * kRow);
            bare[i]->SetSize(480, kRow);
        }
    const double bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        list->ScrollToStart(0, Brask::AnimEaseType(0));
        start = std::chrono::steady_clock::now();
        for (int f = 1; f <= frames; ++f) {
            list->ScrollBy(0, kStep, 0, Brask::AnimEaseType(0));
            list->UpdateComponent(16.0f);
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        benchmark::DoNotOptimize(list->GetFirstDisplayedPos());
    }
    state.counters["frames"] = frames;
    state.counters["shown"] = double(shown);
    state.counters["vs_bare"] = bareSeconds > 0 ? total / double(runs) / bareSeconds : 0;
}
BENCHMARK(BM_ListViewScrollEndToEnd)->Unit(benchmark::kMillisecond);

} // namespace
