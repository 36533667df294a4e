// The two things that the game asks of the program around it. A host without them is no error.
#pragma once

#include <platform/Host.h>

#include "Prelude.h"

namespace vantoria {

inline const HostBridge::MethodName kOpenUrl{"com/qmx/vantoria/AppActivity", "OpenUrl", "()V"};
inline const HostBridge::MethodName kCallShare{kOpenUrl.className, "callShare", "(Ljava/lang/String;)V"};

void openMoreGames();

/// `fileName` names a saved picture in the writable folder.
void sharePicture(const std::string& fileName);

}  // namespace vantoria
