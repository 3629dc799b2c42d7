#pragma once

namespace duskwend {

enum class LANGUAGE { ENGLISH, VIETNAM };

}  // namespace duskwend
