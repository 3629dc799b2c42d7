#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A class's name without its namespaces, as content and error messages spell it.
std::string typeName(const std::type_info& type);

}  // namespace platform
