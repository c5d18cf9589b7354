#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Pixels.h"

namespace engine {
namespace {

/// The numbers in an attribute of the SVG's root element, or `fallback` without one.
template <std::size_t N>
std::array<float, N> Numbers(std::string_view root, std::string_view attribute,
                             std::array<float, N> fallback) {
    const std::string opening = fmt::format("{}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos) return fallback;
    root.remove_prefix(start + opening.size());
    const auto words = Split(root.substr(0, root.find('"')), ' ');
    for (std::size_t i = 0; i < std::min(N, words.size()); ++i) {
        fallback[i] = ParseNumber<float>(words[i]).value_or(fallback[i]);
    }
    return fallback;
}

}  // namespace

struct Sprite::Catalogue {
    std::map<std::string, Info, std::less<>> byName;
};

Sprite Sprite::Find(std::string_view name) {
    auto& known = Service<Catalogue>().byName;
    auto entry = known.find(name);
    if (entry == known.end()) {
        const auto file = Resources::Find(fmt::format("art/{}.svg", name));
        if (!file) return {};

        std::ifstream source(*file);
        std::string root;
        while (std::getline(source, root, '>') && root.find("<svg") == std::string::npos) {
        }
        const auto [x, y, width, height] = Numbers<4>(root, "viewBox", {});
        const auto [left, top, right, bottom] = Numbers<4>(root, "data-slice", {});
        const auto [zoom] = Numbers<1>(root, "data-zoom", {1});
        if (width <= 0 || height <= 0) throw DataError(fmt::format("art/{}.svg: it has no viewBox", name));
        const Info info{std::string(name), {x, -y - height, width, height}, {left, top, right, bottom}, zoom};
        entry = known.emplace(name, info).first;
    }
    Sprite sprite;
    sprite.info = &entry->second;
    return sprite;
}

Sprite Sprite::Load(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw DataError(fmt::format("there is no picture \"{}\"", name));
    return sprite;
}

Rect Sprite::WorldBox() const {
    return Rect::Between(Box().Min() / ArtUnitsPerWorldUnit, Box().Max() / ArtUnitsPerWorldUnit);
}

Pixels Sprite::Rasterize(float density) const {
    // The bake makes each picture at its own size, and large enough for its closest shot at 1440p.
    // Characters, the interface and effects also have the size for that at 720p, which is read when it holds
    // the density: the large one costs four times the reading, and as much memory again to shrink.
    const auto baked = [&](std::string_view size) {
        return Resources::Find(fmt::format("art/{}{}.png", Name(), size));
    };
    std::optional<std::filesystem::path> file = baked(density <= 1        ? ""
                                                      : density <= Zoom() ? ".close"
                                                                          : ".large");
    if (!file && density > 1) file = baked(".large");
    if (!file)
        throw DataError(fmt::format("art/{}{}.png: no such resource", Name(), density <= 1 ? "" : ".large"));

    Pixels pixels = Pixels::Load(*file);
    const auto side = [=](float units) {
        return std::max(1, static_cast<int>(std::lround(units * density)));
    };
    // The bake rounds its sides up: a picture one pixel wider than asked is as good, and shrinking it would
    // cost as much as reading it.
    if (side(Box().width) + 1 < pixels.width) {
        pixels = pixels.Shrunk(side(Box().width), std::min(side(Box().height), pixels.height));
    }
    pixels.BleedEdges();
    return pixels;
}

void Sprite::DrawnTogether(std::span<const Sprite> sprites) {
    auto& known = Service<Catalogue>().byName;
    const auto infoOf = [&](const Sprite& sprite) -> Info& { return known.find(sprite.Name())->second; };
    std::vector<Sprite> set;
    for (const Sprite& sprite : sprites) {
        if (sprite && !sprite.info->shared && std::ranges::find(set, sprite) == set.end())
            set.push_back(sprite);
    }
    // Each character of a kind names the same set.
    const auto isSet = [&](const Sprite& sprite) {
        return sprite.info->together && *sprite.info->together == set;
    };
    if (std::ranges::all_of(set, isSet)) return;

    for (const Sprite& sprite : set) {
        Info& info = infoOf(sprite);
        if (!info.together) continue;
        // Named by another set as well: it leaves that one, and joins none.
        auto others = std::make_shared<std::vector<Sprite>>(*info.together);
        std::erase(*others, sprite);
        for (const Sprite& other : *others) infoOf(other).together = others;
        info.together = nullptr;
        info.shared = true;
    }
    std::erase_if(set, [](const Sprite& sprite) { return sprite.info->shared; });
    const auto joined = std::make_shared<const std::vector<Sprite>>(std::move(set));
    for (const Sprite& sprite : *joined) infoOf(sprite).together = joined;
}

std::span<const Sprite> Sprite::Together() const {
    if (!info || !info->together || info->together->size() < 2) return {};
    return *info->together;
}

void Read(const Value& value, Sprite& out) {
    out = {};
    if (value.IsNull()) return;
    out = Sprite::Find(value.String());
    if (!out) value.Fail(fmt::format("there is no picture \"{}\"", value.String()));
}

}  // namespace engine
