/*
 * Shows a line of text through one shared agent and hides it again, after a delay if one is given.
 * Each setter returns the agent, so calls can be chained, and checks for the label first.
 */
#include "framework/ui/ServiceMessage.h"

#include "engine/ui/UiRect.h"

namespace ZUB {

using namespace engine;

ServiceMessage& ServiceMessage::Show(const std::string& message, float duration) {
    CheckUIAgent(template_path, false);
    ServiceMessage& service = CheckAgent();
    if (!service.message) return service;
    service.Owner().SetActive(true);
    // Ends the countdown of an earlier message, which would hide this one too soon. It must come
    // before Hide, or it would stop the new countdown as well.
    service.StopAllRoutines();
    if (duration > 0) Hide(duration);
    return service.SetMessage(message);
}

void ServiceMessage::Hide(float delay) {
    if (agent() && agent()->message && agent()->IsLive()) agent()->StartRoutine(agent()->HideAfter(delay));
}

Routine ServiceMessage::HideAfter(float seconds) {
    if (seconds > 0) co_yield Wait::Seconds(seconds);
    Owner().SetActive(false);
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
    if (!message) return *this;
    // The remainder picks the column and the quotient the row, counted from the top. Value 5 gives
    // x = 2 / 2 = 1 and y = (2 - 1) / 2 = 0.5, the middle of the right edge.
    const Vec2 point = Vec2{static_cast<int>(anchor) % 3, 2 - static_cast<int>(anchor) / 3} / 2.0F;
    auto& rect = message->Owner().Require<UiRect>();
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
    if (message) message->style.alignment = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
    if (message) message->text = text;
    return *this;
}

}  // namespace ZUB
