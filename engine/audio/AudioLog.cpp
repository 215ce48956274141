/*
 * Collects playback requests in one process-wide list, in the order they are recorded.
 */
#include "engine/audio/AudioLog.h"

#include <utility>

namespace engine {

namespace {

std::vector<AudioLogEntry>& Log() {
    static std::vector<AudioLogEntry> log;
    return log;
}

}  // namespace

void AudioLog::ResetStatics() {
    Log().clear();
}

// Returns the live list, not a copy: a later Record may reallocate it and Clear empties it, so
// references to entries must not be kept across either.
const std::vector<AudioLogEntry>& AudioLog::Entries() {
    return Log();
}

std::vector<std::string> AudioLog::AudibleClips() {
    std::vector<std::string> clips;
    for (const auto& entry : Log()) {
        if (entry.audible) clips.push_back(entry.clip);
    }
    return clips;
}

void AudioLog::Record(AudioLogEntry entry) {
    Log().push_back(std::move(entry));
}

void AudioLog::Clear() {
    Log().clear();
}

}  // namespace engine
