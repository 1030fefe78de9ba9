/*
 * Walks the tree of a model's lines and turns shapes into coloured triangles in the model's space.
 * AddPart checks a line's conditions, applies its settings, works out its copies and, for each
 * copy, goes on to child lines, a used model or a shape. A Scope passed by value carries
 * placement, variables, palettes and seed downwards, so nothing a line sets leaks to its siblings.
 * Triangles and errors gather in members. Chance comes from seeds in the scope, so the same input
 * gives the same model.
 */
#include "platform/render/models/ModelAssembler.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/render/Math3D.h"

namespace {
// Sixteen uses inside one another pass; the seventeenth is reported as a model that uses itself.
constexpr int DEEPEST_USE = 16;
constexpr float FLAT_ENOUGH_FOR_TOP = 0.8f;
constexpr float GOLDEN_ANGLE = 137.508f;
const QString COMMON_PALETTE = QStringLiteral("Common");

// The first name of an `if` is a variable and the rest are the values it may have, so `size small
// large` holds for small or large. Several `if` options must all hold.
bool ConditionsHold(const ModelPart& part, const ModelSource::Variables& variables) {
    return std::ranges::all_of(part.options, [&](const ModelClause& option) {
        return option.word != u"if" || option.names.mid(1).contains(variables.value(option.names[0]));
    });
}

// A point is scaled first, then turned, then moved, the reverse of the order written here. A
// single number turns about the upward axis or scales all axes alike.
QMatrix4x4 OwnPlacement(const ModelPart& part) {
    QMatrix4x4 matrix;
    if (const ModelClause* at = part.Option(u"at")) {
        matrix.translate(at->Point());
    }
    if (const ModelClause* turn = part.Option(u"turn")) {
        matrix.rotate(
            Rotation::Euler(turn->numbers.size() == 1 ? Vector::Up * turn->Number(0) : turn->Point()));
    }
    if (const ModelClause* scale = part.Option(u"scale")) {
        matrix.scale(scale->numbers.size() == 1 ? Vector::One * scale->Number(0) : scale->Point());
    }
    return matrix;
}

/// Where copy `index` of a repeating option goes, relative to the line's parent.
QMatrix4x4 CopyPlacement(const ModelClause& repeat, int index, int count) {
    // Copy 0 stays where it is. A row with a step of (3, 0, 0) puts copy 2 at (6, 0, 0), a ring of
    // 6 at 60 degrees apart turns it by 120, and a mirror flips copy 1 along the named axis.
    QMatrix4x4 matrix;
    if (repeat.word == u"row") {
        matrix.translate(repeat.Point(1) * float(index));
    } else if (repeat.word == u"ring") {
        matrix.rotate(repeat.Number(1, 360 / float(count)) * float(index), Vector::Up);
    } else if (index == 1) {
        const QString axis = repeat.names[0];
        matrix.scale(axis == "x" ? -1 : 1, axis == "y" ? -1 : 1, axis == "z" ? -1 : 1);
    }
    return matrix;
}

/// Spreads copies over a ring on a sunflower spiral, which looks random but never clumps.
std::vector<QMatrix4x4> Scatter(const ModelClause& scatter, const QMatrix4x4& own, Dice& dice) {
    // A negative count is raised to 0 before the cast, which would otherwise ask for a huge
    // vector.
    std::vector<QMatrix4x4> copies(size_t(std::max(0.0f, scatter.Number(0))));
    const float inner = scatter.Number(1) * scatter.Number(1);
    const float outer = scatter.Number(2) * scatter.Number(2);
    const QVector3D middle = own.column(3).toVector3D();
    float angle = dice.Fraction() * 360;
    float step = 0.5f;
    for (QMatrix4x4& copy : copies) {
        angle += GOLDEN_ANGLE + dice.Signed() * 12;
        // Blending the squares of the radii gives equal areas equal numbers of copies. Four copies
        // between 0 and 10 lie at about 3.5, 6.1, 7.9 and 9.4; blending plain radii would crowd
        // the inside.
        const float radius = std::sqrt(std::lerp(inner, outer, step++ / float(copies.size())));
        copy.translate(middle + Rotation::Euler(0, angle, 0) * Vector::Forward * radius);
        copy.rotate(dice.Fraction() * 360, Vector::Up);
        copy.scale(1 + dice.Signed() * 0.22f);
        // Brings the shape to the origin before the spin and the scale, so that it turns about its
        // own place and not about the middle of the ring.
        copy.translate(-middle);
        copy *= own;
    }
    return copies;
}

std::vector<QMatrix4x4> Placements(const ModelPart& part, Dice& dice) {
    const ModelClause* scatter = part.Option(u"scatter");
    std::vector<QMatrix4x4> copies =
        scatter ? Scatter(*scatter, OwnPlacement(part), dice) : std::vector{OwnPlacement(part)};
    // Repeating options multiply in the order written, and a later one moves all copies made so
    // far: a row of 3 followed by a ring of 4 gives 12 copies, with the whole row turned four
    // times. A count of 0 leaves none.
    for (const ModelClause& option : part.options) {
        if (option.word != u"row" && option.word != u"ring" && option.word != u"mirror") {
            continue;
        }
        const int count = int(option.Number(0, 2));
        std::vector<QMatrix4x4> repeated;
        for (int index = 0; index < count; ++index) {
            for (const QMatrix4x4& copy : copies) {
                repeated.push_back(CopyPlacement(option, index, count) * copy);
            }
        }
        copies = std::move(repeated);
    }
    return copies;
}

/// Slowly varying between 0 and 1, for patches on level shapes.
float Patch(QVector3D point, QVector3D phase) {
    // The three waves add up to between -3 and 3, so the result would run from -0.22 to 1.22.
    // Clamping leaves some patches of plain colour at both ends.
    const float waves = std::sin(point.x() * 0.33f + phase.x() * 9) +
                        std::sin(point.z() * 0.41f + phase.y() * 9) +
                        std::sin((point.x() + point.z()) * 0.27f + phase.z() * 9);
    return std::clamp(0.5f + waves * 0.24f, 0.0f, 1.0f);
}

// Needs at least one triangle, as it divides by their number.
QVector3D Centroid(const ModelFacet& facet) {
    QVector3D sum;
    for (const MeshTriangle& triangle : facet.triangles) {
        sum += triangle[0].position + triangle[1].position + triangle[2].position;
    }
    return sum / float(facet.triangles.size() * 3);
}

/// Whether an option such as `top snow` gives its colour to this facet.
bool Claims(const ModelClause& option, const ModelFacet& facet) {
    // Tested before the shape is placed, so normals and heights are in its own space, untouched by
    // `turn`, `scale` or `at`.
    return (option.word == u"top" && facet.triangles[0][0].normal.y() > FLAT_ENOUGH_FOR_TOP) ||
           (option.word == u"stripe" && facet.column % 2 == 1) ||
           (option.word == u"above" && Centroid(facet).y() > option.Number(0)) ||
           (option.word == u"below" && Centroid(facet).y() < option.Number(0));
}

/// How far along a shape each point lies: from bottom to top, or on a level shape from inside to outside.
auto ProgressAlong(const std::vector<ModelFacet>& facets) {
    QVector2D low(1e9f, 1e9f);
    QVector2D high = -low;
    const auto measure = [](QVector3D p) { return QVector2D(p.y(), std::hypot(p.x(), p.z())); };
    for (const ModelFacet& facet : facets) {
        for (const MeshTriangle& triangle : facet.triangles) {
            for (const MeshVertex& corner : triangle) {
                const QVector2D m = measure(corner.position);
                low = {std::min(low.x(), m.x()), std::min(low.y(), m.y())};
                high = {std::max(high.x(), m.x()), std::max(high.y(), m.y())};
            }
        }
    }
    // A shape without height has no bottom or top, so its distance from the upward axis takes
    // over. On a shape from 0 to 8 high, a point at 2 gives 0.25.
    const int axis = high.x() - low.x() > 0.001f ? 0 : 1;
    return [=](QVector3D p) {
        // The lower limit keeps a shape without any extent from dividing by zero. The lambda holds
        // copies, so it outlives this call.
        return (measure(p)[axis] - low[axis]) / std::max(high[axis] - low[axis], 0.001f);
    };
}
}  // namespace

