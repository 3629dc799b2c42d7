/*
 * Builds the master's JSON answers: success() goes through answerWith(), which sets the code after
 * the other members are in place, and merge() copies further members into an existing answer.
 */
#pragma once

#include <utility>

#include "master/refusal.h"
#include "platform/core/json.h"

namespace master {

using platform::Json;

/// Adds the code to an answer's other members.
inline Json answerWith(Code code, Json members = Json::object()) {
    members.set("code", static_cast<int>(code));
    return members;
}

inline Json success(Json members = Json::object()) {
    return answerWith(Code::Success, std::move(members));
}

inline void merge(Json& answer, const Json& more) {
    for (const auto& [name, value] : more.members()) answer.set(name, value);
}

}  // namespace master
