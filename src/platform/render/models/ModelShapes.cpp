/*
 * Turns one parsed shape line into facets of triangles. Most shapes are a stack of loops with
 * equally many corners, over which Loft stretches a skin; Extrude, Revolve and Tube differ in how
 * they make those loops. Quad, Leaf and Ground place their triangles directly. Random displacement
 * is drawn from the caller's dice, so the order of the draws is part of the result.
 * BuildModelShape picks the function by the line's first word and tidies up what it returns.
 */
#include "platform/render/models/ModelShapes.h"

#include <QQuaternion>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "platform/render/Math3D.h"

namespace {
constexpr float TURN = 2 * float(M_PI);

using Loop = std::vector<QVector3D>;
using Facets = std::vector<ModelFacet>;

// The mean of the corners; the loop must not be empty.
QVector3D Middle(const Loop& loop) {
    return std::accumulate(loop.begin(), loop.end(), QVector3D()) / float(loop.size());
}

void AddTriangle(ModelFacet& facet, QVector3D a, QVector3D b, QVector3D c) {
    const QVector3D normal = Vector::Normalized(QVector3D::crossProduct(b - a, c - a));
    // A triangle without area has no normal and is left out. Loft relies on this where a loop
    // shrinks to a point, as at the tip of a cone: half of the triangles there vanish.
    if (!normal.isNull()) {
        const auto corner = [&](QVector3D position) {
            MeshVertex vertex;
            vertex.position = position;
            vertex.normal = normal;
            return vertex;
        };
        facet.triangles.push_back({corner(a), corner(b), corner(c)});
    }
}

/// Closes a loop. Outlines of more than four corners only need to be star-shaped.
ModelFacet Cap(const Loop& loop) {
    ModelFacet facet;
    // Four corners take two triangles; other counts take a fan round the middle, so a loop of
    // three gives three triangles.
    if (loop.size() == 4) {
        AddTriangle(facet, loop[0], loop[1], loop[2]);
        AddTriangle(facet, loop[0], loop[2], loop[3]);
        return facet;
    }
    const QVector3D middle = Middle(loop);
    for (size_t i = 0; i < loop.size(); ++i) {
        AddTriangle(facet, middle, loop[i], loop[(i + 1) % loop.size()]);
    }
    return facet;
}

int Sides(const ModelPart& part, int usual) {
    // The value is cut to a whole number and then clamped: 6.9 gives 6 and 2 gives 3.
    return std::clamp(int(part.Value(u"sides", float(usual))), 3, 128);
}

/// Clockwise seen from above, with a flat side towards +z.
Loop Circle(float radius, float y, int sides) {
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of an edge, not a corner, on +z: four sides have their
        // corners at 45, 135, 225 and 315 degrees.
        const float angle = TURN * (float(i) + 0.5f) / float(sides);
        loop.emplace_back(radius * std::sin(angle), y, radius * std::cos(angle));
    }
    return loop;
}

/// Moves every corner by up to `amount` of its loop's size. The lowest loop stays level.
void Roughen(std::vector<Loop>& loops, float amount, Dice& dice) {
    for (Loop& loop : loops) {
        // The first corner's distance stands for the size of the whole loop. A loop drawn in to a
        // point has almost none, so a tip stays closed.
        const float size = loop[0].distanceToPoint(Middle(loop)) * amount;
        // A stack of just two loops keeps both level, so a plain rough box has a flat top. In
        // taller stacks the upper loops also move up and down, by 0.6 of the sideways reach.
        const QVector3D reach(size, &loop == &loops.front() || loops.size() == 2 ? 0 : size * 0.6f, size);
        for (QVector3D& corner : loop) {
            corner += dice.InCube() * reach;
        }
    }
}

