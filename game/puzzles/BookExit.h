// Closes the open book's close-up.
#pragma once
#include "engine/Registry.h"

namespace game {

class BookExit : public engine::Component {
public:
    engine::ObjRef book;  // the open book close-up

    static void Describe(engine::Schema<BookExit>& s);
    void OnClick() override;
};

}  // namespace game
