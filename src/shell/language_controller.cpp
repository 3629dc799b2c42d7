/*
 * Holds the texts by id and answers with the column of the wanted language. OnInit has to run
 * before the lookups, which otherwise find nothing. f_Localised joins the table with the player's
 * language from cDataManager, and labels that are already on screen change only when
 * f_Public_ChangeLanguage makes them reload.
 */
#include "shell/language_controller.h"

#include <array>

#include "data/data_manager.h"
#include "platform/assets/assets.h"
#include "shell/text_controller.h"

namespace duskwend {
namespace {

/// The table's columns, by LANGUAGE.
constexpr std::array m_LanguageArray = {"EN", "VN"};

}  // namespace

void cLanguageController::OnInit() {
    // Starting from an empty table lets OnInit run again without warnings about its own earlier
    // entries.
    m_Node.clear();
    if (m_LanguageText.empty()) return;
    for (const std::string& path : world().assets().list(m_LanguageText)) {
        const Json texts = world().assets().readJson(path);
        for (const auto& [textID, columns] : texts.members()) {
            // The first file to bring an id wins, as emplace leaves an existing entry alone. A
            // repeat with the same texts passes silently.
            const auto [entry, isNew] = m_Node.emplace(textID, columns);
            if (!isNew && entry->second != columns) log::warning("{}: {} has another text already", path, textID);
        }
    }
}

std::string cLanguageController::f_GetString(std::string_view ID, LANGUAGE language) const {
    const auto found = m_Node.find(ID);
    return found == m_Node.end() ? ""
                                 : found->second[m_LanguageArray.at(static_cast<std::size_t>(language))].asString();
}

std::string cLanguageController::f_GetStringWithValue(std::string_view ID, std::string_view t_value,
                                                      LANGUAGE language) const {
    std::string text = f_GetString(ID, language);
    if (text.empty()) log::error("Khong the thay the ID = {}", ID);
    return f_ReplaceAll(std::move(text), "#i#", t_value);
}

void cLanguageController::f_Public_ChangeLanguage() {
    for (const auto& label : world().scene().root().getAllBelow<cTextController>()) label->f_ReloadText();
}

std::string f_Localised(std::string_view textID) {
    return cLanguageController::Instance()->f_GetString(textID, cDataManager::Instance()->_language());
}

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not expanded again: "#i#" with "<#i#>" gives "<#i#>" and ends.
std::string f_ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, and the loop would never finish.
    if (placeholder.empty()) return text;
    for (std::size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace duskwend
