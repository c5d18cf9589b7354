#pragma once

#include "engine/graphics/Renderer.h"
#include "navigation/Scenes.h"

namespace screens {

/// Lets a show's skip button appear, and take touches, once the show has had a few seconds to catch the eye.
void RevealSkipButton(engine::Colored& image);

/// Goes on to the next scene, unless the player is already leaving by Skip or Escape.
void EndShow(navigation::Scenes next);

}  // namespace screens
