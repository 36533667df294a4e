/*
 * Takes the design size once, at construction; later changes do not resize existing layers.
 */
#include "scene/Layer.h"

#include "scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(director().designSize());
}

}  // namespace engine
