/*
 * Runs a swap puzzle in which the books' positions are the whole record of their order. Each book
 * has its own component, and the shared marker carries the selection between them: while it is
 * active a book is selected, and its x tells which one. The first click places the marker; the
 * next one reads it, exchanges places and tests the shelf. books[12] acts as the switch between
 * play and solved: clicks need it active, OnEnable needs it inactive.
 */
#include "game/puzzles/BookshelfGame.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void BookshelfGame::Describe(engine::Schema<BookshelfGame>& s) {
    s.summary("A book on the shelf: select one book, then another to swap their places; when every book of `books` stands in its slot the shelf is solved.");
    s.field("nowPosition", &BookshelfGame::nowPosition).KeepEmpty();
    s.field("count", &BookshelfGame::count);
    s.field("books", &BookshelfGame::books).MinLength(kBooks);
    s.field("up", &BookshelfGame::up);
    s.field("gap", &BookshelfGame::gap);
    s.field("clearOnObjects", &BookshelfGame::clearOnObjects);
    s.field("clearOffObjects", &BookshelfGame::clearOffObjects);
}

void BookshelfGame::OnEnable() {
    if (books.size() < size_t(kBooks) || IsActive(books[kBooks - 1])) return;
    // The component moves just its own object, to the slot of its index: index 3 goes to x = 46 *
    // 3 = 138.
    for (size_t i = 0; i < books.size(); ++i)
        if (books[i] == object()) {
            const engine::Vec3 p = gameObject().localPosition();
            gameObject().setLocalPosition({kSlotWidth * float(i), kBookY, p.z});
        }
}

void BookshelfGame::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition)) return;
    if (books.size() < size_t(kBooks)) {
        engine::LogOnce("bookshelf \"" + gameObject().path() + "\" needs " + std::to_string(kBooks) + " books");
        return;
    }
    if (!IsActive(books[kBooks - 1])) return;

    engine::GameObject& b = gameObject();
    const engine::Vec3 bp = b.localPosition();
    sound::SFXPlay(sfx::kTock);
    if (!IsActive(up)) {
        gm->ActiveOn(up);
        up->setLocalPosition({bp.x, kMarkerY, up->localPosition().z});
        b.setLocalPosition({bp.x, kBookY, bp.z});
        return;
    }
    // Equal x means the selected book was clicked again, which just drops the selection. Exact
    // comparison works because the marker's x was copied from a book's position.
    const float upX = up->localPosition().x;
    gm->ActiveOff(up);
    if (upX != bp.x) {
        engine::ObjRef selected;
        for (auto o : books)
            if (o.get() && o->localPosition().x == upX) selected = o;  // the last such book
        // Both books end up with the clicked book's z.
        if (selected) selected->setLocalPosition({bp.x, kBookY, bp.z});
        b.setLocalPosition({upX, kBookY, bp.z});
    }
    if (AllInPlace()) {
        gm->ClearEffect();
        ActivateAll(clearOnObjects);
        DeactivateAll(clearOffObjects);
    }
}

bool BookshelfGame::AllInPlace() const {
    for (size_t i = 0; i < books.size(); ++i) {
        // With a gap of 5, slot 2 (x = 92) accepts x from 87 to 97.
        const float x = books[i]->localPosition().x, slot = kSlotWidth * float(i);
        if (x < slot - gap || x > slot + gap) return false;
    }
    return true;
}

PORCELAIN_COMPONENT(BookshelfGame)

}  // namespace game
