// The stretches of row next to painted runs that a fill has yet to look at, last in, first out.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <span>

namespace vantoria {

/// Columns `x1` to `x2`, inclusive, of row `y`, next to the same columns of `paintedY`, which are painted.
struct ccRange {
    int x1;
    int x2;
    int y;
    int paintedY;
};

/// Slot 0 holds nothing: the stack is empty when `top` is at `base`. Stretches already looked at may be
/// kept from the far end down, at `kept`. Each is either on the stack or kept, and a fill pushes no more
/// than there are slots, so the two never meet.
struct ccRangeStack {
    ccRange* base = nullptr;
    ccRange* top = nullptr;
    ccRange* kept = nullptr;
    std::unique_ptr<ccRange[]> buffer;  // NOLINT(*-avoid-c-arrays): a vector would touch every page of it
    std::size_t count = 0;
};

/// Empty, and nothing kept.
inline void resetStack(ccRangeStack* stack) {
    stack->top = stack->base = stack->buffer.get();
    stack->kept = stack->base + stack->count;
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
    assert(stack->top != stack->kept);
    *stack->top = range;
}

inline ccRange popRange(ccRangeStack* stack) {
    assert(stack->top != stack->base);
    return *stack->top--;
}

/// Until the stack is reset.
inline void keepRange(ccRangeStack* stack, ccRange range) {
    --stack->kept;
    assert(stack->kept != stack->top);
    *stack->kept = range;
}

inline std::span<const ccRange> keptRanges(const ccRangeStack& stack) {
    return {stack.kept, stack.base + stack.count};
}

}  // namespace vantoria
