#pragma once

// The scenes by the names the engine registers and loads them under: the scene builders
// register them, the game's behaviours load them and tell which scene they are in.
namespace game::scene {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMain = "Main";  // the hub
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kInventoryNew = "InventoryNew";
inline constexpr const char* kHello = "hello";  // the god battles
inline constexpr const char* kArena = "arena";
inline constexpr const char* kExtraction = "extraction";  // the forge levels
inline constexpr const char* kBuster = "buster";          // the practice board
inline constexpr const char* kGallery = "Gallery";
inline constexpr const char* kDemo = "Demo";

}  // namespace game::scene