/// Stretches a skin over loops of equally many corners.
Facets Loft(std::vector<Loop> loops, float roughness, Dice& dice, bool capped = true) {
    if (roughness > 0) {
        Roughen(loops, roughness, dice);
    }
    Facets facets;
    for (size_t level = 0; level + 1 < loops.size(); ++level) {
        const Loop& low = loops[level];
        const Loop& high = loops[level + 1];
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            facets.push_back({{}, int(i)});
            AddTriangle(facets.back(), low[i], low[next], high[next]);
            // Roughened corners no longer lie in one plane, so the second triangle becomes a facet
            // of its own in the same column. Without roughness both triangles share one facet and
            // one colour.
            if (roughness > 0) {
                facets.push_back({{}, int(i)});
            }
            AddTriangle(facets.back(), low[i], high[next], high[i]);
        }
    }
    if (capped) {
        facets.push_back(Cap(loops.back()));
        // The lowest loop is reversed so that its cap faces down.
        facets.push_back(Cap({loops.front().rbegin(), loops.front().rend()}));
    }
    return facets;
}

/// Raises an outline, narrowing it by `taper` and chamfering the upper edge by `bevel`.
Facets Extrude(const Loop& outline, float height, const ModelPart& part, Dice& dice) {
    const ModelClause* taper = part.Option(u"taper");
    // A single number narrows x and z alike; 1 keeps the full width.
    const QVector3D narrowing =
        taper ? QVector3D(taper->Number(0), 1, taper->Number(1, taper->Number(0))) : Vector::One;
    // The limit leaves at least a tenth of the height for the wall below the chamfer.
    const float bevel = std::min(part.Value(u"bevel", 0), height * 0.9f);
    const QVector3D middle = Middle(outline);
    // Half the outline's size on x and z, which turns the inset into a share of the scale. The
    // 0.001 prevents a division by zero for a flat outline.
    QVector3D extent(0.001f, 1, 0.001f);
    for (const QVector3D corner : outline) {
        extent.setX(std::max(extent.x(), std::abs(corner.x() - middle.x())));
        extent.setZ(std::max(extent.z(), std::abs(corner.z() - middle.z())));
    }
    // The outline at height y, scaled about its middle. With a half width of 1, a height of 1, a
    // taper of 0.5 and a bevel of 0.1, the loop at 0.9 has the scale 0.55 and the top one 0.5 -
    // 0.1 = 0.4.
    const auto section = [&](float y, float inset) {
        const QVector3D scale =
            Vector::Lerp(Vector::One, narrowing, y / height) - QVector3D(inset, 0, inset) / extent;
        Loop loop;
        for (const QVector3D corner : outline) {
            loop.push_back(middle + (corner - middle) * scale + Vector::Up * y);
        }
        return loop;
    };
    // Without a bevel the second loop is already the top, and the stack has two loops.
    std::vector<Loop> loops{outline, section(height - bevel, 0)};
    if (bevel > 0) {
        loops.push_back(section(height, bevel));
    }
    return Loft(loops, part.Value(u"rough", 0), dice, !part.Option(u"open"));
}

Facets Box(const ModelPart& part, Dice& dice) {
    const float x = part.head.Number(0) / 2;
    const float z = part.head.Number(2) / 2;
    // The bevel stays below half of each side, so the chamfered corners keep their order round the
    // outline. A 2 by 2 base with a bevel of 0.2 gets corners at (0.8, 1) and (1, 0.8).
    const float b = std::min({part.Value(u"bevel", 0), x * 0.9f, z * 0.9f});
    const Loop square{{x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}};
    const Loop chamfered{{x - b, 0, z},  {x, 0, z - b},  {x, 0, b - z},  {x - b, 0, -z},
                         {b - x, 0, -z}, {-x, 0, b - z}, {-x, 0, z - b}, {b - x, 0, z}};
    return Extrude(b > 0 ? chamfered : square, part.head.Number(1), part, dice);
}

Facets Cylinder(const ModelPart& part, Dice& dice) {
    const float radius = part.head.Number(0);
    return Extrude(Circle(radius, 0, Sides(part, radius < 0.5f ? 6 : 12)), part.head.Number(1), part, dice);
}

