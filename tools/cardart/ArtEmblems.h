#pragma once
// The emblems and the face kit of the card art: one emblem per technology
// type and card kind, digits, value pictures and tokens, each drawn from a
// few shapes so the whole set shares one style.
#include "ArtCanvas.h"

namespace CardArt {

enum class Emblem {
    Farm, Mine, Lab, Temple, Library, Theater, Arena,
    Infantry, Cavalry, Artillery, AirForce,
    Colonization, CivilTech, MilitaryTech, Construction,
    Wonder, Leader, Government, Action,
    Event, Colony, Tactic, Aggression, War, Pact, Bonus, Plain,
};

// The emblem centred on (cx, cy), `size` pixels across.
void DrawEmblem(Canvas& canvas, Emblem emblem, float cx, float cy, float size, const Colour& ink,
                const Colour& accent);

// A digit (0 to 9; 10 draws a minus bar) as strokes in the box
// [x, x + w) x [y, y + h), with an outline of `outline` pixels.
void DrawDigit(Canvas& canvas, int digit, float x, float y, float w, float h, float stroke, const Colour& fill,
               const Colour& outline);

// A smiling (mood 1), plain (0), discontented (-1) or angry (-2) face.
void DrawFace(Canvas& canvas, float cx, float cy, float r, int mood, const Colour& skin);

} // namespace CardArt
