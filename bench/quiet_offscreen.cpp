/*
 * Puts a filter in front of Qt's message handler that swallows one exact text and passes the rest
 * to the handler it replaced.
 */
#include "bench/quiet_offscreen.h"

#include <QString>
#include <QtGlobal>

namespace bench {

namespace {

QtMessageHandler previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    previous(type, context, message);
}

} // namespace

void dropOffscreenSizeHintWarnings() {
    // Call this once: a second call would store handle as its own predecessor, and it would call
    // itself without end.
    previous = qInstallMessageHandler(handle);
}

} // namespace bench
