#pragma once

#include "screens/story/Actor.h"

namespace screens {

/// A short show: four characters under one parent come on together, cheer, go off again and are destroyed.
class StartAnimations final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Routine Perform();

    Actor objPibbet, objLunetta, objDrusko, objWendle;
    engine::Ref<engine::Object> EndPoint;
    engine::Ref<engine::Object> objGroup;
    engine::Vec3 startPos{0};
};

}  // namespace screens
