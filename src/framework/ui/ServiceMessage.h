#pragma once

#include "engine/ui/Graphics.h"
#include "framework/services/AgentObject.h"

namespace ZUB {

/// One line of text over everything. Without its template the calls do nothing.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    static constexpr std::string_view template_path = "ServiceMessage";

    /// For that much game time; 0 means until `Hide`.
    static ServiceMessage& Show(const std::string& message, float duration = 0);
    static void Hide(float delay = 0);

    ServiceMessage& SetPosition(engine::TextAnchor anchor);
    ServiceMessage& SetAlligment(engine::TextAnchor anchor);
    ServiceMessage& SetMessage(const std::string& text);

    void Describe(engine::Fields& fields) override { fields.Required("message", message); }

private:
    engine::Routine HideAfter(float seconds);

    engine::Ref<engine::Text> message;
};

}  // namespace ZUB
