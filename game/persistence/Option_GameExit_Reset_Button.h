// The quit or reset button of the options: opens its confirmation box, whose Yes and No take
// clicks only once the box has faded in. A box already open is not opened again.
#pragma once
#include "engine/Registry.h"

namespace game {

class Option_GameExit_Reset_Button : public engine::Component {
public:
    engine::ObjRef sure;
    engine::ObjRef Yes;
    engine::ObjRef No;

    static void Describe(engine::Schema<Option_GameExit_Reset_Button>& s);
    void OnClick() override;

private:
    engine::Seq OnSure();
};

}  // namespace game
