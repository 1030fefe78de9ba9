#pragma once

#include <QStringList>
#include <QVariant>
#include <optional>

/// The device's store of settings and saves. Values live in memory; Flush commits all changes or none.
/// Until Open is called nothing is on disk, which is how tests use it.
class KeyValueStore {
public:
    /// Something that the player should be told.
    enum class Problem {
        /// Nothing of a damaged file could be read: it is set aside and the store begins anew.
        DamagedFileSetAside,
        /// A damaged file is set aside, and what could still be read of it is in a new one.
        DamagedFileSalvaged,
        WriteFailed,
        MistypedValueKeptAside,
    };

    /// Why the game cannot start on a data folder.
    enum class Refusal {
        /// Another game holds the folder's lock.
        FolderInUse,
        /// The folder cannot be made.
        FolderUnmade,
        /// The file is damaged and cannot be set aside, or no new one can be made beside it.
        FileStuck,
    };

    /// Opens the store in a data folder. Answers why that failed, or nothing. A file that is there but cannot
    /// be opened is no failure: the store then keeps everything in memory and writes nothing until
    /// `StartAnew`. After a failure the store writes nothing; when another game uses the folder, it holds a
    /// copy of what that game has saved.
    static QString Open(const QString& folder);
    /// Why the last `Open` failed, if it did.
    static std::optional<Refusal> Refused();
    /// Why the file in the data folder could not be opened; empty when it is open, or was never asked for.
    static QString UnopenedReason();
    /// Sets the file that could not be opened aside, and begins a new one with what is in memory. Answers
    /// why that failed, or nothing.
    static QString StartAnew();
    /// Forgets everything that was not flushed.
    static void Close();

    /// A key that is absent, or holds another type, gives the fallback. A value of another type than asked
    /// for cannot have been written by the game: it is kept as text under `<key>_Damaged` and told once
    /// (`MistypedValueKeptAside`), and stays until the game writes the key anew.
    static QString GetString(const QString& key, const QString& fallback = {});
    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static void SetString(const QString& key, const QString& value);
    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);

    static bool HasKey(const QString& key);
    /// Whether the key holds a text, rather than a number or nothing.
    static bool HoldsText(const QString& key);
    /// The value of any type, written as text.
    static QString GetAsText(const QString& key);
    /// The value as it is stored, of whatever type; invalid for an absent key.
    static QVariant GetAsStored(const QString& key);
    static QStringList Keys();
    static void DeleteKey(const QString& key);
    static void DeleteAll();

    /// False if the disk refused; the old state is then still there, and the changes stay in memory.
    static bool Flush();
    /// Answers each problem once; a disk that goes on refusing counts as one.
    static std::optional<Problem> TakeProblem();
};
