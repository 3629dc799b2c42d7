/*
 * Wraps one SQLite connection, whose tables are set up as it opens. Every parameterised statement
 * goes through rows, on which row and run are built: it binds the parameters by position, steps to
 * the end and copies the cells out. Callers group statements with transaction, and inside one use
 * attempt for a part that may fail alone.
 */
#include "master/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace master {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;

BEGIN;
CREATE TABLE IF NOT EXISTS accounts (
    alias TEXT PRIMARY KEY, name TEXT, renamed INT, level INT, experience INT, gold INT, gems INT,
    trophies INT, highest_trophies INT, tutorial_wins INT, final_egg_taken INT, rank_rewards_taken INT,
    day INT, free_eggs_opened INT, last_free_egg_at INT, quests_done INT, quest_id INT, quest_count INT,
    link_codes_made INT);
CREATE INDEX IF NOT EXISTS accounts_by_trophies ON accounts (trophies DESC);
CREATE TABLE IF NOT EXISTS cards (
    alias TEXT REFERENCES accounts, kind INT, number INT, level INT, copies INT, PRIMARY KEY (alias, kind, number));
CREATE TABLE IF NOT EXISTS eggs (
    alias TEXT REFERENCES accounts, slot INT, key TEXT, kind TEXT, rank INT, hatching_since INT,
    PRIMARY KEY (alias, slot));
CREATE TABLE IF NOT EXISTS achievements (
    alias TEXT REFERENCES accounts, id INT, count INT, stages_claimed INT, PRIMARY KEY (alias, id));
CREATE TABLE IF NOT EXISTS offers (
    alias TEXT REFERENCES accounts, position INT, kind INT, number INT, copies INT, price INT, bought INT,
    PRIMARY KEY (alias, position));

-- The latest row of a device is the account it plays; the latest row of an account is the device in use.
CREATE TABLE IF NOT EXISTS devices (
    id INTEGER PRIMARY KEY AUTOINCREMENT, device_hash TEXT, alias TEXT REFERENCES accounts,
    UNIQUE (device_hash, alias));
CREATE INDEX IF NOT EXISTS devices_by_account ON devices (alias);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY, alias TEXT UNIQUE REFERENCES accounts, device_hash TEXT, expires_at INT);
CREATE TABLE IF NOT EXISTS answers (
    token_hash TEXT REFERENCES sessions ON DELETE CASCADE, request_id INT, path TEXT, sealed_answer TEXT,
    PRIMARY KEY (token_hash, request_id, path));
CREATE TABLE IF NOT EXISTS link_codes (alias TEXT PRIMARY KEY REFERENCES accounts, code_hash TEXT, expires_at INT);

CREATE TABLE IF NOT EXISTS bots (id INTEGER PRIMARY KEY, map INT, side TEXT, level INT, record TEXT);
-- The one bot battle that each account may still be paid for, with what bounds its claim.
DROP TABLE IF EXISTS bot_keys;
-- handed_out_at has the fraction of a second that the clock gave, in those written since it had one.
CREATE TABLE IF NOT EXISTS bot_battles (
    alias TEXT PRIMARY KEY REFERENCES accounts, key TEXT, map INT, player_side TEXT, handed_out_at INT);
CREATE TABLE IF NOT EXISTS matches (
    room TEXT PRIMARY KEY, map INT, trade_alias TEXT REFERENCES accounts, thief_alias TEXT REFERENCES accounts,
    made_at INT, recorded INT DEFAULT 0, counted INT DEFAULT 0, reward TEXT);
COMMIT;
)";

void bind(SQLite::Statement& statement, int position, const Value& value) {
    if (value.isNull()) {
        statement.bind(position);
    } else if (value.isText()) {
        statement.bind(position, value.text());
    } else if (value.isReal()) {
        statement.bind(position, value.exact());
    } else {
        // Only an integer is left here; wide() would throw for any other kind.
        statement.bind(position, value.wide());
    }
}

// The type comes from the stored cell, not from the column's declaration. A column declared INT
// keeps 100.5 as a real but turns 100.0 into the integer 100, so a reader of such times needs
// exact(), which takes both.
Value valueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isFloat()) return Value(column.getDouble());
    return column.isText() ? Value(column.getString()) : Value(column.getInt64());
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     kBusyTimeoutMs)) {
    connection_->exec(kSchema);
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the full
// type to delete it.
Database::~Database() = default;

std::vector<Row> Database::rows(const char* statement, Parameters parameters) {
    SQLite::Statement query(*connection_, statement);
    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Value& parameter : parameters) bind(query, ++position, parameter);

    std::vector<Row> found;
    // A statement that returns no rows does its work in the first step and leaves the list empty,
    // which is why run can use this too.
    while (query.executeStep()) {
        Row& cells = found.emplace_back();
        for (int column = 0; column < query.getColumnCount(); ++column)
            cells.push_back(valueOf(query.getColumn(column)));
    }
    return found;
}

std::optional<Row> Database::row(const char* statement, Parameters parameters) {
    // Fetches all matching rows even though only the first is returned.
    std::vector<Row> found = rows(statement, parameters);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

void Database::transaction(const std::function<void()>& work) {
    SQLite::Transaction transaction(*connection_);
    // When this throws, commit is never reached and the destructor of the transaction rolls back.
    work();
    transaction.commit();
}

void Database::attempt(const std::function<void()>& work) {
    // The savepoint stays until the outer transaction ends. Rolling back goes to the latest one of
    // this name, so of several calls in a row each undoes only its own work.
    run("SAVEPOINT attempt");
    try {
        work();
    } catch (...) {
        // tryExec reports failure by its result instead of throwing, so the caller gets the error
        // that work threw even if the rollback fails.
        connection_->tryExec("ROLLBACK TO attempt");
        throw;
    }
}

}  // namespace master