Facets Prism(const ModelPart& part, Dice& dice) {
    Loop outline;
    // The first number is the height and the rest are pairs of x and z; an odd one at the end is
    // ignored.
    for (size_t i = 1; i + 1 < part.head.numbers.size(); i += 2) {
        outline.emplace_back(part.head.Number(i), 0, part.head.Number(i + 1));
    }
    float winding = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The sum is twice the signed area, and its sign tells the direction of the outline. The
        // points (0, 0), (1, 0), (0, 1) give -1 and are reversed; otherwise the walls would face
        // inwards.
        winding += QVector3D::crossProduct(outline[i], outline[(i + 1) % outline.size()]).y();
    }
    if (winding < 0) {
        std::ranges::reverse(outline);
    }
    return Extrude(outline, part.head.Number(0), part, dice);
}

/// `profile` holds pairs of radius and height.
Facets Revolve(const std::vector<float>& profile, int sides, float roughness, Dice& dice,
               bool capped = true) {
    // The profile runs from bottom to top, as the skin faces outwards only in that order.
    std::vector<Loop> loops;
    for (size_t i = 0; i + 1 < profile.size(); i += 2) {
        loops.push_back(Circle(profile[i], profile[i + 1], sides));
    }
    return Loft(loops, roughness, dice, capped);
}

Facets Lathe(const ModelPart& part, Dice& dice) {
    return Revolve(part.head.numbers, Sides(part, 12), part.Value(u"rough", 0), dice, !part.Option(u"open"));
}

Facets Cone(const ModelPart& part, Dice& dice) {
    return Revolve({part.head.Number(0), 0, 0, part.head.Number(1)}, Sides(part, 8), part.Value(u"rough", 0),
                   dice);
}

/// The part of an ellipsoid from the latitude `lowest` up to its pole.
Facets Round(const ModelPart& part, float height, float lowest, int usualSides, Dice& dice) {
    const int sides = Sides(part, usualSides);
    const float span = TURN / 4 - lowest;
    // Spaces the rings about as widely as the sides: a dome with 12 sides gets 3 steps of 30
    // degrees. Taking off 0.01 keeps a rounding error from adding another step.
    const int steps = std::max(2, int(std::ceil(float(sides) * span / TURN - 0.01f)));
    std::vector<float> profile;
    for (int i = 0; i <= steps; ++i) {
        const float latitude = lowest + span * float(i) / float(steps);
        profile.insert(profile.end(),
                       {part.head.Number(0) * std::cos(latitude), height * std::sin(latitude)});
    }
    return Revolve(profile, sides, part.Value(u"rough", 0), dice);
}

Facets Dome(const ModelPart& part, Dice& dice) {
    return Round(part, part.head.Number(1), 0, 12, dice);
}

Facets Sphere(const ModelPart& part, Dice& dice) {
    const float radius = part.head.Number(0);
    // Starting a quarter turn below the equator centres the sphere on its origin, so half of it
    // lies below.
    return Round(part, radius, -TURN / 4, radius < 0.5f ? 5 : 10, dice);
}

Facets Rock(const ModelPart& part, Dice& dice) {
    const float r = part.head.Number(0);
    const float h = part.head.Number(1);
    // Widest at 35 percent of the height and closed to a point at the top. Unlike the other
    // shapes, a rock is rough even without the option.
    return Revolve({r * 0.9f, 0, r, h * 0.35f, r * 0.6f, h * 0.85f, 0, h}, Sides(part, 6),
                   part.Value(u"rough", 0.22f), dice);
}

Facets Disc(const ModelPart& part, Dice& dice) {
    // Both loops lie at height 0, the outer one first so that the face looks up. Caps would cover
    // the hole.
    return Revolve({part.head.Number(0), 0, part.head.Number(1), 0}, Sides(part, 16), part.Value(u"rough", 0),
                   dice, false);
}

