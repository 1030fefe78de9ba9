#pragma once

#include <QByteArray>
#include <QString>
#include <span>

struct sqlite3;

/// The contents of players' stored files, in an SQLite file of their own beside the service's, with its own
/// journal: writing megabytes of them never holds up the service's small commits. Contents are written in
/// pieces of about a megabyte, each committed and synced alone, and the service's row that names them is
/// committed only once all of them are on the disk; so contents that no row names (a request killed half-way,
/// a replaced file) are only ever left over, never missing, and are removed.
///
/// Store and RemoveUnreferenced write, on one thread at a time; Load reads, on another; Checkpoint runs on a
/// third.
class BackendContents {
public:
    /// Opens, or makes, the file beside `serviceFile`; throws a BackendRefusal when it cannot be written.
    explicit BackendContents(const QString& serviceFile);
    ~BackendContents();
    Q_DISABLE_COPY_MOVE(BackendContents)

    static QString FileBeside(const QString& serviceFile);
    static constexpr qsizetype PIECE_BYTES = 1024 * 1024;

    /// Contents on their way to the disk, a piece at a time.
    struct Storing {
        qint64 id = 0;
        qsizetype stored = 0;  ///< of their bytes
    };
    /// Writes the next piece of `bytes`, and answers whether all of them have reached the disk (under the id
    /// in `storing`). What was written of them is removed when a piece fails.
    bool StorePiece(Storing& storing, const QByteArray& bytes);
    /// Writes `bytes` and answers their id once all of them have reached the disk, and copies the journal
    /// into the file.
    qint64 Store(const QByteArray& bytes);
    /// Copies what it can of the journal into the file, on a connection of its own, so that it may run on a
    /// thread of its own while pieces are written; it waits for nobody.
    void Checkpoint() const;
    /// Reads the contents whole; refuses them when they are not all there (let go of and removed meanwhile).
    QByteArray Load(qint64 id, qint64 bytes);
    /// Removes those of `ids` that no row of the service's file names now.
    void RemoveUnreferenced(std::span<const qint64> ids);
    /// Removes all that no row names: those left over when the service stopped between the two commits.
    void RemoveAllUnreferenced();

private:
    /// Whether a committed row of the service's file names the contents.
    bool IsReferenced(qint64 id);

    sqlite3* m_Writer = nullptr;
    sqlite3* m_Reader = nullptr;
    sqlite3* m_Checkpointer = nullptr;
    /// To the service's file, read-only, on the writer's thread.
    sqlite3* m_Service = nullptr;
};
