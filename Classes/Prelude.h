// The game speaks the engine's language without a prefix.
#pragma once

#include <core/Color.h>
#include <core/Geometry.h>
#include <core/Log.h>
#include <core/Ref.h>

namespace vantoria {

using namespace engine;

}  // namespace vantoria
