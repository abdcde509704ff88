// A book on the shelf: select one book, then another to swap their places; when every book of
// `books` stands in its slot the shelf is solved. The marker `up` shows the selection.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class BookshelfGame : public engine::Component {
public:
    static constexpr int kBooks = 13;         // books[12] must be active for the shelf to answer
    static constexpr float kSlotWidth = 46;   // slot i lies at x = 46 i
    static constexpr float kBookY = 22;       // every book rests at this y
    static constexpr float kMarkerY = -125;   // the marker sits under the selected book

    std::optional<std::string> nowPosition;  // compared as is
    int count = 0;                           // not read
    std::vector<engine::ObjRef> books;       // all books in their solved order
    engine::ObjRef up;                       // the selection marker
    float gap = 0;                           // position tolerance
    std::vector<engine::ObjRef> clearOnObjects, clearOffObjects;

    static void Describe(engine::Schema<BookshelfGame>& s);
    // A solved shelf (books[12] put away) shows its books in order: the solve leaves them there,
    // but their places are not saved, so a continued game finds them shuffled again.
    void OnEnable() override;
    void OnClick() override;

    bool AllInPlace() const;
};

}  // namespace game