// Sets up the outermost scope and walks the model. The triangles are handed over and the member
// left empty for the next call, while errors pile up over calls, without repeats.
std::vector<MeshTriangle> ModelAssembler::Assemble(const ModelSource::Entry& entry, const QString& paint) {
    const ModelPart& model = m_Source.Definition(entry);
    m_Paint = paint.isEmpty() ? nullptr : PaletteNamed(paint, model);
    Scope scope;
    scope.variables = entry.variables;
    // Being first in the list, the common palette is the last to be asked.
    if (const ModelSource::Palette* common = m_Source.FindPalette(COMMON_PALETTE)) {
        scope.palettes.push_back(common);
    }
    // Chance follows the name, so that no two regions have the same patches and stones.
    for (const QString& value : entry.variables) {
        // A sum does not depend on the order in which the variables are visited.
        scope.seed += qChecksum(value.toUtf8());
    }
    AddPart(model, scope);
    m_Errors.removeDuplicates();
    return std::exchange(m_Triangles, {});
}

void ModelAssembler::AddPart(const ModelPart& part, Scope scope) {
    if (!ConditionsHold(part, scope.variables)) {
        return;
    }
    // Has to come before the dice are made, since a line may set its own seed.
    ApplySettings(part, scope);
    Dice dice(scope.seed);
    for (const QMatrix4x4& placement : Placements(part, dice)) {
        Scope inner = scope;
        inner.placement *= placement;
        // Each copy draws a new seed, so speckles and shapes can vary between copies of one line.
        inner.seed = dice.Next();
        if (part.head.word == u"use") {
            AddUsedModel(part, inner);
        } else if (part.head.word == u"group" || part.head.word == u"model") {
            for (const ModelPart& child : part.children) {
                // Counts up even for a child whose condition fails, so hiding one line leaves the
                // chance of its siblings alone.
                ++inner.seed;
                AddPart(child, inner);
            }
        } else {
            AddShape(part, inner);
        }
    }
}

