#pragma once

namespace bench {

// The offscreen platform warns on every message box that it cannot pass size hints on; the
// bench opens hundreds of boxes, so that one warning is dropped and every other goes through.
void dropOffscreenSizeHintWarnings();

} // namespace bench
