/*
 * Gathers settings as text from a JSON file and the environment into one map, and converts them
 * when they are read. A malformed number or flag is therefore reported by the getter that asks for
 * it, not while loading. Each getter uses its fallback when the key is absent, never to cover for
 * a value that does not parse.
 */
#include "platform/core/settings.h"

#include <unistd.h>

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/json.h"
#include "platform/core/parse_number.h"
#include "platform/core/read_file.h"
#include "platform/core/user_folders.h"

namespace platform {
namespace {

constexpr std::string_view kVariablePrefix = "DUSKWEND_";
constexpr int kHighestPort = 65535;

template <class Number>
Number parseSetting(std::string_view key, std::string_view text, std::string_view expected) {
    const std::optional<Number> number = parseNumber<Number>(text);
    // The finite test is needed for floating-point settings, since from_chars also accepts "inf"
    // and "nan".
    if (!number || !std::isfinite(static_cast<double>(*number)))
        throw Error("the setting {} must be {}", key, expected);
    return *number;
}

Json parseSettingsFile(const std::filesystem::path& file) {
    // Read outside the try block, so the error for an unreadable file still reaches the caller.
    const std::string text = readFile(file);
    try {
        return Json::parseDocument(text, file.string());
    } catch (const Error&) {
        // The parser's message may quote the text around the mistake, and that may be a secret.
        return {};
    }
}

}  // namespace

Settings Settings::load(const std::optional<std::filesystem::path>& file) {
    Settings settings;
    if (file || std::filesystem::exists(defaultFile())) settings.takeFile(file.value_or(defaultFile()));
    // Must come after the file, because a later `set` replaces the earlier value of the same key.
    settings.takeEnvironment();
    return settings;
}

std::filesystem::path Settings::defaultFile() {
    return userConfigFolder() / "settings.json";
}

void Settings::set(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

std::string Settings::requiredText(std::string_view key, std::size_t minimumLength) const {
    std::string value = text(key);
    // An empty value counts as missing, whatever the minimum length.
    if (value.empty()) throw Error("the setting {} is missing", key);
    if (value.size() < minimumLength)
        throw Error("the setting {} must have at least {} characters", key, minimumLength);
    return value;
}

int Settings::integer(std::string_view key, int fallback) const {
    // A key that is present but empty throws here, as empty text is not a number.
    return has(key) ? parseSetting<int>(key, text(key), "a whole number") : fallback;
}

int Settings::port(std::string_view key, int fallback) const {
    const int value = integer(key, fallback);
    // The fallback passes through the same check, so a caller cannot slip in a port out of range.
    if (value < 0 || value > kHighestPort) throw Error("the setting {} must be a port, up to {}", key, kHighestPort);
    return value;
}

double Settings::number(std::string_view key, double fallback) const {
    return has(key) ? parseSetting<double>(key, text(key), "a number") : fallback;
}

bool Settings::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    const std::string value = text(key);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    throw Error("the setting {} must be true or false", key);
}

void Settings::takeFile(const std::filesystem::path& file) {
    const Json document = parseSettingsFile(file);
    if (!document.isObject()) throw Error("the settings file {} must hold one JSON object", file.string());
    for (const auto& [key, value] : document.members()) {
        if (value.isArray() || value.isObject()) throw Error("the setting {} must be a single value", key);
        // A null leaves the key unset, so its fallback applies. Booleans and numbers are kept as
        // their JSON text, so a true in the file reads the same to `flag` as "true" from the
        // environment.
        if (!value.isNull()) set(key, value.isString() ? value.asString() : value.dump());
    }
}

void Settings::takeEnvironment() {
    // `environ` is an array of "NAME=value" strings that ends with a null pointer.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const std::size_t equals = variable.find('=');
        if (!variable.starts_with(kVariablePrefix) || equals == variable.npos) continue;
        // In "DUSKWEND_MASTER_PORT=7000" the prefix takes 9 characters and the sign is at 20, so
        // the 11 between become "master_port". The split is at the first sign, so a value may
        // itself contain "=".
        std::string key(variable.substr(kVariablePrefix.size(), equals - kVariablePrefix.size()));
        // The cast matters because tolower is undefined for negative characters.
        for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        set(key, std::string(variable.substr(equals + 1)));
    }
}

}  // namespace platform
