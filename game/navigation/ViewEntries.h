// How the player enters each view: the entries of the views files (tests/walkthrough/views/
// *.views, format in tests/walkthrough/README.md), one line a view:
//
//     view "Mirror Pot" from "Mirror" click "/backGround_Restroom/MirrorCloseup/PotZoom"
//     view "Pipe Room Left" from "Pipe Room" key Left leave click "Main Camera/UI/ArrowRight"
//     view "Turn Around" from "Mirror" click "/backGround_Restroom/MirrorDoor" leave click "/Turn/Wall" to null
//
// read by the script command `go VIEW` (GoCommand), which walks there with them and the way-back
// graph of the bottom arrow (ViewGraph).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

// One move of the player: a click on an object (at the middle of its click area) or on a world
// point, or a key tap.
struct ViewAction {
    enum Kind { None, ClickObject, ClickWorld, Key } kind = None;
    std::string path;  // ClickObject
    engine::Vec2 point{};  // ClickWorld
    std::string key;   // Key
    std::string Describe() const;  // as written: click "X", click at world 1 2, key Left
};

struct ViewEntry {
    std::string view;
    std::optional<std::string> from;  // nullopt: the plain panorama (written null)
    ViewAction enter;
    ViewAction leave;  // None: the bottom arrow (Escape) goes back
    // where `leave` leads when it is not back to `from` (`leave click X to null`)
    std::optional<std::optional<std::string>> leaveTo;
    std::string where;  // "slice.views:3"
};

class ViewEntries {
public:
    // Reads one .views file, or every *.views file of a folder in name order. Faulty lines are
    // reported as "FILE:LINE: what is wrong" (also two different entries of a view from the same view; the same entry twice is one).
    bool Load(const std::string& fileOrFolder, std::string& error);
    bool Parse(const std::string& text, const std::string& file, std::string& error);

    const std::vector<ViewEntry>& entries() const { return entries_; }
    // Every entry of a view (one view may be entered from several).
    std::vector<const ViewEntry*> Of(const std::string& view) const;
    bool Knows(const std::optional<std::string>& view) const;

private:
    std::vector<ViewEntry> entries_;
};

// The entries `go` uses: those of the folder `views DIR` named, or else of
// tests/walkthrough/views beside the game's assets, read when first needed.
ViewEntries& CurrentViewEntries();
// Reads them now from `fileOrFolder` (the `views` script command).
bool LoadCurrentViewEntries(const std::string& fileOrFolder, std::string& error);
// Reads the default folder unless `views` read one already.
bool EnsureViewEntries(std::string& error);
// The default folder (tests/walkthrough/views of the source tree).
std::string DefaultViewsFolder();

}  // namespace game
