#include "engine/prefs/SqliteLogRoom.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// SQLite's log: a 32-byte header, then a frame a page, a 24-byte header before each.
constexpr std::int64_t kLogHeaderBytes = 32;
constexpr std::int64_t kFrameHeaderBytes = 24;
// Room kept ahead of the log's last frame for the next commits (a save point writes a few).
constexpr std::int64_t kFramesAhead = 16;

}  // namespace

void SqliteLogRoom::Attach(sqlite3* db, std::int64_t pageBytes) {
    db_ = db;
    pageBytes_ = pageBytes;
    frames_ = 0;
    sqlite3_wal_hook(db_, &SqliteLogRoom::AfterCommit, this);
}

int SqliteLogRoom::AfterCommit(void* room, sqlite3* db, const char* schema, int frames) {
    auto* self = static_cast<SqliteLogRoom*>(room);
    self->frames_ = frames;
    if (frames < kCheckpointFrames) return SQLITE_OK;
    // A passive checkpoint waits for nobody; what it cannot copy now, a later one does. Once
    // it has copied the whole log, the next commit writes the log from its start.
    int logged = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) ==
            SQLITE_OK &&
        copied == logged) {
        self->frames_ = 0;
    }
    return SQLITE_OK;
}

std::int64_t SqliteLogRoom::EndOfFrame(std::int64_t frames) const {
    return kLogHeaderBytes + frames * (kFrameHeaderBytes + pageBytes_);
}

void SqliteLogRoom::Reserve() {
    if (db_ == nullptr) return;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        log == nullptr || log->pMethods == nullptr) {
        return;
    }
    sqlite3_int64 size = 0;
    if (log->pMethods->xFileSize(log, &size) != SQLITE_OK) return;
    const std::int64_t needed = EndOfFrame(frames_ + kFramesAhead);
    if (size >= needed) return;
    // Twice what is needed, so the file grows a few times in a log's life, not at each chunk.
    const std::int64_t target =
        std::max(needed, EndOfFrame(std::min<std::int64_t>(2 * (frames_ + kFramesAhead),
                                                           kCheckpointFrames + kFramesAhead)));
    static constexpr std::array<char, 64 * 1024> kZeros{};
    for (std::int64_t offset = size; offset < target;) {
        const int bytes = static_cast<int>(
            std::min<std::int64_t>(target - offset, static_cast<std::int64_t>(kZeros.size())));
        if (log->pMethods->xWrite(log, kZeros.data(), bytes, offset) != SQLITE_OK) return;
        offset += bytes;
    }
}

}  // namespace engine
