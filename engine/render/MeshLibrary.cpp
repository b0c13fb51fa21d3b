#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
constexpr float kTwoPi = 2.0f * Mathf::PI;
// How finely round shapes are cut. Figures are a score of parts each, and a software rasteriser
// shades every vertex on the main thread: the coarse cut stands in when a part covers few pixels.
struct Detail {
    int segments; // around the axis
    int rings; // pole to pole of a sphere
    int capSteps; // equator to pole of a capsule's end
    int cornerSteps; // across a rounded box's edge
};
constexpr Detail kFine{16, 10, 4, 2};
constexpr Detail kCoarse{8, 6, 2, 1};
// For parts a few pixels across (far fielders): the outline is all that shows.
constexpr Detail kFar{6, 4, 1, 0};

// Adds a triangle facing the way its corners' normals point; slivers of zero area (the poles
// of a lathe, the seams between a cap and a side) are left out.
void triangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vertex& va = mesh.vertices[a];
    const Vertex& vb = mesh.vertices[b];
    const Vertex& vc = mesh.vertices[c];
    Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    if (face.sqrMagnitude() < 1e-14f) return;
    if (Vector3::Dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

uint32_t vertex(Mesh& mesh, const Vector3& p, const Vector3& n, const Vector2& uv) {
    mesh.vertices.push_back({p, n.normalized(), uv});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// A point of a profile turned around the y axis: distance from the axis, height, the normal's
// outward and upward parts, and the texture's v there.
struct ProfilePoint {
    float radius, y, normalOut, normalUp, v;
};

// Revolves the profile (bottom to top) around y. The seam column is doubled so u runs 0..1.
void lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const auto columns = static_cast<uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            float a = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(a), s = std::sin(a);
            vertex(mesh, {p.radius * c, p.y, p.radius * s}, {p.normalOut * c, p.normalUp, p.normalOut * s},
                   {static_cast<float>(j) / static_cast<float>(segments), p.v});
        }
    }
    for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            uint32_t a = base + i * columns + j, b = a + 1, c = a + columns, d = c + 1;
            triangle(mesh, a, c, b);
            triangle(mesh, b, c, d);
        }
    }
}

std::shared_ptr<Mesh> makeBox(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>("box");
    Vector3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
        {Vector3{-1, 0, 0}, Vector3{0, 0, -1}, Vector3{0, 1, 0}},
        {Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
        {Vector3{0, -1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, -1}},
        {Vector3{0, 0, 1}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}},
        {Vector3{0, 0, -1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
    }};
    for (const auto& face : faces) {
        const Vector3 &n = face[0], &u = face[1], &v = face[2];
        auto corner = [&](float su, float sv) {
            Vector3 p = n + u * su + v * sv;
            return vertex(*mesh, Vector3::Scale(p, h), n, {(su + 1) * 0.5f, (sv + 1) * 0.5f});
        };
        uint32_t a = corner(-1, -1), b = corner(1, -1), c = corner(1, 1), d = corner(-1, 1);
        triangle(*mesh, a, b, c);
        triangle(*mesh, a, c, d);
    }
    mesh->markChanged();
    return mesh;
}

