/*
 * Looks each host method up at the moment of the call and skips the call when the lookup gives
 * null.
 */
#include "HostCalls.h"

namespace vantoria {

void openMoreGames() {
    if (const auto* method = hostBridge().find(kOpenUrl)) (*method)("");
}

void sharePicture(const std::string& fileName) {
    if (const auto* method = hostBridge().find(kCallShare)) (*method)("/" + fileName);
}

}  // namespace vantoria
