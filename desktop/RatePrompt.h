// The native box that asks for a rating.
//
// Such a box holds up its process until it is answered, so the program starts a second copy of itself to
// show it, and the game plays on.
#pragma once

#include <core/Ref.h>
#include <platform/Host.h>
#include <sys/types.h>

namespace vantoria::desktop {

class RatePrompt final : public engine::ReviewService, engine::Pinned {
public:
    /// Without an address there is no prompt.
    explicit RatePrompt(std::string url) : reviewUrl(std::move(url)) {}

    /// Takes an unanswered box away.
    ~RatePrompt() override;

    void show(bool force) override;

    /// What the second copy does: shows the box, and opens the page if the answer is yes.
    static void ask(const std::string& url);

private:
    bool isShowing();

    std::string reviewUrl;
    pid_t asker = 0;
};

}  // namespace vantoria::desktop
