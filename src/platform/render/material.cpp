/*
 * Builds a Material from its JSON file and rejects fields that it did not read.
 */
#include "platform/render/material.h"

#include "platform/assets/named_file.h"
#include "platform/scene/fields.h"

namespace platform {

Material Material::load(Assets& assets, const std::string& name) {
    return readNamedFile(assets, "materials", name, [&](const Json& content) {
        Fields fields(content);
        Material material{name};
        // Material::side is a Vec3, so the alpha is dropped.
        if (Color side; fields.read("side", side)) material.side = side;
        fields.read("tint", material.tint);
        fields.rejectUnread();
        return material;
    });
}

}  // namespace platform
