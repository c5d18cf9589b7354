/*
 * Holds back a skip button's touch handlers for a few real seconds, and starts a scene change only
 * while no other is loading.
 */
#include "screens/story/ShowEnding.h"

#include "engine/ui/EventSystem.h"
#include "navigation/SceneLoader.h"

namespace screens {

void RevealSkipButton(engine::Colored& image) {
    constexpr float RealSecondsHidden = 4;
    constexpr float FadeSeconds = 1;
    // A tap on the bare corner must not end the show, so the button's touch handlers wait for the fade.
    std::vector<engine::Ref<engine::Component>> handlers;
    for (const auto& component : image.Owner().Components()) {
        // Handlers that are already disabled are not listed, so the callback does not switch them
        // on.
        if (component->IsEnabled() && dynamic_cast<engine::PointerHandler*>(component.get())) {
            handlers.emplace_back(*component);
            component->SetEnabled(false);
        }
    }
    engine::Tween::After(image, RealSecondsHidden,
                         {&image,
                          [&image, handlers] {
                              for (const auto& handler : handlers) {
                                  // A handler may have been destroyed during the wait, so each
                                  // reference is tested first.
                                  if (handler) handler->SetEnabled(true);
                              }
                              // Nothing here hides the image, so it has to start out transparent
                              // for the fade to show.
                              image.FadeTo(1, FadeSeconds);
                          }})
        .RealTime();
}

void EndShow(navigation::Scenes next) {
    if (!navigation::SceneLoader::IsLoadingLevel()) navigation::SceneLoader::SwitchToScene(next);
}

}  // namespace screens
