#include "screens/story/ShowEnding.h"

#include "navigation/SceneLoader.h"

namespace screens {

void RevealSkipButton(engine::Colored& image) {
    constexpr float RealSecondsHidden = 4;
    constexpr float FadeSeconds = 1;
    engine::Tween::After(image, RealSecondsHidden, {&image, [&image] { image.FadeTo(1, FadeSeconds); }})
        .RealTime();
}

void EndShow(navigation::Scenes next) {
    if (!navigation::SceneLoader::IsLoadingLevel()) navigation::SceneLoader::SwitchToScene(next);
}

}  // namespace screens
