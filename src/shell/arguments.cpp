/*
 * Keeps values of several kinds in a list and reads them back by position and kind, with an Error
 * for a wrong kind or position. The list is created with the first value, so copies of an empty
 * ARGUMENTS each get their own.
 */
#include "shell/arguments.h"

#include "platform/core/error.h"

namespace duskwend {
namespace {

template <class Kind, class Object>
const Kind& f_Unbox(const Object& object, const char* kindName) {
    if (const Kind* value = std::get_if<Kind>(&object)) return *value;
    throw platform::Error("invalid cast: the argument is not {}", kindName);
}

}  // namespace

const std::string& ARGUMENTS_VALUE::_string() const {
    return f_Unbox<std::string>(m_Object, "a string");
}

int ARGUMENTS_VALUE::_int() const {
    return f_Unbox<int>(m_Object, "an int");
}

float ARGUMENTS_VALUE::_float() const {
    return f_Unbox<float>(m_Object, "a float");
}

bool ARGUMENTS_VALUE::_bool() const {
    return f_Unbox<bool>(m_Object, "a bool");
}

ARGUMENTS::ARGUMENTS(std::initializer_list<ARGUMENTS_VALUE> values) {
    for (const ARGUMENTS_VALUE& value : values) f_Private_AddIntoList(value);
}

const ARGUMENTS_VALUE& ARGUMENTS::operator[](int position) const {
    // An absent list counts as 0, so every position is refused before the null pointer below could
    // be followed.
    if (position < 0 || position >= _count())
        throw platform::Error("no argument {} in a list of {}", position, _count());
    return (*m_ArgumentsList)[position];
}

void ARGUMENTS::f_Private_AddIntoList(ARGUMENTS_VALUE t_arg) {
    if (!m_ArgumentsList) m_ArgumentsList = std::make_shared<std::vector<ARGUMENTS_VALUE>>();
    // Every copy that shares the list sees the new value.
    m_ArgumentsList->push_back(std::move(t_arg));
}

}  // namespace duskwend
