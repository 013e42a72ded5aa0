#pragma once
// Geometry of the drawing back ends: recorded paths flattened into
// contours, and triangle meshes for fills, strokes and their anti-aliased
// edges. A mesh vertex carries its coverage in `u` (1 inside, 0 at the
// outer edge of the fringe); glyph quads carry atlas coordinates instead.
#include "nanovg_backend.h"

#include <cstdint>
#include <vector>

namespace nvgtess {

struct Point {
    float x, y;
};

// Consecutive points without repeats; a closed contour does not repeat its
// first point at the end.
struct Contour {
    std::vector<Point> points;
    bool closed = false;
};

struct Vertex {
    float x, y, u, v;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

// Curves (the rounded corners) are cut into segments deviating from the
// curve by at most `tolerance` pixels.
std::vector<Contour> Flatten(const std::vector<NVGpathCommand>& path, float tolerance);

// Twice the signed area (positive when counter-clockwise in a y-up frame).
float SignedArea2(const std::vector<Point>& points);
// A closed contour that turns one way only, once round.
bool IsConvex(const std::vector<Point>& points);

// A convex polygon: its interior at full coverage `inset` pixels inside
// the outline, then a fringe ring `fringe` pixels wide falling to zero
// coverage (none when `fringe` is 0).
void AddConvex(Mesh& mesh, const std::vector<Point>& polygon, float inset, float fringe);
// The fan of triangles from a contour's first point (full coverage), for
// counting windings in the stencil.
void AddFan(Mesh& mesh, const std::vector<Point>& polygon);
// The fringe ring alone, from `inset` inside the outline to `fringe`
// beyond that (coverage 1 to 0).
void AddFringe(Mesh& mesh, const std::vector<Point>& polygon, float inset, float fringe);
// An axis-aligned rectangle at full coverage.
void AddRect(Mesh& mesh, float x0, float y0, float x1, float y1);

struct StrokeStyle {
    float width = 1;
    int cap = NVG_BUTT;
    int join = NVG_MITER;
    bool antialias = true;
    float tolerance = 0.25f;
};
// Pieces of a stroke (segment bodies, joins, caps) that may overlap: the
// back end draws each pixel once through the stencil.
void AddStroke(Mesh& mesh, const Contour& contour, const StrokeStyle& style);

} // namespace nvgtess
