#pragma once
// A thin owner of a SQLite connection and its prepared statements. Values only
// ever reach SQL through bound parameters.
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SqliteError : public std::runtime_error {
public:
    // code is SQLite's extended result code.
    SqliteError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}

    int code() const { return code_; }
    int primaryCode() const { return code_ & 0xff; }
    // Not a database, or a damaged one: the only failures that make a file unreadable.
    bool IsCorruption() const { return primaryCode() == SQLITE_NOTADB || primaryCode() == SQLITE_CORRUPT; }
    // Another connection holds a lock.
    bool IsBusy() const { return primaryCode() == SQLITE_BUSY || primaryCode() == SQLITE_LOCKED; }

private:
    int code_;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    // Parameters are numbered from 1, as in SQLite.
    // Text is bound without a copy: it must stay alive and unchanged until
    // the statement is reset (Run resets it).
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, long long value);
    SqliteStatement& Bind(int index, double value);

    // Runs to the next row; false when done. Throws on failure.
    bool Step();
    // Runs a statement that returns no rows, then makes it ready for reuse.
    void Run();
    void Reset();

    int ColumnType(int column) const;
    std::string ColumnText(int column) const;
    long long ColumnInt(int column) const;
    double ColumnDouble(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

class SqliteDb {
public:
    enum class Mode {
        ReadWrite,  // creates the file when missing
        ReadOnly,
        // Read-only with no locks and no journal files: for a file in a folder
        // that cannot hold them. A write-ahead log beside it is not read.
        Immutable,
    };

    // Opens the database at path (":memory:" for a private one). Statements
    // may outlive the connection object; closing waits for them.
    explicit SqliteDb(const std::string& path, Mode mode = Mode::ReadWrite);

    // How long a statement waits for another connection's lock before it
    // fails as busy.
    void SetBusyTimeout(int milliseconds);

    void Exec(const char* sql);
    SqliteStatement Prepare(std::string_view sql);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