Facets Tube(const Loop& path, float radius, int sides, bool closed, Dice& dice) {
    std::vector<Loop> loops;
    QQuaternion frame;
    QVector3D heading = Vector::Up;
    const size_t last = path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // On a closed path the last point repeats the first, so the neighbours across the seam are
        // last - 1 and 1. At the end of an open path the missing side is a zero vector, and the
        // other side alone gives the direction.
        const QVector3D before = Vector::Normalized(path[i] - path[i > 0 ? i - 1 : closed ? last - 1 : 0]);
        const QVector3D after = Vector::Normalized(path[i < last ? i + 1 : closed ? 1 : last] - path[i]);
        const QVector3D along = Vector::Normalized(before + after);
        // Each ring is turned on from the previous one by the shortest rotation, which keeps the
        // skin from twisting along the path. The first starts from Up because Circle lies flat.
        frame = QQuaternion::rotationTo(heading, along) * frame;
        heading = along;
        Loop& loop = loops.emplace_back(Circle(radius, 0, sides));
        for (QVector3D& corner : loop) {
            corner = path[i] + frame * corner;
        }
    }
    return Loft(loops, 0, dice, !closed);
}

Facets Pipe(const ModelPart& part, Dice& dice) {
    Loop path;
    for (size_t i = 1; i + 2 < part.head.numbers.size(); i += 3) {
        path.push_back(part.head.Point(i));
    }
    const float radius = part.head.Number(0);
    return Tube(path, radius, Sides(part, radius < 0.2f ? 4 : 6), false, dice);
}

Facets Torus(const ModelPart& part, Dice& dice) {
    const float share = part.head.Number(2, 360) / 360;
    // Here "sides" counts the steps of a full ring, not those round the tube: 16 sides over 90
    // degrees give 4 steps.
    const int steps = std::max(2, int(float(Sides(part, 16)) * share));
    Loop path;
    for (int i = 0; i <= steps; ++i) {
        const float angle = TURN * share * float(i) / float(steps);
        path.push_back(QVector3D(std::sin(angle), 0, std::cos(angle)) * part.head.Number(0));
    }
    const float radius = part.head.Number(1);
    // A full ring meets itself and needs no caps, while a shorter arc gets one at each end.
    return Tube(path, radius, radius < 0.2f ? 4 : 6, share >= 1, dice);
}

