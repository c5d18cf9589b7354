#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ZUB::Utility {

/// Switches off an outdated object, and says so in the log.
class ObsoletedTemplateComponent final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("comment", comment); }
    void Start() override;

private:
    std::string comment;
};

}  // namespace ZUB::Utility

namespace devtools {

/// Logs a word: bind a button to it to see whether presses arrive.
class db final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Action("DBLG", &DBLG); }
    static void DBLG();
};

/// Wipes all progress and settings, and opens the level map.
class resetProfile final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Action("Reset", &Reset); }
    static void Reset();
};

}  // namespace devtools
