// The book lock's confirm button: with every answer digit showing and both conditions met, the
// lock opens (books[0] shown, books[1] hidden).
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class BookPasswordButton : public engine::Component {
public:
    std::vector<engine::ObjRef> answers;    // the digit objects that must all be active
    std::vector<engine::ObjRef> ifOnClear;  // entries 0 and 1 must be active
    std::vector<engine::ObjRef> books;      // [0] activated and [1] deactivated on success

    static void Describe(engine::Schema<BookPasswordButton>& s);
    void OnClick() override;
};

}  // namespace game
