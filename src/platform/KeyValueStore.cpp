/*
 * Keeps strings under string keys in a SQLite file, using statements that are prepared once at
 * opening and reused by each call. Opening tries the file; if it proves unsound, the connection is
 * closed, the file renamed and the same path tried once more. Reads and writes share one round of
 * bind, step and reset, and the reset matters because the next call finds the same statement
 * object. Set wraps its writes in an explicit transaction that ends in a commit or a rollback,
 * while SetAside is a single insert without one.
 */
#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <ctime>
#include <exception>
#include <system_error>

namespace plat {

namespace {

// A prepared statement, reset after each use so it can run again.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Call it once per object, since another call would overwrite stmt_ without finalizing the
    // first statement. After a failure stmt_ is null, which sqlite3_finalize accepts.
    bool Prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    sqlite3_stmt* get() const { return stmt_; }
    // Indexes count from 1. SQLITE_TRANSIENT makes SQLite copy the text during the call, so the
    // view may end before Step, and passing the size means it needs no terminating null.
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
    int Step() { return sqlite3_step(stmt_); }
    // The column's memory belongs to the current row, so the text is copied out before the next
    // Step or Reset. NULL comes back as an empty string; only IsNull tells the two apart.
    std::string Text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    // Resetting ends the read or write that the statement holds open. It does not drop the bound
    // values, so they are cleared separately.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Sixteen characters with a four-digit year, well within the buffer. The form has no colons, which
// some file systems refuse in names.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames file out of the way, with any rollback journal beside it (a fresh database would
// otherwise replay the old file's journal).
bool MoveAside(const std::filesystem::path& file, std::filesystem::path* movedTo, std::string* error) {
    const std::string base = file.string() + ".broken-" + Stamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // The stamp only counts whole seconds, so a second file moved within the same second gets "-1"
    // after its name, the next "-2".
    for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        if (error) *error = "cannot move the broken save file '" + file.string() + "' aside: " + ec.message();
        return false;
    }
    // SQLite finds a journal by the database's name plus "-journal", so the journal has to take
    // the new name with the same ending.
    const std::filesystem::path journal = file.string() + "-journal";
    if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, target.string() + "-journal", ec);
    if (movedTo) *movedTo = target;
    return true;
}

}  // namespace

// Owns the connection and its statements. A failed Open may leave it half filled; the destructors
// cope with that, as closing a null handle does nothing.
struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    Statement get, has, put, putAside, getAside;

    // close_v2 waits for the statements, which are finalised after this body.
    ~Impl() { sqlite3_close_v2(db); }

    // sqlite3_open_v2 leaves the handle null only when it cannot allocate one, hence the fixed
    // text for that case.
    std::string Error(std::string_view what) const {
        return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    }
    // NotADatabase is the one result that lets the caller move the file away. Failed, for instance
    // on a lock that outlasts the timeout, leaves it in place.
    enum class OpenResult { Ok, NotADatabase, Failed };
    // Opens file and checks that it is a sound database with the two tables.
    OpenResult Open(const std::filesystem::path& file, std::string* error);

    // Runs one or more statements separated by semicolons and stops at the first that fails.
    // SQLite allocates the message, so it is copied to *error before being freed.
    bool Exec(const char* sql, std::string* error) {
        char* message = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        if (error) *error = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return false;
    }
};

KeyValueStore::Impl::OpenResult KeyValueStore::Impl::Open(const std::filesystem::path& file, std::string* error) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error) *error = Error("cannot open the save file '" + file.string() + "'");
        return OpenResult::Failed;
    }
    // With extended codes off, the special forms of an error arrive as its primary code, so the
    // comparison with SQLITE_CORRUPT below catches them too.
    sqlite3_extended_result_codes(db, 0);
    // Waits up to 2000 ms for another connection's lock before giving up as busy.
    sqlite3_busy_timeout(db, 2000);
    // A file that is not a database only shows it at its first read.
    Statement check;
    int rc = check.Prepare(db, "PRAGMA quick_check") ? check.Step() : sqlite3_errcode(db);
    // A sound file yields the single row "ok". Any other text describes damage although the step
    // itself succeeded, so it is turned into an error code here.
    if (rc == SQLITE_ROW && check.Text(0) != "ok") rc = SQLITE_CORRUPT;
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        if (error) *error = Error("'" + file.string() + "' is not a sound save database");
        return OpenResult::NotADatabase;
    }
    if (rc != SQLITE_ROW) {
        if (error) *error = Error("cannot read the save file '" + file.string() + "'");
        return OpenResult::Failed;
    }
    std::string sqlError;
    // The tables must come first, because preparing a statement fails when its table is missing.
    // The chain stops at the first failure; sqlError stays empty if that was a Prepare, and the
    // message is then taken from the connection.
    if (!Exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT);"
                   "CREATE TABLE IF NOT EXISTS kv_aside(key TEXT, value TEXT, moved_at INTEGER);",
                   &sqlError) ||
        !get.Prepare(db, "SELECT value FROM kv WHERE key = ?1") ||
        !has.Prepare(db, "SELECT 1 FROM kv WHERE key = ?1") ||
        !put.Prepare(db,
                          "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value") ||
        !putAside.Prepare(db, "INSERT INTO kv_aside(key, value, moved_at) VALUES(?1, ?2, ?3)") ||
        !getAside.Prepare(db, "SELECT value FROM kv_aside WHERE key = ?1 ORDER BY rowid")) {
        if (error) *error = "cannot set up the save file '" + file.string() + "': " + (sqlError.empty() ? sqlite3_errmsg(db) : sqlError);
        return OpenResult::Failed;
    }
    return OpenResult::Ok;
}

