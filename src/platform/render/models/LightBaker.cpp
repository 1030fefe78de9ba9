/*
 * Lights models by multiplying sun and sky into their vertex colours. BakeLight hands the
 * triangles to a Baker, which first draws them into depth maps, one per light direction, and then
 * takes them one at a time. Light asks the maps how much reaches a vertex, and Refine halves a
 * triangle while the light measured along its edges strays too far from a blend of the corners.
 * The maps have to be complete before the first Add, as a shadow can come from anywhere in the
 * model.
 */
#include "platform/render/models/LightBaker.h"

#include <limits>

#include "platform/render/Math3D.h"
#include "platform/render/models/HiddenFaces.h"
#include "platform/render/models/Rasterize.h"

namespace {
const QVector3D TO_SUN = QVector3D(-0.60f, 0.75f, 0.26f).normalized();
const QVector3D TO_VIEWER = QVector3D(-0.5f, 0.707f, -0.5f).normalized();
constexpr QVector3D SUN_COLOR{0.56f, 0.45f, 0.27f};
constexpr QVector3D SKY_COLOR{0.60f, 0.67f, 0.79f};
// The part of the sky's light that stays where no sky is seen, so that creases never turn black.
constexpr float DEEPEST_CREASE = 0.5f;

constexpr int SUN_MAP_SIZE = 256;
constexpr int SKY_MAP_SIZE = 80;
constexpr int SKY_DIRECTIONS = 18;
/// About a seventh of a region's width, which the planet's camera shows 18 to 30 pixels long. The light
/// along a shorter edge looks the same when it is only blended from its ends, and each division costs
/// triangles: dividing down to 2 units gave a sixth more of them, and a frame an eighth more time.
constexpr float SHORTEST_SPLIT_EDGE = 3.0f;
// Compared with red light values, where a fully lit surface is near 1.
constexpr float VISIBLE_LIGHT_ERROR = 0.09f;

float Dot(QVector3D a, QVector3D b) {
    return QVector3D::dotProduct(a, b);
}

/// The nearest surfaces of a model as seen from one direction.
class DepthMap {
public:
    // Keeps for each texel the greatest height towards the light. Texels that nothing covers stay
    // at the lowest float and so block no light.
    DepthMap(const std::vector<MeshTriangle>& triangles, QVector3D toLight, QVector3D center, float radius,
             int size)
        : m_ToLight(toLight),
          m_Center(center),
          m_Size(size),
          m_Texel(2 * radius / float(size)),
          m_Heights(size_t(size * size), std::numeric_limits<float>::lowest()) {
        const QQuaternion view = Rotation::Look(toLight);
        // Dividing by the texel size makes Project give x and y in texels, while its z stays in
        // model units. The model's centre lands in the middle of the map.
        m_Right = view * Vector::Right / m_Texel;
        m_Up = view * Vector::Up / m_Texel;
        for (const MeshTriangle& triangle : triangles) {
            // What is turned from the light lies behind something that is not, and glass throws no shadow.
            if (Dot(triangle[0].normal, toLight) < -0.1f || triangle[0].color.w() < 0.9f) {
                continue;
            }
            const QVector3D a = Project(triangle[0].position);
            const QVector3D b = Project(triangle[1].position);
            const QVector3D c = Project(triangle[2].position);
            Rasterize(a, b, c, size, [&](int x, int y, float wa, float wb, float wc) {
                float& height = m_Heights[size_t(y * size + x)];
                height = std::max(height, a.z() * wa + b.z() * wb + c.z() * wc);
            });
        }
    }

    QVector3D ToLight() const { return m_ToLight; }

    /// The share of the light that arrives, averaged over `reach` texels on every side.
    float Openness(QVector3D position, QVector3D normal, int reach) const {
        // The point is lifted off its own surface, and further for a wide reach, so that the
        // surface does not shade itself. With a reach of 2 it moves 2.4 texels out, and a blocker
        // must rise at least 3 texels above it to count.
        const QVector3D p = Project(position + normal * (m_Texel * (1 + float(reach) * 0.7f)));
        int open = 0;
        for (int y = int(p.y()) - reach; y <= int(p.y()) + reach; ++y) {
            for (int x = int(p.x()) - reach; x <= int(p.x()) + reach; ++x) {
                const bool outside = x < 0 || y < 0 || x >= m_Size || y >= m_Size;
                // `outside` comes first because it guards the index. Beyond the map there is
                // nothing to block the light.
                open += outside || m_Heights[size_t(y * m_Size + x)] < p.z() + m_Texel * float(1 + reach);
            }
        }
        // With a reach of 2 there are 25 samples, so 10 open ones give 0.4, which softens a
        // shadow's edge.
        return float(open) / float((2 * reach + 1) * (2 * reach + 1));
    }

private:
    QVector3D Project(QVector3D position) const {
        const QVector3D p = position - m_Center;
        return {Dot(p, m_Right) + float(m_Size) / 2, Dot(p, m_Up) + float(m_Size) / 2, Dot(p, m_ToLight)};
    }