void ModelAssembler::ApplySettings(const ModelPart& part, Scope& scope) {
    if (const ModelClause* seed = part.Option(u"seed")) {
        scope.seed = quint32(std::abs(seed->Number(0)));
    }
    if (const ModelClause* palette = part.Option(u"palette")) {
        if (const auto* found =
                PaletteNamed(ModelSource::Substitute(palette->names[0], scope.variables), part)) {
            scope.palettes.push_back(found);
        }
    }
    if (const ModelClause* with = part.Option(u"with")) {
        for (const QString& pair : with->names) {
            const QString value = ModelSource::Substitute(pair.section('=', 1), scope.variables);
            scope.variables[pair.section('=', 0, 0)] = value;
            // Follows an earlier renaming at once, because ColorNamed looks a name up just once.
            // If Wall already stands for Brick, `Trim=Wall` stores Brick for Trim.
            scope.recolored[pair.section('=', 0, 0)] = scope.recolored.value(value, value);
        }
    }
}

void ModelAssembler::AddUsedModel(const ModelPart& part, Scope scope) {
    const QString name = ModelSource::Substitute(part.head.names[0], scope.variables);
    const ModelSource::Entry* used = m_Source.Find(name);
    // The depth grows along a chain of uses and not between siblings, as this scope is a copy.
    if (!used || ++scope.depth > DEEPEST_USE) {
        m_Errors << part.origin + ": the model '" + name + (used ? "' uses itself" : "' does not exist");
        return;
    }
    // The used model's own variables replace those of the same name handed down to it.
    scope.variables.insert(used->variables);
    AddPart(m_Source.Definition(*used), scope);
}

