// The counted pointer that owns nodes, textures and everything else with several holders.
#pragma once

#include <memory>

namespace engine {

template <typename T>
using Ref = std::shared_ptr<T>;

/// Base of whatever is pointed at by others and therefore stays where it was made.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

}  // namespace engine
