// The sound effects and music pieces the game's code plays by a fixed number, each named once.
// Numbers a scene configures (a lever's flush, a door handle's rattle, ...) stay in the scene;
// these are the ones written into components. docs/sound.md describes every number.
#pragma once

namespace game::sfx {

inline constexpr int kTock = 1;               // an item changes slot; a book is moved on the shelf
inline constexpr int kInventoryFull = 2;      // the inventory refuses a new item
inline constexpr int kUnlock = 4;             // a lock or puzzle opens
inline constexpr int kSuccess = 5;            // an item is used on the right thing
inline constexpr int kClick = 11;             // a menu button, a jigsaw piece, a face part
inline constexpr int kCubicleDoorOpens = 13;  // a cubicle door opens on the panorama
inline constexpr int kKnobTurn = 17;          // the sink tap; the book lock's button
inline constexpr int kMetalDoorSlams = 22;    // the pipe room door is pushed shut
inline constexpr int kBloodDrip = 26;         // a drop of blood falls from the sink
inline constexpr int kElevatorDoor = 27;      // the elevator door opens or closes
inline constexpr int kPour = 28;              // a layer poured into a glass tube
inline constexpr int kClearSparkle = 29;      // a solved puzzle's clear effect
inline constexpr int kClearDark = 30;         // a solved puzzle's dark clear effect
inline constexpr int kRatchet = 33;           // a dial, wheel, face or piece turns by one step
inline constexpr int kGreatFlush = 36;        // cubicle 3's lever flushes the tree away
inline constexpr int kTapGushes = 37;         // the cleaning sink tap bursts
inline constexpr int kMouseScurries = 38;     // cubicle 1's mouse runs off
inline constexpr int kPigeonTakesOff = 41;    // the fed pigeon flies to its perch
inline constexpr int kPigeonFlies = 42;       // the pigeon flies along the panorama
inline constexpr int kUvulaWobbles = 44;      // the uvula swings when clicked
inline constexpr int kThreeKnocks = 52;       // a knock on the locked door
inline constexpr int kThreeKicks = 53;        // the thirtieth knock is answered with kicks
inline constexpr int kLighter = 56;           // the lighter's flame
inline constexpr int kValveSqueal = 57;       // a pipe room valve turns one step
inline constexpr int kMousePopsOut = 58;      // the mouse lands below the vent
inline constexpr int kPigeonCoo = 61;         // the cleaning sink pigeon opens its beak
inline constexpr int kKnocksBack = 63;        // the tenth knock is answered from inside
inline constexpr int kPigeonCrashes = 64;     // the flying pigeon hits the shelf
inline constexpr int kClockStrikes = 67;      // the clock hands stand at the answer
inline constexpr int kFlood = 68;             // blood fills the tubes, rushes from the taps
inline constexpr int kPipesGroan = 69;        // the valves are right, the pipes shudder
inline constexpr int kTreeBursts = 73;        // a tree grows out of cubicle 3's toilet
inline constexpr int kMigraine = 74;          // the stab of pain in the waking intro
inline constexpr int kSuckerPop = 75;         // an octopus sucker is squashed
inline constexpr int kElevatorDescends = 76;  // the elevator comes down into the pipe room
inline constexpr int kElevatorRises = 77;     // the ending: the cabin rises
inline constexpr int kBoarding = 85;          // the character steps into the elevator

// Every name above, for the checks that each has a recipe and no number has two names.
inline constexpr int kNamed[] = {
    kTock, kInventoryFull, kUnlock, kSuccess, kClick, kCubicleDoorOpens, kKnobTurn, kMetalDoorSlams,
    kBloodDrip, kElevatorDoor, kPour, kClearSparkle, kClearDark, kRatchet, kGreatFlush, kTapGushes,
    kMouseScurries, kPigeonTakesOff, kPigeonFlies, kUvulaWobbles, kThreeKnocks, kThreeKicks, kLighter,
    kValveSqueal, kMousePopsOut, kPigeonCoo, kKnocksBack, kPigeonCrashes, kClockStrikes, kFlood,
    kPipesGroan, kTreeBursts, kMigraine, kSuckerPop, kElevatorDescends, kElevatorRises, kBoarding};

}  // namespace game::sfx

namespace game::bgm {

inline constexpr int kTitle = 0;  // the language screen and the title menu
inline constexpr int kPlay = 1;   // play, from the first view of the restroom to the end picture

}  // namespace game::bgm
