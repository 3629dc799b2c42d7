/*
 * Builds the rows of figures that describe a card at one level, and draws a row on request.
 * f_CardFigures clamps the level and hands a cFigureList to the troop or the spell lister, which
 * appends rows in the order they are shown. Figures that grow also read the next level's entry to
 * work out the gain. f_ShowFigure then writes one finished row to its nodes.
 */
#include "ui/dialogs/card_figures.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "shell/convertor.h"
#include "shell/global_settings.h"
#include "shell/language_controller.h"
#include "shell/text_controller.h"
#include "shell/ui_helpers.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;

constexpr CARD_ID k_AreaTroops[] = {C004_CHUN_RIDER, C007_SHAMAN, C008_SOUSOU, C010_CONCA, C012_CONCACON};

std::string f_FloatText(float value) {
    // Seven significant digits hide a float's own error and drop trailing zeros: 0.2f reads 0.2,
    // and 2.0f reads 2.
    return fmt::format("{:.7g}", value);
}

/// Lists a card's figures one row after another.
class cFigureList {
public:
    cFigureList(const CARD_PROPERTIES_INFO& card, int level) : m_Node(card.m_Node), m_Level(level) {}

    const Json& f_Now(std::string_view key) const { return m_Node[key][m_Level]; }
    const Json& f_Next(std::string_view key) const { return m_Node[key][m_Level + 1]; }

    // The reference lasts only until the next row is added, since the vector may then move its
    // rows. Callers adjust the row at once.
    CARD_FIGURE& f_Text(const char* icon, const char* title, std::string value) {
        // Counts on from the last row's number, not from how many rows there are, so a gap carries
        // over to the rows after it.
        const int row = m_Figures.empty() ? 0 : m_Figures.back().m_Row + 1;
        return m_Figures.emplace_back(CARD_FIGURE{row, icon, title, std::move(value)});
    }

    CARD_FIGURE& f_Fixed(const char* icon, const char* title, std::string_view key) {
        return f_Text(icon, title, f_FloatText(m_Node[key].asFloat()));
    }

    /// A whole number for each level, shown `offset` higher and multiplied by `factor`.
    void f_Growing(const char* icon, const char* title, std::string_view key, int offset = 0, float factor = 1) {
        // The cast cuts towards zero. With a factor of 0.5, 101 growing to 110 shows 50 and a gain
        // of 4. The offset is added to the value alone, since it would cancel out in a difference.
        const auto scaled = [&](int value) { return static_cast<int>(static_cast<float>(value) * factor); };
        const int now = f_Now(key).asInt();
        f_Text(icon, title, std::to_string(scaled(now) + offset)).m_Gain =
            std::to_string(scaled(f_Next(key).asInt() - now));
    }

    std::vector<CARD_FIGURE> m_Figures;

private:
    cCardNode m_Node;
    int m_Level;
};

void f_ListTroopFigures(cFigureList& list, const CARD_PROPERTIES_INFO& card) {
    const CARD_ID id = card.m_CardID;
    list.f_Growing("icon_hp", "txt_health_point", "HPLVU");
    // Healing takes the place of damage for this troop, so the rows below keep the same numbers
    // for every troop.
    if (id == C016_EWE) {
        list.f_Growing("icon_heal_point", "txt_heal_point", "HP");
    } else {
        // Only the title differs for troops that hit an area; the figure comes from the same key.
        list.f_Growing("icon_damage", std::ranges::count(k_AreaTroops, id) ? "txt_area_damage" : "txt_damage",
                       "DMGLVU");
    }
    list.f_Fixed("icon_move_speed", "txt_move_speed", "MS");
    list.f_Fixed("icon_attack_speed", "txt_attack_speed", "AS");
    const float range = card.m_Node["AR"].asFloat();
    // A range of exactly 0 stands for melee and is shown as a word.
    list.f_Text("icon_attack_range", "txt_attack_range", range == 0 ? f_Localised("txt_melee") : f_FloatText(range));
    list.f_Text("icon_favor_target", "txt_attack_zone",
                f_Localised(card.m_Node["AZ"].asInt() != 0 ? "txt_land_and_air" : "txt_land"));

    if (id == C003_GOLEM) {
        const int favoured = card.m_Node["FT"].asInt();
        // A 1 gives the text id txt_favor_target_trader; anything but 1 or 2 falls to none.
        const char* target = favoured == 2 ? "ranger" : favoured == 1 ? "trader" : "none";
        list.f_Text("icon_favor_target", "txt_favor_target", f_Localised(fmt::format("txt_favor_target_{}", target)));
    } else if (id == C007_SHAMAN) {
        list.f_Fixed("icon_duration", "txt_summon_delta_time", "SDT");
        list.f_Fixed("icon_count", "txt_summon_count", "SMC");
        // The offset turns a level counted from 0 into the one shown: an entry of 2 reads as 3.
        list.f_Growing("icon_minion_lv", "txt_minion_level", "MML", 1);
    } else if (id == C010_CONCA) {
        // The title is the words themselves, so the flag keeps f_ShowFigure from looking it up as
        // a text id.
        list.f_Fixed("icon_total_count", "Dead spliter count", "DSC").m_IsPlainTitle = true;
        // The battle takes one off this entry, and the player counts levels from 1.
        list.f_Text("icon_minion_lv", "Concacon level", std::to_string(list.f_Now("CCCL").asInt())).m_IsPlainTitle =
            true;
    }
}

