// Ownership of an object from a C library: Handle<cairo_t, cairo_destroy>.
#pragma once

#include <memory>

namespace art {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace art
