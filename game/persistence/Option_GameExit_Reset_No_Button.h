// No in a confirmation box: the box fades out and hides; its buttons take no clicks meanwhile.
#pragma once
#include "engine/Registry.h"

namespace game {

class Option_GameExit_Reset_No_Button : public engine::Component {
public:
    engine::ObjRef sure;
    engine::ObjRef Yes;
    engine::ObjRef No;

    static void Describe(engine::Schema<Option_GameExit_Reset_No_Button>& s);
    void OnClick() override;

private:
    engine::Seq OffSure();
};

}  // namespace game
