/*
 * Everything hangs on one chain of callbacks. Start sends the shared parent to the end point, its
 * arrival starts the coroutine, and the coroutine's last tween takes the parent back to `startPos`
 * and destroys it.
 */
#include "screens/menu/StartAnimations.h"

namespace screens {
namespace {

using engine::Tween;

constexpr float WalkSeconds = 2;
constexpr float IdleSeconds = 1.5F;
constexpr float CheerSeconds = 10;
constexpr engine::Vec2 TurnedBack{-1.5F, 1.5F};

}  // namespace

void StartAnimations::Describe(engine::Fields& fields) {
    fields.Required("objPibbet", objPibbet);
    fields.Required("objLunetta", objLunetta);
    fields.Required("objDrusko", objDrusko);
    fields.Required("objWendle", objWendle);
    fields.Required("EndPoint", EndPoint);
}

void StartAnimations::Start() {
    // The group is found through Pibbet alone, so the other three travel with it only if they hang
    // under the same parent.
    objGroup = objPibbet.object->Parent();
    startPos = objGroup->Position();
    Tween::Move(*objGroup, EndPoint->Position(), WalkSeconds).OnComplete({this, [this] {
                                                                              StartRoutine(Perform());
                                                                          }});
}

engine::Routine StartAnimations::Perform() {
    objPibbet.Loop("idle_control_g");
    objLunetta.Loop("idle_talk_g");
    objDrusko.Loop("idle_g");
    objWendle.Loop("idle_g");
    co_yield engine::Wait::Seconds(IdleSeconds);

    objPibbet.Loop("joy2");
    objLunetta.Loop("idle_control_g");
    objDrusko.Loop("jamp_g");
    objWendle.Loop("idle_control_g");
    co_yield engine::Wait::Seconds(CheerSeconds);

    // The negative x mirrors the whole group for the way back, so no character has to be turned by
    // itself.
    objGroup->SetLocalScale(TurnedBack);
    for (const Actor* actor : {&objPibbet, &objLunetta, &objDrusko, &objWendle}) actor->Loop("run_g");
    Tween::Move(*objGroup, startPos, WalkSeconds).OnComplete({this, [this] { objGroup->Destroy(); }});
}

}  // namespace screens