void ModelAssembler::AddShape(const ModelPart& part, const Scope& scope) {
    Dice dice(scope.seed);
    std::vector<ModelFacet> facets = BuildModelShape(part, dice);
    // Colours come before the placement, since Paint measures heights and normals in the shape's
    // own space. It goes on with the dice that built the shape, so extra draws there also change
    // the speckles.
    Paint(facets, part, scope, dice);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const QMatrix4x4 forNormals = scope.placement.inverted().transposed();
    const bool mirrored = scope.placement.determinant() < 0;
    for (ModelFacet& facet : facets) {
        for (MeshTriangle& triangle : facet.triangles) {
            for (MeshVertex& corner : triangle) {
                corner.position = scope.placement.map(corner.position);
                corner.normal = forNormals.mapVector(corner.normal).normalized();
            }
            // A mirrored placement reverses the winding, so two corners change places to keep the
            // front outside. Two mirrors cancel out.
            if (mirrored) {
                std::swap(triangle[1], triangle[2]);
            }
            m_Triangles.push_back(triangle);
        }
    }
}

// Gives each facet the colour of the option that claims it, or else the main colour, blended
// towards `to` along the shape. Without `to` the target is the main colour itself, and the blend
// changes nothing.
void ModelAssembler::Paint(std::vector<ModelFacet>& facets, const ModelPart& part, const Scope& scope,
                           Dice& dice) {
    const ModelColor main = ColorNamed(part.head.names[0], part, scope);
    const ModelClause* to = part.Option(u"to");
    const ModelClause* alpha = part.Option(u"alpha");
    const QVector4D blendTarget = to ? ColorNamed(to->names[0], part, scope).rgba : main.rgba;
    const bool isGround = part.head.word == u"ground";
    const QVector3D patchPhase = dice.InCube();
    const auto progress = ProgressAlong(facets);
    for (ModelFacet& facet : facets) {
        std::optional<ModelColor> claimed;
        // Goes on after a match, so the last option that claims a facet wins.
        for (const ModelClause& option : part.options) {
            if (Claims(option, facet)) {
                claimed = ColorNamed(option.names[0], part, scope);
            }
        }
        const ModelColor color = claimed.value_or(main);
        // One draw per facet, so a facet is shaded evenly. A speckle of 0.1 gives 0.9 to 1.1.
        const float shade = 1 + dice.Signed() * part.Value(u"speckle", 0);
        const float patch = isGround ? Patch(Centroid(facet), patchPhase) : 0;
        for (MeshTriangle& triangle : facet.triangles) {
            for (MeshVertex& corner : triangle) {
                const float along = isGround ? patch : progress(corner.position);
                // With 0.8 and 0.2, a corner halfway along gets 0.5. Claimed facets fade too,
                // although their colour does not blend.
                const float opacity =
                    alpha ? std::lerp(alpha->Number(0), alpha->Number(1, alpha->Number(0)), along) : 1;
                corner.color = claimed ? color.rgba : color.rgba + (blendTarget - color.rgba) * along;
                corner.color *= QVector4D(shade, shade, shade, opacity);
                // A quad keeps its texture coordinates. On other shapes BakeLight later reads x to
                // leave glowing triangles unlit.
                if (part.head.word != u"quad") {
                    corner.uv = QVector2D(color.glows, color.ripples);
                }
            }
        }
    }
}

const ModelSource::Palette* ModelAssembler::PaletteNamed(const QString& name, const ModelPart& part) {
    const ModelSource::Palette* palette = m_Source.FindPalette(name);
    if (!palette) {
        m_Errors << part.origin + ": the palette '" + name + "' does not exist";
    }
    return palette;
}

// Renames first, then asks the paint, then the palettes from the innermost outwards. An unknown
// colour is noted as an error and gives a default ModelColor, so assembly goes on.
ModelColor ModelAssembler::ColorNamed(const QString& name, const ModelPart& part, const Scope& scope) {
    const QString wanted = scope.recolored.value(name, name);
    if (m_Paint && m_Paint->contains(wanted)) {
        return m_Paint->value(wanted);
    }
    for (const ModelSource::Palette* palette : std::views::reverse(scope.palettes)) {
        if (palette->contains(wanted)) {
            return palette->value(wanted);
        }
    }
    m_Errors << part.origin + ": no palette has the colour '" + wanted + "'";
    return {};
}
