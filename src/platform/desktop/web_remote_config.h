#pragma once

#include "platform/remote_config.h"

namespace platform {

/// Fetches a flat JSON object of at most 1 MiB from a link.
class WebRemoteConfig final : public RemoteConfig {
public:
    explicit WebRemoteConfig(std::string url) : url_(std::move(url)) {}

    /// Nothing unless `text` is such an object. A null in it counts as not being there.
    static std::optional<Values> Parse(std::string_view text);

private:
    void StartDownload(std::function<void(Download)> done) override;

    std::string url_;
};

}  // namespace platform
