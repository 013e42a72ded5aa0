// Path flattening and the triangle meshes of fills and strokes.
#include "nanovg_tess.h"

#include <algorithm>
#include <cmath>

namespace nvgtess {

namespace {

// Flatten turns path commands into point lists, which the Add functions turn into vertices and
// 16-bit indices appended to a caller's Mesh, so several shapes can share one mesh. Filled
// outlines go through AddConvex, or through AddFan and AddFringe when they are not convex.
// AddStroke builds a line from separate rectangles, joins and caps, which reuse AddConvex where
// they are rounded or pointed. Edge smoothing rests on vertexOffsets, which says how far a corner
// moves when its two edges move one pixel. No state is kept between calls.
constexpr float kPi = 3.14159265358979f;
// One threshold serves for point distances, cross products and cosines, so changing it shifts what
// counts as a repeated point, a straight line and a full reversal alike.
constexpr float kEpsilon = 1e-4f;
// Joins longer than this many half widths are bevelled.
constexpr float kMiterLimit = 10.0f;

Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point mul(Point a, float s) { return {a.x * s, a.y * s}; }
float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
float length(Point a) { return std::sqrt(dot(a, a)); }
// A vector too short to have a reliable direction becomes (0, 0) instead of being divided by
// almost nothing.
Point normalized(Point a) {
    float l = length(a);
    return l > kEpsilon ? mul(a, 1.0f / l) : Point{0, 0};
}
// The direction turned a quarter towards +y from +x.
Point perpendicular(Point d) { return {-d.y, d.x}; }

bool same(Point a, Point b) { return std::fabs(a.x - b.x) < kEpsilon && std::fabs(a.y - b.y) < kEpsilon; }

// Dropping a point that repeats the previous one keeps zero-length edges, which have no normal,
// out of the contour.
void append(Contour& contour, Point p) {
    if (contour.points.empty() || !same(contour.points.back(), p))
        contour.points.push_back(p);
}

// Open contours are left alone even if they end where they began; in a closed one the edge back to
// the first point is implied, so a repeated point would add an empty edge.
void finish(std::vector<Contour>& contours) {
    if (contours.empty())
        return;
    Contour& last = contours.back();
    if (last.closed && last.points.size() > 1 && same(last.points.front(), last.points.back()))
        last.points.pop_back();
}

// Segments of an arc of radius r so that no chord strays more than
// `tolerance` from it.
int arcSegments(float radius, float sweep, float tolerance) {
    if (radius <= tolerance)
        return 1;
    // A chord spanning angle s strays r * (1 - cos(s / 2)) from the arc, solved here for s. Radius
    // 10 with tolerance 0.25 gives a step of about 0.448, so a quarter turn (1.571) needs 4
    // segments.
    float step = 2.0f * std::acos(std::max(-1.0f, 1.0f - tolerance / radius));
    int n = int(std::ceil(std::fabs(sweep) / std::max(step, 0.01f)));
    // The upper bound of 64 wins over the tolerance for very large arcs.
    return std::clamp(n, 1, 64);
}

// Points of the arc round `centre` from angle a0 to a1 (y down: angle 90
// degrees points to +y), both ends included.
void appendArc(Contour& contour, Point centre, float rx, float ry, float a0, float a1, float tolerance) {
    // The larger radius sets the count, so the flatter axis of an ellipse gets at least as many
    // segments as it needs.
    int n = arcSegments(std::max(rx, ry), a1 - a0, tolerance);
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * float(i) / float(n);
        append(contour, {centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
}

Contour roundedRect(float x, float y, float w, float h, float r, float tolerance) {
    // A negative size means the rectangle extends the other way: x 10 with w -4 becomes x 6 with w
    // 4. The radius limits and corner order below rely on sizes that are not negative.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    Contour c;
    c.closed = true;
    // Limiting the radii to half a side keeps opposite corners from overlapping; a large r on a 20
    // x 10 rectangle becomes 10 across and 5 down.
    float rx = std::min(std::max(r, 0.0f), w * 0.5f), ry = std::min(std::max(r, 0.0f), h * 0.5f);
    if (rx < 0.1f || ry < 0.1f) {
        append(c, {x, y});
        append(c, {x + w, y});
        append(c, {x + w, y + h});
        append(c, {x, y + h});
        return c;
    }
    // The corners run top left, top right, bottom right, bottom left, each arc starting where the
    // straight side from the previous one ends. When a radius is half a side that straight side
    // vanishes, and append drops the shared point.
    appendArc(c, {x + rx, y + ry}, rx, ry, kPi, kPi * 1.5f, tolerance);
    appendArc(c, {x + w - rx, y + ry}, rx, ry, kPi * 1.5f, kPi * 2.0f, tolerance);
    appendArc(c, {x + w - rx, y + h - ry}, rx, ry, 0, kPi * 0.5f, tolerance);
    appendArc(c, {x + rx, y + h - ry}, rx, ry, kPi * 0.5f, kPi, tolerance);
    // With ry at half the height, the last arc ends on the very point where the first began.
    if (c.points.size() > 1 && same(c.points.front(), c.points.back()))
        c.points.pop_back();
    return c;
}

// Outward normals of the edges of a closed polygon: edge i runs from
// point i to point i + 1.
std::vector<Point> outwardNormals(const std::vector<Point>& polygon) {
    // The sign of the area tells which way the outline runs, so the normals point outwards for
    // either direction. For (0,0), (4,0), (4,4), (0,4) it is positive and the first edge gets (0,
    // -1), away from the square.
    float side = SignedArea2(polygon) >= 0 ? 1.0f : -1.0f;
    std::vector<Point> normals(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i) {
        Point d = normalized(sub(polygon[(i + 1) % polygon.size()], polygon[i]));
        normals[i] = mul(Point{d.y, -d.x}, side);
    }
    return normals;
}

// Offset direction at each point for moving both adjacent edges one pixel
// outwards (kept within four pixels at sharp corners).
std::vector<Point> vertexOffsets(const std::vector<Point>& polygon) {
    std::vector<Point> normals = outwardNormals(polygon);
    std::vector<Point> offsets(polygon.size());
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        // The mean m of two unit normals has m.n = |m|^2 with either of them, so m / |m|^2 moves
        // both edges by exactly one. At a right angle m = (-0.5, -0.5), |m|^2 = 0.5 and the offset
        // is (-1, -1).
        Point m = mul(add(normals[(i + n - 1) % n], normals[i]), 0.5f);
        float d2 = dot(m, m);
        // Where the outline doubles back the normals cancel and m has no usable direction, so one
        // edge's normal stands in. Below 1/16 the exact offset would be longer than 4, so it is
        // cut to that length.
        if (d2 < kEpsilon)
            offsets[i] = normals[i];
        else if (d2 < 1.0f / 16.0f)
            offsets[i] = mul(m, 4.0f / std::sqrt(d2));
        else
            offsets[i] = mul(m, 1.0f / d2);
    }
    return offsets;
}

// The returned index is 16 bits wide, so one mesh can address at most 65536 vertices.
uint16_t addVertex(Mesh& mesh, Point p, float coverage) {
    mesh.vertices.push_back({p.x, p.y, coverage, 0});
    return uint16_t(mesh.vertices.size() - 1);
}

void addTriangle(Mesh& mesh, uint16_t a, uint16_t b, uint16_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void addQuad(Mesh& mesh, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    addTriangle(mesh, a, b, c);
    addTriangle(mesh, a, c, d);
}

// A ring between two loops of the same length: coverage 1 on the inner
// loop, 0 on the outer one.
void addRing(Mesh& mesh, const std::vector<Point>& inner, const std::vector<Point>& outer) {
    size_t n = inner.size();
    // Inner and outer points alternate, so pair i sits at base + 2i and base + 2i + 1. The modulo
    // below joins the last pair to the first.
    uint16_t base = uint16_t(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        addVertex(mesh, inner[i], 1);
        addVertex(mesh, outer[i], 0);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        addQuad(mesh, uint16_t(base + 2 * i), uint16_t(base + 2 * i + 1), uint16_t(base + 2 * j + 1),
                uint16_t(base + 2 * j));
    }
}

// One straight piece of a stroke from a to b, `half` pixels either side of
// the centre line and extended by the given lengths beyond its ends, with
// its fringe.
void addSegment(Mesh& mesh, Point a, Point b, float half, float extendStart, float extendEnd, float fringe) {
    Point d = normalized(sub(b, a));
    Point n = perpendicular(d);
    a = sub(a, mul(d, extendStart));
    b = add(b, mul(d, extendEnd));
    // The corners go round the rectangle in the order that the outward directions below follow.
    // From (0,0) to (10,0) with half 2 they are (0,-2), (10,-2), (10,2), (0,2); a fringe of 1
    // moves the first to (-1,-3).
    std::vector<Point> corners = {sub(a, mul(n, half)), sub(b, mul(n, half)), add(b, mul(n, half)),
                                  add(a, mul(n, half))};
    uint16_t base = uint16_t(mesh.vertices.size());
    for (Point p : corners)
        addVertex(mesh, p, 1);
    addQuad(mesh, base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 3));
    if (fringe <= 0)
        return;
    // A rectangle's corners move by the sum of both edge normals.
    const Point outward[4] = {sub(mul(n, -1), d), sub(d, n), add(n, d), sub(n, d)};
    std::vector<Point> outer(4);
    for (int i = 0; i < 4; ++i)
        outer[size_t(i)] = add(corners[size_t(i)], mul(outward[i], fringe));
    addRing(mesh, corners, outer);
}

// The half disc closing a stroke end at p, away from direction d.
void addRoundCap(Mesh& mesh, Point p, Point d, float half, float fringe, float tolerance) {
    float a = std::atan2(d.y, d.x);
    Contour cap;
    // Since d points into the stroke, the arc from 90 to 270 degrees past it goes round the back
    // of the end. A radius within the tolerance yields just two points and no cap.
    appendArc(cap, p, half, half, a + kPi * 0.5f, a + kPi * 1.5f, tolerance);
    if (cap.points.size() >= 3)
        AddConvex(mesh, cap.points, 0, fringe);
}

// The piece filling the outer side of the turn at p from direction d0 to d1.
void addJoin(Mesh& mesh, Point p, Point d0, Point d1, float half, const StrokeStyle& style, float fringe) {
    float turn = cross(d0, d1);
    // A line going straight on leaves no gap. A full reversal also has a cross product near zero,
    // but its negative dot product lets it through.
    if (std::fabs(turn) < kEpsilon && dot(d0, d1) > 0)
        return;
    // The gap opens on the side away from the turn: going from (1,0) to (0,1) the normals become
    // (0,-1) and (1,0).
    float side = turn > 0 ? -1.0f : 1.0f;
    Point n0 = mul(perpendicular(d0), side), n1 = mul(perpendicular(d1), side);
    Point o0 = add(p, mul(n0, half)), o1 = add(p, mul(n1, half));
    std::vector<Point> piece;
    if (style.join == NVG_ROUND) {
        float a0 = std::atan2(n0.y, n0.x);
        // The signed angle between the normals takes the short way round, so the arc stays on the
        // outer side.
        float sweep = std::atan2(cross(n0, n1), dot(n0, n1));
        Contour arc;
        append(arc, p);
        appendArc(arc, p, half, half, a0, a0 + sweep, style.tolerance);
        piece = arc.points;
    } else {
        float cosine = dot(n0, n1);
        // The tip lies half / cos(t / 2) from p, t being the angle between the normals; a right
        // angle gives 1.414. Near a reversal the divisor approaches zero, so a ratio above the
        // limit is set and the join is bevelled.
        float ratio = cosine > -1.0f + kEpsilon ? std::sqrt(2.0f / (1.0f + cosine)) : kMiterLimit + 1;
        piece = {p, o0};
        if (style.join == NVG_MITER && ratio <= kMiterLimit)
            piece.push_back(add(p, mul(normalized(add(n0, n1)), half * ratio)));
        piece.push_back(o1);
    }
    // A bevel at a full reversal has its points on one line and so encloses nothing.
    if (piece.size() >= 3 && std::fabs(SignedArea2(piece)) > kEpsilon)
        AddConvex(mesh, piece, 0, fringe);
}

} // namespace

std::vector<Contour> Flatten(const std::vector<NVGpathCommand>& path, float tolerance) {
    std::vector<Contour> contours;
    for (const NVGpathCommand& command : path) {
        const float* a = command.args;
        switch (command.kind) {
        case NVGpathCommand::MoveTo:
            finish(contours);
            contours.emplace_back();
            append(contours.back(), {a[0], a[1]});
            break;
        case NVGpathCommand::LineTo:
            // A line with no open contour before it starts one at its own end point, since there
            // is no earlier point to draw from.
            if (contours.empty() || contours.back().closed)
                contours.emplace_back();
            append(contours.back(), {a[0], a[1]});
            break;
        case NVGpathCommand::Rect:
            finish(contours);
            contours.push_back(roundedRect(a[0], a[1], a[2], a[3], 0, tolerance));
            break;
        case NVGpathCommand::RoundedRect:
            finish(contours);
            contours.push_back(roundedRect(a[0], a[1], a[2], a[3], a[4], tolerance));
            break;
        }
    }
    finish(contours);
    return contours;
}

// For (0,0), (1,0), (1,1), (0,1) the cross products add up to 2, twice the area. With y down, a
// positive result runs clockwise on screen.
float SignedArea2(const std::vector<Point>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i)
        area += cross(points[i], points[(i + 1) % points.size()]);
    return area;
}

bool IsConvex(const std::vector<Point>& points) {
    size_t n = points.size();
    if (n < 3)
        return false;
    float sign = 0, winding = 0;
    for (size_t i = 0; i < n; ++i) {
        Point d0 = sub(points[(i + 1) % n], points[i]);
        Point d1 = sub(points[(i + 2) % n], points[(i + 1) % n]);
        float turn = cross(d0, d1);
        if (std::fabs(turn) > kEpsilon) {
            // The last clear turn is remembered, and a product below zero means the outline now
            // bends the other way. Nearly straight corners are passed over.
            if (sign * turn < 0)
                return false;
            sign = turn;
        }
        winding += std::atan2(turn, dot(d0, d1));
    }
    // Turning one way is not enough: a five-pointed star drawn in one line does so too, but its
    // 144 degree turns add up to two rounds.
    return std::fabs(std::fabs(winding) - 2.0f * kPi) < 0.1f;
}

void AddConvex(Mesh& mesh, const std::vector<Point>& polygon, float inset, float fringe) {
    if (polygon.size() < 3)
        return;
    std::vector<Point> offsets = vertexOffsets(polygon);
    std::vector<Point> inner(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i)
        inner[i] = sub(polygon[i], mul(offsets[i], inset));
    AddFan(mesh, inner);
    if (fringe > 0) {
        std::vector<Point> outer(polygon.size());
        for (size_t i = 0; i < polygon.size(); ++i)
            outer[i] = add(inner[i], mul(offsets[i], fringe));
        addRing(mesh, inner, outer);
    }
}

void AddFan(Mesh& mesh, const std::vector<Point>& polygon) {
    if (polygon.size() < 3)
        return;
    uint16_t base = uint16_t(mesh.vertices.size());
    for (Point p : polygon)
        addVertex(mesh, p, 1);
    // n points give n - 2 triangles. For a concave outline some of them reach outside it, but
    // their opposite orientation cancels out in a winding count.
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        addTriangle(mesh, base, uint16_t(base + i), uint16_t(base + i + 1));
}

void AddFringe(Mesh& mesh, const std::vector<Point>& polygon, float inset, float fringe) {
    if (polygon.size() < 3)
        return;
    std::vector<Point> offsets = vertexOffsets(polygon);
    std::vector<Point> inner(polygon.size()), outer(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i) {
        inner[i] = sub(polygon[i], mul(offsets[i], inset));
        outer[i] = add(inner[i], mul(offsets[i], fringe));
    }
    addRing(mesh, inner, outer);
}

void AddRect(Mesh& mesh, float x0, float y0, float x1, float y1) {
    AddFan(mesh, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void AddStroke(Mesh& mesh, const Contour& contour, const StrokeStyle& style) {
    const std::vector<Point>& p = contour.points;
    size_t n = p.size();
    // A lone point draws nothing, whatever the cap.
    if (n < 2)
        return;
    // With edge smoothing the solid part stops half a pixel short of the
    // outline and the one-pixel fringe is centred on it.
    float fringe = style.antialias ? 1.0f : 0.0f;
    // Width 4 with smoothing gives a solid half of 1.5 and a fade from 1.5 to 2.5, centred on 2.
    // Widths below 1 have no solid part left and consist of the fringe alone.
    float half = std::max(style.width * 0.5f - fringe * 0.5f, 0.0f);
    float capHalf = style.width * 0.5f;
    // A closed contour has one more segment, from the last point back to the first, and no ends to
    // cap.
    size_t segments = contour.closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Point a = p[i], b = p[(i + 1) % n];
        float extendStart = 0, extendEnd = 0;
        bool first = !contour.closed && i == 0, last = !contour.closed && i + 1 == segments;
        float along = length(sub(b, a));
        if (style.cap == NVG_SQUARE) {
            extendStart = first ? capHalf - fringe * 0.5f : 0;
            extendEnd = last ? capHalf - fringe * 0.5f : 0;
        } else if (style.cap == NVG_BUTT) {
            // The end is pulled back half a pixel so that its fringe is centred on the end point.
            // The limit of a quarter of the length leaves a short single segment at least half of
            // itself.
            float inset = std::min(fringe * 0.5f, along * 0.25f);
            extendStart = first ? -inset : 0;
            extendEnd = last ? -inset : 0;
        }
        addSegment(mesh, a, b, half, extendStart, extendEnd, fringe);
    }
    // With smoothing this means widths above 2; on thinner strokes the gaps at the turns are too
    // small to be filled.
    if (half > 0.5f) {
        size_t firstJoint = contour.closed ? 0 : 1, lastJoint = contour.closed ? n : n - 1;
        for (size_t i = firstJoint; i < lastJoint; ++i) {
            Point d0 = normalized(sub(p[i], p[(i + n - 1) % n])), d1 = normalized(sub(p[(i + 1) % n], p[i]));
            addJoin(mesh, p[i], d0, d1, half, style, fringe);
        }
    }
    if (!contour.closed && style.cap == NVG_ROUND && half > 0.5f) {
        // Both directions point from the end into the stroke, as addRoundCap expects.
        addRoundCap(mesh, p[0], normalized(sub(p[1], p[0])), half, fringe, style.tolerance);
        addRoundCap(mesh, p[n - 1], normalized(sub(p[n - 2], p[n - 1])), half, fringe, style.tolerance);
    }
}

} // namespace nvgtess