// A cube whose faces are grids, each grid point pushed out from the inner box by the radius:
// flat faces, quarter-cylinder edges and eighth-sphere corners in one closed surface.
std::shared_ptr<Mesh> makeRoundedBox(const Vector3& size, float radius, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>("roundbox");
    Vector3 h = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    Vector3 inner = h - Vector3::one() * radius;
    const int kCornerSteps = detail.cornerSteps;
    // Grid coordinates along one axis of half-size `half`: the rounded band, the flat part, the band.
    auto coords = [&](float half) {
        std::vector<float> c;
        if (kCornerSteps == 0) return std::vector<float>{-half, half}; // a plain box, its corners' normals slanted
        float in = half - radius;
        for (int i = 0; i <= kCornerSteps; ++i) {
            float a = Mathf::PI * 0.5f * (1.0f - static_cast<float>(i) / static_cast<float>(kCornerSteps));
            c.push_back(-in - radius * std::sin(a));
        }
        for (int i = kCornerSteps; i >= 0; --i) {
            float a = Mathf::PI * 0.5f * (1.0f - static_cast<float>(i) / static_cast<float>(kCornerSteps));
            float x = in + radius * std::sin(a);
            if (x > c.back() + 1e-6f) c.push_back(x);
        }
        return c;
    };
    const std::array<std::vector<float>, 3> axisCoords{coords(h.x), coords(h.y), coords(h.z)};
    auto component = [](const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; };
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const auto& cu = axisCoords[static_cast<size_t>(ua)];
            const auto& cv = axisCoords[static_cast<size_t>(va)];
            const auto base = static_cast<uint32_t>(mesh->vertices.size());
            for (float v : cv) {
                for (float u : cu) {
                    float p[3];
                    p[axis] = component(h, axis) * static_cast<float>(sign);
                    p[ua] = u;
                    p[va] = v;
                    Vector3 onBox{p[0], p[1], p[2]};
                    Vector3 core{std::clamp(onBox.x, -inner.x, inner.x), std::clamp(onBox.y, -inner.y, inner.y),
                                 std::clamp(onBox.z, -inner.z, inner.z)};
                    Vector3 out = onBox - core;
                    Vector3 n = out.sqrMagnitude() > 1e-12f ? out.normalized() : Vector3::zero();
                    if (n.sqrMagnitude() == 0) {
                        float np[3] = {0, 0, 0};
                        np[axis] = static_cast<float>(sign);
                        n = {np[0], np[1], np[2]};
                    }
                    Vector2 uv{(u / component(h, ua) + 1) * 0.5f, (v / component(h, va) + 1) * 0.5f};
                    vertex(*mesh, core + n * radius, n, uv);
                }
            }
            const auto w = static_cast<uint32_t>(cu.size());
            for (uint32_t j = 0; j + 1 < cv.size(); ++j) {
                for (uint32_t i = 0; i + 1 < w; ++i) {
                    uint32_t a = base + j * w + i, b = a + 1, c = a + w, d = c + 1;
                    triangle(*mesh, a, b, d);
                    triangle(*mesh, a, d, c);
                }
            }
        }
    }
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<Mesh> makeSphere(float r, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>("sphere");
    std::vector<ProfilePoint> profile;
    const int kRings = detail.rings;
    for (int i = 0; i <= kRings; ++i) {
        float a = -Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(kRings);
        profile.push_back({r * std::cos(a), r * std::sin(a), std::cos(a), std::sin(a),
                           static_cast<float>(i) / static_cast<float>(kRings)});
    }
    lathe(*mesh, profile, detail.segments);
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<Mesh> makeCapsule(float r, float height, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>("capsule");
    float half = std::max(height * 0.5f - r, 0.0f);
    float total = 2 * half + Mathf::PI * r;
    // Pole to pole: the lower half sphere, the straight part between the equators, the upper half.
    std::vector<ProfilePoint> profile;
    const int kCapSteps = detail.capSteps;
    for (int cap = 0; cap < 2; ++cap) {
        float centre = cap == 0 ? -half : half;
        for (int i = 0; i <= kCapSteps; ++i) {
            float a =
                Mathf::PI * 0.5f * (static_cast<float>(i) / static_cast<float>(kCapSteps) - (cap == 0 ? 1.0f : 0.0f));
            float y = centre + r * std::sin(a);
            float arc = cap == 0 ? r * (a + Mathf::PI * 0.5f) : r * Mathf::PI * 0.5f + 2 * half + r * a;
            profile.push_back({r * std::cos(a), y, std::cos(a), std::sin(a), arc / total});
        }
    }
    lathe(*mesh, profile, detail.segments);
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<Mesh> makeDome(float r, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>("dome");
    // The flat underside (centre, rim) with a hard edge to the curved top, equator to pole.
    std::vector<ProfilePoint> profile{{0, 0, 0, -1, 0}, {r, 0, 0, -1, 0}};
    const int kSteps = std::max(2, detail.rings / 2);
    for (int i = 0; i <= kSteps; ++i) {
        float a = Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(kSteps);
        profile.push_back({r * std::cos(a), r * std::sin(a), std::cos(a), std::sin(a),
                           static_cast<float>(i) / static_cast<float>(kSteps)});
    }
    lathe(*mesh, profile, detail.segments);
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<Mesh> makeCylinder(float r, float height, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>("cylinder");
    float h = height * 0.5f;
    // Caps and side share rim positions but not normals: hard edges.
    lathe(*mesh,
          {{0, -h, 0, -1, 0}, {r, -h, 0, -1, 0}, {r, -h, 1, 0, 0}, {r, h, 1, 0, 1}, {r, h, 0, 1, 1}, {0, h, 0, 1, 1}},
          detail.segments);
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<Mesh> makeFlat(const char* name, const Vector3& u, const Vector3& v, const Vector3& n) {
    auto mesh = std::make_shared<Mesh>(name);
    uint32_t a = vertex(*mesh, -u - v, n, {0, 0}), b = vertex(*mesh, u - v, n, {1, 0});
    uint32_t c = vertex(*mesh, u + v, n, {1, 1}), d = vertex(*mesh, -u + v, n, {0, 1});
    triangle(*mesh, a, b, c);
    triangle(*mesh, a, c, d);
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<Mesh> makeRing(float radius, float tube) {
    auto mesh = std::make_shared<Mesh>("ring");
    constexpr int kTubeSteps = 8;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= kTubeSteps; ++i) {
        // From the inside bottom round to the same point, so the tube closes.
        float a = -Mathf::PI + kTwoPi * static_cast<float>(i) / kTubeSteps;
        float c = std::cos(a), s = std::sin(a);
        profile.push_back({radius + tube * c, tube * s, c, s, static_cast<float>(i) / kTubeSteps});
    }
    // Long enough around that the rope stays smooth at a ground's size.
    int segments = std::clamp(static_cast<int>(radius * 3.0f), 32, 256);
    lathe(*mesh, profile, segments);
    mesh->markChanged();
    return mesh;
}

std::map<std::string, std::shared_ptr<Mesh>>& cache() {
    static std::map<std::string, std::shared_ptr<Mesh>> c;
    return c;
}

std::string key(const char* shape, std::initializer_list<float> values) {
    std::string k = shape;
    char buf[32];
    for (float v : values) {
        std::snprintf(buf, sizeof buf, " %g", static_cast<double>(v));
        k += buf;
    }
    return k;
}

template <class Make>
std::shared_ptr<Mesh> cached(const std::string& k, Make make) {
    auto& slot = cache()[k];
    if (!slot) {
        slot = make();
        slot->name = k;
    }
    return slot;
}

// Round shapes come in three cuts, each the next one's `coarse`.
template <class Make>
std::shared_ptr<Mesh> cachedRound(const std::string& k, Make make) {
    return cached(k, [&] {
        auto mesh = make(kFine);
        mesh->coarse = make(kCoarse);
        mesh->coarse->name = k + " coarse";
        mesh->coarse->coarse = make(kFar);
        mesh->coarse->coarse->name = k + " far";
        return mesh;
    });
}

void requirePositive(std::initializer_list<float> values, const char* shape) {
    for (float v : values)
        if (!(v > 0) || !std::isfinite(v)) throw std::invalid_argument(std::string(shape) + ": sizes must be positive");
}
} // namespace

std::shared_ptr<Mesh> MeshLibrary::box(const Vector3& s) {
    requirePositive({s.x, s.y, s.z}, "box");
    return cached(key("box", {s.x, s.y, s.z}), [&] { return makeBox(s); });
}

std::shared_ptr<Mesh> MeshLibrary::roundedBox(const Vector3& s, float r) {
    requirePositive({s.x, s.y, s.z, r}, "roundbox");
    return cachedRound(key("roundbox", {s.x, s.y, s.z, r}), [&](const Detail& d) { return makeRoundedBox(s, r, d); });
}

std::shared_ptr<Mesh> MeshLibrary::sphere(float r) {
    requirePositive({r}, "sphere");
    return cachedRound(key("sphere", {r}), [&](const Detail& d) { return makeSphere(r, d); });
}

std::shared_ptr<Mesh> MeshLibrary::capsule(float r, float h) {
    requirePositive({r, h}, "capsule");
    return cachedRound(key("capsule", {r, h}), [&](const Detail& d) { return makeCapsule(r, h, d); });
}

std::shared_ptr<Mesh> MeshLibrary::dome(float r) {
    requirePositive({r}, "dome");
    return cachedRound(key("dome", {r}), [&](const Detail& d) { return makeDome(r, d); });
}

std::shared_ptr<Mesh> MeshLibrary::cylinder(float r, float h) {
    requirePositive({r, h}, "cylinder");
    return cachedRound(key("cylinder", {r, h}), [&](const Detail& d) { return makeCylinder(r, h, d); });
}

std::shared_ptr<Mesh> MeshLibrary::plane(float w, float d) {
    requirePositive({w, d}, "plane");
    return cached(key("plane", {w, d}), [&] {
        return makeFlat("plane", {w * 0.5f, 0, 0}, {0, 0, d * 0.5f}, Vector3::up());
    });
}

std::shared_ptr<Mesh> MeshLibrary::quad(float w, float h) {
    requirePositive({w, h}, "quad");
    return cached(key("quad", {w, h}), [&] {
        return makeFlat("quad", {w * 0.5f, 0, 0}, {0, h * 0.5f, 0}, Vector3::back());
    });
}

std::shared_ptr<Mesh> MeshLibrary::ring(float radius, float tube) {
    requirePositive({radius, tube}, "ring");
    return cached(key("ring", {radius, tube}), [&] { return makeRing(radius, tube); });
}

std::shared_ptr<Mesh> MeshLibrary::fromShapeHint(const std::string& hint) {
    // Every figure of every scene load asks again: read each hint once.
    static std::unordered_map<std::string, std::shared_ptr<Mesh>> byHint;
    if (auto it = byHint.find(hint); it != byHint.end()) return it->second;
    std::shared_ptr<Mesh> mesh = meshForHint(hint);
    byHint.emplace(hint, mesh);
    return mesh;
}

std::shared_ptr<Mesh> MeshLibrary::meshForHint(const std::string& hint) {
    std::istringstream in(hint);
    std::string shape;
    in >> shape;
    std::vector<float> v;
    for (float x; in >> x;) v.push_back(x);
    bool clean = in.eof();
    auto need = [&](size_t n) {
        if (!clean || v.size() != n)
            throw std::invalid_argument("shape hint '" + hint + "': " + shape + " takes " + std::to_string(n) +
                                        " numbers");
    };
    try {
        if (shape == "box") {
            need(3);
            return roundedBox({v[0], v[1], v[2]}, 0.2f * std::min({v[0], v[1], v[2]}));
        }
        if (shape == "roundbox") {
            need(4);
            return roundedBox({v[0], v[1], v[2]}, v[3]);
        }
        if (shape == "sphere") {
            need(1);
            return sphere(v[0]);
        }
        if (shape == "dome") {
            need(1);
            return dome(v[0]);
        }
        // The rest take two numbers.
        using Two = std::shared_ptr<Mesh> (*)(float, float);
        static const std::map<std::string, Two> two{{"capsule", &MeshLibrary::capsule},
                                                    {"cylinder", &MeshLibrary::cylinder},
                                                    {"plane", &MeshLibrary::plane},
                                                    {"quad", &MeshLibrary::quad},
                                                    {"ring", &MeshLibrary::ring}};
        if (auto it = two.find(shape); it != two.end()) {
            need(2);
            return it->second(v[0], v[1]);
        }
    } catch (const std::invalid_argument& e) {
        if (std::string(e.what()).rfind("shape hint", 0) == 0) throw;
        throw std::invalid_argument("shape hint '" + hint + "': " + e.what());
    }
    throw std::invalid_argument("shape hint '" + hint + "': unknown shape '" + shape + "'");
}

} // namespace engine
