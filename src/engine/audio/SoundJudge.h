#pragma once

#include "engine/audio/Audio.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Sounds from outside are judged in a process of their own: the decoders are C libraries, and a file that crashes
/// one, raises a signal in it or never lets it finish ends that process alone, and is refused.
namespace engine::soundJudge {

/// How long a judging process may take before it counts as one that never finishes.
inline constexpr int kMostSeconds = 10;

/// Blocks until the bytes are judged.
SoundJudgement now(const std::string& bytes);
/// `done` is called from `poll`, on a later frame.
void later(std::string bytes, std::function<void(SoundJudgement)> done);
/// Hands on what the judging processes found; called at every frame.
void poll();
/// Waits for every judging that was asked for, also those that a verdict asks for, and hands on what each found.
void finishPending();
/// How long `finishPending` has waited in all, in seconds.
double secondsWaited();

/// What was judged of bytes with this fingerprint, at this start or an earlier one.
std::optional<SoundJudgement> recalled(std::string_view fingerprint);
void remember(std::string_view fingerprint, const SoundJudgement& judgement);
/// Keyed by a secret of this install's, so that a server cannot make bytes that pass for others that were judged.
std::string fingerprintOf(std::string_view bytes);

} // namespace engine::soundJudge
