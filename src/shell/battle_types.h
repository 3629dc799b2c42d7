#pragma once

namespace duskwend {

/// The side of a player, a troop or a bullet: the protector escorts the trader, the attacker ambushes it.
enum class JOB_TYPE { PROTECTOR, ATTACKER };

constexpr JOB_TYPE f_OtherSide(JOB_TYPE side) {
    return side == JOB_TYPE::PROTECTOR ? JOB_TYPE::ATTACKER : JOB_TYPE::PROTECTOR;
}

/// How a battle runs. Every mode but the first is simulated on the player's own device.
enum class PLAY_IN_MODE {
    BATTLE_ON_GAME_SERVER,
    DEBUG_ON_CLIENT,
    REPLAY_ON_CLIENT,
    BATTLE_WITH_BOT_ON_CLIENT,
    TUTORIAL,
};

/// The tags of battle objects. An object's tag text is the member's name (see cConvertor).
enum class TAG_INDEX {
    ATTACKER_BULLET,
    PROTECTOR_BULLET,
    ATTACKER,
    PROTECTOR,
    TRADER,
    ATTACKER_SPELL,
    PROTECTOR_SPELL,
};

/// The physics layers that the battle casts rays against.
enum class LAYER_INDEX {
    WATER = 4,
    GROUND = 8,
    GRASS = 9,
    AIR = 10,
    INVISIBLE_ZONE = 11,
    NO_DROP_ZONE = 12,
    YES_DROP_ZONE = 13,
    CHAR_REALTIME_SHADOW = 14,
};

constexpr unsigned f_LayerMask(LAYER_INDEX layer) {
    return 1u << static_cast<int>(layer);
}

/// The four faces and six phrases of the battle chat.
enum class EMOTICON_TYPE {
    C01_EMOTICON1,
    C02_EMOTICON2,
    C03_EMOTICON3,
    C04_EMOTICON4,
    C05_WORD1,
    C06_WORD2,
    C07_WORD3,
    C08_WORD4,
    C09_WORD5,
    C10_WORD6,
};

}  // namespace duskwend
