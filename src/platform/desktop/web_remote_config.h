#pragma once

#include "platform/remote_config.h"

namespace platform {

/// Fetches a flat JSON object of at most 1 MiB from a link.
class WebRemoteConfig final : public RemoteConfig {
public:
    explicit WebRemoteConfig(std::string url) : url_(std::move(url)) {}

private:
    void StartDownload(std::function<void(Download)> done) override;

    std::string url_;
};

}  // namespace platform
