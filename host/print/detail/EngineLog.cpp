/*
 * Hands each message with its level to the host's logger; without a logger the message is dropped.
 */
#include "host/print/detail/EngineLog.h"

#include "host/HostEnvironment.h"

namespace tarq::print2::engine::detail {

void engineLog(std::int32_t level, const std::string& text) {
    if (auto* logger = plugin2::standin::HostEnvironment::instance().logger()) {
        logger->log(level, text);
    }
}

}  // namespace tarq::print2::engine::detail
