// Every text a screen shows, measured on the drawn frame: it lies inside
// its own label and inside the screen's frame (the window or panel that
// holds it), and its letters stand out from what is behind them with a
// contrast of at least 4.5 : 1, as the web's accessibility rules count it
// (the pixel of the text's box farthest in luminance from the box's
// median, which is the ground, against that median).
#pragma once

#include "QORBMLabel.h"
#include "QORComponent.h"
#include "ScenePixels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace TextLegibility {

constexpr double kLeastContrast = 4.5;
// Letters may touch the label's edge by this much (world units) before
// they count as outside it: the font's side bearings.
constexpr float kSlack = 4;

struct Box {
    float x0, y0, x1, y1;
};

inline Box WorldBox(QOR::Component& c, float x0, float y0, float x1, float y1) {
    const CIwFVec2 a = c.GetWorldPosCenter2(CIwFVec2(x0, y0));
    const CIwFVec2 b = c.GetWorldPosCenter2(CIwFVec2(x1, y1));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline Box WorldBox(QOR::Component& c) { return WorldBox(c, 0, 0, c.GetWidth(), c.GetHeight()); }

inline bool Inside(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 - kSlack && inner.y0 >= outer.y0 - kSlack && inner.x1 <= outer.x1 + kSlack &&
           inner.y1 <= outer.y1 + kSlack;
}

// The box the label's text takes, in the label's units, by its alignment.
inline Box TextBoxInLabel(QOR::BMLabel& label) {
    const float w = label.GetWidth(), h = label.GetHeight();
    const float tw = label.GetTextWidth(), th = label.GetTextHeight();
    float x = 0, y = 0;
    switch (label.GetHAlign()) {
    case Brask::TextStyle::H_CENTER: x = (w - tw) / 2; break;
    case Brask::TextStyle::H_RIGHT: x = w - tw; break;
    default: break;
    }
    switch (label.GetVAlign()) {
    case Brask::TextStyle::V_MIDDLE: y = (h - th) / 2; break;
    case Brask::TextStyle::V_BOTTOM: y = h - th; break;
    default: break;
    }
    return {x, y, x + tw, y + th};
}

inline double Luminance(const ScenePixels::Pixel& p) {
    auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

// The contrast of the box's letters against its ground; 0 for a box off the frame.
inline double Contrast(const Box& box) {
    std::vector<double> lum;
    for (float y = std::max(box.y0, 0.0f); y < std::min(box.y1, 1536.0f); y += ScenePixels::kUnitsPerPixel)
        for (float x = std::max(box.x0, 0.0f); x < std::min(box.x1, 2048.0f); x += ScenePixels::kUnitsPerPixel)
            lum.push_back(Luminance(ScenePixels::At(x, y)));
    if (lum.empty())
        return 0;
    std::vector<double> sorted = lum;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double ground = sorted[sorted.size() / 2];
    double ink = ground;
    for (double l : lum)
        if (std::abs(l - ground) > std::abs(ink - ground))
            ink = l;
    return (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05);
}

// Shown: on the canvas, visible with every ancestor, not faded out, and
// not cut away whole by a clipping ancestor (a scrolled list's rows out of
// view).
inline bool Shown(QOR::Component& c, const Box& box) {
    // A text wholly off the canvas (a page scrolled aside) is not seen.
    if (box.x1 <= 0 || box.x0 >= 2048 || box.y1 <= 0 || box.y0 >= 1536)
        return false;
    for (QOR::Component* up = &c; up; up = up->GetParent()) {
        if (!up->IsVisible() || up->GetColor().a < 40)
            return false;
        if (up != &c && up->clipEnabled) {
            const Box clip = WorldBox(*up, up->clipRect.x, up->clipRect.y, up->clipRect.x + up->clipRect.width,
                                      up->clipRect.y + up->clipRect.height);
            if (box.x1 <= clip.x0 || box.x0 >= clip.x1 || box.y1 <= clip.y0 || box.y0 >= clip.y1)
                return false;
        }
    }
    return true;
}

// The ink colours a rich text names (color='rrggbb' or 'rrggbbaa', and
// c='…'), leaving out transparent ones.
inline std::vector<ScenePixels::Pixel> MarkupInks(const std::string& text) {
    std::vector<ScenePixels::Pixel> inks;
    for (const char* name : {"color='", "c='"}) {
        const size_t length = std::string(name).size();
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            if (at > 0 && text[at - 1] != ' ')
                continue;
            const size_t end = text.find('\'', at + length);
            const std::string value = text.substr(at + length, end == std::string::npos ? 0 : end - at - length);
            if ((value.size() != 6 && value.size() != 8) ||
                value.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                continue;
            if (value.size() == 8 && value.substr(6) == "00")
                continue;
            const ScenePixels::Pixel ink = {std::stoi(value.substr(0, 2), nullptr, 16),
                                            std::stoi(value.substr(2, 2), nullptr, 16),
                                            std::stoi(value.substr(4, 2), nullptr, 16)};
            if (std::find(inks.begin(), inks.end(), ink) == inks.end())
                inks.push_back(ink);
        }
    }
    return inks;
}

// The lowest contrast against the box's ground of the markup's inks that
// the frame shows in the box: for each ink the box's pixel nearest to it
// (the core of a letter written in it; a font's glyphs may shade the ink
// a little), when one is near enough; 0 with none drawn. A text of
// several inks is as legible as its faintest one: a name in its player's
// colour among dark words.
inline double FaintestInkContrast(const Box& box, const std::vector<ScenePixels::Pixel>& inks,
                                  std::string* faintest = nullptr) {
    constexpr int kNear = 60; // summed over the three channels
    std::vector<ScenePixels::Pixel> pixels;
    for (float y = std::max(box.y0, 0.0f); y < std::min(box.y1, 1536.0f); y += ScenePixels::kUnitsPerPixel)
        for (float x = std::max(box.x0, 0.0f); x < std::min(box.x1, 2048.0f); x += ScenePixels::kUnitsPerPixel)
            pixels.push_back(ScenePixels::At(x, y));
    if (pixels.empty())
        return 0;
    std::vector<double> lum;
    for (const auto& p : pixels)
        lum.push_back(Luminance(p));
    std::nth_element(lum.begin(), lum.begin() + long(lum.size() / 2), lum.end());
    const double ground = lum[lum.size() / 2];
    double lowest = 0;
    for (const auto& ink : inks) {
        int nearest = kNear + 1;
        ScenePixels::Pixel core{};
        for (const auto& p : pixels) {
            const int d = std::abs(p[0] - ink[0]) + std::abs(p[1] - ink[1]) + std::abs(p[2] - ink[2]);
            if (d < nearest) {
                nearest = d;
                core = p;
            }
        }
        if (nearest > kNear)
            continue;
        const double l = Luminance(core);
        const double contrast = (std::max(l, ground) + 0.05) / (std::min(l, ground) + 0.05);
        if (lowest == 0 || contrast < lowest) {
            lowest = contrast;
            if (faintest) {
                std::ostringstream hex;
                hex << std::hex << ink[0] * 65536 + ink[1] * 256 + ink[2];
                *faintest = hex.str();
            }
        }
    }
    return lowest;
}

inline bool HasWords(const char* text) {
    for (const char* p = text; p && *p; ++p)
        if (!std::isspace((unsigned char)*p))
            return true;
    return false;
}

// Calls `each` with every shown label with words under `root` (children
// first), its own box and its text's box in world units.
inline void ForEachShownText(QOR::Component& root, const std::function<bool(QOR::BMLabel&)>& skip,
                             const std::function<void(QOR::BMLabel&, const Box&, const Box&)>& each) {
    std::function<void(QOR::Component&)> visit = [&](QOR::Component& c) {
        if (!c.IsVisible())
            return;
        for (const auto& child : c.GetChildren())
            if (child)
                visit(*child);
        auto* label = dynamic_cast<QOR::BMLabel*>(&c);
        if (!label || !HasWords(label->GetText()) || (skip && skip(*label)))
            return;
        const Box own = WorldBox(*label);
        if (!Shown(*label, own))
            return;
        const Box text = TextBoxInLabel(*label);
        each(*label, own, WorldBox(*label, text.x0, text.y0, text.x1, text.y1));
    };
    visit(root);
}

// The texts under `root` that run out of their labels or out of `frame`
// (world units), one line per fault: the layout alone, nothing drawn.
inline std::vector<std::string> Misplaced(QOR::Component& root, const Box& frame,
                                          const std::function<bool(QOR::BMLabel&)>& skip = nullptr) {
    std::vector<std::string> faults;
    ForEachShownText(root, skip, [&](QOR::BMLabel& label, const Box& own, const Box& drawn) {
        const std::string what = "\"" + std::string(label.GetText()) + "\" ";
        if (!Inside(drawn, own))
            faults.push_back(what + "runs out of its label");
        if (!Inside(drawn, frame))
            faults.push_back(what + "lies outside the frame");
    });
    return faults;
}

// What is wrong with the texts under `root` on the frame drawn last: one
// line per fault, naming the text. `frame` is the box every text must lie
// in (world units); `skip` leaves out labels a screen draws on purpose
// another way (a number over a picture that is its own ground).
inline std::vector<std::string> Faults(QOR::Component& root, const Box& frame,
                                       const std::function<bool(QOR::BMLabel&)>& skip = nullptr) {
    std::vector<std::string> faults = Misplaced(root, frame, skip);
    ForEachShownText(root, skip, [&](QOR::BMLabel& label, const Box&, const Box& drawn) {
        const std::string what = "\"" + std::string(label.GetText()) + "\" ";
        const double contrast = Contrast(drawn);
        if (contrast < kLeastContrast) {
            std::ostringstream line;
            line << what << "has a contrast of " << contrast << " : 1";
            faults.push_back(line.str());
        }
        // The label's own ink too: a text's box may take in a dark rim
        // under light letters, which the farthest pixel would count as ink.
        std::vector<ScenePixels::Pixel> inks = MarkupInks(label.GetText());
        const CIwColour tint = label.GetTextColor();
        if (std::find(inks.begin(), inks.end(), ScenePixels::Pixel{tint.r, tint.g, tint.b}) == inks.end())
            inks.push_back({tint.r, tint.g, tint.b});
        std::string faintest;
        const double ink = FaintestInkContrast(drawn, inks, &faintest);
        if (ink > 0 && ink < kLeastContrast) {
            std::ostringstream line;
            line << what << "writes its ink " << faintest << " at a contrast of " << ink << " : 1";
            faults.push_back(line.str());
        }
    });
    return faults;
}

// Pairs of shown texts under `root` whose letters cover each other (axis
// labels written over one another), one line per pair.
inline std::vector<std::string> Collisions(QOR::Component& root) {
    struct Placed {
        std::string text;
        Box box;
    };
    std::vector<Placed> placed;
    ForEachShownText(root, nullptr, [&](QOR::BMLabel& label, const Box&, const Box& drawn) {
        placed.push_back({label.GetText(), drawn});
    });
    std::vector<std::string> faults;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Box& a = placed[i].box;
            const Box& b = placed[j].box;
            if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kSlack &&
                std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kSlack)
                faults.push_back("\"" + placed[i].text + "\" and \"" + placed[j].text + "\" are written over each other");
        }
    return faults;
}

} // namespace TextLegibility
