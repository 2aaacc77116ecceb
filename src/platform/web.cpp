/*
 * Checks the link and then the network before a request reaches `Send`. Refusals go through
 * `Answer`, which posts them to the `Mailbox`, so a handler never runs inside the `Get` that was
 * refused.
 */
#include "platform/web.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/world.h"
#include "platform/mailbox.h"
#include "platform/network.h"

namespace platform {

void Web::Get(const std::string& url, std::size_t maxBytes, Handler done) {
    if (!IsWebLink(url)) return Answer(std::move(done), {"", "the link is not http or https"});
    if (!engine::Service<Network>().IsOnline()) return Answer(std::move(done), {"", "there is no network"});
    Send(url, maxBytes, std::move(done));
}

void Web::Answer(Handler done, WebResponse response) {
    engine::Service<Mailbox>().Post([done = std::move(done), response = std::move(response)] { done(response); });
}

void Web::Send(const std::string& /*url*/, std::size_t /*maxBytes*/, Handler done) {
    Answer(std::move(done), {"", "this platform cannot download"});
}

bool IsWebLink(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    // Looks at the whole link, not just its start. `unsigned char` keeps bytes above 127 within
    // what `iscntrl` accepts.
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
    return printable && (startsWith("http://") || startsWith("https://"));
}

}  // namespace platform
