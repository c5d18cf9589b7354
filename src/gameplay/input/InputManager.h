#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace gameplay {

/// Base of things in the world that take touches, through a collider on their object. Each call gets the
/// touch's point in the world, and answers whether it has used the touch up.
class InputBase : public engine::Component {
public:
    virtual bool OnTouchDown(engine::Vec2 /*point*/) { return false; }
    virtual bool OnTouchUp(engine::Vec2 /*point*/) { return false; }
    virtual bool OnTouchMove(engine::Vec2 /*point*/) { return false; }
    virtual bool OnTouchExit(engine::Vec2 /*point*/) { return false; }

    bool IsFocused() const { return focus; }

protected:
    /// Joins or leaves the manager's list of those that hold a touch.
    void SetFocused(bool value);
    bool IsInside(engine::Vec2 point) const { return Owner().Require<engine::Collider>().Contains(point); }

private:
    friend class InputManager;

    bool focus = false;
    /// Whose touch it holds while it is focused.
    int finger = 0;
};

/// Hands the first two touches to the receivers in the world. Those that lie on the UI are not the world's.
class InputManager final : public engine::Component {
public:
    static engine::Ref<InputManager>& Instance();

    void Describe(engine::Fields& fields) override { fields("touchInputMask", touchInputMask); }
    void Awake() override { Instance() = this; }

    void Release();
    void LockListener(bool _lock) { lockTouchListener = _lock; }
    bool IsListenerLocked() const { return lockTouchListener; }
    engine::Vec2 GetTouchPosition() const { return touchPosition; }
    engine::Vec2 GetDeltaPosition() const { return deltaPosition; }

    bool HasFocusedObjects() const { return !focused.empty(); }
    void SetFocus(InputBase& _focus) { focused.emplace_back(_focus); }
    void RemoveFocus(const InputBase& _focus);
    void ClearFocus() { focused.clear(); }

private:
    void Update() override;
    void CheckTouch(const engine::Touch& touch, engine::Vec2 point) const;

    engine::LayerMask touchInputMask;
    std::vector<engine::Ref<InputBase>> focused;
    engine::Vec2 touchPosition{0};
    engine::Vec2 deltaPosition{0};
    bool lockTouchListener = false;
};

/// A button in the world that tilts the truck while it is held.
class ButtonRotate final : public InputBase {
public:
    void Describe(engine::Fields& fields) override { fields("rotation", rotation); }

    bool OnTouchDown(engine::Vec2 point) override;
    bool OnTouchUp(engine::Vec2 point) override;
    bool OnTouchMove(engine::Vec2 point) override;
    bool OnTouchExit(engine::Vec2 point) override;

private:
    float rotation = 0;
};

/// For components that want the messages of `MultitouchInput`.
class TouchListener {
public:
    virtual ~TouchListener() = default;

    /// "onTouchDown", "onTouchUp", "onTouchStay" or "onTouchExit".
    virtual void OnTouchMessage(std::string_view message, engine::Vec2 point) = 0;
};

/// Tells the nearest object under each touch about it, however many touches there are.
class MultitouchInput final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("touchInputMask", touchInputMask); }

private:
    void Update() override;

    engine::LayerMask touchInputMask;
    std::vector<engine::Ref<engine::Object>> touchList;
    engine::Vec2 hit{0};
};

}  // namespace gameplay
