#include "handler_errors.h"

#include <QCoreApplication>

const QEvent::Type HandlerErrorEvent::kType =
    static_cast<QEvent::Type>(QEvent::registerEventType());

void ForwardHandlerError(std::exception_ptr error) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) std::rethrow_exception(error);
    QCoreApplication::postEvent(app, new HandlerErrorEvent(std::move(error)),
                                Qt::HighEventPriority);
}
