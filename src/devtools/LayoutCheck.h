#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace devtools {

/// Tells the layout check, in scene data, that its object and all below it are one element, such as a padlock
/// with its plate and label, and which other elements it is meant to overlap.
class LayoutElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Elements that this one may overlap, such as the card that it sits on; either side may name the other.
    std::vector<engine::Ref<engine::Object>> overlaps;
    /// A decoration drawn under the elements near it, such as the glow behind a picked level: no part of any
    /// element's outline, nor an element itself.
    bool decoration = false;
    /// What the screen points the child to, such as a finger over a control: it lies over what it points at,
    /// and is checked for the screen's edges alone.
    bool pointer = false;
};

/// One thing that the layout check finds wrong on the screen in view.
struct LayoutFinding {
    std::string scene;
    /// Paths from the scene's root.
    std::string first;
    /// The other element, an edge, or what the text needs.
    std::string second;
    /// "overlap", "outside the safe area", "outside the screen", "too small", "does not fit" or "clipped".
    std::string problem;

    bool operator==(const LayoutFinding&) const = default;
};

/// Checks the screen as it would be drawn now. Its elements are the touchable controls (a `Selectable` on a
/// canvas, or a button that is a sprite in the world), the texts, each `LayoutElement` on a canvas or in the
/// world, and the truck while its run is being driven; a text or element
/// inside a control is part of the control, and a picture that holds a text, such as a ribbon with its title,
/// is one element with it. Elements are compared by their drawn outlines: the opaque pixels of pictures and
/// the lines of texts.
///
/// - Controls lie wholly inside the safe area; other elements, and pictures that hold controls, wholly inside
///   the screen. What lies wholly outside the screen is not in view, and is passed over; the driving truck
///   never is.
/// - No two elements touch, unless one's `LayoutElement` names the other.
/// - A text fits its box, is not cut by a mask (a scrolling window may cut what scrolls in it), and is set at
///   least `MinTextShare` of the screen's height tall: 14 pixels at 720 and 22 at 1080, about the size of a
///   phone's smallest captions.
/// - What lies behind a picture that fills the screen and takes touches, such as a panel's shade, is out of
///   view.
class LayoutCheck {
public:
    /// Of the screen's height, for the font size of a text.
    static constexpr float MinTextShare = 0.02F;
    /// Of the screen's height, kept clear of controls at each edge. The device reports no cut-outs, and a
    /// banner rightly sits on the edge, so the safe area is the whole screen.
    static constexpr float SafeMarginShare = 0;

    static std::vector<LayoutFinding> Run();
};

}  // namespace devtools