// A spell outside these branches gets no rows, and f_CardFigures then returns an empty list.
void f_ListSpellFigures(cFigureList& list, CARD_ID id) {
    using enum SPELL_CARD_ID;
    if (id == S001_STONE_RAIN || id == S002_METEOR) {
        list.f_Growing("icon_spell_damage", "txt_area_damage", "DMG");
        // Damage to the trader has no entry of its own; it is the same DMG times a global setting.
        list.f_Growing("icon_spell_damage_to_trader", "txt_damage_to_trader", "DMG", 0,
                       cGlobalSettings::Instance()->m_SpellToTraderMultiple);
        list.f_Fixed("icon_attack_radius", "txt_radius", "RAD");
    } else if (id == S003_HEAL) {
        list.f_Growing("icon_heal_point", "txt_heal_point", "HP");
        list.f_Fixed("icon_duration", "txt_duration", "DUR");
        list.f_Fixed("icon_duration", "txt_delta_time", "DT");
        // The radius would be row 3 after the three above; it becomes row 4, which leaves row 3
        // empty.
        ++list.f_Fixed("icon_attack_radius", "txt_radius", "RAD").m_Row;
    } else if (id == S004_ROOT) {
        // f_Growing cuts to whole numbers, so a duration that grows by fractions is worked out
        // here in hundredths. From 1.5 to 1.7 that is 20, shown as a gain of 0.2.
        const float duration = list.f_Now("DUR").asFloat();
        // The nudge keeps a step of 0.2 from being cut to 0.19 by the floats' own error.
        const float hundredths = std::trunc((list.f_Next("DUR").asFloat() - duration) * 100 + 1e-3f);
        list.f_Text("icon_duration", "txt_duration", f_FloatText(duration)).m_Gain = f_FloatText(hundredths / 100);
        list.f_Fixed("icon_attack_radius", "txt_radius", "RAD");
    }
}

}  // namespace

std::vector<CARD_FIGURE> f_CardFigures(const CARD_PROPERTIES_INFO& card, int level) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order.
    cFigureList list(card, std::clamp(level, 0, std::max(card.m_MaxLevel, 0)));
    card.m_CardID._isTroop() ? f_ListTroopFigures(list, card) : f_ListSpellFigures(list, card.m_CardID);
    // Returning the member without the move would copy every row.
    return std::move(list.m_Figures);
}

std::optional<std::string> f_CardTitle(const CARD_PROPERTIES_INFO& card) {
    if (card.m_CardID._isTroop()) return card.m_TroopName;
    // Relies on the order of the enum: any spell numbered after this one has no title.
    if (card.m_CardID._spellCardID() > SPELL_CARD_ID::S005_ILLUSION) return std::nullopt;
    return cConvertor::f_Convert_SpellCardID_To_SpellName(card.m_CardID.m_CardIDNumber);
}

void f_ShowFigure(NodeRef row, const CARD_FIGURE& figure) {
    row->setActive(true);
    f_SetSprite(row, "icon", figure.m_Icon);
    // Must follow the sprite, whose size it takes.
    row->find("icon")->get<platform::ui::Image>()->setNativeSize();
    cTextController& title = *row->find("txt_title")->get<cTextController>();
    figure.m_IsPlainTitle ? title.f_SetText(figure.m_Title) : title.f_SetTextWithID(figure.m_Title);
    f_SetText(row, "txt_value", figure.m_Value);
    // Without a gain the text is emptied, so a reused row does not keep an old one.
    f_SetText(row, "txt_value_upgrade", figure.m_Gain ? '+' + *figure.m_Gain : "");
}

}  // namespace duskwend
