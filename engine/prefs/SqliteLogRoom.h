#pragma once

#include <cstdint>

struct sqlite3;

namespace engine {

// The write-ahead log of one SQLite connection, kept from growing at its synced commits. A
// commit that appends to the log's file makes the file system journal the new size with the
// commit's sync, which costs about twice the sync of an overwrite; so the log's file is filled
// with zeros ahead of its commits, in chunks, and kept between runs (it is never deleted or
// truncated). SQLite reads a log only up to its first frame that does not check out, so the
// zeros are never taken for data.
class SqliteLogRoom {
public:
    // Takes over the connection's checkpoints: once the log holds kCheckpointFrames pages after
    // a commit, a checkpoint copies them into the database, and the next commit writes the log
    // from its start again. The bound keeps the log's file small and its reading at the next
    // start short (half a megabyte, against SQLite's own four).
    // Only for a connection in WAL mode: zeros written into a rollback journal would be read
    // as one.
    void Attach(sqlite3* db, std::int64_t pageBytes);

    // Makes room in the log's file for the next commits. Only while the connection holds the
    // write lock, so nobody else is writing the log.
    void Reserve();

    static constexpr int kCheckpointFrames = 128;

private:
    static int AfterCommit(void* room, sqlite3* db, const char* schema, int frames);
    std::int64_t EndOfFrame(std::int64_t frames) const;

    sqlite3* db_ = nullptr;
    std::int64_t pageBytes_ = 0;
    // Pages in the log after the last commit this connection made (0 before its first).
    int frames_ = 0;
};

}  // namespace engine
