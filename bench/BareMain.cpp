// The yardstick as a program of its own. Prints its peak memory after a few seconds' worth of frames.

#include "Bare.h"
#include "Measure.h"

int main() {
    vantoria::bench::Bare bare;
    for (int frame = 0; frame < 300; ++frame) bare.frame();
    std::printf("%f\n", vantoria::bench::megabytes("VmHWM"));
}
