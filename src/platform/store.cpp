/*
 * Builds links to store pages and sends them all through `OpenLink`, which checks and logs a link
 * before `Browse` gets it.
 */
#include "platform/store.h"

#include "engine/core/log.h"
#include "platform/web.h"

namespace platform {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter such as é becomes %C3%A9.
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Without the cast, a byte above 127 could be a negative `char` and print with a minus
            // sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace

void Store::OpenAppPage() {
    OpenLink(fmt::format("https://{}/store/apps/details?id={}", host, PercentEncoded(packageId)));
}

void Store::OpenDeveloperPage(std::string_view developer) {
    OpenLink(fmt::format("https://{}/store/apps/developer?id={}", host, PercentEncoded(developer)));
}

void Store::OpenLink(const std::string& url) {
    if (!IsWebLink(url)) return engine::LogWarning("Will not open a link that is not http or https");
    engine::LogInfo("Opening {}", url);
    Browse(url);
}

}  // namespace platform