// After a successful second try *error still holds the reason the first file was turned down, so
// success shows in the returned pointer, not in an empty error.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file, std::string* error,
                                                   std::filesystem::path* movedAside) {
    auto impl = std::make_unique<Impl>();
    Impl::OpenResult result = impl->Open(file, error);
    if (result == Impl::OpenResult::NotADatabase) {
        impl = std::make_unique<Impl>();  // closes the broken file before it moves
        if (!MoveAside(file, movedAside, error)) return nullptr;
        result = impl->Open(file, error);
    }
    if (result != Impl::OpenResult::Ok) return nullptr;
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(file, std::move(impl)));
}

KeyValueStore::KeyValueStore(std::filesystem::path path, std::unique_ptr<Impl> impl)
    : path_(std::move(path)), impl_(std::move(impl)) {}

KeyValueStore::~KeyValueStore() = default;

// A row whose value is NULL counts as present here, while Get returns nothing for it.
bool KeyValueStore::Has(std::string_view key) {
    Statement& s = impl_->has;
    s.Bind(1, key);
    const bool found = s.Step() == SQLITE_ROW;
    s.Reset();
    return found;
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) {
    Statement& s = impl_->get;
    s.Bind(1, key);
    std::optional<std::string> value;
    if (s.Step() == SQLITE_ROW && !s.IsNull(0)) value = s.Text(0);
    s.Reset();
    return value;
}

bool KeyValueStore::Set(std::string_view key, std::string_view value, std::string* error) {
    const Entry entry{std::string(key), std::string(value)};
    return Set(std::span(&entry, 1), error);
}

// BEGIN IMMEDIATE takes the write lock at once, so a busy database fails before any entry is
// written. An empty span commits an empty transaction and returns true.
bool KeyValueStore::Set(std::span<const Entry> entries, std::string* error) {
    if (!impl_->Exec("BEGIN IMMEDIATE", error)) return false;
    std::string failure;
    try {
        for (const auto& [key, value] : entries) {
            Statement& s = impl_->put;
            s.Bind(1, key);
            s.Bind(2, value);
            const int rc = s.Step();
            s.Reset();
            if (rc != SQLITE_DONE) {
                failure = impl_->Error("cannot write '" + key + "'");
                break;
            }
            if (writeHook_) writeHook_(key);
        }
    } catch (const std::exception& e) {
        // Catching the hook's exception here lets control reach the rollback below instead of
        // leaving the transaction open.
        failure = std::string("writing stopped: ") + e.what();
    }
    if (failure.empty() && impl_->Exec("COMMIT", &failure)) return true;
    // A failed COMMIT ends up here as well. The result is ignored because SQLite may already have
    // rolled back by itself, and then ROLLBACK reports an error.
    impl_->Exec("ROLLBACK", nullptr);
    if (error) *error = "nothing saved to '" + path_.string() + "': " + failure;
    return false;
}

// kv_aside has no unique key, so setting the same key aside twice keeps both values. The time is
// stored as whole seconds.
bool KeyValueStore::SetAside(std::string_view key, std::string_view value, std::string* error) {
    Statement& s = impl_->putAside;
    s.Bind(1, key);
    s.Bind(2, value);
    s.Bind(3, static_cast<std::int64_t>(std::time(nullptr)));
    const bool done = s.Step() == SQLITE_DONE;
    s.Reset();
    if (!done && error) *error = impl_->Error("cannot keep '" + std::string(key) + "' aside in '" + path_.string() + "'");
    return done;
}

// Rows come in rowid order, which is the order of insertion. An unknown key gives an empty vector.
std::vector<std::string> KeyValueStore::AsideValues(std::string_view key) {
    Statement& s = impl_->getAside;
    s.Bind(1, key);
    std::vector<std::string> values;
    while (s.Step() == SQLITE_ROW) values.push_back(s.Text(0));
    s.Reset();
    return values;
}

}  // namespace plat
