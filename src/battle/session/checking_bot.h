#pragma once

#include <string>

#include "shell/prelude.h"

namespace duskwend {

/// A development aid that no scene carries: logs the figures of a stored bot, and where its attacker dropped cards.
class cCheckingBot : public Component {
public:
    /// The path of a JSON asset as the master server keeps a bot.
    std::string m_BotData;

    void configure(Fields& fields) override { fields.read("m_BotData", m_BotData); }
    void start() override;
};

}  // namespace duskwend
