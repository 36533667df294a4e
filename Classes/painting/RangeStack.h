// The painted runs whose neighbour rows a fill has yet to look at, last in, first out.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

namespace vantoria {

/// Columns `x1` to `x2`, inclusive, of row `y`.
struct ccRange {
    int x1;
    int x2;
    int y;
};

/// Slot 0 holds nothing: the stack is empty when `top` is at `base`.
struct ccRangeStack {
    ccRange* base = nullptr;
    ccRange* top = nullptr;
    std::unique_ptr<ccRange[]> buffer;  // NOLINT(*-avoid-c-arrays): a vector would touch every page of it
    std::size_t count = 0;
};

inline void resetStack(ccRangeStack* stack) {
    stack->top = stack->base = stack->buffer.get();
}

inline void initStack(ccRangeStack* stack, std::size_t slots) {
    stack->buffer = std::make_unique_for_overwrite<ccRange[]>(slots);  // NOLINT(*-avoid-c-arrays)
    stack->count = slots;
    resetStack(stack);
}

/// True when empty.
inline bool checkStack(const ccRangeStack& stack) {
    return stack.top == stack.base;
}

inline void pushRange(ccRangeStack* stack, ccRange range) {
    ++stack->top;
    assert(stack->top != (stack->base + stack->count));
    *stack->top = range;
}

inline ccRange popRange(ccRangeStack* stack) {
    assert(stack->top != stack->base);
    return *stack->top--;
}

}  // namespace vantoria
