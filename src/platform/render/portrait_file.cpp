/*
 * Resolves a chain of portrait descriptions by completing the base first and laying the extending
 * members over it.
 */
#include "platform/render/portrait_file.h"

#include "platform/assets/named_file.h"

namespace platform {

Json completePortrait(Assets& assets, const Json& description, int depth) {
    constexpr int kDeepestExtension = 8;
    if (!description.has("extends")) return description;
    // Stops a circle of files from recursing without end.
    if (depth > kDeepestExtension) throw Error("extends itself");
    Json whole = readNamedFile(assets, "sprites", description["extends"].asString(),
                               [&](const Json& base) { return completePortrait(assets, base, depth + 1); });
    for (const auto& [key, value] : description.members()) whole.set(key, value);
    // The loop above has copied this member in too.
    whole.erase("extends");
    return whole;
}

}  // namespace platform
