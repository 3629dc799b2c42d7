#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace master {

/// One cell of a table, or one parameter of a statement.
class Value {
public:
    Value() = default;
    Value(std::int64_t number) : value_(number) {}
    Value(int number) : value_(std::int64_t{number}) {}
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(std::string_view text) : value_(std::string(text)) {}
    Value(std::optional<std::int64_t> number) {
        if (number) value_ = *number;
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isReal() const { return std::holds_alternative<double>(value_); }
    std::int64_t wide() const { return std::get<std::int64_t>(value_); }
    /// A number with or without a fraction.
    double exact() const {
        const double* real = std::get_if<double>(&value_);
        return real ? *real : static_cast<double>(wide());
    }
    int number() const { return static_cast<int>(wide()); }
    bool flag() const { return wide() != 0; }
    const std::string& text() const { return std::get<std::string>(value_); }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

using Row = std::vector<Value>;

/// The master's one SQLite file. Statements are literals, and all data goes in through their "?" parameters.
class Database {
public:
    using Parameters = std::initializer_list<Value>;

    /// Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    std::vector<Row> rows(const char* statement, Parameters parameters = {});
    std::optional<Row> row(const char* statement, Parameters parameters = {});
    void run(const char* statement, Parameters parameters = {}) { rows(statement, parameters); }

    /// Everything that `work` changed is on the disk when this returns, and nothing of it when `work` throws.
    void transaction(const std::function<void()>& work);
    /// Inside a transaction: undoes only what `work` changed when it throws.
    void attempt(const std::function<void()>& work);

private:
    std::unique_ptr<SQLite::Database> connection_;
};

}  // namespace master
