/*
 * Works out the distances too long to keep inline and builds polygons and capsule chains from
 * points. A polygon stores its edges and box once, so a query only loops over the edges.
 * Field::Add records a part and marks the rows it touches stale, and the inline read in the header
 * calls MakeRow for a stale row before using it. Copies of a field share one grid, so a part added
 * through one shows in the others.
 */
#include "platform/art/draw/Shapes.h"

namespace art {

float Arc::Distance(Vec2 p) const {
  const Vec2 q = p - c;
  float angle = std::atan2(q.y, q.x);
  // Bring the angle into [from, from + 2 pi) before testing the range.
  while (angle < from) angle += 2 * kPi;
  while (angle >= from + 2 * kPi) angle -= 2 * kPi;
  // Past the end angle the nearest point is one of the two round ends. With from 0 and to pi / 2,
  // a point at -pi / 2 wraps to 3 pi / 2, which is beyond to, so it is measured to both ends.
  if (angle <= to) return std::abs(Length(q) - r) - width / 2;
  const float toStart = Length(q - Polar(from, r));
  const float toEnd = Length(q - Polar(to, r));
  return std::min(toStart, toEnd) - width / 2;
}

Polygon::Polygon(std::vector<Vec2> points) {
  box_ = {1e9f, 1e9f, -1e9f, -1e9f};
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + n - 1) % n];
    const float len2 = Dot(b - a, b - a);
    // A repeated corner gives an edge of no length; the stored 0 then makes Distance measure to
    // the corner instead of dividing by zero.
    edges_.push_back({a, b - a, len2 > 0 ? 1 / len2 : 0});
    box_ = box_.Join({a.x, a.y, a.x, a.y});
  }
}

float Polygon::Distance(Vec2 p) const {
  float d2 = 1e30f;
  bool inside = false;
  for (const Edge& e : edges_) {
    const Vec2 w = p - e.from;
    const Vec2 b = w - e.along * Clamp01(Dot(w, e.along) * e.inverseLength2);
    d2 = std::min(d2, Dot(b, b));
    // Crossings of a ray to the right tell inside from outside.
    const bool c1 = p.y >= e.from.y, c2 = p.y<e.from.y + e.along.y, c3 = e.along.x * w.y> e.along.y * w.x;
    // Each edge counts its lower y and not its upper one, so a corner shared by two edges is not
    // crossed twice. The two cases are edges running either way, hence any winding works.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return inside ? -std::sqrt(d2) : std::sqrt(d2);
}

Polygon Star(Vec2 c, int points, float outer, float inner, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    pts.push_back(c + Polar(turn + i * kPi / points, i % 2 ? inner : outer));
  }
  return Polygon(std::move(pts));
}

Polygon Regular(Vec2 c, int sides, float radius, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < sides; ++i) pts.push_back(c + Polar(turn + i * 2 * kPi / sides, radius));
  return Polygon(std::move(pts));
}

AnyOf<Capsule> Chain(const std::vector<Vec2>& points, float r0, float r1) {
  AnyOf<Capsule> chain;
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // Neighbours get the same radius at their joint: with three points and radii 34 to 12 the
    // middle joint has 23 on both sides. Fewer than two points give an empty chain.
    const float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
    chain.parts.emplace_back(points[i], points[i + 1], Mix(r0, r1, t0), Mix(r0, r1, t1));
  }
  return chain;
}

Field::Field(Box box, float cell, float reach)
    : box_(box), cell_(cell), reach_(reach), grid_(std::make_shared<Grid>()) {
  w_ = std::max(2, int((box.x1 - box.x0) / cell) + 2);
  h_ = std::max(2, int((box.y1 - box.y0) / cell) + 2);
  // Left unset: only the rows worked out are ever touched.
  grid_->d.reset(new float[size_t(w_) * h_]);
  grid_->ready.assign(size_t(h_), 0);
}

void Field::Add(const Capsule& part) {
  const Box b = part.Bounds().Inflate(reach_).Meet(box_);
  const int i0 = std::max(0, int((b.x0 - box_.x0) / cell_));
  const int i1 = std::min(w_ - 1, int((b.x1 - box_.x0) / cell_) + 1);
  const int j0 = std::max(0, int((b.y0 - box_.y0) / cell_));
  const int j1 = std::min(h_ - 1, int((b.y1 - box_.y0) / cell_) + 1);
  grid_->parts.push_back({part, i0, i1, j0, j1});
  for (int j = j0; j <= j1; ++j) grid_->ready[size_t(j)] = 0;
}

void Field::MakeRow(int j) const {
  float* row = &grid_->d[size_t(j) * w_];
  // Starting from the reach caps each sample at it, matching what Distance returns off the grid.
  std::fill(row, row + w_, reach_);
  for (const Part& part : grid_->parts) {
    if (j < part.j0 || j > part.j1) continue;
    for (int i = part.i0; i <= part.i1; ++i)
      row[i] = std::min(row[i], part.shape.Distance({box_.x0 + i * cell_, box_.y0 + j * cell_}));
  }
  grid_->ready[size_t(j)] = 1;
}

}  // namespace art
