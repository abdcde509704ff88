// The closed book: a click opens it (shows its objects, the third of them invisible at first)
// and puts the closed book away.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class BookOpen : public engine::Component {
public:
    std::vector<engine::ObjRef> onObjects;  // at least three; [2] starts invisible
    int sfxNumber = 0;                      // played whatever the number

    static void Describe(engine::Schema<BookOpen>& s);
    void OnClick() override;
};

}  // namespace game
