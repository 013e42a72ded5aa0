/*
 * Builds a slide bar and one number label per round, and keeps the label colours in step with the
 * bar's value. The chosen round is stored only in the bar, so GetCurrentValue reads it there and
 * ColourLabels derives every colour from it. The bar reports slides to ProcessGesture, which
 * recolours; positions come only from SetSize.
 */
#include "VURNRoundsSlider.h"

#include "QORUISlideBar.h"
#include "QORUITextArea.h"

namespace VURN {

const char* const RoundsSlider::CLASS_NAME = "RoundsSlider";

namespace {

const char* const kGlider = "common/slidingPoint.png";
const CIwColour kCurrent(0, 0, 0, 255);
const CIwColour kHighlighted(255, 255, 255, 255);
const CIwColour kOther(140, 124, 105, 255);

} // namespace

RoundsSlider::RoundsSlider(int rounds, int highlighted) : rounds(rounds), highlighted(highlighted) {
    // The components come first, because ColourLabels reads the value from the bar created here.
    CreateComponents();
    ColourLabels();
}

RoundsSlider::~RoundsSlider() = default;

bool RoundsSlider::Is(const char* className) const {
    // Compares addresses, not text, so pass the CLASS_NAME constant itself.
    return className == CLASS_NAME || QOR::UIComponent::Is(className);
}

void RoundsSlider::CreateComponents() {
    const int start = highlighted < 2 ? 1 : highlighted;
    slideBar = new QOR::UISlideBar(kGlider, rounds, 1, start, true, 1);
    slideBar->SetBarBground("common/progressBar/bg.png", true, QOR::Area::Bg9Patch);
    slideBar->SetBarCover("common/progressBar/normal_bar.png", QOR::Area::Bg3Patch);
    Add(slideBar);
    slideBar->RegisterListener(QOR::UISlideEvent::CLASS_NAME, this);
    for (int i = 1; i <= rounds; ++i) {
        Brask::Ptr<QOR::UITextArea> label(
            new QOR::UITextArea(Brask::String::Format("%d", i).c_str(), QOR::UITextArea::FIT_NONE, ""));
        label->SetTextColor(kOther);
        Add(label);
        labels.push_back(label);
    }
}

int RoundsSlider::GetCurrentValue() const { return slideBar->GetValue(); }

void RoundsSlider::ColourLabels() {
    const int current = GetCurrentValue();
    for (size_t k = 0; k < labels.size(); ++k) {
        const int round = int(k) + 1;
        // The current round is tested first, so a highlighted round under the glider is black, not
        // white.
        labels[k]->SetTextColor(round == current ? kCurrent : round == highlighted && highlighted >= 1 ? kHighlighted
                                                                                                         : kOther);
    }
}

void RoundsSlider::SetSize(float width, float height) {
    QOR::UIComponent::SetSize(width, height);
    slideBar->SetSize(width, barThickness + 10);
    slideBar->SetBarThickness(barThickness);
    slideBar->SetGliderImg(kGlider, barThickness, barThickness, true);
    slideBar->SetGliderScale(1.1f, 1.0f);
    const int n = (int)labels.size();
    if (n < 1)
        return;
    for (int k = 0; k < n; ++k) {
        QOR::UITextArea& label = *labels[k];
        if (QOR::BMLabel* text = label.GetTextLabel()) {
            text->SetFontSize2Scale(30);
            text->SetHAlign(Brask::TextStyle::H_CENTER);
        }
        // With a centred pivot the x below is the middle of the number: width 1000 and five rounds
        // give 60, 280, 500, 720 and 940.
        label.SetPivot(0.5f, 0.5f);
        // One round has no spacing: its number stands in the middle.
        const float x = n == 1 ? width * 0.5f : 60 + float(k) * (width - 120) / float(n - 1);
        label.SetPosition(x, barThickness + 30);
        label.SetSize(50, 80);
    }
}

bool RoundsSlider::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !event->Is(QOR::UISlideEvent::CLASS_NAME))
        return false;
    // The cast gives both pointers the same base type, so the comparison is by the bar's
    // GestureAccepter part.
    if (sender != static_cast<Brask::GestureAccepter*>(slideBar.get()))
        return false;
    ColourLabels();
    return true;
}

} // namespace VURN