    QVector3D m_ToLight;
    QVector3D m_Center;
    QVector3D m_Right;
    QVector3D m_Up;
    int m_Size;
    float m_Texel;
    std::vector<float> m_Heights;
};

class Baker {
public:
    // All maps share the model's bounding sphere. The sun's map is made for full light alone, and
    // Light takes its absence as the sign to bake creases.
    Baker(const std::vector<MeshTriangle>& triangles, BakedLight light) {
        const MeshData bounds = MeshData::FromTriangles(triangles);
        m_ShortestEdge = light == BakedLight::Full ? SHORTEST_SPLIT_EDGE : bounds.radius / 4;
        if (light == BakedLight::Full) {
            m_Sun.emplace(triangles, TO_SUN, bounds.center, bounds.radius, SUN_MAP_SIZE);
        }
        // What stands still gets sky from above the horizon. What turns has no fixed up side, so
        // its directions cover the whole sphere.
        const float lowestSky = light == BakedLight::Full ? 0.2f : -1;
        for (int i = 0; i < SKY_DIRECTIONS; ++i) {
            // Equal steps in height cut a sphere into equal areas, and the golden angle between
            // neighbours keeps them from lining up. For full light the heights run from about 0.22
            // to 0.98.
            const float y = std::lerp(lowestSky, 1.0f, (float(i) + 0.5f) / SKY_DIRECTIONS);
            const QVector3D level = Rotation::Euler(0, 137.508f * float(i), 0) * Vector::Forward;
            m_Sky.emplace_back(triangles, level * std::sqrt(1 - y * y) + Vector::Up * y, bounds.center,
                               bounds.radius, SKY_MAP_SIZE);
        }
    }

    void Add(const MeshTriangle& triangle) {
        // A triangle that glows at all three corners keeps its colour and is not divided.
        if (triangle[0].uv.x() == 1 && triangle[1].uv.x() == 1 && triangle[2].uv.x() == 1) {
            m_Result.push_back(triangle);
        } else {
            Refine({Light(triangle[0]), Light(triangle[1]), Light(triangle[2])});
        }
    }

    // Moves the triangles out, so it belongs after the last Add.
    std::vector<MeshTriangle> TakeResult() { return std::move(m_Result); }

private:
    struct LitVertex {
        MeshVertex vertex;
        QVector3D light;
    };

    // Weighs each sky direction by how squarely it meets the surface, and leaves out grazing ones.
    // The 0.15 on both sides avoids dividing zero by zero and softens the result: an open
    // direction of weight 1 and a blocked one of 0.5 give 1.15 / 1.65, about 0.70.
    LitVertex Light(const MeshVertex& vertex) const {
        float open = 0.15f;
        float all = 0.15f;
        for (const DepthMap& sky : m_Sky) {
            const float weight = Dot(sky.ToLight(), vertex.normal);
            if (weight > 0.1f) {
                all += weight;
                open += weight * sky.Openness(vertex.position, vertex.normal, 0);
            }
        }
        if (!m_Sun) {
            return {vertex, Vector::One * std::lerp(DEEPEST_CREASE + 0.1f, 1.0f, open / all)};
        }
        const float sunShare =
            Dot(vertex.normal, TO_SUN) > 0 ? m_Sun->Openness(vertex.position, vertex.normal, 2) : 0;
        return {vertex, Daylight::On(vertex.normal, sunShare, open / all)};
    }

    // Measures the light anew at the blended vertex. Blending the light as well would leave
    // NeedsSplit nothing to compare.
    LitVertex Between(const LitVertex& a, const LitVertex& b, float t) const {
        MeshVertex vertex;
        vertex.position = a.vertex.position * (1 - t) + b.vertex.position * t;
        vertex.normal = a.vertex.normal * (1 - t) + b.vertex.normal * t;
        vertex.color = a.vertex.color * (1 - t) + b.vertex.color * t;
        vertex.uv = a.vertex.uv * (1 - t) + b.vertex.uv * t;
        return Light(vertex);
    }

