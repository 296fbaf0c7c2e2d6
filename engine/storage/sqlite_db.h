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
    using std::runtime_error::runtime_error;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    // Parameters are numbered from 1, as in SQLite.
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
    // Opens or creates the database at path (":memory:" for a private one).
    // Statements may outlive the connection object; closing waits for them.
    explicit SqliteDb(const std::string& path);

    void Exec(const char* sql);
    // For clean-up on a path that is already failing.
    bool TryExec(const char* sql) noexcept;
    SqliteStatement Prepare(std::string_view sql);

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
