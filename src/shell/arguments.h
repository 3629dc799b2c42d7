#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace duskwend {

enum class ARGUMENTS_TYPE { T01_STRING, T02_INT, T03_FLOAT, T04_BOOL, T05_POSITION };

/// One value of an argument list. Reading it as another kind is a programming error and throws; nothing is converted.
class ARGUMENTS_VALUE {
public:
    ARGUMENTS_VALUE(std::string value) : m_Object(std::move(value)) {}
    ARGUMENTS_VALUE(const char* value) : m_Object(std::string(value)) {}
    ARGUMENTS_VALUE(int value) : m_Object(value) {}
    ARGUMENTS_VALUE(float value) : m_Object(value) {}
    ARGUMENTS_VALUE(bool value) : m_Object(value) {}

    const std::string& _string() const;
    int _int() const;
    float _float() const;
    bool _bool() const;

private:
    std::variant<std::string, int, float, bool> m_Object;
};

/// Values passed by position: from a request to the handler of its answer, or into a dialog. Copies made after the
/// first value was added share one list, which lets a dialog leave values behind for whoever opened it.
class ARGUMENTS {
public:
    ARGUMENTS() = default;
    ARGUMENTS(std::initializer_list<ARGUMENTS_VALUE> values);

    void f_Add(ARGUMENTS_VALUE input) { f_Private_AddIntoList(std::move(input)); }

    /// Null until the first value is added.
    const std::vector<ARGUMENTS_VALUE>* _args() const { return m_ArgumentsList.get(); }
    int _count() const { return m_ArgumentsList ? static_cast<int>(m_ArgumentsList->size()) : 0; }
    /// Throws for a position that holds nothing.
    const ARGUMENTS_VALUE& operator[](int position) const;

private:
    void f_Private_AddIntoList(ARGUMENTS_VALUE t_arg);

    std::shared_ptr<std::vector<ARGUMENTS_VALUE>> m_ArgumentsList;
};

}  // namespace duskwend
