#pragma once

#include <chrono>
#include <list>

#include "engine/scene/system.h"
#include "platform/web.h"

namespace platform {

/// Runs each request on a thread of its own. Follows a few redirects, to http and https only. Requests that are
/// still under way when it is destroyed are abandoned at once.
class CurlWeb final : public Web, public engine::System {
public:
    /// A request that takes longer than `timeLimit`, all told, fails.
    explicit CurlWeb(std::chrono::milliseconds timeLimit = std::chrono::seconds(10));
    ~CurlWeb() override;

    bool IsBusy() const override;

private:
    struct Request;

    void Send(const std::string& url, std::size_t maxBytes, Handler done) override;
    void OnFrameStart() override;

    std::chrono::milliseconds timeLimit_;
    std::list<Request> requests_;
};

}  // namespace platform
