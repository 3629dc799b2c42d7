#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/json.h"

namespace platform {
namespace {

/// Copying and destroying a value recurse, so hostile text must not choose the depth.
constexpr std::size_t kMaxDepth = 96;

/// Turns the parser's events into a Json. The method names are the parser's.
class Builder {
public:
    explicit Builder(bool rejectRepeatedKeys) : rejectRepeatedKeys_(rejectRepeatedKeys) {}

    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) { return add(std::min<std::uint64_t>(value, INT64_MAX)); }
    bool number_float(double value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        const std::string_view text = error.what();
        return fail(std::string(text.substr(text.find(' ') + 1)));
    }

    Json result;
    std::string problem;

private:
    /// An array is built as it is read. An object's members are gathered as they stand and made one at its end, so
    /// that a key which stands twice is looked for once per member, not once per member before it.
    struct Container {
        Json array;
        std::vector<Json::Member> members;
        std::string key;
    };

    bool add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Container& parent = open_.back(); parent.array.isArray()) {
            parent.array.push(std::move(value));
        } else {
            parent.members.emplace_back(std::move(parent.key), std::move(value));
        }
        return true;
    }

    bool open(Json array) {
        open_.push_back({std::move(array), {}, {}});
        return open_.size() <= kMaxDepth || fail("nested too deeply");
    }

    bool close() {
        Container finished = std::move(open_.back());
        open_.pop_back();
        if (finished.array.isArray()) return add(std::move(finished.array));
        std::optional<std::string> repeated;
        Json object = Json::fromMembers(std::move(finished.members), rejectRepeatedKeys_ ? &repeated : nullptr);
        if (repeated) return fail(fmt::format("\"{}\" stands twice", *repeated));
        return add(std::move(object));
    }

    bool fail(std::string text) {
        problem = std::move(text);
        return false;
    }

    bool rejectRepeatedKeys_;
    std::vector<Container> open_;
};

bool run(std::string_view text, Builder& builder, bool allowComments) {
    return nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments);
}

}  // namespace

Json Json::parse(std::string_view text) {
    Builder builder(false);
    return run(text, builder, false) ? std::move(builder.result) : Json();
}

Json Json::parseDocument(std::string_view text, std::string_view source) {
    Builder builder(true);
    if (!run(text, builder, true)) throw Error("{}: {}", source, builder.problem);
    return std::move(builder.result);
}

}  // namespace platform
