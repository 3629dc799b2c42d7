#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value with a forgiving reader: an absent member or element is null, and null, like any value of the wrong
/// kind, reads as 0, false or "". So `answer["data"]["gold"].asInt()` is safe on any text a peer may send. Numbers and
/// texts that hold numbers read as each other. Objects keep the order of their members. A key that stands twice in
/// the text keeps the place of its first member and the value of its last. Finding a member in a large object takes
/// the same time however many it has, so no text can make reading slower than its length does.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Whole{static_cast<std::int64_t>(value)}) {}
    Json(double value);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<Member> members = {});
    /// An object of members as a text lists them: a key that stands twice keeps the place of its first member and the
    /// value of its last. `repeated`, when given, is set to the first key that stood twice, or left alone.
    static Json fromMembers(std::vector<Member> members, std::optional<std::string>* repeated = nullptr);

    /// Null when the text is empty or not JSON.
    static Json parse(std::string_view text);
    /// For files written by hand: allows comments, and throws an Error naming `source`, the line and the column.
    static Json parseDocument(std::string_view text, std::string_view source);

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    /// Fractions are cut off. An int saturates at a hundred million either way, so that adding a few cannot overflow.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    /// Whether the member is there and not null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    /// The number of elements or members.
    int size() const;
    std::span<const Json> items() const;
    std::span<const Member> members() const;

    /// The member to change, added as null when absent. Any other kind of value first becomes an empty object.
    Json& edit(std::string_view key);
    Json& set(std::string_view key, Json value);
    void erase(std::string_view key);
    /// Appends an element. Any other kind of value first becomes an empty array.
    Json& push(Json value);
    std::span<Json> editItems();
    /// Members may be renamed and reordered through this. Until the next change of the object by key, finding a
    /// member of a large object then takes time in proportion to their number.
    std::span<Member> editMembers();

    /// Compact text without spaces. `Json(text).dump()` quotes and escapes a string.
    std::string dump() const;

    bool operator==(const Json& other) const;

private:
    using Array = std::vector<Json>;
    /// Where each key's first member stands, for an object too large to search from the front.
    struct Index;
    struct Object {
        std::vector<Member> members;
        /// None for a small object, and after `editMembers` until the next change by key.
        std::unique_ptr<Index> index;

        Object();
        explicit Object(std::vector<Member> all);
        Object(const Object& other);
        Object(Object&&) noexcept;
        Object& operator=(const Object& other);
        Object& operator=(Object&&) noexcept;
        ~Object();
        bool operator==(const Object& other) const;

        const Member* find(std::string_view key) const;
        /// The member, appended as null when absent.
        Member& findOrAdd(std::string_view key);
        void erase(std::string_view key);
        /// Makes the index fit the members again, or drops it when the object is small.
        void reindex();
        /// Folds each later member with a key already seen into the first, and builds the index once.
        void merge(std::optional<std::string>* repeated);
    };
    struct Whole {
        std::int64_t value;
    };

    explicit Json(Whole whole);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace platform
