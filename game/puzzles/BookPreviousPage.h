// The open book's previous-page button (shown while its alpha is 1): turns one page back and
// restarts the book's pulse kept by the next-page button.
#pragma once
#include <vector>

#include "engine/Registry.h"
#include "game/puzzles/BookNextPage.h"

namespace game {

class BookPreviousPage : public engine::Component {
public:
    engine::CompRef<BookNextPage> next;  // the book's next-page button
    std::vector<engine::ObjRef> pages;   // the same five pages
    engine::ObjRef nextButton;

    static void Describe(engine::Schema<BookPreviousPage>& s);
    void OnClick() override;
};

}  // namespace game
