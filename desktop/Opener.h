// Hands files and pages to the desktop's default applications, not through a shell and without waiting.
#pragma once

#include <filesystem>
#include <string>

namespace vantoria::desktop {

void openPage(const std::string& url);
void openFile(const std::filesystem::path& absolutePath);

}  // namespace vantoria::desktop
