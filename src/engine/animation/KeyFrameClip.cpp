/*
 * Turns clip data into a list of functions, one per animated channel, each of which sets its value
 * for a given time. Reading resolves the target objects and checks the channels once, so Show
 * merely runs the functions in order. Animator drives Show and reads length, loop, next and events
 * itself.
 */
#include "engine/animation/KeyFrameClip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tinted.h"

namespace engine {
namespace {

enum class Channel { x, y, angle, scale, scaleX, scaleY, alpha, color, active };

void SetNumber(Object& object, Channel channel, float value) {
    switch (channel) {
        // Only one coordinate is replaced, so that tracks for x and y can work on the same object.
        case Channel::x: object.SetLocalPosition(Vec2{value, object.LocalPosition().y}); break;
        case Channel::y: object.SetLocalPosition(Vec2{object.LocalPosition().x, value}); break;
        case Channel::angle: object.SetLocalRotation(value); break;
        case Channel::scaleX: object.SetLocalScale({value, object.LocalScale().y}); break;
        case Channel::scaleY: object.SetLocalScale({object.LocalScale().x, value}); break;
        case Channel::alpha:
            if (auto* tinted = object.Get<Tinted>()) tinted->SetColor(tinted->GetColor().WithAlpha(value));
            break;
        default: object.SetLocalScale(Vec2{value}); break;
    }
}

Color ColorAt(const std::vector<Key<Color>>& keys, float time) {
    const Key<Color>& from = KeyAt(keys, time);
    // Past this line a following key exists and `time` lies after `from`. Comparing addresses and
    // stepping to the next key rely on KeyAt returning a reference into `keys`.
    if (time <= from.time || &from == &keys.back()) return from.value;
    const Key<Color>& to = *std::next(&from);
    // With keys at 0 and 2, a time of 0.5 blends a quarter of the way.
    return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
}

/// `target` is "CHANNEL" or "PATH.CHANNEL".
KeyFrameClip::Track ReadTrack(std::string_view target, const Value& keys, float length, Curve::Shape shape) {
    const std::size_t dot = target.rfind('.');
    // "body.arm.x" gives the channel x and the path "body.arm". Without a dot, npos + 1 wraps to 0
    // and the whole text is the channel.
    const auto channel = ParseEnum<Channel>(target.substr(dot + 1));
    if (!channel) keys.Fail("unknown channel");
    const Ref<Object> object =
        dot == std::string_view::npos ? keys.Owner() : ResolveReference(keys, target.substr(0, dot));
    // Checked while reading, so that the error points at the data; during playback a missing
    // Tinted is passed over in silence.
    if ((channel == Channel::alpha || channel == Channel::color) && !object->Get<Tinted>()) {
        keys.Fail("nothing on this object has a colour");
    }

    // A state cannot be blended, so the value of the current key holds until the next one.
    if (channel == Channel::active) {
        return [object, states = ReadKeys<bool>(keys, length, KeySpacing::EqualShares)](float time) {
            if (object) object->SetActive(KeyAt(states, time).value);
        };
    }
    if (channel == Channel::color) {
        return [object, colors = ReadKeys<Color>(keys, length, KeySpacing::EndToEnd)](float time) {
            if (auto* tinted = object ? object->Get<Tinted>() : nullptr)
                tinted->SetColor(ColorAt(colors, time));
        };
    }
    // Only numeric channels use the clip's curve shape; colours are blended linearly.
    const Curve curve(ReadKeys<float>(keys, length, KeySpacing::EndToEnd), shape);
    return [object, curve, channel = *channel](float time) {
        if (object) SetNumber(*object, channel, curve.At(time));
    };
}

}  // namespace

void KeyFrameClip::Show(float time) const {
    for (const Track& track : tracks) track(time);
}

void Read(const Value& value, KeyFrameClip& out) {
    Curve::Shape shape = Curve::Shape::Smooth;
    ReadLater later;
    Fields fields(value);
    fields.Required("length", out.length);
    fields("loop", out.loop);
    fields("next", out.next);
    fields("curve", shape);
    // `later` makes "keys" and "events" known names, so that RejectUnknown accepts them. They are
    // read further down because they need the length and the shape.
    fields("keys", later);
    fields("events", later);
    fields.RejectUnknown();
    if (out.length <= 0) value.Fail("the length must be above 0");

    if (value.Has("keys")) {
        const Value keys = value.Member("keys");
        for (const std::string_view target : keys.Keys()) {
            out.tracks.push_back(ReadTrack(target, keys.Member(target), out.length, shape));
        }
    }
    if (value.Has("events")) {
        // Animator::CallEvents stops at the first event beyond its end time, so it counts on these
        // being in ascending order.
        out.events = ReadKeys<Action>(value.Member("events"), out.length, KeySpacing::EqualShares);
    }
}

}  // namespace engine
