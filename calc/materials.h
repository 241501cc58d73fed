#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fuse {

struct Material {
    std::string_view name;     // the English name, as scripts spell it
    std::string_view caption;  // the window's caption for it
    double k;                  // the material constant of I = k * d^(3/2), d in mm, I in A
};

// In the window's order; copper is the default.
inline constexpr std::array<Material, 5> kMaterials{{
    {"copper", "Медь", 80.0},
    {"aluminium", "Алюминий", 59.6},
    {"iron", "Железо", 24.6},
    {"tin", "Олово", 12.8},
    {"nickelin", "Никелин", 40.8},
}};

inline constexpr const Material& kDefaultMaterial = kMaterials[0];

// The material whose name or caption is `word`, if any.
inline std::optional<Material> FindMaterial(std::string_view word) {
    for (const Material& m : kMaterials) {
        if (word == m.name || word == m.caption) return m;
    }
    return std::nullopt;
}

}  // namespace fuse
