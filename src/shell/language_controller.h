#pragma once

#include <map>
#include <string>

#include "shell/language.h"
#include "shell/prelude.h"

namespace duskwend {

/// The language table: every text that the player reads, by id, in English and Vietnamese.
class cLanguageController : public Component, public SceneSingleton<cLanguageController> {
public:
    /// Merges the files of the text folder into the table.
    void OnInit();

    /// Empty when there is no such text.
    std::string f_GetString(std::string_view ID, LANGUAGE language) const;
    /// The text with the value in place of every "#i#". A missing text is logged as an error and gives "".
    std::string f_GetStringWithValue(std::string_view ID, std::string_view t_value, LANGUAGE language) const;
    /// Has every label in the scene show its text in the player's language again.
    void f_Public_ChangeLanguage();

    void configure(Fields& fields) override { fields.read("m_LanguageText", m_LanguageText); }

private:
    /// The folder of the text files.
    std::string m_LanguageText;
    std::map<std::string, Json, std::less<>> m_Node;
};

/// The text of an id in the player's language.
std::string f_Localised(std::string_view textID);

/// `text` with `value` in place of every `placeholder`.
std::string f_ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace duskwend
