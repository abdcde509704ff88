// Shows the open book in its close-up, with the page buttons that fit the page it is open at:
// no previous button on the first page, no next button on the page listed second.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class BookZoom : public engine::Component {
public:
    std::optional<std::string> nowPosition;  // compared as is
    engine::ObjRef bookZoom;
    int sfxNumber = 0;                       // played whatever the number
    std::vector<engine::ObjRef> pages;       // entries 0 and 1 are read
    engine::ObjRef nextButton, previousButton;

    static void Describe(engine::Schema<BookZoom>& s);
    void OnClick() override;
};

}  // namespace game