    /// Depends on the edge alone, so that the two triangles which share it always agree.
    bool NeedsSplit(const LitVertex& a, const LitVertex& b, float length) const {
        if (length < m_ShortestEdge) {
            return false;
        }
        // With a shortest edge of 3, edges up to 7.5 are tested at the middle, and longer ones at
        // a quarter, a half and three quarters, so that a narrow shadow is less easily missed.
        const int samples = length > m_ShortestEdge * 2.5f ? 4 : 2;
        for (int i = 1; i < samples; ++i) {
            const float t = float(i) / float(samples);
            const QVector3D error = Between(a, b, t).light - (a.light * (1 - t) + b.light * t);
            // Red stands for all three channels, as the sun is strongest there.
            if (std::abs(error.x()) > VISIBLE_LIGHT_ERROR) {
                return true;
            }
        }
        // Ends that differ by more than 0.27 call for a split even where the samples fit the
        // blend.
        return std::abs(a.light.x() - b.light.x()) > VISIBLE_LIGHT_ERROR * 3;
    }

    // Splits at the middle of the longest edge that needs it and starts again with both halves, or
    // emits the triangle when no edge does. Corners carry their light along, so they are not
    // measured twice.
    void Refine(const std::array<LitVertex, 3>& corners) {
        std::array<std::pair<float, size_t>, 3> edges;
        for (size_t i = 0; i < 3; ++i) {
            edges[i] = {corners[i].vertex.position.distanceToPoint(corners[(i + 1) % 3].vertex.position), i};
        }
        std::ranges::sort(edges, std::greater());
        const float area = QVector3D::crossProduct(corners[1].vertex.position - corners[0].vertex.position,
                                                   corners[2].vertex.position - corners[0].vertex.position)
                               .length() /
                           2;
        // Also ends the recursion, since a split halves the area. With a shortest edge of 3 the
        // limit is 2.7, so an area of 20 can go to 10, 5 and 2.5, and no further.
        const bool worthDividing = area > m_ShortestEdge * m_ShortestEdge * 0.3f;
        for (const auto& [length, i] : edges) {
            const LitVertex& a = corners[i];
            const LitVertex& b = corners[(i + 1) % 3];
            if (worthDividing && NeedsSplit(a, b, length)) {
                const LitVertex middle = Between(a, b, 0.5f);
                // Both halves keep the corner order of the whole, so their fronts still point the
                // same way.
                Refine({a, middle, corners[(i + 2) % 3]});
                Refine({middle, b, corners[(i + 2) % 3]});
                return;
            }
        }
        MeshTriangle& lit = m_Result.emplace_back();
        for (size_t i = 0; i < 3; ++i) {
            lit[i] = corners[i].vertex;
            // The 1 leaves the opacity as it was.
            lit[i].color *= QVector4D(corners[i].light, 1);
        }
    }

    std::optional<DepthMap> m_Sun;
    std::vector<DepthMap> m_Sky;
    float m_ShortestEdge = 1;
    std::vector<MeshTriangle> m_Result;
};
}  // namespace

QVector3D Daylight::ToViewer() {
    return TO_VIEWER;
}

// Surfaces that face up get more sky than those that face down, and those turned towards -z a
// little extra. A level roof in full sun and open sky gets about 0.60 + 0.42 = 1.02 of red, so
// light can pass 1; without the sun it gets 0.60.
QVector3D Daylight::On(QVector3D normal, float sunShare, float skyShare) {
    const float sky = (0.88f + 0.12f * normal.y() + 0.14f * std::max(0.0f, -normal.z())) *
                      std::lerp(DEEPEST_CREASE, 1.0f, skyShare);
    return SKY_COLOR * sky + SUN_COLOR * (std::max(0.0f, Dot(normal, TO_SUN)) * sunShare);
}

std::vector<MeshTriangle> BakeLight(const std::vector<MeshTriangle>& triangles, BakedLight light,
                                    bool facingViewer) {
    if (triangles.empty()) {
        return {};
    }
    // The maps are made from all triangles, even those dropped below, because a back that the
    // camera cannot see still throws a shadow.
    Baker baker(triangles, light);
    for (const MeshTriangle& triangle : facingViewer ? SeenByPlanetCamera(triangles) : triangles) {
        baker.Add(triangle);
    }
    return baker.TakeResult();
}