Facets Quad(const ModelPart& part, Dice&) {
    const QVector3D size(part.head.Number(0), part.head.Number(1), 1);
    const float x = size.x() / 2;
    const float y = size.y() / 2;
    // In this order the face looks towards -z.
    ModelFacet facet = Cap({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
    for (MeshTriangle& triangle : facet.triangles) {
        for (MeshVertex& corner : triangle) {
            // Maps the quad to 0 to 1 on both axes: the corner at -x, -y gets (0, 0) and the
            // opposite one (1, 1).
            corner.uv = QVector2D(corner.position / size) + QVector2D(0.5f, 0.5f);
        }
    }
    return {facet};
}

/// A folded frond that arches along +z and ends `droop` below its root.
Facets Leaf(const ModelPart& part, Dice&) {
    const float length = part.head.Number(0);
    const float droop = part.head.Number(2);
    const QVector3D ridge(0, length * 0.24f, length * 0.55f);
    const QVector3D edge(part.head.Number(1) / 2, length * 0.12f, length * 0.5f);
    const QVector3D otherEdge = edge * QVector3D(-1, 1, 1);
    const QVector3D tip(0, -droop, length);
    Facets facets(2);
    AddTriangle(facets[0], {}, ridge, edge);
    AddTriangle(facets[0], ridge, tip, edge);
    // The halves get different columns, so stripes can tell them apart. The second lists its
    // corners the other way round, since mirroring would turn its face down.
    facets[1].column = 1;
    AddTriangle(facets[1], {}, otherEdge, ridge);
    AddTriangle(facets[1], ridge, otherEdge, tip);
    return facets;
}

/// A hexagon of irregular facets with its corners on the x axis, and perhaps a basin in the middle.
Facets Ground(const ModelPart& part, Dice& dice) {
    // For ground, "sides" is the number of rings from the middle to the rim.
    const int steps = Sides(part, 4);
    const QVector3D alongQ(part.head.Number(0) / 2 / float(steps), 0, 0);
    const QVector3D alongR(alongQ.x() / 2, 0, part.head.Number(1) / 2 / float(steps));
    const float basinRadius = part.head.Number(2);
    std::map<std::pair<int, int>, QVector3D> points;
    for (int q = -steps; q <= steps; ++q) {
        // These bounds also hold q + r within the steps, which cuts the hexagon out of the slanted
        // grid. With 4 steps and q = 4, r runs from -4 to 0.
        for (int r = std::max(-steps, -q - steps); r <= std::min(steps, steps - q); ++r) {
            QVector3D point = alongQ * float(q) + alongR * float(r);
            // Only inner points are shifted or lowered. The rim stays straight and at height 0, so
            // grounds of equal size meet without gaps.
            if (std::max({std::abs(q), std::abs(r), std::abs(q + r)}) < steps) {
                point += dice.InCube() * QVector3D(0.3f, 0, 0.3f) * alongQ.x();
                const float inside = basinRadius > 0 ? 1 - point.length() / basinRadius : 0;
                // The floor of the basin is flat out to 60 percent of its radius and then rises to
                // the edge: at 80 percent, 0.2 * 2.5 = 0.5 gives half the depth.
                point.setY(-part.head.Number(3) * std::clamp(inside * 2.5f, 0.0f, 1.0f));
            }
            points[{q, r}] = point;
        }
    }
    Facets facets;
    const auto add = [&](std::pair<int, int> a, std::pair<int, int> b, std::pair<int, int> c) {
        // The loops below run over the whole square of q and r, so triangles that reach beyond the
        // hexagon are skipped here.
        if (points.contains(a) && points.contains(b) && points.contains(c)) {
            AddTriangle(facets.emplace_back(), points[a], points[b], points[c]);
        }
    };
    for (int q = -steps; q < steps; ++q) {
        for (int r = -steps; r < steps; ++r) {
            add({q, r}, {q, r + 1}, {q + 1, r});
            add({q + 1, r}, {q, r + 1}, {q + 1, r + 1});
        }
    }
    return facets;
}

/// Gives every corner the mean direction of the facets that meet there.
void Smooth(Facets& facets) {
    const auto key = [](QVector3D p) {
        // Rounds to steps of 0.002, so corners that differ by a mere calculation error still count
        // as one.
        return std::array{qRound(p.x() * 500), qRound(p.y() * 500), qRound(p.z() * 500)};
    };
    std::map<std::array<int, 3>, QVector3D> normals;
    const auto eachCorner = [&](auto visit) {
        for (ModelFacet& facet : facets) {
            for (MeshTriangle& triangle : facet.triangles) {
                std::ranges::for_each(triangle, visit);
            }
        }
    };
    eachCorner([&](MeshVertex& corner) { normals[key(corner.position)] += corner.normal; });
    // A second pass, because the sums are complete only after all corners have been added.
    eachCorner([&](MeshVertex& corner) { corner.normal = normals[key(corner.position)].normalized(); });
}

const QHash<QString, Facets (*)(const ModelPart&, Dice&)> SHAPES = {
    {"box", Box},     {"cylinder", Cylinder}, {"prism", Prism}, {"lathe", Lathe},   {"cone", Cone},
    {"dome", Dome},   {"sphere", Sphere},     {"rock", Rock},   {"disc", Disc},     {"pipe", Pipe},
    {"torus", Torus}, {"quad", Quad},         {"leaf", Leaf},   {"ground", Ground},
};
}  // namespace

std::vector<ModelFacet> BuildModelShape(const ModelPart& part, Dice& dice) {
    // The word must be in SHAPES, since an unknown one yields a null function. "use", "group" and
    // "model" pass the parser but have no entry, so the caller has to deal with them first.
    Facets facets = SHAPES[part.head.word](part, dice);
    // Loft leaves facets empty when their triangles have no area, for instance at a rough cone's
    // tip.
    std::erase_if(facets, [](const ModelFacet& facet) { return facet.triangles.empty(); });
    if (part.Option(u"smooth")) {
        Smooth(facets);
    }
    return facets;
}
