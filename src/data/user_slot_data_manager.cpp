/*
 * Owns the egg slots and finds them by index, by slot number or by egg key. Their contents come
 * from the local save, from a won egg, or from a server answer that replaces them all. Each frame
 * f_Update drives the countdowns; one that ends calls back into f_Public_BreakingDone, which marks
 * the egg as ready and updates the menu. Pointers handed out lead into the array itself, so a
 * later replacement changes what they show.
 */
#include "data/user_slot_data_manager.h"

#include <algorithm>

#include "data/saved_form.h"
#include "shell/convertor.h"
#include "shell/main.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using enum USER_SLOT_STATE;

constexpr int k_UnlockedAtFirst = 3;
/// The "status" of an egg that the master server knows to be hatching.
constexpr int k_StatusHatching = 1;

// Slot numbers count from 1, so number 1 is index 0. A number out of range is logged and gives
// null, which callers must check.
cUserSlotData* f_SlotByNumber(cUserSlotDataManager::SLOTS& slots, int number) {
    if (number >= 1 && number <= std::ssize(slots)) return &slots[number - 1];
    log::warning("There is no egg slot {}", number);
    return nullptr;
}

// The egg is first built as waiting, then started from the server's date. If that date cannot be
// read, it stays waiting; if the hatching time has already passed, it comes out ready to open.
cUserSlotData f_ReportedEgg(const Json& egg) {
    const int eggID = egg["chtid"].asInt();
    cUserSlotData slot(eggID, egg["chtkey"].asString(),
                       cUserSlotDataManager::f_Public_HatchingSeconds(egg["duration"].asFloat()),
                       cConvertor::f_Convert_EggID_To_MapID(eggID), S2_EGG_IS_WAITING_TO_HATCH);
    if (egg["status"].asInt() == k_StatusHatching) slot.f_Public_StartUnlockEgg(egg["date_unlock"].asString());
    return slot;
}

}  // namespace

// Indexes 0 to 2 keep their default state of empty; the others start locked.
cUserSlotDataManager::cUserSlotDataManager() {
    for (int index = k_UnlockedAtFirst; index < m_TotalSlots; ++index) {
        m_UserSlotDataArray[index].m_SlotState = S5_SLOT_FOR_SELL;
    }
}

void cUserSlotDataManager::f_Update() {
    for (cUserSlotData& slot : m_UserSlotDataArray) slot.f_Update();
}

cUserSlotData* cUserSlotDataManager::f_Public_GetEggInfo(int index) {
    if (index >= 0 && index < m_TotalSlots) return &m_UserSlotDataArray[index];
    log::warning("BUG GetChest m_TotalEggs = {} index = {}", m_TotalSlots, index);
    return nullptr;
}

cUserSlotData* cUserSlotDataManager::f_Public_GetEggInfo_UseEggKey(std::string_view eggKey) {
    cUserSlotData* slot = f_Private_Find(eggKey);
    if (!slot) log::warning("BUG GetChestInfo, there is not egg with eggKey = {}", eggKey);
    return slot;
}

bool cUserSlotDataManager::f_Public_HasSlotState(USER_SLOT_STATE state) const {
    return std::ranges::count(m_UserSlotDataArray, state, &cUserSlotData::m_SlotState) > 0;
}

// A key that no slot holds is ignored without a log entry.
void cUserSlotDataManager::f_Public_ChangeEggState(std::string_view eggKey, USER_SLOT_STATE state) {
    if (cUserSlotData* slot = f_Private_Find(eggKey)) slot->m_SlotState = state;
}

// Takes a slot number from 1, not an index. A negative egg, an unknown number or a slot that is
// not empty gives null and leaves the slots untouched. A locked slot is refused too, since only
// S1_NO_EGG passes.
cUserSlotData* cUserSlotDataManager::f_Public_InsertNewSlot(int eggID, std::string eggKey, int duration, int mapID,
                                                            int slot) {
    if (eggID < 0) return nullptr;
    cUserSlotData* target = f_SlotByNumber(m_UserSlotDataArray, slot);
    if (!target) return nullptr;
    if (target->m_SlotState != S1_NO_EGG) {
        log::warning("Slot = {} khong co trong, tai sao insert vao slot nay!", slot);
        return nullptr;
    }
    *target = cUserSlotData(eggID, std::move(eggKey), duration, mapID, S2_EGG_IS_WAITING_TO_HATCH);
    return target;
}

