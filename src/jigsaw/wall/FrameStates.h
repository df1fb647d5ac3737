// The timelines of "jigsawFrame.ccbi" that put a frame into a state.
#pragma once

namespace wall {

constexpr const char* kLocked = "lock_1";
constexpr const char* kOpened = "unlock";
/// Opened, with a hand that points at the start button.
constexpr const char* kOpenedWithHint = "unlock_tech";
constexpr const char* kFinished = "unlock_finish";
constexpr const char* kJustFinished = "unlock_complete";
/// A download, or the countdown to a video, is running.
constexpr const char* kBusy = "download";
/// The zoom into the picture, after which the puzzle starts.
constexpr const char* kEntering = "enterGame";

} // namespace wall
