/*
 * Turns a Tiled map into the JSON of a level scene. LevelBuilder walks the layers, placing
 * markers, props and scenery at once but gathering the ground lines, because the barriers, the
 * overrun and the background's height need all of them. Build checks that ground, start and finish
 * exist before AddGround uses the lines. The Level template is always the first object, and
 * AddGround relies on that to hang the background on its camera.
 */
#include "gameplay/level/LevelFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace gameplay {

using namespace engine;

namespace {

/// The ground goes on this far beyond the barriers, to fill the widest view.
constexpr float GroundOverrun = 90;
constexpr int SceneryOrder = -10;

Json ToJson(Vec2 v) { return {v.x, v.y}; }

// Tiled keeps custom properties as a list of named entries, so this searches it and gives the
// first match, or nothing.
std::optional<Value> Property(const Value& list, std::string_view name) {
    for (std::size_t i = 0; i < list.Size(); ++i) {
        if (list.Item(i).Member("name").String() == name) return list.Item(i);
    }
    return std::nullopt;
}

/// Collects the scene's objects from the map's layers.
class LevelBuilder {
public:
    explicit LevelBuilder(const Value& map)
        : map(map), pixelsPerUnit(static_cast<float>(map.Member("tilewidth").Integer(1, 1000))) {
        const Value properties = map.Member("properties");
        const auto named = Property(properties, "world");
        // Fail must not return, as named is read straight after.
        if (!named) map.Fail("the map has no property \"world\"");
        world = named->Member("value").String();
    }

    // Good for one call, since it moves the objects out.
    Json Build() {
        const Value layers = map.Member("layers");
        for (std::size_t i = 0; i < layers.Size(); ++i) AddLayer(layers.Item(i));
        if (ground.empty()) map.Fail("the level has no ground");
        if (!hasStart) map.Fail("the level has no start");
        if (!hasFinish) map.Fail("the level has no finish");
        AddGround();
        return {{"objects", std::move(objects)}};
    }

private:
    /// Tiled's y points down.
    Vec2 PointOf(const Value& value) const {
        Vec2 pixels;
        Read(value.Member("x"), pixels.x);
        Read(value.Member("y"), pixels.y);
        // With tiles 32 pixels wide, a point at 64, 96 becomes 2, -3.
        return Vec2{pixels.x, -pixels.y} / pixelsPerUnit;
    }

    /// Tiled has called it both.
    static const std::string& ClassOf(const Value& object) {
        return object.Member(object.Has("class") ? "class" : "type").String();
    }

    // The reference points into the objects array, so callers must finish with it before another
    // object is added.
    Json& Place(const Value& object) {
        Json placed{{"position", ToJson(PointOf(object))}};
        // Flipping y also reverses the sense of a turn, hence the minus.
        if (object.Has("rotation")) placed["rotation"] = -object.Member("rotation").Number();
        if (object.Has("properties")) {
            const Value properties = object.Member("properties");
            if (const auto scale = Property(properties, "scale")) {
                const double factor = scale->Member("value").Number();
                // A negative scale mirrors the object sideways but keeps it upright: -2 gives -2
                // and 2.
                placed["scale"] = {factor, std::abs(factor)};
            }
        }
        return objects.emplace_back(std::move(placed));
    }

    void AddLayer(const Value& layer) {
        const std::string& name = layer.Member("name").String();
        const Value list = layer.Member("objects");
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const Value object = list.Item(i);
            if (name == "ground") {
                ReadGround(object);
            } else if (name == "markers") {
                AddMarker(object);
            } else if (name == "props") {
                Place(object)["template"] = ClassOf(object);
            } else if (name == "scenery") {
                Place(object)["components"]["SpriteRenderer"] = {{"sprite", ClassOf(object)},
                                                                 {"sortingOrder", SceneryOrder}};
            } else {
                // Reached once per object, so an empty layer passes whatever its name.
                layer.Fail("expected a layer named ground, markers, props or scenery");
            }
        }
    }

    void AddMarker(const Value& object) {
        const std::string& kind = ClassOf(object);
        if (kind != "Start" && kind != "Finish")
            object.Fail("expected a marker of the class Start or Finish");
        // Picks the flag of this kind, sets it and fails if it was set already, so a level has one
        // start and one finish.
        if (std::exchange(kind == "Start" ? hasStart : hasFinish, true)) object.Fail("a second " + kind);
        Place(object)["template"] = "level/" + kind;
    }

    void ReadGround(const Value& object) {
        const Value line = object.Member("polyline");
        // Two points also guarantee that AddGround can take the front and back of any line.
        if (line.Size() < 2) line.Fail("the ground needs at least two points");
        auto& points = ground.emplace_back();
        for (std::size_t i = 0; i < line.Size(); ++i)
            points.push_back(PointOf(object) + PointOf(line.Item(i)));
    }

    void AddGround() {
        // The lines may come in any order, but each must run from left to right, as its front is
        // taken for the left end and its back for the right. One line can be both first and last.
        auto& first =
            *std::ranges::min_element(ground, {}, [](const auto& points) { return points.front().x; });
        auto& last =
            *std::ranges::max_element(ground, {}, [](const auto& points) { return points.back().x; });
        // Placed before the lines are lengthened, so the barriers stand at the drawn ends. Ends at
        // 0 and 200 then stretch to -90 and 290, level with the old ones.
        for (const Vec2 end : {first.front(), last.back()})
            objects.push_back({{"template", "level/Barrier"}, {"position", ToJson(end)}});
        first.insert(first.begin(), first.front() - Vec2{GroundOverrun, 0});
        last.push_back(last.back() + Vec2{GroundOverrun, 0});

        // The range of heights over all the lines, overrun included, which becomes the limits of
        // the background.
        float lowest = first.front().y;
        float highest = lowest;
        for (const auto& points : ground) {
            Json path = Json::array();
            for (const Vec2 point : points) {
                path.push_back(ToJson(point));
                lowest = std::min(lowest, point.y);
                highest = std::max(highest, point.y);
            }
            Json& piece = objects.emplace_back(Json{{"template", "level/Ground"}});
            piece["components"]["TerrainPath"] = {{"path", std::move(path)},
                                                  {"edge", "worlds/" + world + "/edge"},
                                                  {"soil", "worlds/" + world + "/soil"}};
        }

        Json background{{"template", "worlds/" + world}, {"name", "Background"}};
        background["components"]["ParalaxBackground"] = {{"min_y", lowest}, {"max_y", highest}};
        // Index 0 is the Level template put there when the array was made.
        objects[0]["overrides"]["Car Camera"]["children"] = Json::array({std::move(background)});
    }

    // Held by reference, so the map must outlive the builder.
    const Value& map;
    float pixelsPerUnit;
    std::string world;
    Json objects = Json::array({{{"template", "Level"}}});
    std::vector<std::vector<Vec2>> ground;
    bool hasStart = false;
    bool hasFinish = false;
};

}  // namespace

Document MakeLevelScene(std::string_view name) {
    const Document file = Resources::Load(fmt::format("levels/{}.tmj", name));
    const Value map(file);
    // The scene is built in full here and keeps the map file's source.
    return {file.source, std::make_shared<const Json>(LevelBuilder(map).Build())};
}

}  // namespace gameplay
