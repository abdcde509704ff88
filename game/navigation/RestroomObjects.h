// The bottom arrow's `restroomObjects`, by name: the zooms, leaves and props the way back out of a
// view restores, and the objects its animated events move. The numbers are the list's indices as
// docs/world.md's table of the 58 restroomObjects numbers them (and as scene files claim them with
// "listed": {"restroomObjects": N}); only append, as saves and scene files rely on them.
#pragma once

namespace game::restroom {

enum Index : int {
    kMirrorZoom = 0,
    kSinkFaucetZoom = 1,
    kSinkDrawerZoom = 2,
    kMirrorSteamWriting = 3,  // appears after the first look
    kBasinFrontPanel = 4,     // front panel of the right basin
    kPortraitZoom = 5,
    kCubicle1Zoom = 6,
    kCubicle1DoorLeaf = 7,  // the open leaf
    kCubicle1DoorFrame = 8,
    kCubicle2Zoom = 9,
    kCubicle2DoorLeaf = 10,
    kCubicle2DoorFrame = 11,
    kCubicle3Zoom = 12,
    kCubicle3DoorLeaf = 13,
    kCubicle3DoorFrame = 14,
    kCubicle4Zoom = 15,
    kCubicle4DoorLeaf = 16,
    kCubicle4DoorFrame = 17,
    kCubicle1LockOverlay = 18,
    kWasteBasket1Zoom = 19,  // before the teeth
    kWasteBasket2Zoom = 20,
    kWasteBasket3Zoom = 21,
    kFlytrapZoom = 22,
    kWaterPuzzleZoom = 23,
    kWasteBasket1TeethZoom = 24,  // after the teeth
    kMouseHoleHand = 25,
    kMouseHoleZoom = 26,
    kCubicle1Hand = 27,  // the hand under cubicle 1's door (ToiletCubicleHand)
    kCleaningSinkZoom = 28,
    kMirrorPotZoom = 29,
    kCleaningSuppliesZoom = 30,
    kCubicle3ArmZoom = 31,
    kCubicle3TreeZoom = 32,
    kValveHandleZoom = 33,  // in the pipe room
    kToiletHeadZoom = 34,
    kRisenPigeon = 35,        // the pigeon risen from the octopus sink
    kGrilleWhole = 36,        // the air grille above cubicle 1
    kGrilleBent = 37,         // ... bent, with feathers
    kPigeonSilhouette = 38,   // on cubicle 4's head rail, by the cleaning sink
    kPipeRoomPigeon = 39,     // pigeonParent
    kFallenMouse = 40,        // under the vent (the vent's mouse[2])
    kPipeRoomRunningMouse = 41,
    kPipeRoomHoleMouse = 42,  // the mouse in the pipe room's mouse hole
    kPhotoCornerMarker = 43,  // in the maze, active until Photo Scrap 1 is taken
    kTreeFruit = 44,
    kTree = 45,
    kCubicle3FlushLever = 46,
    kCubicle3EmptyToilet = 47,  // roots in the water
    kTreeLeavesAndWound = 48,
    kPipeRoomMouseHole = 49,  // PipeRoomMouseHole
    kMouseNotRunYet = 50,     // a marker
    kCubicle1RunningMouse = 51,
    kCubicle1MouseTail = 52,  // behind cubicle 1's toilet
    kPanoramaMouseHoleHand = 53,  // MouseHole.hand
    kCubicle2CloseUp = 54,
    kCubicle3CloseUp = 55,
    kCubicle4CloseUp = 56,
    kCubicle1Inside = 57,  // cubicle 1's close-up ("Toilet Cubicle 1")
    kCount = 58
};

}  // namespace game::restroom