void cUserSlotDataManager::f_Public_ResetSlot(std::string_view eggKey) {
    if (cUserSlotData* slot = f_Private_Find(eggKey)) {
        slot->f_Public_ResetSlotData();
    } else {
        log::warning("BUG RemoveChest eggKey = {}", eggKey);
    }
}

// Every slot ends as S1_NO_EGG, including those that were locked.
void cUserSlotDataManager::f_Public_ResetAllSlotData() {
    for (cUserSlotData& slot : m_UserSlotDataArray) slot.f_Public_ResetSlotData();
}

// The state changes first, so that the menu finds the egg ready when it is told. The dialog is
// closed only while the main menu is the game state.
void cUserSlotDataManager::f_Public_BreakingDone(std::string_view eggKey) {
    f_Public_ChangeEggState(eggKey, S4_EGG_IS_WAITING_TO_OPEN);
    // The game state lags a frame behind the scene: a menu that has just drawn the egg as hatching must be told too.
    if (const auto menu = GS_MainMenu::Instance()) menu->f_Public_House_BreakingEggDone();
    if (cMain::Instance()->f_Public_GetGameState() != GAME_STATE::MAIN_MENU) return;
    cDialogController::Instance()->f_Public_RemoveDialog(DIALOG_TYPE::EGG_INFO);
}

// Builds the full set aside and puts it in place at the end. All slots begin locked, the listed
// ones are opened, and eggs go in last, because an egg replaces its slot's whole content. Eggs
// that the answer does not name are therefore gone afterwards.
void cUserSlotDataManager::f_Public_ChangeNewSlotData(const Json& answer) {
    const Json& data = answer["data"];
    SLOTS slots;
    slots.fill(cUserSlotData(S5_SLOT_FOR_SELL));
    for (const Json& number : data["slot_unlock"].items()) {
        if (cUserSlotData* slot = f_SlotByNumber(slots, number.asInt())) slot->m_SlotState = S1_NO_EGG;
    }
    for (const Json& egg : data["chest_reward"].items()) {
        if (cUserSlotData* slot = f_SlotByNumber(slots, egg["slot"].asInt())) *slot = f_ReportedEgg(egg);
    }
    m_UserSlotDataArray = std::move(slots);
}

// Clamps before the conversion, since a float too large for an int has no defined result. The
// extra second makes the result at least 1: 1.5 minutes give 91, and zero or less gives 1.
int cUserSlotDataManager::f_Public_HatchingSeconds(float minutes) {
    constexpr float k_YearInMinutes = 365 * 24 * 60;
    return static_cast<int>(std::clamp(minutes, 0.0f, k_YearInMinutes) * 60) + 1;
}

std::string cUserSlotDataManager::f_Public_GetSavingString() const {
    return f_SavedArray(m_UserSlotDataArray, [](const cUserSlotData& slot) {
        return cSavedObject()
            .f_Int("ID", slot.m_EggID)
            .f_String("A", slot.m_EggKey)
            .f_Int("M", slot.m_MapID)
            .f_Int("D", slot.m_Duration)
            .f_Enum("S", slot.m_SlotState)
            .f_String("T", slot.m_TimeHandler.f_Public_GetSavingDateTime())
            ._text();
    });
}

// An empty node keeps the present slots, such as those set up by the constructor. Otherwise all
// are reset first, so slots beyond a shorter save end up empty. An unknown state number reads as
// S1_NO_EGG, and the saved time goes to the constructor that restores the countdown.
void cUserSlotDataManager::f_Public_SetSavedString(const Json& node) {
    if (node.size() == 0) return;
    f_Public_ResetAllSlotData();
    for (int index = 0; index < m_TotalSlots && index < node.size(); ++index) {
        const Json& saved = node[index];
        m_UserSlotDataArray[index] =
            cUserSlotData(saved["ID"].asInt(), saved["A"].asString(), saved["D"].asInt(), saved["M"].asInt(),
                          f_SavedEnum(saved["S"], S5_SLOT_FOR_SELL), saved["T"].asString());
    }
}

// Empty slots have an empty key, which must not pass for an egg's.
cUserSlotData* cUserSlotDataManager::f_Private_Find(std::string_view eggKey) {
    const auto found = std::ranges::find(m_UserSlotDataArray, eggKey, &cUserSlotData::m_EggKey);
    return eggKey.empty() || found == m_UserSlotDataArray.end() ? nullptr : &*found;
}

}  // namespace duskwend
