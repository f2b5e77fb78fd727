#pragma once

#include <QString>

namespace platform::files {

// Why a file operation failed, in the user's words: the system's error number told in Portuguese
// ("o disco está cheio"); a number without words of its own is told with its number and the system's text.
QString FailureReason(int error);

}  // namespace platform::files
