/*
 * Wraps SQLite's C calls so that a failing open, prepare, bind, step or exec becomes a SqliteError
 * with the connection's message and extended code. A SqliteDb prepares statements; each one is
 * bound, stepped and reset, and can then be bound again. Handles sit in owning pointers, so a
 * throw leaks neither connection nor statement.
 */
#include "engine/storage/sqlite_db.h"

#include <cctype>

#include "engine/storage/sqlite_memory.h"

namespace engine {

namespace {

// A null connection means SQLite could not allocate even the handle, so there is no message to ask
// it for.
[[noreturn]] void Fail(sqlite3* db, std::string_view what)
{
    if (!db) throw SqliteError(std::string(what) + ": out of memory", SQLITE_NOMEM);
    throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

bool IsUnreservedInUri(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

// Percent-encodes the path byte by byte, since a raw '?' or '#' would end the file name early and
// a '%' would start an escape. For example "my saves/a?.db" becomes
// "file:my%20saves/a%3F.db?immutable=1".
std::string ImmutableUri(const std::string& path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (IsUnreservedInUri(c)) {
            uri += static_cast<char>(c);
            continue;
        }
        uri += '%';
        uri += kHex[c >> 4];
        uri += kHex[c & 0xf];
    }
    return uri + "?immutable=1";
}

void Check(sqlite3* db, int rc, std::string_view what)
{
    if (rc != SQLITE_OK) Fail(db, what);
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db)
{
    sqlite3_stmt* raw = nullptr;
    Check(db_, sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr), "prepare");
    statement_.reset(raw);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text)
{
    Check(db_, sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC),
          "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, long long value)
{
    Check(db_, sqlite3_bind_int64(statement_.get(), index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value)
{
    Check(db_, sqlite3_bind_double(statement_.get(), index, value), "bind");
    return *this;
}

bool SqliteStatement::Step()
{
    const int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void SqliteStatement::Run()
{
    // Reset even when the step throws, so the statement stays reusable.
    struct ResetOnExit {
        SqliteStatement& s;
        ~ResetOnExit() { s.Reset(); }
    } guard{*this};
    while (Step()) {
    }
}

void SqliteStatement::Reset()
{
    // sqlite3_reset repeats the error of the last step, which Step has already thrown, so its
    // result is dropped. Clearing the bindings also lets go of the pointers to uncopied text.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::string SqliteStatement::ColumnText(int column) const
{
    // The text is fetched before its size because the fetch may convert the value, and the size
    // must count the converted bytes. A NULL column gives a null pointer and becomes an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

long long SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_.get(), column); }

SqliteDb::SqliteDb(const std::string& path, Mode mode)
{
    // Must come before the open call: SQLite refuses a new allocator once it is initialised.
    UsePooledSqliteMemory();
    sqlite3* raw = nullptr;
    int rc = SQLITE_OK;
    switch (mode) {
    case Mode::ReadWrite:
        rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        break;
    case Mode::ReadOnly: rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr); break;
    case Mode::Immutable:
        rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        break;
    }
    // Owned before the check, because a failed open usually still returns a handle that must be
    // closed, and Fail reads the error message from it.
    db_.reset(raw);
    Check(raw, rc, "open " + path);
    sqlite3_extended_result_codes(raw, 1);
}

void SqliteDb::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_.get(), milliseconds); }

// The SQL text itself serves as the label in the error message.
void SqliteDb::Exec(const char* sql) { Check(db_.get(), sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr), sql); }

SqliteStatement SqliteDb::Prepare(std::string_view sql) { return SqliteStatement(db_.get(), sql); }

}  // namespace engine
