/*
 * Reads templates by name and keeps each one's flattened data, so that later copies share it. Find
 * fills the cache, and Instantiate hands the data to ObjectBuilder.
 */
#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/core/Service.h"
#include "engine/scene/ObjectData.h"

namespace engine {
namespace {

struct TemplateCache {
    /// Null while a template is being read.
    std::map<std::string, std::shared_ptr<const ObjectData>, std::less<>> byName;
};

}  // namespace

Template Template::Find(std::string_view name) {
    auto& cache = Service<TemplateCache>().byName;
    auto entry = cache.find(name);
    if (entry == cache.end()) {
        const std::string path = fmt::format("templates/{}.json", name);
        if (!Resources::Find(path)) return {};

        // The null entry marks the template as being read: if it names itself, even through
        // others, the inner Find meets the null and throws. Map iterators survive the insertions
        // made meanwhile.
        entry = cache.emplace(name, nullptr).first;
        try {
            const Document document = Resources::Load(path);
            ObjectData data = ObjectData::From(document, Value(document));
            // "enemies/Bat" gives "Bat"; without a slash, npos + 1 wraps to 0 and the whole name
            // is kept.
            if (data.name.empty()) data.name = name.substr(name.rfind('/') + 1);
            entry->second = std::make_shared<const ObjectData>(std::move(data));
        } catch (const DataError& failure) {
            // Left in place, the null would make the next attempt look like a template that
            // contains itself.
            cache.erase(entry);
            throw BuildError(failure.what());
        }
    }
    if (!entry->second) throw BuildError(fmt::format("templates/{}.json: it contains itself", name));

    Template found;
    found.data = entry->second;
    return found;
}

Object& Template::Instantiate(Object* parent, const std::function<void(Object&)>& prepare) const {
    if (!data) throw std::logic_error("an empty template cannot be copied");
    return ObjectBuilder::Instantiate(*data, parent, prepare);
}

Object& Template::Instantiate(Vec3 position, Object* parent) const {
    // The position is set through `prepare`, and so before the copy wakes.
    return Instantiate(parent, [=](Object& copy) { copy.SetPosition(position); });
}

void Read(const Value& value, Template& out) {
    out = {};
    if (value.IsNull()) return;
    out = Template::Find(value.String());
    if (!out) value.Fail(fmt::format("there is no template \"{}\"", value.String()));
}

}  // namespace engine
