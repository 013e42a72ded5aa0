// Scrolling a list of 10,000 items one screen a frame with the finger: the
// list drops the views that left its window and asks its adapter for those
// that entered it. The baseline is a bare loop that places one view per
// item of the same windows from a plain array of item offsets, without
// making or dropping anything. "vs_bare_loop" is the ratio of the two per
// frame.
#include "BraskGestureEvent.h"
#include "QORArea.h"
#include "QORUIListAdapter.h"
#include "QORUIScrollList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kItems = 10000;
constexpr float kItemHeight = 48;
constexpr float kViewWidth = 400, kViewHeight = 600;
constexpr float kLookAhead = 300;

// Plain coloured rows, views offered back are reused.
class RowAdapter : public QOR::UIListAdapter {
public:
    RowAdapter() { ready = true; }
    int GetCount() override { return kItems; }
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool) override {
        if (position < 0 || position >= kItems)
            return nullptr;
        Brask::Ptr<QOR::Area> row(view ? static_cast<QOR::Area*>(view) : new QOR::Area(QOR::Area::BgColor));
        row->SetSize(parent ? parent->GetWidth() : kViewWidth, kItemHeight);
        const uint8_t grey = position % 2 ? 10 : 40;
        row->SetBgColor(grey, grey, grey, 255);
        return Brask::Ptr<QOR::Component>(row.get());
    }
};

struct ListUnderFinger {
    ListUnderFinger() : list(new QOR::UIScrollList(QOR::UIScrollList::LIST_PLAIN, true, false)) {
        list->SetSize(kViewWidth, kViewHeight);
        list->SetAdapter(new RowAdapter());
        Touch<Brask::TouchStartGestureEvent>(y);
    }
    ~ListUnderFinger() { Touch<Brask::TouchEndGestureEvent>(y); }
    template <typename Event> void Touch(float at) {
        Event event;
        event.id = 1;
        event.x = 200;
        event.y = at;
        list->ProcessGesture(&event);
    }
    // One screen up; back to the top at the end of the list.
    void Frame() {
        const float bottom = -(float(kItems) * kItemHeight - kViewHeight);
        const float step = list->GetCanvas()->GetY() - kViewHeight < bottom ? -list->GetCanvas()->GetY() : -kViewHeight;
        y += step;
        Touch<Brask::TouchMoveGestureEvent>(y);
    }
    Brask::Ptr<QOR::UIScrollList> list;
    float y = 1e6f;
};

double ListSeconds(ListUnderFinger& finger, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f)
        finger.Frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The same windows walked over a plain array, one preallocated view placed
// per item inside.
double BareSeconds(int frames, size_t* placed) {
    std::vector<float> starts(kItems);
    for (int i = 0; i < kItems; ++i)
        starts[size_t(i)] = float(i) * kItemHeight;
    std::vector<Brask::Ptr<QOR::Area>> pool;
    for (int i = 0; i < 64; ++i) {
        pool.emplace_back(new QOR::Area(QOR::Area::BgColor));
        pool.back()->SetSize(kViewWidth, kItemHeight);
    }
    const float bottom = float(kItems) * kItemHeight - kViewHeight;
    float offset = 0;
    size_t count = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        offset = offset + kViewHeight > bottom ? 0 : offset + kViewHeight;
        const float from = std::max(offset - kLookAhead, 0.0f), to = offset + kViewHeight + kLookAhead;
        size_t slot = 0;
        for (int i = int(from / kItemHeight); i < kItems && starts[size_t(i)] < to; ++i, ++slot)
            pool[slot % pool.size()]->SetPosition(0, starts[size_t(i)] - offset);
        count += slot;
        benchmark::ClobberMemory();
    }
    *placed = count / size_t(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_ScrollListScreenPerFrame(benchmark::State& state) {
    ListUnderFinger finger;
    size_t placed = 0;
    ListSeconds(finger, 50); // warm up
    const double bare = BareSeconds(2000, &placed);
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        total += ListSeconds(finger, 1);
        ++frames;
    }
    state.counters["vs_bare_loop"] = bare > 0 ? total / double(frames) / bare : 0;
    state.counters["views_held"] = double(finger.list->GetViews().size());
    state.counters["items_per_window"] = double(placed);
}
BENCHMARK(BM_ScrollListScreenPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
