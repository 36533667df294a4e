// The fill, without its upload, against OpenCV's floodFill on the same pixels.

#include <graphics/Image.h>
#include <painting/ScanlineFill.h>

#include <bit>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

#include "Measure.h"
#include "painting/Pictures.h"

namespace vantoria::bench {
namespace {

Comparison& operator+=(Comparison& sum, Comparison more) {
    sum = {sum.ours + more.ours, sum.yardstick + more.yardstick};
    return sum;
}

/// A picture twice, once for each fill, with a seed in each of its regions.
class Contest {
public:
    explicit Contest(Image picture) : image(std::move(picture)), fill(image.bytes, image.size) {
        theirPixels = asMatrix().clone();
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 0; x < image.size.width; ++x) {
                if (image.at(x, y).rgb() != kWhite) continue;
                seeds.emplace_back(x, y);
                fill.floodFillTexture(x, y, withAlpha(colourOfRound(0)));
            }
        }
    }

    Comparison run(int rounds) {
        int ourRound = 0;
        int theirRound = 0;
        const auto ours = [&] {
            const Color4B colour = withAlpha(colourOfRound(++ourRound));
            return millisecondsOf([&] {
                for (const cv::Point seed : seeds) fill.floodFillTexture(seed.x, seed.y, colour);
            });
        };
        // Its fastest form: one mask, with the border it asks for, cleared once a sweep so that no call
        // makes and clears one of its own. The regions of a sweep do not meet, so the marks of one never
        // stop another. A fixed range of 0 matches the seed's colour exactly, as ours does.
        const auto theirs = [&] {
            const cv::Scalar colour(std::bit_cast<std::int32_t>(withAlpha(colourOfRound(++theirRound))));
            return millisecondsOf([&] {
                mask.setTo(0);
                for (const cv::Point seed : seeds)
                    cv::floodFill(theirPixels, mask, seed, colour, nullptr, {}, {},
                                  4 | cv::FLOODFILL_FIXED_RANGE);
            });
        };
        const Comparison result = inTurns(rounds, ours, theirs);

        if (cv::countNonZero(asMatrix() != theirPixels) != 0)
            throw std::runtime_error("the two fills disagree");
        return result;
    }

private:
    static Color3B colourOfRound(int round) {
        return round % 2 == 0 ? Color3B{200, 30, 30} : Color3B{30, 30, 200};
    }

    /// One integer a pixel, which is how OpenCV fills these bytes fastest.
    cv::Mat asMatrix() { return {image.size.height, image.size.width, CV_32SC1, image.bytes.data()}; }

    Image image;
    ScanlineFill fill;
    cv::Mat theirPixels;
    cv::Mat mask = cv::Mat(image.size.height + 2, image.size.width + 2, CV_8UC1);
    std::vector<cv::Point> seeds;
};

void run() {
    constexpr PixelSize kPage{666, 509};
    report("fill of a blank page / OpenCV", Contest({kPage, PixelBytes(kPage.area() * 4, 255)}).run(301),
           "ms", 0.4);

    Comparison sum{0, 0};
    for (const auto& asset : std::filesystem::directory_iterator(VANTORIA_ASSETS_DIR)) {
        const std::string name = asset.path().filename();
        if (!name.starts_with("InnerItemSelect_") && !name.starts_with("PA_lineusepattern_")) continue;
        sum += Contest(readPng(asset.path()).value()).run(21);
    }
    report("fill of every region of every picture / OpenCV", sum, "ms", 0.4);

    // A run for every pixel, which is where a fill's cost per run shows.
    Comparison thin{0, 0};
    for (const Image& picture : {testing::comb(kPage), testing::meander(kPage), testing::stripes(kPage)})
        thin += Contest(picture).run(51);
    report("fill of shapes one pixel wide and upright / OpenCV", thin, "ms", 1);
}

}  // namespace
}  // namespace vantoria::bench

int main() {
    vantoria::bench::run();
    return vantoria::bench::exitCode;
}
